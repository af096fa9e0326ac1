/*
 * Offers the device's forms in a choice and stores the picked one as a group of five settings. The
 * list comes from the Forms panel, while the items hold their own copies; item 0 stands for no
 * form, and the code that fills and selects relies on that place. Binding fills the list first and
 * then attaches the handlers. A pick goes from the item through the setting's table entry into the
 * record, and the selection is then made again from the stored id. Changes of the record or the
 * list come back the same way, through a refill that ends with selecting by id.
 */
#include "wxUI/panels/forms/form_choice.h"

#include <memory>

#include "app/printer_driver_app.h"
#include "app/set_instances.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/panels/panel_names.h"

// Registers the class with wxWidgets' run-time type information, so it can be created by name;
// this needs a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcFormChoice, PdCcChoice);

namespace {

// An item that owns its copy of the form; a clone copies the form too.
class FormItem final : public TvCcChoice::TvCcChoiceContainer {
public:
    // The base is built before m_form exists, so it starts with a null pointer and SetData
    // supplies the address of the copy afterwards. For no form the data stays null, which is how
    // GetForm tells that item from the others.
    FormItem(DeviceForm const* form, wxString const& text)
        : TvCcChoiceContainer(PdFormId(form), static_cast<void*>(nullptr), text) {
        if (form == nullptr) return;
        m_form = std::make_unique<DeviceForm>(*form);
        SetData(m_form.get());
    }
    // Passing the form through the constructor gives the clone a pointer to its own copy; a copied
    // pointer would dangle once this item is deleted.
    FormItem* Clone() const override { return new FormItem(m_form.get(), GetText()); }

private:
    std::unique_ptr<DeviceForm> m_form;
};

// Converts a plain number to the type the group's constructor takes for this setting, without a
// range check.
template <typename Dt>
typename Dt::ConstMember_t ValueOf(unsigned long long number) {
    return static_cast<typename Dt::ConstMember_t>(number);
}

// The group's five settings from the form as one change; no form stores -1, 0, 2, 2 and 3. The
// id goes with the others also when it stays: a change of the details alone leaves the rules
// without the form they belong to, and they drop it.
template <typename Group>
void SetFormGroup(PrinterDriverApp& app, DeviceForm const* form) {
    using Id = typename Group::template Setting_t<0>;
    using Pages = typename Group::template Setting_t<1>;
    using Resolution = typename Group::template Setting_t<2>;
    using Screening = typename Group::template Setting_t<3>;
    using Colour = typename Group::template Setting_t<4>;
    bool const none = form == nullptr;
    // The numbers for no form lie just past those the text functions below know: 2 after
    // resolutions and screenings 0 and 1, and 3 after colour modes 0 to 2.
    Group values(ValueOf<Id>(PdFormId(form)),
                 ValueOf<Pages>(none ? 0u : static_cast<unsigned int>(form->pageCount)),
                 ValueOf<Resolution>(none ? 2u : static_cast<unsigned int>(form->resolution)),
                 ValueOf<Screening>(none ? 2u : static_cast<unsigned int>(form->customScreen)),
                 ValueOf<Colour>(none ? 3u : static_cast<unsigned int>(form->colorMode)), nullptr,
                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    app.SetValuesWithUndo(PdSetMode_e::NewAction, values);
}

struct FormSetting {
    PdCoreDataMember const& member;
    unsigned long noFormTextId;
    // The function pointer picks the group's instantiation of SetFormGroup at run time, so the
    // handler needs no case per setting.
    void (*set)(PrinterDriverApp& app, DeviceForm const* form);
};

// Null means the setting is not one of the three that hold a form. The table is static, so a
// returned entry stays valid after the call.
FormSetting const* FindFormSetting(PdBoundSetting const& setting) {
    static FormSetting const settings[] = {
        {PdGetCoreDataMember<DtJobForm>(), L10N_OPT_JOBFORM_NOFORM, SetFormGroup<PdJobFormGroup_t>},
        {PdGetCoreDataMember<DtPrepend>(), L10N_OPT_PREPEND_NOFORM, SetFormGroup<PdPrependGroup_t>},
        {PdGetCoreDataMember<DtAppend>(), L10N_OPT_APPEND_NOFORM, SetFormGroup<PdAppendGroup_t>},
    };
    for (FormSetting const& entry : settings)
        if (setting == PdBoundSetting::Record(entry.member)) return &entry;
    return nullptr;
}

// The Forms panel the choice lists the forms of: the panel it sits on, else the main window's.
FormsPanel* FindFormsPanel(wxWindow* choice) {
    // A Forms panel among the parents wins. A panel without a main dialog is passed over, but the
    // first one that has a dialog settles the result, even if that is null.
    for (wxWindow* window = choice->GetParent(); window != nullptr; window = window->GetParent()) {
        if (auto* forms = dynamic_cast<FormsPanel*>(window)) return forms;
        auto* panel = dynamic_cast<Base4Panels*>(window);
        if (panel == nullptr || panel->GetMainDialog() == nullptr) continue;
        PdPanelEntry const* entry = panel->GetMainDialog()->FindPanelEntry(PdPanelName::kForms);
        return entry != nullptr ? dynamic_cast<FormsPanel*>(entry->panel.get()) : nullptr;
    }
    return nullptr;
}

wxString Text(PrinterDriverApp& app, unsigned long id) { return app.LocalizeFeature(id); }

}  // namespace

// 1 stands for 1200 and 0 for 600; another number, such as the 2 stored for no form, gives an
// empty text.
wxString PdFormResolutionText(PrinterDriverApp& app, int resolution) {
    if (resolution == 1) return Text(app, L10N_FORMS_LBL_RESOLUTION_1200);
    if (resolution == 0) return Text(app, L10N_FORMS_LBL_RESOLUTION_600);
    return {};
}

wxString PdFormColorText(PrinterDriverApp& app, int colorMode) {
    switch (colorMode) {
        case 0:
            return Text(app, L10N_FORMS_LBL_COLORMODE_AUTO);
        case 1:
            return Text(app, L10N_FORMS_LBL_COLORMODE_COLOR);
        case 2:
            return Text(app, L10N_FORMS_LBL_COLORMODE_GRAY);
        default:
            return {};
    }
}

wxString PdFormScreenText(PrinterDriverApp& app, int customScreen) {
    if (customScreen == 1) return Text(app, L10N_FORMS_LBL_SCREENINGMODE_CUSTOM);
    if (customScreen == 0) return Text(app, L10N_FORMS_LBL_SCREENINGMODE_FIXED);
    return {};
}

// Clears the items while the object is still a PdCcFormChoice; in a base destructor, virtual calls
// would no longer reach this class.
PdCcFormChoice::~PdCcFormChoice() { ClearAllItems(); }

PrinterDriverApp* PdCcFormChoice::GetPanelApp() const {
    FormsPanel* const panel = GetFormsPanel();
    return panel != nullptr ? panel->GetApp() : nullptr;
}

// Settings without a form, or a missing app, get the plain choice's binding. Without a Forms panel
// the handlers are still attached, but no items are added here.
void PdCcFormChoice::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                   wxWindow* label) {
    FormSetting const* const formSetting = FindFormSetting(setting);
    if (formSetting == nullptr || app == nullptr) {
        PdCcChoice::BindToSetting(setting, app, label);
        return;
    }
    // Kept for AppendFeatureOptions, which is not given the text id.
    m_nNoFormTextId = formSetting->noFormTextId;
    SetLabelWindow(label, app, setting.GetLabelId());
    auto const id = static_cast<unsigned int>(setting.GetNumber(*app));
    if (m_pFormsPanel.get() == nullptr) m_pFormsPanel = FindFormsPanel(this);
    if (FormsPanel* const panel = GetFormsPanel()) {
        // Must come before FillForms, which leaves item 0 alone only if it finds an item without a
        // form there.
        InsertNoFormItem(app, m_nNoFormTextId);
        if (panel->GetDeviceForms().empty()) panel->RefreshForms(true);
        FillForms(panel->GetDeviceForms(), id);
    }
    PdBindControl<PdCcFormChoice>(this, app, setting, &PdCcFormChoice::OnFormSelected);
    using Member = void (PdCcFormChoice::*)(PdUpdateFlags, BindablePrivateDataEx const&);
    using Listener =
        SecondaryCoreDataMemberListenerWithData<PdCcFormChoice, Member, BindablePrivateDataEx>;
    // A second listener on the same setting, for refreshes that announce a changed list and not a
    // new value; OnFormsChanged ignores the rest.
    app->AddSecondaryCoreDataListener(
        setting.Trait(*app),
        TvSharedPointer<SecondaryCoreDataListener>(new Listener(
            this, &PdCcFormChoice::OnFormsChanged, BindablePrivateDataEx(app, this, setting))));
}

