#include "util/testing/line_diff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TvLineDiff, NamesOnlyTheLinesThatDifferRemovalsFirst) {
    struct Case {
        char const* what;
        Lines from;
        Lines to;
        Lines edit;
    } const kCases[] = {
        {"equal", {"a", "b"}, {"a", "b"}, {}},
        {"both empty", {}, {}, {}},
        {"a line changed", {"a", "b", "c"}, {"a", "B", "c"}, {"-b", "+B"}},
        {"a line added", {"a", "c"}, {"a", "b", "c"}, {"+b"}},
        {"a line dropped", {"a", "b", "c"}, {"a", "c"}, {"-b"}},
        {"a change and an addition", {"a", "b"}, {"a", "B", "x", "b2"}, {"-b", "+B", "+x", "+b2"}},
        {"everything new", {}, {"a"}, {"+a"}},
        {"everything gone", {"a"}, {}, {"-a"}},
    };
    for (Case const& c : kCases) EXPECT_EQ(TvLineDiff(c.from, c.to), c.edit) << c.what;
}

TEST(TvReadLines, DropsEitherLineEnd) {
    TvTestTempDir const tmp("line-diff");
    ASSERT_FALSE(tmp.Path().empty());
    std::string const path = tmp.Path() + "/golden.txt";
    std::ofstream(path, std::ios::binary) << "one\r\ntwo\nthree";
    EXPECT_EQ(TvReadLines(path), (Lines{"one", "two", "three"}));
    EXPECT_EQ(TvReadLines(tmp.Path() + "/missing.txt"), Lines{});
}

TEST(TvReadSourceLines, ReadsBelowTheSourceTreeTheTestsAreGiven) {
    TvTestTempDir const tree("line-diff-tree");
    ASSERT_FALSE(tree.Path().empty());
    std::filesystem::create_directory(tree.Path() + "/testdata");
    std::ofstream(tree.Path() + "/testdata/golden.txt", std::ios::binary) << "one\r\ntwo\n";
    TvTestScopedEnv const source("CORVALITH_SOURCE_DIR", tree.Path());
    EXPECT_EQ(TvReadSourceLines("testdata/golden.txt"), (Lines{"one", "two"}));
    EXPECT_EQ(TvReadSourceLines("testdata/missing.txt"), Lines{});
}

}  // namespace
