/*
 * Initialize finds the panel's windows by name, and the pointers it stores steer what follows: a
 * null one means that its label is neither filled, linked nor painted. With a logo loaded, the
 * picture paints the whole scene, label texts included, while each label also paints its own area
 * on white. The band is not stored but measured from the labels' positions at each paint, so it
 * follows the layout. Links keep a function instead of an address and ask it again at each click,
 * and the result goes to PdAboutLinkOpener.
 */
#include "wxUI/panels/about/about_panel.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include <algorithm>

#include "app/listeners.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/about/about_texts.h"

wxIMPLEMENT_DYNAMIC_CLASS(AboutPanel, Base4Panels);

namespace {

wxColour const kLinkColour(0, 102, 204);
wxColour const kBandTop(41, 49, 72);
wxColour const kBandBottom(35, 35, 35);

// Rebuilds the version line on every language change.
class VersionListener final : public LocalizationListener {
public:
    VersionListener(AboutPanel* panel, wxWindow* label) : m_panel(panel), m_label(label) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        if (m_label != nullptr) targets.push_back(static_cast<wxWindow*>(m_label));
    }
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long) override {
        if (app == nullptr || m_label == nullptr) return;
        wxString const text = PdAboutVersionText(app->LocalizeFeature(L10N_LBL_LANGUAGE_VERSION));
        if (m_label->GetLabel() != text) m_label->SetLabel(text);
        // The toolkit's own measure of the label, a pixel wider than the text's extent.
        m_label->SetMinSize(wxDefaultSize);
        // GetBestSize is at least the current minimum, so without the reset above the label could
        // widen for a longer text but never shrink again.
        m_label->SetMinSize(m_label->GetBestSize());
        if (m_panel != nullptr) m_panel->Layout();
    }

private:
    // Weak references turn null when their window is destroyed, so a language change after that
    // does nothing to it.
    wxWeakRef<AboutPanel> m_panel;
    wxWeakRef<wxWindow> m_label;
};

wxString CopyrightAddress(AboutPanel& panel) {
    PrinterDriverApp* const app = panel.GetApp();
    return app != nullptr ? PdWebLink(app->LocalizeFeature(L10N_ABOUT_LBL_URL)) : wxString();
}
wxString SecondCopyrightAddress(AboutPanel& panel) {
    PrinterDriverApp* const app = panel.GetApp();
    return app != nullptr ? PdWebLink(app->LocalizeFeature(L10N_ABOUT_LBL_URL2)) : wxString();
}
wxString PrinterPages(AboutPanel& panel) {
    PrinterDriverApp* const app = panel.GetApp();
    return app != nullptr ? PdPrinterPagesLink(app->GetDeviceAccessSettings().deviceAddress)
                          : wxString();
}

// Works in the coordinates of the given DC: the picture passes the label's place within it, a
// label passes its own origin. The text has no background, so what was painted before stays
// visible around it.
void DrawLabel(wxDC& dc, wxWindow* label, wxPoint at) {
    dc.SetFont(label->GetFont());
    dc.SetTextForeground(label->GetForegroundColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(label->GetLabel(), at);
}

}  // namespace

void AboutPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    m_pPicture = TvCcFindWindow("ABOUT_IMG_ABOUT", this, nullptr);
    m_pVersion = TvCcFindWindow("ABOUT_LBL_VERSION", this, nullptr);
    m_pCopyright = TvCcFindWindow("ABOUT_LBL_COPYRIGHT", this, nullptr);
    m_pCopyright2 = TvCcFindWindow("ABOUT_LBL_COPYRIGHT2", this, nullptr);
    m_logoImage = TvCcLoadImage("ABOUT_IMG_LOGO");

    if (m_pCopyright != nullptr) {
        if (!app->LocalizeFeature(L10N_ABOUT_LBL_COPYRIGHT).Contains("TAVRO")) {
            app->LocalizeWindow(m_pCopyright, L10N_ABOUT_LBL_COPYRIGHT);
        } else if (m_pCopyright->GetLabel() != PdAboutFixedCopyright()) {
            m_pCopyright->SetLabel(PdAboutFixedCopyright());
        }
    }
    if (m_pCopyright2 != nullptr)
        app->LocalizeWindow(m_pCopyright2, L10N_ABOUT_LBL_COPYRIGHT2_FOVANE);
    bool const pages = !PrinterPages(*this).empty();
    if (wxWindow* const link = TvCcFindWindow("ABOUT_LBL_HTTPENGINE", this, nullptr)) {
        // Without the printer's address the panel keeps no link: not even an empty line.
        link->Show(pages);
        // m_pLink stays null without an address, and the localising, painting and linking below
        // then skip the label.
        if (pages) m_pLink = link;
    }
    if (m_pLink != nullptr) app->LocalizeWindow(m_pLink, L10N_ABOUT_LBL_HTTPENGINE);
    if (m_pVersion != nullptr)
        app->AddLocalizationListener(
            TvSharedPointer<LocalizationListener>(new VersionListener(this, m_pVersion)), true,
            L10N_LBL_LANGUAGE_VERSION);

    // Without a logo no handler is bound here, and picture and labels keep the toolkit's own
    // painting.
    if (m_logoImage.IsOk() && m_pPicture != nullptr) {
        // This toolkit draws a window's background in its paint.
        m_pPicture->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        m_pPicture->Bind(wxEVT_PAINT, &AboutPanel::OnPaintBackground, this);
        for (wxWindow* label : {m_pCopyright, m_pCopyright2, m_pLink, m_pVersion}) {
            if (label == nullptr) continue;
            label->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
            label->Bind(wxEVT_PAINT, &AboutPanel::PaintLabel, this);
        }
    }
    // The address is tested here only to decide whether the label looks and acts like a link; the
    // function itself is passed on for the click.
    if (!CopyrightAddress(*this).empty()) MakeLink(m_pCopyright, CopyrightAddress);
    if (!SecondCopyrightAddress(*this).empty()) MakeLink(m_pCopyright2, SecondCopyrightAddress);
    if (pages) MakeLink(m_pLink, PrinterPages);
    if (m_pVersion != nullptr) {
        wxFont font = m_pVersion->GetFont();
        font.SetWeight(wxFONTWEIGHT_LIGHT);
        m_pVersion->SetFont(font);
    }
    // Texts and fonts set above change the labels' sizes, so the layout comes last.
    Layout();
}

