/*
 * Drives a FinishingPanel inside the fixture's test host, with the finishing units installed, and
 * compares what its controls, icons, pictures and button show with the settings stored in the
 * application. Changes arrive by three routes: a click or command event on a control, a value set
 * through the application, or update flags handed to the panel's own handlers. Tests that need the
 * folding section visible first take out the ring binder and the multi folder, as ring binding
 * being shown hides that section. Open comes before any use of m_panel or Named, while installed
 * units are changed before it or followed by a full refresh.
 */
#include <gmock/gmock.h>
#include <wx/anybutton.h>
#include <wx/stattext.h>

#include <array>
#include <string>

#include "core/features/l10n_ids.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/permission_icons.h"
#include "wxUI/controls/images.h"
#include "wxUI/panels/finishing/finishing_panel_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/followed_settings.h"

namespace {

// The rows of the fold group, in the table's order; the test of unavailable rows relies on that
// order.
constexpr unsigned long kFoldIds[] = {PdFeatureIdOf<DtFold>(), PdFeatureIdOf<DtFoldDirection>(),
                                      PdFeatureIdOf<DtStitch>(), PdFeatureIdOf<DtTrim>()};

TEST_F(FinishingPanelTest, ListsItsTableAndDropsTheFoldGroupOnlyOnceInitialisedHidden) {
    // Made but not shown, so the panel is not yet initialised and its row filter lets every row
    // through.
    ASSERT_NE(Open(false), nullptr);
    PdExpectListsWhatItBinds(*m_panel);
    std::vector<unsigned long> const bound = PdTableIds(Rows(), kPanelFeaturesBound);
    std::vector<unsigned long> const customizable = PdTableIds(Rows(), kPanelFeaturesCustomizable);
    std::vector<unsigned long> withoutFold;
    for (unsigned long id : customizable)
        if (std::find(std::begin(kFoldIds), std::end(kFoldIds), id) == std::end(kFoldIds))
            withoutFold.push_back(id);
    // The sizes add up only if all four fold rows were in the customizable list to begin with;
    // otherwise the comparison with withoutFold further down would prove too little.
    EXPECT_EQ(withoutFold.size() + std::size(kFoldIds), customizable.size());

    // The flags arrive before the first display. The hidden state is stored at once, yet the list
    // stays whole, because IsRowListed also asks whether the panel is initialised.
    m_panel->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataShown));
    EXPECT_TRUE(m_panel->IsFoldingHidden());
    EXPECT_EQ(Listed(kPanelFeaturesBound), bound)
        << "the first binding still binds the fold controls";
    // Selecting the panel initialises it. The fold choice must be filled by then although its
    // section is already hidden, or it would come back empty later.
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kFinishing));
    EXPECT_NE(dynamic_cast<PdCcChoice*>(Named("FINISHING_CH_FOLD"))->GetCount(), 0u);
    PdExpectEveryControlBound(app, *m_panel);
    // From here the same hidden state does drop the four rows.
    EXPECT_EQ(Listed(kPanelFeaturesCustomizable), withoutFold);
    EXPECT_EQ(Listed(kPanelFeaturesAll), Listed(kPanelFeaturesBound))
        << "the page keeps the fold group";
    // With hidden alone the panel asks the UI state about the fold setting. The saddle stitcher of
    // the fixture keeps that setting shown, so the group returns.
    m_panel->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataHidden));
    EXPECT_EQ(Listed(kPanelFeaturesCustomizable), customizable) << "the fold feature is shown";
}

