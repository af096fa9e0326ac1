/*
 * Implements radio buttons that each write one option value to a setting, and the panel that
 * makes, binds and arranges a group of them. Binding a panel registers its own listener for the
 * enabled and shown state, creates missing buttons, binds each with its index as option value and
 * then places it in the panel's sizer. From there a click passes through the clicked button to the
 * setting, while changes made elsewhere come back to the buttons through their bindings. The
 * panel's width is settled last, since it depends on the localized labels, and is worked out again
 * on size and language changes.
 */
#include "wxUI/binding/radio_button.h"

#include <algorithm>
#include <cstdint>

#include "app/printer_driver_app.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioButton, TvCcRadioButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioPanel, TvCcRadioPanel);

namespace {

// Stands in for a label id where an option index has no option, and where a caller of
// OnLocalizationChange has no particular text to name.
constexpr unsigned long kNoTextId = static_cast<unsigned long>(-1);

// Capped at MaxOptions, so a larger count in a definition does not lead the loops past that limit.
unsigned long OptionCount(PdEnumFeature const& feature) {
    return std::min<unsigned long>(feature.optionCount, PdEnumFeature::MaxOptions);
}

// The window, then its label window when it has one.
void EnableWithLabel(wxWindow* window, wxWindow* label, bool enable) {
    window->Enable(enable);
    if (label != nullptr) label->Enable(enable);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PdCcRadioButton

PdCcRadioButton::~PdCcRadioButton() { SendDestroyEvent(); }

wxString const& PdCcRadioButton::GetNamePrefix() {
    static wxString const prefix("RB");
    return prefix;
}

void PdCcRadioButton::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    // In the order of connection: the button's own binding sets the option first, so a listener
    // connected later sees the new value.
    ConnectEvent(wxEVT_RADIOBUTTON, listener, TvCcOrderedHandlers::kBack);
}

// Undoes the cast made in BindToSetting: the index itself is kept in the pointer value, so there
// is nothing to dereference or free.
unsigned long PdCcRadioButton::GetOptionValue() const {
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(GetClientValue()));
}

void PdCcRadioButton::BindToSetting(PdDataTrait const& setting, unsigned long optionIndex,
                                    PrinterDriverApp* app, wxWindow* label) {
    BindToSetting(PdBoundSetting::Find(app, setting), optionIndex, app, label);
}

void PdCcRadioButton::BindToSetting(PdBoundSetting const& setting, unsigned long optionIndex,
                                    PrinterDriverApp* app, wxWindow* label) {
    // An invalid setting counts as a missing application: the label link and the option index are
    // still stored, but no value or text is taken from the setting.
    PrinterDriverApp* const bound = setting.IsValid() ? app : nullptr;
    SetLabelWindow(label);
    // Stored before the binding, because the event handler and the option value checks read it
    // back.
    SetClientValue(reinterpret_cast<void*>(static_cast<std::uintptr_t>(optionIndex)));
    if (bound != nullptr) {
        PdEnumFeature const& feature = PdBoundEnumFeature(setting);
        unsigned long long const value = setting.GetNumber(*bound);
        // Only a match acts. With three options and a stored 7 no button is checked, not even one
        // bound to index 7. A mismatch leaves the button as it is, since unchecking is the group's
        // work.
        if (value < OptionCount(feature) && value == optionIndex) SetValue(true, false);
        // With three options, index 2 takes the third option's label and index 9 takes kNoTextId,
        // so the options array is not read past its count.
        unsigned long const textId =
            optionIndex < OptionCount(feature)
                ? static_cast<unsigned long>(feature.options[optionIndex].labelId)
                : kNoTextId;
        bound->LocalizeWindow(static_cast<wxWindow*>(this), textId);
        if (label != nullptr) bound->LocalizeWindow(label, setting.GetLabelId());
    }
    PdBindControl(this, bound, setting, &PdCcRadioButton::OnBoundEvent);
}

void PdCcRadioButton::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    // Skipped before the early return below, so that handlers connected later still get the event
    // when this one does nothing.
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    // A button that is not checked writes nothing; otherwise it could overwrite the choice of its
    // sibling.
    if (app == nullptr || !GetValue()) return;
    data->GetSetting().SetNumber(*app, GetOptionValue());
}

void PdCcRadioButton::ShowWithLabel(bool show) {
    // Show returns false when the visibility did not change, which spares the label work and both
    // layouts.
    if (!Show(show)) return;
    wxWindow* const label = GetLabelWindow();
    if (label != nullptr) {
        label->Show(show);
        TvCcShowSizerItems(label->GetContainingSizer(), show, true);
    }
    TvCcRelayout(this);
    TvCcRelayout(label);
}

