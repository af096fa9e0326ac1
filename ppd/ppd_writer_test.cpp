/*
 * Compares the committed PPD files with the generator's output, then examines those same files
 * through cupstestppd, libcups, the option code reader and Ghostscript. Because most cases open
 * the files in the source tree and not the generated text, they speak for the generator just as
 * long as the equality case passes. What the files must offer is worked out anew from the feature
 * definitions by ExpectedOptions, so a change of the definitions reaches the expectations without
 * an edit here. External programs run through RunProgram, which returns their status and output
 * together.
 */
#include "ppd/ppd_writer.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/features/feature_catalogue.h"
#include "core/features/feature_definitions.h"
#include "core/pdl/ppd_option_codes.h"
#include "util/testing/temp_dir.h"
#include "util/utf8_converter.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the child
// gets this process's environment.
extern char** environ;

namespace {

// One language for each of the two files; the other languages share the English text.
constexpr PdLanguage_e kLanguages[] = {PdLanguage_USEnglish, PdLanguage_Japanese};

std::string CommittedPath(PdLanguage_e language) {
    // Without the variable the path is relative, so the program then has to be started in the
    // source root.
    char const* root = std::getenv("CORVALITH_SOURCE_DIR");
    return std::string(root ? root : ".") + "/ppd/" + PdGetPrinterPpdFileName(language);
}

std::string ReadFile(std::string const& path) {
    // Binary mode keeps the comparison byte for byte. A file that cannot be opened gives an empty
    // string, so a missing file shows as a difference from the generated text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasProgram(char const* name) {
    char const* path = std::getenv("PATH");
    // An unset PATH becomes an empty list, which gives no folders and the answer false.
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs a program and gives its exit status (-1 when it did not run), its output in `output`.
int RunProgram(std::vector<std::string> arguments, std::string& output) {
    // The pointers lead into the strings of `arguments`, which is taken by value: they are
    // writable and live until the function returns. The vector must not change once they are
    // collected, and exec needs the null pointer at the end.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error share one pipe, so error messages end up in `output` too
    // and can be shown when a check fails.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    int const spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end before it reads: while that end is open, read would not
    // report the end of the data and the loop below would hang.
    close(fds[1]);
    output.clear();
    char buffer[4096];
    // The pipe is emptied before waitpid. In the other order, a child that writes more than the
    // pipe holds would block on its write while this process waits for it to exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // A failed spawn is tested first, since there is then no child to wait for. A child ended by a
    // signal also gives -1.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// unique_ptr skips the deleter for a null pointer, so a failed open does not reach ppdClose.
// Options, choices and sizes found through the handle belong to it and must not be used after it
// is gone.
struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PpdHandle = std::unique_ptr<ppd_file_t, PpdCloser>;

PpdHandle OpenPpd(PdLanguage_e language) {
    // ppdOpenFile returns null for a file it cannot load, so each case asserts the handle before
    // using it.
    return PpdHandle(ppdOpenFile(CommittedPath(language).c_str()));
}

// libcups keeps the name "Custom" for custom options and renames a plain choice of that name.
std::string LibcupsChoiceName(std::string const& choice) {
    return choice == "Custom" ? "_Custom" : choice;
}

// The (keyword, choices, default) that a definition asks of the PPD.
struct ExpectedOption {
    std::string keyword;
    std::vector<std::string> choices;
    // Stays empty when the definition's default has no PPD name; the default is then not checked.
    std::string defaultChoice;
};

// Keeps the order of PdAllFeatures, which the installable options case relies on when it compares
// whole lists.
std::vector<ExpectedOption> ExpectedOptions() {
    std::vector<ExpectedOption> result;
    for (PdNamedFeature const& named : PdAllFeatures()) {
        char const* keyword = named.feature.Entries().ppd;
        // Features without a keyword are not expected in the file. The language feature is
        // recognised by the address of its definition, so a copy of it would not be skipped.
        if (keyword == nullptr || named.feature.AsEnum() == &gc_dfLanguage) continue;
        ExpectedOption option{keyword, {}, {}};
        if (PdEnumFeature const* e = named.feature.AsEnum()) {
            for (std::uint32_t i = 0; i < e->optionCount; ++i)
                if (char const* choice = e->options[i].entries.ppd)
                    option.choices.push_back(choice);
            if (char const* d = e->options[e->defaultOption].entries.ppd) option.defaultChoice = d;
        } else if (auto const* u = named.feature.AsUnsigned()) {
            for (char const* choice : u->ppdChoices)
                if (choice != nullptr) option.choices.push_back(choice);
            // A number's default is compared as decimal text: a default of 1 expects the choice
            // "1", so a choice spelled "01" would not match.
            option.defaultChoice = std::to_string(u->defaultValue);
        }
        // An enumeration counts with a single named choice, a number needs at least two: a number
        // whose one choice is "1" is left out. A feature of another kind collects no choices and
        // drops out here as well.
        bool const listed = named.feature.AsEnum() != nullptr ? !option.choices.empty()
                                                              : option.choices.size() >= 2;
        if (listed) result.push_back(option);
    }
    return result;
}

TEST(PrinterPpd, CommittedFilesEqualTheGeneratorsOutput) {
    for (PdLanguage_e language : kLanguages) {
        SCOPED_TRACE(PdGetPrinterPpdFileName(language));
        // Compared inside EXPECT_TRUE, a difference prints the hint below and not two whole PPD
        // files.
        EXPECT_TRUE(ReadFile(CommittedPath(language)) == PdWritePrinterPpd(language))
            << "regenerate with the build target ppd_regenerate";
    }
    EXPECT_EQ(PdWritePrinterPpd(PdLanguage_German), PdWritePrinterPpd(PdLanguage_USEnglish));
}

TEST(PrinterPpd, PassesCupstestppd) {
    // A missing program fails the case; it is not skipped.
    ASSERT_TRUE(HasProgram("cupstestppd")) << "cupstestppd is not installed (scripts/install-deps)";
    for (PdLanguage_e language : kLanguages) {
        std::string output;
        // The filter program is checked where it is installed, not here.
        EXPECT_EQ(RunProgram({"cupstestppd", "-I", "filters", CommittedPath(language)}, output), 0)
            << output;
        // A reported FAIL counts even if the exit status is 0.
        EXPECT_EQ(output.find("FAIL"), std::string::npos) << output;
    }
}

TEST(PrinterPpd, LibcupsFindsEveryOptionAndChoiceOfTheDefinitions) {
    struct Case {
        PdLanguage_e language;
        char const* languageVersion;
        char const* nickName;
    };
    for (Case const& c :
         {Case{PdLanguage_USEnglish, "English", "ORVANE QUIRA Corvalith V4080 R1.0.96 (English)"},
          Case{PdLanguage_Japanese, "Japanese",
               "ORVANE QUIRA Corvalith V4080 R1.0.96 (Japanese)"}}) {
        PpdHandle ppd = OpenPpd(c.language);
        ASSERT_TRUE(ppd) << CommittedPath(c.language);
        EXPECT_STREQ(ppd->manufacturer, "ORVANE QUIRA");
        EXPECT_STREQ(ppd->lang_version, c.languageVersion);
        // What lpinfo -m lists the file by names its language.
        EXPECT_STREQ(ppd->nickname, c.nickName);
        ppd_attr_t* filter = ppdFindAttr(ppd.get(), "cupsFilter", nullptr);
        ASSERT_NE(filter, nullptr);
        EXPECT_STREQ(filter->value, "application/vnd.cups-postscript 0 pstoCorvalith_4080");
        // ppdIsMarked below looks at marks, which are not set by opening the file.
        ppdMarkDefaults(ppd.get());
        for (ExpectedOption const& expected : ExpectedOptions()) {
            SCOPED_TRACE(expected.keyword);
            ppd_option_t* option = ppdFindOption(ppd.get(), expected.keyword.c_str());
            ASSERT_NE(option, nullptr);
            for (std::string const& choice : expected.choices)
                EXPECT_NE(ppdFindChoice(option, LibcupsChoiceName(choice).c_str()), nullptr)
                    << choice;
            // The custom page size adds the choice "Custom" to the listed sizes.
            int const extra = expected.keyword == "PageSize" ? 1 : 0;
            // The exact count also catches choices in the file that the definitions do not name,
            // which the lookups above would miss.
            EXPECT_EQ(option->num_choices, static_cast<int>(expected.choices.size()) + extra);
            if (!expected.defaultChoice.empty()) {
                EXPECT_EQ(std::string(option->defchoice), expected.defaultChoice);
                EXPECT_TRUE(ppdIsMarked(ppd.get(), option->keyword, option->defchoice));
            }
        }
    }
}

// What CUPS itself marks for the standard job attributes, as pstops does before it writes the
// job's feature code.
TEST(PrinterPpd, LibcupsMapsStandardAttributesOntoThePrintersOptions) {
    // Each row gives the job attributes and the expected state of all four options, so it also
    // checks what must stay untouched: finishings=29 marks 2Staple and TopBinding, while the
    // colour mode stays Auto and the punch None.
    struct Case {
        char const* options;
        char const* colorMode;
        char const* staple;
        char const* punch;
        char const* binding;
    } const kCases[] = {
        // The filter maps the colour mode; CUPS leaves the queue's choice alone.
        {"print-color-mode=monochrome", "Auto", "None", "None", "LeftBinding"},
        {"print-color-mode=color VUColorMode=Color", "Color", "None", "None", "LeftBinding"},
        {"finishings=20", "Auto", "1Staple(Left)", "None", "LeftBinding"},
        {"finishings=29", "Auto", "2Staple", "None", "TopBinding"},
        {"finishings=76", "Auto", "None", "2holes", "RightBinding"},
        {"finishings=3", "Auto", "None", "None", "LeftBinding"},
    };
    for (PdLanguage_e language : kLanguages) {
        PpdHandle ppd = OpenPpd(language);
        ASSERT_TRUE(ppd);
        for (Case const& c : kCases) {
            SCOPED_TRACE(c.options);
            cups_option_t* options = nullptr;
            int const count = cupsParseOptions(c.options, 0, &options);
            // The rows share one handle, so marks of the row before are still set. Going back to
            // the defaults first keeps the rows independent of their order.
            ppdMarkDefaults(ppd.get());
            cupsMarkOptions(ppd.get(), count, options);
            // The marks are kept in the PPD, so the parsed options can be freed before the checks.
            cupsFreeOptions(count, options);
            EXPECT_TRUE(ppdIsMarked(ppd.get(), "VUColorMode", c.colorMode));
            EXPECT_TRUE(ppdIsMarked(ppd.get(), "VUStaple", c.staple));
            EXPECT_TRUE(ppdIsMarked(ppd.get(), "VUPunch", c.punch));
            EXPECT_TRUE(ppdIsMarked(ppd.get(), "VUBinding", c.binding));
        }
    }
}

TEST(PrinterPpd, InstallableOptionsFormTheirOwnGroupWithoutCode) {
    PpdHandle ppd = OpenPpd(PdLanguage_USEnglish);
    ASSERT_TRUE(ppd);
    ppd_group_t* installable = nullptr;
    for (int i = 0; i < ppd->num_groups; ++i)
        if (std::strcmp(ppd->groups[i].name, "InstallableOptions") == 0)
            installable = &ppd->groups[i];
    ASSERT_NE(installable, nullptr);
    std::vector<std::string> keywords;
    for (int i = 0; i < installable->num_options; ++i) {
        ppd_option_t const& option = installable->options[i];
        keywords.push_back(option.keyword);
        // An empty code means that choosing an installable option puts no PostScript into the job.
        for (int j = 0; j < option.num_choices; ++j) EXPECT_STREQ(option.choices[j].code, "");
    }
    std::vector<std::string> expected;
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    for (ExpectedOption const& option : ExpectedOptions())
        if (option.keyword.rfind("VUOp", 0) == 0) expected.push_back(option.keyword);
    // Compares the order as well as the names.
    EXPECT_EQ(keywords, expected);
    ASSERT_GE(keywords.size(), 1u);
    EXPECT_EQ(keywords.front(), "VUOpDefaultDuplex");
}

TEST(PrinterPpd, PageSizesCarryTheirDimensions) {
    struct Case {
        char const* name;
        float width;
        float height;
    };
    // Sizes are in points, 72 to the inch. A4 is 210 by 297 mm: 210 * 72 / 25.4 = 595.28 and 297 *
    // 72 / 25.4 = 841.89, both within the tolerance of 0.5 around 595 and 842.
    constexpr Case kCases[] = {
        {"A4", 595, 842}, {"Letter", 612, 792}, {"QRB4", 729, 1032}, {"QRA4Tab1", 631, 842}};
    PpdHandle ppd = OpenPpd(PdLanguage_USEnglish);
    ASSERT_TRUE(ppd);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        ppd_size_t* size = ppdPageSize(ppd.get(), c.name);
        ASSERT_NE(size, nullptr);
        EXPECT_NEAR(size->width, c.width, 0.5);
        EXPECT_NEAR(size->length, c.height, 0.5);
        // PageRegion has to offer the size too, with the very code that PageSize uses for it.
        ppd_choice_t* region = ppdFindChoice(ppdFindOption(ppd.get(), "PageRegion"), c.name);
        ASSERT_NE(region, nullptr);
        EXPECT_STREQ(region->code,
                     ppdFindChoice(ppdFindOption(ppd.get(), "PageSize"), c.name)->code);
    }
    EXPECT_TRUE(ppd->variable_sizes);
    // Index 0 is the width and index 1 the length. The limits are 90 mm, about 255.12 points, and
    // 1200 mm, about 3401.57 points.
    EXPECT_NEAR(ppd->custom_min[0], 90 * 72 / 25.4, 0.01);
    EXPECT_NEAR(ppd->custom_max[1], 1200 * 72 / 25.4, 0.01);
}

TEST(PrinterPpd, TextsComeFromTheLocalisationOfTheFilesLanguage) {
    struct Case {
        PdLanguage_e language;
        char const* keyword;
        char const* choice;
        unsigned long labelId;
    };
    // Staple "None" is shown as the staple-off text, 2-sided switches as the generic on/off texts.
    Case const kCases[] = {
        {PdLanguage_USEnglish, "VUStaple", "None", 293},
        {PdLanguage_Japanese, "VUStaple", "None", 293},
        {PdLanguage_Japanese, "VUColorMode", "GrayScale", 1252},
        {PdLanguage_Japanese, "VUDuplex", "True", FindLocalizationId(L"L10N_JOBSETTING_ON")},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.choice);
        PpdHandle ppd = OpenPpd(c.language);
        ASSERT_TRUE(ppd);
        ppd_choice_t* choice = ppdFindChoice(ppdFindOption(ppd.get(), c.keyword), c.choice);
        ASSERT_NE(choice, nullptr);
        // libcups hands out its texts in UTF-8, so the localised text is converted before the
        // comparison.
        EXPECT_STREQ(choice->text, TvUtf8Converter(LocalizeFeature(c.language, c.labelId)).c_str());
    }
}

// The settings application reads the option codes with its own reader, not libcups: it must
// find every option and choice with the code libcups sees.
TEST(PrinterPpd, OptionCodeReaderFindsTheCodesLibcupsFinds) {
    for (PdLanguage_e language : kLanguages) {
        SCOPED_TRACE(PdGetPrinterPpdFileName(language));
        PpdHandle ppd = OpenPpd(language);
        ASSERT_TRUE(ppd);
        // Maps an option's keyword to its choices, and each choice's name to its code.
        PpdOptionCodeTable table;
        ReadPpdOptionCodes(CommittedPath(language), table);
        std::size_t options = 0;
        for (int i = 0; i < ppd->num_groups; ++i) {
            for (int j = 0; j < ppd->groups[i].num_options; ++j) {
                ppd_option_t const& option = ppd->groups[i].options[j];
                ++options;
                auto const found = table.find(option.keyword);
                ASSERT_NE(found, table.end()) << option.keyword;
                for (int k = 0; k < option.num_choices; ++k) {
                    std::string name = option.choices[k].choice;
                    // The custom size is no listed choice; "_Custom" is libcups' name for "Custom".
                    if (name == "Custom") continue;
                    // Has to follow the skip above: renamed earlier, a listed choice called
                    // "Custom" would be taken for the custom size and go unchecked.
                    if (name == "_Custom") name = "Custom";
                    auto const code = found->second.find(name);
                    ASSERT_NE(code, found->second.end()) << option.keyword << " " << name;
                    EXPECT_EQ(code->second, option.choices[k].code)
                        << option.keyword << " " << name;
                }
            }
        }
        // The loops prove that libcups' options are in the table; equal counts prove that the
        // table holds no others.
        EXPECT_EQ(table.size(), options);
    }
}

// Every choice's code runs in a PostScript interpreter and leaves its value where the job's
// feature dictionary expects it.
TEST(PrinterPpd, EveryChoiceCodeRunsInGhostscript) {
    ASSERT_TRUE(HasProgram("gs")) << "Ghostscript is not installed (scripts/install-deps)";
    PpdHandle ppd = OpenPpd(PdLanguage_USEnglish);
    ASSERT_TRUE(ppd);
    std::string program = "%!PS\n/failures 0 def\n";
    int codes = 0;
    for (int i = 0; i < ppd->num_groups; ++i) {
        for (int j = 0; j < ppd->groups[i].num_options; ++j) {
            ppd_option_t const& option = ppd->groups[i].options[j];
            for (int k = 0; k < option.num_choices; ++k) {
                char const* code = option.choices[k].code;
                // Installable options have empty codes and add nothing to run.
                if (code == nullptr || *code == '\0') continue;
                // The custom size takes width, height, two offsets and the orientation.
                bool const custom = std::strcmp(option.choices[k].choice, "Custom") == 0;
                // `stopped` catches a PostScript error, so one bad code is counted and named and
                // the rest still run. The mark and cleartomark remove whatever a code leaves on
                // the operand stack before the next one starts.
                program += std::string("mark { ") + (custom ? "595 842 0 0 0 " : "") + code +
                           " } stopped { /failures failures 1 add def (failed: " + option.keyword +
                           ") = } if cleartomark\n";
                ++codes;
            }
        }
    }
    // The codes run one after another on the same dictionary and each VUStaple choice overwrites
    // the entry, so the value left is that of the last one run. The check therefore depends on
    // 2StapleNarrow being the last staple choice in the file.
    program +=
        "userdict /TVQRFeatures get /VUStaple get (2StapleNarrow) ne { (wrong value) = } if\n";
    program += "(failures: ) print failures == flush\n";
    TvTestTempDir const tmp("ppd-codes");
    ASSERT_FALSE(tmp.Path().empty());
    std::string const path = tmp.Path() + "/codes.ps";
    // The unnamed stream is closed at the end of this statement, so the program is complete on
    // disk before Ghostscript reads it.
    std::ofstream(path) << program;
    std::string output;
    int const status =
        RunProgram({"gs", "-q", "-dNODISPLAY", "-dBATCH", "-dNOPAUSE", "-dSAFER", path}, output);
    // Guards against a pass that ran hardly any codes.
    EXPECT_GT(codes, 400);
    EXPECT_EQ(status, 0) << output;
    // The caught errors leave the exit status at 0, so the output is what reveals them: any
    // "failed:" or "wrong value" line breaks the exact match. The -q option keeps the start-up
    // banner out of it.
    EXPECT_EQ(output, "failures: 0\n");
}

TEST(PrinterPpd, ChoiceCodeStoresTheValueInTheFeatureDictionary) {
    // The value is inserted as PostScript source, so a string brings its own parentheses. The
    // `known` test lets a second option add to the dictionary that the first one made; without it,
    // each code would replace the dictionary and lose the earlier values.
    EXPECT_EQ(PdMakePpdChoiceCode("VUStaple", "(None)"),
              "userdict /TVQRFeatures known not { userdict /TVQRFeatures 100 dict put } if "
              "userdict /TVQRFeatures get /VUStaple (None) put");
}

}  // namespace
