/*
 * Opens the Layout panel on a test host, works its controls with clicks, picks, typed numbers and
 * wheel turns, and reads the outcome from the record, the undo steps, the listener entries and the
 * windows. Starting values written straight into `Record()` reach the controls when the panel
 * opens or when an update is dispatched; the application's setters and the controls' own events
 * notify the listeners themselves. Tests that open the panel once per case close it before the
 * next one. The measuring unit and the launch flags belong to the application, so the tests that
 * switch them end on metric units and on no flags.
 */
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/panels/layout/creep_spin.h"
#include "wxUI/panels/layout/layout_panel_fixture.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"

namespace {

// A refused binding shows as a null `control` in the returned data. The ids just below the first
// feature and just above the last one check both ends of the id range.
TEST_F(LayoutPanelTest, BindsNoCompositesPartAloneAndNoIdOutsideItsTable) {
    ASSERT_NE(Open(), nullptr);
    wxPanel* const other = OtherParent();
    // The creep and the booklet's page count come only with their composites; the output bin is
    // another panel's; the last two name no setting.
    for (unsigned long id :
         {PdFeatureIdOf<DtCreep>(), PdFeatureIdOf<DtBookletSplittingPages>(),
          PdFeatureIdOf<DtOutputBin>(), kPdFirstFeatureId - 1, kPdLastFeatureId + 1}) {
        EXPECT_EQ(PdSizedCopy(m_panel->BindFeature(id, other, {})).control, nullptr) << id;
        // The same ids are tried without a parent, which must give a null control too.
        EXPECT_EQ(m_panel->BindFeature(id, nullptr, {}).control, nullptr) << id;
    }
}

// Each case picks a layout through the choice control and looks at the record and at the single
// undo step. In the first two cases fold, direction, stitch and trim follow the booklet; in the
// last two the layout is not a booklet, and the finishing stays as it was.
TEST_F(LayoutPanelTest, ABookletPickBringsTheFoldGroupIntoItsUndoStepOnlyWithAFlatCrease) {
    struct Case {
        char const* what;
        PdCrease_e crease;
        PdLayout_e layout;
        bool follows;
    };
    Case const kCases[] = {
        {"booklet without crease", PdCrease_e::kOff, PdLayout_e::kBooklet, true},
        {"booklet with a one-piece crease", PdCrease_e::k1Piece, PdLayout_e::kBooklet, true},
        {"two up", PdCrease_e::kOff, PdLayout_e::k2in1, false},
        {"four repeated", PdCrease_e::k1Piece, PdLayout_e::k4Repeat, false},
    };
    // The folder, the saddle stitcher and the stapler are installed before `Open()`, so the panel
    // comes up with the devices behind the fold group in place.
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    ASSERT_NE(Open(), nullptr);
    auto* layout = NamedAs<PdCcChoice>("LAYOUT_CH_LAYOUT");
    ASSERT_NE(layout, nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh record keeps the fold group of one case out of the next. Writing to the record
        // directly tells no control, so the full refresh below brings the choice into line before
        // the pick.
        Record() = PdCoreData();
        Record().Member<DtDuplex>().Set(PdDuplex_e::kTrue);
        Record().Member<DtCrease>().Set(c.crease);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        // A copy, not a reference: the pick changes the record, and the checks below compare
        // against the values from before it.
        PdCoreData const before = Record();
        // Cleared after the setup, so that the count below covers the pick alone.
        app.ClearUndoSteps();
        Pick(layout, static_cast<unsigned long>(c.layout));
        ASSERT_EQ(Record().Member<DtLayout>().Enum(), c.layout);
        ASSERT_EQ(app.GetUndoSteps().size(), 1u) << "one step for the pick and its follow-up";
        // A step's snapshot holds the state before the step. Its layout is therefore still the old
        // one while the record already has the picked one.
        PdCoreData const& snapshot = app.GetUndoSteps().back().snapshot;
        EXPECT_EQ(snapshot.Member<DtLayout>().Enum(), before.Member<DtLayout>().Enum());
        if (!c.follows) {
            EXPECT_EQ(Record().Member<DtFold>().Enum(), before.Member<DtFold>().Enum());
            EXPECT_EQ(Record().Member<DtStitch>().Enum(), before.Member<DtStitch>().Enum());
            continue;
        }
        EXPECT_EQ(Record().Member<DtFold>().Enum(), PdFold_e::kMultiCenterFold);
        EXPECT_EQ(Record().Member<DtFoldDirection>().Enum(), PdFoldDirection_e::kOutside);
        EXPECT_EQ(Record().Member<DtStitch>().Enum(), PdStitch_e::k2Positions);
        EXPECT_EQ(Record().Member<DtTrim>().Enum(), PdTrim_e::kTrue);
        // The step's snapshot restores all five.
        EXPECT_EQ(snapshot.Member<DtFold>().Enum(), before.Member<DtFold>().Enum());
        // If the follow-up were stored before the snapshot was taken, these comparisons would
        // fail, because the snapshot would already hold the new finishing values.
        EXPECT_EQ(snapshot.Member<DtFoldDirection>().Enum(),
                  before.Member<DtFoldDirection>().Enum());
        EXPECT_EQ(snapshot.Member<DtStitch>().Enum(), before.Member<DtStitch>().Enum());
        EXPECT_EQ(snapshot.Member<DtTrim>().Enum(), before.Member<DtTrim>().Enum());
    }
}

// Walks through the output sizes until one of them moves the binding away from the value set
// before the pick. It is enough that one size does so, and the loop stops there.
TEST_F(LayoutPanelTest, AnOutputSizePickSetsTheBindingDefaultInItsUndoStep) {
    ASSERT_NE(Open(), nullptr);
    auto* target = NamedAs<PdCcChoice>("LAYOUT_CH_TARGETPAPERSIZE");
    ASSERT_NE(target, nullptr);
    // Leaves at least two sizes to try after the first item, which the loop skips.
    ASSERT_GT(target->GetCount(), 2u);
    // A binding the record's paper does not call for: some output size brings the default back
    // within its pick's step.
    bool changed = false;
    for (unsigned index = 1; index < target->GetCount() && !changed; ++index) {
        // Set again in each round, because the pick before may have changed it. The value is then
        // read back from the record rather than taken to be `kTop`, so the comparison holds for
        // whatever was really stored.
        app.SetValueWithUndo<DtBinding>(PdBinding_e::kTop);
        PdBinding_e const binding = Record().Member<DtBinding>().Enum();
        app.ClearUndoSteps();
        PickItem(target, static_cast<int>(index));
        // A pick that left no step, or more than one, says nothing about a shared step, so the
        // next size is tried.
        if (app.GetUndoSteps().size() != 1u) continue;
        changed = Record().Member<DtBinding>().Enum() != binding;
        if (changed) {
            // The old binding stands in the snapshot of the pick's own step, so undoing the size
            // brings the binding back with it.
            EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtBinding>().Enum(), binding);
        }
    }
    EXPECT_TRUE(changed);
}

