/*
 * Connects the Forms panel's controls with the job record and the forms stored on the printer. A
 * table of rows describes the bound settings, and BindFormChoice builds the form choices, either
 * on the panel or as copies elsewhere that refer back to it. Initialize looks up the remaining
 * controls by name and attaches their handlers. Gathering, panel refreshes and changed job
 * settings all lead to RefreshForms, while IsFormUsable and FindDeviceForm answer questions about
 * the forms held in m_deviceForms.
 */
#include "wxUI/panels/forms/forms_panel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/forms/form_choice.h"
#include "wxUI/panels/forms/form_usability.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/preview/illustration_binding.h"

wxIMPLEMENT_DYNAMIC_CLASS(FormsPanel, Base4Panels);

namespace {

// A form choice of the panel, or a copy on another parent with the button that fetches the
// stored forms again.
PanelControlData BindFormChoice(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    auto* const forms = dynamic_cast<FormsPanel*>(&panel);
    // Returns empty data when the row cannot be bound, which includes a panel that is not a
    // FormsPanel.
    if (app == nullptr || member == nullptr || forms == nullptr) return {};
    wxString const name = wxString::FromUTF8(member->name).Upper();
    PdCcFormChoice* choice = nullptr;
    // A copy is created here as a child of the other parent, which then owns the window; on the
    // panel itself the control already exists and is looked up by name.
    if (otherParent != nullptr) {
        choice = new PdCcFormChoice;
        choice->Create(otherParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                       wxDefaultValidator, "choice");
        // Equal minimum and maximum widths fix the width of the copy, so long form names cannot
        // stretch the other panel's layout.
        choice->SetMinSize(wxSize(kPdOtherParentWidth, -1));
        choice->SetMaxSize(wxSize(kPdOtherParentWidth, -1));
        // The copy does not sit on the Forms panel, so it is told where the stored forms are. The
        // choice keeps this as a weak reference.
        choice->SetFormsPanel(forms);
    } else {
        // The name is built from panel key, control kind and setting name in capitals, as in
        // FORMS_CH_JOBFORM, which Initialize looks up too. Renaming the window breaks both places.
        choice = static_cast<PdCcFormChoice*>(
            TvCcFindWindow(MakePanelControlName(panel.GetPanelKey(), "CH", name), &panel,
                           wxCLASSINFO(PdCcFormChoice)));
    }
    if (choice == nullptr) return {};
    PanelControlData data;
    data.control = choice;
    data.bindable = choice;
    // The label is fetched before binding because BindToSetting takes it as an argument.
    data.label = GetOrCreatePanelLabel(&panel, name, otherParent);
    data.sizerFlags = GetDefaultSizerFlags<PdCcChoice>();
    PdBoundSetting const setting = PdBoundSetting::Record(*member);
    choice->BindToSetting(setting, app, data.label);
    if (PdCcConstraintIcon* icon =
            PdAttachRowIcon(panel, row, choice, setting.Trait(*app), otherParent))
        data.AddWindow(icon);
    // The panel has its own gather button, so the rest, which builds a refresh button, is for
    // copies only.
    if (otherParent == nullptr) return data;
    // Loaded once and shared by the copies; scaling below works on picture and leaves this image
    // as loaded.
    static wxImage const s_refresh = TvCcLoadImage("FORMS_IMG_REFRESH");
    int const height = choice->GetBestSize().GetHeight() + 8;
    wxImage picture = s_refresh;
    // Shrinks the picture to leave 6 pixels of the button's height free and keeps its proportions.
    // With a choice 24 high the button is 32, the limit 26, and a 48 x 48 picture becomes 26 x 26.
    // The lower bound of 1 keeps a very narrow picture from being scaled to width 0.
    if (picture.IsOk() && picture.GetHeight() > height - 6)
        picture.Rescale(std::max(1, picture.GetWidth() * (height - 6) / picture.GetHeight()),
                        height - 6, wxIMAGE_QUALITY_HIGH);
    auto* button = new wxBitmapButton(otherParent, wxID_ANY, wxBitmap(picture), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW | wxBORDER_RAISED,
                                      wxDefaultValidator, "button");
    button->SetMaxSize(wxSize(-1, height));
    // The button belongs to another parent and may outlive the Forms panel. The weak reference
    // becomes null then, and a click does nothing instead of calling into a destroyed panel.
    wxWeakRef<FormsPanel> const target(forms);
    button->Bind(wxEVT_BUTTON, [target](wxCommandEvent& event) {
        if (target.get() != nullptr) target->OnGather(event);
    });
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(button, wxSizerFlags().Expand());
    data.extraItems.push_back(new wxSizerItem(sizer, PanelControlData::GetExtraItemSizerFlags()));
    return data;
}

// The repeat range, a plain page count: on the page the repeat mode's icon stands at its right,
// on another parent its own at its left.
constexpr PdPanelRow kRepeatRange =
    PdSpinRow<DtFormRepeatToPage>().Icons(kIconRightCentred, kIconLeftCentred);

// Gives the three form settings the same binding function, so their choices behave alike on the
// panel and as copies.
template <typename Dt>
constexpr PdPanelRow FormChoice() {
    return PdChoiceRow<Dt>().Composite(BindFormChoice);
}

constexpr PdPanelRow kRows[] = {
    FormChoice<DtJobForm>(),
    PdRadioRow<DtFormPrintPattern>(),
    // "FORMS_RB_FORMREPEATMODE_..." and "FORMS_SPIN_FORMREPEATTOPAGE"; on another parent a
    // choice, then the range with its label.
    PdChoiceRow<DtFormRepeatMode>()
        .Named("FORMREPEAT")
        .Lists(kPanelFeaturesCustomizable)
        .RepeatRange(kRepeatRange)
        .PairParts(PdBoundParts::kLabelAndIcon),
    FormChoice<DtPrepend>(),
    FormChoice<DtAppend>(),
};

constexpr PdPanelCaption kCaptions[] = {
    {"FORMS_GRP_FORMS", L10N_FORMS_GRP_FORMS},
    {"FORMS_GRP_PREVIEW", L10N_FORMS_GRP_PREVIEW},
    {"FORMS_GRP_FORMSPERPAGESETTINGS", L10N_FORMS_GRP_FORMSPERPAGESETTINGS},
};

constexpr PdPanelCaption kPreviewCaptions[] = {
    {"FORMS_LBL_CURRENTPAGENUMBER", L10N_FORMS_LBL_CURRENTPAGENUMBER},
    {"FORMS_LBL_CURRENTPAGESIZE", L10N_FORMS_LBL_CURRENTPAGESIZE},
    {"FORMS_LBL_CURRENTRESOLUTION", L10N_FORMS_LBL_CURRENTRESOLUTION},
    {"FORMS_LBL_CURRENTCOLORMODE", L10N_FORMS_LBL_CURRENTCOLORMODE},
    {"FORMS_LBL_CURRENTSCREENTYPE", L10N_FORMS_LBL_CURRENTSCREENTYPE},
    {"FORMS_LBL_PASSWORD", L10N_FORMS_LBL_PASSWORD},
    {"FORMS_LBL_FORMREPEATMODE", L10N_FORMS_LBL_FORMREPEATMODE},
};

// Searching by class as well as by name is what makes the static_cast valid. The result can be
// null, so callers test it before use.
template <typename W>
W* Find(wxWindow* panel, char const* name) {
    return static_cast<W*>(TvCcFindWindow(name, panel, wxCLASSINFO(W)));
}

wxButton* FindButton(wxWindow* panel, char const* name, PrinterDriverApp& app,
                     unsigned long textId) {
    auto* const button = Find<wxButton>(panel, name);
    if (button != nullptr) app.LocalizeWindow(button, textId);
    return button;
}

}  // namespace

