// The panel life cycle in a test host with real panels made from XRC, real bound controls and
// the real application and rules.

#include "wxUI/binding/panel_base.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>

#include <memory>

#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/panel_testing/test_panels.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/list_ctrl_event.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// Gives each test an application and a host window with two panels made from test layouts, a
// colour panel and a layout panel. The panels are created in SetUp but not selected, so a test
// decides when the first display, and with it the binding, happens. Most checks then change a
// setting through the application and look at what the dispatch did to controls, icons or
// listeners. The host uses the application throughout and has to be destroyed before it.
class PanelBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        PdInitPanelTestResources();
        // The layouts must be loaded before the host creates the panels that are made from them.
        ASSERT_TRUE(m_resources.Load(PdTestPanelLayouts()));
        m_host = new PdPanelTestHost(&App(), wxRect(40, 40, 640, 420));
        m_colour = dynamic_cast<PdTestPanel*>(m_host->CreatePanel("PdTestColourPanel"));
        m_layout = dynamic_cast<PdTestPanel*>(m_host->CreatePanel("PdTestLayoutPanel"));
        ASSERT_NE(m_colour, nullptr);
        ASSERT_NE(m_layout, nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(40, 40, 640, 420)));
    }
    void TearDown() override {
        // Deleting the host destroys the panels and their controls while the application they are
        // registered with still exists.
        delete m_host;
        m_world.reset();
    }

    PrinterDriverApp& App() { return m_world->app; }
    PdCoreData& Core() { return App().GetCoreData(); }
    // Sums the primary and the secondary listeners, so that one left behind in either list shows
    // up.
    std::size_t ListenerCount() {
        return App().GetCoreDataListenerEntries().size() +
               App().GetSecondaryListenerEntries().size();
    }
    PdCcConstraintIcon* ButtonIcon(wxString const& className) {
        // The icon is found by its window name in the panel bar, for example
        // MAIN_BTN_PdTestColourPanel_ICON; the result is null when there is none or it has another
        // class.
        return wxDynamicCast(
            TvCcFindWindow("MAIN_BTN_" + className + "_ICON", m_host->GetPanelBar(), nullptr),
            PdCcConstraintIcon);
    }
    // Changes one setting and checks that the rules moved pure black along with it. The icon tests
    // rely on that second, automatic change, since a constraint icon reports what the user did not
    // set directly.
    void TurnOverprintOn() {
        App().SetValueWithUndo<DtBlackOverprint>(PdBlackOverprint_e::kTrue);
        ASSERT_TRUE(Core().Member<DtPureBlack>() == PdPureBlack_e::kTextGraphics);
    }
    // A dispatch that leaves the latest change as it is.
    void Redispatch() { App().DispatchCoreDataUpdate({Core().Member<DtZoom>()}, 0, nullptr); }

    std::unique_ptr<PdPanelTestApp> m_world = std::make_unique<PdPanelTestApp>();
    guitest::MemoryResources m_resources;
    PdPanelTestHost* m_host = nullptr;
    PdTestPanel* m_colour = nullptr;
    PdTestPanel* m_layout = nullptr;
};

TEST_F(PanelBaseTest, APanelBindsItsFeaturesOnItsFirstDisplayOnly) {
    EXPECT_FALSE(m_colour->IsInitialized());
    EXPECT_TRUE(m_colour->m_bound.empty()) << "made and prepared, not bound";
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    EXPECT_TRUE(m_colour->IsInitialized());
    ASSERT_EQ(m_colour->m_bound.size(), 3u);
    for (PanelControlData const& data : m_colour->m_bound) {
        EXPECT_NE(data.control, nullptr);
        EXPECT_NE(data.bindable, nullptr);
        EXPECT_NE(data.label, nullptr);
    }
    // The first display refreshes with true; coming back later adds a refresh with false but binds
    // nothing more.
    EXPECT_EQ(m_colour->m_refreshes, (std::list<bool>{true}));
    ASSERT_TRUE(m_host->SelectPanel("PdTestLayoutPanel"));
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    EXPECT_EQ(m_colour->m_bound.size(), 3u) << "bound once";
    EXPECT_EQ(m_colour->m_refreshes, (std::list<bool>{true, false}));

    auto* overprint = wxDynamicCast(
        TvCcFindWindow("COLORMANAGEMENT_CHK_BLACKOVERPRINT", m_colour, nullptr), wxCheckBox);
    ASSERT_NE(overprint, nullptr);
    // Checked before the change, so that the later check proves the box was switched by the
    // dispatch and not already on when it was bound.
    EXPECT_FALSE(overprint->GetValue());
    TurnOverprintOn();
    EXPECT_TRUE(overprint->GetValue()) << "the bound control follows the record";
}