// Goes through both units and both qualities and compares the unit's caption and the number of
// decimals shown: one and two in millimetres, two and three in inches.
TEST_F(LayoutPanelTest, TheGutterShowsTheImpositionQualitysStepInEitherUnit) {
    struct Case {
        PdMeasureUnit_e unit;
        unsigned long quality;
        PdL10nId text;
        std::size_t decimals;
    };
    Case const kCases[] = {
        {PdMeasureUnit_e::kMetric, 0, L10N_LBL_GUTTERUNIT, 1},
        {PdMeasureUnit_e::kMetric, 1, L10N_LBL_GUTTERUNIT, 2},
        {PdMeasureUnit_e::kImperial, 0, L10N_LBL_GUTTERUNITINCH, 2},
        {PdMeasureUnit_e::kImperial, 1, L10N_LBL_GUTTERUNITINCH, 3},
    };
    // A booklet printed on both sides shows the gutter row, so the record gets both settings
    // before the panel opens.
    Record().Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    Record().Member<DtLayout>().Set(PdLayout_e::kBooklet);
    ASSERT_NE(Open(), nullptr);
    auto* gutter = NamedAs<PdCcSpinCtrl>("LAYOUT_SPIN_GUTTER");
    wxWindow* const quality = Named("LAYOUT_PNL_IMPOSQUALITY");
    wxWindow* const unitText = Named("LAYOUT_LBL_GUTTERUNIT");
    ASSERT_NE(gutter, nullptr);
    ASSERT_NE(quality, nullptr);
    // The panel must have tracked the very spin that stands on the page, since the quality's
    // update reaches gutters only through that list.
    ASSERT_EQ(m_panel->GetGutterControl(), gutter);
    for (Case const& c : kCases) {
        SCOPED_TRACE(testing::Message() << PdNumberOf(c.unit) << " " << c.quality);
        app.SetMeasureUnit(c.unit);
        // The other option is clicked first, so the second click is a real change even if the
        // quality already had the wanted value. For quality 1 the clicks are 0, then 1.
        ClickOption(quality, c.quality == 0 ? 1 : 0);
        ClickOption(quality, c.quality);
        ASSERT_EQ(Record().Member<DtImposQuality>().Enum(),
                  PdValueOfNumber<DtImposQuality>(c.quality));
        EXPECT_EQ(unitText->GetLabel(), app.LocalizeFeature(c.text));
        wxString const shown = gutter->GetTextCtrl()->GetValue();
        // Counts the characters after the point: "3.00" has four characters with the point at
        // index 1, so 4 - 1 - 1 gives 2 decimals.
        EXPECT_EQ(shown.size() - static_cast<std::size_t>(shown.Find('.')) - 1, c.decimals)
            << shown;
    }
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
}

// Builds and destroys a foreign area twenty times, each with a gutter and a quality choice bound
// by this panel. Neither listeners nor tracked gutters may pile up from round to round.
TEST_F(LayoutPanelTest, GuttersOfRebuiltGeneralAreasLeaveWithTheirListeners) {
    ASSERT_NE(Open(), nullptr);
    // Counts the valid listener entries that watch the imposition quality. Settings are compared
    // by address, so only the member of this record matches and not another setting with an equal
    // value.
    auto const qualityListeners = [this] {
        std::size_t count = 0;
        for (auto const& entry : app.GetSecondaryListenerEntries())
            for (PdDataTraitReference const& setting : entry.watched)
                if (&setting.Trait() == &Record().Member<DtImposQuality>() && entry.Valid())
                    ++count;
        return count;
    };
    // The listeners the page itself needs; the rounds are measured against this number.
    std::size_t const own = qualityListeners();
    for (int round = 0; round < 20; ++round) {
        wxPanel* const area = OtherParent();
        PanelControlData const gutter =
            PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtGutter>(), area, {}));
        PanelControlData const quality =
            PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtImposQuality>(), area, {}));
        ASSERT_NE(gutter.control, nullptr);
        // The area's gutter was tracked later than the page's, and still the page's own is the
        // answer.
        EXPECT_EQ(m_panel->GetGutterControl(), Named("LAYOUT_SPIN_GUTTER"))
            << "the page's gutter comes first";
        EXPECT_EQ(qualityListeners(), own + 1);
        // The extra items were never added to a sizer, so nothing else deletes them. They go
        // before the area because a `wxSizerItem` that holds a window still touches it in its
        // destructor.
        for (wxSizerItem* item : gutter.extraItems) delete item;
        delete area;
    }
    EXPECT_EQ(qualityListeners(), own) << "every area's listener left with its choice";
    // Two changes of quality run the gutter update after the areas are gone. It must pass over the
    // twenty destroyed spins and still find the page's gutter.
    app.SetValueWithUndo<DtImposQuality>(PdImposQuality_e::kHigh);
    app.SetValueWithUndo<DtImposQuality>(PdImposQuality_e::kNormal);
    EXPECT_EQ(m_panel->GetGutterControl(), Named("LAYOUT_SPIN_GUTTER"));
}

}  // namespace

