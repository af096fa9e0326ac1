// Runs the build's resource generator on copies of the layout folder: it must make the same
// source every time and fail, leaving no source behind, when a fragment is missing or unknown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "util/testing/temp_dir.h"
#include "util/this_program.h"

namespace fs = std::filesystem;

namespace {

// The generator and the layouts, found from this test program.
const std::string g_generatorProgram = TvPathFromThisProgram(CORVALITH_RESOURCE_GENERATOR);
const std::string g_layoutsFolder = TvPathFromThisProgram(CORVALITH_LAYOUTS_DIR);

class ResourceGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_temp.Path().empty());
        fs::copy(g_layoutsFolder, m_folder / "layouts");
    }

    // Runs the generator on the copied layouts; true when it succeeded, with its source.
    bool Run(std::string& source) {
        const fs::path output = m_folder / "embedded_files.cpp";
        const std::string command = "'" + g_generatorProgram + "' '" +
                                    (m_folder / "layouts").string() + "' '" + output.string() +
                                    "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            EXPECT_FALSE(fs::exists(output));
            return false;
        }
        std::ostringstream text;
        text << std::ifstream(output).rdbuf();
        source = text.str();
        fs::remove(output);
        return true;
    }

    TvTestTempDir const m_temp{"resource_generator"};
    fs::path const m_folder{m_temp.Path()};
};

TEST_F(ResourceGenerator, MakesTheSameSourceEveryTime) {
    std::string first;
    std::string second;
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(first, second);
    for (const char* file : {"{\"DD71\", kDD71, sizeof kDD71, \"text/xml\"}",
                             "{\"RD195\", kRD195, sizeof kRD195, \"image/png\"}",
                             "{\"AD2\", kAD2, sizeof kAD2, \"text/xml\"}"}) {
        EXPECT_NE(first.find(file), std::string::npos) << file;
    }
}

TEST_F(ResourceGenerator, FailsOnAMissingOrUnknownFragment) {
    std::string source;
    fs::rename(m_folder / "layouts" / "AboutPanel.xrc", m_folder / "AboutPanel.xrc");
    EXPECT_FALSE(Run(source)) << "without AboutPanel";
    fs::rename(m_folder / "AboutPanel.xrc", m_folder / "layouts" / "AboutPanel.xrc");
    fs::copy(m_folder / "layouts" / "AboutPanel.xrc", m_folder / "layouts" / "AboutPanel2.xrc");
    EXPECT_FALSE(Run(source)) << "with a fragment of no object";
    fs::remove(m_folder / "layouts" / "AboutPanel2.xrc");
    EXPECT_TRUE(Run(source));
}

}  // namespace
