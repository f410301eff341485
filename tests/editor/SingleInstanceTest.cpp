/*
 * Checks three pieces that keep one editor per user and program folder. The lock name joins the
 * user and the program folder, with each slash of the folder turned into an underscore. The folder
 * for messages between instances is created owner-only, and is reused when it is already private.
 * A folder others may enter, or a symbolic link, is refused with a reason. The service name inside
 * it is stable and differs per program folder, and it is empty when the path would be too long for
 * a socket.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editor/SingleInstance.h"
#include "tests/editor/WxPrinting.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(SingleInstanceLockName, JoinsUserAndFolderWithoutSeparators)
{
    // Traced: "ann" and "/opt/rivo/bin" give "BrelModelApp-ann-" followed by "_opt_rivo_bin".
    EXPECT_EQ(SingleInstanceLockName("ann", "/opt/rivo/bin"), "BrelModelApp-ann-_opt_rivo_bin");
    EXPECT_NE(SingleInstanceLockName("ann", "/opt/rivo/bin"),
              SingleInstanceLockName("bob", "/opt/rivo/bin"));
}

TEST(IpcFolder, IsCreatedPrivate)
{
    TempDir dir;
    const wxString folder = dir.file("rivo");
    wxString problem;
    ASSERT_TRUE(PrepareIpcFolder(folder, &problem)) << problem;
    struct stat info {};
    ASSERT_EQ(stat(folder.fn_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits, so 0700 means the owner alone may read,
    // write and enter.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(PrepareIpcFolder(folder, &problem)) << "an existing private folder is reused";
}

TEST(IpcFolder, RefusesFoldersOthersMayEnterAndLinks)
{
    TempDir dir;
    const std::string open = dir.file("open");
    fs::create_directory(open);
    fs::permissions(open, fs::perms(0755));
    wxString problem;
    EXPECT_FALSE(PrepareIpcFolder(open, &problem));
    EXPECT_TRUE(problem.Contains("other users"));

    const std::string target = dir.file("target");
    fs::create_directory(target);
    fs::permissions(target, fs::perms(0700));
    const std::string link = dir.file("link");
    // The link's target is itself private, so the refusal must come from the entry being a link
    // and not from its target's mode.
    fs::create_directory_symlink(target, link);
    problem.clear();
    EXPECT_FALSE(PrepareIpcFolder(link, &problem));
    EXPECT_TRUE(problem.Contains("not a folder"));
}

TEST(IpcServiceName, DiffersPerProgramFolderAndFitsASocket)
{
    const wxString a = IpcServiceName("/run/user/1000/rivo", "/opt/rivo/bin");
    const wxString b = IpcServiceName("/run/user/1000/rivo", "/home/ann/rivo/bin");
    EXPECT_TRUE(a.StartsWith("/run/user/1000/rivo/4242-"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a, IpcServiceName("/run/user/1000/rivo", "/opt/rivo/bin"));
    // A folder path of over 100 characters must give no name at all rather than one that is cut
    // short.
    EXPECT_TRUE(IpcServiceName("/" + wxString('x', 100), "/opt/rivo/bin").empty());
}

}  // namespace