TEST_F(FinishingPanelTest, TheButtonAndTheSectionsFollowTheSettingsOfTheirRows) {
    ASSERT_NE(Open(), nullptr);
    // Binding, feeding direction and copies leave the button in the bar whatever their state.
    std::vector<unsigned long> const kFinishingSettings = PdSortedIds({
        PdFeatureIdOf<DtStaple>(),
        PdFeatureIdOf<DtPunch>(),
        PdFeatureIdOf<DtRingBinding>(),
        PdFeatureIdOf<DtPrintedSideFirst>(),
        PdFeatureIdOf<DtPrintedSideLast>(),
        PdFeatureIdOf<DtFold>(),
        PdFeatureIdOf<DtStitch>(),
        PdFeatureIdOf<DtTrim>(),
        PdFeatureIdOf<DtFoldDirection>(),
        PdFeatureIdOf<DtDivideOutput>(),
        PdFeatureIdOf<DtDivideOutputPages>(),
        PdFeatureIdOf<DtOutputBin>(),
        PdFeatureIdOf<DtCollate>(),
        PdFeatureIdOf<DtFaceUp>(),
        PdFeatureIdOf<DtNTo1>(),
        PdFeatureIdOf<DtOffsetCopies>(),
        PdFeatureIdOf<DtOffsetCopiesCount>(),
        PdFeatureIdOf<DtOffsetPages>(),
        PdFeatureIdOf<DtOffsetPagesCount>(),
        PdFeatureIdOf<DtPile>(),
        PdFeatureIdOf<DtThirdPartyFinisherMode>(),
    });
    using Listener =
        SecondaryCoreDataMemberListener<FinishingPanel, void (FinishingPanel::*)(PdUpdateFlags)>;
    EXPECT_THAT(PdSecondaryWatches(app,
                                   [](SecondaryCoreDataListener const& listener) {
                                       return dynamic_cast<Listener const*>(&listener) != nullptr;
                                   }),
                testing::Contains(kFinishingSettings))
        << "one of the panel's listeners keeps the button for the 21 finishing settings";
    struct Case {
        char const* window;
        std::vector<unsigned long> settings;
    };
    // The frame, the label and the picture of the fold section follow the same four settings, so
    // they come and go together.
    std::vector<unsigned long> const fold(std::begin(kFoldIds), std::end(kFoldIds));
    Case const kCases[] = {
        {"FINISHING_LBL_OUTPUTORDER", {PdFeatureIdOf<DtFaceUp>(), PdFeatureIdOf<DtNTo1>()}},
        {"FINISHING_GRP_HALFFOLDEXTRA", {PdFeatureIdOf<DtStitch>(), PdFeatureIdOf<DtTrim>()}},
        {"FINISHING_GRP_FOLD", fold},
        {"FINISHING_LBL_PRVFOLD", fold},
        {"FINISHING_IMG_FOLD", fold},
        {"FINISHING_GRP_RINGBINDING",
         {PdFeatureIdOf<DtRingBinding>(), PdFeatureIdOf<DtPrintedSideFirst>(),
          PdFeatureIdOf<DtPrintedSideLast>()}},
    };
    // The comparison is exact: a window that followed a setting of another section would fail as
    // well as one that missed its own.
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(PdSettingsFollowedBy(app, Named(c.window)), PdSortedIds(c.settings));
    }
}

TEST_F(FinishingPanelTest, EveryControlSetsItsSettingInOneUndoStepAndTheGeneralPanelsCopyFollows) {
    ASSERT_NE(Open(), nullptr);
    // A second parent stands in for the General panel, which shows copies of these rows. Its own
    // parent window deletes it.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    std::vector<unsigned long> unavailable;
    for (PdPanelRow const& row : Rows()) {
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        // Checked before the availability test, so hidden and disabled controls must show their
        // stored value too.
        EXPECT_EQ(Shown(control), Stored(row.featureId));
        // A user cannot change such a control, so the row is noted and skipped. The list is
        // compared at the end, which keeps a row from dropping out of the test unnoticed.
        if (!control->IsShownOnScreen() || !control->IsEnabled()) {
            unavailable.push_back(row.featureId);
            continue;
        }
        // A row that is not customizable has no copy: the data stays empty, and null is passed on
        // as the copied window.
        PanelControlData copy;
        if (row.lists.IsSet(kPanelFeaturesCustomizable)) {
            // Given another parent, BindFeature makes a second control for the same setting
            // instead of binding the panel's own.
            copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
            ASSERT_NE(copy.control, nullptr);
            EXPECT_EQ(copy.control->GetParent(), other);
        }
        // The divided output's copy is its page spin with the box as its label.
        wxWindow* const copied =
            row.featureId == PdFeatureIdOf<DtDivideOutput>() ? copy.label : copy.control;
        // The stored value is passed as a function, so it can be read both before and after the
        // change.
        ExpectChangedInOneStep(
            control, copied, [&] { return Stored(row.featureId); }, Change);
        // These items were not handed over to a sizer, so the test has to delete them; the next
        // row gets a fresh copy.
        for (wxSizerItem* item : copy.extraItems) delete item;
    }
    // The ring binder shows the fold page's settings, so the folding section steps aside; the
    // copies are the print dialog's.
    std::vector<unsigned long> expected(std::begin(kFoldIds), std::end(kFoldIds));
    expected.push_back(PdFeatureIdOf<DtNumCopies>());
    // Compared in table order: the four fold rows come first and the copies last.
    EXPECT_EQ(unavailable, expected);
}

