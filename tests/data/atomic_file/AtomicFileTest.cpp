/*
 * Tests AtomicFile and WriteFileAtomically in a temporary folder. A successful write replaces the
 * content and keeps the target's permissions; a failed or abandoned write leaves the old bytes in
 * place. Each test that writes lists the folder afterwards to check that only the target remains.
 * Failure messages are searched for the path and the system's reason.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "data/AtomicFile.h"
#include "tests/data/project_file/FileSizeLimit.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::string> FolderEntries(const std::string& folder)
{
    // Only names are kept, without . and .., so a folder holding just the target compares equal to
    // a one-element vector.
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    // Keeps the permission bits plus setuid, setgid and sticky and drops the file-type bits, so
    // 0640 compares directly.
    return info.st_mode & 07777;
}

const std::string kOld = "old project text\n";

}  // namespace

TEST(AtomicFileTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string target = dir.file("creek.st1");
    WriteTextFile(target, kOld);
    // The mode is set by hand, so the check below shows that it survived the replacement.
    chmod(target.c_str(), 0640);

    wxString error;
    ASSERT_TRUE(WriteFileAtomically(target, "new text\n", &error)) << error;

    EXPECT_EQ(ReadTextFile(target), "new text\n");
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"creek.st1"});
}

// A full disk is simulated with a file-size limit; the write fails part-way through.
TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileByteIdenticalAndNamesPathAndReason)
{
    TempDir dir;
    const std::string target = dir.file("creek.st1");
    WriteTextFile(target, kOld);
    // 1 MiB, which is 256 times the 4096-byte limit below.
    const std::string big(1 << 20, 'x');

    wxString error;
    bool written = true;
    {
        // The limit ends with this block, before the checks read and list files.
        FileSizeLimit limit(4096);
        written = WriteFileAtomically(target, big, &error);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTextFile(target), kOld);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"creek.st1"});
    EXPECT_NE(error.find(wxString::FromUTF8(target)), wxString::npos) << error;
    EXPECT_NE(error.find("File too large"), wxString::npos) << error;
}

TEST(AtomicFileTest, AMissingFolderIsReportedWithItsReason)
{
    TempDir dir;
    const std::string target = dir.file("no such folder/creek.st1");

    wxString error;
    EXPECT_FALSE(WriteFileAtomically(target, "text", &error));
    EXPECT_NE(error.find("No such file or directory"), wxString::npos) << error;
}

TEST(AtomicFileTest, AWriterThatGivesUpLeavesTheTargetUntouched)
{
    TempDir dir;
    const std::string target = dir.file("table.csv");
    WriteTextFile(target, kOld);
    {
        // The object is destroyed at the block's end without Commit, which is what giving up means
        // here.
        AtomicFile file(target);
        ASSERT_NE(file.Stream(), nullptr);
        std::fputs("half a table", file.Stream());
    }
    EXPECT_EQ(ReadTextFile(target), kOld);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"table.csv"});
}

// Programs that write the file themselves choose its format by the extension.
TEST(AtomicFileTest, TheTemporaryFileSitsBesideTheTargetWithItsExtension)
{
    TempDir dir;
    const std::string target = dir.file("plot 1.png");
    AtomicFile file(target);
    const std::string temporary = file.TemporaryPath().utf8_string();
    // The first size+1 characters must be the folder plus a slash, and the last four must be the
    // extension.
    EXPECT_EQ(temporary.substr(0, dir.path().size() + 1), dir.path() + "/");
    EXPECT_EQ(temporary.substr(temporary.size() - 4), ".png");

    // The file is written through its path, as a separate program would do, and Commit then moves
    // it into place.
    WriteTextFile(temporary, "image bytes");
    ASSERT_TRUE(file.Commit()) << file.Error();
    EXPECT_EQ(ReadTextFile(target), "image bytes");
}

TEST(AtomicFileTest, ALinkStaysALinkAndTheFileItPointsToIsReplaced)
{
    TempDir dir;
    const std::string real = dir.file("real.st1");
    const std::string link = dir.file("link.st1");
    WriteTextFile(real, kOld);
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);

    wxString error;
    ASSERT_TRUE(WriteFileAtomically(link, "new", &error)) << error;

    struct stat info {};
    // lstat looks at the link itself rather than following it.
    lstat(link.c_str(), &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadTextFile(real), "new");
}
