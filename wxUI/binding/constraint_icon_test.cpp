// Constraint icons following real changes under the real rules: the user turns black overprint
// on, and the rules turn pure black on for text and graphics.

#include "wxUI/binding/constraint_icon.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include <memory>

#include "core/features/localization.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// OR-ing two plain enumerators gives an integer, which does not turn back into the enumeration by
// itself, hence the cast.
PdIconPlacement const kRightCentred(static_cast<ConstraintIconPlacement_e>(kConstraintIconRight |
                                                                           kConstraintIconCentred));

// Sets up three bound icons on one application, so each test can drive a setting through the
// application and compare the icon of the changed setting, the changing one and the untouched one.
class ConstraintIconTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        PdInitPanelTestResources();
        m_panel = new Base4Panels;
        ASSERT_TRUE(m_panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(500, 400)));
        m_overprint = Icon<DtBlackOverprint>(20);
        m_pureBlack = Icon<DtPureBlack>(60);
        m_duplex = Icon<DtDuplex>(100);
        guitest::WaitForIdle();
    }
    // The application goes last: the icons were bound with a pointer to it, so it has to outlive
    // the base class's tear-down.
    void TearDown() override {
        guitest::FrameTest::TearDown();
        m_world.reset();
    }

    PrinterDriverApp& App() { return m_world->app; }
    PdCoreData& Core() { return App().GetCoreData(); }

    // A control at the row and its icon, bound to the setting.
    template <typename Dt>
    PdCcConstraintIcon* Icon(int y, unsigned char optionValue = 255) {
        // The button is a child of the panel, which deletes it; no test needs to free it.
        auto* control = new wxButton(m_panel, wxID_ANY, "setting", wxPoint(20, y), wxSize(150, 30));
        auto* icon = new PdCcConstraintIcon;
        // An ASSERT would not compile here, as it returns without a value and this method returns
        // the icon.
        EXPECT_TRUE(icon->Create(control, kRightCentred));
        icon->BindTrait(Core().Member<Dt>(), &App(), optionValue);
        return icon;
    }

    // An ASSERT that fails in here leaves only this helper, and the calling test runs on.
    void TurnOverprintOn() {
        // Pure black has to start off, or the second check would pass without the rules having
        // changed anything.
        ASSERT_TRUE(Core().Member<DtPureBlack>() == PdPureBlack_e::kOff);
        App().SetValueWithUndo<DtBlackOverprint>(PdBlackOverprint_e::kTrue);
        ASSERT_TRUE(Core().Member<DtPureBlack>() == PdPureBlack_e::kTextGraphics)
            << "the rules turn pure black on";
    }

    // Built with the fixture object, so the application already exists when SetUp binds the icons
    // to it.
    std::unique_ptr<PdPanelTestApp> m_world = std::make_unique<PdPanelTestApp>();
    Base4Panels* m_panel = nullptr;
    PdCcConstraintIcon* m_overprint = nullptr;
    PdCcConstraintIcon* m_pureBlack = nullptr;
    PdCcConstraintIcon* m_duplex = nullptr;
};

TEST_F(ConstraintIconTest, ARuleChangeShowsTheChangedAndTheChangingSettingsIcons) {
    EXPECT_FALSE(m_overprint->IsShown());
    TurnOverprintOn();
    EXPECT_TRUE(m_pureBlack->IsShown());
    EXPECT_EQ(m_pureBlack->GetToolTipTextId(), kPdConstraintInfoForFeature);
    EXPECT_TRUE(m_overprint->IsShown());
    EXPECT_EQ(m_overprint->GetToolTipTextId(), kPdConstraintInfoForInitialFeature);
    EXPECT_FALSE(m_duplex->IsShown());
    // The icon is bound to one setting, so the first entry of its state map is that setting's.
    EXPECT_TRUE(m_pureBlack->GetStates().begin()->second.IsSet(kFeatureStateConsequence));
    EXPECT_TRUE(m_overprint->GetRelatedChanges().IsSet(kRelatedChangeNewAction));
}