TEST_F(FinishingPanelTest, OnAnotherParentRowsTakeTheirGeneralPanelForm) {
    PdGeneralForm const kForms[] = {
        {PdFeatureIdOf<DtPrintedSideFirst>(), wxCLASSINFO(PdCcChoice), false, 1, 0},
        {PdFeatureIdOf<DtPrintedSideLast>(), wxCLASSINFO(PdCcChoice), false, 1, 0},
        {PdFeatureIdOf<DtFoldDirection>(), wxCLASSINFO(PdCcChoice), false, 1, 0},
        {PdFeatureIdOf<DtCollate>(), wxCLASSINFO(PdCcRadioPanel), false, 1, 0},
        {PdFeatureIdOf<DtDivideOutput>(), wxCLASSINFO(PdCcSpinCtrl), true, 2, 1},
        {PdFeatureIdOf<DtOffsetCopies>(), wxCLASSINFO(PdCcCheckBox), true, 1, 1},
        {PdFeatureIdOf<DtOffsetPages>(), wxCLASSINFO(PdCcCheckBox), true, 1, 1},
        {PdFeatureIdOf<DtNumCopies>(), wxCLASSINFO(PdCcSpinCtrl), false, 1, 1},
        {PdFeatureIdOf<DtRingBinding>(), wxCLASSINFO(PdCcCheckBox), true, 1, 0},
    };
    ASSERT_NE(Open(), nullptr);
    ExpectGeneralForms(kForms, [](PdGeneralForm const&, PanelControlData const& data) {
        if (dynamic_cast<PdCcChoice*>(data.control) != nullptr) {
            // Equal minimum and maximum widths fix a choice at 200 pixels, whatever the length of
            // its entries.
            EXPECT_EQ(data.control->GetMinSize().x, 200);
            EXPECT_EQ(data.control->GetMaxSize().x, 200);
        }
        if (dynamic_cast<PdCcRadioPanel*>(data.control) != nullptr) {
            // A radio panel has an upper limit only and may be narrower than that.
            EXPECT_LE(data.control->GetMaxSize().x, 200);
        }
    });
    wxPanel* const other = OtherParent();
    // The offset copies' count sits behind its box, spin then unit text, with no icon.
    PanelControlData offset =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtOffsetCopies>(), other, {}));
    ASSERT_EQ(offset.extraItems.size(), 1u);
    wxSizer* const count = offset.extraItems.front()->GetSizer();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(offset.extraItems.front()->GetProportion(), 2);
    // The two items are the spin and the unit text; an icon would make a third.
    ASSERT_EQ(count->GetItemCount(), 2u);
    auto* spin = dynamic_cast<PdCcSpinCtrl*>(count->GetItem(std::size_t{0})->GetWindow());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(dynamic_cast<wxStaticText*>(count->GetItem(1)->GetWindow())->GetLabel(),
              app.LocalizeFeature(L10N_LBL_OFFSETCOPIESCOUNTUNIT));
    // The count is set through the application and not through the spin, which proves that a spin
    // on another parent follows its setting.
    app.SetValueWithUndo<DtOffsetCopiesCount>(12);
    EXPECT_EQ(spin->GetValue(), 12);
    // Deleting an item also deletes the sizer inside it, but not the spin and the text in that
    // sizer, which belong to their parent window.
    for (wxSizerItem* item : offset.extraItems) delete item;
    // The divided output's page count comes only with its box, the square fold is the Fold
    // panel's; the last two name no setting.
    for (unsigned long id : {PdFeatureIdOf<DtDivideOutputPages>(), PdFeatureIdOf<DtSquareFold>(),
                             kPdFirstFeatureId - 1, kPdLastFeatureId + 1})
        EXPECT_EQ(PdSizedCopy(m_panel->BindFeature(id, other, {})).control, nullptr) << id;
}

TEST_F(FinishingPanelTest, PunchFoldAndCollateIconsWatchThePerPagePermissionsOnBothParents) {
    struct Case {
        unsigned long featureId;
        bool tabs;  // else per-page settings
    };
    Case const kCases[] = {{PdFeatureIdOf<DtPunch>(), true},
                           {PdFeatureIdOf<DtFold>(), true},
                           {PdFeatureIdOf<DtCollate>(), false},
                           {PdFeatureIdOf<DtStaple>(), false}};
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (Case const& c : kCases) {
        // A null parent asks for the panel's own control, the other parent for a copy; both must
        // carry the same kind of icon functor.
        for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), static_cast<wxWindow*>(other)}) {
            SCOPED_TRACE(testing::Message() << c.featureId << (parent ? " other" : " own"));
            PanelControlData const row = PdSizedCopy(m_panel->BindFeature(c.featureId, parent, {}));
            auto const functor = FunctorOf(row);
            // Staple is the counter-example and is dealt with before the tabs field is looked at,
            // so its value there has no effect.
            if (c.featureId == PdFeatureIdOf<DtStaple>()) {
                EXPECT_EQ(functor.Get(), nullptr) << "staple keeps the plain icon";
                continue;
            }
            if (c.tabs) {
                // The type of the functor is what tells the two permissions apart: tabs for punch
                // and fold, per-page settings for collate.
                EXPECT_NE(dynamic_cast<TabsAllowedIconPreShowFunctor*>(functor.Get()), nullptr);
            } else {
                EXPECT_NE(dynamic_cast<PpsAllowedIconPreShowFunctor*>(functor.Get()), nullptr);
            }
        }
    }
}