// Removes the per-page rows from the last to the first, so the indexes of the remaining rows do
// not shift. The loop ends only because DeleteFormRow lowers the row count; a version that could
// leave a row in place would hang here. The child windows still exist at this point, as the wx
// base destructor destroys them later.
FormsPanel::~FormsPanel() {
    if (m_pPageFormsList == nullptr) return;
    while (m_pPageFormsList->GetRowCount() > 0) DeleteFormRow(m_pPageFormsList->GetRowCount() - 1);
}

// The span refers to a table with static lifetime, so callers may keep it.
std::span<PdPanelRow const> FormsPanel::GetPanelRows() const { return kRows; }

// The forms set for single pages have no entry in kRows, so their setting is added by hand to
// those the base class reports.
void FormsPanel::GetRelatedTraits(std::list<PdDataTraitReference>& settings) {
    Base4Panels::GetRelatedTraits(settings);
    if (PrinterDriverApp* const app = GetApp())
        settings.push_back(app->GetCoreData().Member<DtPageSpecificForms>());
}

void FormsPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    if (wxButton* gather = FindButton(this, "FORMS_BTN_GATHER", *app, L10N_FORMS_BTN_GATHER)) {
        // Kept as the fallback for OnGather when the event does not name a window.
        m_pGatherButton = gather;
        gather->Bind(wxEVT_BUTTON, &FormsPanel::OnGather, this);
    }
    m_pResultPanel = Find<PdCcSuccessFailurePanel>(this, "FORMS_PNL_RESULT");
    m_pJobFormChoice = Find<PdCcFormChoice>(this, "FORMS_CH_JOBFORM");
    m_pPrependChoice = Find<PdCcFormChoice>(this, "FORMS_CH_PREPEND");
    m_pAppendChoice = Find<PdCcFormChoice>(this, "FORMS_CH_APPEND");
    // The handler is attached to the panel's own choices; copies on other parents are not covered
    // by this loop.
    for (PdCcFormChoice* choice : {m_pJobFormChoice, m_pPrependChoice, m_pAppendChoice})
        if (choice != nullptr) choice->Bind(wxEVT_SET_FOCUS, &FormsPanel::OnChoiceFocus, this);
    InitializePreview(*app);
    PdCaptionPanelBoxes(*this, kCaptions);
    PdCaptionPanelBoxes(*this, kPreviewCaptions);
    // Passing no class accepts any kind of window under this name.
    m_pPasswordLabel = TvCcFindWindow("FORMS_LBL_PASSWORD", this, nullptr);
    PdBindIllustrationWindow(*this, "FORMS_IMG_PRINTPATTERNPREVIEW");
    InitializePageForms(*app);
    // Comes last, after the preview's controls have been looked up, and starts with no form shown.
    ShowPreview(nullptr, nullptr);
}

