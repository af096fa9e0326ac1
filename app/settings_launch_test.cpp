// The settings button end to end in two processes: the extension's panel in this process starts
// the headless settings program, serves it and takes back what it sends, with a private cupsd
// holding the panel's queue.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/model/defaults.h"
#include "core/text/core_data_text.h"
#include "pde/core_data_parts.h"
#include "pde/pde_test_support.h"
#include "pde/settings_protocol.h"
#include "platform/cups_test_server.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "util/user_name.h"

namespace {

// The headless settings program, beside this test program.
const std::string g_headlessProgram = TvPathFromThisProgram(CORVALITH_SETTINGS_HEADLESS);

constexpr char kQueue[] = "Corvalith_Test";
constexpr char kQueueDescription[] = "Corvalith Test Queue";
// A setting the script changes, as its line of the settings text.
constexpr char kChanged[] = "Resolution=600dpi";

// Matches the whole line with its line breaks, so "Resolution=600dpi" is not found inside a longer
// value that begins the same way. A setting on the very first line of the text has no break before
// it and is not found either.
bool HasLine(PdCoreData const& record, std::string const& line) {
    return ExportCoreDataAsText(record).find("\n" + line + "\n") != std::string::npos;
}

std::string FileText(std::string const& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One print server serves the whole suite, while gtest builds a new fixture, and with it a new
// runtime folder, for each test. The sockets NamesLeft counts therefore belong to the current
// test. A test calls Run, then looks at run, the returned report and the panel's record.
class SettingsLaunch : public PdePanelTest {
protected:
    static void SetUpTestSuite() {
        s_cups = std::make_unique<CupsTestServer>();
        s_queued = s_cups->Error().empty() &&
                   s_cups->AddQueue(kQueue, kQueueDescription,
                                    FileText(PdeTestSourceDir() + "/ppd/LYN4080_.ppd"));
    }
    static void TearDownTestSuite() { s_cups.reset(); }

    void SetUp() override {
        ASSERT_TRUE(s_cups->Error().empty()) << s_cups->Error();
        ASSERT_TRUE(s_queued) << "lpadmin could not add the test queue";
        PdePanelTest::SetUp();
    }

    // Clicks the settings button with the program following the script; what it reported.
    std::map<std::string, std::string> Run(std::string const& script,
                                           std::string const& program = g_headlessProgram) {
        TvTestScopedEnv const settingsProgram("CORVALITH_SETTINGS_PROGRAM", program);
        TvTestScopedEnv const steps("CORVALITH_SETTINGS_SCRIPT", script);
        std::string const reportPath = runtime.Path() + "/report";
        // The headless program appends to its report, and a second Run in the same test uses the
        // same path. Without the removal, lines of an earlier run would pass for the report of a
        // program that wrote none.
        std::remove(reportPath.c_str());
        TvTestScopedEnv const report("CORVALITH_SETTINGS_REPORT", reportPath);
        // The program writes its report as its main returns, so the file read below is complete
        // only once that process has got that far. The three variables have to be set before this
        // call.
        run = panel->clickedSettings();
        std::map<std::string, std::string> seen;
        std::istringstream lines(FileText(reportPath));
        for (std::string line; std::getline(lines, line);) {
            // Splits at the first equals sign because a value can hold another:
            // "now=Resolution=600dpi" gives the key "now" and the value "Resolution=600dpi".
            auto const equals = line.find('=');
            seen[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return seen;
    }

    // The socket files of registered names left in the runtime folder.
    std::size_t NamesLeft() const {
        std::size_t count = 0;
        for (auto const& entry : std::filesystem::directory_iterator(runtime.Path()))
            if (entry.is_socket()) ++count;
        return count;
    }

    static inline std::unique_ptr<CupsTestServer> s_cups;
    static inline bool s_queued = false;
    // Stays ahead of the two variables below, whose initializers call runtime.Path(): members are
    // initialized in declaration order. All three are in place before SetUp runs.
    TvTestTempDir runtime;
    TvTestScopedEnv runtimeDir{"CORVALITH_RUNTIME_DIR", runtime.Path()};
    TvTestScopedEnv addressFile{"CORVALITH_PRINTER_ADDRESS_FILE", runtime.Path() + "/addresses"};
    PdeSettingsRun_e run = PdeSettingsRun_e::NotStarted;
};

TEST_F(SettingsLaunch, OkSendsTheEditedRecordWhichThePanelStores) {
    // The later checks would prove nothing if the panel already held this value.
    ASSERT_FALSE(HasLine(panel->coreData(), kChanged));
    auto const seen = Run(std::string("set:") + kChanged + ";ok");
    EXPECT_EQ(run, PdeSettingsRun_e::Confirmed);
    EXPECT_EQ(seen.at("started"), "yes");
    EXPECT_EQ(seen.at("mode"), "2");
    EXPECT_EQ(seen.at("printer-id"), kQueue);
    EXPECT_EQ(seen.at("printer-name"), kQueueDescription);
    EXPECT_EQ(seen.at("set"), "clean");
    EXPECT_EQ(seen.at("now"), kChanged);
    EXPECT_EQ(seen.at("end"), "ok");
    EXPECT_EQ(seen.at("window"), "shown");
    EXPECT_TRUE(HasLine(panel->coreData(), kChanged));
    // The panel's print settings hold the new record.
    EXPECT_TRUE(HasLine(PdeDecodeCoreData(*PdeJoinCoreDataParts(settings())), kChanged));
    EXPECT_EQ(NamesLeft(), 0u) << "the run's name was not withdrawn";
}

TEST_F(SettingsLaunch, TheApplicationGetsThePanelsRecordAndUserName) {
    auto const seen = Run(std::string("set:") + kChanged + ";ok");
    ASSERT_EQ(run, PdeSettingsRun_e::Confirmed);
    // A second run starts from the record the first one stored.
    auto const again = Run("ok");
    // The second script edits nothing, and "ok" sends back whatever record the program holds. The
    // changed line survives only if the program was handed the stored record rather than defaults.
    EXPECT_EQ(again.at("end"), "ok");
    EXPECT_TRUE(HasLine(panel->coreData(), kChanged));
    EXPECT_EQ(seen.at("user"), TvGetUserName());
    // The dialog was the active application at the click: the application came in front.
    EXPECT_GE(std::stoi(seen.at("activations")), 1);
}

TEST_F(SettingsLaunch, EndingsWithoutARecordLeaveThePanelsRecordUnchanged) {
    struct Case {
        char const* what;
        std::string program;
        std::string script;
    };
    // "quit" ends the program before it creates its report or its application, so Run returns an
    // empty map and only the panel's side is checked. It exits with the same status as a closed
    // window, which is why it counts as Cancelled. In the last case the "ok" comes after the
    // connection was let go, so it must not reach the panel.
    Case const cases[] = {
        {"cancel", g_headlessProgram, "set:Resolution=600dpi;cancel"},
        {"never connects", g_headlessProgram, "quit"},
        {"loses its connection and goes on", g_headlessProgram,
         "set:Resolution=600dpi;drop;sleep:300;ok"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const before = panel->coreData();
        Run(c.script, c.program);
        EXPECT_EQ(run, PdeSettingsRun_e::Cancelled);
        EXPECT_EQ(std::memcmp(&before, &panel->coreData(), sizeof before), 0);
        EXPECT_EQ(NamesLeft(), 0u);
    }
}

// Configure stores the installed options as they change: a Cancel after a change of them keeps
// the change, and the run says so, while the record stays as it was; a Cancel after a change of
// the record alone is a plain Cancel.
TEST_F(SettingsLaunch, ACancelAfterAChangeOfTheInstalledOptionsSaysThatItKeepsIt) {
    struct Case {
        char const* what;
        char const* script;
        PdeSettingsRun_e run;
    };
    // The order matters, because the cases share one panel and queue: "binder:0" is a change only
    // since the case before it left the binder at 1. The last case also shows that the changes
    // kept by earlier runs do not colour the outcome of a later one.
    Case const cases[] = {
        {"the binder ticked", "binder:1;cancel",
         PdeSettingsRun_e::CancelledKeepingInstallableOptions},
        {"the binder unticked again", "binder:0;cancel",
         PdeSettingsRun_e::CancelledKeepingInstallableOptions},
        {"a setting changed", "set:Resolution=600dpi;cancel", PdeSettingsRun_e::Cancelled},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const before = panel->coreData();
        auto const seen = Run(c.script);
        EXPECT_EQ(seen.at("end"), "cancel");
        EXPECT_EQ(run, c.run);
        EXPECT_EQ(std::memcmp(&before, &panel->coreData(), sizeof before), 0);
    }
}

TEST_F(SettingsLaunch, AProgramThatCannotStartOrFailsBeforeItsWindowIsReported) {
    // The first program cannot be executed; the second starts and exits with status 1, the status
    // the headless program also returns when OnInit fails. The explicit std::string gives both
    // list elements one type, which the loop needs to deduce the list's type.
    for (std::string const& program :
         {runtime.Path() + "/no-such-program", std::string("/bin/false")}) {
        SCOPED_TRACE(program);
        PdCoreData const before = panel->coreData();
        Run("ok", program);
        EXPECT_EQ(run, PdeSettingsRun_e::NotStarted);
        EXPECT_EQ(std::memcmp(&before, &panel->coreData(), sizeof before), 0);
        EXPECT_EQ(NamesLeft(), 0u);
    }
}

// The program itself makes the second attempt, under the same service name and while its first
// connection is open. "refused" covers a failed connect as well as a call without an answer within
// 2000 ms. The "ok" that follows shows that the first connection still works.
TEST_F(SettingsLaunch, ASecondConnectionIsRefused) {
    auto const seen = Run("probe;ok");
    EXPECT_EQ(seen.at("second"), "refused");
    EXPECT_EQ(seen.at("end"), "ok");
}

TEST_F(SettingsLaunch, TheProgramGetsOnlyItsConnectionAndTheAllowedEnvironment) {
    TvTestScopedEnv const secret("SECRET_TOKEN", "do-not-pass");
    TvTestScopedEnv const plugin(kPdeVaskConnectionVariable, "not-the-extension");
    TvTestScopedEnv const locale("LC_MEASUREMENT", "de_DE.UTF-8");
    std::string const out = runtime.Path() + "/environment";
    // The script learns its output path from this variable, so the variable itself has to pass the
    // filter under test.
    TvTestScopedEnv const target("CORVALITH_ENV_OUT", out);
    std::string const script = runtime.Path() + "/dump-env";
    // The temporary stream closes the file at the end of this statement, so the script is complete
    // and no longer open for writing when it is started.
    std::ofstream(script)
        << "#!/bin/sh\nenv > \"$CORVALITH_ENV_OUT\"\necho \"$#\" >> \"$CORVALITH_ENV_OUT\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Run("", script);
    ASSERT_EQ(run, PdeSettingsRun_e::Cancelled) << "the program sent no settings";
    std::string const environment = FileText(out);
    EXPECT_EQ(environment.find("SECRET_TOKEN"), std::string::npos);
    EXPECT_EQ(environment.find(kPdeVaskConnectionVariable), std::string::npos);
    EXPECT_NE(environment.find("LC_MEASUREMENT=de_DE.UTF-8"), std::string::npos);
    std::string const prefix = std::string(kPdePdeConnectionVariable) + "=" +
                               kPdeServiceNamePrefix + std::to_string(getpid());
    EXPECT_NE(environment.find(prefix), std::string::npos) << environment;
    // The script appends its argument count on a line of its own after the variables, so this
    // finds a count of exactly 0.
    EXPECT_NE(environment.find("\n0\n"), std::string::npos) << "the program got arguments";
}

}  // namespace
