/*
 * Tests the Fold panel on a test host with the folding units installed: its rows, their copies on
 * another parent, the mismatch sign, the captions, the pictures and the groups that follow
 * settings. The tests prepare the record or the installable options, open the panel, act through
 * its controls and compare what the controls show with what the record stores. Options are written
 * directly, so a full refresh has to follow before the shown state is read. Copies bound to
 * another parent return loose sizer items, which the tests delete themselves.
 */
#include <wx/stattext.h>

#include <algorithm>
#include <string>

#include "core/features/l10n_ids.h"
#include "wxUI/binding/mismatch_panel.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/permission_icons.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/panels/fold/fold_panel_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

TEST_F(FoldPanelTest, ListsItsTableWithTheCreaseSettingsHiddenWithoutACreasingUnit) {
    app.GetInstallableOptions().Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kNone);
    // The refresh lets the rules work out the shown state again; setting the option alone changes
    // only the option.
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    ASSERT_NE(Open(), nullptr);
    PdExpectListsWhatItBinds(*m_panel);
    for (PanelFeatureEntry const& entry : Listed(kPanelFeaturesAll)) {
        SCOPED_TRACE(entry.featureId);
        // Counts on the ids of the crease count, side and four positions lying together. Another
        // listed feature with an id inside that span would be expected hidden as well.
        bool const crease = entry.featureId >= PdFeatureIdOf<DtCrease>() &&
                            entry.featureId <= PdFeatureIdOf<DtCreasePosition4Value>();
        EXPECT_EQ(entry.shown, !crease) << "no creasing unit";
    }
}

TEST_F(FoldPanelTest, EveryControlSetsItsSettingInOneUndoStepAndTheGeneralPanelsCopyFollows) {
    // Two records that enable every control: the direction and the half-fold extras want a
    // fold, the crease details want none (a multi fold disables them); square fold enables its
    // strength, slitting of all sheets its amounts, four creases their positions.
    PdCoreData unfolded = Record();
    unfolded.Member<DtSquareFold>().Set(PdSquareFold_e::kTrue);
    unfolded.Member<DtSlit>().Set(PdSlit_e::kAll);
    unfolded.Member<DtCrease>().Set(PdCrease_e::k4Pieces);
    // Copied after the three settings above, so the two records differ in the fold kind alone.
    PdCoreData folded = unfolded;
    folded.Member<DtFold>().Set(PdFold_e::kMultiCenterFold);
    ASSERT_NE(Open(), nullptr);
    // Refers to the members of the live record. The loop assigns whole records into that same
    // object, so the one list serves each dispatch.
    std::list<PdDataTraitReference> all;
    for (PdPanelRow const& row : Rows())
        all.push_back(PdFindFeatureMember(row.featureId)->trait(Record()));
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (PdPanelRow const& row : Rows()) {
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        // Relies on the order of the ids: the fold settings up to trim take the folded record, and
        // the square fold, slit and crease settings behind it take the unfolded one.
        bool const wantsFold = row.featureId <= PdFeatureIdOf<DtTrim>();
        Record() = wantsFold ? folded : unfolded;
        // The record was replaced behind the controls' backs; naming all its settings here makes
        // them show the new values before the comparison below.
        app.DispatchCoreDataUpdate(all, kCoreDataNoUpdate, nullptr);
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Shown(control), Stored(row.featureId));
        // A hidden or disabled control would not take the user's change, and the failure would
        // then look like a broken binding.
        ASSERT_TRUE(control->IsShownOnScreen() && control->IsEnabled());
        // Made anew for each row and after the record is in place, so the copy starts from the
        // same value as the page's control.
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        EXPECT_EQ(copy.control->GetParent(), other);
        // A check box is its own label there.
        wxWindow* const copied =
            dynamic_cast<PdCcCheckBox*>(copy.label) != nullptr ? copy.label : copy.control;
        // The lambda reads the setting again at each call, so the helper can compare the stored
        // value before and after the change.
        ExpectChangedInOneStep(
            control, copied, [&] { return Stored(row.featureId); }, Change);
        // Deleting a wxSizerItem does not destroy a window it holds; the window goes with its
        // parent.
        for (wxSizerItem* item : copy.extraItems) delete item;
    }
}

TEST_F(FoldPanelTest, FoldSettingsChangedOnEitherPageShowOnTheOtherAtOnce) {
    // Without the units of the fold page's own settings the Finishing page shows its folding
    // section too.
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kNone);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kNone);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kNone);
    // Set before opening, so the direction, staple and trim controls start enabled and can be
    // picked from.
    Record().Member<DtFold>().Set(PdFold_e::kMultiCenterFold);
    ASSERT_NE(Open({PdPanelName::kFinishing}), nullptr);
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kFinishing));
    // The host's entry owns the Finishing panel; this is a borrowed pointer for looking up its
    // controls.
    Base4Panels* const finishing = m_host->FindPanelEntry(PdPanelName::kFinishing)->panel.get();
    struct Case {
        char const* fold;
        char const* finishing;
        unsigned long fromFold;
        unsigned long fromFinishing;
    };
    // The two passes pick different values in each row. The second starts from what the first
    // left, so a control that merely kept its old value would fail.
    Case const kCases[] = {
        {"FOLD_CH_FOLD", "FINISHING_CH_FOLD", PdNumberOf(PdFold_e::kCenterFold),
         PdNumberOf(PdFold_e::kMultiCenterFold)},
        {"FOLD_PNL_FOLDDIRECTION", "FINISHING_PNL_FOLDDIRECTION",
         PdNumberOf(PdFoldDirection_e::kOutside), PdNumberOf(PdFoldDirection_e::kInside)},
        {"FOLD_CH_STITCH", "FINISHING_CH_STITCH", PdNumberOf(PdStitch_e::k2Positions),
         PdNumberOf(PdStitch_e::kNone)},
        {"FOLD_CHK_TRIM", "FINISHING_CHK_TRIM", PdNumberOf(PdTrim_e::kTrue),
         PdNumberOf(PdTrim_e::kFalse)},
    };
    for (bool const fromFold : {true, false}) {
        // Picks on a check box or a radio button are real mouse clicks, so the page they start
        // from has to be the selected one.
        ASSERT_TRUE(m_host->SelectPanel(fromFold ? PdPanelName::kFold : PdPanelName::kFinishing));
        guitest::WaitForIdle();
        for (Case const& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.fold << (fromFold ? " from Fold" : ""));
            wxWindow* const onFold = Named(c.fold);
            wxWindow* const onFinishing = Named(c.finishing, finishing);
            ASSERT_NE(onFold, nullptr);
            ASSERT_NE(onFinishing, nullptr);
            wxWindow* const source = fromFold ? onFold : onFinishing;
            ASSERT_TRUE(source->IsShownOnScreen() && source->IsEnabled());
            unsigned long const value = fromFold ? c.fromFold : c.fromFinishing;
            Pick(source, value);
            EXPECT_EQ(Shown(source), value);
            // The other page is not the selected one at this moment, so its control has to follow
            // without being reselected first.
            EXPECT_EQ(Shown(fromFold ? onFinishing : onFold), value);
        }
    }
}

TEST_F(FoldPanelTest, OnTheGeneralPanelRowsTakeTheirOtherForm) {
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    struct Case {
        unsigned long featureId;
        // The class expected on a foreign parent. The fold direction becomes a choice there, while
        // the crease side keeps its radio buttons.
        wxClassInfo const* control;
        std::size_t extraItems;  // the unit text behind a spin control
    };
    Case const kCases[] = {
        {PdFeatureIdOf<DtFold>(), wxCLASSINFO(PdCcChoice), 0},
        {PdFeatureIdOf<DtFoldDirection>(), wxCLASSINFO(PdCcChoice), 0},
        {PdFeatureIdOf<DtSquareFold>(), wxCLASSINFO(PdCcCheckBox), 0},
        {PdFeatureIdOf<DtSquareFoldStrength>(), wxCLASSINFO(PdCcChoice), 0},
        {PdFeatureIdOf<DtSlitMargin>(), wxCLASSINFO(PdCcSpinCtrl), 1},
        {PdFeatureIdOf<DtCreaseSide>(), wxCLASSINFO(PdCcRadioPanel), 0},
        {PdFeatureIdOf<DtCreasePosition1Value>(), wxCLASSINFO(PdCcSpinCtrl), 1},
        {PdFeatureIdOf<DtCreasePosition4Value>(), wxCLASSINFO(PdCcSpinCtrl), 1},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.featureId);
        PanelControlData data = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        ASSERT_NE(data.control, nullptr);
        EXPECT_TRUE(data.control->IsKindOf(c.control));
        // IsKindOf also accepts derived classes, so a PdCcCreaseSpinCtrl would pass the check
        // above as a PdCcSpinCtrl; this line tells them apart.
        EXPECT_EQ(dynamic_cast<PdCcCreaseSpinCtrl*>(data.control), nullptr) << "a plain spin";
        EXPECT_EQ(data.extraItems.size(), c.extraItems);
        // Stops the test here if there is no icon window, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(data.extraWindows.empty());
        auto* const icon = dynamic_cast<PdCcConstraintIcon*>(data.extraWindows.front());
        ASSERT_NE(icon, nullptr);
        bool const box = dynamic_cast<PdCcCheckBox*>(data.control) != nullptr;
        EXPECT_EQ(icon->GetPlacement().IsSet(kConstraintIconRight), box) << "a box's icon is right";
        if (dynamic_cast<PdCcChoice*>(data.control) != nullptr) {
            // A choice has exactly this minimum width, whatever its items need; the radio panel
            // below is held to the same figure as an upper bound.
            EXPECT_EQ(data.control->GetMinSize().x, 200);
        }
        if (dynamic_cast<PdCcRadioPanel*>(data.control) != nullptr) {
            EXPECT_LE(data.control->GetMaxSize().x, 200);
        }
        ASSERT_NE(data.label, nullptr);
        EXPECT_EQ(data.label == data.control, box) << "a box is its own label";
        // The expected text comes from the feature's own label id, so the test follows a change of
        // wording without an edit.
        EXPECT_EQ(
            data.label->GetLabel(),
            app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(c.featureId))));
        for (wxSizerItem* item : data.extraItems) delete item;
    }
}

TEST_F(FoldPanelTest, CreasePositionsReadShortAndIconRightOnThePageCustomisedAndIconLeftElsewhere) {
    // The name completes both window names: CREASEPOSITION1VALUE gives
    // FOLD_SPIN_CREASEPOSITION1VALUE for the control and FOLD_LBL_CREASEPOSITION1VALUE for its
    // label.
    struct Case {
        unsigned long featureId;
        char const* name;
        PdL10nId page;
        PdL10nId customised;
    };
    Case const kCases[] = {
        {PdFeatureIdOf<DtCreasePosition1Value>(), "CREASEPOSITION1VALUE",
         L10N_LBL_CREASEPOSITION1VALUE, L10N_CUSTOMIZED_LBL_CREASEPOSITION1VALUE},
        {PdFeatureIdOf<DtCreasePosition2Value>(), "CREASEPOSITION2VALUE",
         L10N_LBL_CREASEPOSITION2VALUE, L10N_CUSTOMIZED_LBL_CREASEPOSITION2VALUE},
        {PdFeatureIdOf<DtCreasePosition3Value>(), "CREASEPOSITION3VALUE",
         L10N_LBL_CREASEPOSITION3VALUE, L10N_CUSTOMIZED_LBL_CREASEPOSITION3VALUE},
        {PdFeatureIdOf<DtCreasePosition4Value>(), "CREASEPOSITION4VALUE",
         L10N_LBL_CREASEPOSITION4VALUE, L10N_CUSTOMIZED_LBL_CREASEPOSITION4VALUE},
    };
    Record().Member<DtCrease>().Set(PdCrease_e::k4Pieces);
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        wxString const name = c.name;
        auto* const spin = dynamic_cast<PdCcCreaseSpinCtrl*>(Named(("FOLD_SPIN_" + name).c_str()));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(Named(("FOLD_LBL_" + name).c_str())->GetLabel(), app.LocalizeFeature(c.page));
        // If the two texts were equal, the label checks on the page and on the copy could not show
        // which one was used.
        EXPECT_NE(app.LocalizeFeature(c.page), app.LocalizeFeature(c.customised));
        PdCcConstraintIcon* const icon = IconOf(m_panel, spin);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->GetPlacement().IsSet(kConstraintIconRight));

        PanelControlData data = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        ASSERT_NE(data.label, nullptr);
        EXPECT_EQ(data.label->GetLabel(), app.LocalizeFeature(c.customised));
        auto* const copyIcon = dynamic_cast<PdCcConstraintIcon*>(data.extraWindows.front());
        ASSERT_NE(copyIcon, nullptr);
        // Right on the page and left on the copy are the two places that CreasePosition gives to
        // Icons in the panel's table.
        EXPECT_FALSE(copyIcon->GetPlacement().IsSet(kConstraintIconRight));
        for (wxSizerItem* item : data.extraItems) delete item;
    }
}