void FormsPanel::InitializePreview(PrinterDriverApp& app) {
    // The extra parentheses mark the assignment inside the condition as intended; the block is
    // skipped when the control is absent.
    if ((m_pPageSlider = Find<PdCcSlider>(this, "FORMS_SLID_CURRENTPAGE"))) {
        using Listener = PdCcBindable::ConnectAllEventsFunctorWithoutData<FormsPanel>;
        // The slider is addressed as its bindable base, whose BindAllEvents takes the listener.
        PdCcBindable& bindable = *m_pPageSlider;
        bindable.BindAllEvents(TvSharedPointer<PdCcBindable::EventListener>(
            new Listener(this, &FormsPanel::OnPageSlider)));
    }
    m_pFormNameLabel = Find<wxStaticText>(this, "FORMS_LBL_CURRENTFORMNAME");
    m_pPageNumberLabel = Find<wxStaticText>(this, "FORMS_LBL_CURRENTPAGENUMBERVALUE");
    m_pPageSizeLabel = Find<wxStaticText>(this, "FORMS_LBL_CURRENTPAGESIZEVALUE");
    m_pResolutionLabel = Find<wxStaticText>(this, "FORMS_LBL_CURRENTRESOLUTIONVALUE");
    m_pColorModeLabel = Find<wxStaticText>(this, "FORMS_LBL_CURRENTCOLORMODEVALUE");
    m_pScreenTypeLabel = Find<wxStaticText>(this, "FORMS_LBL_CURRENTSCREENTYPEVALUE");
    m_pPreviewReasonLabel = Find<wxStaticText>(this, "FORMS_LBL_PREVIEWREASON");
    using Listener = LocalizationMemberListener<FormsPanel, void (FormsPanel::*)(PrinterDriverApp*,
                                                                                 unsigned long)>;
    app.AddLocalizationListener(
        TvSharedPointer<LocalizationListener>(new Listener(this, &FormsPanel::LocalizePreview)),
        false, static_cast<unsigned long>(-1));
    if ((m_pCopyButton =
             FindButton(this, "FORMS_BTN_COPYTOCLIPBOARD", app, L10N_FORMS_BTN_COPYTOCLIPBOARD)))
        m_pCopyButton->Bind(wxEVT_BUTTON, &FormsPanel::OnCopyToClipboard, this);
    if ((m_pDeleteButton =
             FindButton(this, "FORMS_BTN_DELETEFORM", app, L10N_FORMS_BTN_DELETEFORM)))
        m_pDeleteButton->Bind(wxEVT_BUTTON, &FormsPanel::OnDeleteForm, this);
    if ((m_pPasswordCtrl = Find<PdCcTextCtrl>(this, "FORMS_TXT_PASSWORD"))) {
        // Typing and Enter share one handler, so it must cope with a password that is still
        // incomplete.
        m_pPasswordCtrl->Bind(wxEVT_TEXT, &FormsPanel::OnPasswordText, this);
        m_pPasswordCtrl->Bind(wxEVT_TEXT_ENTER, &FormsPanel::OnPasswordText, this);
        // The length limit and the validator work together: one bounds the number of characters,
        // the other applies the password converter. wx clones the validator it is given, so the
        // converter itself stays with its provider.
        m_pPasswordCtrl->SetMaxLength(kPdFormPasswordMaxLength);
        m_pPasswordCtrl->SetValidator(*TvCcGetTextConverter(kPdFormPasswordConverter));
    }
    if ((m_pPreviewScroller = Find<wxScrolledWindow>(this, "FORMS_SCROLL_PREVIEW"))) {
        // One pixel per scroll unit, so scroll positions can be read directly as pixels.
        m_pPreviewScroller->SetScrollRate(1, 1);
        // The grid is painted, not erased: an erase handler's drawing lands on the siblings.
        m_pPreviewScroller->Bind(wxEVT_PAINT, &FormsPanel::OnPreviewBackground, this);
        m_pPreviewScroller->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                                 static_cast<Base4Panels*>(this));
    }
    if ((m_pPreviewImage = TvCcFindWindow("FORMS_IMG_PREVIEW", this, nullptr))) {
        m_pPreviewImage->Bind(wxEVT_PAINT, &FormsPanel::OnPreviewPaint, this);
        m_pPreviewImage->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                              static_cast<Base4Panels*>(this));
        // Hidden at first, as there is no page to show yet.
        m_pPreviewImage->Hide();
        // The three settings a form can be picked through; a further form setting would have to be
        // added here to refresh the preview image as well.
        std::list<PdDataTraitReference> const forms = {app.GetCoreData().Member<DtJobForm>(),
                                                       app.GetCoreData().Member<DtPrepend>(),
                                                       app.GetCoreData().Member<DtAppend>()};
        RefreshWindowOnFeatures(forms, m_pPreviewImage);
    }
}

void FormsPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    SizePageFormColumns();
    // Read-only and plug-in mode disable the list's cells as the rows are made.
    RefreshForms(true);
    // Later refreshes do not pick a form again, so a refresh does not move the preview back to the
    // first selected one.
    if (firstTime) PreviewFirstSelectedForm();
}

// A load can change which forms are selected, so the preview is chosen anew. This happens whatever
// the loaded flag says.
void FormsPanel::OnCoreDataLoaded(bool loaded) {
    Base4Panels::OnCoreDataLoaded(loaded);
    PreviewFirstSelectedForm();
}

void FormsPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // Skipped when forms are already known, and placed before the plug-in check, so it runs in
    // that mode too.
    if (m_deviceForms.empty()) RefreshForms(true);
    // In plug-in mode the panel is hidden and the method returns early, so no listener for the job
    // settings is added.
    if (app->IsVaskMode()) {
        if (PdPanelHost* const host = GetMainDialog())
            host->ShowPanel(PdPanelName::kForms, false, PdPanelShownBy::kProgram);
        return;
    }
    using Listener =
        SecondaryCoreDataMemberListener<FormsPanel, void (FormsPanel::*)(PdUpdateFlags)>;
    // Resolution, screening and colour mode are the settings PdIsFormUsable compares. If that
    // check starts to read another setting, it has to be listened to here too, or the greyed forms
    // go stale.
    PdCoreData& record = app->GetCoreData();
    app->AddSecondaryCoreDataListener(
        PrinterDriverApp::TraitList{record.Member<DtResolution>(), record.Member<DtScreeningMode>(),
                                    record.Member<DtColorMode>()},
        TvSharedPointer<SecondaryCoreDataListener>(
            new Listener(this, &FormsPanel::OnJobSettingsChanged)));
}

// Reacts only to changed values; other update notices leave the forms as they are.
void FormsPanel::OnJobSettingsChanged(PdUpdateFlags flags) {
    if (flags.IsSet(kCoreDataValueChanged)) RefreshForms(false);
}

// Without an application there is no job to compare with, and the form counts as usable.
bool FormsPanel::IsFormUsable(DeviceForm const* form) const {
    PrinterDriverApp* const app = GetApp();
    return app == nullptr || PdIsFormUsable(form, app->GetCoreData());
}

// Returns the first form with the id, or null. The pointer leads into m_deviceForms, so do not
// keep it across a change of that container.
DeviceForm const* FormsPanel::FindDeviceForm(unsigned int id) const {
    for (DeviceForm const& form : m_deviceForms)
        if (PdFormId(&form) == id) return &form;
    return nullptr;
}

// Serves the panel's gather button and the refresh buttons beside the copies. Read-only and
// plug-in mode leave the forms untouched.
void FormsPanel::OnGather(wxCommandEvent& event) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || app->IsReadOnly() || app->IsVaskMode()) return;
    // Shows the busy cursor until the method returns, by whichever path.
    wxBusyCursor const busy;
    auto* const clicked = dynamic_cast<wxWindow*>(event.GetEventObject());
    // The button that was clicked is the one to disable, which may sit on another panel. It is
    // held weakly because the refresh could destroy it.
    wxWeakRef<wxWindow> const button(clicked != nullptr ? clicked : m_pGatherButton);
    if (button.get() != nullptr) button->Disable();
    RefreshForms(true);
    // Tested again, since the reference turns null if the button was destroyed during the refresh.
    if (button.get() != nullptr) button->Enable();
}
