// Lines of a file read piece by piece: ends split between pieces, lines longer than a piece.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "data/LineReader.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

constexpr size_t kPiece = 4 << 20;  // what the reader takes from the file at a time

struct Text {
    std::string bytes;
    std::vector<std::string> lines;

    void Add(const std::string& line, const char* end)
    {
        bytes += line + end;
        lines.push_back(line);
    }
    // Short lines up to `offset`, then a line whose CR LF starts exactly there.
    void CrLfAt(size_t offset)
    {
        while (offset - bytes.size() > 200)
            Add(std::string(97, 'r'), "\r\n");
        Add(std::string(offset - bytes.size(), 'c'), "\r\n");
    }
};

std::vector<std::string> ReadAll(const std::string& path, int& counted)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    EXPECT_TRUE(file);
    counted = CountLines(file.get());
    LineReader reader(file.get());
    std::vector<std::string> lines;
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    EXPECT_EQ(reader.LinesRead(), static_cast<int>(lines.size()));
    return lines;
}

TEST(LineReaderTest, HandsOutEveryLineAcrossPieces)
{
    Text text;
    text.Add("header,with,fields", "\r\n");
    text.Add("", "\n");
    text.Add("", "\r\n");
    text.CrLfAt(kPiece - 1);               // CR ends the first piece, LF starts the next
    text.Add(std::string(5 << 20, 'L'), "\r\n");  // longer than a piece
    text.Add("after the long line", "\n");
    text.CrLfAt(3 * kPiece + kPiece / 2);
    text.Add("last line without an end", "");

    TempDir folder;
    WriteTextFile(folder.file("lines.txt"), text.bytes);
    int counted = 0;
    const std::vector<std::string> lines = ReadAll(folder.file("lines.txt"), counted);
    EXPECT_EQ(counted, static_cast<int>(text.lines.size()));
    ASSERT_EQ(lines.size(), text.lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], text.lines[i]) << "line " << i;
}

TEST(LineReaderTest, CountsLikeItReads)
{
    const struct {
        const char* bytes;
        int lines;
    } cases[] = {{"", 0}, {"\r\n", 1}, {"a", 1}, {"a\n", 1}, {"a\r\nb", 2}, {"\n\r\n", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TempDir folder;
        WriteTextFile(folder.file("lines.txt"), c.bytes);
        int counted = -1;
        EXPECT_EQ(ReadAll(folder.file("lines.txt"), counted).size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(counted, c.lines);
    }
}

// The buffer is sized to the file when it is opened; a file that grew since is still read whole.
TEST(LineReaderTest, ReadsAFileThatGrewAfterOpening)
{
    TempDir folder;
    const std::string path = folder.file("growing.txt");
    WriteTextFile(path, "first\n");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    ASSERT_TRUE(file);
    LineReader reader(file.get());
    const std::string longLine(100000, 'x');
    WriteTextFile(path, "first\nsecond\n" + longLine + "\nlast");

    std::vector<std::string> lines;
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", longLine, "last"}));
}

}  // namespace