TEST_F(FoldPanelTest, FoldSlitAndCreaseIconsWatchTheTabPermissionOnBothParents) {
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    std::vector<unsigned long> watching;
    for (PdPanelRow const& row : Rows()) {
        // The null parent comes first and stands for the page itself. The second pass relies on
        // this order, as it compares with what the first one recorded.
        for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), static_cast<wxWindow*>(other)}) {
            PanelControlData data = PdSizedCopy(m_panel->BindFeature(row.featureId, parent, {}));
            ASSERT_FALSE(data.extraWindows.empty()) << row.featureId;
            bool const tabs =
                dynamic_cast<TabsAllowedIconPreShowFunctor*>(FunctorOf(data).Get()) != nullptr;
            if (parent == nullptr && tabs) watching.push_back(row.featureId);
            if (parent != nullptr) {
                // When a row watches the permission, the first pass has just made it the last
                // entry. For the fold row back() is the fold and a watching copy is expected; for
                // the direction row back() is still the fold, so none is.
                EXPECT_EQ(tabs, !watching.empty() && watching.back() == row.featureId)
                    << row.featureId << " the same on both parents";
            }
            for (wxSizerItem* item : data.extraItems) delete item;
        }
    }
    // The order is that of the panel's table, so moving one of these rows there changes this list
    // too.
    EXPECT_EQ(watching,
              (std::vector<unsigned long>{PdFeatureIdOf<DtFold>(), PdFeatureIdOf<DtSlit>(),
                                          PdFeatureIdOf<DtCrease>()}));
}

