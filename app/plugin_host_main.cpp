// corvalith-plugin-host: a plug-in host, the example for host writers. It vends its service,
// starts the settings application with the service's name in TAVROVASKCONNECTION, makes the
// calls its command line names, serves the application's calls back meanwhile, and prints what
// came back.
//
//   corvalith-plugin-host [options] call...
// Options (the call data): --printer-id ID, --printer-name NAME, --device-address ADDRESS,
//   --job-name NAME, --language ID (e.g. 0x0407), --config APPLICATION,VENDOR,GROUP,
//   --scope N, --mac 00:11:22:33:44:55, --model NAME, --version N (48), --data-elements N (12).
// Calls:
//   crc[=REVISION]          GetInterfaceRevisionCrc
//   show[=FLAGS][,FILE]     ShowPluginAndGetChangedSettings with the settings text in FILE (none:
//                           the defaults); then waits for the application's end of the display
//   settings=JOB            GetSettings of a job file
//   job=JOB,OUT[,FILE]      ProcessJobData until done or failed; the printer's job goes to OUT
//   wake                    BeginPrint
//   info=FILE               MakeFeatureInfoString of the settings text in FILE
//   models                  GetSupportedModelNames
// The settings application is CORVALITH_SETTINGS_PROGRAM. Output: one "key: value" line each.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/job_data_types.h"
#include "app/vask_call_protocol.h"
#include "pde/settings_protocol.h"
#include "platform/child_process.h"
#include "platform/rpc_listener.h"

namespace {

namespace S = PdeServerProtocol;

constexpr std::chrono::milliseconds kConnectTimeout{20000};
constexpr std::chrono::milliseconds kDisplayTimeout{60000};
constexpr std::chrono::milliseconds kEndGrace{5000};
constexpr std::size_t kMaxJobCalls = 1000000;

struct Options {
    std::map<std::string, std::string> data;  // option name without "--" -> value
    std::vector<std::string> calls;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        std::string const argument = argv[k];
        if (!argument.starts_with("--")) {
            options.calls.push_back(argument);
            continue;
        }
        if (k + 1 >= argc) return std::nullopt;
        options.data[argument.substr(2)] = argv[++k];
    }
    if (options.calls.empty()) return std::nullopt;
    return options;
}

std::string Option(Options const& options, char const* name, std::string const& fallback = {}) {
    auto const found = options.data.find(name);
    return found != options.data.end() ? found->second : fallback;
}

std::int64_t Number(std::string const& text, std::int64_t fallback) {
    if (text.empty()) return fallback;
    return static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 0));
}

TvRpcBytes MacBytes(std::string const& text) {
    TvRpcBytes bytes;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ':');)
        bytes.push_back(static_cast<unsigned char>(std::strtoul(part.c_str(), nullptr, 16)));
    return bytes;
}

// The twelve call-data elements from the options.
TvRpcValue CallData(Options const& options) {
    std::string const config = Option(options, "config");
    std::vector<std::string> texts(3);
    std::istringstream in(config);
    for (std::string& text : texts) std::getline(in, text, ',');
    TvRpcArray data = {
        TvRpcValue(Number(Option(options, "version"), 48)),
        TvRpcValue(Option(options, "printer-name")),
        TvRpcValue(Option(options, "printer-id")),
        TvRpcValue(Option(options, "device-address")),
        TvRpcValue(Option(options, "job-name")),
        TvRpcValue(Number(Option(options, "language"), 0x0409)),
        TvRpcValue(texts[0]),
        TvRpcValue(texts[1]),
        TvRpcValue(texts[2]),
        TvRpcValue(Number(Option(options, "scope"), 0)),
        TvRpcValue(MacBytes(Option(options, "mac", "0:0:0:0:0:0"))),
        TvRpcValue(Option(options, "model")),
    };
    data.resize(static_cast<std::size_t>(Number(Option(options, "data-elements"), 12)));
    return TvRpcValue(std::move(data));
}

std::string ReadFile(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A settings text as a host passes it: the text and one terminating zero byte.
TvRpcBytes SettingsBuffer(std::string const& path) {
    if (path.empty()) return {};
    std::string const text = ReadFile(path);
    TvRpcBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

TvRpcBytes UInt32Bytes(std::uint32_t value) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&value);
    return TvRpcBytes(bytes, bytes + sizeof value);
}

std::string Hex(TvRpcBytes const& bytes) {
    std::string text;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        text += digits;
    }
    return text;
}

// The split of "name=a,b,c" into name and its values.
struct Call {
    std::string name;
    std::vector<std::string> values;
};

Call ParseCall(std::string const& text) {
    Call call;
    std::size_t const equals = text.find('=');
    call.name = text.substr(0, equals);
    if (equals == std::string::npos) return call;
    std::istringstream in(text.substr(equals + 1));
    for (std::string value; std::getline(in, value, ',');) call.values.push_back(value);
    return call;
}

