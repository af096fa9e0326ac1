// The plug-in host and the settings program as two processes: corvalith-plugin-host starts the
// headless settings program, makes its calls over the RPC layer and prints what came back.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/app_fixture.h"
#include "app/testing/headless_ui.h"
#include "app/testing/plugin_job_host.h"
#include "app/testing/wake_receiver.h"
#include "app/vask_call_dispatch.h"
#include "core/model/defaults.h"
#include "core/model/printer_address_file.h"
#include "core/text/core_data_text.h"
#include "platform/cups_test_server.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"

// Runs the plug-in host as a child process, collects its standard output through a pipe and checks
// the lines it printed. Settings for the host and for the settings program travel as environment
// variables, so they have to be set before the spawn, which hands over this process's environment.
// The settings program leaves a report file, which gives the tests a second view of the same run.
// Several tests also make the same call inside this process and require an equal result, so both
// paths need the same call data and settings text.
extern char** environ;

namespace {

// The example host and the headless settings program, beside this test program.
const std::string g_hostProgram = TvPathFromThisProgram(CORVALITH_PLUGIN_HOST);
const std::string g_headlessProgram = TvPathFromThisProgram(CORVALITH_SETTINGS_HEADLESS);

// The narrow form goes on the host's command line; CallData holds the same name as a wide string,
// and the two have to stay equal.
constexpr char kModel[] = "ORVANE QUIRA Corvalith V4080";

// Without the variable, paths are relative to the current directory, so the tests then have to
// start in the source tree.
std::string SourceDir() {
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    return source != nullptr ? source : ".";
}

// A started host whose standard output the test reads.
class HostProcess {
public:
    explicit HostProcess(std::vector<std::string> const& arguments) {
        int out[2];
        // The close-on-exec flag keeps both pipe ends out of the host. The copy that the spawn
        // action puts on descriptor 1 lacks the flag, so that one stays open.
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::vector<std::string> all = {g_hostProgram};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // The pointers refer to the strings in all, so that vector has to be complete before they
        // are gathered and must outlive the spawn call.
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, g_hostProgram.c_str(), &actions, nullptr, argv.data(), environ) !=
            0)
            m_pid = -1;
        // The parent's write end is closed next as well: while a copy of it is open here, read
        // never reports the end of the output and draining it would run into the poll timeout.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
    }
    // Covers a test that leaves early through a failed assertion. Finish and Kill reset m_pid
    // after reaping, so a process id that the system may have reused is not signalled here.
    ~HostProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
    }

    // Reads until the text has arrived or the output ended; whether it arrived.
    bool ReadUntil(std::string const& text) {
        // The deadline is looked at between reads only. One read can itself wait 60 seconds, so
        // the longest wait is close to two minutes.
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Searching everything collected so far finds a text that was split over two reads, and
        // succeeds at once for one that arrived earlier.
        while (m_output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || !ReadSome()) return false;
        }
        return true;
    }
    // Everything up to the host's exit, and its status.
    std::string Finish(int& status) {
        // The output is drained before waiting: a host that filled the pipe would block in its
        // write and never exit.
        while (ReadSome()) {
        }
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return m_output;
    }
    // Needs a started host that has not been reaped. SIGKILL leaves the host no chance to close
    // its connection in an orderly way, and after waitpid the process is certainly gone.
    void Kill() {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    // Appends one chunk to m_output. False stands for three things alike: 60 seconds of silence,
    // an error and the end of the output. A closed pipe wakes poll too, and read then returns 0.
    bool ReadSome() {
        pollfd ready{m_out, POLLIN, 0};
        if (::poll(&ready, 1, 60000) <= 0) return false;
        char buffer[4096];
        ssize_t const got = ::read(m_out, buffer, sizeof buffer);
        if (got <= 0) return false;
        m_output.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_output;
};

class PluginHost : public ::testing::Test {
protected:
    // Runs the host with the call data's options and the calls; its output.
    std::string Run(std::vector<std::string> const& calls, std::string const& script = "wait",
                    std::vector<std::string> options = {}) {
        // Has to be in place before the host is constructed, because the environment is handed
        // over at the spawn.
        TvTestScopedEnv const steps("CORVALITH_SETTINGS_SCRIPT", script);
        // Tests call Run in a loop; without this, a run that wrote no report would be judged by
        // the previous one's.
        std::remove(ReportPath().c_str());
        std::vector<std::string> arguments = {"--model",      kModel,     "--printer-name",
                                              "Front office", "--config", "App,Vendor,",
                                              "--scope",      "1"};
        // The calls come last, after the fixed options and the caller's own.
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(arguments.end(), calls.begin(), calls.end());
        HostProcess host(arguments);
        // The value -1 does not decode as a normal exit, so a status that waitpid never filled in
        // fails the check below.
        int status = -1;
        std::string const output = host.Finish(status);
        // An EXPECT, since the fatal ASSERT form cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        return output;
    }

    // Writing a name again replaces the earlier content. The temporary stream is flushed and
    // closed at the end of its statement, so the host finds the whole file.
    std::string Write(std::string const& name, std::string const& bytes) {
        std::string const path = m_runtime.Path() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The call data that Run's options give, for the same call in this process.
    static VaskCallData CallData() {
        // Keep in step with Run's arguments: "App,Vendor," there corresponds to the two
        // configuration texts here, and "--scope 1" to configScope. A difference would break the
        // comparisons between host and process.
        VaskCallData data;
        data.version = VaskCallGetVersion();
        data.printerName = L"Front office";
        data.modelName = L"ORVANE QUIRA Corvalith V4080";
        data.configText1 = L"App";
        data.configText2 = L"Vendor";
        data.configScope = 1;
        return data;
    }

    std::string ReportPath() const { return m_runtime.Path() + "/report"; }
    std::string Report() const { return PdReadWholeFile(ReportPath()); }

    // Declared first because the initializers below use its path, and members are constructed in
    // the order of their declaration.
    TvTestTempDir m_runtime;
    TvTestScopedEnv m_runtimeDir{"CORVALITH_RUNTIME_DIR", m_runtime.Path()};
    TvTestScopedEnv m_program{"CORVALITH_SETTINGS_PROGRAM", g_headlessProgram};
    TvTestScopedEnv m_report{"CORVALITH_SETTINGS_REPORT", m_runtime.Path() + "/report"};
    TvTestScopedEnv m_ppdFolder{"CORVALITH_PPD_DIR", SourceDir() + "/ppd"};
    TvTestScopedEnv m_addressFile{"CORVALITH_PRINTER_ADDRESS_FILE",
                                  m_runtime.Path() + "/addresses"};
};

// Advances by one character after a match, so overlapping matches count. In
// "\nDuplex=False\nDuplex=False\n" the two lines share a line break, and "\nDuplex=False\n" is
// still counted twice.
std::size_t Count(std::string const& text, std::string const& part) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at) ++count;
    return count;
}

