// Adding named custom papers: what the user's custom papers file holds afterwards, as another
// process reads it, and which names count as added during this run.

#include "app/custom_papers_added.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "app/testing/app_fixture.h"
#include "app/testing/config_folders.h"
#include "core/model/custom_papers.h"
#include "util/utf8_text.h"

namespace {

// All papers get the same page size value, so they differ only in name, width and height.
PdPageSizeData CustomPaper(std::string const& name, unsigned int width, unsigned int height) {
    PdPageSizeData paper;
    paper.pageSize = PdEnumOfNumber<PdPageSize_e>(26);
    paper.width = width;
    paper.height = height;
    TvUtf8Copy(paper.name, name.c_str(), sizeof paper.name);
    return paper;
}

// Name to "width x height" in micrometres, as a separate process reads the user's file: the
// writer's in-memory state is not consulted.
std::map<std::string, std::string> ReadInAnotherProcess() {
    // The child reads the papers and sends one record for each through the pipe; the parent
    // gathers the text and takes it apart.
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t const child = fork();
    if (child == 0) {
        // The child only writes, so it gives up its reading end.
        close(fds[0]);
        std::list<PdPageSizeData> list;
        ReadCustomPaperSizes(list);
        std::string out;
        for (PdPageSizeData const& paper : list) {
            std::string const name(paper.name, strnlen(paper.name, sizeof paper.name));
            // The name's byte count goes in front because the name may itself hold colons, digits
            // or line breaks. "Plain" at 100000 by 200000 is sent as "5:Plain100000x200000" and a
            // line break.
            out += std::to_string(name.size()) + ":" + name + std::to_string(paper.width) + "x" +
                   std::to_string(paper.height) + "\n";
        }
        ssize_t const written = write(fds[1], out.data(), out.size());
        // _exit skips the exit handlers and static destructors that the child has from the test
        // process. The status tells the parent whether the whole text was written.
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    // The parent has to close its own writing end, or its reads would never meet the end of the
    // data.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    // One read may return just a part, so the pieces are joined until read gives 0 at the end or a
    // negative value on failure.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waits only after the pipe is drained; a child blocked on a full pipe could not exit.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::map<std::string, std::string> papers;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t const colon = text.find(':', at);
        std::size_t const length = std::stoul(text.substr(at, colon - at));
        std::string const name = text.substr(colon + 1, length);
        // The search for the line break starts behind the name, which may contain some. In
        // "5:Plain100000x200000" the colon is at 1, the name takes 2 to 6 and the size starts at
        // 7.
        std::size_t const end = text.find('\n', colon + 1 + length);
        papers[name] = text.substr(colon + 1 + length, end - colon - 1 - length);
        at = end + 1;
    }
    return papers;
}

// Gives each test a configured `app`. The list of added names belongs to the process and not to
// the fixture, so every test uses names of its own.
class CustomPapersAdded : public ::testing::Test, protected PdConfiguredApp {
protected:
};

TEST_F(CustomPapersAdded, AnyNameRoundTripsAndLeavesTheOtherEntries) {
    // 42 three-byte characters: 126 bytes, the most that fits a 127-byte name whole.
    std::string cjk;
    for (int i = 0; i < 42; ++i) cjk += "\xe7\xb4\x99";
    // The names hold characters that a text file could take for its own syntax, such as quotes,
    // equals signs, brackets and line breaks. Each has its own size, so a mix-up between entries
    // shows.
    std::pair<std::string, std::pair<unsigned, unsigned>> const cases[] = {
        {"Plain", {100000, 200000}},
        {"With \"quotes\" and 'single'", {101000, 201000}},
        {"key=value", {102000, 202000}},
        {"a/b\\c", {103000, 203000}},
        {"two\nlines\r\nand\ttab", {104000, 204000}},
        {"[section]#comment;x", {105000, 205000}},
        {cjk, {106000, 206000}},
    };
    for (auto const& [name, size] : cases)
        ASSERT_TRUE(AddCustomPaper(&app, CustomPaper(name, size.first, size.second))) << name;
    std::map<std::string, std::string> const read = ReadInAnotherProcess();
    // An equal count shows that no name was split into several entries or merged with another.
    ASSERT_EQ(read.size(), std::size(cases));
    for (auto const& [name, size] : cases) {
        SCOPED_TRACE(name);
        // Checked first because `at` throws for a name that is not there.
        ASSERT_EQ(read.count(name), 1u);
        EXPECT_EQ(read.at(name), std::to_string(size.first) + "x" + std::to_string(size.second));
        EXPECT_TRUE(IsCustomPaperAddedInSession(name.c_str()));
    }
}

TEST_F(CustomPapersAdded, OnlyTheExactNameCountsAsAdded) {
    // Asked before the paper is added, so the later positive answer must come from adding it.
    EXPECT_FALSE(IsCustomPaperAddedInSession("Exact Name"));
    ASSERT_TRUE(AddCustomPaper(&app, CustomPaper("Exact Name", 150000, 250000)));
    // Besides the exact name these are near misses: other letter case, a trailing space and a mere
    // prefix, then empty and null.
    struct Case {
        char const* name;
        bool added;
    } const cases[] = {
        {"Exact Name", true}, {"exact name", false}, {"EXACT NAME", false}, {"Exact Name ", false},
        {"Exact", false},     {"", false},           {nullptr, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(IsCustomPaperAddedInSession(c.name), c.added) << (c.name ? c.name : "null");
}

TEST_F(CustomPapersAdded, TheSameNameTwiceKeepsOneEntryWithTheLaterSize) {
    ASSERT_TRUE(AddCustomPaper(&app, CustomPaper("Twice", 150000, 250000)));
    ASSERT_TRUE(AddCustomPaper(&app, CustomPaper("Twice", 160000, 260000)));
    std::map<std::string, std::string> const read = ReadInAnotherProcess();
    // The second write replaces the first entry in the file, so 150000x250000 must be gone.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at("Twice"), "160000x260000");
}

TEST_F(CustomPapersAdded, FailedWritesRecordNothing) {
    // Without an application the call returns before it writes or records anything.
    EXPECT_FALSE(AddCustomPaper(nullptr, CustomPaper("No Application", 150000, 250000)));
    EXPECT_FALSE(IsCustomPaperAddedInSession("No Application"));
    // The preferences folder cannot be made: a file stands where it would go.
    std::filesystem::path const folder = std::filesystem::path(PdTestConfigHome()) / "corvalith";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences") << "not a folder";
    bool const written = AddCustomPaper(&app, CustomPaper("Unwritable", 150000, 250000));
    EXPECT_FALSE(written);
    // The paper is recorded only after a successful write, so the failed one must stay unknown.
    EXPECT_FALSE(IsCustomPaperAddedInSession("Unwritable"));
}

}  // namespace
