// The Fold page under both measuring units: the unit texts, the crease positions' inch steps,
// a unit switch that writes nothing, and crease positions typed in either unit.

#include <wx/stattext.h>

#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/panels/fold/fold_panel_fixture.h"

namespace {

// One unit label of the page: the control's name and the text it must carry under either measuring
// unit.
struct UnitText {
    char const* label;
    PdL10nId millimetres;
    PdL10nId inches;
};
// The five texts differ in their ranges as well as in the unit, so a label needs its own pair of
// ids instead of a shared "mm" and "inch".
constexpr UnitText kUnitTexts[] = {
    {"FOLD_LBL_SLITPOSITIONTOPUNIT", L10N_LBL_SLITPOSITIONTOPUNITMM,
     L10N_LBL_SLITPOSITIONTOPUNITINCH},
    {"FOLD_LBL_SLITPOSITIONBOTTOMUNIT", L10N_LBL_SLITPOSITIONBOTTOMUNITMM,
     L10N_LBL_SLITPOSITIONBOTTOMUNITINCH},
    {"FOLD_LBL_SLITMARGINUNIT", L10N_LBL_SLITMARGINUNITMM, L10N_LBL_SLITMARGINUNITINCH},
    {"FOLD_LBL_CREASEPOSITION1VALUEUNIT", L10N_LBL_CREASEPOSITION1UNITMM,
     L10N_LBL_CREASEPOSITION1UNITINCH},
    {"FOLD_LBL_CREASEPOSITION2VALUEUNIT", L10N_LBL_CREASEPOSITION2UNITMM,
     L10N_LBL_CREASEPOSITION2UNITINCH},
    {"FOLD_LBL_CREASEPOSITION3VALUEUNIT", L10N_LBL_CREASEPOSITION3UNITMM,
     L10N_LBL_CREASEPOSITION3UNITINCH},
    {"FOLD_LBL_CREASEPOSITION4VALUEUNIT", L10N_LBL_CREASEPOSITION4UNITMM,
     L10N_LBL_CREASEPOSITION4UNITINCH},
};

// The crease positions' limits in setting units: millimetres, then whole 0.01-inch steps.
struct CreaseRange {
    // Used to read the stored number back, so a spin's value can be compared with the record
    // without naming the setting's type.
    unsigned long featureId;
    char const* spin;
    int min;
    int max;
    // A setting unit is 1/10000 mm, so 0.01 inch is 2540 units. The lower limit is rounded up to a
    // whole step and the upper one down: 70000 / 2540 is 27.6, giving 28 steps or 71120; 2900000 /
    // 2540 is 1141.7, giving 1141 steps or 2898140. The inch range thus stays inside the
    // millimetre range.
    int inchMin;
    int inchMax;
};
constexpr CreaseRange kCreaseRanges[] = {
    {PdFeatureIdOf<DtCreasePosition1Value>(), "FOLD_SPIN_CREASEPOSITION1VALUE", 70000, 2900000,
     71120, 2898140},
    {PdFeatureIdOf<DtCreasePosition2Value>(), "FOLD_SPIN_CREASEPOSITION2VALUE", 80000, 2900000,
     81280, 2898140},
    {PdFeatureIdOf<DtCreasePosition3Value>(), "FOLD_SPIN_CREASEPOSITION3VALUE", 90000, 2900000,
     91440, 2898140},
    {PdFeatureIdOf<DtCreasePosition4Value>(), "FOLD_SPIN_CREASEPOSITION4VALUE", 100000, 2900000,
     101600, 2898140},
};

// Gives the tests a record with all slits and a crease into four pieces, which goes with the four
// crease positions they address.
class FoldUnitsTest : public FoldPanelTest {
protected:
    void PrepareRecord(PdCoreData& record) override {
        record.Member<DtSlit>().Set(PdSlit_e::kAll);
        record.Member<DtCrease>().Set(PdCrease_e::k4Pieces);
    }
    // Gives null for a name that belongs to another kind of control; the tests use the result at
    // once, so the names must be those of spin controls.
    PdCcSpinCtrl* Spin(char const* name) { return dynamic_cast<PdCcSpinCtrl*>(Named(name)); }
    // The text as displayed, which is rounded to the unit's decimals, where GetValue gives the
    // number in setting units.
    wxString TextOf(char const* name) { return Spin(name)->GetTextCtrl()->GetValue(); }
    template <typename Dt>
    unsigned long long Position() {
        return Stored(PdFeatureIdOf<Dt>());
    }
};

TEST_F(FoldUnitsTest, InchesRelabelTheUnitsAndNarrowEachCreasePositionMillimetresRestoreIt) {
    ASSERT_NE(Open(), nullptr);
    // A second parent for a plain copy of the first position's control; wxWidgets deletes it
    // together with the panel area.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    PanelControlData copy =
        PdSizedCopy(m_panel->BindFeature(PdFeatureIdOf<DtCreasePosition1Value>(), other, {}));
    auto* const plain = dynamic_cast<PdCcSpinCtrl*>(copy.control);
    ASSERT_NE(plain, nullptr);
    // The second round enters inches from millimetres again, so a range that was narrowed once and
    // not properly restored would show up.
    for (int round = 0; round < 2; ++round) {
        for (bool const inches : {true, false}) {
            SCOPED_TRACE(testing::Message() << (inches ? "inches" : "millimetres") << round);
            app.SetMeasureUnit(inches ? PdMeasureUnit_e::kImperial : PdMeasureUnit_e::kMetric);
            for (UnitText const& unit : kUnitTexts)
                EXPECT_EQ(Named(unit.label)->GetLabel(),
                          app.LocalizeFeature(inches ? unit.inches : unit.millimetres))
                    << unit.label;
            for (CreaseRange const& range : kCreaseRanges) {
                SCOPED_TRACE(range.spin);
                EXPECT_EQ(Spin(range.spin)->GetMin(), inches ? range.inchMin : range.min);
                EXPECT_EQ(Spin(range.spin)->GetMax(), inches ? range.inchMax : range.max);
            }
            // The narrowing belongs to the page's own controls: a copy bound elsewhere stays at
            // 70000 to 2900000 under both units.
            EXPECT_EQ(plain->GetMin(), kCreaseRanges[0].min) << "a plain copy keeps its range";
            EXPECT_EQ(plain->GetMax(), kCreaseRanges[0].max);
            if (round == 0) {
                // The new labels may have other widths, so the page is laid out and drawn before
                // the picture is taken.
                m_panel->Layout();
                guitest::WaitForIdle();
                guitest::SaveScreenshot(inches ? "fold-panel-inches" : "fold-panel-millimetres",
                                        m_host);
            }
        }
    }
    // The loop ends in millimetres. The literal texts from here on check the wording itself, which
    // the comparison with LocalizeFeature cannot do.
    EXPECT_EQ(Named("FOLD_LBL_SLITPOSITIONTOPUNIT")->GetLabel(),
              wxString::FromUTF8("mm [8.0…26.0]"));
    app.SetMeasureUnit(PdMeasureUnit_e::kImperial);
    EXPECT_EQ(Named("FOLD_LBL_SLITPOSITIONTOPUNIT")->GetLabel(),
              wxString::FromUTF8("inch [0.31…1.02]"));
    // The label agrees with the spin's inch limits: 71120 / 254000 is 0.28 and 2898140 / 254000 is
    // 11.41.
    EXPECT_EQ(Named("FOLD_LBL_CREASEPOSITION1VALUEUNIT")->GetLabel(),
              wxString::FromUTF8("inch [0.28…11.41]"));
    // These sizer items were not added to a sizer, so the test still owns them.
    for (wxSizerItem* item : copy.extraItems) delete item;
}

TEST_F(FoldUnitsTest, TogglingTheUnitTenTimesOnlyRedrawsTheRecordAndAddsNoStepOfItsOwn) {
    // Lengths that are neither whole tenths of a millimetre nor whole hundredths of an inch.
    Record().Member<DtCreasePosition1Value>().Set(123456);
    Record().Member<DtCreasePosition2Value>().Set(234567);
    Record().Member<DtCreasePosition3Value>().Set(70001 + 900000);
    Record().Member<DtCreasePosition4Value>().Set(2899999);
    Record().Member<DtSlitPositionTop>().Set(123457);
    Record().Member<DtSlitMargin>().Set(-3333);
    ASSERT_NE(Open(), nullptr);
    // A copy of the entire record, taken after the page opened, so that only the toggles lie
    // between it and the comparisons.
    PdCoreData const before = Record();
    struct Shown {
        char const* spin;
        char const* millimetres;
        char const* inches;
    };
    // 123456 is 12.3456 mm, shown as 12.3 or 0.49. The fourth position, 289.9999 mm, shows 290.0,
    // but in inches 11.41 and not the nearest 11.42, because the inch range ends at 1141 steps.
    Shown const kShown[] = {
        {"FOLD_SPIN_CREASEPOSITION1VALUE", "12.3", "0.49"},
        {"FOLD_SPIN_CREASEPOSITION2VALUE", "23.5", "0.92"},
        {"FOLD_SPIN_CREASEPOSITION3VALUE", "97.0", "3.82"},
        {"FOLD_SPIN_CREASEPOSITION4VALUE", "290.0", "11.41"},
        {"FOLD_SPIN_SLITPOSITIONTOP", "12.3", "0.49"},
        {"FOLD_SPIN_SLITMARGIN", "-0.3", "-0.01"},
    };
    // From here the undo list can hold nothing but what the toggles add.
    app.ClearUndoSteps();
    for (int toggle = 1; toggle <= 10; ++toggle) {
        // Odd toggles go to inches and even ones back, so rounding that crept into the record
        // would add up over five round trips.
        bool const inches = toggle % 2 == 1;
        app.SetMeasureUnit(inches ? PdMeasureUnit_e::kImperial : PdMeasureUnit_e::kMetric);
        guitest::WaitForIdle();
        for (Shown const& shown : kShown)
            EXPECT_EQ(TextOf(shown.spin), inches ? shown.inches : shown.millimetres)
                << shown.spin << " after toggle " << toggle;
        EXPECT_TRUE(RecordEquals(before)) << "after toggle " << toggle;
    }
    // The unit's own changes, one step or several, each holding the record as it was.
    ASSERT_FALSE(app.GetUndoSteps().empty());
    PdDataTrait const& unit = app.PreferenceTrait(PdAppConfigKey_Metric);
    // The list was checked not to be empty, else this loop would pass without testing anything.
    // The trait is compared by address, and the snapshot byte for byte, so a change in any member
    // counts, not just in the six set above.
    for (PdUndoStep const& step : app.GetUndoSteps()) {
        EXPECT_EQ(&step.setting.Trait(), &unit) << "only the unit's own steps";
        EXPECT_EQ(std::memcmp(&step.snapshot, &before, sizeof(PdCoreData)), 0);
    }
}

TEST_F(FoldUnitsTest, ATypedPositionIsStoredAsEnteredInEitherUnitAndTheRulesKeepTheOrder) {
    Record().Member<DtCreasePosition1Value>().Set(100000);
    Record().Member<DtCreasePosition2Value>().Set(200000);
    Record().Member<DtCreasePosition3Value>().Set(300000);
    Record().Member<DtCreasePosition4Value>().Set(400000);
    ASSERT_NE(Open(), nullptr);
    struct Case {
        char const* what;
        PdMeasureUnit_e unit;
        char const* spin;
        char const* typed;
        // Expected numbers for creases 1 to 4 after the typing, in setting units: "0.50" is 50
        // steps of 2540, so 127000. "0.01" lies under the range and ends at the lowest inch step,
        // 71120, not at the millimetre minimum of 70000.
        unsigned long long positions[4];
    };
    // Each from the positions the case before left; a position the rules push sits 1.0 mm
    // beyond its neighbour.
    Case const kCases[] = {
        {"a whole inch step",
         PdMeasureUnit_e::kImperial,
         "FOLD_SPIN_CREASEPOSITION2VALUE",
         "0.50",
         {100000, 127000, 300000, 400000}},
        {"the lowest inch step",
         PdMeasureUnit_e::kImperial,
         "FOLD_SPIN_CREASEPOSITION1VALUE",
         "0.28",
         {71120, 127000, 300000, 400000}},
        {"below the lowest step",
         PdMeasureUnit_e::kImperial,
         "FOLD_SPIN_CREASEPOSITION1VALUE",
         "0.01",
         {71120, 127000, 300000, 400000}},
        {"a comma in millimetres",
         PdMeasureUnit_e::kMetric,
         "FOLD_SPIN_CREASEPOSITION3VALUE",
         "35,5",
         {71120, 127000, 355000, 400000}},
        {"past its neighbours",
         PdMeasureUnit_e::kMetric,
         "FOLD_SPIN_CREASEPOSITION1VALUE",
         "150.0",
         {1500000, 1510000, 1520000, 1530000}},
        {"below its neighbours",
         PdMeasureUnit_e::kMetric,
         "FOLD_SPIN_CREASEPOSITION4VALUE",
         "20.0",
         {170000, 180000, 190000, 200000}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // The unit goes first and the undo list is cleared after it, so the unit's own step is not
        // counted below.
        app.SetMeasureUnit(c.unit);
        app.ClearUndoSteps();
        TypeNumber(Spin(c.spin), c.typed);
        EXPECT_EQ(Position<DtCreasePosition1Value>(), c.positions[0]);
        EXPECT_EQ(Position<DtCreasePosition2Value>(), c.positions[1]);
        EXPECT_EQ(Position<DtCreasePosition3Value>(), c.positions[2]);
        EXPECT_EQ(Position<DtCreasePosition4Value>(), c.positions[3]);
        // Pushed neighbours belong to the same step as the typed position. No step at all is
        // allowed too, as "0.01" leaves the record at the 71120 it already held.
        EXPECT_LE(app.GetUndoSteps().size(), 1u);
        // The pushed controls must follow as well, and in inches a control keeps the exact stored
        // number: 100000 is no whole inch step, yet GetValue must return it.
        for (CreaseRange const& range : kCreaseRanges)
            EXPECT_EQ(static_cast<unsigned long long>(Spin(range.spin)->GetValue()),
                      Stored(range.featureId))
                << range.spin;
    }
}

TEST_F(FoldUnitsTest, StoredPositionsOutsideTheirRangeShowTheDefaultsUnwrittenDisorderStays) {
    Record().Member<DtCreasePosition1Value>().Set(5000);       // below
    Record().Member<DtCreasePosition2Value>().Set(3000000);    // above
    Record().Member<DtCreasePosition3Value>().Set(150000);     // in range, above the next
    Record().Member<DtCreasePosition4Value>().Set(120000);     // in range
    Record().Member<DtSlitPositionBottom>().Set(0xFFFFFFFFu);  // far above
    ASSERT_NE(Open(), nullptr);
    PdCoreData const before = Record();
    struct Case {
        char const* spin;
        // For a number out of range this is the default and not the nearer limit: 3000000 lies
        // above 2900000 but shows as 80000. The third and fourth are each in range, so they show
        // as stored although they are out of order.
        int shown;
    };
    Case const kCases[] = {
        {"FOLD_SPIN_CREASEPOSITION1VALUE", 70000},  {"FOLD_SPIN_CREASEPOSITION2VALUE", 80000},
        {"FOLD_SPIN_CREASEPOSITION3VALUE", 150000}, {"FOLD_SPIN_CREASEPOSITION4VALUE", 120000},
        {"FOLD_SPIN_SLITPOSITIONBOTTOM", 80000},
    };
    for (PdMeasureUnit_e const unit : {PdMeasureUnit_e::kImperial, PdMeasureUnit_e::kMetric}) {
        app.SetMeasureUnit(unit);
        guitest::WaitForIdle();
        // The expected numbers hold for millimetres; in inches the first position's range begins
        // at 71120, above the 70000 listed here.
        if (unit == PdMeasureUnit_e::kMetric) {
            for (Case const& c : kCases) {
                EXPECT_EQ(Spin(c.spin)->GetValue(), c.shown) << c.spin;
            }
        }
        // Checked under both units, since showing a default must not replace the stored number.
        EXPECT_TRUE(RecordEquals(before)) << "shown, never written";
    }
}

}  // namespace
