#pragma once
// The binding table of a settings panel: one row per feature that the panel binds on its page
// or offers to the General panel's area. Base4Panels lists, binds and watches a panel's features
// by walking its table; a row is one line, for example
//     PdChoiceRow<DtDateStamp>(),

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>

#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/panel_base.h"

struct PdSpinUnits;
class PdCcConstraintIcon;
class wxCommandEvent;
class wxEvent;

// The control class of a row: PdCcChoice, PdCcCheckBox, PdCcSpinCtrl, PdCcTextCtrl,
// PdCcPasswordCtrl, PdCcStaticText or PdCcRadioPanel.
enum class PdPanelControl : unsigned char {
    kChoice,
    kCheckBox,
    kSpin,
    kText,
    kPassword,
    kStaticText,
    kRadio,
};

// A text or password row's limits in characters and filter (a shared text converter kind, -1
// none); a password row also names its re-entry label.
struct PdTextLimits {
    unsigned long minLength = 0;
    unsigned long maxLength = 0;  // 0: the control's own limit
    int filterKind = -1;
    long reentryTextId = -1;
};

// A button behind a row's control: the page's "<KEY>_BTN_<name>", or a new one behind the
// control on another parent. It shows its text, runs its handler and follows the row's setting
// (on another parent starting as the control stands).
struct PdRowButton {
    char const* name;
    unsigned long (*textId)(Base4Panels const& panel);
    void (*onClick)(Base4Panels& panel, wxCommandEvent& event);
    // On another parent right against the control, without the extra items' gap.
    bool flush = false;
};

// A button text that is the same on every panel.
template <unsigned long kTextId>
unsigned long PdFixedText(Base4Panels const&) {
    return kTextId;
}

// A panel's own handler as a button's (E wxCommandEvent) or a row's follow-up (E wxEvent).
template <typename M>
struct PdHandlerPanel;
template <typename P, typename E>
struct PdHandlerPanel<void (P::*)(E&)> {
    using type = P;
};
template <auto kHandler, typename E = wxCommandEvent>
void PdPanelHandler(Base4Panels& panel, E& event) {
    if (auto* const own = dynamic_cast<typename PdHandlerPanel<decltype(kHandler)>::type*>(&panel))
        (own->*kHandler)(event);
}

// What binds with a control on another parent besides the control itself: nothing (bare, another
// control's label and icon speaking for it), its constraint icon, or its label and icon.
enum class PdBoundParts : unsigned char { kControl, kIcon, kLabelAndIcon };

// How a row's paired spin binds on the page beside the row's setting.
enum class PdPairOnPage : unsigned char {
    // The row's control, then the spin bound as a row of its own: the creep beside its input
    // unit's radio buttons.
    kBesideControl,
    // The setting's option buttons "<KEY>_RB_<NAME>_<OPTION>", then the spin bound bare under
    // the row's constraint icon, placed as the spin's row says: the page a repeat runs to.
    kOptionButtons,
};

struct PdPanelRow {
    // A composite row (a check box carrying a spin, a choice with its button, a window of the
    // panel's own) binds itself; the table still lists it.
    using Compose = PanelControlData (*)(Base4Panels& panel, PdPanelRow const& row,
                                         wxWindow* otherParent);
    // The label on another parent: the application's label of the feature (its definition's,
    // or the "CUSTOMIZED_" variant where one exists).
    static constexpr long kFeatureLabel = -2;