// Runs on each bound button, and the one whose index equals the new value checks itself. It raises
// no event, so the value is not written back to the setting.
void PdCcRadioButton::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    if (setting.GetNumber(app) == GetOptionValue()) SetValue(true, false);
}

// The feature as a whole takes its label along, unlike EnableBoundValues, which touches the button
// alone.
void PdCcRadioButton::EnableBound(wxWindow&, PrinterDriverApp&, PdBoundSetting const&,
                                  bool enable) {
    EnableWithLabel(this, GetLabelWindow(), enable);
}

void PdCcRadioButton::ShowBound(wxWindow&, bool show) { ShowWithLabel(show); }

bool PdCcRadioButton::IsListed(std::list<unsigned long> const& values) const {
    return std::find(values.begin(), values.end(), GetOptionValue()) != values.end();
}

// The list holds option values: for {2} the button with index 2 changes and its siblings ignore
// the call.
void PdCcRadioButton::EnableBoundValues(std::list<unsigned long> const& values, bool enable) {
    if (IsListed(values)) Enable(enable);
}

// Buttons bound by a radio panel have no label window, so hiding one option there leaves the
// group's label visible.
void PdCcRadioButton::ShowBoundValues(std::list<unsigned long> const& values, bool show) {
    if (IsListed(values)) PdShowBoundControl(this, GetLabelWindow(), show);
}

// ---------------------------------------------------------------------------------------------
// PdCcRadioPanel

PdCcRadioPanel::~PdCcRadioPanel() {
    SendDestroyEvent();
    // Their buttons go with the panel's other children.
    for (wxBoxSizer* sizer : m_unplacedButtons) delete sizer;
}

void PdCcRadioPanel::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    class CallConnectAllEvents final : public ForEachPdCcRadioButtonFunctor {
    public:
        explicit CallConnectAllEvents(TvSharedPointer<EventListener> const& listener)
            : m_listener(listener) {}
        bool Visit(wxObject const* button) override {
            // The visitor interface is const, but connecting a listener changes the button. The
            // downcast holds because ForEachRadioButton passes on only pointers it has already
            // identified as radio buttons.
            if (button != nullptr)
                const_cast<PdCcRadioButton*>(static_cast<PdCcRadioButton const*>(button))
                    ->BindAllEvents(m_listener);
            return true;
        }

    private:
        TvSharedPointer<EventListener> m_listener;
    };
    CallConnectAllEvents connect(listener);
    ForEachRadioButton(GetSizer(), connect);
}

// Compares addresses as wxObject pointers, the form in which the buttons are visited, and ends the
// walk at the first match. A null object gives false.
bool PdCcRadioPanel::IsRadioButtonChild(wxObject const* object) const {
    class CheckForEquality final : public ForEachPdCcRadioButtonFunctor {
    public:
        explicit CheckForEquality(wxObject const* sought) : m_pSought(sought) {}
        bool Visit(wxObject const* button) override {
            if (button == nullptr) return true;
            if (button == m_pSought) m_found = true;
            return !m_found;
        }
        bool Found() const { return m_found; }

    private:
        wxObject const* m_pSought;
        bool m_found = false;
    };
    CheckForEquality check(object);
    ForEachRadioButton(GetSizer(), check);
    return check.Found();
}

void PdCcRadioPanel::ForEachRadioButton(wxSizer* sizer, ForEachPdCcRadioButtonFunctor& functor) {
    if (sizer == nullptr) return;
    for (wxSizerItem const* item : sizer->GetChildren()) {
        wxWindow* window = item->GetWindow();
        // CreateRadioButton wraps each button in a sizer of its own, so a nested sizer with
        // exactly one item is looked into. One with two or more items leaves the window null and
        // is passed over.
        if (window == nullptr && item->IsSizer() && item->GetSizer()->GetItemCount() == 1)
            window = item->GetSizer()->GetItem(std::size_t{0})->GetWindow();
        auto const* button = dynamic_cast<PdCcRadioButton const*>(window);
        if (button == nullptr) continue;
        if (!functor.Visit(static_cast<wxObject const*>(button))) return;
    }
}

void PdCcRadioPanel::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app,
                                   wxWindow* label) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label);
}

