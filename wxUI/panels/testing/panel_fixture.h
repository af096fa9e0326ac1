#pragma once
// A settings panel's tests: the panel made by its class name on a test host and selected, as the
// main dialog makes and first shows it, among the real rules and tables of the bound controls'
// tests; and the user's actions the panels' tests share.

#include <wx/bookctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/testing/typing.h"

// A request of no kind the panels know.
inline constexpr auto kPdUnknownRequest = static_cast<PanelFeatureListFlags_e>(4);
inline constexpr PanelFeatureListFlags_e kPdPanelRequests[] = {
    kPanelFeaturesNone, kPanelFeaturesCustomizable, kPanelFeaturesBound, kPanelFeaturesAll,
    kPdUnknownRequest};

// The ids the panel lists for the request, in its order.
inline std::vector<unsigned long> PdListedIds(Base4Panels& panel, PdPanelFeatureListFlags request) {
    std::list<PanelFeatureEntry> features;
    panel.GetPanelFeatures(features, request);
    std::vector<unsigned long> ids;
    for (PanelFeatureEntry const& entry : features) ids.push_back(entry.featureId);
    return ids;
}

// The ids of the rows that answer the request, in the table's order.
inline std::vector<unsigned long> PdTableIds(std::span<PdPanelRow const> rows,
                                             PdPanelFeatureListFlags request) {
    std::vector<unsigned long> ids;
    for (PdPanelRow const& row : rows)
        if (PdRowAnswers(row.lists, request)) ids.push_back(row.featureId);
    return ids;
}

// Each request's entries follow what the list held, under the panel's class name; a request of
// neither kind lists nothing, and each feature offered to the General panel binds a control of
// its own on another parent beside the panel.
inline void PdExpectListsWhatItBinds(Base4Panels& panel) {
    wxString const name = panel.GetClassInfo()->GetClassName();
    for (PanelFeatureListFlags_e const request : kPdPanelRequests) {
        SCOPED_TRACE(static_cast<int>(request));
        std::list<PanelFeatureEntry> features{{"Earlier", 1, true}};
        panel.GetPanelFeatures(features, request);
        ASSERT_FALSE(features.empty());
        EXPECT_EQ(features.front().panelName, "Earlier");
        features.pop_front();
        for (PanelFeatureEntry const& entry : features) EXPECT_EQ(entry.panelName, name);
        if (request == kPanelFeaturesNone || request == kPdUnknownRequest) {
            EXPECT_TRUE(features.empty());
        }
    }
    auto* const otherParent = new wxPanel(panel.GetParent(), wxID_ANY);
    for (unsigned long const id : PdListedIds(panel, kPanelFeaturesCustomizable)) {
        PanelControlData const data = PdSizedCopy(panel.BindFeature(id, otherParent, {}));
        EXPECT_NE(data.control, nullptr) << id << " offered to the General panel binds nothing";
        if (data.control != nullptr) {
            EXPECT_EQ(data.control->GetParent(), otherParent) << id;
        }
        for (wxSizerItem* item : data.extraItems) delete item;
    }
    delete otherParent;
}

// The settings the core-data listeners of the window watch.
inline std::list<PdDataTraitReference> PdWatchedBy(PrinterDriverApp& app, wxWindow const* window) {
    std::list<PdDataTraitReference> watched;
    for (auto const& entry : app.GetCoreDataListenerEntries())
        if (entry.Valid() && entry.listener->HasTargetObject(window))
            watched.insert(watched.end(), entry.watched.begin(), entry.watched.end());
    return watched;
}

// The setting whose upper-case name (without "Dt") is `name`; null when none.
inline PdDataTrait const* PdSettingNamed(PdCoreData const& record, wxString const& name) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (wxString(member.name).Upper() == name) return &member.trait(record);
    return nullptr;
}