// Searches for the panel again if binding found none, and falls back to the feature's plain
// options if there is still none. Otherwise the result is -1 whatever is selected, as FillForms
// has already made the selection.
int PdCcFormChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                         unsigned long value) {
    if (app == nullptr) return -1;
    if (m_pFormsPanel.get() == nullptr) m_pFormsPanel = FindFormsPanel(this);
    FormsPanel* const panel = GetFormsPanel();
    if (panel == nullptr) return PdCcChoice::AppendFeatureOptions(feature, app, value);
    if (GetItemCount() == 0) InsertNoFormItem(app, m_nNoFormTextId);
    if (panel->GetDeviceForms().empty()) panel->RefreshForms(true);
    FillForms(panel->GetDeviceForms(), static_cast<unsigned int>(value));
    return -1;
}

void PdCcFormChoice::InsertNoFormItem(PrinterDriverApp* app, unsigned long textId) {
    // GetForm is also null for an item without a container, so HasItemData is asked too before the
    // item counts as present.
    if (GetItemCount() > 0 && GetForm(0) == nullptr && HasItemData(0)) return;
    InsertItem(app != nullptr ? app->LocalizeFeature(textId) : wxString(), 0,
               new FormItem(nullptr, wxString()));
    // The flag keeps a second listener from being added when the item is inserted again after the
    // list was cleared.
    if (app == nullptr || m_bNoFormListened) return;
    m_bNoFormListened = true;
    using Listener =
        LocalizationMemberListener<PdCcFormChoice,
                                   void (PdCcFormChoice::*)(PrinterDriverApp*, unsigned long)>;
    app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(
                                     new Listener(this, &PdCcFormChoice::OnNoFormTextChanged)),
                                 false, textId);
}