std::string Value(Call const& call, std::size_t index) {
    return index < call.values.size() ? call.values[index] : std::string();
}

class Host {
public:
    explicit Host(Options options) : m_options(std::move(options)), m_data(CallData(m_options)) {}

    int Run();

private:
    bool Start();
    TvRpcMethods Methods();
    // The plug-in method: the answer and the output dictionary; nothing when the call failed.
    std::optional<std::pair<bool, TvRpcDictionary>> CallFunction(char const* name,
                                                                 TvRpcDictionary in);
    bool Make(std::string const& text);
    bool Crc(Call const& call);
    bool Show(Call const& call);
    bool Settings(Call const& call);
    bool Job(Call const& call);
    bool Wake();
    bool Info(Call const& call);
    bool Models();
    void End();

    Options m_options;
    TvRpcValue m_data;
    std::unique_ptr<TvRpcListener> m_listener;
    std::unique_ptr<TvRpcConnection> m_connection;
    TvChildProcess m_application;
    bool m_bDelegate = false;
    std::optional<TvRpcValue> m_finished;  // [settings text or nil, cancel]
};

TvRpcMethods Host::Methods() {
    auto const answer = [](TvRpcValue value) {
        return [value](TvRpcConnection&, TvRpcValue const&) {
            return std::optional<TvRpcValue>(value);
        };
    };
    TvRpcMethods methods;
    methods[S::isAppActive] = answer(TvRpcValue(true));
    methods[S::getPdeWindowLevel] = answer(TvRpcValue(std::int64_t{kPdeNormalWindowLevel}));
    methods[S::isSandboxed] = answer(TvRpcValue(false));
    methods[S::showLoadSaveDialog] = answer(TvRpcValue());
    // A host has no print dialog: no platform data and no record of its own.
    methods[S::getPlatformData] = answer(TvRpcValue(TvRpcBytes()));
    methods[S::getCoreData] = answer(TvRpcValue(TvRpcBytes()));
    methods[S::getUserName] = answer(TvRpcValue(std::string(getlogin() ? getlogin() : "")));
    methods[S::getPrinterId] = answer(TvRpcValue(Option(m_options, "printer-id")));
    methods[S::setDelegate] = [this](TvRpcConnection&, TvRpcValue const&) {
        m_bDelegate = true;
        return std::optional<TvRpcValue>(TvRpcValue());
    };
    methods[S::setCoreData] = [](TvRpcConnection&, TvRpcValue const& record) {
        std::printf("setCoreData: %zu bytes\n", record.Bytes() ? record.Bytes()->size() : 0);
        return std::optional<TvRpcValue>(TvRpcValue());
    };
    methods[S::uiFinished] = [this](TvRpcConnection&, TvRpcValue const& argument) {
        m_finished = argument;
        return std::optional<TvRpcValue>(TvRpcValue());
    };
    return methods;
}

bool Host::Start() {
    std::string const name = "TAVROVASK" + std::to_string(getpid()) +
                             std::to_string(static_cast<unsigned long>(std::clock()));
    m_listener = TvRpcListener::Register(name);
    if (!m_listener) {
        std::fprintf(stderr, "the service could not be registered\n");
        return false;
    }
    char const* program = std::getenv("CORVALITH_SETTINGS_PROGRAM");
    if (program == nullptr || *program == '\0') {
        std::fprintf(stderr, "CORVALITH_SETTINGS_PROGRAM names no settings application\n");
        return false;
    }
    std::vector<std::string> environment = TvAllowedEnvironment(
        {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "USER",
         "LOGNAME", "TMPDIR", "LANG", "LANGUAGE", "CUPS_SERVER", "CUPS_ENCRYPTION"},
        {"XDG_", "LC_", "CORVALITH_"});
    environment.push_back(std::string(kPdeVaskConnectionVariable) + "=" + name);
    if (!m_application.Start(program, {program}, environment)) {
        std::fprintf(stderr, "the settings application could not be started\n");
        return false;
    }
    // Until the application has connected and registered.
    auto const deadline = std::chrono::steady_clock::now() + kConnectTimeout;
    while (!m_bDelegate && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[] = {{m_listener->Fd(), POLLIN, 0},
                        {m_application.ExitFd(), POLLIN, 0},
                        {m_connection ? m_connection->Fd() : -1, POLLIN, 0}};
        if (poll(fds, 3, 200) < 0) continue;
        if (fds[0].revents != 0) {
            if (std::unique_ptr<TvRpcConnection> offered = m_listener->Accept()) {
                offered->SetMethods(Methods());
                offered->SetMaxFrameSize(kVaskMaxFrameSize);
                m_connection = std::move(offered);
            }
        }
        if (fds[2].revents != 0 && m_connection && !m_connection->DispatchReady()) break;
        if (fds[1].revents != 0 && !m_bDelegate) break;
    }
    if (!m_bDelegate) std::fprintf(stderr, "the settings application did not connect\n");
    return m_bDelegate;
}