// Whether the window and its parents up to the panel are shown; a notebook's page counts as
// shown, since it shows once the user turns to it.
inline bool PdShowsOnPanel(wxWindow const* window, Base4Panels const& panel) {
    for (; window != nullptr && window != &panel; window = window->GetParent())
        if (!window->IsShown() && dynamic_cast<wxBookCtrlBase*>(window->GetParent()) == nullptr)
            return false;
    return window == &panel;
}

// The windows of the panel named as bound controls ("<KEY>_CH_...", a radio button "<KEY>_RB_"),
// shown or not, but for `own`, the controls the panel fills itself, and the constraint icons.
inline std::vector<wxWindow*> PdNamedControls(Base4Panels& panel,
                                              std::vector<std::string> const& own) {
    wxString const key = panel.GetPanelKey();
    std::vector<wxWindow*> named;
    std::list<wxWindow*> windows(panel.GetChildren().begin(), panel.GetChildren().end());
    while (!windows.empty()) {
        wxWindow* const window = windows.front();
        windows.pop_front();
        windows.insert(windows.end(), window->GetChildren().begin(), window->GetChildren().end());
        wxString const name = window->GetName();
        bool bound = name.StartsWith(key + "_RB_");
        for (char const* kind : {"CH", "CHK", "SPIN", "TXT", "PWD"})
            bound = bound || name.StartsWith(key + "_" + kind + "_");
        if (bound && dynamic_cast<PdCcConstraintIcon*>(window) == nullptr &&
            std::find(own.begin(), own.end(), name.ToStdString()) == own.end())
            named.push_back(window);
    }
    return named;
}

// Every control the initialised page shows under a bound control's name is watched for a
// setting (a radio button through its panel), and each feature the page lists for itself has
// its plain row's control watched for its setting: a row missing from the table leaves its
// control deaf. `own` names the controls the panel fills itself.
inline void PdExpectEveryControlBound(PrinterDriverApp& app, Base4Panels& panel,
                                      std::vector<std::string> const& own = {}) {
    for (unsigned long const id : PdListedIds(panel, kPanelFeaturesBound)) {
        PdPanelRow const* const row = PdFindPanelRow(panel.GetPanelRows(), id, kPanelFeaturesBound);
        ASSERT_NE(row, nullptr) << id << " is listed without a row";
        // A composite or a pair binds controls of other names, checked below.
        if (row->compose != nullptr || row->pair != nullptr) continue;
        wxString const name = PdPanelRowControlName(panel, *row);
        wxWindow* const control = wxWindow::FindWindowByName(name, &panel);
        PdDataTrait const* const setting = PdFindFeatureTrait(app.GetCoreData(), id);
        ASSERT_NE(control, nullptr) << name;
        ASSERT_NE(setting, nullptr) << name;
        EXPECT_TRUE(PdIsTraitInTraits(PdWatchedBy(app, control), *setting))
            << name << " is not bound to its row's setting";
    }
    wxString const key = panel.GetPanelKey();
    for (wxWindow* const window : PdNamedControls(panel, own)) {
        if (!PdShowsOnPanel(window, panel)) continue;
        wxString const name = window->GetName();
        // Only a radio button may be watched through its parent: a control in a group that
        // follows a setting is still deaf without its own binding.
        bool const radioButton = name.StartsWith(key + "_RB_");
        std::list<PdDataTraitReference> const watched = PdWatchedBy(app, window);
        EXPECT_TRUE(!watched.empty() || (radioButton && window->GetParent() != &panel &&
                                         !PdWatchedBy(app, window->GetParent()).empty()))
            << name << " is bound to no setting";
        // A control named after a setting hears that one, not only a group's.
        PdDataTrait const* const named =
            PdSettingNamed(app.GetCoreData(), name.AfterFirst('_').AfterFirst('_'));
        if (!radioButton && named != nullptr && !watched.empty()) {
            EXPECT_TRUE(PdIsTraitInTraits(watched, *named)) << name << " does not hear its setting";
        }
    }
    // A radio panel whose row is gone holds no buttons.
    std::list<wxWindow*> windows(panel.GetChildren().begin(), panel.GetChildren().end());
    while (!windows.empty()) {
        wxWindow* const window = windows.front();
        windows.pop_front();
        windows.insert(windows.end(), window->GetChildren().begin(), window->GetChildren().end());
        if (dynamic_cast<PdCcRadioPanel*>(window) == nullptr || !PdShowsOnPanel(window, panel) ||
            std::find(own.begin(), own.end(), window->GetName().ToStdString()) != own.end())
            continue;
        bool const heard =
            std::any_of(window->GetChildren().begin(), window->GetChildren().end(),
                        [&](wxWindow* button) { return !PdWatchedBy(app, button).empty(); });
        EXPECT_TRUE(heard || !PdWatchedBy(app, window).empty())
            << window->GetName() << " holds no bound radio button";
    }
}

