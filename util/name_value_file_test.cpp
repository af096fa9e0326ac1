/*
 * Checks line reading and pair splitting against real files. The fixture gives each test a
 * temporary folder, and Write replaces its one file and returns the path, so a case can write and
 * read in one expression. The callbacks copy each view into a string, because it points into a
 * buffer that the next line reuses.
 */
#include "util/name_value_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "util/testing/temp_dir.h"

namespace {

class NameValueFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_path = std::filesystem::path(m_tmp.Path()) / "name-value.conf";
    }
    std::string Write(std::string const& text) {
        // The unnamed stream closes at the semicolon, so the text is on disk before the path is
        // returned. Binary mode writes CR and line feed as given.
        std::ofstream(m_path, std::ios::binary) << text;
        return m_path.string();
    }
    TvTestTempDir m_tmp{"name-value"};
    std::filesystem::path m_path;
};

TEST_F(NameValueFile, LinesLoseTheirLineEndsOnly) {
    // The text with a zero byte needs its explicit length 4, or the string would end at "a". The
    // 70000-byte line makes the 256-byte buffer double nine times, to 131072.
    struct Case {
        char const* name;
        std::string text;
        std::vector<std::string> lines;
    } const kCases[] = {
        {"empty file", "", {}},
        {"line feeds", "a=1\nb\n", {"a=1", "b"}},
        {"CR LF", "a=1\r\nb\r\n", {"a=1", "b"}},
        {"last line without a line feed", "a\nb\r", {"a", "b"}},
        {"empty lines and inner CR", "\n\na\rb\n", {"", "", "a\rb"}},
        {"a zero byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"a long line", std::string(70000, 'x') + "\n", {std::string(70000, 'x')}},
    };
    for (Case const& c : kCases) {
        std::vector<std::string> lines;
        EXPECT_TRUE(TvReadFileLines(Write(c.text).c_str(), [&lines](std::string_view line) {
            lines.emplace_back(line);
            return true;
        })) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(NameValueFile, ReadingStopsWhenTakeSaysSo) {
    std::vector<std::string> lines;
    EXPECT_TRUE(TvReadFileLines(Write("a\nb\nc\n").c_str(), [&lines](std::string_view line) {
        lines.emplace_back(line);
        // True after "a" (size 1), false after "b" (size 2), so "c" is never delivered. Stopping
        // early still counts as a successful read.
        return lines.size() < 2;
    }));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NameValueFile, PairsSplitAtTheFirstEquals) {
    std::vector<std::string> pairs;
    EXPECT_TRUE(TvReadNameValueFile(Write("a=1\r\nno pair\nb=x=y\n=empty\nc=\n").c_str(),
                                    [&pairs](std::string_view name, std::string_view value) {
                                        pairs.push_back(std::string(name) + "|" +
                                                        std::string(value));
                                    }));
    // "no pair" is skipped, while an empty name or an empty value is still passed on.
    EXPECT_EQ(pairs, (std::vector<std::string>{"a|1", "b|x=y", "|empty", "c|"}));
}

TEST_F(NameValueFile, AFileThatCannotBeReadIsAFailure) {
    bool called = false;
    auto const take = [&called](std::string_view) { return called = true; };
    EXPECT_FALSE(TvReadFileLines((m_path / "missing").c_str(), take));
    EXPECT_FALSE(
        TvReadNameValueFile("/nonexistent/file.conf",
                            [&called](std::string_view, std::string_view) { called = true; }));
    EXPECT_FALSE(called);
}

}  // namespace