TEST_F(FinishingPanelTest, ACollateClickThatFlipsThePerPagePermissionLightsItsIcon) {
    // One tray entry for a range from page 2 to page 2, printed single-sided. There has to be an
    // existing entry, or a change of collation would have nothing to forbid.
    PdTrayRanges_t list(1);
    list.front().m_value.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
    PdPageRange page;
    page.m_nFrom = 2;
    page.m_nTo = 2;
    list.front().m_ranges.push_back(page);
    std::array<unsigned char, DtPageSpecificTrays::kSize> field{};
    // The list is encoded into a buffer of exactly the setting's size. If it did not fit or failed
    // to encode, the rest of the test would run on a record without the entry.
    ASSERT_TRUE(PdEncodeFromList(list, field.data(), field.size(), nullptr));
    // Stored before Open, so the panel starts with the entry in place and the first click is the
    // first change of the permission.
    Record().Member<DtPageSpecificTrays>().SetVal(field.data());
    ASSERT_NE(Open(), nullptr);
    wxWindow* const collate = Named("FINISHING_PNL_COLLATE");
    PdCcConstraintIcon* const icon = PdConstraintIconOf(m_panel, collate);
    ASSERT_NE(icon, nullptr);
    std::vector<PdCcRadioButton*> const buttons = ButtonsOf(collate);
    ASSERT_EQ(buttons.size(), 2u);
    struct Step {
        PdCcRadioButton* click;
        PdCollate_e collate;
        bool iconShown;
    };
    // Group forbids the existing entry, Sort allows it again.
    Step const kSteps[] = {{buttons[1], PdCollate_e::kGroup, true},
                           {buttons[0], PdCollate_e::kSort, true}};
    for (Step const& step : kSteps) {
        // The click goes near the left edge at half height, where the radio button's circle is,
        // and not on its middle, which may lie beyond the text.
        guitest::Click(step.click, wxPoint(8, step.click->GetSize().y / 2));
        // The click is handled by the event loop, so the icon is looked at only after the new
        // value is stored and the pending events are done.
        ASSERT_TRUE(
            guitest::WaitUntil([&] { return Stored<DtCollate>() == PdNumberOf(step.collate); }));
        guitest::WaitForIdle();
        EXPECT_EQ(icon->IsShown(), step.iconShown) << PdNumberOf(step.collate);
        if (step.iconShown) {
            EXPECT_EQ(icon->GetToolTipTextId(), kPdConstraintInfoForInitialFeature);
        }
    }
    // Staple does not touch the per-page permission, so its update finds no flip and the icon goes
    // out.
    app.SetValueWithUndo<DtStaple>(PdStaple_e::k1StapleLeft);
    EXPECT_FALSE(icon->IsShown()) << "another setting's change hides it again";
}

TEST_F(FinishingPanelTest, ADisabledChoiceEntrySnapsBackAndSetsNothing) {
    ASSERT_NE(Open(), nullptr);
    auto* choice = dynamic_cast<PdCcChoice*>(Named("FINISHING_CH_OUTPUTBIN"));
    ASSERT_NE(choice, nullptr);
    unsigned long long const stored = Stored<DtOutputBin>();
    // Any value but the stored one will do: with 1 stored it is 2, with anything else it is 1.
    // Refusing the stored value itself would make the test pass without proving anything.
    unsigned long const refused = stored == 1 ? 2 : 1;
    choice->DisableValue(refused);
    // Emptied just before the attempt, so a step found afterwards can only come from the refused
    // choice.
    app.ClearUndoSteps();
    // The second argument makes the selection act like a user's choice. It takes an index, hence
    // the search for the value's place in the list.
    choice->SetSelection(choice->FindIndexByValue(refused), true);
    EXPECT_EQ(Stored<DtOutputBin>(), stored);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // The control has to return to the stored entry as well; otherwise it would display a value
    // that is not set.
    EXPECT_EQ(Shown(choice), stored);
}

}  // namespace

