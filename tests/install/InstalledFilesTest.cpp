// What `cmake --install` lays out besides the programs, checked with the desktop's own tools:
// the desktop entry, the file types, the icons and the manual pages.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/install/Installation.h"
#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;

ProcessResult RunTool(const std::vector<std::string>& argv)
{
    // Running the tool through /usr/bin/env lets a caller put NAME=value words before the tool's
    // name, as the MIME and manual tests do, without building a ProcessOptions.
    std::vector<std::string> command{"/usr/bin/env"};
    command.insert(command.end(), argv.begin(), argv.end());
    return RunProcess(command);
}

TEST(InstalledFiles, EveryPartIsInItsPlace)
{
    Installation installed;
    for (const char* file :
         {"bin/rivomdl", "libexec/rivomdl-window", "bin/rivoui", "bin/rivoresults", "bin/rivoverify", "share/rivo/halvconv.csv", "share/applications/rivo.desktop",
          "share/mime/packages/rivo.xml", "share/icons/hicolor/48x48/apps/rivo.png",
          "share/icons/hicolor/256x256/apps/rivo.png",
          "share/icons/hicolor/32x32/mimetypes/application-x-rivo-project.png",
          "share/icons/hicolor/32x32/mimetypes/application-x-rivo-results.png",
          "share/man/man1/rivomdl.1.gz", "share/man/man1/rivoui.1.gz", "share/man/man1/rivoresults.1.gz",
          "share/man/man1/rivo.1.gz",
          "share/doc/rivo/copyright",
          "share/doc/rivo/changelog.gz", "share/doc/rivo/examples/stream-metal-loading.st1"})
        EXPECT_TRUE(FileExists(installed.Path(file))) << file;
    // Listing bin/ catches programs that should not be there, which the per-file checks above
    // cannot do; libexec/rivomdl-window is outside bin/ and so is not listed.
    std::vector<std::string> programs;
    for (const auto& entry : fs::directory_iterator(installed.Path("bin")))
        programs.push_back(entry.path().filename().string());
    std::sort(programs.begin(), programs.end());
    EXPECT_EQ(programs, (std::vector<std::string>{"rivo", "rivomdl", "rivoresults", "rivoui", "rivoverify"}))
        << "no test program goes out";
}

TEST(InstalledFiles, DesktopEntryIsValidAndOpensBothFileTypesInTheEditor)
{
    Installation installed;
    const std::string entry = installed.Path("share/applications/rivo.desktop");

    const ProcessResult check = RunTool({"desktop-file-validate", entry});

    EXPECT_EQ(check.exitCode, 0);
    // Any output fails the test, even with exit status 0, so the validator may not print hints or
    // warnings either.
    EXPECT_EQ(check.out + check.err, "");
    const auto lines = SplitLines(ReadTextFile(entry));
    // Lines are matched whole, so a key with extra values or different spacing fails.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Exec=rivoui %f"));
    EXPECT_TRUE(has("Icon=rivo"));
    EXPECT_TRUE(has("MimeType=application/x-rivo-project;application/x-rivo-results;"));
}

// update-mime-database is what the package's trigger runs: it must accept the definition and map
// both extensions, in any letter case, to Rivo's types.
TEST(InstalledFiles, FileTypesBuildIntoAMimeDatabase)
{
    Installation installed;
    const std::string database = installed.Path("share/mime");

    // The database is built in place under the staged share/mime, from the package definition that
    // the install put there.
    const ProcessResult build =
        RunTool({"XDG_DATA_DIRS=" + installed.Path("share"), "update-mime-database", database});

    ASSERT_EQ(build.exitCode, 0) << build.err;
    EXPECT_EQ(build.err, "");
    const std::string globs = ReadTextFile(database + "/globs2");
    EXPECT_NE(globs.find(":application/x-rivo-project:*.st1"), std::string::npos) << globs;
    EXPECT_NE(globs.find(":application/x-rivo-results:*.ac2"), std::string::npos) << globs;
    // In globs2 a case-sensitive pattern carries a trailing cs flag, so no ":cs" may appear if
    // *.st1 and *.ST1 are both to resolve to Rivo's types.
    EXPECT_EQ(globs.find(":cs"), std::string::npos) << "extensions must match in any case";
    const std::string names = ReadTextFile(database + "/application/x-rivo-project.xml");
    EXPECT_NE(names.find("<comment>Rivo project</comment>"), std::string::npos);
}

TEST(InstalledFiles, ManualPagesRenderWithoutWarnings)
{
    Installation installed;
    for (const char* program : {"rivomdl", "rivoui", "rivoresults", "rivo"}) {
        SCOPED_TRACE(program);
        // MANWIDTH and LC_ALL fix the width and language of the rendering, and -l reads the staged
        // file rather than searching the manual path. With --warnings, formatting problems go to
        // standard error, which must stay empty.
        const ProcessResult page = RunTool({"MANWIDTH=80", "LC_ALL=C.UTF-8", "man", "--warnings", "-l",
                                            installed.Path("share/man/man1/" + std::string(program) + ".1.gz")});
        EXPECT_EQ(page.exitCode, 0);
        EXPECT_EQ(page.err, "");
        for (const char* section : {"NAME", "SYNOPSIS", "EXIT STATUS", "FILES", "EXAMPLES"})
            EXPECT_NE(page.out.find(std::string("\n") + section + "\n"), std::string::npos) << section;
    }
}

}  // namespace