TEST_F(FoldPanelTest, AMultiLetterFoldWithACreaseOrASlitShowsTheSignWithItsTooltip) {
    struct Step {
        char const* what;
        PdFold_e fold;
        PdCrease_e crease;
        PdSlit_e slit;
        bool sign;
    };
    // The rules let a multi letter fold keep two creases or slitting of all sheets, a multi
    // half fold one crease.
    Step const kSteps[] = {
        {"multi letter fold alone", PdFold_e::kMultiLetterFold, PdCrease_e::kOff, PdSlit_e::kOff,
         false},
        {"with creases", PdFold_e::kMultiLetterFold, PdCrease_e::k2Pieces, PdSlit_e::kOff, true},
        {"the creases cleared", PdFold_e::kMultiLetterFold, PdCrease_e::kOff, PdSlit_e::kOff,
         false},
        {"with a slit", PdFold_e::kMultiLetterFold, PdCrease_e::kOff, PdSlit_e::kAll, true},
        {"both", PdFold_e::kMultiLetterFold, PdCrease_e::k2Pieces, PdSlit_e::kAll, true},
        {"a multi half fold", PdFold_e::kMultiCenterFold, PdCrease_e::k1Piece, PdSlit_e::kAll,
         false},
        {"no fold", PdFold_e::kNone, PdCrease_e::kOff, PdSlit_e::kOff, false},
    };
    ASSERT_NE(Open(), nullptr);
    auto* const sign = dynamic_cast<PdCcMismatchPanel*>(Named("FOLD_PNL_MISMATCH_FOLD"));
    ASSERT_NE(sign, nullptr);
    auto* const fold = dynamic_cast<PdCcChoice*>(Named("FOLD_CH_FOLD"));
    auto* const crease = dynamic_cast<PdCcChoice*>(Named("FOLD_CH_CREASE"));
    auto* const slit = dynamic_cast<PdCcChoice*>(Named("FOLD_CH_SLIT"));
    for (Step const& step : kSteps) {
        SCOPED_TRACE(step.what);
        // The picks go through the controls, with the fold kind last, so each step starts from the
        // settings the one before it left.
        crease->SetSelection(crease->FindIndexByValue(PdNumberOf(step.crease)), true);
        slit->SetSelection(slit->FindIndexByValue(PdNumberOf(step.slit)), true);
        fold->SetSelection(fold->FindIndexByValue(PdNumberOf(step.fold)), true);
        // Makes sure the rules kept all three picks. If one had been altered, the state expected
        // of the sign would belong to other settings.
        ASSERT_EQ(Stored(PdFeatureIdOf<DtFold>()), PdNumberOf(step.fold));
        ASSERT_EQ(Stored(PdFeatureIdOf<DtCrease>()), PdNumberOf(step.crease));
        ASSERT_EQ(Stored(PdFeatureIdOf<DtSlit>()), PdNumberOf(step.slit));
        EXPECT_EQ(sign->GetState(), step.sign ? 1 : 0);
        if (!step.sign) continue;
        // The pointer rests on the sign before its tooltip is read, as it would for a user.
        guitest::MoveMouse(sign, guitest::CentreOf(sign));
        guitest::WaitForIdle();
        EXPECT_EQ(sign->GetToolTipText(), app.LocalizeFeature(L10N_LBL_NOMULTIFOLDTOOLTIP));
        // The literal text pins the English wording, which the comparison with the looked-up text
        // alone would not do.
        EXPECT_EQ(sign->GetToolTipText(), "Multi fold will be canceled.");
    }
}

TEST_F(FoldPanelTest, ARecordLoadedWithTheMismatchShowsTheSignAtOnce) {
    // Written straight into the record before the panel opens, with no pick afterwards, so the
    // test covers the check at the end of Initialize and not a later edit.
    Record().Member<DtFold>().Set(PdFold_e::kMultiLetterFold);
    Record().Member<DtSlit>().Set(PdSlit_e::kAll);
    ASSERT_NE(Open(), nullptr);
    auto* const sign = dynamic_cast<PdCcMismatchPanel*>(Named("FOLD_PNL_MISMATCH_FOLD"));
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetState(), 1);
}

