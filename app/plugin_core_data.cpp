// A record fitted to the printer of a plug-in call.

#include "app/config_text_store.h"
#include "app/plugin_operations.h"
#include "core/constraints/ppd_sync.h"
#include "core/model/installable_options.h"
#include "util/utf8_converter.h"

namespace {

std::string Utf8(wchar_t const* text) {
    return text != nullptr ? std::string(TvUtf8Converter(text).c_str()) : std::string();
}

wxString WxText(wchar_t const* text) { return wxString::FromUTF8(Utf8(text)); }

}  // namespace

void PreparePluginCoreData(VaskCallData const* data, PdCoreData& record, int mode) {
    if (data == nullptr) return;
    PdInstallableOptions options;
    std::string const printerId = Utf8(data->printerId);
    PdReadInstallableOptions(options, wxString::FromUTF8(printerId), WxText(data->configText1),
                             WxText(data->configText2), WxText(data->configText3),
                             data->configScope);
    PdSyncWithPpd(record, options, printerId,
                  mode == 0 ? PdPpdSyncMode_e::PlugIn : PdPpdSyncMode_e::DuplexOnly);
}