// Only the end is anchored to a line break: "NumCopies=1" does not match "NumCopies=15", but text
// in front of it is accepted. An expectation ending in "result=" therefore demands an empty
// result.
bool Has(std::string const& output, std::string const& line) {
    return output.find(line + "\n") != std::string::npos;
}

TEST_F(PluginHost, ChecksumModelsAndTheApplicationsEnd) {
    std::string const output = Run({"crc=0", "crc=1", "models"});
    EXPECT_TRUE(Has(output, "crc: 0xFAB4DCEC")) << output;
    EXPECT_TRUE(Has(output, "crc: 0xFFFFFFFF")) << output;
    for (char const* model : {"ORVANE QUIRA Corvalith V4080", "ORVANE QUIRA Corvalith V4080P",
                              "ORVANE QUIRA Corvalith V4060", "ORVANE QUIRA Marbelith V4060L"})
        EXPECT_TRUE(Has(output, std::string("model: ") + model)) << output;
    // The application ends with its host's connection.
    EXPECT_TRUE(Has(output, "application: exit 0")) << output;
    EXPECT_NE(Report().find("mode=1\n"), std::string::npos) << Report();
}

TEST_F(PluginHost, AVersionOtherThan48IsRefused) {
    // The refusal shows only in the answer and its empty result; the host still has to exit with
    // 0, which Run checks.
    std::string const output = Run({"crc=0"}, "wait", {"--version", "47"});
    EXPECT_TRUE(Has(output, "GetInterfaceRevisionCrc: answer=NO result=")) << output;
}

