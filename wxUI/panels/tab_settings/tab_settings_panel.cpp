#include "wxUI/panels/tab_settings/tab_settings_panel.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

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
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/tab_settings/tab_font_choice.h"
#include "wxUI/panels/tab_settings/tab_set_settings.h"

wxIMPLEMENT_DYNAMIC_CLASS(TabSettingsPanel, Base4Panels);

namespace {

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

constexpr unsigned long kNoUnit = static_cast<unsigned long>(-1);

constexpr PdSpinUnits kImageShiftRange =
    PdLengthUnits(L10N_LBL_TABIMAGESHIFTRANGEUNIT, L10N_LBL_TABIMAGESHIFTRANGEUNITINCH, 10);
constexpr PdSpinUnits kSpaceAbove1 =
    PdLengthUnits(L10N_LBL_TAB1SPACEABOVEUNIT, L10N_LBL_TAB1SPACEABOVEUNITINCH, 10);
constexpr PdSpinUnits kSpaceAbove2 =
    PdLengthUnits(L10N_LBL_TAB2SPACEABOVEUNIT, L10N_LBL_TAB2SPACEABOVEUNITINCH, 10);
constexpr PdSpinUnits kHeight1 =
    PdLengthUnits(L10N_LBL_TAB1HEIGHTUNIT, L10N_LBL_TAB1HEIGHTUNITINCH, 10);
constexpr PdSpinUnits kHeight2 =
    PdLengthUnits(L10N_LBL_TAB2HEIGHTUNIT, L10N_LBL_TAB2HEIGHTUNITINCH, 10);
constexpr PdSpinUnits kSpaceBelow1 =
    PdLengthUnits(L10N_LBL_TAB1SPACEBELOWUNIT, L10N_LBL_TAB1SPACEBELOWUNITINCH, 10);
constexpr PdSpinUnits kSpaceBelow2 =
    PdLengthUnits(L10N_LBL_TAB2SPACEBELOWUNIT, L10N_LBL_TAB2SPACEBELOWUNITINCH, 10);
constexpr PdSpinUnits kTextPosition1 =
    PdLengthUnits(L10N_LBL_TAB1TEXTPOSITIONUNIT, L10N_LBL_TAB1TEXTPOSITIONUNITINCH);
constexpr PdSpinUnits kTextPosition2 =
    PdLengthUnits(L10N_LBL_TAB2TEXTPOSITIONUNIT, L10N_LBL_TAB2TEXTPOSITIONUNITINCH);
constexpr PdSpinUnits kFontSize1{{L10N_LBL_TAB1FONTSIZEUNIT, 5, 1, 1}};
constexpr PdSpinUnits kFontSize2{{L10N_LBL_TAB2FONTSIZEUNIT, 5, 1, 1}};
constexpr PdSpinUnits kLineSpacing{{kNoUnit, 10, 1, 1}};

template <typename Dt>
constexpr PdPanelRow FontName() {
    return Choice<Dt>().Composite(PdBindTabFontChoice);
}

// In the order of binding.
constexpr PdPanelRow kRows[] = {
    Choice<DtTab1Tray>(),
    Choice<DtTab2Tray>(),
    Box<DtTabImageShift>(),
    Spin<DtTabImageShiftRange>(kImageShiftRange, kIconRightCentred),
    Box<DtTabEject>(),
    Choice<DtTab1PageSize>(),
    Choice<DtTab2PageSize>(),
    Spin<DtTab1NumOfTabs>(kPdCountUnits),
    Spin<DtTab2NumOfTabs>(kPdCountUnits),
    Spin<DtTab1SpaceAbove>(kSpaceAbove1),
    Spin<DtTab2SpaceAbove>(kSpaceAbove2),
    Spin<DtTab1Height>(kHeight1),
    Spin<DtTab2Height>(kHeight2),
    Spin<DtTab1SpaceBelow>(kSpaceBelow1),
    Spin<DtTab2SpaceBelow>(kSpaceBelow2),
    FontName<DtTab1FontName>(),
    FontName<DtTab2FontName>(),
    Box<DtTab1FontBold>(),
    Box<DtTab2FontBold>(),
    Box<DtTab1FontItalic>(),
    Box<DtTab2FontItalic>(),
    Spin<DtTab1LineSpacing>(kLineSpacing),
    Spin<DtTab2LineSpacing>(kLineSpacing),
    Choice<DtTab1Orientation>(),
    Choice<DtTab2Orientation>(),
    Choice<DtTab1Position>(),
    Choice<DtTab2Position>(),
    Spin<DtTab1TextPosition>(kTextPosition1),
    Spin<DtTab2TextPosition>(kTextPosition2),
    Spin<DtTab1FontSize>(kFontSize1, kIconRightCentred),
    Spin<DtTab2FontSize>(kFontSize2, kIconRightCentred),
};

// What the panel adds to a bound control of a tab set, by feature.
enum class FollowUp { kPageSize, kNumOfTabs, kSpace, kHeight, kFontSize };
struct FollowUpRow {
    unsigned long featureId;
    FollowUp kind;
    unsigned int setIndex;
};
constexpr FollowUpRow kFollowUps[] = {
    {PdFeatureIdOf<DtTab1PageSize>(), FollowUp::kPageSize, 0},
    {PdFeatureIdOf<DtTab2PageSize>(), FollowUp::kPageSize, 1},
    {PdFeatureIdOf<DtTab1NumOfTabs>(), FollowUp::kNumOfTabs, 0},
    {PdFeatureIdOf<DtTab2NumOfTabs>(), FollowUp::kNumOfTabs, 1},
    {PdFeatureIdOf<DtTab1SpaceAbove>(), FollowUp::kSpace, 0},
    {PdFeatureIdOf<DtTab2SpaceAbove>(), FollowUp::kSpace, 1},
    {PdFeatureIdOf<DtTab1SpaceBelow>(), FollowUp::kSpace, 0},
    {PdFeatureIdOf<DtTab2SpaceBelow>(), FollowUp::kSpace, 1},
    {PdFeatureIdOf<DtTab1Height>(), FollowUp::kHeight, 0},
    {PdFeatureIdOf<DtTab2Height>(), FollowUp::kHeight, 1},
    {PdFeatureIdOf<DtTab1FontSize>(), FollowUp::kFontSize, 0},
    {PdFeatureIdOf<DtTab2FontSize>(), FollowUp::kFontSize, 1},
};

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

wxString const& TabSettingsPanel::GetPanelKey() const {
    static wxString const s_key = "TABSETTINGS";
    return s_key;
}

std::span<PdPanelRow const> TabSettingsPanel::GetPanelRows() const { return kRows; }

PanelControlData TabSettingsPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                               std::list<PanelFeatureEntry> const& features) {
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(data.control);
    for (FollowUpRow const& row : kFollowUps) {
        if (row.featureId != featureId || data.control == nullptr) continue;
        TabSet& set = m_sets[row.setIndex];
        bool const tab1 = row.setIndex == 0;
        if (row.kind == FollowUp::kFontSize && spin != nullptr) {
            spin->wxEvtHandler::Bind(TVCC_EVT_SPINCTRL_CHANGED, &TabSettingsPanel::OnFontSizeSpin,
                                     this);
            ApplyFontSizeStepRule(spin, spin->GetValue(), true);
        }
        if (otherParent != nullptr) continue;
        using Listener = PdCcBindable::ConnectAllEventsFunctorWithoutData<TabSettingsPanel>;
        // Behind the control's own binding, so that the follow-up reads the value just set.
        auto connect = [&](void (TabSettingsPanel::*member)(wxEvent&)) {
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
            case FollowUp::kHeight:
                set.heightSpin = spin;
                break;
            case FollowUp::kFontSize:
                break;
        }
    }
    return data;
}

void TabSettingsPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData const& record = app->GetCoreData();
    std::list<PdDataTraitReference> const previewSettings[2] = {PreviewSettings<0>(record),
                                                                PreviewSettings<1>(record)};
    for (unsigned int s = 0; s < 2; ++s) {
        TabSet& set = m_sets[s];
        TabSetNames const& names = kSetNames[s];
        set.currentSetChoice = static_cast<PdCcChoice*>(
            TvCcFindWindow(names.currentSet, this, wxCLASSINFO(PdCcChoice)));
        set.currentTabChoice = static_cast<PdCcChoice*>(
            TvCcFindWindow(names.currentTab, this, wxCLASSINFO(PdCcChoice)));
        for (PdCcChoice* choice : {set.currentSetChoice, set.currentTabChoice})
            if (choice != nullptr)
                choice->wxEvtHandler::Bind(wxEVT_CHOICE, [this, s](wxCommandEvent& event) {
                    OnCurrentTabChoice(event, s);
                });
    }
    for (unsigned int s = 0; s < 2; ++s) {
        m_sets[s].currentTab = 0;
        unsigned int const tabs = PdReadTabSet(record, s).numberOfTabs;
        if (m_sets[s].currentTabChoice != nullptr && m_sets[s].currentSetChoice != nullptr)
            FillTabShowChoices(s, tabs, 0);
    }
    for (unsigned int s = 0; s < 2; ++s) {
        TabSet& set = m_sets[s];
        set.previewGeneric = static_cast<PdCcParentDrawnPanel*>(
            TvCcFindWindow(kSetNames[s].previewGeneric, this, wxCLASSINFO(PdCcParentDrawnPanel)));
        set.previewOrientationAndPosition = static_cast<PdCcParentDrawnPanel*>(TvCcFindWindow(
            kSetNames[s].previewOrientation, this, wxCLASSINFO(PdCcParentDrawnPanel)));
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
        if (wxWindow* magnified = set.previewOrientationAndPosition) {
            magnified->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                            static_cast<Base4Panels*>(this));
            magnified->Bind(wxEVT_PAINT,
                            [this, s](wxPaintEvent& e) { OnOrientationPreviewPaint(e, s); });
        }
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
    PdDataTraitReference const fontNames[2] = {FontNameSetting<0>(record),
                                               FontNameSetting<1>(record)};
    for (unsigned int s = 0; s < 2; ++s)
        if (wxWindow* label =
                TvCcFindWindow(kSetNames[s].fontNameLabel, this, wxCLASSINFO(wxStaticText)))
            BindWindowToFeatures({fontNames[s]}, label);
    using Listener =
        LocalizationMemberListener<TabSettingsPanel,
                                   void (TabSettingsPanel::*)(PrinterDriverApp*, unsigned long)>;
    app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(
                                     new Listener(this, &TabSettingsPanel::OnLanguageChange)),
                                 true, static_cast<unsigned long>(-1));
    if (m_pTabSettingNotebook != nullptr) m_pTabSettingNotebook->FitPagesToBestSize();
}

void TabSettingsPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    RefreshTabShow();
}

void TabSettingsPanel::OnCoreDataLoaded(bool loaded) {
    Base4Panels::OnCoreDataLoaded(loaded);
    RefreshTabShow();
    // A loaded record's height is repaired without an undo step of its own.
    UpdateTabHeightRange(0, PdSetMode_e::Everywhere);
    UpdateTabHeightRange(1, PdSetMode_e::Everywhere);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    for (unsigned int s = 0; s < 2; ++s)
        if (m_sets[s].heightSpin != nullptr)
            m_sets[s].heightSpin->SetValue(
                static_cast<int>(PdReadTabSet(app->GetCoreData(), s).shownHeight), false);
}

void TabSettingsPanel::OnLanguageChange(PrinterDriverApp* app, unsigned long) {
    if (app == nullptr || m_pTabSettingNotebook == nullptr) return;
    PdL10nId const pages[] = {L10N_TABSETTINGS_PNL_TAB1PANEL, L10N_TABSETTINGS_PNL_TAB2PANEL};
    for (std::size_t page = 0; page < std::size(pages); ++page)
        if (page < m_pTabSettingNotebook->GetPageCount())
            m_pTabSettingNotebook->SetPageText(page, app->LocalizeFeature(pages[page]));
    RefreshTabShow();
}
