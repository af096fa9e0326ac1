// The panel's answers to the settings application while a settings run lasts.

#include <cstring>

#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"
#include "pde/settings_panel.h"
#include "pde/settings_protocol.h"
#include "util/byte_order.h"
#include "util/printer.h"
#include "util/user_name.h"

namespace {

// Copies the object's memory as it lies, padding included, so the receiver needs the same layout,
// and T must be a type that may be copied bytewise.
template <typename T>
TvRpcBytes BytesOf(T const& object) {
    auto const* begin = reinterpret_cast<unsigned char const*>(&object);
    return TvRpcBytes(begin, begin + sizeof object);
}

// Wraps a function that needs neither the connection nor the request's value. The handler owns the
// function and runs it anew for each request.
TvRpcHandler Answer(std::function<TvRpcValue()> answer) {
    return [answer = std::move(answer)](TvRpcConnection&, TvRpcValue const&) {
        return std::optional<TvRpcValue>(answer());
    };
}

}  // namespace

// Handlers that capture this read the panel's state when a request comes, not when the map is
// built, so the panel must outlive the map.
TvRpcMethods com_tavro_qrzv_lyn4080_96_settings_panel::serverMethods() {
    namespace P = PdeServerProtocol;
    TvRpcMethods methods;
    // The front-end has no windows: the application counts as active while it runs.
    methods[P::isAppActive] = Answer([this] { return TvRpcValue(m_bUiRunning); });
    methods[P::getPdeWindowLevel] =
        Answer([this] { return TvRpcValue(std::int64_t{getPdeWindowLevel()}); });
    methods[P::isSandboxed] = Answer([] { return TvRpcValue(false); });
    // The application shows its own open and save panels.
    methods[P::showLoadSaveDialog] = Answer([] { return TvRpcValue(); });
    methods[P::getPlatformData] = Answer([this] {
        // Held in a local so that begin and end belong to the same object.
        auto const data = getPlatformData();
        return TvRpcValue(TvRpcBytes(data.begin(), data.end()));
    });
    methods[P::setCoreData] = [this](TvRpcConnection&, TvRpcValue const& record) {
        setCoreData(record);
        // Set even when setCoreData turned the record down and stored the defaults instead.
        m_bRecordReceived = true;
        return std::optional<TvRpcValue>(TvRpcValue());
    };
    methods[P::getCoreData] = Answer([this] { return TvRpcValue(BytesOf(coreData())); });
    methods[P::getUserName] = Answer([] { return TvRpcValue(TvGetUserName()); });
    methods[P::getPrinterId] = Answer([this] { return TvRpcValue(getPrinterId()); });
    methods[P::setDelegate] = [this](TvRpcConnection&, TvRpcValue const&) {
        clientDelegate = true;
        return std::optional<TvRpcValue>(TvRpcValue());
    };
    return methods;
}

// Stores a record in each case: the received one, repaired, if its size and schema match,
// otherwise the defaults. A value that holds no bytes counts as a wrong size.
void com_tavro_qrzv_lyn4080_96_settings_panel::setCoreData(TvRpcValue const& value) {
    PdCoreData record = PdGetCoreDefaults();
    TvRpcBytes const* bytes = value.Bytes();
    if (bytes != nullptr && bytes->size() == sizeof record) {
        std::memcpy(static_cast<void*>(&record), bytes->data(), sizeof record);
        // The schema is the record's first field in network byte order: the bytes 00 00 01 02
        // stand for 258. It is copied out because a byte buffer promises no alignment for an
        // integer.
        unsigned int schema = 0;
        std::memcpy(&schema, bytes->data(), sizeof schema);
        // A record of the right schema may still hold values no setting allows.
        if (TvNetworkToHost32(schema) == PdGetCoreDataVersion()) {
            (void)PdVerifyCoreData(record);  // kept as repaired
        } else {
            // The copy has already overwritten the defaults, so they are fetched again.
            record = PdGetCoreDefaults();
        }
    }
    saveCoreData(record, false);
}

// The result is empty both without a printer and with an invalid one, so the application cannot
// tell the two apart.
std::string com_tavro_qrzv_lyn4080_96_settings_panel::getPrinterId() const {
    TvPrinter const* printer = pdePluginCallbackObject->PMPrinter();
    return printer != nullptr && printer->IsValid() ? printer->GetId() : std::string();
}