TEST_F(PanelBaseTest, APanelLackingAControlBindsTheRest) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestLayoutPanel"));
    ASSERT_EQ(m_layout->m_bound.size(), 3u);
    // The feature whose control the layout lacks is the last of the three, and it still leaves an
    // entry, with every part empty.
    PanelControlData const& missing = m_layout->m_bound.back();
    EXPECT_EQ(missing.control, nullptr);
    EXPECT_EQ(missing.bindable, nullptr);
    EXPECT_EQ(missing.label, nullptr);
    EXPECT_TRUE(missing.extraItems.empty());
    EXPECT_TRUE(missing.extraWindows.empty());
    EXPECT_NE(m_layout->m_bound.front().control, nullptr);
    // Without a control there is nothing to attach an icon to, so none may be created under the
    // missing control's name either.
    EXPECT_EQ(TvCcFindWindow("LAYOUT_CH_BINDING_ICON", m_layout, nullptr), nullptr);
    wxWindow* const icon = TvCcFindWindow("LAYOUT_CHK_DUPLEX_ICON", m_layout, nullptr);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(m_layout->m_bound.front().extraWindows, std::list<wxWindow*>{icon})
        << "the icon is a further window of its feature";
}

TEST_F(PanelBaseTest, RelatedSettingsAreThePanelsBoundFeaturesInOrder) {
    Traits related;
    m_colour->GetRelatedTraits(related);
    EXPECT_EQ(related, (Traits{Core().Member<DtPureBlack>(), Core().Member<DtBlackOverprint>(),
                               Core().Member<DtGrayReplacementRgb>()}));
    // A panel without a main dialog has no application, and GetRelatedTraits returns before it
    // asks for any features.
    Base4Panels bare;
    Traits none;
    bare.GetRelatedTraits(none);
    EXPECT_TRUE(none.empty()) << "no main dialog";
}

TEST_F(PanelBaseTest, AnotherPanelsButtonShowsItsIconTheCurrentOnesNever) {
    PdCcConstraintIcon* colourIcon = ButtonIcon("PdTestColourPanel");
    PdCcConstraintIcon* layoutIcon = ButtonIcon("PdTestLayoutPanel");
    ASSERT_NE(colourIcon, nullptr);
    ASSERT_NE(layoutIcon, nullptr);
    // The icon watches one state for each setting the panel is related to, and the colour panel
    // binds three.
    EXPECT_EQ(colourIcon->GetStates().size(), 3u);

    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    TurnOverprintOn();
    EXPECT_FALSE(colourIcon->IsShown()) << "the current panel's own button";
    EXPECT_FALSE(layoutIcon->IsShown());

    ASSERT_TRUE(m_host->SelectPanel("PdTestLayoutPanel"));
    // Sends the unchanged record round again, so that the icons are judged with the layout panel
    // as the current one.
    Redispatch();
    EXPECT_TRUE(colourIcon->IsShown());
    EXPECT_EQ(colourIcon->GetToolTipTextId(), kPdConstraintInfoForPanel);
    // GetRight is the last column inside the button, so the icon starts on the next one: a button
    // at x 10 with width 80 ends at 89 and its icon sits at 90.
    EXPECT_EQ(colourIcon->GetPosition().x,
              m_host->GetButton("PdTestColourPanel")->GetRect().GetRight() + 1)
        << "right of the button";
    EXPECT_FALSE(layoutIcon->IsShown());
    // Duplex becomes the latest change, and it moves no setting of the colour panel, so the icon
    // from the earlier change has to go.
    App().SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
    EXPECT_FALSE(colourIcon->IsShown()) << "the next change leaves the panel's settings alone";
}

TEST_F(PanelBaseTest, ASettingThePanelOnScreenShowsKeepsOtherButtonsQuiet) {
    // This panel also shows pure black, so while it is on screen the user can already see the
    // automatic change and the colour button need not point to it.
    auto* shared = dynamic_cast<PdTestPanel*>(m_host->CreatePanel("PdTestSharedPanel"));
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(m_host->SelectPanel("PdTestSharedPanel"));
    TurnOverprintOn();
    Redispatch();
    EXPECT_FALSE(ButtonIcon("PdTestColourPanel")->IsShown()) << "pure black is on screen";
    // The layout panel does not show pure black, so now both panels that do are announced on their
    // buttons.
    ASSERT_TRUE(m_host->SelectPanel("PdTestLayoutPanel"));
    Redispatch();
    EXPECT_TRUE(ButtonIcon("PdTestColourPanel")->IsShown());
    EXPECT_TRUE(ButtonIcon("PdTestSharedPanel")->IsShown());
}

TEST_F(PanelBaseTest, APanelWithAnIconOnScreen) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    TurnOverprintOn();
    // Leaving and returning makes no new change, so the icon inside the panel must still be shown
    // afterwards.
    ASSERT_TRUE(m_host->SelectPanel("PdTestLayoutPanel"));
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    auto* icon = wxDynamicCast(
        TvCcFindWindow("COLORMANAGEMENT_CH_PUREBLACK_ICON", m_colour, nullptr), PdCcConstraintIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsShown());
    EXPECT_TRUE(guitest::WaitForPaint(m_host));
    guitest::SaveScreenshot("panel-with-constraint-icons", m_host);
}

// The enable and show flags a window binding applies, by the flags a dispatch hands it.
TEST_F(PanelBaseTest, WindowBindingsEnableAndShowAsTheFlagsSay) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    auto* window = new wxButton(m_colour, wxID_ANY, "bound");
    std::size_t const before = App().GetSecondaryListenerEntries().size();
    m_colour->BindWindowsToFeatures({Core().Member<DtPureBlack>()}, {window});
    ASSERT_EQ(App().GetSecondaryListenerEntries().size(), before + 1);
    // The binding just made is the last entry. Calling its listener directly hands it exact flags,
    // which a dispatch through the application would work out itself.
    SecondaryCoreDataListener& listener = *App().GetSecondaryListenerEntries().back().listener;

    struct Case {
        unsigned int flags;
        bool startEnabled;
        bool startShown;
        bool enabled;
        bool shown;
    };
    // Each row gives the flags, the starting state and the expected state. 32 disables and 128
    // enables, and with both set, as in 160, enabling wins. 2048 hides and 512 shows, and with
    // both set, as in 2560, showing wins. 16 and 64 also enable and 1024 also shows, while 1 and
    // 4096 leave both states as they were.
    Case const kCases[] = {
        {32, true, true, false, true},       {128, false, true, true, true},
        {32 | 128, false, true, true, true}, {16, false, true, true, true},
        {64, false, true, true, true},       {2048, true, true, true, false},
        {512, true, false, true, true},      {2048 | 512, true, false, true, true},
        {1024, true, false, true, true},     {1, false, false, false, false},
        {4096, false, true, false, true},
    };
    for (Case const& c : kCases) {
        window->Enable(c.startEnabled);
        window->Show(c.startShown);
        listener.OnCoreDataUpdate(PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        // IsThisEnabled reads the window's own state; IsEnabled would also depend on its parents.
        EXPECT_EQ(window->IsThisEnabled(), c.enabled) << c.flags;
        EXPECT_EQ(window->IsShown(), c.shown) << c.flags;
    }
}

// A functor that answers with whatever flags the test last put into it and counts how often it is
// asked.
class FixedFlags final : public Base4Panels::UiFunctor {
public:
    explicit FixedFlags(unsigned int flags) : m_nFlags(flags) {}
    PdUpdateFlags GetUiFlags(PdCoreData const&, PdInstallableOptions const&, PrinterDriverApp*,
                             PdUpdateFlags incoming) override {
        m_nCalls++;
        m_nIncoming = incoming.Get();
        return PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(m_nFlags));
    }
    unsigned int m_nFlags;
    int m_nCalls = 0;
    unsigned int m_nIncoming = 0;
};

