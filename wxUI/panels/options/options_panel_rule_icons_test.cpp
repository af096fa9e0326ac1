// The accessory rows' constraint icons: after a user's pick that the accessory rules answer by
// moving other accessories, each moved row shows its icon with the text that says why, the pick
// says that it changed others, every untouched row shows none, and the next change hides them.

#include <set>
#include <vector>

#include "wxUI/binding/constraint_icon.h"
#include "wxUI/panels/options/options_panel.h"
#include "wxUI/panels/options/options_rows.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

// Drives the panel through its real controls and compares the icons with the option values the
// application then holds. Enter changes one row, the rules may move others, and the tests walk
// Accessories() and look up each row's icon through IconOf. Marks depend on the picks made before,
// so the order of the Enter calls within a test matters. The table test closes the panel and
// resets the options after each case, so that no case inherits another's state.
class OptionsRuleIconTest : public PdPanelTest<OptionsPanel> {
protected:
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 1000); }
    OptionsPanel* Open() { return PdPanelTest::Open(Opening::kShown); }
    wxWindow* ControlOf(PdOptionsRow const& row) const {
        return wxWindow::FindWindowByName(PdOptionsRowControlName(row), m_panel);
    }
    // A choice picked (the event the toolkit sends for a pick), a box clicked over.
    void Enter(PdOptionsRow const& row, unsigned long value) {
        wxWindow* const control = ControlOf(row);
        EXPECT_TRUE(guitest::WaitForPaint(control));
        // The value counts only for a choice. A click turns a box over whatever it held, so a
        // caller that passes 1 must know that the box is clear; on a ticked box the same call
        // clears it.
        if (auto* choice = dynamic_cast<PdCcChoice*>(control))
            choice->SetSelection(choice->FindIndexByValue(value), true);
        else
            guitest::Click(control, wxPoint(8, control->GetSize().y / 2));
        // The handlers of the pick must have run before a caller reads the options or the icons.
        guitest::WaitForIdle();
    }
    // Null when no window has the name or the window is of another class.
    PdCcConstraintIcon* IconOf(PdOptionsRow const& row) const {
        return dynamic_cast<PdCcConstraintIcon*>(
            wxWindow::FindWindowByName(PdOptionsRowControlName(row) + "_ICON", m_panel));
    }
    static bool IsAccessory(PdOptionsRow const& row) {
        return row.setting().GetKind() == PdBoundSetting::Kind::Option &&
               (row.control == PdPanelControl::kChoice || row.control == PdPanelControl::kCheckBox);
    }
    // The pointers outlive the loop, so PdOptionsRows() must give rows that stay in place. The
    // table test also compares them by address with the result of PdFindOptionsRow, which works
    // only if both hand out the same rows.
    std::vector<PdOptionsRow const*> Accessories() const {
        std::vector<PdOptionsRow const*> rows;
        for (PdOptionsRow const& row : PdOptionsRows())
            if (IsAccessory(row)) rows.push_back(&row);
        return rows;
    }
};

