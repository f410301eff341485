// One interactive editor per user and program folder: a second start hands its file to the
// first over the socket and ends.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include "data/ProgramFolder.h"
#include "editor/SingleInstance.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/Processes.h"
#include "tests/support/Files.h"

namespace {

class TwoEditorsTest : public testing::Test {
protected:
    std::string CopyProject(const std::string& name) { return CopyCreekProject(files_, name); }

    TempDir home_;
    TempDir files_;
};

TEST_F(TwoEditorsTest, SecondStartWithAFileMakesTheFirstOpenIt)
{
    const std::string before = CopyProject("before.st1");
    ChildProcess first({RivouiPath(), before}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + before));
    const std::string project = CopyProject("handed over.st1");
    ChildProcess second({RivouiPath(), project}, EditorEnvironment(home_));
    EXPECT_EQ(second.Wait(30), 0);
    EXPECT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + project));
    EXPECT_TRUE(first.Running());
}

// The first editor holds its lock (in the runtime folder, beside the socket) before it listens;
// a second start in that moment waits for it instead of ending without a word.
TEST_F(TwoEditorsTest, SecondStartRightAfterTheFirstWaitsForItToListen)
{
    const std::string lockFile =
        home_.file("run/rivo/" + SingleInstanceLockName(wxGetUserId(), ProgramFolder()).utf8_string());
    ChildProcess first({RivouiPath()}, EditorEnvironment(home_));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!FileExists(lockFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(FileExists(lockFile));
    const std::string project = CopyProject("early.st1");
    ChildProcess second({RivouiPath(), project}, EditorEnvironment(home_));
    EXPECT_EQ(second.Wait(60), 0) << second.Stderr();
    EXPECT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + project));
    for (const auto& entry : std::filesystem::directory_iterator(home_.path()))
        EXPECT_EQ(entry.path().filename().string().find("BrelModelApp"), std::string::npos)
            << "no lock file in the home folder";
}

// Without an answer the second start says why it ends.
TEST_F(TwoEditorsTest, SecondStartThatCannotHandOverSaysSo)
{
    const std::string lockFile =
        home_.file("run/rivo/" + SingleInstanceLockName(wxGetUserId(), ProgramFolder()).utf8_string());
    // A first instance that holds the lock and never listens: the lock file names a live process.
    ChildProcess holder({"/bin/sleep", "600"});
    std::filesystem::create_directories(home_.file("run/rivo"));
    std::filesystem::permissions(home_.file("run/rivo"), std::filesystem::perms::owner_all);
    WriteTextFile(lockFile, std::to_string(holder.Pid()));
    std::filesystem::permissions(lockFile, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
    const std::string project = CopyProject("orphan.st1");
    ChildProcess second({RivouiPath(), project}, EditorEnvironment(home_));
    EXPECT_TRUE(WaitForWindow(second.Pid(), "Rivo is already running", 60))
        << (second.Running() ? "still starting" : "ended") << "; windows: "
        << testing::PrintToString(WindowTitles(second.Pid())) << "; stderr: " << second.Stderr();
    EXPECT_NE(second.Stderr().find("so " + project + " was not opened"), std::string::npos)
        << second.Stderr();
}

TEST_F(TwoEditorsTest, SecondStartWithoutArgumentsOnlyRaisesTheFirst)
{
    const std::string project = CopyProject("creek.st1");
    ChildProcess first({RivouiPath(), project}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + project));
    ChildProcess second({RivouiPath()}, EditorEnvironment(home_));
    EXPECT_EQ(second.Wait(30), 0);
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + project));
}

TEST_F(TwoEditorsTest, FirstThatDoesNotAnswerLetsTheSecondEndCleanly)
{
    const std::string project = CopyProject("creek.st1");
    ChildProcess first({RivouiPath(), project}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + project));
    first.Signal(SIGSTOP);
    ChildProcess second({RivouiPath(), CopyProject("late.st1")}, EditorEnvironment(home_));
    EXPECT_EQ(second.Wait(60), 1);
    EXPECT_NE(second.Stderr().find("did not answer"), std::string::npos) << second.Stderr();
    first.Signal(SIGCONT);
    EXPECT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + project));
    wxMilliSleep(1000);
    EXPECT_TRUE(first.Running()) << "the first survives the abandoned connection";
}

