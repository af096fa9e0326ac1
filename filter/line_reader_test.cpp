#include "filter/line_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "filter/filter_test_util.h"

namespace {

struct Read {
    std::vector<std::string> lines;
    std::string passedThrough;
};

Read ReadAll(std::string const& input) {
    CapturedOutput output;
    std::FILE* file = InputOf(input);
    LineReader reader(file, output.Out());
    Read result;
    for (PdJobLine line = reader.ReadLine(false); line.bytes != nullptr;
         line = reader.ReadLine(false))
        result.lines.emplace_back(line.bytes, line.length);
    std::fclose(file);
    result.passedThrough = output.Text();
    return result;
}

TEST(LineReaderTest, SplitsAtEveryLineEndCharacterKeepingIt) {
    struct Case {
        char const* name;
        std::string input;
        std::vector<std::string> lines;
    } const kCases[] = {
        {"empty", "", {}},
        {"no final line end", "%!PS", {"%!PS"}},
        {"LF", "a\nb\n", {"a\n", "b\n"}},
        {"CR LF gives the LF its own line", "a\r\nb", {"a\r", "\n", "b"}},
        {"lone CR", "a\rb\r", {"a\r", "b\r"}},
        {"empty lines", "\n\n", {"\n", "\n"}},
        {"binary bytes", std::string("\x00\x01\xff\n", 4), {std::string("\x00\x01\xff\n", 4)}},
    };
    for (auto const& c : kCases) {
        Read const read = ReadAll(c.input);
        EXPECT_EQ(read.lines, c.lines) << c.name;
        EXPECT_EQ(read.passedThrough, "") << c.name;
    }
}

TEST(LineReaderTest, LineLongerThanOneReadIsReturnedWhole) {
    std::string const line(LineReader::sc_nReadSize * 3 + 17, 'x');
    Read const read = ReadAll(line + "\nz");
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0], line + "\n");
    EXPECT_EQ(read.lines[1], "z");
}

TEST(LineReaderTest, LineBeyondPassThroughLimitGoesStraightToOutput) {
    std::string const huge(8 * 1024 * 1024, 'y');
    for (std::string const& end : {std::string("\n"), std::string()}) {
        CapturedOutput output;
        std::FILE* file = InputOf("a\n" + huge + end + (end.empty() ? "" : "b\n"));
        LineReader reader(file, output.Out());
        std::vector<std::string> lines;
        for (PdJobLine line = reader.ReadLine(true); line.bytes != nullptr;
             line = reader.ReadLine(true))
            lines.emplace_back(line.bytes, line.length);
        std::fclose(file);
        EXPECT_EQ(output.Text(), huge + end);
        std::vector<std::string> const expected =
            end.empty() ? std::vector<std::string>{"a\n"} : std::vector<std::string>{"a\n", "b\n"};
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace
