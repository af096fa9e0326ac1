/*
 * Runs the settings panel of two tab sets from compile-time tables of rows, follow-ups, captions
 * and window names. BindFeature lets the base class bind a control, then connects the panel's own
 * handlers behind it and keeps the spin controls needed later. Initialize finds the set and tab
 * choices, the previews and the notebook, and connects painting, mouse and language handling. A
 * refresh, a loaded record and a language change all end up in RefreshTabShow. Index 0 stands for
 * tab set 1 and index 1 for tab set 2, in m_sets as in the tables.
 */
#include "wxUI/panels/tab_settings/tab_settings_panel.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

#include <array>
#include <cstddef>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_of.h"
#include "util/tv_math.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/tab_set_settings.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/tab_settings/tab_font_choice.h"

// Lets wxWidgets create the panel from its class name at run time, which needs a default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(TabSettingsPanel, Base4Panels);

namespace {

// The row builders from here on attach the same list to each row, so that a table entry names only
// what differs: the setting, the kind of control, the icon's place and the units.
template <typename Dt>
constexpr PdPanelRow Row(PdPanelControl control, PdIconPlacement icon) {
    return PdRow<Dt>(control).Icons(icon).Lists(kPanelFeaturesBound);
}
template <typename Dt>
constexpr PdPanelRow Choice() {
    return PdChoiceRow<Dt>().Lists(kPanelFeaturesBound);
}
template <typename Dt>
constexpr PdPanelRow Box() {
    return PdCheckBoxRow<Dt>().Lists(kPanelFeaturesBound);
}
template <typename Dt>
constexpr PdPanelRow Spin(PdSpinUnits const& units, PdIconPlacement icon = kIconLeftCentred) {
    return Row<Dt>(PdPanelControl::kSpin, icon).Units(units);
}

// The conversion of -1 gives the largest unsigned long. The line spacing passes it where the other
// spin controls pass the id of a unit label.
constexpr unsigned long kNoUnit = static_cast<unsigned long>(-1);

constexpr PdSpinUnits kImageShiftRange =
    PdLengthUnits(L10N_LBL_TABIMAGESHIFTRANGEUNIT, L10N_LBL_TABIMAGESHIFTRANGEUNITINCH, 10);

// A tab set's units, which name the set.
struct TabSetUnits {
    PdSpinUnits spaceAbove;
    PdSpinUnits height;
    PdSpinUnits spaceBelow;
    PdSpinUnits textPosition;
    PdSpinUnits fontSize;
};
// The initialisers go by position and the five fields share one type, so two swapped entries would
// still compile and give a control the units of another.
constexpr TabSetUnits kSetUnits[2] = {
    {PdLengthUnits(L10N_LBL_TAB1SPACEABOVEUNIT, L10N_LBL_TAB1SPACEABOVEUNITINCH, 10),
     PdLengthUnits(L10N_LBL_TAB1HEIGHTUNIT, L10N_LBL_TAB1HEIGHTUNITINCH, 10),
     PdLengthUnits(L10N_LBL_TAB1SPACEBELOWUNIT, L10N_LBL_TAB1SPACEBELOWUNITINCH, 10),
     PdLengthUnits(L10N_LBL_TAB1TEXTPOSITIONUNIT, L10N_LBL_TAB1TEXTPOSITIONUNITINCH),
     {{L10N_LBL_TAB1FONTSIZEUNIT, 5, 1, 1}}},
    {PdLengthUnits(L10N_LBL_TAB2SPACEABOVEUNIT, L10N_LBL_TAB2SPACEABOVEUNITINCH, 10),
     PdLengthUnits(L10N_LBL_TAB2HEIGHTUNIT, L10N_LBL_TAB2HEIGHTUNITINCH, 10),
     PdLengthUnits(L10N_LBL_TAB2SPACEBELOWUNIT, L10N_LBL_TAB2SPACEBELOWUNITINCH, 10),
     PdLengthUnits(L10N_LBL_TAB2TEXTPOSITIONUNIT, L10N_LBL_TAB2TEXTPOSITIONUNITINCH),
     {{L10N_LBL_TAB2FONTSIZEUNIT, 5, 1, 1}}},
};
constexpr PdSpinUnits kLineSpacing{{kNoUnit, 10, 1, 1}};

// The binding function given here also marks the row: FillFixedLists finds the font choices by
// comparing this address.
template <typename Dt>
constexpr PdPanelRow FontName() {
    return Choice<Dt>().Composite(PdBindTabFontChoice);
}

// A tab set's rows, in the order of binding.
constexpr std::size_t kSetRowCount = 14;
// One template serves both sets: S picks the settings through PdTabSetSettings and the units
// through kSetUnits, so the sets cannot differ in the order or kind of their rows. A new row needs
// a higher kSetRowCount, as one entry too many does not compile. One entry too few does compile
// and leaves an empty row at the end.
template <unsigned int S>
constexpr std::array<PdPanelRow, kSetRowCount> SetRows() {
    using T = PdTabSetSettings<S>;
    TabSetUnits const& units = kSetUnits[S];
    return {{
        Choice<typename T::Tray>(),
        Choice<typename T::PageSize>(),
        Spin<typename T::NumOfTabs>(kPdCountUnits),
        Spin<typename T::SpaceAbove>(units.spaceAbove),
        Spin<typename T::Height>(units.height),
        Spin<typename T::SpaceBelow>(units.spaceBelow),
        FontName<typename T::FontName>(),
        Box<typename T::FontBold>(),
        Box<typename T::FontItalic>(),
        Spin<typename T::LineSpacing>(kLineSpacing),
        Choice<typename T::Orientation>(),
        Choice<typename T::Position>(),
        Spin<typename T::TextPosition>(units.textPosition),
        Spin<typename T::FontSize>(units.fontSize, kIconRightCentred),
    }};
}

// The image shift and the eject, for both sets.
constexpr PdPanelRow kSharedRows[] = {
    Box<DtTabImageShift>(),
    Spin<DtTabImageShiftRange>(kImageShiftRange, kIconRightCentred),
    Box<DtTabEject>(),
};

// In the order of binding: the two sets' rows pair by pair, set 1's first, and the shared rows
// behind the trays.
constexpr auto kRows = [] {
    constexpr auto kSet1 = SetRows<0>();
    constexpr auto kSet2 = SetRows<1>();
    // Room for 2 * 14 + 3 = 31 rows. The loop has to fill it exactly; a write past the end is no
    // constant expression and stops the build, while an unfilled slot would stay an empty row.
    std::array<PdPanelRow, 2 * kSetRowCount + std::size(kSharedRows)> rows{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < kSetRowCount; ++i) {
        rows[k++] = kSet1[i];
        rows[k++] = kSet2[i];
        // At i = 0 the trays take slots 0 and 1 and the shared rows 2 to 4, so the two page sizes
        // follow in slots 5 and 6.
        if (i == 0)
            for (PdPanelRow const& row : kSharedRows) rows[k++] = row;
    }
    return rows;
}();

// What the panel adds to a bound control of a tab set, by feature.
enum class FollowUp { kPageSize, kNumOfTabs, kSpace, kHeight, kFontSize };
struct FollowUpRow {
    unsigned long featureId;
    FollowUp kind;
    // 0 or 1, used as the index into m_sets.
    unsigned int setIndex;
};
constexpr std::size_t kSetFollowUpCount = 6;
// The spaces above and below share one kind because they get the same handler. The number of tabs
// gets that handler too, but has its own kind so that its spin control is kept.
template <unsigned int S>
constexpr std::array<FollowUpRow, kSetFollowUpCount> SetFollowUps() {
    using T = PdTabSetSettings<S>;
    return {{
        {PdFeatureIdOf<typename T::PageSize>(), FollowUp::kPageSize, S},
        {PdFeatureIdOf<typename T::NumOfTabs>(), FollowUp::kNumOfTabs, S},
        {PdFeatureIdOf<typename T::SpaceAbove>(), FollowUp::kSpace, S},
        {PdFeatureIdOf<typename T::SpaceBelow>(), FollowUp::kSpace, S},
        {PdFeatureIdOf<typename T::Height>(), FollowUp::kHeight, S},
        {PdFeatureIdOf<typename T::FontSize>(), FollowUp::kFontSize, S},
    }};
}
// The order of these twelve rows carries no meaning, since BindFeature goes through all of them
// for each feature.
constexpr auto kFollowUps = [] {
    std::array<FollowUpRow, 2 * kSetFollowUpCount> rows{};
    std::size_t k = 0;
    for (FollowUpRow const& row : SetFollowUps<0>()) rows[k++] = row;
    for (FollowUpRow const& row : SetFollowUps<1>()) rows[k++] = row;
    return rows;
}();

// The titles of the notebook pages are not in this table; OnLanguageChange sets them by page
// index.
constexpr PdPanelCaption kCaptions[] = {
    {"TABSETTINGS_GRP_TAB1PREVIEW", L10N_TABSETTINGS_GRP_TAB1PREVIEW},
    {"TABSETTINGS_GRP_TAB2PREVIEW", L10N_TABSETTINGS_GRP_TAB2PREVIEW},
    {"TABSETTINGS_LBL_TAB1TAB2SHOW", L10N_TABSETTINGS_LBL_TAB1TAB2SHOW},
    {"TABSETTINGS_LBL_TAB2TAB2SHOW", L10N_TABSETTINGS_LBL_TAB2TAB2SHOW},
    {"TABSETTINGS_LBL_TAB1CURRENTSET", L10N_TABSETTINGS_LBL_TAB1CURRENTSET},
    {"TABSETTINGS_LBL_TAB2CURRENTSET", L10N_TABSETTINGS_LBL_TAB2CURRENTSET},
    {"TABSETTINGS_LBL_TAB1CURRENTTAB", L10N_TABSETTINGS_LBL_TAB1CURRENTTAB},
    {"TABSETTINGS_LBL_TAB2CURRENTTAB", L10N_TABSETTINGS_LBL_TAB2CURRENTTAB},
    {"TABSETTINGS_GRP_TABSETTINGS", L10N_TABSETTINGS_GRP_TABSETTINGS},
    {"TABSETTINGS_LBL_TAB1FONTSTYLE", L10N_TABSETTINGS_LBL_TAB1FONTSTYLE},
    {"TABSETTINGS_LBL_TAB2FONTSTYLE", L10N_TABSETTINGS_LBL_TAB2FONTSTYLE},
};

// Per tab set: the layout names of its own windows and the settings its previews draw.
struct TabSetNames {
    char const* currentSet;
    char const* currentTab;
    char const* previewGeneric;
    char const* previewOrientation;
    char const* fontStyleLabel;
    char const* fontNameLabel;
};
constexpr TabSetNames kSetNames[2] = {
    {"TABSETTINGS_CH_TAB1CURRENTSET", "TABSETTINGS_CH_TAB1CURRENTTAB",
     "TABSETTINGS_IMG_TAB1PREVIEWGENERIC", "TABSETTINGS_IMG_TAB1PREVIEWORIENTATIONANDPOSITION",
     "TABSETTINGS_LBL_TAB1FONTSTYLE", "TABSETTINGS_LBL_TAB1FONTNAME"},
    {"TABSETTINGS_CH_TAB2CURRENTSET", "TABSETTINGS_CH_TAB2CURRENTTAB",
     "TABSETTINGS_IMG_TAB2PREVIEWGENERIC", "TABSETTINGS_IMG_TAB2PREVIEWORIENTATIONANDPOSITION",
     "TABSETTINGS_LBL_TAB2FONTSTYLE", "TABSETTINGS_LBL_TAB2FONTNAME"},
};

// The settings tied to both previews of set S. A setting that a preview newly draws belongs in
// this list too, or a change to it would not reach the preview through this path.
template <unsigned int S>
std::list<PdDataTraitReference> PreviewSettings(PdCoreData const& record) {
    using T = PdTabSetSettings<S>;
    return {record.Member<typename T::PageSize>(),    record.Member<typename T::NumOfTabs>(),
            record.Member<typename T::SpaceAbove>(),  record.Member<typename T::Height>(),
            record.Member<typename T::SpaceBelow>(),  record.Member<typename T::FontName>(),
            record.Member<typename T::FontBold>(),    record.Member<typename T::FontItalic>(),
            record.Member<typename T::LineSpacing>(), record.Member<typename T::Orientation>(),
            record.Member<typename T::Position>(),    record.Member<typename T::TextPosition>(),
            record.Member<typename T::FontSize>()};
}

// The font style label stands for three controls, bold, italic and size, so it is tied to all
// three settings rather than to one row.
template <unsigned int S>
std::list<PdDataTraitReference> FontStyleSettings(PdCoreData const& record) {
    using T = PdTabSetSettings<S>;
    return {record.Member<typename T::FontBold>(), record.Member<typename T::FontItalic>(),
            record.Member<typename T::FontSize>()};
}

template <unsigned int S>
PdDataTraitReference FontNameSetting(PdCoreData const& record) {
    return record.Member<typename PdTabSetSettings<S>::FontName>();
}

}  // namespace

// The table has static storage, so the returned view stays valid after the call.
std::span<PdPanelRow const> TabSettingsPanel::GetPanelRows() const { return kRows; }

// Binds the feature as the base class does, then applies the follow-up rows with the same feature
// id. A control on another parent gets only the font size's step rule; the stored pointers and the
// change handlers are for the panel's own controls. A feature without a control comes back as the
// base class returned it.
PanelControlData TabSettingsPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                               std::list<PanelFeatureEntry> const& features) {
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    // Null for a missing control as well as for one of another class, so later uses test it.
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(data.control);
    for (FollowUpRow const& row : kFollowUps) {
        if (row.featureId != featureId || data.control == nullptr) continue;
        TabSet& set = m_sets[row.setIndex];
        bool const tab1 = row.setIndex == 0;
        if (row.kind == FollowUp::kFontSize && spin != nullptr) {
            spin->wxEvtHandler::Bind(TVCC_EVT_SPINCTRL_CHANGED, &TabSettingsPanel::OnFontSizeSpin,
                                     this);
            // Applied once by hand, so that the rule also holds for the value shown before the
            // first spin event.
            ApplyFontSizeStepRule(spin, spin->GetValue(), true);
        }
        // A control on another parent must not go further: it would replace the pointer to the
        // panel's own spin control, and a loaded height would then be shown in the wrong place.
        if (otherParent != nullptr) continue;
        using Listener = PdCcBindable::ConnectAllEventsFunctorWithoutData<TabSettingsPanel>;
        // Behind the control's own binding, so that the follow-up reads the value just set.
        auto connect = [&](void (TabSettingsPanel::*member)(wxEvent&)) {
            // The listener ties the handler to this panel. A choice reports through wxEVT_CHOICE
            // and a spin control through its own changed event; a control of another class gets no
            // connection.
            TvSharedPointer<PdCcBindable::EventListener> const listener(new Listener(this, member));
            if (auto* choice = dynamic_cast<PdCcChoice*>(data.control))
                choice->ConnectEvent(wxEVT_CHOICE, listener, TvCcOrderedHandlers::kBack);
            else if (spin != nullptr)
                spin->ConnectEvent(TVCC_EVT_SPINCTRL_CHANGED, listener, TvCcOrderedHandlers::kBack);
        };
        switch (row.kind) {
            case FollowUp::kPageSize:
                connect(tab1 ? &TabSettingsPanel::OnTab1PageSizeChange
                             : &TabSettingsPanel::OnTab2PageSizeChange);
                break;
            case FollowUp::kNumOfTabs:
                set.numOfTabsSpin = spin;
                connect(tab1 ? &TabSettingsPanel::OnTab1LayoutChange
                             : &TabSettingsPanel::OnTab2LayoutChange);
                break;
            case FollowUp::kSpace:
                connect(tab1 ? &TabSettingsPanel::OnTab1LayoutChange
                             : &TabSettingsPanel::OnTab2LayoutChange);
                break;
            // Only the pointer is kept here; OnCoreDataLoaded uses it to show the height of a
            // loaded record.
            case FollowUp::kHeight:
                set.heightSpin = spin;
                break;
            // Already handled above, ahead of the test for another parent.
            case FollowUp::kFontSize:
                break;
        }
    }
    return data;
}

// Fills the font choices without binding them. The binding uses the same fill, which leaves a
// filled choice as it is, so the two may come in either order.
void TabSettingsPanel::FillFixedLists() {
    for (PdPanelRow const& row : GetPanelRows())
        if (row.compose == &PdBindTabFontChoice)
            if (auto* const choice = dynamic_cast<PdCcChoice*>(
                    TvCcFindWindow(PdPanelRowControlName(*this, row), this, nullptr)))
                PdFillTabFontChoice(*choice);
}

// Sets up what the row tables do not cover, after the base class has done its part. The order
// counts: the set and tab choices are found before they are filled, the notebook is found before
// the language listener is added, and the pages are fitted last. Without an app only the base
// class's part takes place.
void TabSettingsPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData const& record = app->GetCoreData();
    // The set is a template argument, which the loop variable below cannot supply, so the lists of
    // both sets are made beforehand.
    std::list<PdDataTraitReference> const previewSettings[2] = {PreviewSettings<0>(record),
                                                                PreviewSettings<1>(record)};
    for (unsigned int s = 0; s < 2; ++s) {
        TabSet& set = m_sets[s];
        TabSetNames const& names = kSetNames[s];
        // The static_cast checks nothing by itself, so the class info given to the search must
        // name the class that is cast to.
        set.currentSetChoice = static_cast<PdCcChoice*>(
            TvCcFindWindow(names.currentSet, this, wxCLASSINFO(PdCcChoice)));
        set.currentTabChoice = static_cast<PdCcChoice*>(
            TvCcFindWindow(names.currentTab, this, wxCLASSINFO(PdCcChoice)));
        // wxEvtHandler::Bind is named in full because a choice also has the Bind of PdCcBindable,
        // which connects it to a setting. The handler captures s by value and so keeps the number
        // of its own set after the loop ends.
        for (PdCcChoice* choice : {set.currentSetChoice, set.currentTabChoice})
            if (choice != nullptr)
                choice->wxEvtHandler::Bind(wxEVT_CHOICE, [this, s](wxCommandEvent& event) {
                    OnCurrentTabChoice(event, s);
                });
    }
    for (unsigned int s = 0; s < 2; ++s) {
        // Each set starts with its first tab; the numbers here count from 0.
        m_sets[s].currentTab = 0;
        unsigned int const tabs = PdReadTabSet(record, s).numberOfTabs;
        // A layout that lacks either choice skips the filling for that set.
        if (m_sets[s].currentTabChoice != nullptr && m_sets[s].currentSetChoice != nullptr)
            FillTabShowChoices(s, tabs, 0);
    }
    for (unsigned int s = 0; s < 2; ++s) {
        TabSet& set = m_sets[s];
        set.previewGeneric = static_cast<PdCcParentDrawnPanel*>(
            TvCcFindWindow(kSetNames[s].previewGeneric, this, wxCLASSINFO(PdCcParentDrawnPanel)));
        set.previewOrientationAndPosition = static_cast<PdCcParentDrawnPanel*>(TvCcFindWindow(
            kSetNames[s].previewOrientation, this, wxCLASSINFO(PdCcParentDrawnPanel)));
        // With this style wxWidgets leaves the background to the paint handler instead of erasing
        // it first, which avoids flicker.
        for (wxWindow* window : {static_cast<wxWindow*>(set.previewGeneric),
                                 static_cast<wxWindow*>(set.previewOrientationAndPosition)})
            if (window != nullptr) window->SetBackgroundStyle(wxBG_STYLE_PAINT);
        if (wxWindow* generic = set.previewGeneric) {
            generic->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                          static_cast<Base4Panels*>(this));
            generic->Bind(wxEVT_PAINT, [this, s](wxPaintEvent& e) { OnPreviewPaint(e, s); });
            // A second click at the same point comes as a double click alone.
            auto click = [this, s](wxMouseEvent& e) { OnPreviewClick(e, s); };
            generic->Bind(wxEVT_LEFT_DOWN, click);
            generic->Bind(wxEVT_LEFT_DCLICK, click);
            generic->Bind(wxEVT_MOTION, [this, s](wxMouseEvent& e) { OnPreviewMotion(e, s); });
        }
        // The magnified preview is only painted; clicks and mouse moves are taken by the generic
        // one alone.
        if (wxWindow* magnified = set.previewOrientationAndPosition) {
            magnified->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                            static_cast<Base4Panels*>(this));
            magnified->Bind(wxEVT_PAINT,
                            [this, s](wxPaintEvent& e) { OnOrientationPreviewPaint(e, s); });
        }
        // Windows that the layout lacks are left out, so the list holds two previews, one or none.
        std::list<wxWindow*> previews;
        for (wxWindow* window : {static_cast<wxWindow*>(set.previewGeneric),
                                 static_cast<wxWindow*>(set.previewOrientationAndPosition)})
            if (window != nullptr) previews.push_back(window);
        RefreshWindowsOnFeatures(previewSettings[s], previews);
    }
    m_pTabSettingNotebook = static_cast<PdCcNotebook*>(
        TvCcFindWindow("TABSETTINGS_NTB_TABSETTING", this, wxCLASSINFO(PdCcNotebook)));
    // The first display repairs a height outside its range without an undo step.
    UpdateTabHeightRange(0, PdSetMode_e::Everywhere);
    UpdateTabHeightRange(1, PdSetMode_e::Everywhere);
    std::list<PdDataTraitReference> const fontStyles[2] = {FontStyleSettings<0>(record),
                                                           FontStyleSettings<1>(record)};
    for (unsigned int s = 0; s < 2; ++s)
        if (wxWindow* label = TvCcFindWindow(kSetNames[s].fontStyleLabel, this, nullptr))
            BindWindowToFeatures(fontStyles[s], label);
    PdCaptionPanelBoxes(*this, kCaptions);
    // In this mode the choices of the shown set and tab are disabled together with their labels,
    // and the magnified preview is hidden. The generic preview and the controls of the settings
    // are not touched here.
    if (app->IsVaskMode()) {
        for (unsigned int s = 0; s < 2; ++s) {
            for (char const* name :
                 {"TABSETTINGS_LBL_TAB1TAB2SHOW", "TABSETTINGS_LBL_TAB2TAB2SHOW",
                  "TABSETTINGS_LBL_TAB1CURRENTSET", "TABSETTINGS_LBL_TAB2CURRENTSET",
                  "TABSETTINGS_LBL_TAB1CURRENTTAB", "TABSETTINGS_LBL_TAB2CURRENTTAB"})
                if (wxWindow* label = TvCcFindWindow(name, this, nullptr)) label->Disable();
            for (wxWindow* choice : {static_cast<wxWindow*>(m_sets[s].currentSetChoice),
                                     static_cast<wxWindow*>(m_sets[s].currentTabChoice)})
                if (choice != nullptr) choice->Disable();
            if (m_sets[s].previewOrientationAndPosition != nullptr)
                m_sets[s].previewOrientationAndPosition->Hide();
        }
    }
    // Only the label of the font name is tied to the setting here; the choice itself is bound by
    // PdBindTabFontChoice.
    PdDataTraitReference const fontNames[2] = {FontNameSetting<0>(record),
                                               FontNameSetting<1>(record)};
    for (unsigned int s = 0; s < 2; ++s)
        if (wxWindow* label =
                TvCcFindWindow(kSetNames[s].fontNameLabel, this, wxCLASSINFO(wxStaticText)))
            BindWindowToFeatures({fontNames[s]}, label);
    using Listener =
        LocalizationMemberListener<TabSettingsPanel,
                                   void (TabSettingsPanel::*)(PrinterDriverApp*, unsigned long)>;
    // Registered once the notebook has been looked up, because OnLanguageChange returns at once
    // without it and the page titles would not be set.
    app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(
                                     new Listener(this, &TabSettingsPanel::OnLanguageChange)),
                                 true, static_cast<unsigned long>(-1));
    // Comes last, since the captions and the filled choices above can change the size a page
    // needs.
    if (m_pTabSettingNotebook != nullptr) m_pTabSettingNotebook->FitPagesToBestSize();
}

// The base class refreshes first, so that the choices of the shown set and tab are brought up to
// date after its work.
void TabSettingsPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    RefreshTabShow();
}

// Brings the panel in line with a newly loaded record. The height ranges are updated before the
// spin controls get their values, so that a repaired height is the one shown.
void TabSettingsPanel::OnCoreDataLoaded(bool loaded) {
    Base4Panels::OnCoreDataLoaded(loaded);
    RefreshTabShow();
    // A loaded record's height is repaired without an undo step of its own.
    UpdateTabHeightRange(0, PdSetMode_e::Everywhere);
    UpdateTabHeightRange(1, PdSetMode_e::Everywhere);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // The record is read anew for each set, after the repair. A set whose height control was not
    // bound on this panel has no stored pointer and is passed over.
    for (unsigned int s = 0; s < 2; ++s)
        if (m_sets[s].heightSpin != nullptr)
            m_sets[s].heightSpin->SetValue(
                static_cast<int>(PdReadTabSet(app->GetCoreData(), s).shownHeight), false);
}

// Sets the page titles in the new language and then refreshes the shown tabs. The second argument
// is not used.
void TabSettingsPanel::OnLanguageChange(PrinterDriverApp* app, unsigned long) {
    if (app == nullptr || m_pTabSettingNotebook == nullptr) return;
    PdL10nId const pages[] = {L10N_TABSETTINGS_PNL_TAB1PANEL, L10N_TABSETTINGS_PNL_TAB2PANEL};
    // Titles go by position, set 1's first; a notebook with a single page gets only that one.
    for (std::size_t page = 0; page < std::size(pages); ++page)
        if (page < m_pTabSettingNotebook->GetPageCount())
            m_pTabSettingNotebook->SetPageText(page, app->LocalizeFeature(pages[page]));
    RefreshTabShow();
}