namespace {

// The creep in stored units of `millimetres`.
std::int32_t CreepOf(double millimetres) {
    // The cast drops a fraction of a stored unit, towards zero.
    return static_cast<std::int32_t>(millimetres * PdGetFeature<DtCreep>().unitFactor);
}

// The input unit sets the spin's upper end: 5 mm per sheet, 50 mm for all sheets. The limits are
// the same lengths when the page shows inches; only the caption changes.
TEST_F(LayoutPanelTest, TheCreepSpinFollowsItsInputUnitAndTheRulesKeepTheStoredCreepWithin) {
    struct Case {
        PdMeasureUnit_e unit;
        PdCreepInputUnit_e input;
        PdL10nId text;
        double maximumMm;
    };
    Case const kCases[] = {
        {PdMeasureUnit_e::kMetric, PdCreepInputUnit_e::kPerSheet, L10N_LBL_CREEPUNITHP, 5},
        {PdMeasureUnit_e::kMetric, PdCreepInputUnit_e::kAllSheets, L10N_LBL_CREEPUNIT, 50},
        {PdMeasureUnit_e::kImperial, PdCreepInputUnit_e::kPerSheet, L10N_LBL_CREEPUNITINCHHP, 5},
        {PdMeasureUnit_e::kImperial, PdCreepInputUnit_e::kAllSheets, L10N_LBL_CREEPUNITINCH, 50},
    };
    // The creep belongs to a booklet, so the record holds one before the panel opens.
    Record().Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    Record().Member<DtLayout>().Set(PdLayout_e::kBooklet);
    ASSERT_NE(Open(), nullptr);
    auto* creep = NamedAs<PdCcCreepSpin>("LAYOUT_SPIN_CREEP");
    wxWindow* const input = Named("LAYOUT_PNL_CREEPINPUTUNIT");
    ASSERT_NE(creep, nullptr) << "the layout names the creep spin's class";
    ASSERT_NE(input, nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(testing::Message() << PdNumberOf(c.unit) << " " << static_cast<int>(c.input));
        app.SetMeasureUnit(c.unit);
        // Back to all sheets first, because 20 mm fits only under the limit of 50. The click on
        // "per sheet" then finds a stored value above its limit of 5 and must bring it down; in
        // the other cases 20 is already within.
        app.SetValueWithUndo<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets);
        app.SetValueWithUndo<DtCreep>(CreepOf(20));
        ClickOption(input, static_cast<unsigned long>(c.input));
        ASSERT_EQ(Record().Member<DtCreepInputUnit>().Enum(), c.input);
        EXPECT_EQ(creep->GetMax(), CreepOf(c.maximumMm));
        EXPECT_EQ(Named("LAYOUT_LBL_CREEPUNIT")->GetLabel(), app.LocalizeFeature(c.text));
        EXPECT_LE(static_cast<std::int32_t>(Record().Member<DtCreep>().Val()), CreepOf(c.maximumMm))
            << "the rules keep the stored creep within the unit";
        // The spin must show the value after the rules have changed it, not the 20 mm stored
        // before the click.
        EXPECT_EQ(creep->GetValue(), static_cast<std::int32_t>(Record().Member<DtCreep>().Val()));
    }
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
}

// On the page the creep pair is the input unit's radio panel and the creep spin, each with the
// constraint icon of its own setting at its left.
TEST_F(LayoutPanelTest, TheCreepPairOnThePageCarriesAnIconForEachSetting) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        char const* control;
        // A reference into the record, so that the icon's and the listener's settings can be
        // matched to this very member.
        PdDataTrait const& setting;
    };
    Case const kCases[] = {
        {"LAYOUT_PNL_CREEPINPUTUNIT", Record().Member<DtCreepInputUnit>()},
        {"LAYOUT_SPIN_CREEP", Record().Member<DtCreep>()},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.control);
        wxWindow* const control = Named(c.control);
        ASSERT_NE(control, nullptr);
        // The control has to listen to its own setting, apart from what its icon shows.
        EXPECT_TRUE(PdIsTraitInTraits(PdWatchedBy(app, control), c.setting));
        PdCcConstraintIcon const* const icon = PdConstraintIconOf(m_panel, control);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetPlacement().Get(), kIconLeftCentred.Get());
        std::vector<std::string> shown;
        for (auto const& [setting, state] : icon->GetStates()) {
            // A setting that is no member of this record is listed as "(elsewhere)", so a foreign
            // one shows up in the failure text instead of being dropped.
            PdCoreDataMember const* const member = PdFindCoreDataMember(Record(), setting.Trait());
            shown.push_back(member != nullptr ? member->name : "(elsewhere)");
        }
        // Comparing the whole list also catches an icon that shows a second setting, such as that
        // of its partner in the pair.
        EXPECT_EQ(shown, std::vector<std::string>{PdFindCoreDataMember(Record(), c.setting)->name})
            << "the settings whose state the icon shows";
    }
}

// Two calls that must bind nothing: the gutter with an application, and the creep without one.
// Such a spin adds no listener and stays at 0 when the settings change.
TEST_F(LayoutPanelTest, ACreepSpinBindsOnlyTheCreepAndOnlyWithAnApplication) {
    ASSERT_NE(Open(), nullptr);
    auto const listeners = [this] { return app.GetSecondaryListenerEntries().size(); };
    struct Case {
        char const* what;
        bool withApp;
        bool creep;
    };
    Case const kCases[] = {{"another setting", true, false}, {"no application", false, true}};
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        std::size_t const before = listeners();
        auto* spin = new PdCcCreepSpin;
        EXPECT_TRUE(spin->Create(m_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl"));
        // The cast gives both branches of the conditional the common base type, so that a
        // reference to either member can be bound without a copy.
        PdDataTrait const& setting =
            c.creep ? static_cast<PdDataTrait const&>(Record().Member<DtCreep>())
                    : Record().Member<DtGutter>();
        spin->BindToSetting(setting, c.withApp ? &app : nullptr, nullptr, nullptr,
                            L10N_LBL_CREEPUNIT, 10, 1, 1);
        EXPECT_EQ(listeners(), before);
        // Both settings get a value other than 0, so a spin that had bound to either of them would
        // no longer read 0.
        app.SetValueWithUndo<DtCreep>(CreepOf(1));
        app.SetValueWithUndo<DtGutter>(CreepOf(1));
        EXPECT_EQ(spin->GetValue(), 0) << "it shows no setting";
        // Deleting the spin also takes it off the panel, so the next case starts without it.
        delete spin;
    }
}

// The stored numbers lie above the range for the gutter and the overlaps and below it for the
// creep. Opening the panel must leave them in the record and show the feature's default; only a
// typed number replaces them.
TEST_F(LayoutPanelTest, StoredNumbersOutsideTheirRangesShowTheDefaultUntilTheUserWrites) {
    struct Case {
        char const* spin;
        unsigned long featureId;
        long long stored;
        char const* typed;
    };
    Case const kCases[] = {
        {"LAYOUT_SPIN_GUTTER", PdFeatureIdOf<DtGutter>(), 99999999, "2"},
        {"LAYOUT_SPIN_CREEP", PdFeatureIdOf<DtCreep>(), -5, "3"},
        {"LAYOUT_SPIN_HORIZONTALOVERLAP", PdFeatureIdOf<DtHorizontalOverlap>(), 99999999, "4"},
        {"LAYOUT_SPIN_VERTICALOVERLAP", PdFeatureIdOf<DtVerticalOverlap>(), 99999999, "5"},
    };
    // Written by member straight into the record before `Open()`, so the numbers reach the panel
    // as a loaded record would bring them, without passing through a control.
    for (Case const& c : kCases) {
        PdSetMemberNumber(Record(), *PdFindFeatureMember(c.featureId), c.stored);
    }
    // These settings call up the rows under test: the booklet for gutter and creep, the divided
    // poster for the two overlaps.
    Record().Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    Record().Member<DtLayout>().Set(PdLayout_e::kBooklet);
    Record().Member<DtCreepInputUnit>().Set(PdCreepInputUnit_e::kAllSheets);
    Record().Member<DtPosterPrint>().Set(PdPosterPrint_e::kDivided);
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.spin);
        PdCoreDataMember const& member = *PdFindFeatureMember(c.featureId);
        auto* spin = NamedAs<PdCcSpinCtrl>(c.spin);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(PdGetMemberNumber(Record(), member), c.stored) << "the record stays";
        PdFeatureRef const feature = PdBoundSetting::Record(member).GetFeature();
        // A feature is either signed or unsigned, and the accessor for the other kind gives null.
        // Both are widened to `long long`, so one comparison serves the four rows.
        long long const fallback = feature.AsSigned() != nullptr
                                       ? feature.AsSigned()->defaultValue
                                       : static_cast<long long>(feature.AsUnsigned()->defaultValue);
        EXPECT_EQ(spin->GetValue(), fallback);
        // A row that is hidden or disabled cannot be typed into, so for it only the stored number
        // and the shown default are checked.
        if (!spin->IsShownOnScreen() || !spin->IsEnabled()) continue;
        TypeNumber(spin, c.typed);
        // Waits for the record to leave the stored number, so the checks below do not read the
        // value from before the typing.
        ASSERT_TRUE(
            guitest::WaitUntil([&] { return PdGetMemberNumber(Record(), member) != c.stored; }));
        long long const written = PdGetMemberNumber(Record(), member);
        long long const maximum = feature.AsSigned() != nullptr
                                      ? feature.AsSigned()->maximum
                                      : static_cast<long long>(feature.AsUnsigned()->maximum);
        EXPECT_LE(written, maximum) << "the first change writes a valid value";
        // The field must end up on the number that was really written, even if that differs from
        // the typed one.
        EXPECT_EQ(spin->GetValue(), written);
    }
}

}  // namespace