TEST_F(FoldPanelTest, CaptionsFollowTheLanguageAndTheSlitAndCreaseBoxesKeepNone) {
    struct Case {
        PdLanguage_e language;
        char const* screenshot;
    };
    Case const kCases[] = {{PdLanguage_USEnglish, "fold-panel-en"},
                           {PdLanguage_German, "fold-panel-de"},
                           {PdLanguage_Japanese, "fold-panel-ja"}};
    struct Caption {
        char const* window;
        PdL10nId textId;
    };
    Caption const kCaptions[] = {
        {"FOLD_GRP_FOLD", L10N_FOLD_GRP_FOLD},
        {"FOLD_GRP_PREVIEW", L10N_FOLD_GRP_PREVIEW},
        {"FOLD_LBL_IMPOSITIONANDFINISHING", L10N_FOLD_LBL_IMPOSITIONANDFINISHING},
        {"FOLD_GRP_HALFFOLDEXTRA", L10N_FOLD_GRP_HALFFOLDEXTRA},
        {"FOLD_LBL_PRVFOLD", L10N_FOLD_LBL_PRVFOLD},
        {"FOLD_GRP_SLIT", L10N_FOLD_GRP_SLIT},
        {"FOLD_GRP_CREASE", L10N_FOLD_GRP_CREASE},
        {"FOLD_GRP_CREASEPOSITION", L10N_FOLD_GRP_CREASEPOSITION},
    };
    Record().Member<DtFold>().Set(PdFold_e::kCenterFold);
    Record().Member<DtSlit>().Set(PdSlit_e::kAll);
    Record().Member<DtCrease>().Set(PdCrease_e::k4Pieces);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.screenshot);
        app.ChangeLanguage(c.language);
        // The windows are the same ones throughout; only the language changes, so their captions
        // have to be replaced while the panel is open.
        for (Caption const& caption : kCaptions) {
            wxWindow* const window = Named(caption.window);
            ASSERT_NE(window, nullptr) << caption.window;
            EXPECT_EQ(window->GetLabel(), app.LocalizeFeature(caption.textId)) << caption.window;
        }
        // The loop above would accept any text that matches the lookup; these two lines demand
        // that it is empty.
        EXPECT_TRUE(Named("FOLD_GRP_SLIT")->GetLabel().empty());
        EXPECT_TRUE(Named("FOLD_GRP_CREASE")->GetLabel().empty());
        m_panel->Layout();
        guitest::WaitForIdle();
        guitest::SaveScreenshot(c.screenshot, m_host);
    }
    // Goes through the whole span of language values, beyond the three with a screenshot, and
    // therefore needs the values between the two ends to be valid languages.
    for (unsigned int language = PdLanguage_USEnglish; language <= PdLanguage_Japanese;
         ++language) {
        app.ChangeLanguage(static_cast<PdLanguage_e>(language));
        EXPECT_TRUE(Named("FOLD_GRP_SLIT")->GetLabel().empty()) << language;
        EXPECT_TRUE(Named("FOLD_GRP_CREASE")->GetLabel().empty()) << language;
        // A caption that must have text shows that the two empty ones above are not due to a
        // language without any texts.
        EXPECT_FALSE(Named("FOLD_GRP_CREASEPOSITION")->GetLabel().empty()) << language;
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(FoldPanelTest, EachFoldKindShowsItsPicture) {
    struct Case {
        PdFold_e fold;
        char const* image;
    };
    // Folded inside, without staples.
    Case const kCases[] = {
        {PdFold_e::kCenterFold, "FOLDPREVIEW_IMG_TWOINSIDE"},
        {PdFold_e::kZFold, "FOLDPREVIEW_IMG_ZLEFTINSIDE"},
        {PdFold_e::kLetterFold, "FOLDPREVIEW_IMG_LETTERINSIDE"},
        {PdFold_e::kZigZag, "FOLDPREVIEW_IMG_ZIGZAGINSIDE"},
        {PdFold_e::kDoubleParallel, "FOLDPREVIEW_IMG_DOUBLEPARALLELINSIDE"},
        {PdFold_e::kGateFold, "FOLDPREVIEW_IMG_GATEINSIDE"},
        {PdFold_e::kMultiLetterFold, "FOLDPREVIEW_IMG_MULTILETTERINSIDE"},
        {PdFold_e::kMultiCenterFold, "FOLDPREVIEW_IMG_HALFINSIDE"},
        {PdFold_e::kNone, "FOLDPREVIEW_IMG_NOFOLD"},
    };
    ASSERT_NE(Open(), nullptr);
    wxWindow* const picture = Named("FOLD_IMG_FOLD");
    ASSERT_NE(picture, nullptr);
    wxWindow* const choice = Named("FOLD_CH_FOLD");
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.image);
        Pick(choice, PdNumberOf(c.fold));
        // Confirms that the pick was kept and that no staples came with it, since the expected
        // picture depends on both.
        ASSERT_EQ(Stored(PdFeatureIdOf<DtFold>()), PdNumberOf(c.fold));
        ASSERT_EQ(Stored(PdFeatureIdOf<DtStitch>()), PdNumberOf(PdStitch_e::kNone));
        // Paints what is pending at once, so that the capture below shows the new picture and not
        // the one of the fold before.
        picture->Update();
        guitest::WaitForIdle();
        wxImage const expected = TvCcLoadImage(c.image);
        ASSERT_TRUE(expected.IsOk());
        // The picture is drawn at its own size, pixel for pixel.
        wxImage const shown = guitest::CaptureWindow(picture);
        auto const* const drawnPanel = dynamic_cast<TvCcParentDrawnPanel*>(picture);
        ASSERT_NE(drawnPanel, nullptr);
        // The picture may stand anywhere inside its window; this rectangle gives the offset that
        // is added to each pixel's position.
        wxRect const drawn = drawnPanel->GetDrawnRect();
        // Has to hold before the loops, which walk both images with the same x and y.
        ASSERT_EQ(drawn.GetSize(), expected.GetSize());
        int differing = 0;
        for (int y = 0; y < expected.GetHeight(); ++y) {
            for (int x = 0; x < expected.GetWidth(); ++x) {
                // Pixels that are not fully opaque are mixed with the background and cannot match
                // the file. HasAlpha is asked first, because GetAlpha needs an image with an alpha
                // channel.
                if (expected.HasAlpha() && expected.GetAlpha(x, y) != wxALPHA_OPAQUE) continue;
                // A difference of up to 2 is let through. Mismatches are only counted here, so a
                // wrong picture gives one failure with a total and not one for each pixel.
                if (!guitest::ColourNear(guitest::PixelAt(shown, drawn.x + x, drawn.y + y),
                                         guitest::PixelAt(expected, x, y), 2))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels unlike the picture";
    }
}

TEST_F(FoldPanelTest, TheSlitCreaseAndHalfFoldGroupsFollowTheirSettings) {
    struct Case {
        char const* what;
        // A lambda without captures converts to this plain function pointer, so the cases must
        // work on the options they are given.
        void (*remove)(PdInstallableOptions&);
        std::vector<char const*> hidden;
    };
    // Without the trim unit just the slit box goes; the half-fold box stays, although trim is one
    // of its two settings.
    Case const kCases[] = {
        {"every unit", [](PdInstallableOptions&) {}, {}},
        {"no trim unit",
         [](PdInstallableOptions& o) { o.Member<DtTrimUnit>().Set(PdTrimUnit_e::kNone); },
         {"FOLD_GRP_SLIT"}},
        {"no creasing unit",
         [](PdInstallableOptions& o) { o.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kNone); },
         {"FOLD_GRP_CREASE", "FOLD_GRP_CREASEPOSITION"}},
        {"no saddle stitcher",
         [](PdInstallableOptions& o) {
             o.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kNone);
         },
         {"FOLD_GRP_HALFFOLDEXTRA"}},
    };
    char const* const kGroups[] = {"FOLD_GRP_SLIT", "FOLD_GRP_CREASE", "FOLD_GRP_CREASEPOSITION",
                                   "FOLD_GRP_HALFFOLDEXTRA"};
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // Puts every unit back first; otherwise the unit removed by one case would still be gone
        // in the next and hide a second group.
        InstallFoldUnits();
        c.remove(app.GetInstallableOptions());
        ASSERT_NE(Open(), nullptr);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        for (char const* group : kGroups) {
            // The string_view makes the comparison go by characters; two plain pointers would be
            // compared by address.
            bool const hidden = std::find(c.hidden.begin(), c.hidden.end(),
                                          std::string_view(group)) != c.hidden.end();
            EXPECT_EQ(Named(group)->IsShown(), !hidden) << group;
        }
        // Each case opens the panel anew, so the one before has to be closed first.
        Close();
    }
}

}  // namespace
