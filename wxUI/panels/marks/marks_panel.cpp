/*
 * Describes the Marks page as a constant table of rows, each tying one setting to a kind of
 * control, and hands it out through GetPanelRows. Initialize lets the base class set up first,
 * then captions the groups and ties the preview window to its paint handlers and to the settings
 * it is drawn from. Each paint fetches the application's current record and builds the caption
 * anew, so the panel keeps no copy that could go stale. The custom-size button reaches
 * OnTrimLineCustomSize through its own entry in the table.
 */
#include "wxUI/panels/marks/marks_panel.h"

#include <wx/dcclient.h>

#include "app/printer_driver_app.h"
#include "app/size_texts.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustration_windows.h"

wxIMPLEMENT_DYNAMIC_CLASS(MarksPanel, Base4Panels);

namespace {

// Serves both as the child window's name and as the key of its illustration row, so both lookups
// must use the same string.
constexpr char const kPreviewWindow[] = "MARKS_IMG_CUTMARKS";

// The metric unit text comes first and the inch text second; swapped, the field would label
// millimetres as inches.
constexpr PdSpinUnits kCutLength =
    PdLengthUnits(L10N_LBL_CUTLENGTHUNIT, L10N_LBL_CUTLENGTHUNITINCH);
constexpr PdSpinUnits kHorizontalShift =
    PdLengthUnits(L10N_LBL_CUTMARKHORISHIFTUNIT, L10N_LBL_CUTMARKHORISHIFTUNITINCH);
constexpr PdSpinUnits kVerticalShift =
    PdLengthUnits(L10N_LBL_CUTMARKVERTSHIFTUNIT, L10N_LBL_CUTMARKVERTSHIFTUNITINCH);
constexpr PdSpinUnits kTrimMargin =
    PdLengthUnits(L10N_LBL_TRIMLINEMARGINUNIT, L10N_LBL_TRIMLINEMARGINUNITINCH);
// Always points.
constexpr PdSpinUnits kLineWidth{{L10N_LBL_TRIMLINEWIDTHUNIT, 10, 1, 1}};

// The "Custom Size..." button behind the trim-line size opens the trim line's custom-size dialog.
constexpr PdRowButton kCustomSizeButton{"TRIMLINECUSTOMSIZE",
                                        PdFixedText<L10N_MARKS_BTN_TRIMLINECUSTOMSIZE>,
                                        PdPanelHandler<&MarksPanel::OnTrimLineCustomSize>, true};

// The cut-mark type: radio buttons on the page, a choice on the General panel, each listed as an
// entry of its own.
constexpr PdPanelRow kRows[] = {
    PdChoiceRow<DtCutMarks>(),
    PdRadioRow<DtCutMarkScope>(),
    PdCheckBoxRow<DtCutMarkDuplex>(),
    PdRadioRow<DtCutMarkType>().ChoiceElsewhere().ListedPerPlace(),
    PdSpinRow<DtCutLength>(kCutLength),
    PdSpinRow<DtCutMarkHoriShift>(kHorizontalShift),
    PdSpinRow<DtCutMarkVertShift>(kVerticalShift),
    PdChoiceRow<DtTrimLine>(),
    PdCheckBoxRow<DtTrimUsePdfTrimBox>(),
    // The custom sizes' names are the user's own, and some translations of the sizes are wider
    // than the layout's choice.
    PdChoiceRow<DtTrimLineSize, PdCcTrimLineSizeChoice>().Button(kCustomSizeButton).FitWidestItem(),
    PdSpinRow<DtTrimLineMargin>(kTrimMargin),
    PdChoiceRow<DtTrimLineColor>(),
    PdSpinRow<DtTrimLineWidth>(kLineWidth),
};

// These windows have no setting of their own, so no row captions them and they are listed here.
constexpr PdPanelCaption kCaptions[] = {
    {"MARKS_GRP_PREVIEW", L10N_MARKS_GRP_PREVIEW},
    {"MARKS_GRP_CUTMARKS", L10N_MARKS_GRP_CUTMARKS},
    {"MARKS_LBL_PRVCUTMARKS", L10N_MARKS_LBL_PRVCUTMARKS},
    {"MARKS_GRP_TRIMLINE", L10N_MARKS_GRP_TRIMLINE},
};

// The label of the record's cut-mark type; a value beyond the options names the default type,
// whose corner the icon then shows.
wxString CutMarkTypeLabel(PrinterDriverApp& app, PdCoreData const& core) {
    unsigned long type = static_cast<unsigned long>(core.Member<DtCutMarkType>().Val());
    // The options array is indexed directly below, so the bound has to be checked first: with
    // three options, a stored 7 would read past its end.
    if (type >= gc_dfCutMarkType.optionCount) type = gc_dfCutMarkType.defaultOption;
    return app.LocalizeFeature(static_cast<unsigned long>(gc_dfCutMarkType.options[type].labelId));
}

}  // namespace

std::span<PdPanelRow const> MarksPanel::GetPanelRows() const { return kRows; }

// Without an application only the base's part is done; without the illustration row or the preview
// window the captions are set but no picture is connected.
void MarksPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCaptionPanelBoxes(*this, kCaptions);
    PdIllustrationWindow const* const row = PdFindIllustrationWindow(kPreviewWindow);
    wxWindow* const preview = TvCcFindWindow(kPreviewWindow, this, nullptr);
    if (row == nullptr || preview == nullptr) return;
    preview->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground, this);
    preview->Bind(wxEVT_PAINT, &MarksPanel::OnPaintCutMarksPreview, this);
    // The row pointer is captured by value because the lambda is used after this method has
    // returned, when a reference to the local would dangle.
    RefreshWindowOnFeatures([row](PdCoreData const& core, std::list<PdDataTraitReference>& settings,
                                  wxWindow*) { row->traits(core, settings); },
                            preview);
}

void MarksPanel::OnPaintCutMarksPreview(wxPaintEvent& event) {
    PrinterDriverApp* const app = GetApp();
    PdIllustrationWindow const* const row = PdFindIllustrationWindow(kPreviewWindow);
    if (app == nullptr || row == nullptr) {
        // A paint handler has to create a wxPaintDC even when it draws nothing; on Windows the
        // area would otherwise stay invalid and paint events would keep coming.
        wxPaintDC unpainted(dynamic_cast<wxWindow*>(event.GetEventObject()));
        return;
    }
    PdPaintIllustration(event, *row, app->GetCoreData(), GetCutMarksPreviewCaption());
}

PdIllustrationCaption MarksPanel::GetCutMarksPreviewCaption() const {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return {};
    PdCoreData const& core = app->GetCoreData();
    // Both candidate texts are prepared before the choice is made, in the language current at this
    // call.
    CutMarksCaption const chosen =
        ChooseCutMarksCaption(core, CutMarkTypeLabel(*app, core), GetTrimLineSizeText(app, 0));
    return {chosen.caption, chosen.icon};
}

void MarksPanel::OnTrimLineCustomSize(wxCommandEvent& event) {
    // Skip lets the event travel on, so other handlers of the button still get the click.
    event.Skip();
    ShowPaperExtensionsDialog(GetApp(), PaperExtensions_TrimLine);
}