namespace {

TEST_F(FinishingPanelTest, CaptionsFollowTheLanguage) {
    struct Case {
        PdLanguage_e language;
        char const* screenshot;
    };
    Case const kCases[] = {{PdLanguage_USEnglish, "finishing-panel-en"},
                           {PdLanguage_German, "finishing-panel-de"}};
    struct Caption {
        char const* window;
        PdL10nId textId;
    };
    Caption const kCaptions[] = {
        {"FINISHING_GRP_FOLD", L10N_FINISHING_GRP_FOLD},
        {"FINISHING_GRP_RINGBINDING", L10N_FINISHING_GRP_RINGBINDING},
        {"FINISHING_GRP_FINISHING", L10N_FINISHING_GRP_FINISHING},
        {"FINISHING_GRP_PREVIEW", L10N_FINISHING_GRP_PREVIEW},
        {"FINISHING_LBL_IMPOSITIONANDFINISHING", L10N_FINISHING_LBL_IMPOSITIONANDFINISHING},
        {"FINISHING_GRP_HALFFOLDEXTRA", L10N_FINISHING_GRP_HALFFOLDEXTRA},
        {"FINISHING_LBL_PRVFOLD", L10N_FINISHING_LBL_PRVFOLD},
        {"FINISHING_LBL_OUTPUTORDER", L10N_FINISHING_LBL_OUTPUTORDER},
        {"FINISHING_LBL_PRVCOLLATE", L10N_FINISHING_LBL_PRVCOLLATE},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        // The panel stays open through both languages, so the texts must be replaced in place and
        // not just set at creation.
        app.ChangeLanguage(c.language);
        for (Caption const& caption : kCaptions) {
            wxWindow* const window = Named(caption.window);
            ASSERT_NE(window, nullptr) << caption.window;
            // Compared with the application's own lookup, so the test holds for whatever wording
            // the language has.
            EXPECT_EQ(window->GetLabel(), app.LocalizeFeature(caption.textId)) << caption.window;
        }
        // Texts of a new length need a new layout before the picture is taken.
        m_panel->Layout();
        guitest::WaitForIdle();
        guitest::SaveScreenshot(c.screenshot, m_host);
    }
    EXPECT_TRUE(Named("FINISHING_GRP_RINGBINDING")->GetLabel().empty()) << "never a caption";
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace

namespace {

// The button's three bitmaps against the generator's images of the set.
void ExpectButtonImages(wxWindow* window, char const* set) {
    auto* button = dynamic_cast<wxAnyButton*>(window);
    // A failed ASSERT in here leaves this helper and not the calling test, which goes on with its
    // next step.
    ASSERT_NE(button, nullptr);
    std::string const base = set;
    struct Image {
        wxBitmap bitmap;
        std::string name;
    };
    Image const kImages[] = {{button->GetBitmapLabel(), base},
                             {button->GetBitmapFocus(), base + "_FOCUS"},
                             {button->GetBitmapPressed(), base + "_SELECT"}};
    for (Image const& image : kImages) {
        // Loaded anew by name, so the comparison does not depend on the images that the panel
        // keeps.
        wxImage const expected = TvCcLoadImage(image.name.c_str());
        ASSERT_TRUE(expected.IsOk()) << image.name;
        ASSERT_TRUE(image.bitmap.IsOk()) << image.name;
        wxImage const shown = image.bitmap.ConvertToImage();
        // The sizes must match first, because the loops take the same coordinates from both
        // images.
        ASSERT_EQ(shown.GetSize(), expected.GetSize()) << image.name;
        // Every seventh pixel each way is enough to tell the sets apart: 58 pixels give the
        // positions 0, 7 and so on up to 56, nine in a row. The tolerance of 2 allows for rounding
        // in the conversion to a bitmap and back.
        for (int y = 0; y < shown.GetHeight(); y += 7)
            for (int x = 0; x < shown.GetWidth(); x += 7)
                ASSERT_TRUE(guitest::ColourNear(guitest::PixelAt(shown, x, y),
                                                guitest::PixelAt(expected, x, y), 2))
                    << image.name << " at " << x << "," << y;
    }
}

TEST_F(FinishingPanelTest, TheFoldPagesSettingsTakeTheFoldGroupAndTheButtonImages) {
    struct Case {
        char const* what;
        bool ringBinder;
        bool foldingHidden;
        char const* images;
    };
    Case const kCases[] = {
        {"without ring binder the fold page shows nothing of its own", false, false,
         "TOOLBAR_IMG_FOLDFINISHING"},
        {"a ring binder shows ring binding", true, true, "TOOLBAR_IMG_FINISHING"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtRingBinder>().Set(c.ringBinder ? PdRingBinder_e::kCV_RB10
                                                        : PdRingBinder_e::kNone);
        // Taken out in both cases, so that the ring binder alone decides the outcome.
        options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kNone);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        ASSERT_NE(Open(), nullptr);
        // Repeated after Open, because the panel's listeners exist only since then and did not
        // hear the first refresh.
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        guitest::WaitForIdle();
        EXPECT_EQ(m_panel->IsFoldingHidden(), c.foldingHidden);
        EXPECT_EQ(Named("FINISHING_PNL_FOLDING")->IsShown(), !c.foldingHidden);
        ExpectButtonImages(m_host->GetButton(PdPanelName::kFinishing), c.images);
        std::vector<unsigned long> const listed = Listed(kPanelFeaturesCustomizable);
        // The fold row must be missing from the list exactly when the section is hidden, so both
        // directions are checked.
        EXPECT_EQ(std::find(listed.begin(), listed.end(), PdFeatureIdOf<DtFold>()) == listed.end(),
                  c.foldingHidden);
        if (!c.foldingHidden) {
            auto* fold = dynamic_cast<PdCcChoice*>(Named("FINISHING_CH_FOLD"));
            ASSERT_TRUE(fold->IsShownOnScreen());
            // Emptied so that the single step counted below is the one made by this change.
            app.ClearUndoSteps();
            Change(fold);
            EXPECT_NE(Stored<DtFold>(), 0u);
            EXPECT_EQ(Shown(fold), Stored<DtFold>());
            EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        }
        // The next case needs a new panel, as Open is called again in each round.
        Close();
    }
}

// Each setting that the fold page edits, and ring binding, takes the folding section off the
// page once shown; a finishing setting shown leaves it and asks the host to show the page.
TEST_F(FinishingPanelTest, EachFoldPageSettingShownTakesTheFoldingSection) {
    // Without these two units the fold page shows nothing of its own, so the folding section can
    // be brought back before each case.
    app.GetInstallableOptions().Member<DtRingBinder>().Set(PdRingBinder_e::kNone);
    app.GetInstallableOptions().Member<DtMultiFolder>().Set(PdMultiFolder_e::kNone);
    ASSERT_NE(Open(), nullptr);
    // Opening may already have asked the host to show panels. Remembering the count lets the end
    // of the test look at later requests alone.
    auto const opened = static_cast<std::ptrdiff_t>(m_host->GetShownPanels().size());
    PdCoreData const& r = Record();
    struct Case {
        char const* name;
        PdDataTrait const& setting;
        bool takesFolding;
    };
    Case const kCases[] = {
        {"SquareFold", r.Member<DtSquareFold>(), true},
        {"SquareFoldStrength", r.Member<DtSquareFoldStrength>(), true},
        {"Slit", r.Member<DtSlit>(), true},
        {"Crease", r.Member<DtCrease>(), true},
        {"RingBinding", r.Member<DtRingBinding>(), true},
        {"Fold", r.Member<DtFold>(), false},
        {"Staple", r.Member<DtStaple>(), false},
        {"SlitMargin", r.Member<DtSlitMargin>(), false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // Brings the section back between cases; otherwise one setting that takes it would hide
        // the result of the next.
        m_panel->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataHidden));
        ASSERT_FALSE(m_panel->IsFoldingHidden());
        // The page's listeners of the setting hear it shown, as a dispatch tells them.
        for (auto const& entry : app.GetSecondaryListenerEntries())
            if (entry.Valid() && entry.listener->HasTargetObject(m_panel) &&
                PdIsTraitInTraits(entry.watched, c.setting))
                entry.listener->OnCoreDataUpdate(PdUpdateFlags(kCoreDataShown));
        // The slit margin is watched by neither of the panel's lists, and fold and staple only by
        // the button's, so these three leave the section where it is.
        EXPECT_EQ(m_panel->IsFoldingHidden(), c.takesFolding);
        EXPECT_EQ(Named("FINISHING_PNL_FOLDING")->IsShown(), !c.takesFolding);
    }
    // Three requests for eight settings: ring binding, fold and staple are in the button's list,
    // and each reaches ShowPanel once. The direct calls that reset the section ask the host for
    // nothing.
    std::vector<PdPanelTestHost::ShownPanel> const asked(
        3, {PdPanelName::kFinishing, true, PdPanelShownBy::kProgram});
    std::vector<PdPanelTestHost::ShownPanel> const shown(m_host->GetShownPanels().begin() + opened,
                                                         m_host->GetShownPanels().end());
    EXPECT_EQ(shown, asked) << "ring binding, fold and staple";
}

TEST_F(FinishingPanelTest, TheFoldPageFlagsHideTheFoldingSectionAndSwapTheImagesOnce) {
    struct Case {
        unsigned int flags;
        bool foldShown;  // by the UI state
        bool hidden;
    };
    // Starting shown each time; words without 512 or 2048 change nothing.
    Case const kCases[] = {
        {kCoreDataShown, true, true},
        {kCoreDataHidden | kCoreDataOptionsShown, true, true},
        {kCoreDataHidden, true, false},
        {kCoreDataValueChanged | kCoreDataEnabled, true, false},
    };
    app.GetInstallableOptions().Member<DtRingBinder>().Set(PdRingBinder_e::kNone);
    app.GetInstallableOptions().Member<DtMultiFolder>().Set(PdMultiFolder_e::kNone);
    ASSERT_NE(Open(), nullptr);
    wxWindow* const button = m_host->GetButton(PdPanelName::kFinishing);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.flags);
        // Hidden alone, with the fold setting shown in the UI state, brings the section back and
        // sets state 0 for the next case.
        m_panel->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataHidden));
        ASSERT_FALSE(m_panel->IsFoldingHidden());
        m_panel->OnFoldPanelFeaturesUpdate(
            PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(m_panel->IsFoldingHidden(), c.hidden);
        EXPECT_EQ(Named("FINISHING_PNL_FOLDING")->IsShown(), !c.hidden);
        // The state number goes with the images: 1 for the plain finishing set, 0 for the set with
        // folding.
        EXPECT_EQ(m_panel->GetToolBarState(), c.hidden ? 1 : 0);
        ExpectButtonImages(button,
                           c.hidden ? "TOOLBAR_IMG_FINISHING" : "TOOLBAR_IMG_FOLDFINISHING");
    }
    // The same state again leaves the bitmaps alone unless forced.
    auto* anyButton = dynamic_cast<wxAnyButton*>(button);
    // A plain red label differs from both image sets, so it shows whether the bitmaps were written
    // again.
    wxBitmap const marker(guitest::MakeTestImage(wxSize(58, 58), *wxRED));
    anyButton->SetBitmapLabel(marker);
    // State 0 is already current and the call is not forced, so it returns early and the red
    // stays.
    m_panel->UpdateToolBarImages(false, false);
    EXPECT_TRUE(guitest::ColourNear(
        guitest::PixelAt(anyButton->GetBitmapLabel().ConvertToImage(), 20, 20), *wxRED, 0));
    // Forced, the same state is written again and the red gives way to the set with folding.
    m_panel->UpdateToolBarImages(false, true);
    ExpectButtonImages(button, "TOOLBAR_IMG_FOLDFINISHING");
    // Without a folding unit the fold feature itself is hidden: the section stays hidden.
    m_panel->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataShown));
    app.GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kNone);
    app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
    // The UI state is worked out by the refresh; without it, the fold setting would still count as
    // shown although its units are gone.
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    ASSERT_FALSE(app.GetUiState().IsShown(Record().Member<DtFold>()));
    // The same flags that brought the section back above now leave it hidden, since the UI state
    // no longer shows the fold setting.
    m_panel->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataHidden));
    EXPECT_TRUE(m_panel->IsFoldingHidden());
    ExpectButtonImages(button, "TOOLBAR_IMG_FINISHING");
}

