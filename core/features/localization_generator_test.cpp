// Runs the table generator on small translator folders: what a translator writes must either
// reach the table as meant or stop the build with a message.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "util/testing/temp_dir.h"
#include "util/this_program.h"

namespace {

// The generator, beside this test program.
const std::string g_generatorProgram = TvPathFromThisProgram(CORVALITH_LOCALIZATION_GENERATOR);

namespace fs = std::filesystem;

constexpr char const* kLanguageFiles[] = {"en.po", "ja.po",    "fr.po",    "it.po", "de.po",
                                          "es.po", "zh_TW.po", "zh_CN.po", "ko.po"};

class LocalizationGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp_.Path().empty());
        folder_ = tmp_.Path();
    }

    // Writes keys.txt and the nine PO files; a language left out gets an empty file.
    void Write(std::string const& keys, std::map<std::string, std::string> const& files) {
        std::ofstream(folder_ / "keys.txt") << keys;
        for (char const* name : kLanguageFiles) {
            auto found = files.find(name);
            std::ofstream(folder_ / name) << (found == files.end() ? "" : found->second);
        }
    }

    // Runs the generator; true when it succeeded, with the generated source in `output`.
    bool Run(std::string& output) {
        fs::path table = folder_ / "table.cpp";
        std::string command = "'" + g_generatorProgram + "' '" + folder_.string() + "' '" +
                              table.string() + "' 2>/dev/null";
        int status = std::system(command.c_str());
        if (status != 0) {
            EXPECT_FALSE(fs::exists(table));
            return false;
        }
        std::ostringstream text;
        text << std::ifstream(table).rdbuf();
        output = text.str();
        return true;
    }

    TvTestTempDir tmp_{"l10n_generator"};
    fs::path folder_;
};

TEST_F(LocalizationGenerator, UntranslatedAndFuzzyEntriesShowTheEnglishText) {
    Write("L10N_A\nL10N_B\n",
          {{"en.po",
            "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
            "msgid \"L10N_A\"\nmsgstr \"Apple\"\n\n"
            "# a translator's note\nmsgid \"L10N_B\"\nmsgstr \"Pear\"\n"},
           {"ja.po",
            "msgid \"L10N_A\"\nmsgstr \"Rin\"\n\"go\"\n\n"
            "#, fuzzy\nmsgid \"L10N_B\"\nmsgstr \"Nashi\"\n"},
           {"ko.po", "msgid \"L10N_B\"\nmsgstr \"\"\n"}});
    std::string output;
    ASSERT_TRUE(Run(output));
    EXPECT_NE(output.find("    {L\"Apple\", L\"Ringo\", L\"Apple\", L\"Apple\", L\"Apple\", "
                          "L\"Apple\", L\"Apple\", L\"Apple\", L\"Apple\", L\"L10N_A\"},\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("    {L\"Pear\", L\"Pear\", L\"Pear\", L\"Pear\", L\"Pear\", L\"Pear\", "
                          "L\"Pear\", L\"Pear\", L\"Pear\", L\"L10N_B\"},\n    {}};\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("static_assert(kLocalizationRowCount == 3,"), std::string::npos);
}

TEST_F(LocalizationGenerator, WritesEveryCharacterAsAnEscapeTheCompilerReadsBack) {
    Write("L10N_A\nL10N_B\n",
          {{"en.po",
            "msgid \"L10N_A\"\nmsgstr \"say \\\"hi\\\"\\\\\\n\\tok?\"\n\n"
            "msgid \"L10N_B\"\nmsgstr \"62-74 g/m\xC2\xB2 \xE6\x97\xA5 \xF0\x9F\x98\x80\"\n"}});
    std::string output;
    ASSERT_TRUE(Run(output));
    EXPECT_NE(output.find("{L\"say \\\"hi\\\"\\\\\\012\\011ok?\", "), std::string::npos) << output;
    EXPECT_NE(output.find("{L\"62-74 g/m\\U000000B2 \\U000065E5 \\U0001F600\", "),
              std::string::npos)
        << output;
}

TEST_F(LocalizationGenerator, StopsOnWhatATranslatorGotWrong) {
    const std::string kEnglish = "msgid \"L10N_A\"\nmsgstr \"Apple\"\n";
    struct Case {
        char const* name;
        std::string keys;
        std::map<std::string, std::string> files;
    };
    const Case kCases[] = {
        {"key unknown to the table",
         "L10N_A\n",
         {{"en.po", kEnglish}, {"fr.po", "msgid \"L10N_Z\"\nmsgstr \"Zut\"\n"}}},
        {"English text missing", "L10N_A\nL10N_B\n", {{"en.po", kEnglish}}},
        {"entry given twice", "L10N_A\n", {{"en.po", kEnglish + kEnglish}}},
        {"malformed UTF-8", "L10N_A\n", {{"en.po", "msgid \"L10N_A\"\nmsgstr \"\xC3\"\n"}}},
        {"overlong UTF-8", "L10N_A\n", {{"en.po", "msgid \"L10N_A\"\nmsgstr \"\xC0\xAF\"\n"}}},
        {"surrogate in UTF-8",
         "L10N_A\n",
         {{"en.po", "msgid \"L10N_A\"\nmsgstr \"\xED\xA0\x80\"\n"}}},
        {"unterminated string", "L10N_A\n", {{"en.po", "msgid \"L10N_A\"\nmsgstr \"Apple\n"}}},
        {"unknown escape", "L10N_A\n", {{"en.po", "msgid \"L10N_A\"\nmsgstr \"\\q\"\n"}}},
        {"msgid without msgstr", "L10N_A\n", {{"en.po", "msgid \"L10N_A\"\n"}}},
        {"key without the prefix", "A\n", {{"en.po", "msgid \"A\"\nmsgstr \"Apple\"\n"}}},
        {"key listed twice", "L10N_A\nL10N_A\n", {{"en.po", kEnglish}}},
    };
    for (auto const& c : kCases) {
        Write(c.keys, c.files);
        std::string output;
        EXPECT_FALSE(Run(output)) << c.name;
    }
}

TEST_F(LocalizationGenerator, FailsWhenALanguageFileIsMissing) {
    Write("L10N_A\n", {{"en.po", "msgid \"L10N_A\"\nmsgstr \"Apple\"\n"}});
    fs::remove(folder_ / "ko.po");
    std::string output;
    EXPECT_FALSE(Run(output));
}

}  // namespace