TEST_F(PanelBaseTest, AFunctorsBindingAppliesItsFlagsAtOnceAndOnEveryDispatch) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    auto* window = new wxButton(m_colour, wxID_ANY, "verify");
    // The shared pointer given to the binding owns the functor. The plain pointer lets the test
    // change the flags afterwards and is good for as long as the binding holds it.
    auto* functor = new FixedFlags(kCoreDataDisabled | kCoreDataHidden);
    m_colour->BindWindowToFeatures({Core().Member<DtPureBlack>()}, window,
                                   TvSharedPointer<Base4Panels::UiFunctor>(functor));
    // Binding asks the functor once by itself, so the window has the right state before any
    // setting changes.
    EXPECT_EQ(functor->m_nCalls, 1);
    EXPECT_FALSE(window->IsThisEnabled());
    EXPECT_FALSE(window->IsShown());
    functor->m_nFlags = kCoreDataEnabled | kCoreDataShown;
    TurnOverprintOn();
    // One change may cause more than one dispatch, so the count has a lower bound and no exact
    // value.
    EXPECT_GE(functor->m_nCalls, 2);
    EXPECT_TRUE(window->IsThisEnabled());
    EXPECT_TRUE(window->IsShown());
}

TEST_F(PanelBaseTest, ANullWindowBindsAnEmptyList) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    std::size_t const before = App().GetSecondaryListenerEntries().size();
    m_colour->BindWindowToFeatures({Core().Member<DtPureBlack>()}, nullptr);
    // A listener is registered even though it has no window to act on.
    ASSERT_EQ(App().GetSecondaryListenerEntries().size(), before + 1);
    App().GetSecondaryListenerEntries().back().listener->OnCoreDataUpdate(
        PdUpdateFlags(kCoreDataHidden));
    // The hide flag must not fall back on the panel itself when the window list is empty.
    EXPECT_TRUE(m_colour->IsShown());
}

TEST_F(PanelBaseTest, ValueChangesRepaintTheWindowsThatFollowThem) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    auto* picture = new wxPanel(m_colour, wxID_ANY, wxPoint(300, 10), wxSize(60, 60));
    int paints = 0;
    picture->Bind(wxEVT_PAINT, [picture, &paints](wxPaintEvent&) {
        // A paint handler has to create a wxPaintDC even if it draws nothing; on Windows the area
        // would otherwise stay invalid and be painted again and again, which would spoil the
        // count.
        wxPaintDC dc(picture);
        ++paints;
    });
    // Lets the new window's first paints finish, so that they are not taken for the repaint the
    // setting causes.
    guitest::WaitForIdle();
    m_colour->RefreshWindowOnFeatures(
        [](PdCoreData const& record, Traits& settings, wxWindow*) {
            settings.push_back(record.Member<DtPureBlack>());
        },
        picture);
    int const before = paints;
    TurnOverprintOn();
    EXPECT_TRUE(guitest::WaitUntil([&] { return paints > before; }));
    // The paint handler refers to the local counter, so the window goes before the counter does.
    picture->Destroy();
}

TEST_F(PanelBaseTest, RebuiltControlsLeaveNoListenersBehind) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    std::list<PanelFeatureEntry> features;
    m_colour->GetPanelFeatures(features, kPanelFeaturesCustomizable);
    ASSERT_EQ(features.size(), 3u);
    // Builds a user area the way a customizable panel would, with a control for each feature and
    // one window binding, and returns it for the caller to delete.
    auto rebuild = [&] {
        auto* area = new wxPanel(m_colour, wxID_ANY, wxPoint(0, 200), wxSize(400, 100));
        for (PanelFeatureEntry const& entry : features) {
            PanelControlData const data =
                PdSizedCopy(m_colour->BindFeature(entry.featureId, area, features));
            EXPECT_NE(data.control, nullptr);
            EXPECT_EQ(data.control->GetParent(), area);
        }
        m_colour->BindWindowToFeatures({Core().Member<DtPureBlack>()}, area);
        return area;
    };
    // One round comes before the counts are taken, so that anything registered once and kept is
    // part of the baseline.
    delete rebuild();
    std::size_t const listeners = ListenerCount();
    std::size_t const watched = m_world->ui.GetWatchedCount();
    // A single listener or watched window left behind per round would raise the counts by 100.
    for (int k = 0; k < 100; ++k) delete rebuild();
    EXPECT_EQ(ListenerCount(), listeners);
    EXPECT_EQ(m_world->ui.GetWatchedCount(), watched);
    // A dispatch after the areas are gone would reach any listener still tied to a deleted
    // control.
    TurnOverprintOn();
}