namespace {

// Binds rows of this page for a foreign parent, as a general panel does, and compares the
// resulting controls with the table. The second half follows the creep composite through changes
// of its input unit.
TEST_F(LayoutPanelTest, OnTheGeneralPanelRowsTakeTheirCompositeFormsAndCustomisedLabels) {
    PdGeneralForm const kForms[] = {
        {PdFeatureIdOf<DtDuplex>(), wxCLASSINFO(PdCcCheckBox), true, 1, 0},
        {PdFeatureIdOf<DtImposQuality>(), wxCLASSINFO(PdCcChoice), false, 1, 0},
        {PdFeatureIdOf<DtGutter>(), wxCLASSINFO(PdCcSpinCtrl), false, 1, 1},
        {PdFeatureIdOf<DtCreepInputUnit>(), wxCLASSINFO(wxPanel), false, 2, 0},
        {PdFeatureIdOf<DtBookletSplitting>(), wxCLASSINFO(PdCcSpinCtrl), true, 2, 1},
        {PdFeatureIdOf<DtTargetPaperSize>(), wxCLASSINFO(PdCcTargetPaperSizeChoice), false, 1, 1},
        {PdFeatureIdOf<DtZoom>(), wxCLASSINFO(PdCcSpinCtrl), false, 1, 1},
    };
    ASSERT_NE(Open(), nullptr);
    ExpectGeneralForms(kForms, [](PdGeneralForm const&, PanelControlData const& data) {
        // The extra check holds for controls that are a `PdCcChoice`: they may not ask for more
        // than 200 pixels in width.
        if (dynamic_cast<PdCcChoice*>(data.control) != nullptr) {
            EXPECT_LE(data.control->GetMaxSize().x, 200);
        }
    });
    wxPanel* const other = OtherParent();
    // The creep composite: the input unit's buttons, then the creep spin that follows them.
    PanelControlData const creep =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtCreepInputUnit>(), other, {}));
    // For the composite, `control` is the outer panel that goes on the page, while `bindable` is
    // the spin inside it.
    auto* spin = dynamic_cast<PdCcCreepSpin*>(creep.bindable);
    ASSERT_NE(spin, nullptr);
    // The spin sits two levels below the composite's panel, in a row of its own.
    EXPECT_EQ(spin->GetParent()->GetParent(), creep.control);
    app.SetValueWithUndo<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet);
    EXPECT_EQ(spin->GetMax(), CreepOf(5));
    // All sheets has to come back before 12 mm is stored below, since 12 is over the limit of 5
    // per sheet and would not stay as written.
    app.SetValueWithUndo<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets);
    EXPECT_EQ(spin->GetMax(), CreepOf(50));
    app.SetValueWithUndo<DtCreep>(CreepOf(12));
    EXPECT_EQ(spin->GetValue(), CreepOf(12));
}

// One of the two windows is shown and the other hidden, depending on the launch flags. In the
// plug-in case a click on the orientation also has to bring the binding default within the same
// undo step.
TEST_F(LayoutPanelTest, OrientationIsRadioButtonsForAPlugInHostAndTextOtherwise) {
    struct Case {
        bool plugIn;
        char const* shown;
        char const* hidden;
    };
    Case const kCases[] = {{false, "LAYOUT_ST_ORIENTATION", "LAYOUT_PNL_ORIENTATION"},
                           {true, "LAYOUT_PNL_ORIENTATION", "LAYOUT_ST_ORIENTATION"}};
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.plugIn);
        // Set before `Open()`, so the panel is built under the flags of the case; `Close()` at the
        // end of the round makes way for the next one.
        app.SetLaunchFlags(c.plugIn ? PdLaunchFlags(kLaunchVask) : PdLaunchFlags(kLaunchNone));
        ASSERT_NE(Open(), nullptr);
        EXPECT_TRUE(Named(c.shown)->IsShown());
        EXPECT_FALSE(Named(c.hidden)->IsShown());
        if (c.plugIn) {
            wxWindow* const orientation = Named("LAYOUT_PNL_ORIENTATION");
            EXPECT_EQ(ButtonsOf(orientation).size(), 2u);
            // A binding other than the default, so that its return can be seen after the click.
            // The undo steps are cleared afterwards to leave this setup out of the count.
            app.SetValueWithUndo<DtBinding>(PdBinding_e::kRight);
            app.ClearUndoSteps();
            // Clicks the option that is not set: 1 if the record holds 0, otherwise 0. A click on
            // the current one would change nothing and leave no undo step.
            ClickOption(orientation, Record().Member<DtOrientation>().Val() == 0 ? 1 : 0);
            EXPECT_EQ(app.GetUndoSteps().size(), 1u);
            EXPECT_NE(Record().Member<DtBinding>().Enum(), PdBinding_e::kRight)
                << "the pick brought the binding default";
        }
        Close();
    }
    // The flags belong to the application, not to the panel, so closing the panel does not reset
    // them.
    app.SetLaunchFlags(PdLaunchFlags(kLaunchNone));
}

TEST_F(LayoutPanelTest, TheCustomSizeButtonOpensTheDialogOnItsAddSizePage) {
    ASSERT_NE(Open(), nullptr);
    auto* button = NamedAs<wxButton>("LAYOUT_BTN_CUSTOMTARGETPAPERSIZE");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), app.LocalizeFeature(L10N_LAYOUT_BTN_CUSTOMTARGETPAPERSIZE));
    bool shown = false;
    // Set up before the click, because the dialog is modal and the click's handler returns only
    // after it has ended. The script looks at the dialog and then ends it itself.
    guitest::ModalScript hook([&](wxDialog* dialog) {
        // Gives null for a dialog of another class. `shown` then stays false and the test fails at
        // its wait instead of on a bad pointer.
        auto* paper = wxDynamicCast(dialog, PaperExtensionsDialog);
        shown = paper != nullptr && paper->GetAddCustomSizePage() != nullptr &&
                paper->GetPerfectBindPage() == nullptr && paper->GetTrimLinePage() == nullptr;
        dialog->EndModal(wxID_CANCEL);
    });
    guitest::Click(button);
    EXPECT_TRUE(guitest::WaitUntil([&] { return shown; }));
}