TEST_F(FinishingPanelTest, TheButtonsIconLeavesTheFoldSettingsToTheFoldPageWhileItsSectionHides) {
    struct Case {
        bool foldingHidden;
        std::vector<char const*> settings;
        bool shown;
    };
    ASSERT_NE(Open(), nullptr);
    // Another page current, so that the base lets the button's icon show.
    m_host->CreatePanel(PdPanelName::kPostProcessing);
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kPostProcessing));
    PdCoreData& core = Record();
    // Turns a case's name into a setting; any name other than the two fold settings gives staple.
    auto const stateOf = [&](char const* name) {
        std::string_view const setting(name);
        if (setting == "Stitch") return PdDataTraitReference(core.Member<DtStitch>());
        if (setting == "Fold") return PdDataTraitReference(core.Member<DtFold>());
        return PdDataTraitReference(core.Member<DtStaple>());
    };
    // Traced through the functor while the section is hidden: stitch and fold are both in the fold
    // list, so nothing lights the icon; staple added to stitch does. With the section shown,
    // stitch alone is enough, and no settings at all light nothing.
    Case const kCases[] = {
        {true, {"Stitch"}, false},
        {true, {"Stitch", "Fold"}, false},
        {true, {"Stitch", "Staple"}, true},
        {false, {"Stitch"}, true},
        {true, {}, false},
    };
    std::list<PdDataTraitReference> related;
    m_panel->GetRelatedTraits(related);
    std::list<PdDataTraitReference> fold{core.Member<DtFold>(), core.Member<DtFoldDirection>(),
                                         core.Member<DtStitch>(), core.Member<DtTrim>()};
    // Made here with the same kind of lists that PreInitialize passes, so that ShouldShow can be
    // called directly with chosen states and no event is needed.
    FinishingPanel::PanelIconPreShowFunctor functor(m_panel, related, fold);
    for (Case const& c : kCases) {
        // Shown flags for the fold page's settings hide this panel's section, and hidden flags
        // bring it back.
        m_panel->OnFoldPanelFeaturesUpdate(
            PdUpdateFlags(c.foldingHidden ? kCoreDataShown : kCoreDataHidden));
        PdFeatureStateMap states;
        for (char const* name : c.settings)
            states.emplace(stateOf(name), PdFeatureState(kFeatureStateConsequence));
        EXPECT_EQ(functor.ShouldShow(true, PdUpdateFlags(kCoreDataValueChanged), states,
                                     PdRelatedChanges(kRelatedChangeNone)),
                  c.shown)
            << c.foldingHidden << " " << c.settings.size();
        // A proposal of false must stay false in each case, even where a setting outside the fold
        // group would light the icon.
        EXPECT_FALSE(functor.ShouldShow(false, PdUpdateFlags(kCoreDataValueChanged), states,
                                        PdRelatedChanges(kRelatedChangeNone)));
    }
}

}  // namespace