    unsigned long featureId = 0;
    PdPanelControl control = PdPanelControl::kChoice;
    char const* name = nullptr;  // upper case; null: the setting's name
    PdIconPlacement ownIcon{kConstraintIconAtOffset};
    PdIconPlacement otherIcon{kConstraintIconAtOffset};
    PdSpinUnits const* units = nullptr;  // a spin control's; null: a plain count
    PdPanelFeatureListFlags lists{kPanelFeaturesAll};
    long otherParentLabelId = kFeatureLabel;
    Compose compose = nullptr;
    bool shared = false;  // another panel lists the feature too, as it should
    // The choice on the page fits its widest item (TvCcChoice::FitWidestItem): the user's own
    // names or a translation are wider than the layout's choice. On another parent the row's
    // width holds.
    bool fitsWidestItem = false;
    PdTextLimits text{};
    // On another parent a choice or spin control of its own class; null: PdCcChoice or
    // PdCcSpinCtrl.
    wxClassInfo const* ownClass = nullptr;
    PdOtherParentWidth otherParentWidth{};
    PdRowButton const* button = nullptr;
    // Hears the control's user events behind its own binding, so that it sees the change made.
    void (*followUp)(Base4Panels& panel, wxEvent& event) = nullptr;
    // Radio buttons on the page, a choice of the same options on another parent.
    bool choiceElsewhere = false;
    // On the page the constraint icon stands beside the row's label: beside a row of buttons it
    // would read as the nearest button's.
    bool iconBesideLabel = false;
    // Each place lists the row as an entry of its own, the page's first: a request of both
    // lists the feature twice.
    bool listedPerPlace = false;
    // On another parent the controls of these rows follow the row's control, bare (without
    // label or icon): a check box, or a spin control with its unit text behind it.
    PdPanelRow const* companions = nullptr;
    std::size_t companionCount = 0;
    // Gives the bound row's constraint icon (its first further window) a pre-show functor of
    // its own: the icon also lights on what the functor watches.
    void (*iconFunctor)(Base4Panels& panel, PanelControlData const& data) = nullptr;
    // A check box whose label is the partner's control, a spin (its unit text behind it) or a
    // text field: on another parent the partner takes the control's place and the box, with its
    // icon, the label's. A partner without a row of its own in the table also binds beside the
    // box on the page and brings its own constraint icon on both parents.
    PdPanelRow const* partner = nullptr;
    // A setting of another store (an installed option, a preference): bound on the page without
    // the record's constraint icon, listed as no feature; null for the record's featureId.
    PdBoundSetting (*setting)() = nullptr;
    // The panel's own step once the row's control is bound on the page (a paired spin's on
    // either parent).
    void (*onBound)(Base4Panels& panel, PdPanelRow const& row,
                    PanelControlData const& data) = nullptr;
    // A spin that the row's setting governs, bound with the row on the page as `pairOnPage`
    // says (a row listed only for another parent binds its pair on the page all the same, in
    // Initialize), and on another parent following the row's control with `pairParts` of its
    // own, behind it or, where `pairBelow` says, under it (the two in one panel of two lines,
    // the row's label beside both). The row's name, where it has one, is the stem of both
    // controls' names on the page.
    PdPanelRow const* pair = nullptr;
    PdPairOnPage pairOnPage = PdPairOnPage::kBesideControl;
    PdBoundParts pairParts = PdBoundParts::kControl;
    bool pairBelow = false;
    // The option buttons' texts wrap as the layout gives them room; else each stays one line.
    bool wrapsOptionTexts = false;

    // This row with one of its fields set: the builders below.
    template <auto Field, typename V>
    constexpr PdPanelRow With(V value) const {
        PdPanelRow row = *this;
        row.*Field = value;
        return row;
    }

    constexpr PdPanelRow Named(char const* layoutName) const {
        return With<&PdPanelRow::name>(layoutName);
    }
    // The same placement on the page and on another parent.
    constexpr PdPanelRow Icons(PdIconPlacement placement) const {
        return Icons(placement, placement);
    }
    constexpr PdPanelRow Icons(PdIconPlacement own, PdIconPlacement other) const {
        PdPanelRow row = *this;
        row.ownIcon = own;
        row.otherIcon = other;
        return row;
    }
    constexpr PdPanelRow Units(PdSpinUnits const& spinUnits) const {
        return With<&PdPanelRow::units>(&spinUnits);
    }
    constexpr PdPanelRow Text(PdTextLimits limits) const { return With<&PdPanelRow::text>(limits); }
    constexpr PdPanelRow Lists(PdPanelFeatureListFlags flags) const {
        return With<&PdPanelRow::lists>(flags);
    }
    constexpr PdPanelRow OtherParentLabel(unsigned long textId) const {
        return With<&PdPanelRow::otherParentLabelId>(static_cast<long>(textId));
    }
    constexpr PdPanelRow Composite(Compose function) const {
        return With<&PdPanelRow::compose>(function);
    }
    constexpr PdPanelRow OtherParentWidth(int atLeast, int atMost) const {
        return With<&PdPanelRow::otherParentWidth>(PdOtherParentWidth{atLeast, atMost});
    }
    constexpr PdPanelRow Button(PdRowButton const& rowButton) const {
        return With<&PdPanelRow::button>(&rowButton);
    }
    constexpr PdPanelRow FollowUp(void (*handler)(Base4Panels&, wxEvent&)) const {
        return With<&PdPanelRow::followUp>(handler);
    }
    template <std::size_t N>
    constexpr PdPanelRow Brings(PdPanelRow const (&rows)[N]) const {
        PdPanelRow row = *this;
        row.companions = rows;
        row.companionCount = N;
        return row;
    }
    constexpr PdPanelRow ChoiceElsewhere() const {
        return With<&PdPanelRow::choiceElsewhere>(true);
    }
    constexpr PdPanelRow ListedPerPlace() const { return With<&PdPanelRow::listedPerPlace>(true); }
    constexpr PdPanelRow IconBesideLabel() const {
        return With<&PdPanelRow::iconBesideLabel>(true);
    }
    constexpr PdPanelRow IconFunctor(void (*install)(Base4Panels&, PanelControlData const&)) const {
        return With<&PdPanelRow::iconFunctor>(install);
    }
    constexpr PdPanelRow LabelsPartner(PdPanelRow const& partnerRow) const {
        return With<&PdPanelRow::partner>(&partnerRow);
    }
    constexpr PdPanelRow OnBound(void (*step)(Base4Panels&, PdPanelRow const&,
                                              PanelControlData const&)) const {
        return With<&PdPanelRow::onBound>(step);
    }
    // The creep beside its input unit: the spin row binds behind the row's control.
    constexpr PdPanelRow PairedSpin(PdPanelRow const& spinRow) const {
        return With<&PdPanelRow::pair>(&spinRow);
    }
    // A repeat's option buttons with the spin of the page it runs to.
    constexpr PdPanelRow RepeatRange(PdPanelRow const& toPageRow) const {
        return PairedSpin(toPageRow).With<&PdPanelRow::pairOnPage>(PdPairOnPage::kOptionButtons);
    }
    constexpr PdPanelRow PairParts(PdBoundParts parts) const {
        return With<&PdPanelRow::pairParts>(parts);
    }
    constexpr PdPanelRow PairBelow() const { return With<&PdPanelRow::pairBelow>(true); }
    constexpr PdPanelRow OwnClass(wxClassInfo const* classInfo) const {
        return With<&PdPanelRow::ownClass>(classInfo);
    }
    constexpr PdPanelRow WrapsOptionTexts() const {
        return With<&PdPanelRow::wrapsOptionTexts>(true);
    }
    constexpr PdPanelRow Shared() const { return With<&PdPanelRow::shared>(true); }
    constexpr PdPanelRow FitWidestItem() const { return With<&PdPanelRow::fitsWidestItem>(true); }
};

// The row of a feature id that names no setting (a window of the panel's own).
constexpr PdPanelRow PdRowOfId(unsigned long featureId,
                               PanelControlData (*compose)(Base4Panels&, PdPanelRow const&,
                                                           wxWindow*)) {
    PdPanelRow row;
    row.featureId = featureId;
    row.compose = compose;
    return row;
}

template <typename Dt>
constexpr PdPanelRow PdRow(PdPanelControl control) {
    PdPanelRow row;
    row.featureId = PdFeatureIdOf<Dt>();
    row.control = control;
    return row;
}

template <typename Dt>
PdBoundSetting PdOptionSetting() {
    return PdBoundSetting::Of<Dt>();
}
template <PdAppConfigKey_e kKey>
PdBoundSetting PdPreferenceSetting() {
    return PdBoundSetting::Preference(kKey);
}

// The row of a setting of another store, its layout name given.
constexpr PdPanelRow PdStoreRow(PdBoundSetting (*setting)(), char const* name,
                                PdPanelControl control) {
    PdPanelRow row;
    row.setting = setting;
    row.name = name;
    row.control = control;
    row.lists = PdPanelFeatureListFlags(kPanelFeaturesBound);
    return row;
}
// An installed option's row; a preference's row.
template <typename Dt>
constexpr PdPanelRow PdOptionRow(char const* name, PdPanelControl control) {
    return PdStoreRow(&PdOptionSetting<Dt>, name, control);
}
template <PdAppConfigKey_e kKey>
constexpr PdPanelRow PdPreferenceRow(char const* name, PdPanelControl control) {
    return PdStoreRow(&PdPreferenceSetting<kKey>, name, control);
}

// Left of the control, centred on it; right of it, centred.
inline constexpr PdIconPlacement kIconLeftCentred =
    PdIconPlacement(kConstraintIconLeft) | PdIconPlacement(kConstraintIconCentred);
inline constexpr PdIconPlacement kIconRightCentred =
    PdIconPlacement(kConstraintIconRight) | PdIconPlacement(kConstraintIconCentred);
// Right of it, centred, the page's gap between: beside a text that it would touch.
inline constexpr PdIconPlacement kIconRightCentredApart =
    kIconRightCentred | PdIconPlacement(kConstraintIconApart);

// Rows of the three common kinds, the constraint icon centred beside the control: left of a
// choice or of radio buttons, right of a check box (whose label is on its right).
// A choice of a class of its own (C) is found on the page as any choice and made as a C on
// another parent.
template <typename Dt, typename C = void>
constexpr PdPanelRow PdChoiceRow() {
    PdPanelRow row = PdRow<Dt>(PdPanelControl::kChoice).Icons(kIconLeftCentred);
    if constexpr (!std::is_void_v<C>) row.ownClass = wxCLASSINFO(C);
    return row;
}
template <typename Dt>
constexpr PdPanelRow PdRadioRow() {
    return PdRow<Dt>(PdPanelControl::kRadio).Icons(kIconLeftCentred);
}
template <typename Dt>
constexpr PdPanelRow PdCheckBoxRow() {
    return PdRow<Dt>(PdPanelControl::kCheckBox).Icons(kIconRightCentred);
}

// A spin control's row, the icon on the left unless told: a plain count without units.
template <typename Dt>
constexpr PdPanelRow PdSpinRow(PdIconPlacement icon = kIconLeftCentred) {
    return PdRow<Dt>(PdPanelControl::kSpin).Icons(icon);
}
template <typename Dt>
constexpr PdPanelRow PdSpinRow(PdSpinUnits const& units, PdIconPlacement icon = kIconLeftCentred) {
    return PdSpinRow<Dt>(icon).Units(units);
}
template <typename Dt>
constexpr PdPanelRow PdStaticTextRow() {
    return PdRow<Dt>(PdPanelControl::kStaticText).Icons(kIconLeftCentred);
}
template <typename Dt>
constexpr PdPanelRow PdTextRow(unsigned long minLength, unsigned long maxLength, int filterKind) {
    return PdRow<Dt>(PdPanelControl::kText)
        .Icons(kIconLeftCentred)
        .Text({minLength, maxLength, filterKind, -1});
}
template <typename Dt>
constexpr PdPanelRow PdPasswordRow(unsigned long minLength, unsigned long maxLength, int filterKind,
                                   unsigned long reentryTextId) {
    return PdRow<Dt>(PdPanelControl::kPassword)
        .Icons(kIconLeftCentred)
        .Text({minLength, maxLength, filterKind, static_cast<long>(reentryTextId)});
}

// The feature ids of a table, in its order.
template <std::size_t N>
constexpr std::array<unsigned long, N> PdPanelRowIds(PdPanelRow const (&rows)[N]) {
    std::array<unsigned long, N> ids{};
    for (std::size_t k = 0; k < N; ++k) ids[k] = rows[k].featureId;
    return ids;
}

// The rows of a panel's table whose entries carry what the panel does beside binding a row (in
// their member `row`), in its order.
template <typename R, std::size_t N>
constexpr std::array<PdPanelRow, N> PdPanelRowsOf(R const (&rows)[N]) {
    std::array<PdPanelRow, N> plain{};
    for (std::size_t k = 0; k < N; ++k) plain[k] = rows[k].row;
    return plain;
}
template <typename R, std::size_t N>
constexpr std::array<PdPanelRow, N> PdPanelRowsOf(std::array<R, N> const& rows) {
    std::array<PdPanelRow, N> plain{};
    for (std::size_t k = 0; k < N; ++k) plain[k] = rows[k].row;
    return plain;
}
// The entry of such a table whose row has the id; null when none has.
template <typename Rows>
auto PdFindRowEntry(Rows const& rows, unsigned long featureId) -> decltype(&*std::begin(rows)) {
    for (auto const& entry : rows)
        if (entry.row.featureId == featureId) return &entry;
    return nullptr;
}

// The row of the id; null when the table has none.
PdPanelRow const* PdFindPanelRow(std::span<PdPanelRow const> rows, unsigned long featureId);
// A feature shown by another control on another parent has a row for each place: the row of the
// id whose lists answer the request, else its first row.
PdPanelRow const* PdFindPanelRow(std::span<PdPanelRow const> rows, unsigned long featureId,
                                 PdPanelFeatureListFlags request);

