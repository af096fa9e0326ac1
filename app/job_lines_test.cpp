/*
 * Runs the line reader, the PJL header reader and the stream on real files in temporary folders.
 * Most cases go through JobFile, which writes the bytes, and a stream opened on its path; AllLines
 * then reads to the end and checks after each line that the position moved by the returned count.
 * Sizes are built from the block size, the kept-bytes limit and the scan limit, so the cases
 * follow those constants when they change.
 */
#include "app/job_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "util/testing/temp_dir.h"

namespace {

// A job file with the bytes, removed at the end.
class JobFile {
public:
    explicit JobFile(std::string const& bytes) : m_path(m_folder.Write("job", bytes)) {}
    std::string const& Path() const { return m_path; }

private:
    // Declared before the path: members are built in this order, and the path comes from writing
    // into the folder.
    TvTestTempDir const m_folder{"job-lines"};
    std::string const m_path;
};

std::vector<std::string> AllLines(std::string const& bytes) {
    JobFile const file(bytes);
    PdJobStream stream;
    EXPECT_TRUE(stream.Open(file.Path().c_str()));
    std::vector<std::string> lines;
    std::vector<unsigned char> line;
    while (!stream.AtEnd()) {
        std::uint64_t const before = stream.Position();
        std::size_t const spanned = ReadJobLine(line, stream);
        EXPECT_EQ(stream.Position(), before + spanned);
        // After a read error AtEnd stays false and each call spans 0 bytes, so without this the
        // loop would not end.
        if (spanned == 0) break;
        lines.emplace_back(line.begin(), line.end());
    }
    return lines;
}

// Only two bytes pair up: of three LF the first two close "a" and the third is a line of its own.
TEST(ReadJobLine, APairOfLineEndBytesCountsAsOneLineEnd) {
    struct Case {
        char const* name;
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"LF", "a\nb\n", {"a\n", "b\n"}},
        {"CR", "a\rb", {"a\r", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a\r\n", "b\r\n"}},
        {"LF CR", "a\n\rb", {"a\n\r", "b"}},
        {"CR CR", "a\r\rb", {"a\r\r", "b"}},
        {"LF LF", "a\n\nb", {"a\n\n", "b"}},
        {"three LF", "a\n\n\nb", {"a\n\n", "\n", "b"}},
        {"no line end", "abc", {"abc"}},
        {"empty file", "", {}},
        {"zero bytes stay", std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}},
    };
    for (Case const& c : cases) EXPECT_EQ(AllLines(c.bytes), c.lines) << c.name;
}

TEST(ReadJobLine, ALineAcrossBlocksIsWhole) {
    // 2 * 2048 + 17 = 4113 bytes: the line needs three windows but stays below the 8192 kept
    // bytes, so nothing is cut.
    std::string const first(PdJobStream::kBlockSize * 2 + 17, 'x');
    EXPECT_EQ(AllLines(first + "\r\nnext"), (std::vector<std::string>{first + "\r\n", "next"}));
    // The line end as the last byte of a block, its partner the first of the next.
    std::string const edge(PdJobStream::kBlockSize - 2, 'y');
    EXPECT_EQ(AllLines(edge + "\r\nz"), (std::vector<std::string>{edge + "\r\n", "z"}));
}

TEST(ReadJobLine, ALongLineKeepsItsFirstBytesAndSkipsTheRest) {
    std::string const huge(3 * kJobLineKeptBytes + 5, 'h');
    JobFile const file(huge + "\nafter\n");
    PdJobStream stream;
    ASSERT_TRUE(stream.Open(file.Path().c_str()));
    std::vector<unsigned char> line;
    // The count covers skipped bytes too: 3 * 8192 + 5 = 24581, and 1 for the LF. Were the rest
    // not consumed, the next call would return more of the same line instead of "after".
    EXPECT_EQ(ReadJobLine(line, stream), huge.size() + 1);
    EXPECT_EQ(line.size(), kJobLineKeptBytes);
    EXPECT_EQ(ReadJobLine(line, stream), 6u);
    EXPECT_EQ(std::string(line.begin(), line.end()), "after\n");
}

TEST(LineStartsWith, ComparesBytesAndNeedsTheWholeText) {
    std::vector<unsigned char> const line{'%', '%', '+', ' '};
    EXPECT_TRUE(LineStartsWith(line, "%%+"));
    EXPECT_TRUE(LineStartsWith(line, ""));
    // One byte longer than the line, so the size check must refuse it before any bytes are
    // compared.
    EXPECT_FALSE(LineStartsWith(line, "%%+  "));
    EXPECT_FALSE(LineStartsWith(line, "%%-"));
    EXPECT_FALSE(LineStartsWith({}, "%"));
}

// In the zero-byte case the cut drops the "y" and also the line end, so the next line follows "x"
// directly. The length 17 is given because a plain literal would end at the zero.
TEST(ReadPjlHeader, FromTheUelLineToTheLanguageLine) {
    std::string const uel = "\x1b%-12345X";
    struct Case {
        char const* name;
        std::string bytes;
        std::string header;
    } const cases[] = {
        {"header and body", uel + "@PJL\r\n@PJL SET A=1\r\n@PJL ENTER LANGUAGE = PDF\r\n%PDF",
         uel + "@PJL\r\n@PJL SET A=1\r\n@PJL ENTER LANGUAGE = PDF\r\n"},
        {"no language line: every line", uel + "@PJL\n@PJL SET A=1\nbody\n",
         uel + "@PJL\n@PJL SET A=1\nbody\n"},
        {"PJL line without the exit sequence first", "@PJL\n" + uel + "@PJL\n", ""},
        {"header later in the file", "%PDF\n" + uel + "@PJL\n", ""},
        {"a zero byte ends what a line adds",
         uel + "@PJL\n" + std::string("@PJL COMMENT x\0y\n", 17) + "@PJL ENTER LANGUAGE=PS\n",
         uel + "@PJL\n@PJL COMMENT x@PJL ENTER LANGUAGE=PS\n"},
        {"empty file", "", ""},
    };
    for (Case const& c : cases) {
        JobFile const file(c.bytes);
        // Widening byte by byte is right only for an ASCII path.
        std::wstring const wide(file.Path().begin(), file.Path().end());
        EXPECT_EQ(ReadPjlHeaderFromFile(wide.c_str()), c.header) << c.name;
    }
    EXPECT_EQ(ReadPjlHeaderFromFile(L"/nonexistent/job"), "");
    EXPECT_EQ(ReadPjlHeaderFromFile(nullptr), "");
}

TEST(ReadPjlHeader, StopsAtOneMebibyte) {
    std::string bytes = "\x1b%-12345X@PJL\n";
    // A line has 13 + 1000 + 1 = 1014 bytes and the first one 14. After 1034 such lines the
    // position is 1048490, still below 1048576, so one more is read and the header ends at
    // 1049504.
    std::string const line = "@PJL COMMENT " + std::string(1000, 'c') + "\n";
    while (bytes.size() < kJobHeaderScanLimit + 5000) bytes += line;
    JobFile const file(bytes);
    PdJobStream stream;
    ASSERT_TRUE(stream.Open(file.Path().c_str()));
    std::string const header = ReadPjlHeader(stream);
    EXPECT_GE(header.size(), kJobHeaderScanLimit);
    EXPECT_LT(header.size(), kJobHeaderScanLimit + line.size());
    // Holds because no line has a zero byte or exceeds the kept bytes; either would make the
    // header shorter than the span read.
    EXPECT_EQ(stream.Position(), header.size());
}

TEST(PdJobStream, OnlyRegularFilesOpen) {
    PdJobStream stream;
    // A directory can be opened for reading, so it is the file type check that refuses it.
    EXPECT_FALSE(stream.Open("/tmp"));
    EXPECT_FALSE(stream.Open("/dev/null"));
    EXPECT_FALSE(stream.Open(""));
    EXPECT_FALSE(stream.Open(static_cast<char const*>(nullptr)));
    TvTestTempDir const folder("job-fifo");
    ASSERT_FALSE(folder.Path().empty());
    std::string const fifo = folder.Path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(stream.Open(fifo.c_str()));  // and does not wait for a writer
}

TEST(PdJobStream, ASeekBeyondTheEndFails) {
    JobFile const file("12345");
    PdJobStream stream;
    ASSERT_TRUE(stream.Open(file.Path().c_str()));
    EXPECT_TRUE(stream.Seek(5));
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_FALSE(stream.Seek(6));
    EXPECT_FALSE(stream.Good());
    // A failed Seek is not final: the file stays open and the next valid offset clears the error.
    EXPECT_TRUE(stream.Seek(2));
    EXPECT_TRUE(stream.Good());
}

}  // namespace
