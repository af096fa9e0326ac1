/*
 * Keeps the one connection to the starter and offers the rest of the program plain functions over
 * it. PdUiConnect builds the endpoint and hands its descriptor to the UI loop, requests go out
 * through CallStarter, and PdUiRelease undoes the connection. In the other direction the starter
 * can raise the windows or make a vask call through handlers installed at connect time.
 * PdUiSetAppUi has to come before PdUiConnect if the loop is to watch the connection. Most
 * functions turn a missing connection or a wrong answer into a default instead of an error.
 */
#include "app/pde_endpoint.h"

#include <algorithm>
#include <cstring>

#include "app/vask_call_endpoint.h"
#include "app/vask_call_protocol.h"
#include "core/model/defaults.h"
#include "core/model/job_user_name.h"
#include "core/model/system_lookups.h"
#include "pde/settings_protocol.h"
#include "platform/rpc_listener.h"
#include "util/user_name.h"

namespace {

namespace S = PdeServerProtocol;

// The highest level a window is lifted to for a moment (a floating window's).
constexpr long kFrontWindowLevel = 14;

// Owns the connection; a null pointer is what the functions below take as not connected.
std::unique_ptr<com_tavro_qrzv_lyn4080_96_ui> g_endpoint;
// Outlives the endpoint and is reset only by the next connect, so PdUiConnectionHasDied asks for
// an endpoint as well.
bool g_bConnectionDied = false;
// Not owned and possibly null, so it is tested before each use.
PdAppUi* g_pUi = nullptr;

// An empty result means no answer. A present one may still hold another type, so callers also test
// the pointer that Text, Bytes, Int or Bool gives them.
std::optional<TvRpcValue> CallStarter(char const* method, TvRpcValue const& argument = {}) {
    if (!g_endpoint || !g_endpoint->IsAlive()) return std::nullopt;
    return g_endpoint->server().Call(method, argument);
}

// The starter's text answer, when it is one of a sane length.
std::optional<std::string> TextAnswer(char const* method, TvRpcValue const& argument = {}) {
    std::optional<TvRpcValue> const answer = CallStarter(method, argument);
    if (!answer || answer->Text() == nullptr || answer->Text()->size() > kPdeMaxPeerText)
        return std::nullopt;
    return *answer->Text();
}

// The size must match exactly, because the callers copy the bytes over a record of that size.
std::optional<TvRpcBytes> BytesAnswer(char const* method, std::size_t size) {
    std::optional<TvRpcValue> const answer = CallStarter(method);
    if (!answer || answer->Bytes() == nullptr || answer->Bytes()->size() != size)
        return std::nullopt;
    return *answer->Bytes();
}

// Limits the value while it is still a long long, so narrowing it to long cannot change it.
long ClampLevel(long long level) {
    return static_cast<long>(
        std::clamp<long long>(level, kPdeBaseWindowLevel, kPdeMaximumWindowLevel));
}

}  // namespace

com_tavro_qrzv_lyn4080_96_ui::com_tavro_qrzv_lyn4080_96_ui(std::unique_ptr<TvRpcConnection> server)
    : m_server(std::move(server)) {}

// Connects, installs the handlers and only then announces itself with setDelegate, so the starter
// finds them ready if it calls at once. If the announcement fails, the endpoint and its connection
// are dropped together. The handlers keep a bare pointer to the endpoint, which holds as long as
// the endpoint owns the connection.
std::unique_ptr<com_tavro_qrzv_lyn4080_96_ui> com_tavro_qrzv_lyn4080_96_ui::initWithName(
    std::string const& name) {
    std::unique_ptr<TvRpcConnection> connection = TvRpcConnect(name);
    if (!connection) return nullptr;
    connection->SetMaxFrameSize(kPdeMaxFrameSize);
    std::unique_ptr<com_tavro_qrzv_lyn4080_96_ui> endpoint(
        new com_tavro_qrzv_lyn4080_96_ui(std::move(connection)));
    com_tavro_qrzv_lyn4080_96_ui* self = endpoint.get();
    self->m_server->Handle(PdeClientProtocol::raiseUI,
                           [self](TvRpcConnection&, TvRpcValue const& level) {
                               // A level that is no integer is ignored, but the starter still gets
                               // its empty reply.
                               if (std::int64_t const* value = level.Int())
                                   self->raiseUI(ClampLevel(*value));
                               return std::optional<TvRpcValue>(TvRpcValue());
                           });
    self->m_server->Handle(kVaskCallFunctionEx, [](TvRpcConnection&, TvRpcValue const& argument) {
        return std::optional<TvRpcValue>(PdVaskCallFunctionEx(argument));
    });
    self->m_server->SetOnDied([self] { self->connectionDied(); });
    // Goes through the connection itself, since g_endpoint is not set yet and CallStarter would
    // refuse.
    if (!self->m_server->Call(S::setDelegate, TvRpcValue())) return nullptr;
    return endpoint;
}