void PdCcRadioPanel::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                   wxWindow* label) {
    PrinterDriverApp* const bound = setting.IsValid() ? app : nullptr;
    SetLabelWindow(label);
    // The group's label is localized once here; the buttons are bound below without a label
    // window.
    if (bound != nullptr && label != nullptr) bound->LocalizeWindow(label, setting.GetLabelId());
    using Listener =
        CoreDataMemberListener<PdCcRadioPanel, void (PdCcRadioPanel::*)(
                                                   PdUpdateFlags, std::list<unsigned long> const&)>;
    // The class brings in the window's Bind by its using declaration, so the Bind that registers a
    // setting listener is reached through the binding base.
    PdCcBindable& bindable = *this;
    bindable.Bind(bound, bound != nullptr ? setting.Trait(*bound) : gc_invalidDataTrait,
                  TvSharedPointer<CoreDataListener>(
                      new Listener(this, &PdCcRadioPanel::OnBoundCoreDataUpdate)),
                  {});
    MakeButtons(PdBoundEnumFeature(setting));
    // Bound before they join the panel's sizer, so that labelling a button lays out no row.
    auto const count = static_cast<unsigned long>(m_unplacedButtons.size());
    for (unsigned long k = 0; k < count; ++k) {
        wxBoxSizer* const buttonSizer = m_unplacedButtons[k];
        // The cast relies on CreateRadioButton, which puts the radio button in as the sizer's
        // first item. The loop index is both the option value and the place in the row.
        static_cast<PdCcRadioButton*>(buttonSizer->GetItem(std::size_t{0})->GetWindow())
            ->BindToSetting(setting, k, bound, nullptr);
        AddButtonSizer(dynamic_cast<wxBoxSizer*>(GetSizer()), buttonSizer, k, count);
    }
    // A sizer added to the panel's sizer is deleted along with it. Left in this list, it would be
    // deleted a second time by the destructor.
    m_unplacedButtons.clear();
    // Comes after the binding, because the row's width is known only once the buttons have their
    // labels.
    StackButtonsBeyondMaxWidth();
    // Until its row lays it out, the panel holds its buttons at their best sizes: squeezed into
    // wx's default size, the toolkit could draw them before the row's layout comes.
    wxSize size = GetSize();
    size.IncTo(GetBestSize());
    SetSize(size);
    GetSizer()->Layout();
    SetupLabelWrap(this, bound);
}

void PdCcRadioPanel::MakeButtons(PdEnumFeature const& feature) {
    // Keeps the first set of buttons, whatever definition a later call brings.
    if (m_madeButtons) return;
    m_madeButtons = true;
    // A sizer from the layout keeps its orientation; the horizontal row is the choice for a panel
    // without one.
    if (GetSizer() == nullptr) SetSizer(new wxBoxSizer(wxHORIZONTAL));
    unsigned long const count = OptionCount(feature);
    for (unsigned long k = 0; k < count; ++k) {
        auto* button = new PdCcRadioButton;
        m_unplacedButtons.push_back(
            CreateRadioButton(this, button, MakeButtonName(this, feature.options[k].name), k));
    }
}

void PdCcRadioPanel::OnBoundCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) {
    // An update may still arrive while the window is being torn down, when its label and layout
    // should be left alone.
    if (IsBeingDeleted()) return;
    // Compares the whole flag value, so a combination of flags matches no case. Updates about
    // single options also fall through here, as each button handles those in its own binding.
    switch (flags.Get()) {
        case kCoreDataDisabled:
        case kCoreDataEnabled:
            EnableWithLabel(this, GetLabelWindow(), flags.Get() == kCoreDataEnabled);
            break;
        case kCoreDataShown:
        case kCoreDataHidden:
            // The label follows the panel's own Show.
            PdShowBoundControl(this, GetLabelWindow(), flags.Get() == kCoreDataShown);
            break;
        default:
            break;
    }
}

// For the panel "LAYOUT_PNL_ORIENTATION" and the option "Port", the first "_PNL_" becomes "_RB_"
// and "_PORT" is appended, which gives "LAYOUT_RB_ORIENTATION_PORT".
wxString PdCcRadioPanel::MakeButtonName(wxWindow* panel, char const* optionName) {
    static wxString const separator("_");
    static wxString const panelKind("_PNL_");
    if (optionName == nullptr || panel == nullptr) return {};
    wxString name = panel->GetName();
    std::size_t const at = name.find(panelKind);
    if (at == wxString::npos) return {};
    name.replace(at, panelKind.length(), "_" + PdCcRadioButton::GetNamePrefix() + "_");
    return name + separator + wxString::FromUTF8(optionName).Upper();
}

wxBoxSizer* PdCcRadioPanel::CreateRadioButton(wxWindow* panel, PdCcRadioButton* button,
                                              wxString const& name, unsigned long index) {
    if (button == nullptr) return nullptr;
    // The group style on index 0 starts a new group that the following buttons join; without it
    // they would belong to a group begun by earlier siblings. The label stays empty until the
    // binding sets it.
    button->Create(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                   index == 0 ? wxRB_GROUP : 0, wxDefaultValidator, name);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(button, 1, wxEXPAND, 0);
    sizer->Layout();
    return sizer;
}

void PdCcRadioPanel::AddButtonSizer(wxBoxSizer* panelSizer, wxBoxSizer* buttonSizer,
                                    unsigned long index, unsigned long count) {
    if (panelSizer == nullptr || buttonSizer == nullptr) return;
    PlaceButtonSizer(*panelSizer->Add(buttonSizer, 1), panelSizer->GetOrientation(), index, count);
}

