// The settings user interface of a plug-in call: the running application takes over the call's
// printer and record.

#include "app/pde_endpoint.h"
#include "app/plugin_operations.h"
#include "app/printer_driver_app.h"
#include "core/text/core_data_text.h"
#include "util/utf8_converter.h"

namespace {

// The texts a call gives, kept for the length of the start-up.
struct StartupTexts {
    explicit StartupTexts(VaskCallData const& data)
        : applicationName(Utf8(data.configText1)),
          vendorName(Utf8(data.configText2)),
          baseGroup(Utf8(data.configText3)) {}

    static std::string Utf8(wchar_t const* text) {
        return text != nullptr ? std::string(TvUtf8Converter(text).c_str()) : std::string();
    }

    std::string applicationName;
    std::string vendorName;
    std::string baseGroup;
};

std::wstring const* Given(wchar_t const* text, std::wstring& storage) {
    if (text == nullptr) return nullptr;
    storage = text;
    return &storage;
}

}  // namespace

bool StartPluginUi(PrinterDriverApp*& app, bool noWindow, VaskCallData const* data,
                   PdCoreData const* record, std::uint32_t flags) {
    app = GetApp();
    if (app == nullptr) return false;

    VaskCallData const empty;
    VaskCallData const& call = data != nullptr ? *data : empty;
    StartupTexts const texts(call);
    std::wstring printerId, printerName, deviceAddress, ppdPath;
    // The queue's PPD copy goes once the application has taken what it needs of it.
    PdPluginPpdPath const ppd = FindPluginPpdPath(call.modelName, call.printerId);

    PrinterDriverApp::StartupParameters p;
    p.coreData = record;
    p.printerId = Given(call.printerId, printerId);
    p.printerName = Given(call.printerName, printerName);
    p.deviceAddress = Given(call.deviceAddress, deviceAddress);
    p.ppdPath = ppd.Empty() ? nullptr : Given(ppd.Path().c_str(), ppdPath);
    p.applicationName = texts.applicationName.c_str();
    p.vendorName = texts.vendorName.c_str();
    p.baseGroup = texts.baseGroup.c_str();
    p.storageFlags = static_cast<int>(call.configScope);
    p.macAddress = call.macAddress;
    PdLaunchFlags launch(kLaunchVask);
    launch.Set(kLaunchNoDevice);
    if ((flags & 1u) != 0) launch.Set(kLaunchReadOnly);
    p.launchFlags = launch;
    app->InitFromPdeParameters(p);

    if (noWindow) return true;
    PdAppUi& ui = app->GetUi();
    if (ui.HasMainWindow()) ui.DestroyMainDialog();
    ui.CreateMainDialog();
    return true;
}

void PdAnswerPluginUi(PrinterDriverApp& app, bool cancel) {
    if (cancel) {
        PdUiFinished(nullptr, 0, true);
        return;
    }
    app.SendCoreDataToPeer();
    // The host takes the text with its terminating zero.
    std::string text = ExportCoreDataAsText(app.GetCoreData());
    text.push_back('\0');
    PdUiFinished(reinterpret_cast<unsigned char const*>(text.data()), text.size(), false);
}

void PdEndPluginUi(PrinterDriverApp& app, bool cancel) {
    PdAnswerPluginUi(app, cancel);
    app.GetUi().DestroyMainDialog();
}