// Null stands for the no-form item as well as for a missing container. The form belongs to the
// item, so the pointer is good only until that item is replaced or deleted.
DeviceForm const* PdCcFormChoice::GetForm(unsigned index) const {
    TvCcValueContainer const* const item = GetItemContainer(index);
    return item != nullptr ? static_cast<DeviceForm const*>(item->GetData()) : nullptr;
}

DeviceForm const* PdCcFormChoice::GetSelectedForm() const {
    int const selection = GetSelection();
    return selection >= 0 ? GetForm(static_cast<unsigned>(selection)) : nullptr;
}

// Matches items and forms by position and touches only what differs. With items none, A, B, C and
// a new list A, C: A stays, B is replaced by C, and the old C is deleted as left over.
void PdCcFormChoice::FillForms(std::list<DeviceForm> const& forms, unsigned int id) {
    FormsPanel* const panel = GetFormsPanel();
    if (panel == nullptr) return;
    // Has to be paired with the Thaw below, and its result tells whether events must be switched
    // on again there; an early return in between would skip both.
    bool const enableEvents = BeginFill(0);
    {
        // Attached only once an item really changes, so a refill with an equal list does not lock
        // the control.
        UpdateLock lock;
        unsigned index = GetItemCount() > 0 && GetForm(0) == nullptr ? 1 : 0;
        for (DeviceForm const& form : forms) {
            DeviceForm const* const held = GetForm(index);
            if (index >= GetItemCount()) {
                lock.Attach(this);
                AppendItem(wxString::FromUTF8(form.name),
                           new FormItem(&form, GetFormDescription(&form)));
            } else if (held == nullptr || !(*held == form)) {
                lock.Attach(this);
                DeleteItem(index);
                InsertItem(wxString::FromUTF8(form.name), index,
                           new FormItem(&form, GetFormDescription(&form)));
            }
            // Done for kept items too, since a form can become usable or unusable without changing
            // itself.
            if (panel->IsFormUsable(&form))
                EnableValue(PdFormId(&form));
            else
                DisableValue(PdFormId(&form));
            ++index;
        }
        while (GetItemCount() > index) {
            lock.Attach(this);
            DeleteItem(GetItemCount() - 1);
        }
    }
    Thaw();
    if (enableEvents) SetEvtHandlerEnabled(true);
    // Comes last because it needs the finished items and their usability, and runs with events
    // switched back on if the fill had switched them off.
    SelectForm(id);
}

// Returns early if the right item is already selected. Without a panel, usability cannot be asked
// and counts as given.
void PdCcFormChoice::SelectForm(unsigned int id) {
    FormsPanel* const panel = GetFormsPanel();
    auto const usable = [panel](DeviceForm const* form) {
        return panel == nullptr || panel->IsFormUsable(form);
    };
    int const selection = GetSelection();
    if (selection >= 0) {
        DeviceForm const* const form = GetForm(static_cast<unsigned>(selection));
        if (form != nullptr && PdFormId(form) == id && usable(form)) return;
        if (id == kPdNoFormId && form == nullptr && selection == 0) return;
    }
    unsigned const count = GetItemCount();
    if (count == 0) return;
    if (id == kPdNoFormId) {
        SetSelection(0, false);
        return;
    }
    // Starts at 1 because item 0 is the no-form item.
    for (unsigned k = 1; k < count; ++k) {
        DeviceForm const* const form = GetForm(k);
        if (form != nullptr && PdFormId(form) == id && usable(form)) {
            SetSelection(static_cast<int>(k), false);
            return;
        }
    }
    // Unreachable so far: the stored form may well exist.
    if (panel != nullptr && !panel->AreFormsKnown()) {
        SetSelection(wxNOT_FOUND, false);
        return;
    }
    // Reached when the forms are known and the id is missing or unusable. For a stored id 7
    // without an item, an unknown list leaves nothing selected, while a known one falls back to
    // item 0.
    SetSelection(0, true);
}