// Both tooltips are checked in each language. The text is compared only after the pointer has
// moved onto the icon, so the language has to be changed before that.
TEST_F(ConstraintIconTest, TheTooltipComesWithThePointerInTheUserInterfacesLanguage) {
    struct Case {
        PdLanguage_e language;
        wchar_t const* changed;
        wchar_t const* changing;
    };
    // The English row spells the texts out and so pins the wording; the French row takes them from
    // the lookup.
    Case const kCases[] = {
        {PdLanguage_USEnglish, L"This value got automatically changed by another feature.",
         L"Changing this value also changed another feature."},
        {PdLanguage_French, LocalizeFeature(PdLanguage_French, kPdConstraintInfoForFeature),
         LocalizeFeature(PdLanguage_French, kPdConstraintInfoForInitialFeature)},
    };
    for (Case const& c : kCases) {
        App().ChangeLanguage(c.language);
        // The previous round left overprint on and pure black at text and graphics. Both go back
        // first, because TurnOverprintOn requires pure black to be off.
        App().SetValueWithUndo<DtBlackOverprint>(PdBlackOverprint_e::kFalse);
        App().SetValueWithUndo<DtPureBlack>(PdPureBlack_e::kOff);
        TurnOverprintOn();
        // Parking the pointer on the bare panel makes the next move a fresh entry into the icon.
        guitest::MoveMouse(m_panel, wxPoint(5, 5));
        guitest::MoveMouse(m_pureBlack, guitest::CentreOf(m_pureBlack));
        EXPECT_TRUE(guitest::WaitUntil([&] { return PdToolTipText(m_pureBlack) == c.changed; }))
            << PdToolTipText(m_pureBlack);
        guitest::MoveMouse(m_overprint, guitest::CentreOf(m_overprint));
        EXPECT_TRUE(guitest::WaitUntil([&] { return PdToolTipText(m_overprint) == c.changing; }))
            << PdToolTipText(m_overprint);
    }
    // Without this check, a French lookup that fell back to English would pass both rounds
    // unnoticed.
    EXPECT_NE(wxString(kCases[0].changed), kCases[1].changed);
}

TEST_F(ConstraintIconTest, AnUnrelatedChangeHidesBothAndEmptiesTheirStates) {
    TurnOverprintOn();
    // The new value is the opposite of the current one, so this is a real change whatever duplex
    // starts with.
    App().SetValueWithUndo<DtDuplex>(
        Core().Member<DtDuplex>() == PdDuplex_e::kTrue ? PdDuplex_e::kFalse : PdDuplex_e::kTrue);
    EXPECT_FALSE(m_pureBlack->IsShown());
    EXPECT_FALSE(m_overprint->IsShown());
    EXPECT_TRUE(m_pureBlack->GetStates().empty());
    EXPECT_TRUE(m_overprint->GetStates().empty());
    EXPECT_FALSE(m_duplex->IsShown()) << "the user's own change without consequences";
}

TEST_F(ConstraintIconTest, AFullRefreshHidesEveryIconAndARefreshOnlyChangesNothing) {
    TurnOverprintOn();
    App().DispatchCoreDataUpdate({}, kCoreDataRefreshOnly, nullptr);
    EXPECT_TRUE(m_pureBlack->IsShown());
    EXPECT_TRUE(m_overprint->IsShown());
    // The refresh has to keep the recorded state as well as the visibility.
    EXPECT_FALSE(m_pureBlack->GetStates().begin()->second.IsEqual(kFeatureStateNone));
    // The record changed as a whole.
    App().DispatchCoreDataUpdate({Core().Member<DtPureBlack>(), Core().Member<DtBlackOverprint>(),
                                  Core().Member<DtDuplex>()},
                                 kCoreDataFullRefresh, nullptr);
    EXPECT_FALSE(m_pureBlack->IsShown());
    EXPECT_FALSE(m_overprint->IsShown());
    EXPECT_TRUE(m_pureBlack->GetStates().empty());
    EXPECT_TRUE(m_overprint->GetStates().empty());
}

// No update follows the binding here, so the icon has to pick up the existing state while it is
// being bound.
TEST_F(ConstraintIconTest, AnIconMadeAfterTheChangeShowsAtOnce) {
    TurnOverprintOn();
    PdCcConstraintIcon* late = Icon<DtPureBlack>(140);
    EXPECT_TRUE(late->IsShown());
    EXPECT_EQ(late->GetToolTipTextId(), kPdConstraintInfoForFeature);
    PdCcConstraintIcon* lateUntouched = Icon<DtDuplex>(180);
    EXPECT_FALSE(lateUntouched->IsShown());
}