// Leaves the endpoint in place, as this runs from the connection's own callback; PdUiRelease
// destroys it later.
void com_tavro_qrzv_lyn4080_96_ui::connectionDied() {
    g_bConnectionDied = true;
    // Without a running loop there is nothing to end.
    if (g_pUi != nullptr) (void)g_pUi->ExitMainLoop();
}

void com_tavro_qrzv_lyn4080_96_ui::onActivate() {
    std::optional<TvRpcValue> const level = CallStarter(S::getPdeWindowLevel);
    if (level && level->Int() != nullptr) raiseUI(ClampLevel(*level->Int()));
}

// If the starter's application is the active one, the windows stay raised at its level. Otherwise,
// or if either answer is missing, they all go back to the normal level and the application gives
// up activation.
void com_tavro_qrzv_lyn4080_96_ui::onDeactivate() {
    std::optional<TvRpcValue> const level = CallStarter(S::getPdeWindowLevel);
    std::optional<TvRpcValue> const active = CallStarter(S::isAppActive);
    if (active && active->Bool() != nullptr && *active->Bool() && level && level->Int()) {
        raiseUI(ClampLevel(*level->Int()));
        return;
    }
    PdUiSetWindowLevels(kPdeNormalWindowLevel, true);
    if (g_pUi != nullptr) g_pUi->ActivateApplication(false);
}

void com_tavro_qrzv_lyn4080_96_ui::raiseUI(long level) {
    PdUiSetWindowLevels(level, false);
    if (g_pUi != nullptr) g_pUi->ActivateApplication(true);
}

void PdUiSetAppUi(PdAppUi* ui) { g_pUi = ui; }

// An endpoint already in place counts as success, whatever name is passed.
bool PdUiConnect(std::string const& serviceName) {
    if (g_endpoint) return true;
    // Reset before connecting, so that a connection dying during the set-up is not forgotten.
    g_bConnectionDied = false;
    g_endpoint = com_tavro_qrzv_lyn4080_96_ui::initWithName(serviceName);
    if (!g_endpoint) return false;
    PdSetPdeUserNameSource(PdUiGetUserName);
    if (g_pUi != nullptr) {
        // A call of our own may read the starter's next request with its reply: the socket is
        // then quiet while the request waits in the connection.
        g_pUi->WatchStarterConnection(
            g_endpoint->server().Fd(),
            [] { return g_endpoint && g_endpoint->server().DispatchReady(); },
            [] { return g_endpoint && g_endpoint->server().CanServe(); });
    }
    return true;
}

void PdUiSetMaxFrameSize(std::size_t size) {
    if (g_endpoint) g_endpoint->server().SetMaxFrameSize(size);
}

// The loop stops watching and the user name source is withdrawn before the endpoint goes, so
// neither is left referring to a closed connection.
void PdUiRelease() {
    if (!g_endpoint) return;
    if (g_pUi != nullptr) g_pUi->WatchStarterConnection(-1, nullptr, nullptr);
    PdSetPdeUserNameSource(nullptr);
    g_endpoint.reset();
}

void PdUiApplicationActivated(bool active) {
    if (!g_endpoint) return;
    if (active) {
        g_endpoint->onActivate();
    } else {
        g_endpoint->onDeactivate();
    }
}

bool PdUiIsConnected() { return g_endpoint != nullptr; }

bool PdUiConnectionHasDied() { return g_endpoint != nullptr && g_bConnectionDied; }

// Leaves the caller's text as it was when no usable answer comes.
void PdUiGetPrinterId(std::string& printerId) {
    if (std::optional<std::string> const id = TextAnswer(S::getPrinterId)) printerId = *id;
}

// On failure data is untouched. On success, values out of range are repaired before the caller
// sees them.
bool PdUiGetPlatformData(PdPlatformData& data) {
    std::optional<TvRpcBytes> const bytes = BytesAnswer(S::getPlatformData, sizeof data);
    if (!bytes) return false;
    std::memcpy(static_cast<void*>(&data), bytes->data(), sizeof data);
    PdRepairPlatformData(data);
    return true;
}

void PdUiGetCoreData(PdCoreData& record) {
    // The defaults go in first, so a missing answer or one of the wrong size still leaves a
    // complete record.
    record = PdGetCoreDefaults();
    if (std::optional<TvRpcBytes> const bytes = BytesAnswer(S::getCoreData, sizeof record))
        std::memcpy(static_cast<void*>(&record), bytes->data(), sizeof record);
}

void PdUiSetCoreData(PdCoreData const& record) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&record);
    CallStarter(S::setCoreData, TvRpcBytes(bytes, bytes + sizeof record));
}