wxString PdCcFormChoice::GetFormDescription(DeviceForm const* form) const {
    PrinterDriverApp* const app = GetPanelApp();
    if (app == nullptr || form == nullptr) return {};
    // The cast makes the argument's type match %u, which wxString::Format checks.
    return Text(*app, L10N_FORMS_LBL_PAGECOUNT) + ": " +
           wxString::Format("%u", static_cast<unsigned int>(form->pageCount)) + "\n" +
           Text(*app, L10N_FORMS_LBL_CURRENTPAGESIZE) + ": " + wxString::FromUTF8(form->pageSize) +
           "\n" + Text(*app, L10N_FORMS_LBL_CURRENTRESOLUTION) + ": " +
           PdFormResolutionText(*app, form->resolution) + "\n" +
           Text(*app, L10N_FORMS_LBL_CURRENTCOLORMODE) + ": " +
           PdFormColorText(*app, form->colorMode) + "\n" +
           Text(*app, L10N_FORMS_LBL_CURRENTSCREENTYPE) + ": " +
           PdFormScreenText(*app, form->customScreen);
}

void PdCcFormChoice::OnFormSelected(wxEvent& event, BindablePrivateDataEx* data) {
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    if (app == nullptr) return;
    int const selection = GetSelection();
    FormSetting const* const setting = FindFormSetting(data->GetSetting());
    // The change may destroy this control while it is dispatched, so what follows goes through a
    // weak reference.
    wxWeakRef<wxWindow> const self(this);
    if (setting != nullptr && selection >= 0 && static_cast<unsigned>(selection) < GetItemCount()) {
        DeviceForm const* const chosen = GetForm(static_cast<unsigned>(selection));
        // A disabled form is not stored, but the record is still shown afterwards, which takes the
        // selection back to the stored form.
        if (chosen == nullptr || !IsValueDisabled(PdFormId(chosen))) {
            // The item may go while the change is dispatched: the set works on a copy.
            std::unique_ptr<DeviceForm> const form =
                chosen != nullptr ? std::make_unique<DeviceForm>(*chosen) : nullptr;
            setting->set(*app, form.get());
        }
        // The id is read from the record again, since the rules may have altered it. On false the
        // handler leaves without touching the control's members.
        if (!PdShowRecordAfterSet(self, data, [&](PrinterDriverApp& now) {
                SelectForm(static_cast<unsigned int>(data->GetSetting().GetNumber(now)));
            }))
            return;
    }
    if (FormsPanel* const panel = GetFormsPanel()) panel->ShowPreview(GetSelectedForm(), this);
}

// One call is enough in either case, because FillForms ends in SelectForm itself.
void PdCcFormChoice::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    auto const id = static_cast<unsigned int>(setting.GetNumber(app));
    // The update may come before the refill of a new list: the items follow the list first,
    // so that no form falls back for want of its item.
    if (FormsPanel* const panel = GetFormsPanel())
        FillForms(panel->GetDeviceForms(), id);
    else
        SelectForm(id);
    if (FormsPanel* const panel = GetFormsPanel()) panel->ShowPreview(GetSelectedForm(), this);
}

void PdCcFormChoice::OnFormsChanged(PdUpdateFlags flags, BindablePrivateDataEx const& data) {
    FormsPanel* const panel = GetFormsPanel();
    PrinterDriverApp* const app = PdBoundApp(&data);
    // Lets through only updates flagged as refreshes; the stored id stays as it is and the items
    // are matched to the new list.
    if (panel == nullptr || app == nullptr || !flags.IsSet(kCoreDataRefreshOnly)) return;
    FillForms(panel->GetDeviceForms(),
              static_cast<unsigned int>(data.GetSetting().GetNumber(*app)));
}

void PdCcFormChoice::OnNoFormTextChanged(PrinterDriverApp* app, unsigned long textId) {
    // Item 0 must still be the no-form item, or the text would overwrite a form's name.
    if (app == nullptr || GetItemCount() == 0 || GetForm(0) != nullptr) return;
    wxString const text = app->LocalizeFeature(textId);
    if (GetString(0) == text) return;
    int const selection = GetSelection();
    SetString(0, text);
    // If the renamed item was selected, it is selected again after the change; another selection
    // is left alone.
    if (selection == 0) SetSelection(0, false);
}
