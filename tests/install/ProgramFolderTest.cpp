// The two layouts the programs run in: a folder that holds the programs with their data (a build
// tree), and an installation with the data under share/rivo. Reads follow the data; writes never
// go below an installation's prefix, even a writable one.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <wx/filefn.h>

#include "data/ProgramFolder.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

wxString Wx(const std::string& path)
{
    return wxString::FromUTF8(path);
}

class ProgramLayout : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            previousDataHome_ = previous;
        setenv("XDG_DATA_HOME", root_.file("xdg-data").c_str(), 1);
    }
    void TearDown() override
    {
        if (previousDataHome_)
            setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // A folder with the conversion table in it.
    std::string DataIn(const std::string& relative) const
    {
        fs::create_directories(root_.file(relative));
        WriteTextFile(root_.file(relative + "/halvconv.csv"), "FromUnit,Factor,ToUnit\n");
        return root_.file(relative);
    }
    std::string Folder(const std::string& relative) const
    {
        fs::create_directories(root_.file(relative));
        return root_.file(relative);
    }
    wxString UserFolder() const { return Wx(root_.file("xdg-data/Rivo")); }

    TempDir root_;
    std::optional<std::string> previousDataHome_;
};

TEST_F(ProgramLayout, BuildTreeReadsAndWritesBesideThePrograms)
{
    const std::string bin = DataIn("build/bin");
    EXPECT_EQ(DataFolderOf(Wx(bin)), Wx(bin));
    EXPECT_EQ(WritableFolderOf(Wx(bin)), Wx(bin));
}

TEST_F(ProgramLayout, InstallationReadsShareRivoAndWritesOnlyToTheUserFolder)
{
    const std::string bin = Folder("usr/bin");
    const std::string data = DataIn("usr/share/rivo");
    EXPECT_EQ(DataFolderOf(Wx(bin)), Wx(data));
    // The prefix is writable here, as /usr is for root.
    EXPECT_EQ(WritableFolderOf(Wx(bin)), UserFolder());
    EXPECT_TRUE(wxDirExists(UserFolder()));
}

TEST_F(ProgramLayout, WithoutDataAnywhereTheProgramFolderIsNamed)
{
    const std::string bin = Folder("lonely/bin");
    EXPECT_EQ(DataFolderOf(Wx(bin)), Wx(bin));
    EXPECT_EQ(WritableFolderOf(Wx(bin)), UserFolder());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    EXPECT_EQ(ProgramFolder(), Wx(fs::canonical(RIVO_BIN_DIR).string()));
    EXPECT_EQ(DataFolder(), ProgramFolder());
    EXPECT_EQ(DataFile("help.htb"), ProgramFolder() + "/help.htb");
}

}  // namespace
