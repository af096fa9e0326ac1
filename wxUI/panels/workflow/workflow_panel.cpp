/*
 * Most of the work sits in a constant table that gives each setting its kind of control, its
 * length limits and its character filter, and the base class binds controls from that table.
 * Initialize lets the base go first, then writes the group captions, sets up the keychain buttons
 * and hides two windows. BindFeature hands one setting's control to another parent and reads the
 * same table for the path field, so the limits need changing in one place.
 */
#include "wxUI/panels/workflow/workflow_panel.h"

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(WorkflowPanel, Base4Panels);

namespace {

// The two numbers of a text or password row are its least and greatest length: (0, 193) takes an
// empty path and stops at 193 characters. With a least length of 1, clearing the field leaves the
// stored value as it was.
constexpr PdPanelRow kRows[] = {
    // Radio buttons side by side on the page, a drop-down list elsewhere.
    PdRadioRow<DtSendEMail>().ChoiceElsewhere(),
    PdTextRow<DtSendEMailAddress>(0, 250, kTvCcTextAsciiWithoutSpaceOrQuote),
    // Some translations of their items are wider than the layout's choices.
    PdChoiceRow<DtPrintMode>().FitWidestItem(),
    PdChoiceRow<DtOutputMethod>().FitWidestItem(),
    PdTextRow<DtOutputMethodFolderName>(1, 64, kTvCcTextNoQuotesOrBreaks),
    PdPasswordRow<DtOutputMethodFolderNamePassword>(0, 64, kTvCcTextLettersDigitsSpace,
                                                    L10N_LBL_WAITMODEPASSWORDAGAIN),
    PdTextRow<DtOutputMethodUserBoxName>(0, 20, kTvCcTextNoQuotesOrBreaks),
    PdTextRow<DtWaitModeSecurePrintId>(1, 8, kTvCcTextLettersDigitsSpace),
    PdPasswordRow<DtWaitModePassword>(1, 8, kTvCcTextLettersDigitsSpace,
                                      L10N_LBL_WAITMODEPASSWORDAGAIN),
    PdTextRow<DtFileName>(0, 63, kTvCcTextNoQuotesOrBreaks),
    PdCheckBoxRow<DtUsePdfVt2FilePath>(),
    // Never offered on its own for the General panel: it comes with its check box.
    PdTextRow<DtPdfVt2FilePath>(0, 193, kTvCcTextPathCharacters).Lists(kPanelFeaturesBound),
    PdCheckBoxRow<DtEncryptPdf>(),
    PdPasswordRow<DtPdfPassword>(1, 32, kTvCcTextPrintableAscii, L10N_LBL_PDFPASSWORDAGAIN),
    PdCheckBoxRow<DtAddShowpage>(),
};

constexpr PdPanelCaption kCaptions[] = {
    {"WORKFLOW_GRP_WORKFLOW", L10N_WORKFLOW_GRP_WORKFLOW},
    {"WORKFLOW_GRP_SENDEMAIL", L10N_WORKFLOW_GRP_SENDEMAIL},
    {"WORKFLOW_GRP_PRINTMODE", L10N_WORKFLOW_GRP_PRINTMODE},
    {"WORKFLOW_GRP_OUTPUTMETHOD", L10N_WORKFLOW_GRP_OUTPUTMETHOD},
};

}  // namespace

std::span<PdPanelRow const> WorkflowPanel::GetPanelRows() const { return kRows; }

PanelControlData WorkflowPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                            std::list<PanelFeatureEntry> const& features) {
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    // Without another parent the path field is not added, since it has a row of its own on the
    // panel.
    if (featureId != PdFeatureIdOf<DtUsePdfVt2FilePath>() || otherParent == nullptr ||
        data.control == nullptr)
        return data;
    // The path's row has to stay in kRows, because the pointer found here is dereferenced at once.
    PdPanelRow const* const pathRow = PdFindPanelRow(kRows, PdFeatureIdOf<DtPdfVt2FilePath>());
    PanelControlData path = PdBindPanelRowControl(*this, *pathRow, otherParent);
    if (path.control == nullptr) return data;
    // With an empty name, a search by the layout's name cannot pick this copy instead of the
    // panel's own field.
    path.control->SetName(wxEmptyString);
    if (path.label != nullptr)
        data.extraItems.push_back(
            new wxSizerItem(path.label, PanelControlData::GetExtraItemSizerFlags()));
    data.extraItems.push_back(new wxSizerItem(path.control, path.sizerFlags));
    // Splicing moves the entries over and leaves the path's own list empty.
    data.extraWindows.splice(data.extraWindows.end(), path.extraWindows);
    return data;
}

void WorkflowPanel::Initialize() {
    Base4Panels::Initialize();
    if (GetApp() == nullptr) return;
    PdCaptionPanelBoxes(*this, kCaptions);
    SetUpKeyChainButtons();
    for (char const* hidden : {"WORKFLOW_LBL_SENDTOSERVER", "WORKFLOW_CH_SENDTOSERVER"})
        TvCcShow(TvCcFindWindow(hidden, this, nullptr), false);
}