// Serves both the first placement and a later restacking, so it sets flag, border and the button's
// proportion anew instead of adding to what is there.
void PdCcRadioPanel::PlaceButtonSizer(wxSizerItem& item, int orientation, unsigned long index,
                                      unsigned long count) {
    // Side by side a button keeps its own width within its share of the row: stretched, its
    // focus outline reaches the next button and stands beside its mark as a dotted line.
    if (wxSizer* const slot = item.GetSizer(); slot != nullptr && slot->GetItemCount() == 1)
        slot->GetItem(std::size_t{0})->SetProportion(orientation == wxVERTICAL ? 1 : 0);
    if (count <= 1 || orientation != wxVERTICAL) {
        item.SetFlag(wxEXPAND);
        item.SetBorder(0);
        return;
    }
    // Each inner edge gets 2, so two neighbours stand 2 + 2 = 4 apart and the outer edges stay
    // bare. Of three buttons the first gets a bottom border, the second both and the third a top
    // one.
    int side = wxTOP | wxBOTTOM;
    if (index == 0) side = wxBOTTOM;
    if (index + 1 == count) side = wxTOP;
    item.SetFlag(wxEXPAND | side);
    item.SetBorder(2);
}

void PdCcRadioPanel::StackButtonsBeyondMaxWidth() {
    int const most = GetMaxSize().x;
    // wxDefaultCoord means that no largest width is set. With a largest width of 200, a row that
    // needs 200 stays and one that needs 260 is stacked.
    if (GetSizer() == nullptr || most == wxDefaultCoord || GetSizer()->GetMinSize().x <= most)
        return;
    // Side by side the buttons pass the panel's largest width, and a wrap cannot narrow a button
    // below its mark and longest word.
    StackButtons();
}

void PdCcRadioPanel::StackButtons() {
    auto* const sizer = dynamic_cast<wxBoxSizer*>(GetSizer());
    // A column is left alone, which makes repeated calls from size and language changes harmless.
    // Nothing here turns a column back into a row.
    if (sizer == nullptr || sizer->GetOrientation() != wxHORIZONTAL) return;
    sizer->SetOrientation(wxVERTICAL);
    wxSizerItemList const& items = sizer->GetChildren();
    unsigned long index = 0;
    for (wxSizerItem* item : items) PlaceButtonSizer(*item, wxVERTICAL, index++, items.size());
}

void PdCcRadioPanel::SetupLabelWrap(wxWindow* panel, PrinterDriverApp* app) {
    // The limit doubles as a flag that the handlers are connected, so they are connected once. If
    // no positive minimum width is set yet, it stays -1 and a later call can try again.
    if (m_widthLimit != -1 || panel == nullptr || panel->GetSizer() == nullptr) return;
    int const width = panel->GetMinSize().x;
    if (width <= 0) return;
    m_widthLimit = width;
    // wx takes ownership of the container and deletes it with the connection; the application
    // inside it is only pointed to.
    panel->Bind(wxEVT_SIZE, &PdCcRadioPanel::OnSize, this, wxID_ANY, wxID_ANY,
                new PrinterDriverContainer(app));
    if (app == nullptr) return;
    using Listener =
        LocalizationMemberListener<PdCcRadioPanel,
                                   void (PdCcRadioPanel::*)(PrinterDriverApp*, unsigned long)>;
    app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(
                                     new Listener(this, &PdCcRadioPanel::OnLocalizationChange)),
                                 true, kNoTextId);
}

void PdCcRadioPanel::OnSize(wxSizeEvent& event) {
    // Lets the size event travel on to the default handling, which lays out the children.
    event.Skip();
    auto const* container = dynamic_cast<PrinterDriverContainer const*>(event.GetEventUserData());
    if (container != nullptr && container->GetApp() != nullptr)
        OnLocalizationChange(container->GetApp(), kNoTextId);
}

void PdCcRadioPanel::OnLocalizationChange(PrinterDriverApp* app, unsigned long) {
    wxSizer* const sizer = GetSizer();
    if (app == nullptr || sizer == nullptr) return;
    StackButtonsBeyondMaxWidth();
    wxSize const current = GetMinSize();
    // With a limit of 220 and a row that needs 260, the minimum rises from 220 to 260. If the
    // labels then shrink to 240, the old 260 exceeds that and the minimum drops to 220; a further
    // call raises it to 240. It does not go below the limit, and the height is kept.
    int width = std::max(sizer->GetMinSize().x, m_widthLimit);
    if (current.x > width) width = m_widthLimit;
    wxSize const wanted(width, current.y);
    // An unchanged size is not set again, as this runs on each size event.
    if (wanted != current) SetMinSize(wanted);
}