// Each case makes one change and lists the repaints expected of the three pictures, in the order
// of `kPictures`. For example {1, 0, 0} for n-up means the preview once and the other two not at
// all; the mixed size is shown by none of them.
TEST_F(LayoutPanelTest, EachPictureRepaintsOnceForASettingItShows) {
    // Repaints of the preview, the fold and the poster pictures.
    PdRepaintCase const kCases[] = {
        // The record's poster mode changed from outside, as a loaded record does.
        {"poster",
         [](PrinterDriverApp& a) {
             a.GetCoreData().Member<DtPosterPrint>().Set(PdPosterPrint_e::kDivided);
             a.DispatchCoreDataUpdate({a.GetCoreData().Member<DtPosterPrint>()},
                                      kCoreDataValueChanged, nullptr);
         },
         {0, 0, 1}},
        {"n-up",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k2); },
         {1, 0, 0}},
        {"trim",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtTrim>(PdTrim_e::kTrue); },
         {0, 1, 0}},
        {"mixed size",
         [](PrinterDriverApp& a) { a.SetValueWithUndo<DtMixedSize>(PdMixedSize_e::kTrue); },
         {0, 0, 0}},
    };
    // The stitcher and the stapler are installed before the panel opens, ahead of the case that
    // turns the trim on.
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    ASSERT_NE(Open(), nullptr);
    // The order must match the counts in the cases: preview, fold, poster.
    char const* const kPictures[] = {"LAYOUT_IMG_PREVIEW", "LAYOUT_IMG_FOLD",
                                     "LAYOUT_IMG_POSTERPRINT"};
    ExpectRepaints(kPictures, kCases);
}

TEST_F(LayoutPanelTest, TheMeasuringUnitRelabelsEveryMeasuredRow) {
    struct Row {
        char const* unitText;
        PdL10nId millimetres;
        PdL10nId inches;
    };
    Row const kRows[] = {
        {"LAYOUT_LBL_GUTTERUNIT", L10N_LBL_GUTTERUNIT, L10N_LBL_GUTTERUNITINCH},
        {"LAYOUT_LBL_CREEPUNIT", L10N_LBL_CREEPUNIT, L10N_LBL_CREEPUNITINCH},
        {"LAYOUT_LBL_HORIZONTALOVERLAPUNIT", L10N_LBL_HORIZONTALOVERLAPUNITMM,
         L10N_LBL_HORIZONTALOVERLAPUNITINCH},
        {"LAYOUT_LBL_VERTICALOVERLAPUNIT", L10N_LBL_VERTICALOVERLAPUNITMM,
         L10N_LBL_VERTICALOVERLAPUNITINCH},
    };
    // With the input per sheet the creep's unit has other texts, so all sheets is set for the
    // captions in the table to apply.
    Record().Member<DtCreepInputUnit>().Set(PdCreepInputUnit_e::kAllSheets);
    ASSERT_NE(Open(), nullptr);
    // Inches come first, so the loop ends on metric and leaves the application in its usual unit.
    for (bool inches : {true, false}) {
        app.SetMeasureUnit(inches ? PdMeasureUnit_e::kImperial : PdMeasureUnit_e::kMetric);
        for (Row const& row : kRows)
            EXPECT_EQ(Named(row.unitText)->GetLabel(),
                      app.LocalizeFeature(inches ? row.inches : row.millimetres))
                << row.unitText << (inches ? " inches" : " millimetres");
        // The zoom's unit is no length and keeps the same text in both rounds.
        EXPECT_EQ(Named("LAYOUT_LBL_ZOOMUNIT")->GetLabel(), app.LocalizeFeature(L10N_LBL_ZOOMUNIT));
    }
}

// The message under the zoom field wraps to the field's width before its range, never inside it:
// "1 -" on one line and "1000." on the next reads as two values.
TEST_F(LayoutPanelTest, TheZoomsRangeMessageKeepsItsRangeOnOneLine) {
    // No-break spaces stand around the hyphen, so a line can't break inside the range.
    wxString const range = wxString::FromUTF8("1\u00a0-\u00a01000");
    // Lines break at spaces, and in Japanese also between letters.
    auto const unwrapped = [](wxString text) {
        // Takes out line breaks and ordinary spaces, the two things that wrapping changes. The
        // no-break spaces of the range stay and are still compared.
        text.Replace("\n", "");
        text.Replace(" ", "");
        return text;
    };
    for (PdLanguage_e language :
         {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_Japanese, PdLanguage_Korean}) {
        SCOPED_TRACE(static_cast<int>(language));
        // Changed before the panel is opened, so its texts are made in the language of the round.
        app.ChangeLanguage(language);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
        auto* const zoom =
            static_cast<PdCcSpinCtrl*>(ControlOf(*PdFindPanelRow(Rows(), PdFeatureIdOf<DtZoom>())));
        ASSERT_TRUE(zoom->IsEnabled());
        // Above the upper end of 1000, so the range message appears.
        PdTypeNumber(zoom, "5000");
        guitest::WaitForIdle();
        std::vector<wxWindow*> texts;
        TvCcCollectWindows(m_panel, wxCLASSINFO(wxStaticText), texts);
        wxStaticText* problem = nullptr;
        // The message has no name to look for; it is recognised as a shown static text in the
        // colour of field problems.
        for (wxWindow* text : texts)
            if (text->IsShown() && text->GetForegroundColour() == PdCcFieldProblem::GetColour())
                problem = static_cast<wxStaticText*>(text);
        ASSERT_NE(problem, nullptr);
        wxString const said = problem->GetLabel();
        // A line break inside the range would split the string and make this search fail.
        EXPECT_NE(said.Find(range), wxNOT_FOUND) << said;
        wxString expected = app.LocalizeFeature(L10N_CUSTOMPAPER_LBL_OUTOFRANGE);
        // The localised sentence carries "%s" where the range goes. With the range put in, it must
        // equal the label once the wrapping is taken out of both.
        expected.Replace("%s", range);
        EXPECT_EQ(unwrapped(said), unwrapped(expected));
        Close();
    }
}

