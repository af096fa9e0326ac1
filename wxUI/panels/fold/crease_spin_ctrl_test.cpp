/*
 * Checks how PdCcCreaseSpinCtrl moves between millimetres and inches: the range it offers in each
 * and the text it shows for a value between two inch steps. The tests make the control through
 * Make, which starts it in millimetres, and then change the unit through Scale. Lengths are stored
 * in ten-thousandths of a millimetre, so 70000 reads 7.0.
 */
#include "wxUI/panels/fold/crease_spin_ctrl.h"

#include "wxUI/testing/gui_harness.h"

namespace {

class CreaseSpinCtrlTest : public guitest::FrameTest {
protected:
    // The limits are set before the first scaling, so that the full millimetre range is in place
    // before an inch factor can narrow it. The panel is the control's parent and owns it.
    PdCcCreaseSpinCtrl* Make(int min, int max) {
        auto* spin = new PdCcCreaseSpinCtrl;
        EXPECT_TRUE(spin->Create(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, "crease"));
        spin->SetRange(min, max);
        spin->SetUnitScaling(kMillimetre, min, 10, 10, 1, 1, nullptr);
        return spin;
    }
    static void Scale(PdCcCreaseSpinCtrl* spin, unsigned long factor, unsigned long decimals) {
        spin->SetUnitScaling(factor, spin->GetValue(), 100, 100, decimals, decimals, nullptr);
    }

    static constexpr unsigned long kMillimetre = 10000;
    static constexpr unsigned long kInch = 254000;
};

TEST_F(CreaseSpinCtrlTest, InchesNarrowTheRangeToWholeStepsAndMillimetresGiveItBackExactly) {
    struct Case {
        char const* what;
        int min;
        int max;
        unsigned long factor;
        unsigned long decimals;
        // 70000 / 2540 is 27.6, so the lowest step is 28 * 2540 = 71120; 2900000 / 2540 is 1141.7,
        // so the highest is 1141 * 2540 = 2898140. Limits that would cross, 5080 and 2540 for the
        // range 2541 to 5079, leave the range as it was.
        int narrowMin;
        int narrowMax;
        bool inch;
    };
    // 0.01 inch is 2540 units: the lowest whole step above the minimum, the highest at or
    // below the maximum.
    Case const kCases[] = {
        {"position 1", 70000, 2900000, kInch, 2, 71120, 2898140, true},
        {"position 2", 80000, 2900000, kInch, 2, 81280, 2898140, true},
        {"position 3", 90000, 2900000, kInch, 2, 91440, 2898140, true},
        {"position 4", 100000, 2900000, kInch, 2, 101600, 2898140, true},
        {"a minimum on a step moves up one", 2540, 2900000, kInch, 2, 5080, 2898140, true},
        {"a range below zero", -10000, 10000, kInch, 2, -7620, 7620, true},
        {"millimetres", 70000, 2900000, kMillimetre, 1, 70000, 2900000, false},
        {"a step finer than a unit", 70000, 2900000, kInch, 6, 70000, 2900000, true},
        {"decimals without end", 70000, 2900000, kInch, TvCcSpinCtrl::kOpenDecimals, 70000, 2900000,
         true},
        {"no whole step inside", 2541, 5079, kInch, 2, 2541, 5079, true},
        {"a factor of 0", 70000, 2900000, 0, 2, 70000, 2900000, false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCcCreaseSpinCtrl* const spin = Make(c.min, c.max);
        // Repeated rounds show that the narrowing does not build up: each starts from 70000 again,
        // not from 71120.
        for (int round = 0; round < 3; ++round) {
            Scale(spin, c.factor, c.decimals);
            EXPECT_EQ(spin->IsInchMode(), c.inch);
            EXPECT_EQ(spin->GetMin(), c.narrowMin);
            EXPECT_EQ(spin->GetMax(), c.narrowMax);
            Scale(spin, kMillimetre, 1);
            EXPECT_FALSE(spin->IsInchMode());
            EXPECT_EQ(spin->GetMin(), c.min);
            EXPECT_EQ(spin->GetMax(), c.max);
        }
        spin->Destroy();
    }
}

TEST_F(CreaseSpinCtrlTest, AValueOutsideTheNarrowedRangeShowsItsNearestStepAndReturnsUnchanged) {
    PdCcCreaseSpinCtrl* const spin = Make(70000, 2900000);
    spin->SetValue(70000);
    // 70000 units are 0.2756 inch, below the narrowed minimum of 71120, which is 0.28 inch.
    Scale(spin, kInch, 2);
    spin->UpdateFromButton(true);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "0.28");
    Scale(spin, kMillimetre, 1);
    spin->SetValue(70000);
    EXPECT_EQ(spin->GetValue(), 70000);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "7.0");
}

}  // namespace