// The controls of the page named as bound ones that do not show, but for `own`.
inline std::set<std::string> PdHiddenControls(Base4Panels& panel,
                                              std::vector<std::string> const& own) {
    std::set<std::string> hidden;
    for (wxWindow* const window : PdNamedControls(panel, own))
        if (!PdShowsOnPanel(window, panel)) hidden.insert(window->GetName().ToStdString());
    return hidden;
}

// Types the number over the spin control's text and confirms it with Return.
inline void PdTypeNumber(TvCcSpinCtrl* spin, char const* number) {
    guitest::TypeOver(spin->GetTextCtrl(), number);
    guitest::PressKey(WXK_RETURN);
}

// The constraint icon attached to the control, among the window's descendants; null when none.
inline PdCcConstraintIcon* PdConstraintIconOf(wxWindow* root, wxWindow const* control) {
    for (wxWindow* child : root->GetChildren()) {
        if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(child);
            icon != nullptr && icon->GetControl() == control)
            return icon;
        if (PdCcConstraintIcon* icon = PdConstraintIconOf(child, control)) return icon;
    }
    return nullptr;
}

// Counts the window's paints; the painting itself still runs.
inline std::shared_ptr<int> PdCountPaints(wxWindow* window) {
    auto count = std::make_shared<int>(0);
    window->Bind(wxEVT_PAINT, [count](wxPaintEvent& event) {
        ++*count;
        event.Skip();
    });
    return count;
}

// A row's form on another parent, as the General panel binds it: its control's class, whether a
// check box is its label, its constraint icons and its further sizer items (a unit, a
// composite's other controls).
struct PdGeneralForm {
    unsigned long featureId;
    wxClassInfo const* control;
    bool boxIsLabel;
    std::size_t icons;
    std::size_t extraItems;
};

// A change of the record and the repaints of each picture it makes: 1 for a picture of the
// changed setting, which repaints exactly once; 0 for another, which GTK may repaint once along
// with a neighbour it redraws (a constraint icon appearing), never more.
struct PdRepaintCase {
    char const* what;
    std::function<void(PrinterDriverApp&)> change;
    std::vector<int> repaints;  // in the order of the pictures
};

// The one fixture of the panels' tests, on an application with a main window as the settings
// program has, so that constraint icons follow changes. Its hooks say what differs: the
// installed accessories, the language and units, the record's values before the panel is made,
// and what Open makes.
template <typename PanelT>
class PdPanelTest : public PdBoundFrameTestOf<PdPanelTestUi> {
protected:
    ~PdPanelTest() override { ui.SetApp(nullptr); }
    void SetUp() override {
        PdBoundFrameTestOf::SetUp();
        PdInitSettingsResources();
        PdInitPanelTestResources();
        InstallAccessories(app.GetInstallableOptions());
        ChooseLanguage();
        PrepareRecord(Record());
    }
    void TearDown() override {
        Close();
        PdBoundFrameTestOf::TearDown();
    }

    virtual void InstallAccessories(PdInstallableOptions&) {}
    virtual void ChooseLanguage() {}
    virtual void PrepareRecord(PdCoreData&) {}
    // The class Open makes, by default the panel's own, and the host's area.
    virtual wxString PanelClassName() const { return wxCLASSINFO(PanelT)->GetClassName(); }
    virtual wxRect HostArea() const { return wxRect(0, 0, 1024, 768); }