// Whether a row with these lists answers the request.
bool PdRowAnswers(PdPanelFeatureListFlags lists, PdPanelFeatureListFlags request);
// How many entries the row gives the request: one if it answers, two for a row listed per place
// that both of its places answer.
std::size_t PdRowEntries(PdPanelRow const& row, PdPanelFeatureListFlags request);

// The row's layout name on the panel: "<KEY>_<kind>_<NAME>"; empty for a row without setting.
wxString PdPanelRowControlName(Base4Panels const& panel, PdPanelRow const& row);
wxString PdPanelRowControlName(wxString const& panelKey, PdPanelRow const& row);
// The class of a row's control.
wxClassInfo const* PdPanelControlClass(PdPanelControl control);
// Whether the control class can show the feature's definition: a choice, radio buttons or a
// text an enumeration, a check box one of two options, a spin control a range, a text field or
// password a text.
bool PdPanelControlFits(PdPanelControl control, PdFeatureRef feature);

// The row's control class bound as the row says (a choice on another parent where the row
// says so), its composite hook, companions, icon functor, button and follow-up left aside.
// Bare, as a companion behind another control: without label, constraint icon or unit switch.
PanelControlData PdBindPanelRowControl(Base4Panels& panel, PdPanelRow const& row,
                                       wxWindow* otherParent, bool bare = false);
// The same with the parts given on another parent.
PanelControlData PdBindPanelRowControl(Base4Panels& panel, PdPanelRow const& row,
                                       wxWindow* otherParent, PdBoundParts parts);
// Gives the label of the row's control on another parent the row's text.
void PdLabelElsewhere(PrinterDriverApp& app, PdPanelRow const& row, wxWindow* label);

// Binds the row's pair on the page: the row's control (named after its setting) or its
// setting's option buttons, then its paired spin; the row's control as PdBindPanelRowControl
// gives it, empty for option buttons or without application, setting or pair.
PanelControlData PdBindPanelPair(Base4Panels& panel, PdPanelRow const& row);
// Binds the row's pair on another parent: the row's control, then its paired spin behind or
// under it, as the row says; the spin's label (if any), control and unit text follow the
// control as further sizer items, its icon as a further window. Empty without application,
// setting, pair or control.
PanelControlData PdBindPanelPairElsewhere(Base4Panels& panel, PdPanelRow const& row,
                                          wxWindow* otherParent);

// Makes the row's control on the other parent behind another row's, bound bare (without label,
// constraint icon or unit switch), and appends it with its unit text to that row's `data`; the
// control, null without other parent, application, setting or control.
wxWindow* PdBringCompanion(Base4Panels& panel, PdPanelRow const& companion, PanelControlData& data,
                           wxWindow* otherParent);

// Finds the row's control on the panel (or makes it on the other parent), binds it to its
// setting, binds the partner it labels, brings its companions onto another parent, attaches its
// constraint icon (with the row's functor), button and follow-up, fits a choice on the page to
// its widest item where the row says so and, on another parent, labels it as the row says. An empty
// PanelControlData without application, setting or control.
PanelControlData PdBindPanelRow(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent);

// The constraint icon of a control that the panel binds itself (a row's second control, a choice
// of its own filling), for the setting and placed on the page or on another parent as the row
// says; null without control or application.
PdCcConstraintIcon* PdAttachRowIcon(Base4Panels& panel, PdPanelRow const& row, wxWindow* control,
                                    PdDataTrait const& setting, wxWindow* otherParent);
// The same for a control of the page that no row names, placed as given.
PdCcConstraintIcon* PdAttachPageIcon(Base4Panels& panel, wxWindow* control,
                                     PdDataTrait const& setting, PdIconPlacement placement);

// Makes the buttons of the radio panels that the panel's own rows bind, so that binding them
// on the first display finds them made.
void PdMakePanelRadioButtons(Base4Panels& panel);

// A group box or label of the panel's layout and the text it shows in the user interface's
// language; the class, where one is given, tells it from a window of another class of that name.
struct PdPanelCaption {
    char const* window;
    unsigned long textId;
    wxClassInfo const* classInfo = nullptr;  // null: any window
};
// Captions the group boxes and labels; a window the layout lacks is skipped; nothing without
// application.
void PdCaptionPanelBoxes(Base4Panels& panel, std::span<PdPanelCaption const> captions);