// The rules leave pure black at text and graphics. The icon for value 2 therefore shows and the
// one for value 0 stays hidden, though both follow the same setting.
TEST_F(ConstraintIconTest, AnOptionIconShowsOnlyWhileItsSettingHoldsItsValue) {
    PdCcConstraintIcon* off = Icon<DtPureBlack>(140, 0);
    PdCcConstraintIcon* textGraphics = Icon<DtPureBlack>(180, 2);
    TurnOverprintOn();
    EXPECT_FALSE(off->IsShown());
    EXPECT_TRUE(textGraphics->IsShown());
}

TEST_F(ConstraintIconTest, AnOptionValueNeedsExactlyOneSetting) {
    auto* icon = new PdCcConstraintIcon;
    ASSERT_TRUE(icon->Create(m_panel, kRightCentred));
    icon->BindTrait(Core().Member<DtPureBlack>(), nullptr, 5);
    EXPECT_EQ(icon->GetOptionValue(), 5) << "kept without application";
    // Without an application nothing is bound and the result is 0; the next call, with one,
    // returns a nonzero result.
    EXPECT_EQ(icon->BindTraits({Core().Member<DtPureBlack>()}, nullptr), 0u);
    EXPECT_NE(icon->BindTraits({Core().Member<DtPureBlack>(), Core().Member<DtDuplex>()}, &App()),
              0u);
    // Binding two settings drops the 5 kept above and goes back to 255, the value that Icon passes
    // by default for an icon tied to no option.
    EXPECT_EQ(icon->GetOptionValue(), 255);
    EXPECT_EQ(icon->GetStates().size(), 2u);
}

TEST_F(ConstraintIconTest, BeforeTheMainWindowChangesAreNotShown) {
    // The setting still changes, as TurnOverprintOn checks; only the display is held back.
    m_world->ui.m_bMainWindow = false;
    TurnOverprintOn();
    EXPECT_FALSE(m_pureBlack->IsShown());
    EXPECT_FALSE(m_overprint->IsShown());
}

// Records what the icon proposes and answers with something else, so a test can tell the proposal
// from the result.
class RecordingFunctor final : public PdCcConstraintIcon::PreShowFunctor {
public:
    unsigned long GetInfoTextId(unsigned long proposed, PdFeatureState, PdRelatedChanges) override {
        m_nProposedId = proposed;
        return kPdConstraintInfoForPanel;
    }
    bool ShouldShow(bool proposal, PdUpdateFlags, PdFeatureStateMap const&,
                    PdRelatedChanges) override {
        m_bProposal = proposal;
        return true;
    }
    unsigned long m_nProposedId = 0;
    // Starts as true, so a recorded false proves that ShouldShow was really called.
    bool m_bProposal = true;
};

TEST_F(ConstraintIconTest, AFunctorOverrulesTextAndVisibility) {
    // The shared pointer given to the icon owns the functor; this raw pointer is only for reading
    // the records and must not be deleted.
    auto* functor = new RecordingFunctor;
    m_duplex->SetPreShowFunctor(TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(functor));
    TurnOverprintOn();
    // Duplex was not touched by the change, so the icon alone would have stayed hidden.
    EXPECT_FALSE(functor->m_bProposal);
    EXPECT_EQ(functor->m_nProposedId, kPdConstraintInfoForFeature);
    EXPECT_TRUE(m_duplex->IsShown());
    EXPECT_EQ(m_duplex->GetToolTipTextId(), kPdConstraintInfoForPanel);
    guitest::MoveMouse(m_duplex, guitest::CentreOf(m_duplex));
    EXPECT_TRUE(guitest::WaitUntil([&] {
        return PdToolTipText(m_duplex) ==
               "Some values got automatically changed by another feature.";
    }));
}

TEST_F(ConstraintIconTest, TheIconsListenersLeaveWithTheIconOrItsControl) {
    // The two registries are counted together, since an icon's listeners may be spread over both.
    std::size_t const before =
        App().GetCoreDataListenerEntries().size() + App().GetSecondaryListenerEntries().size();
    PdCcConstraintIcon* icon = Icon<DtPureBlack>(140);
    EXPECT_EQ(
        App().GetCoreDataListenerEntries().size() + App().GetSecondaryListenerEntries().size(),
        before + 3);
    // Only the control is deleted; the count falling back to its start shows that the icon's three
    // listeners went with it.
    delete icon->GetControl();
    EXPECT_EQ(
        App().GetCoreDataListenerEntries().size() + App().GetSecondaryListenerEntries().size(),
        before);
    // One more change goes through the registries: a listener left behind would now be called for
    // an icon that is gone.
    TurnOverprintOn();
    EXPECT_TRUE(m_pureBlack->IsShown());
}

}  // namespace