TEST_F(PluginHost, ShowingTheSettings) {
    std::string const settings = Write("settings.txt", "NumCopies=5\n");
    struct Case {
        char const* name;
        std::string call;
        char const* script;
        std::vector<char const*> lines;
        char const* readOnly;
        bool record;  // the record came with setCoreData:
    } const cases[] = {
        {"OK",
         "show=0," + settings,
         "window;ok;wait",
         {"ShowPluginAndGetChangedSettings: answer=YES result=01", "uiFinished: cancel=NO",
          "NumCopies=5"},
         "no",
         true},
        {"Cancel",
         "show=0," + settings,
         "window;cancel;wait",
         {"ShowPluginAndGetChangedSettings: answer=YES result=01", "uiFinished: cancel=YES"},
         "no",
         false},
        {"read-only",
         "show=1",
         "window;ok;wait",
         {"uiFinished: cancel=NO", "NumCopies=1"},
         "yes",
         true},
    };
    for (Case const& c : cases) {
        std::string const output = Run({c.call}, c.script);
        for (char const* line : c.lines) EXPECT_TRUE(Has(output, line)) << c.name << "\n" << output;
        // Compared in both directions, so Cancel must not deliver a record. The size is part of
        // the expected text: a record of another length fails the two OK cases.
        EXPECT_EQ(Has(output, "setCoreData: 27116 bytes"), c.record) << c.name << "\n" << output;
        EXPECT_NE(Report().find(std::string("read-only=") + c.readOnly + "\n"), std::string::npos)
            << c.name << "\n"
            << Report();
    }
}

TEST_F(PluginHost, TheSettingsOfJobFiles) {
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_FALSE(ImportCoreDataFromText("NumCopies=9\nDuplex=False\n", record));
    auto const [header, comments] = PdMakeJobSettingsParts(record);
    // Three files from the same parts: header with comments, header before a PDF, and comments
    // alone. Only the last lacks the header, hence two results of 01 and one of 00 below.
    std::string const output = Run({"settings=" + Write("filter.ps", header + comments),
                                    "settings=" + Write("pjl.pdf", header + "%PDF-1.4\n"),
                                    "settings=" + Write("plain.ps", comments)});
    // The filter's job and the PJL-only job give their settings; a job without PJL header none.
    EXPECT_EQ(Count(output, "GetSettings: answer=YES result=01\n"), 2u) << output;
    EXPECT_EQ(Count(output, "GetSettings: answer=YES result=00\n"), 1u) << output;
    EXPECT_EQ(Count(output, "\nDuplex=False\n"), 2u) << output;
}

TEST_F(PluginHost, BeginPrintWakesTheCallsAddressElseTheStoredOne) {
    PdWakeReceiver receiver;
    ASSERT_NE(receiver.Port(), 0);
    // The receiver comes first because its port number is known only then; the host learns it from
    // the environment.
    TvTestScopedEnv const port("CORVALITH_WAKE_ON_LAN_PORT", std::to_string(receiver.Port()));
    // Starts from an empty address file, which the fixture's variable names for this process and
    // the host alike, so "Stored" is its only entry.
    std::ofstream(m_runtime.Path() + "/addresses") << "";
    TvMacAddress const stored = {0x00, 0x80, 0x92, 0x01, 0x02, 0x03};
    ASSERT_TRUE(PdSetPrinterMacAddress("Stored", stored));

    struct Case {
        char const* name;
        std::vector<std::string> options;
        // Comparing whole vectors checks the number as well as the addresses: twenty per wake, or
        // none for an unknown printer, although the call still answers YES. Each case lists only
        // its own twenty, so Received must not return those of earlier cases again.
        std::vector<TvMacAddress> macs;
    } const cases[] = {
        {"the call's address",
         {"--mac", "00:11:22:33:44:55", "--printer-id", "Stored"},
         std::vector<TvMacAddress>(20, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55})},
        {"the stored one", {"--printer-id", "Stored"}, std::vector<TvMacAddress>(20, stored)},
        {"a short MAC element: the stored one",
         {"--mac", "00:11:22", "--printer-id", "Stored"},
         std::vector<TvMacAddress>(20, stored)},
        {"none", {"--printer-id", "Unknown"}, {}},
    };
    for (Case const& c : cases) {
        std::string const output = Run({"wake"}, "wait", c.options);
        EXPECT_TRUE(Has(output, "BeginPrint: answer=YES result=")) << c.name << "\n" << output;
        EXPECT_EQ(receiver.Received(), c.macs) << c.name;
    }
}