namespace {

TEST_F(FinishingPanelTest, EachPictureRepaintsOnceForASettingItShows) {
    // Repaints of the preview, the fold and the collate pictures.
    PdRepaintCase const kCases[] = {
        {"staple",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtStaple>(PdStaple_e::k1StapleLeft); },
         {1, 0, 0}},
        {"collate",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtCollate>(PdCollate_e::kGroup); },
         {0, 0, 1}},
        {"trim",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtTrim>(PdTrim_e::kTrue); },
         {0, 1, 0}},
        {"pile",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtPile>(PdPile_e::kTrue); },
         {0, 0, 0}},
    };
    // With a ring binder installed the folding section would be hidden, and its picture could not
    // repaint.
    app.GetInstallableOptions().Member<DtRingBinder>().Set(PdRingBinder_e::kNone);
    app.GetInstallableOptions().Member<DtMultiFolder>().Set(PdMultiFolder_e::kNone);
    ASSERT_NE(Open(), nullptr);
    char const* const kPictures[] = {"FINISHING_IMG_PREVIEW", "FINISHING_IMG_FOLD",
                                     "FINISHING_IMG_COLLATE"};
    for (char const* picture : kPictures) {
        ASSERT_NE(Named(picture), nullptr) << picture;
        // A picture off the screen gets no paint events, so its count of 0 would look like a
        // correct result.
        ASSERT_TRUE(Named(picture)->IsShownOnScreen()) << picture;
    }
    // The counts follow the order of kPictures: staple repaints the preview alone, written as 1,
    // 0, 0, and pile none of the three.
    ExpectRepaints(kPictures, kCases);
}

}  // namespace