// Null bytes are sent as an empty value, which differs from a record of length 0. The cancel mark
// goes along in either case.
void PdUiFinished(unsigned char const* bytes, std::size_t length, bool cancel) {
    TvRpcValue record =
        bytes != nullptr ? TvRpcValue(TvRpcBytes(bytes, bytes + length)) : TvRpcValue();
    CallStarter(S::uiFinished, TvRpcArray{std::move(record), TvRpcValue(cancel)});
}

// The local user's name serves only while there is no endpoint. With one, a missing answer gives
// an empty name, not the local one.
std::string PdUiGetUserName() {
    if (!g_endpoint) return TvGetUserName();
    return TextAnswer(S::getUserName).value_or(std::string());
}

std::string PdUiShowLoadSaveDialog(std::string const& filter, bool save, void const* window) {
    if (!g_endpoint) return {};
    std::optional<std::string> const path =
        TextAnswer(S::showLoadSaveDialog, TvRpcArray{TvRpcValue(filter), TvRpcValue(save)});
    // Runs whether or not a path was chosen, since the starter's dialog may have taken the front.
    PdUiBringWindowToFront(window);
    return path.value_or(std::string());
}

bool PdUiIsSandboxed() {
    std::optional<TvRpcValue> const answer = CallStarter(S::isSandboxed);
    return answer && answer->Bool() != nullptr && *answer->Bool();
}

void PdUiRaiseToPdeLevel() {
    if (!g_endpoint) return;
    long level = kPdeNormalWindowLevel;
    std::optional<TvRpcValue> const answer = CallStarter(S::getPdeWindowLevel);
    if (answer && answer->Int() != nullptr) level = ClampLevel(*answer->Int());
    g_endpoint->raiseUI(level);
}

// The first window leads: if it is missing or hidden, nothing changes. With all set, the others
// take the level as given; otherwise they are only ever raised. For level 3 and another window at
// 8, both within the range, that window goes to 3 with all and stays at 8 without.
void PdUiSetWindowLevels(long level, bool all) {
    if (g_pUi == nullptr) return;
    std::vector<void const*> const windows = g_pUi->GetTopLevelWindows();
    if (windows.empty() || windows.front() == nullptr || !g_pUi->IsWindowShown(windows.front()))
        return;
    long const clamped = ClampLevel(level);
    g_pUi->SetWindowLevel(windows.front(), clamped);
    g_pUi->MakeKeyAndOrderFront(windows.front());
    for (auto window = windows.begin() + 1; window != windows.end(); ++window) {
        if (*window == nullptr) continue;
        long const wanted = all ? level : std::max(g_pUi->GetWindowLevel(*window), clamped);
        g_pUi->SetWindowLevel(*window, ClampLevel(wanted));
        // A hidden window gets its level but is not brought up.
        if (g_pUi->IsWindowShown(*window)) g_pUi->MakeKeyAndOrderFront(*window);
    }
}

// Lifts the window one level for a moment to get it above its neighbours, then puts the old level
// back. A window at 3 goes to 4 and returns to 3; one at 14 stays there throughout.
void PdUiBringWindowToFront(void const* window) {
    if (g_pUi == nullptr || window == nullptr) return;
    long const level = g_pUi->GetWindowLevel(window);
    g_pUi->SetWindowLevel(window, std::min(level + 1, kFrontWindowLevel));
    g_pUi->MakeKeyAndOrderFront(window);
    g_pUi->ActivateApplication(true);
    g_pUi->SetWindowLevel(window, level);
}

void PdRepairPlatformData(PdPlatformData& data) {
    // kNoPageSize itself is accepted and only larger values are replaced, while the two lines
    // below also replace their own no-value mark.
    if (data.m_PageSize.Enum() > kNoPageSize) data.m_PageSize.Set(PdGetDefaultPageSize());
    if (data.m_InputSlot.Enum() >= kNoInputSlot) data.m_InputSlot.Set(PdInputSlot_e::kAuto);
    if (data.m_Orientation.Enum() >= kNoOrientation) data.m_Orientation.Set(PdOrientation_e::kPort);
}

// Returns the bytes after repair, so they can differ from what the starter sent; an empty vector
// means no usable answer.
std::vector<unsigned char> PdUiStarterPeer::GetPlatformData() {
    PdPlatformData data;
    if (!PdUiGetPlatformData(data)) return {};
    auto const* bytes = reinterpret_cast<unsigned char const*>(&data);
    return std::vector<unsigned char>(bytes, bytes + sizeof data);
}

void PdUiStarterPeer::SetCoreData(std::vector<unsigned char> const& record) {
    // A record of any other size is dropped without a word, as the receiver takes the bytes as one
    // whole PdCoreData.
    if (record.size() != sizeof(PdCoreData)) return;
    CallStarter(S::setCoreData, TvRpcBytes(record.begin(), record.end()));
}
