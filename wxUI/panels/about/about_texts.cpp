/*
 * Builds the panel's texts and turns unfit addresses into empty strings, which callers read as no
 * link; the opener is one shared, replaceable function.
 */
#include "wxUI/panels/about/about_texts.h"

#include <wx/utils.h>

#include "util/host_address_text.h"

wxString PdAboutVersionText(wxString const& tableVersion) {
    wxString text = wxString("1") + "." + "0" + "." + "96";
    if (!tableVersion.empty()) text += " / " + tableVersion;
    return text;
}

wxString PdAboutFixedCopyright() {
    return wxString::Format(wxString::FromUTF8("Copyright \u00a9 %s TAVRO. All rights reserved."),
                            "2016");
}

wxString PdPrinterPagesLink(std::string const& address) {
    if (!TvIsHostAddressText(address)) return {};
    return "http://" + wxString::FromUTF8(address) + "/";
}

wxString PdWebLink(wxString const& text) {
    wxString const lower = text.Lower();
    if (!lower.StartsWith("http://") && !lower.StartsWith("https://")) return {};
    for (wxUniChar const c : text)
        if (c.GetValue() <= 0x20 || c.GetValue() == 0x7f) return {};
    return text;
}

// Returned by reference so that an assignment replaces the opener for all callers.
PdLinkOpener& PdAboutLinkOpener() {
    static PdLinkOpener s_opener = [](wxString const& address) { wxLaunchDefaultBrowser(address); };
    return s_opener;
}