namespace {

TEST_F(FinishingPanelTest, APageWithoutItsWindowsSkipsWhatItLacks) {
    ASSERT_NE(Open(), nullptr);
    // A panel of the class without its layout; first without main dialog either.
    auto* bare = new FinishingPanel;
    // Created directly on the host's panel area, so none of the named windows exist below it and
    // each lookup by name comes back null. The area owns the panel and deletes it.
    ASSERT_TRUE(bare->Create(m_host->GetPanelArea(), wxID_ANY));
    bare->PreInitialize();
    // Forced, yet without a main dialog there is no button to reach, so the call returns before it
    // records the state.
    bare->UpdateToolBarImages(true, true);
    EXPECT_EQ(bare->GetToolBarState(), 0) << "no main dialog: nothing applied";
    bare->SetMainDialog(m_host);
    // The second call gets past the point where the first one returned, registers the listeners
    // and finds the button through the host.
    bare->PreInitialize();
    bare->Initialize();
    bare->OnFoldPanelFeaturesUpdate(PdUpdateFlags(kCoreDataShown));
    EXPECT_TRUE(bare->IsFoldingHidden());
    // The host looks the button up by class name, so this panel reaches the same button as the
    // full one and can record state 1 without any layout of its own.
    EXPECT_EQ(bare->GetToolBarState(), 1);
    for (PdPanelRow const& row : bare->GetPanelRows()) {
        // Each row is asked for on the panel itself, where its control is missing; the answer has
        // to be empty data.
        PanelControlData const data = bare->BindFeature(row.featureId, nullptr, {});
        EXPECT_EQ(data.control, nullptr) << row.featureId;
        EXPECT_TRUE(data.extraWindows.empty()) << row.featureId;
    }
    // The panel without windows is listening by now, so this update runs through its handlers as
    // well; the value must still be stored.
    app.SetValueWithUndo<DtCollate>(PdCollate_e::kGroup);
    EXPECT_EQ(Stored<DtCollate>(), PdNumberOf(PdCollate_e::kGroup));
}

}  // namespace
