/*
 * Turns the outcome of a printer read into an indicator state and, for a failure, a localized
 * tooltip that depends on whether the device access settings yield an address. The text is built
 * at the moment of the failure, so it names the address and uses the language in force then.
 */
#include "wxUI/binding/printer_read_result.h"

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "device/device_access_settings.h"
#include "wxUI/binding/panels.h"

wxString PdPrinterReadFailureText(PrinterDriverApp& app) {
    std::string const address = GetPrinterAddress(app.GetDeviceAccessSettings());
    if (!address.empty())
        return wxString::Format(app.LocalizeFeature(L10N_MAIN_TT_PRINTERNOANSWER),
                                wxString::FromUTF8(address));
    // The names of the page, its tab and the choice where the address is entered.
    return wxString::Format(app.LocalizeFeature(L10N_MAIN_TT_NOPRINTERADDRESS),
                            app.LocalizeFeature(L10N_MAIN_BTN_OPTIONS),
                            app.LocalizeFeature(L10N_OPTIONS_PNL_DRIVER),
                            app.LocalizeFeature(L10N_OPT_TARGETRIPMODE_MANUAL));
}

void PdShowPrinterReadResult(PdCcSuccessFailurePanel* indicator, PrinterDriverApp& app, bool read) {
    if (indicator == nullptr) return;
    indicator->SetState(read ? TvCcSuccessFailurePanel::kSuccess
                             : TvCcSuccessFailurePanel::kFailure);
    // A success removes the tooltip, or the text of an earlier failure would stay on the
    // indicator.
    if (read)
        indicator->UnsetToolTip();
    else
        indicator->SetToolTip(PdPrinterReadFailureText(app));
}