TEST_F(PanelBaseTest, ControlsMadeOnAnotherParentAreCreatedThereAndSized) {
    auto* area = new wxPanel(m_colour, wxID_ANY, wxPoint(0, 200), wxSize(400, 100));
    PanelBindOptions<PdCcChoice> options;
    options.panel = m_colour;
    PanelControlData const choice =
        BindPanelFeature(options, "PUREBLACK", Core().Member<DtPureBlack>(), area);
    ASSERT_NE(choice.control, nullptr);
    // The default name shows that the control was created directly; one loaded from a layout would
    // carry the name given there.
    EXPECT_EQ(choice.control->GetName(), wxChoiceNameStr);
    // Equal minimum and maximum widths fix the control at 200, whatever room the sizer offers.
    EXPECT_EQ(choice.control->GetMinSize().GetWidth(), 200);
    EXPECT_EQ(choice.control->GetMaxSize().GetWidth(), 200);
    EXPECT_NE(choice.label, nullptr);
    EXPECT_EQ(choice.sizerFlags.GetProportion(), 1);

    PanelBindOptions<PdCcCheckBox> boxOptions;
    boxOptions.panel = m_colour;
    PanelControlData const box =
        BindPanelFeature(boxOptions, "BLACKOVERPRINT", Core().Member<DtBlackOverprint>(), area);
    ASSERT_NE(box.control, nullptr);
    EXPECT_EQ(box.control->GetName(), wxCheckBoxNameStr);
    EXPECT_EQ(box.label, box.control) << "the box carries its own text";
    EXPECT_EQ(box.sizerFlags.GetProportion(), 0);
    EXPECT_EQ(GetDefaultLabelSizerFlags().GetProportion(), 1);
    EXPECT_EQ(GetDefaultLabelSizerFlags().GetBorderInPixels(), 2);

    PanelControlData data;
    data.AddSizerItem(box.control);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    for (wxSizerItem* item : data.extraItems) {
        EXPECT_EQ(item->GetProportion(), 0);
        EXPECT_EQ(item->GetFlag(), wxALIGN_CENTER_VERTICAL | wxLEFT);
        EXPECT_EQ(item->GetBorder(), 5);
        // The sizer takes ownership of each item, and the area takes the sizer below, so neither
        // is deleted here.
        sizer->Add(item);
    }
    area->SetSizer(sizer);
}

TEST_F(PanelBaseTest, LeavingAPanelAcceptsItsListsTextEdit) {
    ASSERT_TRUE(m_host->SelectPanel("PdTestColourPanel"));
    auto* list = new TvCcListCtrl;
    ASSERT_TRUE(list->Create(m_colour, wxID_ANY, wxPoint(300, 10), wxSize(220, 120)));
    list->AppendColumn("Name", 0, 120);
    list->SetColumnDefaultKind(0, 2);
    list->AppendRow("before", nullptr);
    // The list belongs to the panel and outlives this function, so its handler shares ownership of
    // the counter instead of referring to a local.
    auto done = std::make_shared<int>(0);
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_DONE, [done](TvCcListCtrlEvent& event) {
        ++*done;
        event.Skip();
    });
    list->BeginTextEdit(0, 0);
    // Makes sure an editor is open; without this, the check for a closed one below could pass with
    // nothing ended.
    ASSERT_NE(list->GetCurrentEditor(), nullptr);
    m_colour->OnPanelLeave();
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    // Counting the event tells an accepted edit from an editor that merely vanished, and exactly
    // one rules out a second report as the editor closes.
    EXPECT_EQ(*done, 1) << "a text edit is accepted";
}

}  // namespace