std::optional<std::pair<bool, TvRpcDictionary>> Host::CallFunction(char const* name,
                                                                   TvRpcDictionary in) {
    std::optional<TvRpcValue> const reply =
        m_connection->Call(kVaskCallFunctionEx, TvRpcArray{name, std::move(in), true, m_data});
    TvRpcArray const* parts = reply ? reply->Array() : nullptr;
    if (parts == nullptr || parts->size() != 2 || (*parts)[0].Bool() == nullptr) {
        std::printf("%s: call failed\n", name);
        return std::nullopt;
    }
    bool const yes = *(*parts)[0].Bool();
    TvRpcDictionary const* out = (*parts)[1].Dictionary();
    return std::make_pair(yes, out != nullptr ? *out : TvRpcDictionary());
}

TvRpcBytes EntryBytes(TvRpcDictionary const& dictionary, char const* key) {
    auto const found = dictionary.find(key);
    return found != dictionary.end() && found->second.Bytes() ? *found->second.Bytes()
                                                              : TvRpcBytes();
}

// "answer=YES result=<hex of key 0>".
void PrintAnswer(char const* name, std::pair<bool, TvRpcDictionary> const& reply) {
    std::printf("%s: answer=%s result=%s\n", name, reply.first ? "YES" : "NO",
                Hex(EntryBytes(reply.second, "0")).c_str());
}

bool Host::Crc(Call const& call) {
    auto const reply =
        CallFunction("GetInterfaceRevisionCrc",
                     {{"1", UInt32Bytes(static_cast<std::uint32_t>(Number(Value(call, 0), 0)))}});
    if (!reply) return false;
    PrintAnswer("GetInterfaceRevisionCrc", *reply);
    TvRpcBytes const result = EntryBytes(reply->second, "0");
    if (result.size() == 4) {
        std::uint32_t crc;
        std::memcpy(&crc, result.data(), 4);
        std::printf("crc: 0x%08X\n", crc);
    }
    return true;
}

bool Host::Show(Call const& call) {
    m_finished.reset();
    auto const reply =
        CallFunction("ShowPluginAndGetChangedSettings",
                     {{"1", SettingsBuffer(Value(call, 1))},
                      {"2", UInt32Bytes(static_cast<std::uint32_t>(Number(Value(call, 0), 0)))}});
    if (!reply) return false;
    PrintAnswer("ShowPluginAndGetChangedSettings", *reply);
    if (!reply->first || EntryBytes(reply->second, "0") != TvRpcBytes{1}) return true;
    // The user's answer comes through the host's own object.
    auto const deadline = std::chrono::steady_clock::now() + kDisplayTimeout;
    while (!m_finished && m_connection->IsAlive() && std::chrono::steady_clock::now() < deadline)
        // The loop's own test sees a connection that died.
        (void)m_connection->Wait(std::chrono::milliseconds(200));
    if (!m_finished) {
        std::printf("uiFinished: none\n");
        return true;
    }
    TvRpcArray const* parts = m_finished->Array();
    bool const cancel = parts && parts->size() == 2 && (*parts)[1].Bool() && *(*parts)[1].Bool();
    std::printf("uiFinished: cancel=%s\n", cancel ? "YES" : "NO");
    if (parts && parts->size() == 2 && (*parts)[0].Bytes()) {
        TvRpcBytes const& text = *(*parts)[0].Bytes();
        std::printf("settings: %zu bytes\n", text.size());
        if (!text.empty()) std::fwrite(text.data(), 1, text.size() - 1, stdout);
    }
    return true;
}

bool Host::Settings(Call const& call) {
    auto const reply = CallFunction("GetSettings", {{"1", TvRpcValue(Value(call, 0))}});
    if (!reply) return false;
    PrintAnswer("GetSettings", *reply);
    TvRpcBytes const text = EntryBytes(reply->second, "2");
    if (!text.empty()) std::fwrite(text.data(), 1, text.size() - 1, stdout);
    return true;
}

