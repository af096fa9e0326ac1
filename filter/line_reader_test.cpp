/*
 * Runs LineReader over whole jobs and compares the lines returned, the bytes written and the UEL
 * count with what each job must give. ReadAll keeps everything, so its output must be the input
 * less its UEL sequences. The tests that drive the reader by hand mix keeping and dropping.
 * Several inputs are sized from kReadSize and kCommentLimit, so that line ends, comment signs and
 * UELs fall across reads.
 */
#include "filter/line_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "filter/filter_test_util.h"

namespace {

struct LinesRead {
    std::vector<std::string> lines;  // the comment lines as returned
    std::string output;              // everything written, comment lines included
    std::uint64_t dropped = 0;
};

// Reads the job through, keeping everything.
LinesRead ReadAll(std::string const& input) {
    CapturedOutput output;
    std::FILE* file = InputOf(input);
    LineReader reader(file, output.Out());
    LinesRead result;
    for (PdJobLine line = reader.NextCommentLine(true); line.bytes != nullptr;
         line = reader.NextCommentLine(true)) {
        // Copied at once, because the bytes lie in the reader's buffer and are gone after
        // FinishLine.
        result.lines.emplace_back(line.bytes, line.length);
        reader.FinishLine(true);
    }
    std::fclose(file);
    result.output = output.Text();
    result.dropped = reader.DroppedUels();
    return result;
}

TEST(LineReaderTest, ReturnsTheLinesStartingWithTwoPercentSigns) {
    // One read's worth of bytes. With substr(1) the LF is byte 131072, the last of the first read.
    // With substr(2) that read ends between the two percent signs, and with substr(5) it ends
    // after "%%Pa", so the reader must fill again before it can return the line.
    std::string const block(LineReader::kReadSize, 'x');
    struct Case {
        char const* name;
        std::string input;
        std::vector<std::string> lines;
    } const kCases[] = {
        {"empty", "", {}},
        {"no comment", "%!PS\nshowpage\n", {}},
        {"no final line end", "%%EOF", {"%%EOF"}},
        {"LF", "%%A\nb\n%%C\n", {"%%A\n", "%%C\n"}},
        {"CR LF: the LF is a line of its own", "%%A\r\n%%B\r\n", {"%%A\r", "%%B\r"}},
        {"lone CR", "a\r%%B\r", {"%%B\r"}},
        {"only inside a line", "a %%B\n %%C\n", {}},
        {"one percent sign", "%A\n%\n%", {}},
        {"binary bytes", std::string("\x00%%\xff\n%%\x00\n", 9), {std::string("%%\x00\n", 4)}},
        {"a line end closing a read", block.substr(1) + "\n%%A\n", {"%%A\n"}},
        {"the two signs across a read boundary", block.substr(2) + "\n%%A\n", {"%%A\n"}},
        {"a comment across a read boundary",
         block.substr(5) + "\n%%Page: 1 1\n",
         {"%%Page: 1 1\n"}},
    };
    // In the binary case the first "%%" follows a NUL, which ends no line, so only the second one
    // is returned.
    for (auto const& c : kCases) {
        LinesRead const read = ReadAll(c.input);
        EXPECT_EQ(read.lines, c.lines) << c.name;
        EXPECT_EQ(read.output, c.input) << c.name;
    }
}

TEST(LineReaderTest, DroppedJobBytesAreTheOnesNotKept) {
    CapturedOutput output;
    std::FILE* file = InputOf("a\n%%B\nc\n%%D\ne");
    LineReader reader(file, output.Out());
    PdJobLine const first = reader.NextCommentLine(true);
    EXPECT_EQ(std::string(first.bytes, first.length), "%%B\n");
    reader.FinishLine(false);
    // The flag covers the bytes before the returned line: "c" and its LF are dropped here, while
    // "%%D" is still undecided.
    PdJobLine const second = reader.NextCommentLine(false);
    EXPECT_EQ(std::string(second.bytes, second.length), "%%D\n");
    // This call first finishes "%%D" with its own flag, true, then passes "e" and meets the end of
    // input.
    EXPECT_EQ(reader.NextCommentLine(true).bytes, nullptr) << "an unfinished line is kept";
    std::fclose(file);
    EXPECT_EQ(output.Text(), "a\n%%D\ne");
}

TEST(LineReaderTest, LongCommentLineIsCutAndFinishedInPieces) {
    // With its 13-byte opening the line is 393229 bytes long, so its end comes only in the fourth
    // read and FinishLine has to fill repeatedly.
    std::string const rest(3 * LineReader::kReadSize, 'y');
    std::string const line = "%%BeginData: " + rest;
    for (bool const keep : {true, false}) {
        CapturedOutput output;
        std::FILE* file = InputOf(line + "\r%%Next\n");
        LineReader reader(file, output.Out());
        PdJobLine const cut = reader.NextCommentLine(true);
        EXPECT_FALSE(cut.whole);
        EXPECT_EQ(std::string(cut.bytes, cut.length), line.substr(0, LineReader::kCommentLimit));
        reader.FinishLine(keep);
        PdJobLine const next = reader.NextCommentLine(true);
        EXPECT_TRUE(next.whole);
        EXPECT_EQ(std::string(next.bytes, next.length), "%%Next\n");
        reader.FinishLine(true);
        std::fclose(file);
        // The CR ends the cut line and shares its fate. Kept or dropped, it still marks a line
        // start, or "%%Next" would not be found.
        EXPECT_EQ(output.Text(), (keep ? line + "\r" : std::string()) + "%%Next\n");
    }
}

TEST(LineReaderTest, UelSequencesAreDroppedWherever) {
    std::string const uel = "\x1b%-12345X";
    // Leaves room for four bytes in the first read, so the UEL is split after "\x1b%-1" and its
    // start must be held until the next read.
    std::string const pad(LineReader::kReadSize - 4, 'p');
    struct Case {
        char const* name;
        std::string input;
        std::string output;
        std::vector<std::string> lines;
        std::uint64_t dropped;
    } const kCases[] = {
        {"at a line start", uel + "@PJL SET USERNAME=\"x\"\n", "@PJL SET USERNAME=\"x\"\n", {}, 1},
        {"inside a line", "a" + uel + "b\n", "ab\n", {}, 1},
        {"inside a comment", "%%Pa" + uel + "ge: 1\n", "%%Page: 1\n", {"%%Page: 1\n"}, 1},
        {"before a comment", uel + "%%Page: 1\n", "%%Page: 1\n", {"%%Page: 1\n"}, 1},
        {"across a read boundary", pad + uel + "z", pad + "z", {}, 1},
        {"joined by a drop", "\x1b%-" + uel + "12345X!", "!", {}, 2},
        {"an unfinished one stays", "\x1b%-1234\n\x1b%-12345", "\x1b%-1234\n\x1b%-12345", {}, 0},
        {"line end inside", "\x1b%-12\n345X", "\x1b%-12\n345X", {}, 0},
    };
    // In the joined case, dropping the inner UEL brings the outer halves together as a second one,
    // hence a count of 2. In the unfinished case the input ends while a UEL is still possible, so
    // the held bytes must come out at the end.
    for (auto const& c : kCases) {
        LinesRead const read = ReadAll(c.input);
        EXPECT_EQ(read.output, c.output) << c.name;
        EXPECT_EQ(read.lines, c.lines) << c.name;
        EXPECT_EQ(read.dropped, c.dropped) << c.name;
    }
}

TEST(LineReaderTest, FindLineEndStopsAtTheFirstCrOrLf) {
    // Long enough to leave the small search blocks: those of 256 to 32768 bytes cover 65280 bytes,
    // so position 100000 lies in the first block of 65536.
    std::string const far(100000, 'x');
    struct Case {
        std::string bytes;
        std::size_t end;
    } const kCases[] = {
        {"", 0},
        {"abc", 3},
        {"ab\ncd\r", 2},
        {"ab\rcd\n", 2},
        {far + "\r\n", far.size()},
        {far + "\n" + far + "\r", far.size()},
    };
    for (auto const& c : kCases) EXPECT_EQ(FindLineEnd(c.bytes.data(), c.bytes.size()), c.end);
}

}  // namespace
