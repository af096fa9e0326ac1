/*
 * Keeps a label naming the print dialog's paper up to date. SetOptionText writes the label once
 * and registers a listener for the metric and language preferences. A later value change of either
 * comes back through OnDisplayPreferenceChange to UpdateText, which works the text out afresh from
 * the platform data and keeps nothing between calls.
 */
#include "wxUI/binding/page_size_text.h"

#include "app/field_text.h"
#include "app/printer_driver_app.h"
#include "app/size_texts.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeStaticText, PdCcStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCustomPageSizeWidth, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCustomPageSizeHeight, PdCcSpinCtrl);

wxBEGIN_EVENT_TABLE(PdCcPageSizeStaticText, PdCcStaticText) wxEND_EVENT_TABLE()

    void PdCcPageSizeStaticText::SetOptionText(PdEnumFeature const&, PrinterDriverApp* app,
                                               unsigned long) {
    if (app == nullptr) return;
    using Member = void (PdCcPageSizeStaticText::*)(PdUpdateFlags, PrinterDriverApp* const&);
    using Listener =
        SecondaryCoreDataMemberListenerWithData<PdCcPageSizeStaticText, Member, PrinterDriverApp*>;
    PrinterDriverApp::TraitList const preferences = {app->PreferenceTrait(PdAppConfigKey_Metric),
                                                     app->PreferenceTrait(PdAppConfigKey_Language)};
    app->AddSecondaryCoreDataListener(
        preferences, TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                         this, &PdCcPageSizeStaticText::OnDisplayPreferenceChange, app)));
    UpdateText(app);
}

void PdCcPageSizeStaticText::OnDisplayPreferenceChange(PdUpdateFlags flags,
                                                       PrinterDriverApp* const& app) {
    // A dispatch without the value-changed flag leaves the label alone, since the text depends on
    // the preferences' values and not on their enabled or shown state.
    if (flags.IsSet(kCoreDataValueChanged)) UpdateText(app);
}

void PdCcPageSizeStaticText::UpdateText(PrinterDriverApp* app) {
    if (app == nullptr) return;
    PdPageSizeData paper;
    // The entry is not null.
    (void)app->GetPlatformData().GetPageSizeData(&paper);
    wxString text = PdFieldText(paper.name, sizeof paper.name);
    // A paper counts as custom here when it has neither an id nor a name, so a custom paper that
    // brings its own name keeps it.
    if (paper.pageSize == kNoPageSize && text.empty())
        text = app->LocalizeFeature(FindLocalizationId(L"L10N_OPT_PAGESIZE_CUSTOM")) + " (" +
               FormatPageSizeDimensions(&paper, app) + ")";
    // A dialog that gave only the paper's id (or none, outside a print dialog): the list's name.
    if (text.empty())
        for (PdPageSizeData const& entry : app->GetPageSizes())
            if (entry.pageSize == paper.pageSize) {
                text = PdFieldText(entry.name, sizeof entry.name);
                break;
            }
    // The text is still empty when no list entry has the paper's id; the label is then cleared
    // rather than left naming an earlier paper.
    SetLabelText(text);
}