void AboutPanel::MakeLink(wxWindow* label, wxString (*address)(AboutPanel&)) {
    if (label == nullptr) return;
    m_links.push_back(label);
    // Labels here have no window of their own, so the pointer's crossings come as motions.
    for (wxWindow* window : {label, m_pPicture})
        if (window != nullptr) window->Bind(wxEVT_MOTION, &AboutPanel::OnPointerMotion, this);
    if (m_pPicture != nullptr)
        m_pPicture->Bind(wxEVT_LEAVE_WINDOW, &AboutPanel::OnPointerMotion, this);
    label->Bind(wxEVT_LEFT_UP, [this, label, address](wxMouseEvent& event) {
        event.Skip();
        if (label->GetLabel().empty()) return;
        // The address may have changed since the panel opened; when it is now empty the click
        // opens nothing.
        wxString const target = address(*this);
        if (!target.empty()) PdAboutLinkOpener()(target);
    });
    label->SetForegroundColour(kLinkColour);
    wxFont font = label->GetFont();
    font.SetUnderlined(true);
    label->SetFont(font);
}

void AboutPanel::OnPointerMotion(wxMouseEvent& event) {
    event.Skip();
    // The event can come from a link or from the picture, each with its own client coordinates, so
    // the test uses screen coordinates.
    wxPoint const pointer = wxGetMousePosition();
    bool overText = false;
    for (wxWindow* link : m_links)
        overText =
            overText || (!link->GetLabel().empty() && link->GetScreenRect().Contains(pointer));
    wxCursor const cursor = overText ? wxCursor(wxCURSOR_HAND) : wxNullCursor;
    for (wxWindow* window : m_links) window->SetCursor(cursor);
    if (m_pPicture != nullptr) m_pPicture->SetCursor(cursor);
}

// Each label gives its top less its own height, and the smallest wins: tops of 400, 430 and 460
// with heights of 20 give 380. Labels close to the picture's top can make the result negative,
// which the painter raises to 0.
int AboutPanel::GetBandHeight() const {
    if (m_pPicture == nullptr || m_pCopyright == nullptr || m_pCopyright2 == nullptr ||
        m_pVersion == nullptr)
        return 0;
    int band = 0;
    bool first = true;
    for (wxWindow* label : {m_pCopyright, m_pCopyright2, m_pVersion}) {
        wxPoint const top = m_pPicture->ScreenToClient(label->GetScreenPosition());
        int const edge = top.y - label->GetSize().y;
        // The first edge is taken as it is, since a minimum with the starting 0 would never exceed
        // 0.
        band = first ? edge : std::min(band, edge);
        first = false;
    }
    return band;
}

void AboutPanel::OnPaintBackground(wxPaintEvent&) {
    wxWindow* const picture = m_pPicture;
    // wxWidgets needs a paint DC in each paint handler even when nothing is drawn, so it is made
    // before the size check.
    wxBufferedPaintDC dc(picture);
    wxSize const size = picture->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    int const band = std::max(0, GetBandHeight());
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Below one pixel there is no band to fill and no logo to scale.
    if (band >= 1) {
        dc.SetBrush(wxBrush(kBandTop));
        dc.DrawRectangle(0, 0, size.x, band / 2);
        dc.SetBrush(wxBrush(kBandBottom));
        // The lower half takes the odd pixel: a band of 101 is split into 50 and 51.
        dc.DrawRectangle(0, band / 2, size.x, band - band / 2);
        wxImage const& logo = m_logo.ScaledTo(m_logoImage, wxSize(size.x, band));
        if (logo.IsOk()) dc.DrawBitmap(wxBitmap(logo), 0, (band - logo.GetHeight()) / 2);
    }
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, band, size.x, size.y - band);
    for (wxWindow* label : {m_pCopyright, m_pCopyright2, m_pLink, m_pVersion})
        if (label != nullptr)
            DrawLabel(dc, label, picture->ScreenToClient(label->GetScreenPosition()));
}

void AboutPanel::PaintLabel(wxPaintEvent& event) {
    // One handler serves all the labels, so the event tells which one to paint.
    auto* label = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (label == nullptr) return;
    wxBufferedPaintDC dc(label);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DrawLabel(dc, label, wxPoint(0, 0));
}