    // How far Open takes the panel: made on the host; selected as the main dialog first shows
    // it (made and initialised); then the host shown on screen too.
    enum class Opening { kMade, kSelected, kShown };
    // The panel on a new host, after the `others` made there first; null, with a failure, when
    // the class makes no PanelT.
    PanelT* Open(Opening opening = Opening::kSelected, std::vector<wxString> const& others = {}) {
        Close();
        wxString const className = PanelClassName();
        m_host = new PdPanelTestHost(&app, HostArea());
        for (wxString const& other : others)
            EXPECT_NE(m_host->CreatePanel(other), nullptr) << other;
        m_panel = dynamic_cast<PanelT*>(m_host->CreatePanel(className));
        EXPECT_NE(m_panel, nullptr) << className;
        if (m_panel == nullptr || opening == Opening::kMade) return m_panel;
        EXPECT_TRUE(m_host->SelectPanel(className));
        if (opening == Opening::kSelected) return m_panel;
        EXPECT_TRUE(guitest::ShowAt(m_host, HostArea()));
        EXPECT_TRUE(guitest::WaitUntil([this] { return m_panel->IsShownOnScreen(); }))
            << "the panel does not show";
        guitest::WaitForIdle();
        return m_panel;
    }
    void Close() {
        delete m_host;
        m_host = nullptr;
        m_panel = nullptr;
    }
    template <typename C = wxWindow>
    C* Find(wxString const& name) const {
        return dynamic_cast<C*>(wxWindow::FindWindowByName(name, m_panel));
    }
    std::span<PdPanelRow const> Rows() const { return m_panel->GetPanelRows(); }
    // A parent of the panel's area other than the panel, as the General panel's area is.
    wxPanel* OtherParent() const {
        return new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    }
    wxWindow* ControlOf(PdPanelRow const& row) const {
        return wxWindow::FindWindowByName(PdPanelRowControlName(*m_panel, row), m_panel);
    }
    std::vector<unsigned long> Listed(PdPanelFeatureListFlags request) const {
        return PdListedIds(*m_panel, request);
    }
    static PdBoundSetting SettingOf(unsigned long featureId) {
        return PdBoundSetting::Record(*PdFindFeatureMember(featureId));
    }
    unsigned long long Stored(unsigned long featureId) {
        return SettingOf(featureId).GetNumber(app);
    }
    template <typename Dt>
    unsigned long long Stored() {
        return Stored(PdFeatureIdOf<Dt>());
    }

