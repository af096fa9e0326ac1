#include "wxUI/panels/marks/marks_panel.h"

#include <wx/button.h>
#include <wx/dcclient.h>

#include "app/printer_driver_app.h"
#include "app/size_texts.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/paper_extensions/paper_extensions_dialog.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustration_windows.h"

wxIMPLEMENT_DYNAMIC_CLASS(MarksPanel, Base4Panels);

namespace {

constexpr char const kPreviewWindow[] = "MARKS_IMG_CUTMARKS";
constexpr char const kCustomSizeButton[] = "MARKS_BTN_TRIMLINECUSTOMSIZE";
// As wide as the General panel's other choices.
constexpr int kOtherParentChoiceWidth = 200;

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

// The trim line's own size choice: the layout's, or a new one on the other parent.
PdCcTrimLineSizeChoice* TrimLineSizeChoice(Base4Panels& panel, PdPanelRow const& row,
                                           wxWindow* otherParent) {
    if (otherParent == nullptr)
        return static_cast<PdCcTrimLineSizeChoice*>(TvCcFindWindow(
            PdPanelRowControlName(panel, row), &panel, wxCLASSINFO(PdCcTrimLineSizeChoice)));
    auto* const choice = new PdCcTrimLineSizeChoice;
    choice->Create(otherParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                   wxDefaultValidator, wxChoiceNameStr);
    choice->SetMinSize(wxSize(kOtherParentChoiceWidth, -1));
    choice->SetMaxSize(wxSize(kOtherParentChoiceWidth, -1));
    return choice;
}

// The "Custom Size…" button beside the choice, on the page or new on the other parent: it opens
// the trim line's custom-size dialog and follows the trim-line size's enabled and shown state.
void BindCustomSizeButton(Base4Panels& panel, PrinterDriverApp& app, PanelControlData& data,
                          wxWindow* otherParent) {
    wxButton* button = nullptr;
    if (otherParent != nullptr)
        button = new wxButton(otherParent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, wxButtonNameStr);
    else
        button = static_cast<wxButton*>(
            TvCcFindWindow(kCustomSizeButton, &panel, wxCLASSINFO(wxButton)));
    if (button != nullptr) {
        app.LocalizeWindow(button, L10N_MARKS_BTN_TRIMLINECUSTOMSIZE);
        if (auto* const marks = dynamic_cast<MarksPanel*>(&panel))
            button->Bind(wxEVT_BUTTON, &MarksPanel::OnTrimLineCustomSize, marks);
        if (otherParent != nullptr)
            data.extraItems.push_back(new wxSizerItem(
                button, PanelControlData::GetExtraItemSizerFlags().Border(wxALL, 0)));
        panel.BindWindowToFeatures({app.GetCoreData().Member<DtTrimLineSize>()}, button);
    }
}

PanelControlData BindTrimLineSize(Base4Panels& panel, PdPanelRow const& row,
                                  wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return {};
    PanelControlData data;
    if (PdCcTrimLineSizeChoice* const choice = TrimLineSizeChoice(panel, row, otherParent)) {
        PdDataTrait const& setting = app->GetCoreData().Member<DtTrimLineSize>();
        data.control = choice;
        data.bindable = choice;
        data.label = GetOrCreatePanelLabel(&panel, "TRIMLINESIZE", otherParent);
        data.sizerFlags = GetDefaultSizerFlags<PdCcChoice>();
        choice->BindToSetting(setting, app, data.label);
        PanelBindOptionsBase options;
        options.panel = &panel;
        options.ownPlacement = row.ownIcon;
        options.otherParentPlacement = row.otherIcon;
        if (PdCcConstraintIcon* icon = AttachConstraintIcon(options, choice, setting, otherParent))
            data.AddWindow(icon);
    }
    BindCustomSizeButton(panel, *app, data, otherParent);
    return data;
}

// The cut-mark type is listed twice: radio buttons on the page, a choice on the General panel.
constexpr PdPanelRow kRows[] = {
    PdChoiceRow<DtCutMarks>(),
    PdRadioRow<DtCutMarkScope>(),
    PdCheckBoxRow<DtCutMarkDuplex>(),
    PdRadioRow<DtCutMarkType>().Lists(kPanelFeaturesBound),
    PdChoiceRow<DtCutMarkType>().Lists(kPanelFeaturesCustomizable),
    PdSpinRow<DtCutLength>(kCutLength),
    PdSpinRow<DtCutMarkHoriShift>(kHorizontalShift),
    PdSpinRow<DtCutMarkVertShift>(kVerticalShift),
    PdChoiceRow<DtTrimLine>(),
    PdCheckBoxRow<DtTrimUsePdfTrimBox>(),
    PdChoiceRow<DtTrimLineSize>().Composite(BindTrimLineSize),
    PdSpinRow<DtTrimLineMargin>(kTrimMargin),
    PdChoiceRow<DtTrimLineColor>(),
    PdSpinRow<DtTrimLineWidth>(kLineWidth),
};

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
    if (type >= gc_dfCutMarkType.optionCount) type = gc_dfCutMarkType.defaultOption;
    return app.LocalizeFeature(static_cast<unsigned long>(gc_dfCutMarkType.options[type].labelId));
}

}  // namespace

wxString const& MarksPanel::GetPanelKey() const {
    static wxString const s_key = "MARKS";
    return s_key;
}

std::span<PdPanelRow const> MarksPanel::GetPanelRows() const { return kRows; }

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
    RefreshWindowOnFeatures([row](PdCoreData const& core, std::list<PdDataTraitReference>& settings,
                                  wxWindow*) { row->traits(core, settings); },
                            preview);
}

void MarksPanel::OnPaintCutMarksPreview(wxPaintEvent& event) {
    PrinterDriverApp* const app = GetApp();
    PdIllustrationWindow const* const row = PdFindIllustrationWindow(kPreviewWindow);
    if (app == nullptr || row == nullptr) {
        wxPaintDC unpainted(dynamic_cast<wxWindow*>(event.GetEventObject()));
        return;
    }
    PdPaintIllustration(event, *row, app->GetCoreData(), GetCutMarksPreviewCaption());
}

PdIllustrationCaption MarksPanel::GetCutMarksPreviewCaption() const {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return {};
    PdCoreData const& core = app->GetCoreData();
    CutMarksCaption const chosen =
        ChooseCutMarksCaption(core, CutMarkTypeLabel(*app, core), GetTrimLineSizeText(app, 0));
    return {chosen.caption, chosen.icon};
}

void MarksPanel::OnTrimLineCustomSize(wxCommandEvent& event) {
    event.Skip();
    ShowPaperExtensionsDialog(GetApp(), PaperExtensions_TrimLine);
}