// The host gets the string that the same call makes in this process.
TEST_F(PluginHost, TheFeatureInfoStringOfTheHostsSettings) {
    std::string const settingsText = "NumCopies=5\nDuplex=False\n";
    std::string const output =
        Run({"info=" + Write("settings.txt", settingsText)}, "wait", {"--language", "0x0407"});
    EXPECT_TRUE(Has(output, "MakeFeatureInfoString: answer=YES result=01")) << output;

    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    VaskCallData data = CallData();
    // The same language as the host's "--language" option; the strings are compared whole.
    data.languageId = 0x0407;
    std::string const text = PdHostSettingsText(settingsText);
    TvRpcDictionary dictionary{{"1", TvRpcBytes(text.begin(), text.end())}};
    {
        // The block ends the lifetime of the parameters before the dictionary is read. Entry "1"
        // carries the settings in, entry "2" the string out.
        VaskCallParameters parameters(dictionary);
        ASSERT_TRUE(VaskCallDispatch("MakeFeatureInfoString", &parameters, &data));
    }
    std::string const* here = dictionary["2"].Text();
    ASSERT_NE(here, nullptr);
    // Guards the comparison below against two results that agree only because both are empty.
    ASSERT_TRUE(here->starts_with("JSIV=10;")) << *here;
    EXPECT_TRUE(Has(output, "feature-info: " + *here)) << output;
}

// The shipped English PPD with the queue's default for two-sided printing.
std::string PpdWithDefaultDuplex(char const* choice) {
    std::string ppd = PdReadWholeFile(SourceDir() + "/ppd/LYN4080_.ppd");
    std::string const line = "*DefaultVUOpDefaultDuplex: ";
    std::size_t const at = ppd.find(line);
    // Replaces what stands between the key and the line break. With the key at 100, its 27
    // characters and a line break at 131, the 4 characters from 127 on are exchanged. A text
    // without the key is returned unchanged.
    if (at != std::string::npos)
        ppd.replace(at + line.size(), ppd.find('\n', at) - at - line.size(), choice);
    return ppd;
}

// Only two-sided printing differs from the baseline, the defaults with the queue's default
// duplex: the host and the same call in this process give the one entry "2-Sided" with a
// cross or a check mark. Two-sided printing is the defaults' own, so it differs only from a
// queue defaulting to one-sided printing, and only in a record that the settings user interface
// prepared (otherwise the queue decides its duplex, and a plug-in's record prints full bleed).
TEST_F(PluginHost, TheFeatureInfoStringOfTwoSidedPrinting) {
    CupsTestServer server;
    ASSERT_EQ(server.Error(), "") << "no private CUPS server (cupsd from scripts/install-deps)";
    ASSERT_TRUE(server.AddQueue("OneSided", "One-sided queue", PpdWithDefaultDuplex("Off")));
    struct Case {
        char const* name;
        char const* queue;  // null: no queue, the defaults alone
        std::string settings;
        // The bare prefix "JSIV=10;" means that nothing differs from the baseline.
        std::string featureInfo;
    } const cases[] = {
        {"one-sided against the defaults", nullptr, "Duplex=False\n",
         "JSIV=10;322D5369646564=E29C98"},
        {"two-sided against the defaults", nullptr, "Duplex=True\n", "JSIV=10;"},
        {"two-sided against a one-sided queue", "OneSided",
         "Duplex=True\nCoreDataLoadedFromPdUi=True\n", "JSIV=10;322D5369646564=E29C94"},
        {"an unprepared record takes the queue's one-sided printing and full bleed", "OneSided",
         "Duplex=True\n", "JSIV=10;46756C6C20426C656564=E29C94"},
    };
    for (Case const& c : cases) {
        std::vector<std::string> options = {"--language", "0x0409"};
        // Without a queue the option is left out altogether, just as printerId stays untouched in
        // the call data below.
        if (c.queue != nullptr) options.insert(options.end(), {"--printer-id", c.queue});
        std::string const output =
            Run({"info=" + Write("settings.txt", c.settings)}, "wait", options);
        EXPECT_TRUE(Has(output, "feature-info: " + c.featureInfo)) << c.name << "\n" << output;

        PdHeadlessUi ui;
        PrinterDriverApp app(ui);
        VaskCallData data = CallData();
        data.languageId = 0x0409;
        std::string const queueName = c.queue != nullptr ? c.queue : "";
        // Widens character by character, which suits plain ASCII names such as "OneSided". It
        // lives until the end of the loop body, so the pointer taken from it is valid throughout
        // the dispatch.
        std::wstring const queue(queueName.begin(), queueName.end());
        if (c.queue != nullptr) data.printerId = queue.c_str();
        std::string const text = PdHostSettingsText(c.settings);
        TvRpcDictionary dictionary{{"1", TvRpcBytes(text.begin(), text.end())}};
        {
            VaskCallParameters parameters(dictionary);
            ASSERT_TRUE(VaskCallDispatch("MakeFeatureInfoString", &parameters, &data)) << c.name;
        }
        std::string const* here = dictionary["2"].Text();
        ASSERT_NE(here, nullptr) << c.name;
        EXPECT_EQ(*here, c.featureInfo) << c.name;
    }
}