// Whether a range message shows on the panel.
bool ShowsRangeMessage(wxWindow* panel) {
    // Recognises the message by its colour, so a problem shown under another field of the panel
    // would count as well.
    std::vector<wxWindow*> texts;
    TvCcCollectWindows(panel, wxCLASSINFO(wxStaticText), texts);
    return std::any_of(texts.begin(), texts.end(), [](wxWindow* text) {
        return text->IsShown() && text->GetForegroundColour() == PdCcFieldProblem::GetColour();
    });
}

// Typed past the range, the zoom is held to 1000 with the message; a turn of the wheel over the
// focused field steps it to a value within the range, and the message goes at once.
TEST_F(LayoutPanelTest, AWheelTurnOnTheFocusedZoomTakesTheRangeMessageAway) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
    auto* const zoom =
        static_cast<PdCcSpinCtrl*>(ControlOf(*PdFindPanelRow(Rows(), PdFeatureIdOf<DtZoom>())));
    ASSERT_TRUE(zoom->IsEnabled());
    PdTypeNumber(zoom, "5000");
    // The typed 5000 is stored as 1000. Waiting for that value makes sure the typing has been
    // handled before the message is looked for.
    ASSERT_TRUE(guitest::WaitUntil([&] { return Record().Member<DtZoom>().Val() == 1000u; }));
    guitest::WaitForIdle();
    ASSERT_TRUE(ShowsRangeMessage(m_panel));
    // The wheel has to act on a field that still has the focus; otherwise the message could have
    // gone because the focus left.
    ASSERT_TRUE(zoom->GetTextCtrl()->HasFocus());
    guitest::Wheel(zoom->GetTextCtrl(), guitest::CentreOf(zoom->GetTextCtrl()), -1);
    ASSERT_TRUE(guitest::WaitUntil([&] { return Record().Member<DtZoom>().Val() < 1000u; }));
    guitest::WaitForIdle();
    // The field shows the stepped value itself, so the text and the record agree again.
    EXPECT_EQ(zoom->GetTextCtrl()->GetValue(),
              wxString::Format("%u", Record().Member<DtZoom>().Val()));
    EXPECT_FALSE(ShowsRangeMessage(m_panel))
        << "the range message under " << zoom->GetTextCtrl()->GetValue();
}

// Typed below the range, the zoom is held to 1 with the message; a value within the range typed
// into the field that still has the focus takes the message away as it is typed, before Tab or
// Return, as a step of the wheel does.
TEST_F(LayoutPanelTest, TypingAValueWithinTheRangeTakesTheRangeMessageAway) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
    auto* const zoom =
        static_cast<PdCcSpinCtrl*>(ControlOf(*PdFindPanelRow(Rows(), PdFeatureIdOf<DtZoom>())));
    ASSERT_TRUE(zoom->IsEnabled());
    // Below the lower end, so the record is held to 1.
    PdTypeNumber(zoom, "0");
    ASSERT_TRUE(guitest::WaitUntil([&] { return Record().Member<DtZoom>().Val() == 1u; }));
    ASSERT_TRUE(guitest::WaitUntil([&] { return ShowsRangeMessage(m_panel); }));
    // Typed without Return or Tab, so the message has to react to the text as it changes.
    guitest::TypeOver(zoom->GetTextCtrl(), "75");
    EXPECT_TRUE(guitest::WaitUntil([&] { return !ShowsRangeMessage(m_panel); }))
        << "the range message under " << zoom->GetTextCtrl()->GetValue();
    // The focus never left the field, so the message went because of the typing; the text must
    // stay as typed.
    EXPECT_TRUE(zoom->GetTextCtrl()->HasFocus());
    EXPECT_EQ(zoom->GetTextCtrl()->GetValue(), "75");
}

// The zoom field and the scrolled page of the panel's rows.
struct ZoomOnItsPage {
    // Null if the panel has no such row or the control is of another class; the callers check both
    // pointers before use.
    PdCcSpinCtrl* zoom;
    wxScrolledWindow* page;
};
// Finds the field by way of its row in the panel's table and the page by window name and class.
// With no row, the cast of a null pointer simply gives null.
ZoomOnItsPage FindZoomOnItsPage(Base4Panels& panel) {
    PdPanelRow const* const row = PdFindPanelRow(panel.GetPanelRows(), PdFeatureIdOf<DtZoom>());
    return {dynamic_cast<PdCcSpinCtrl*>(
                row != nullptr ? TvCcFindWindow(PdPanelRowControlName(panel, *row), &panel, nullptr)
                               : nullptr),
            dynamic_cast<wxScrolledWindow*>(
                TvCcFindWindow("LAYOUT_PNL_ROWS", &panel, wxCLASSINFO(wxScrolledWindow)))};
}

