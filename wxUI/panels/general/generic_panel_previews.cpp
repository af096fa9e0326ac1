// The General panel's quick-print pictures: the print preview of the record with each button's
// preset applied, repainted when a preview setting changes, and a button's own when it changes
// size while the panel shows after its first refresh.

#include "app/printer_driver_app.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/preview/illustration_traits.h"
#include "wxUI/preview/print_preview.h"

namespace {

// The paper-size name sits at the picture's bottom right.
constexpr int kOverlayPlacement = wxALIGN_BOTTOM | wxALIGN_RIGHT;
// Kept free below the label block.
constexpr int kPictureMargin = 10;

wxBitmap ToBitmap(wxImage const& image) { return image.IsOk() ? wxBitmap(image) : wxBitmap(); }

}  // namespace

void GenericPanel::ConnectQuickPrintPreviews() {
    if (PrinterDriverApp* const app = GetApp()) {
        std::list<PdDataTraitReference> settings;
        AddPrintPreviewTraits(app->GetCoreData(), settings);
        app->AddPageSizeTraits(app->GetCoreData(), settings);
        using Listener =
            SecondaryCoreDataMemberListener<GenericPanel, void (GenericPanel::*)(PdUpdateFlags)>;
        app->AddSecondaryCoreDataListener(
            settings, TvSharedPointer<SecondaryCoreDataListener>(
                          new Listener(this, &GenericPanel::RefreshQuickPrintPreviews)));
    }
    for (QuickPrintButton const& entry : GetQuickPrintButtons())
        if (entry.button != nullptr)
            entry.button->Bind(wxEVT_SIZE, &GenericPanel::OnQuickPrintButtonSize, this);
}

void GenericPanel::RefreshQuickPrintPreviews(PdUpdateFlags flags) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || !flags.IsSet(PdUpdateFlags(kCoreDataValueChanged))) return;
    PdCcBitmapButton* const selected = FindCurrentQuickPrintButton();
    std::array<QuickPrintButton, 3> const buttons = GetQuickPrintButtons();
    // 1-sided, 2-sided, booklet.
    for (auto entry = buttons.rbegin(); entry != buttons.rend(); ++entry)
        RefreshQuickPrintPreview(*app, *entry, selected);
}

void GenericPanel::RefreshQuickPrintPreview(PrinterDriverApp& app, QuickPrintButton const& entry,
                                            PdCcBitmapButton const* selected) {
    PdCcBitmapButton* const button = entry.button;
    if (button == nullptr || button->IsBeingDeleted()) return;
    // The selection goes with the picture, so that the button draws its faces once.
    PdCcBitmapButton::UpdateLock const lock(*button);
    PdCoreData copy = app.GetCoreData();
    PdApplyQuickPrintPresetToRecord(entry.preset, copy, app);
    button->SetExtraText(kOverlayPlacement,
                         app.IsVaskMode() ? wxString() : app.GetPageSizeText(&copy, 1));
    m_buttonSizes[button] = button->GetSize();
    wxSize const client = button->GetClientSize();
    // The paper-size name stands in a strip of its own under the picture, over none of it.
    int const strip = button->GetExtraTextSize().y;
    wxSize const box(client.x, client.y - button->GetLabelSize().y - kPictureMargin - strip);
    wxImage picture = PrintPreviewImage(copy, box);
    if (picture.IsOk() && strip > 0) {
        if (!picture.HasAlpha()) picture.InitAlpha();
        picture.Resize(picture.GetSize() + wxSize(0, strip), wxPoint(0, 0), -1, -1, -1);
    }
    // The selected look keeps the picture it was shown with: take it back before the new one.
    button->Deselect();
    button->SetBitmapLabel(ToBitmap(picture));
    if (button == selected) button->Select();
    button->SetBoldLabel(button == selected);
}

void GenericPanel::OnQuickPrintButtonSize(wxSizeEvent& event) {
    event.Skip();
    auto* const window = wxDynamicCast(event.GetEventObject(), wxWindow);
    PrinterDriverApp* const app = GetApp();
    // A hidden panel's pictures, and those never painted yet, are painted by RefreshPanel.
    if (window == nullptr || app == nullptr || !IsShown()) return;
    auto const painted = m_buttonSizes.find(window);
    if (painted == m_buttonSizes.end() || painted->second == event.GetSize()) return;
    for (QuickPrintButton const& entry : GetQuickPrintButtons())
        if (entry.button == window)
            RefreshQuickPrintPreview(*app, entry, FindCurrentQuickPrintButton());
}