// The host's job is the job that the same calls make in this process, byte for byte.
TEST_F(PluginHost, WholeJobsThroughTheHost) {
    std::string const settingsText = "NumCopies=7\nDuplex=False\n";
    std::string const settings = Write("settings.txt", settingsText);
    PdCoreData record = PdGetCoreDefaults();
    // The job's own comments say 9 copies and the host's settings 7, so the two sources can be
    // told apart in the job.
    EXPECT_FALSE(ImportCoreDataFromText("NumCopies=9\n", record));
    auto const [header, postScript] = PdMakeJobSettingsParts(record);
    std::string const pageSize =
        "%%BeginFeature: *PageSize A4\r\n<</PageSize [595 842]>> setpagedevice\r\n"
        "%%EndFeature\r\n";
    VaskCallData data = CallData();
    data.jobName = L"Quarterly report";
    struct Case {
        char const* name;
        std::string bytes;
        char const* status;
    } const cases[] = {
        {"a PDF", "%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n", "status=1 calls=3"},
        {"a PostScript job with settings comments and a page size",
         header + postScript + pageSize + "showpage\r\n", "status=1 calls=7"},
    };
    for (Case const& c : cases) {
        std::string const path = Write("job", c.bytes);
        std::string const out = m_runtime.Path() + "/printer-job";
        std::string const output = Run({"job=" + path + "," + out + "," + settings}, "wait",
                                       {"--job-name", "Quarterly report"});
        // The number of calls is part of the expectation, and the line break that Has adds keeps
        // "calls=3" from matching "calls=31".
        EXPECT_TRUE(Has(output, std::string("ProcessJobData: ") + c.status)) << c.name << output;
        PdJobHostRun const here =
            PdRunJobThroughHost(path, PdHostSettingsText(settingsText), &data);
        EXPECT_EQ(PdReadWholeFile(out), here.job) << c.name;
        // Equality alone would also hold for two empty jobs; the job name proves that there is
        // content and that the call data reached it.
        EXPECT_NE(here.job.find("@PJL SET JOBNAME=\"Quarterly report\""), std::string::npos)
            << c.name;
    }
}

// The host dies while the settings window is open: the application ends, it does not hang.
TEST_F(PluginHost, AHostThatDiesEndsTheApplication) {
    // The script neither confirms nor cancels, so the window is still open when the host dies. The
    // host is started directly because Run would wait for its exit.
    TvTestScopedEnv const steps("CORVALITH_SETTINGS_SCRIPT", "window;wait");
    HostProcess host({"--model", kModel, "show"});
    // Waiting for the answer makes sure that the call was accepted before the kill; an earlier
    // kill would test a start that never finished.
    ASSERT_TRUE(host.ReadUntil("ShowPluginAndGetChangedSettings: answer=YES result=01\n"));
    host.Kill();
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The settings program is the host's child, not this process's, so it cannot be waited for and
    // its report is polled. Any "end=" stops the loop, so a wrong reason fails at once instead of
    // after 30 seconds.
    while (Report().find("end=") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(Report().find("end=connection-died\n"), std::string::npos) << Report();
}

}  // namespace