// The zoom's range message has its room under the field while it is hidden: with the page too
// short for its rows and scrolled to its foot, as the message shows and goes the rows around the
// field and the page's scroll position stay where they are.
TEST_F(LayoutPanelTest, TheZoomsRangeMessageMovesNoRowAndScrollsNothing) {
    ASSERT_NE(Open(), nullptr);
    // Low enough that the rows do not fit, so the page has to scroll.
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 700, 420)));
    ZoomOnItsPage const found = FindZoomOnItsPage(*m_panel);
    PdCcSpinCtrl* const zoom = found.zoom;
    wxScrolledWindow* const page = found.page;
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(zoom->IsEnabled());
    // Neighbouring rows that would shift if the message took or gave back room under the zoom
    // field.
    std::vector<wxWindow*> around;
    for (unsigned long id : {PdFeatureIdOf<DtScaleToFit>(), PdFeatureIdOf<DtFullBleed>(),
                             PdFeatureIdOf<DtRotate180>()})
        around.push_back(ControlOf(*PdFindPanelRow(Rows(), id)));
    // A row without a control would only crash later, when its position is read.
    ASSERT_EQ(std::count(around.begin(), around.end(), nullptr), 0);
    // Lists the rows' heights on the screen and, as the last number, the page's scroll position. A
    // single comparison then covers both a moved row and a scrolled page.
    auto const places = [&] {
        std::vector<int> at;
        for (wxWindow* window : around) at.push_back(window->GetScreenPosition().y);
        int x = 0;
        int y = 0;
        page->GetViewStart(&x, &y);
        at.push_back(y);
        return at;
    };
    // `Scroll` counts in scroll units and the height is in pixels, so the target lies at or past
    // the end and is held to the last position: the foot. The -1 leaves the horizontal position
    // alone.
    page->Scroll(-1, page->GetVirtualSize().y);
    ASSERT_TRUE(guitest::WaitForLayout(page));
    int x = 0;
    int y = 0;
    page->GetViewStart(&x, &y);
    // On a page that fits there would be no scroll position to lose, and the test would pass
    // without showing anything.
    ASSERT_GT(y, 0) << "the page scrolls";
    std::vector<int> const before = places();
    PdTypeNumber(zoom, "5000");
    ASSERT_TRUE(guitest::WaitUntil([&] { return ShowsRangeMessage(m_panel); }));
    ASSERT_TRUE(guitest::WaitForLayout(page));
    EXPECT_EQ(places(), before) << "the message shown";
    // A value within the range takes the message away while the field keeps the focus, so no
    // change of focus scrolls the page in between.
    guitest::TypeOver(zoom->GetTextCtrl(), "75");
    ASSERT_TRUE(guitest::WaitUntil([&] { return !ShowsRangeMessage(m_panel); }));
    ASSERT_TRUE(guitest::WaitForLayout(page));
    EXPECT_EQ(places(), before) << "the message gone";
}

// With the zoom field at the foot of a page too short for its rows, Tab goes on to the field
// below it, out of the page's room; whether the range message went as the value was typed or goes
// as the focus leaves, the page shows the field that the focus went to.
TEST_F(LayoutPanelTest, TheFieldTabGoesToIsInViewAfterTheRangeMessage) {
    // In the first case the message is gone before Tab; in the second it goes as the focus leaves,
    // at the same moment as the page has to scroll.
    struct Case {
        char const* name;
        char const* typedAfter;  // typed into the still-focused field before Tab; none: Tab at once
    };
    Case const kCases[] = {
        {"a value within the range typed first", "75"},
        {"Tab on the value the range held", nullptr},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 700, 420)));
        ZoomOnItsPage const found = FindZoomOnItsPage(*m_panel);
        PdCcSpinCtrl* const zoom = found.zoom;
        wxScrolledWindow* const page = found.page;
        ASSERT_NE(zoom, nullptr);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(zoom->IsEnabled());
        int unitX = 0;
        int unitY = 0;
        page->GetScrollPixelsPerUnit(&unitX, &unitY);
        ASSERT_GT(unitY, 0);
        wxWindow* const text = zoom->GetTextCtrl();
        // The lower edge of the field, turned from screen coordinates into those of the whole
        // page, so it does not depend on the present scroll position.
        int const bottom = page->CalcUnscrolledPosition(
                                   page->ScreenToClient(text->GetScreenRect().GetBottomLeft()))
                               .y;
        // Puts the field at the foot of the visible part, rounding up to whole units. With a lower
        // edge at 900, a visible height of 400 and units of 10, (900 - 400 + 10) / 10 gives 51:
        // the view ends at 910, just below the field. A field that fits without scrolling gives 0.
        page->Scroll(-1, std::max(0, (bottom - page->GetClientSize().y + unitY) / unitY));
        ASSERT_TRUE(guitest::WaitForLayout(page));
        PdTypeNumber(zoom, "0");
        ASSERT_TRUE(guitest::WaitUntil([&] { return ShowsRangeMessage(m_panel); }));
        if (c.typedAfter != nullptr) {
            guitest::TypeOver(text, c.typedAfter);
            ASSERT_TRUE(guitest::WaitUntil([&] { return !ShowsRangeMessage(m_panel); }));
        }
        guitest::PressKey(WXK_TAB);
        wxWindow* focus = nullptr;
        // Waits until the focus has moved on and the message is gone, since either may come first.
        // The lambda writes to `focus`, which holds the new field afterwards.
        ASSERT_TRUE(guitest::WaitUntil([&] {
            focus = wxWindow::FindFocus();
            return focus != nullptr && focus != text && !ShowsRangeMessage(m_panel);
        }));
        ASSERT_TRUE(guitest::WaitForLayout(page));
        // The comparison below makes sense only for a field on this page; focus gone to a window
        // elsewhere fails here with its name.
        ASSERT_TRUE(TvCcIsAncestorOrSelf(page, focus)) << focus->GetName();
        // Both rectangles are in screen coordinates, and the whole field has to lie within the
        // visible part, not just its upper edge.
        wxRect const seen(page->GetScreenPosition(), page->GetClientSize());
        wxRect const field = focus->GetScreenRect();
        EXPECT_TRUE(seen.Contains(field))
            << focus->GetName() << " at " << field.y << ".." << field.GetBottom() << ", page "
            << seen.y << ".." << seen.GetBottom();
        Close();
    }
}

}  // namespace