// The host's side of job processing: it sends the data of each call, then copies the call's
// range of the job file, until the answer is done (1) or failed (2).
bool Host::Job(Call const& call) {
    std::string const job = Value(call, 0);
    std::FILE* out = std::fopen(Value(call, 1).c_str(), "wb");
    std::FILE* in = std::fopen(job.c_str(), "rb");
    if (out == nullptr || in == nullptr) {
        if (out) std::fclose(out);
        if (in) std::fclose(in);
        std::printf("ProcessJobData: cannot open the files\n");
        return false;
    }
    TvRpcBytes const settings = SettingsBuffer(Value(call, 2));
    TvRpcBytes state;
    std::uint32_t status = 2;
    std::size_t calls = 0;
    constexpr unsigned char kUnset[] = {0xFE, 0xED};
    ProcessJobDataPrintRange const unset = {~std::uint64_t{0}, ~std::uint64_t{0}};
    while (calls < kMaxJobCalls) {
        ++calls;
        auto const* unsetRange = reinterpret_cast<unsigned char const*>(&unset);
        auto const reply = CallFunction("ProcessJobData",
                                        {{"1", TvRpcValue(job)},
                                         {"2", settings},
                                         {"3", TvRpcBytes(unsetRange, unsetRange + sizeof unset)},
                                         {"4", TvRpcBytes(std::begin(kUnset), std::end(kUnset))},
                                         {"5", state}});
        if (!reply || !reply->first) break;
        TvRpcBytes const result = EntryBytes(reply->second, "0");
        if (result.size() != 4) break;
        std::memcpy(&status, result.data(), 4);
        if (status == 2) break;
        state = EntryBytes(reply->second, "5");
        TvRpcBytes const data = EntryBytes(reply->second, "4");
        // Untouched, the data keeps the host's marker; cleared, there is nothing to send.
        if (!data.empty() && data != TvRpcBytes(std::begin(kUnset), std::end(kUnset)))
            std::fwrite(data.data(), 1, data.size(), out);
        TvRpcBytes const rangeBytes = EntryBytes(reply->second, "3");
        ProcessJobDataPrintRange range = unset;
        if (rangeBytes.size() == sizeof range) std::memcpy(&range, rangeBytes.data(), sizeof range);
        if ((range.first != unset.first || range.last != unset.last) && range.last >= range.first) {
            std::vector<char> buffer(1 << 16);
            std::fseek(in, static_cast<long>(range.first), SEEK_SET);
            for (std::uint64_t left = range.last - range.first + 1; left > 0;) {
                std::size_t const want = left < buffer.size() ? left : buffer.size();
                std::size_t const got = std::fread(buffer.data(), 1, want, in);
                if (got == 0) break;
                std::fwrite(buffer.data(), 1, got, out);
                left -= got;
            }
        }
        if (status == 1) break;
    }
    std::fclose(in);
    std::fclose(out);
    std::printf("ProcessJobData: status=%u calls=%zu\n", status, calls);
    return true;
}

bool Host::Wake() {
    auto const reply = CallFunction("BeginPrint", {});
    if (!reply) return false;
    PrintAnswer("BeginPrint", *reply);
    return true;
}

bool Host::Info(Call const& call) {
    auto const reply = CallFunction("MakeFeatureInfoString",
                                    {{"1", SettingsBuffer(Value(call, 0))}, {"2", TvRpcValue("")}});
    if (!reply) return false;
    PrintAnswer("MakeFeatureInfoString", *reply);
    auto const text = reply->second.find("2");
    if (text != reply->second.end() && text->second.Text())
        std::printf("feature-info: %s\n", text->second.Text()->c_str());
    return true;
}

bool Host::Models() {
    auto const reply = CallFunction("GetSupportedModelNames", {});
    if (!reply) return false;
    PrintAnswer("GetSupportedModelNames", *reply);
    TvRpcBytes const bytes = EntryBytes(reply->second, "0");
    std::string name;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::uint32_t c;
        std::memcpy(&c, bytes.data() + at, 4);
        if (c == 0) {
            if (!name.empty()) std::printf("model: %s\n", name.c_str());
            name.clear();
        } else {
            name += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return true;
}

bool Host::Make(std::string const& text) {
    Call const call = ParseCall(text);
    if (call.name == "crc") return Crc(call);
    if (call.name == "show") return Show(call);
    if (call.name == "settings") return Settings(call);
    if (call.name == "job") return Job(call);
    if (call.name == "wake") return Wake();
    if (call.name == "info") return Info(call);
    if (call.name == "models") return Models();
    std::fprintf(stderr, "unknown call '%s'\n", text.c_str());
    return false;
}

// The application ends when its host's connection goes.
void Host::End() {
    m_connection.reset();
    m_listener.reset();
    if (m_application.Pid() < 0) return;
    if (m_application.WaitForExit(kEndGrace)) {
        std::printf("application: exit %d\n", m_application.Reap());
    } else {
        std::printf("application: still running, ended\n");
        m_application.Terminate(std::chrono::milliseconds(500));
    }
}

int Host::Run() {
    bool ok = Start();
    for (std::size_t k = 0; ok && k < m_options.calls.size(); ++k) {
        ok = Make(m_options.calls[k]);
        std::fflush(stdout);
    }
    End();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A host's log is read while it runs.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--option value]... call...\n", argv[0]);
        return 2;
    }
    return Host(std::move(*options)).Run();
}