    // The constraint icon attached to the control; null when none.
    static PdCcConstraintIcon* IconOf(wxWindow* root, wxWindow* control) {
        return PdConstraintIconOf(root, control);
    }
    static std::vector<PdCcRadioButton*> ButtonsOf(wxWindow* radioPanel) {
        std::vector<PdCcRadioButton*> buttons;
        for (wxWindow* child : radioPanel->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child)) buttons.push_back(button);
        return buttons;
    }
    // The value the control shows.
    static unsigned long long Shown(wxWindow* control) {
        if (auto* choice = dynamic_cast<PdCcChoice*>(control))
            return choice->GetItemValue(static_cast<unsigned>(choice->GetSelection()));
        if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) return box->GetValue() ? 1 : 0;
        if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control))
            return static_cast<unsigned long long>(spin->GetValue());
        for (PdCcRadioButton* button : ButtonsOf(control))
            if (button->GetValue()) return button->GetOptionValue();
        return ~0ull;
    }
    // The pre-show functor of a bound row's icon (its first further window), put back after
    // the look; empty without icon.
    static TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> FunctorOf(
        PanelControlData const& row) {
        if (row.extraWindows.empty()) return {};
        auto* icon = dynamic_cast<PdCcConstraintIcon*>(row.extraWindows.front());
        if (icon == nullptr) return {};
        TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> const functor =
            icon->SetPreShowFunctor(TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>());
        icon->SetPreShowFunctor(functor);
        return functor;
    }
    // The user's change of a page's control (`change`) sets its setting (`stored` reads it) in
    // one undo step; the control and its copy on another parent, if any, show the record.
    template <typename Stored, typename Change>
    void ExpectChangedInOneStep(wxWindow* control, wxWindow* copy, Stored stored, Change change) {
        app.ClearUndoSteps();
        unsigned long long const before = stored();
        change(control);
        EXPECT_NE(stored(), before);
        EXPECT_EQ(Shown(control), stored());
        if (copy != nullptr) {
            EXPECT_EQ(Shown(copy), stored()) << "the copy";
        }
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
    // Each case's row bound on another parent takes its form there: the control and its label on
    // that parent, the label the application's label of the feature; `more(c, data)` checks
    // what else the case says. The further items are deleted after.
    template <typename Cases, typename More>
    void ExpectGeneralForms(Cases const& cases, More more) {
        wxPanel* const other = OtherParent();
        for (auto const& c : cases) {
            PdGeneralForm const& form = c;
            SCOPED_TRACE(form.featureId);
            PanelControlData const data =
                PdSizedCopy(m_panel->BindFeature(form.featureId, other, {}));
            ASSERT_NE(data.control, nullptr);
            EXPECT_TRUE(data.control->IsKindOf(form.control));
            EXPECT_EQ(data.control->GetParent(), other);
            ASSERT_NE(data.label, nullptr);
            EXPECT_EQ(data.label->GetParent(), other);
            EXPECT_EQ(dynamic_cast<PdCcCheckBox*>(data.label) != nullptr, form.boxIsLabel);
            EXPECT_EQ(data.label->GetLabel(), app.LocalizeFeature(static_cast<unsigned long>(
                                                  app.GetFeatureLabelId(form.featureId))));
            ASSERT_EQ(data.extraWindows.size(), form.icons);
            for (wxWindow* icon : data.extraWindows)
                EXPECT_NE(dynamic_cast<PdCcConstraintIcon*>(icon), nullptr);
            EXPECT_EQ(data.extraItems.size(), form.extraItems);
            more(c, data);
            for (wxSizerItem* item : data.extraItems) delete item;
        }
    }
    // Each case's change applies and repaints the page's pictures (by name) as the case says;
    // a picture hidden after the change is left out.
    void ExpectRepaints(std::span<char const* const> pictures,
                        std::span<PdRepaintCase const> cases) {
        std::vector<std::shared_ptr<int>> counts;
        for (char const* picture : pictures) {
            wxWindow* const window = Find(picture);
            ASSERT_NE(window, nullptr) << picture;
            counts.push_back(PdCountPaints(window));
        }
        auto const settle = [&] {
            // Pending repaints now, not at some later idle time.
            for (char const* picture : pictures) Find(picture)->Update();
            guitest::WaitForIdle();
        };
        for (PdRepaintCase const& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_EQ(c.repaints.size(), pictures.size());
            settle();
            for (std::shared_ptr<int> const& count : counts) *count = 0;
            PdCoreData const before = Record();
            c.change(app);
            ASSERT_NE(std::memcmp(&before, &Record(), sizeof before), 0) << "the change applies";
            settle();
            for (std::size_t k = 0; k < pictures.size(); ++k) {
                if (!Find(pictures[k])->IsShownOnScreen()) continue;
                if (c.repaints[k] == 1) {
                    EXPECT_EQ(*counts[k], 1) << pictures[k];
                } else {
                    EXPECT_LE(*counts[k], 1) << pictures[k];
                }
            }
        }
    }
    // Clicked into, all selected, typed over and entered.
    static void TypeNumber(PdCcSpinCtrl* spin, char const* number) {
        PdTypeNumber(spin, number);
        guitest::WaitForIdle();
    }

    PdPanelTestHost* m_host = nullptr;
    PanelT* m_panel = nullptr;
};