TEST_F(OptionsRuleIconTest, EachAccessoryTheRulesMovedShowsItsIconWithTheReasonAndNoOtherDoes) {
    struct Start {
        char const* row;
        unsigned long value;
    };
    struct Case {
        char const* name;
        std::vector<Start> start;
        char const* pick;
        unsigned long value;  // a choice's pick; a box is clicked over
        // The rows that the rules change in answer to the pick, without the pick itself. Empty
        // means that the pick moves nothing, and then the picked row has no icon either.
        std::set<std::string> moved;
    };
    using enum PdStapler_e;
    Case const kCases[] = {
        {"a saddle unit turns an FS30 finisher into an FS20",
         {{"STAPLER", PdNumberOf(kCV_FS30)}},
         "SADDLEUNIT",
         1,
         {"STAPLER"}},
        {"an FS30 finisher takes the saddle unit",
         {{"SADDLEUNIT", 1}},
         "STAPLER",
         PdNumberOf(kCV_FS30),
         {"SADDLEUNIT"}},
        {"a perfect binder takes an FS10 finisher",
         {{"STAPLER", PdNumberOf(kCV_FS10)}},
         "BINDER",
         1,
         {"STAPLER"}},
        {"a perfect binder takes an FS30 finisher",
         {{"STAPLER", PdNumberOf(kCV_FS30)}},
         "BINDER",
         1,
         {"STAPLER"}},
        {"an FS10 finisher takes the perfect binder",
         {{"BINDER", 1}},
         "STAPLER",
         PdNumberOf(kCV_FS10),
         {"BINDER"}},
        {"an FS30 finisher takes the perfect binder",
         {{"BINDER", 1}},
         "STAPLER",
         PdNumberOf(kCV_FS30),
         {"BINDER"}},
        {"a perfect binder beside an FS20 finisher",
         {{"STAPLER", PdNumberOf(kCV_FS20)}},
         "BINDER",
         1,
         {}},
        {"a PK20 punch unit turns an FS30 finisher into an FS20",
         {{"STAPLER", PdNumberOf(kCV_FS30)}},
         "PUNCHUNIT",
         static_cast<unsigned long>(PdPunchUnit_e::kCV_PK20_2H3H),
         {"STAPLER"}},
        {"an SD20 saddle stitcher takes the saddle unit",
         {{"SADDLEUNIT", 1}},
         "SADDLESTITCHER",
         PdNumberOf(PdSaddleStitcher_e::kCV_SD20),
         {"SADDLEUNIT"}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The start is written to the application before the panel exists, so it is not a user's
        // pick and the only pick under test is the one below.
        for (Start const& s : c.start) PdFindOptionsRow(s.row)->setting().SetNumber(app, s.value);
        ASSERT_NE(Open(), nullptr);
        PdOptionsRow const& pick = *PdFindOptionsRow(c.pick);
        Enter(pick, c.value);
        for (PdOptionsRow const* row : Accessories()) {
            SCOPED_TRACE(row->name);
            PdCcConstraintIcon* const icon = IconOf(*row);
            ASSERT_NE(icon, nullptr);
            bool const moved = c.moved.contains(row->name);
            bool const picked = row == &pick;
            // With an FS30 finisher at the start and a click on SADDLEUNIT, STAPLER is expected as
            // moved and SADDLEUNIT as the cause. With an FS20 finisher and a click on BINDER the
            // moved set is empty, so both stay without an icon.
            bool const expected = moved || (picked && !c.moved.empty());
            EXPECT_EQ(icon->IsShown(), expected) << row->setting().GetNumber(app);
            if (!expected) continue;
            // IsShown() tells only the icon's own state; this also needs its parents to be shown.
            EXPECT_TRUE(icon->IsShownOnScreen());
            unsigned long const reason =
                picked ? kPdConstraintInfoForInitialFeature : kPdConstraintInfoForFeature;
            EXPECT_EQ(icon->GetToolTipTextId(), reason);
            // The right text id is not enough: an id without a text would leave the user an icon
            // that explains nothing.
            EXPECT_FALSE(app.LocalizeFeature(icon->GetToolTipTextId()).empty());
        }
        // A pick the rules leave alone.
        Enter(*PdFindOptionsRow("ENVELOPEFUSINGUNIT"), 1);
        for (PdOptionsRow const* row : Accessories())
            EXPECT_FALSE(IconOf(*row)->IsShown()) << "the next change hides " << row->name;
        // The panel goes first, since the assignment replaces the options directly. Without the
        // reset, a box left ticked by one case would be cleared by the next case's click.
        Close();
        app.GetInstallableOptions() = PdInstallableOptions();
    }
}

// Follows one binder through a chain of picks: ticked, taken by FS10, still off under FS20, ticked
// again beside FS20, taken by FS10 again, and last ticked so that the finisher has to give way.
TEST_F(OptionsRuleIconTest, ABindersMarkGoesOnceTheUsersTickHolds) {
    using enum PdStapler_e;
    ASSERT_NE(Open(), nullptr);
    PdOptionsRow const& binder = *PdFindOptionsRow("BINDER");
    PdOptionsRow const& stapler = *PdFindOptionsRow("STAPLER");
    Enter(binder, 1);
    ASSERT_EQ(binder.setting().GetNumber(app), 1);
    Enter(stapler, PdNumberOf(kCV_FS10));
    ASSERT_EQ(binder.setting().GetNumber(app), 0) << "an FS10 finisher takes the binder";
    EXPECT_TRUE(IconOf(binder)->IsShown());
    // FS20 and the binder can stand together, but choosing FS20 does not give the lost tick back,
    // so the mark stays until the user ticks the box.
    Enter(stapler, PdNumberOf(kCV_FS20));
    ASSERT_EQ(binder.setting().GetNumber(app), 0);
    EXPECT_TRUE(IconOf(binder)->IsShown()) << "the binder is still held away from the pick";
    Enter(binder, 1);
    ASSERT_EQ(binder.setting().GetNumber(app), 1);
    ASSERT_EQ(stapler.setting().GetNumber(app), PdNumberOf(kCV_FS20));
    for (PdOptionsRow const* row : Accessories())
        EXPECT_FALSE(IconOf(*row)->IsShown()) << row->name;
    // A tick that moves the finisher in turn marks the tick as the cause, not as held away.
    Enter(stapler, PdNumberOf(kCV_FS10));
    // The FS10 pick has just cleared the box again, so this click ticks it.
    Enter(binder, 1);
    ASSERT_EQ(binder.setting().GetNumber(app), 1);
    EXPECT_TRUE(IconOf(binder)->IsShown());
    EXPECT_EQ(IconOf(binder)->GetToolTipTextId(), kPdConstraintInfoForInitialFeature);
    EXPECT_TRUE(IconOf(stapler)->IsShown());
    EXPECT_EQ(IconOf(stapler)->GetToolTipTextId(), kPdConstraintInfoForFeature);
}

// Each icon sits after its row's label: right of a check box (its label is on its right), left
// of a choice (its label is further left), never against another row's icon.
TEST_F(OptionsRuleIconTest, EachIconSitsAfterItsOwnLabelApartFromTheOthers) {
    app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kCV_FS20);
    app.GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD10);
    ASSERT_NE(Open(), nullptr);
    std::vector<std::pair<PdOptionsRow const*, wxRect>> icons;
    for (PdOptionsRow const* row : Accessories()) {
        wxWindow* const control = ControlOf(*row);
        PdCcConstraintIcon* const icon = IconOf(*row);
        ASSERT_NE(icon, nullptr) << row->name;
        // Rows on a page that is not up have no place on the screen to compare. The check for a
        // missing icon comes first, so it covers those rows too.
        if (!control->IsShownOnScreen()) continue;
        // Shown by force, without any rule, so that icons which seldom appear together can be
        // compared too.
        icon->Show(true);
        icons.emplace_back(row, icon->GetScreenRect());
    }
    guitest::WaitForIdle();
    // Guards the loops below against passing with few or no rows collected.
    ASSERT_GT(icons.size(), 10u);
    for (auto const& [row, rect] : icons) {
        SCOPED_TRACE(row->name);
        wxRect const control = ControlOf(*row)->GetScreenRect();
        // The place was noted when the icon was shown; showing the later icons must not have moved
        // it.
        EXPECT_EQ(rect, IconOf(*row)->GetScreenRect());
        // Halves are taken in whole pixels, so a true centring can be off by one: a height of 21
        // gives 10.
        EXPECT_NEAR(rect.y + rect.height / 2, control.y + control.height / 2, 1);
        // For a box the bound is the middle of the control, not its right edge, so an icon within
        // the control's own rectangle passes too.
        if (row->control == PdPanelControl::kCheckBox)
            EXPECT_GT(rect.x, control.x + control.width / 2) << "right of the box's label";
        else
            EXPECT_LE(rect.GetRight(), control.x) << "left of the choice";
        // Inflate changes the rectangle in place, hence the copy. An icon covering x 100 to 115
        // grows to 98 to 117, so a neighbour on the same line must start at 118 or later, two free
        // pixels away.
        for (auto const& [other, otherRect] : icons) {
            if (other == row) continue;
            EXPECT_FALSE(wxRect(rect).Inflate(2).Intersects(otherRect)) << other->name;
        }
    }
}

}  // namespace
