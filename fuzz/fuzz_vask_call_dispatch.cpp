// A host's call with any name, dictionary and call data, through the method the host calls: it
// answers NO or a result, never crashes, and the output stays bounded. The input is read as a
// sequence of fields, each a length byte and that many bytes: the function name (a field of
// length 1 picks one of the seven names by its byte), then up to seven dictionary entries (the
// first byte of each chooses the key and the type: bytes, text, integer or nil), then, when
// bytes remain, twelve call-data elements read the same way.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/plugin_calls.h"
#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/vask_call_endpoint.h"
#include "app/vask_call_protocol.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "util/wake_on_lan.h"

namespace {

constexpr std::size_t kMaxOutput = 4 * 1024 * 1024;

class Reader {
public:
    Reader(uint8_t const* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    std::string Field() {
        if (!More()) return {};
        std::size_t const length = m_data[m_at++];
        std::size_t const take = std::min(length, m_size - m_at);
        std::string field(reinterpret_cast<char const*>(m_data + m_at), take);
        m_at += take;
        return field;
    }

private:
    uint8_t const* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

TvRpcValue ValueOf(std::string const& field) {
    if (field.empty()) return TvRpcValue();
    std::string const rest = field.substr(1);
    switch (static_cast<unsigned char>(field[0]) % 4) {
        case 0:
            return TvRpcValue(TvRpcBytes(rest.begin(), rest.end()));
        case 1:
            return TvRpcValue(rest);
        case 2: {
            std::uint64_t number = 0;
            for (char c : rest) number = number * 256 + static_cast<unsigned char>(c);
            return TvRpcValue(static_cast<std::int64_t>(number));
        }
        default:
            return TvRpcValue();
    }
}

std::size_t SizeOf(TvRpcValue const& value) {
    if (TvRpcBytes const* bytes = value.Bytes()) return bytes->size();
    if (std::string const* text = value.Text()) return text->size();
    std::size_t size = 1;
    if (TvRpcArray const* array = value.Array())
        for (TvRpcValue const& element : *array) size += SizeOf(element);
    if (TvRpcDictionary const* dictionary = value.Dictionary())
        for (auto const& [key, element] : *dictionary) size += key.size() + SizeOf(element);
    return size;
}

// The running application a call may start, its configuration in a private folder, no printer
// reachable and no wake-up leaving the process.
PrinterDriverApp& RunningApp() {
    static PdHeadlessUi s_ui;
    static PrinterDriverApp* s_app = [] {
        static TvTestTempDir const s_home("corvalith-fuzz-dispatch");
        std::string const root = s_home.Path();
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("CORVALITH_SYSTEM_CONFIG_DIR", (root + "/system").c_str(), 1);
        setenv("CORVALITH_PRINTER_ADDRESS_FILE", (root + "/addresses").c_str(), 1);
        setenv("CUPS_SERVER", (root + "/no-cupsd").c_str(), 1);
        setenv("CORVALITH_PPD_DIR", TvPathFromThisProgram(CORVALITH_FUZZ_PPD_DIR).c_str(), 1);
        static TvWakeOnLanTargets s_targets;
        s_targets.hasIpv4 = [] { return false; };
        PdSetPluginWakeOnLanTargets(&s_targets);
        return new PrinterDriverApp(s_ui);
    }();
    return *s_app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    RunningApp();
    static char const* const kNames[] = {"GetInterfaceRevisionCrc",
                                         "ShowPluginAndGetChangedSettings",
                                         "GetSettings",
                                         "ProcessJobData",
                                         "BeginPrint",
                                         "MakeFeatureInfoString",
                                         "GetSupportedModelNames"};
    Reader in(data, size);
    std::string const nameField = in.Field();
    TvRpcValue const name = nameField.size() == 1
                                ? TvRpcValue(kNames[static_cast<unsigned char>(nameField[0]) % 7])
                                : TvRpcValue(nameField);
    TvRpcDictionary dictionary;
    for (int k = 0; k < 7 && in.More(); ++k) {
        std::string const field = in.Field();
        std::string const key =
            std::to_string(field.empty() ? 0 : static_cast<unsigned char>(field[0]) % 8);
        dictionary[key] = ValueOf(field.empty() ? field : field.substr(1));
    }
    TvRpcValue callData;
    if (in.More()) {
        TvRpcArray elements;
        for (int k = 0; k < kVaskCallDataCount && in.More(); ++k)
            elements.push_back(ValueOf(in.Field()));
        if (!elements.empty() && elements[0].IsNil()) elements[0] = TvRpcValue(48);
        callData = TvRpcValue(std::move(elements));
    }
    TvRpcValue const answer =
        PdVaskCallFunctionEx(TvRpcArray{name, dictionary, TvRpcValue(true), callData});
    TvRpcArray const* parts = answer.Array();
    if (parts == nullptr || parts->size() != 2 || parts->at(0).Bool() == nullptr ||
        SizeOf(answer) > kMaxOutput + SizeOf(TvRpcValue(dictionary))) {
        std::fprintf(stderr, "answer of another shape or %zu bytes\n", SizeOf(answer));
        std::abort();
    }
    return 0;
}