TEST_F(TwoEditorsTest, EditorsOfTwoProgramFoldersDoNotMeet)
{
    TempDir otherFolder;
    for (const char* file : {"rivoui", "halvconv.csv"})
        std::filesystem::copy_file(BinPath(file), otherFolder.file(file));
    const std::string first = CopyProject("first.st1");
    ChildProcess editor({RivouiPath(), first}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(editor.Pid(), "Rivo - " + first));
    const std::string second = CopyProject("second.st1");
    ChildProcess other({otherFolder.file("rivoui"), second}, EditorEnvironment(home_));
    EXPECT_TRUE(WaitForWindow(other.Pid(), "Rivo - " + second));
    EXPECT_TRUE(WaitForWindow(editor.Pid(), "Rivo - " + first));
}

TEST_F(TwoEditorsTest, FrameworkStartWhileAnEditorRunsSaysSo)
{
    const std::string project = CopyProject("creek.st1");
    ChildProcess editor({RivouiPath(), project}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(editor.Pid(), "Rivo - " + project));
    ChildProcess framework({RivouiPath(), "/edit", files_.file("site"), files_.file("out"), "a",
                            "b", "s1"},
                           EditorEnvironment(home_));
    EXPECT_TRUE(WaitForWindow(framework.Pid(), "Rivo is already running"));
}

// This test process is the first instance: its own lock, server and main window, reached by a
// real second `rivoui`.
class HandOverTest : public EditorFixture {};

TEST_F(HandOverTest, SecondStartMakesTheFirstAskBeforeOpening)
{
    const wxString programFolder = ProgramFolder();
    OpenMainWindow(programFolder);
    const auto lock = CreateInstanceLock(programFolder);
    ASSERT_FALSE(lock->IsAnotherRunning());
    const wxString folder = IpcFolder();
    wxString problem;
    ASSERT_TRUE(PrepareIpcFolder(folder, &problem)) << problem;
    wxBrelServer server([this]() -> wxEvtHandler* { return frame_; });
    ASSERT_TRUE(server.Create(IpcServiceName(folder, programFolder)));

    Type(Find<wxWindow>(10025), "2");
    // A name outside ASCII travels intact through the command line and the socket.
    const wxString project = CopyProject("from second Flu\u00dfufer.st1");
    ChildProcess second({RivouiPath(), project.utf8_string()}, EditorEnvironment(home_));
    MessageSeen question;
    bool opened = false;
    wxTEST_DIALOG(opened = PumpUntil([&] { return frame_->GetTitle() == "Rivo - " + project; }, 30),
                  AnswerMessage(wxNO, &question));
    EXPECT_TRUE(opened);
    EXPECT_EQ(question.Caption, "Save Changes");
    EXPECT_EQ(second.Wait(30), 0);
}

}  // namespace

namespace {

// A runtime folder that cannot hold the socket (here a link in place of the folder) does not
// mend while the second start waits: it says so once and gives up at once.
TEST_F(TwoEditorsTest, AFolderThatCannotHoldTheSocketIsReportedOnce)
{
    std::filesystem::create_directories(home_.file("elsewhere"));
    std::filesystem::permissions(home_.file("elsewhere"), std::filesystem::perms::owner_all);
    std::filesystem::create_directories(home_.file("run"));
    std::filesystem::create_directory_symlink(home_.file("elsewhere"), home_.file("run/rivo"));
    // Without a usable runtime folder the lock lies in the home folder.
    const std::string lockFile =
        home_.file(SingleInstanceLockName(wxGetUserId(), ProgramFolder()).utf8_string());
    ChildProcess holder({"/bin/sleep", "600"});
    WriteTextFile(lockFile, std::to_string(holder.Pid()));
    std::filesystem::permissions(lockFile, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
    const std::string project = CopyProject("linked.st1");
    ChildProcess second({RivouiPath(), project}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(second.Pid(), "Rivo is already running", 60)) << second.Stderr();
    const std::string err = second.Stderr();
    size_t reports = 0;
    for (size_t at = err.find("cannot reach the running editor"); at != std::string::npos;
         at = err.find("cannot reach the running editor", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u) << err;
}

}  // namespace
