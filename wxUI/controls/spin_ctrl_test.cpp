#include "wxUI/controls/spin_ctrl.h"

#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wxUI/controls/text_test_support.h"
#include "wxUI/testing/gui_harness.h"

class TestSubclassSpinCtrl : public TvCcSpinCtrl {
    wxDECLARE_DYNAMIC_CLASS(TestSubclassSpinCtrl);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestSubclassSpinCtrl, TvCcSpinCtrl);

namespace {

constexpr unsigned long kOpen = TvCcSpinCtrl::kOpenDecimals;
constexpr std::int64_t kToTop = INT64_MAX;     // Ctrl+Home
constexpr std::int64_t kToBottom = INT64_MIN;  // Ctrl+End

struct Scaling {
    unsigned long displayFactor = 10;
    unsigned long upSteps = 1;
    unsigned long downSteps = 1;
    unsigned long minDecimals = 0;
    unsigned long maxDecimals = kOpen;
};

// The events a control sent, recorded by handlers that outlive the test function.
struct Events {
    int changed = 0;
    int lastChanged = INT_MIN;
    std::vector<int> spins;

    void Clear() { *this = Events(); }
};

class SpinCtrlTest : public guitest::FrameTest {
protected:
    void Record(TvCcSpinCtrl* spin) {
        spin->Bind(TVCC_EVT_SPINCTRL_CHANGED, [this, spin](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), spin);
            EXPECT_EQ(event.GetId(), spin->GetId());
            ++m_events.changed;
            m_events.lastChanged = event.GetInt();
        });
        spin->Bind(TVCC_EVT_SPINCTRL_SPIN, [this, spin](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), spin);
            m_events.spins.push_back(event.GetInt());
            event.Skip();
        });
    }

    TvCcSpinCtrl* MakeSpin(int min, int max, const Scaling& scaling = {}, int value = 0) {
        auto* spin = new TvCcSpinCtrl;
        Record(spin);
        EXPECT_TRUE(spin->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(120, -1), "spin"));
        spin->SetUnitScaling(scaling.displayFactor, 0, scaling.upSteps, scaling.downSteps,
                             scaling.minDecimals, scaling.maxDecimals, nullptr);
        spin->SetRange(min, max);
        spin->SetValue(value);
        guitest::WaitForIdle();
        m_events.Clear();
        return spin;
    }

    Events m_events;
};

TEST_F(SpinCtrlTest, RangesValuesScalingAndResources) {
    // Before Create there is no button: nothing happens and values read 0.
    {
        TvCcSpinCtrl unmade;
        unmade.SetRange(0, 10);
        unmade.SetValue(5, true);
        unmade.CommitText();
        EXPECT_EQ(unmade.GetValue(), 0);
        EXPECT_EQ(unmade.GetMax(), 0);
        EXPECT_EQ(unmade.GetPositionFactor(), 1u);
    }

    // Create sends one spin event with value 0.
    auto* made = new TvCcSpinCtrl;
    Record(made);
    ASSERT_TRUE(made->Create(Panel(), wxID_ANY, wxPoint(10, 60), wxDefaultSize, "made"));
    EXPECT_EQ(m_events.spins, std::vector<int>({0}));
    const wxSize button = made->GetSpinButton()->GetBestSize();
    EXPECT_EQ(made->GetSize().x, 80 + button.x);
    EXPECT_EQ(made->GetSize().y, std::max(made->GetTextCtrl()->GetSize().y, button.y));
    EXPECT_EQ(made->GetMax(), 100);
    m_events.Clear();
    made->SetRange(0, 3000);
    EXPECT_EQ(m_events.spins, std::vector<int>({0}));  // the carried-over position
    EXPECT_EQ(m_events.changed, 0);

    struct RangeCase {
        const char* name;
        int min;
        int max;
        unsigned long displayFactor;
        unsigned int factor;
        int wantMin;
        int wantMax;
    };
    const RangeCase ranges[] = {
        {"0 to 3000 in tenths", 0, 3000, 10, 27531, 0, 3000},
        {"0 to 3000 in 1/254", 0, 3000, 254, 3000, 0, 3000},
        {"-500 to 500 in tenths", -500, 500, 10, 165191, -500, 500},
        {"0 to 100 unscaled", 0, 100, 1, 7158278, 0, 100},
        {"limits swapped", 3000, 0, 10, 27531, 0, 3000},
        {"both 0 means 0 to 1", 0, 0, 1, 715827882, 0, 1},
        {"display factor 0 counts as 1", 0, 100, 0, 7158278, 0, 100},
        {"whole int range: factor 1, not 0", INT_MIN, INT_MAX, 10, 1, INT_MIN, INT_MAX},
        {"huge range in inches: factor 1", 0, 100000000, 254, 1, 0, 100000000},
        {"negative huge range", -2000000000, -1, 1, 1, -2000000000, -1},
    };
    for (const RangeCase& c : ranges) {
        SCOPED_TRACE(c.name);
        TvCcSpinCtrl* spin = MakeSpin(0, 1, Scaling{c.displayFactor});
        spin->SetRange(c.min, c.max);
        EXPECT_EQ(spin->GetPositionFactor(), c.factor);
        EXPECT_EQ(spin->GetMin(), c.wantMin);
        EXPECT_EQ(spin->GetMax(), c.wantMax);
        spin->SetValue(c.wantMax);
        EXPECT_EQ(spin->GetValue(), c.wantMax);
        spin->SetValue(c.wantMin);
        EXPECT_EQ(spin->GetValue(), c.wantMin);
        spin->Destroy();
    }

    // A value inside the new range survives the change of factor, also when its new position
    // lies beyond the old range's positions.
    TvCcSpinCtrl* inches = MakeSpin(0, 1000000, Scaling{254});
    inches->SetValue(100);
    inches->SetRange(0, 100);
    EXPECT_EQ(inches->GetPositionFactor(), 33242u);
    EXPECT_EQ(inches->GetValue(), 100);
    inches->SetRange(-50, 50);
    EXPECT_EQ(inches->GetValue(), 50);
    inches->Destroy();

    // Values whose positions do not fit 32 bits are clamped to the range.
    TvCcSpinCtrl* spin = MakeSpin(0, 3000);
    for (const auto& [value, want] : {std::pair{100000, 3000}, std::pair{INT_MAX, 3000},
                                      std::pair{-100000, 0}, std::pair{INT_MIN, 0}}) {
        spin->SetValue(value);
        EXPECT_EQ(spin->GetValue(), want) << value;
    }
    // Without notify only the button's spin event; with notify also the change.
    m_events.Clear();
    spin->SetValue(25, false);
    EXPECT_EQ(m_events.changed, 0);
    EXPECT_EQ(m_events.spins, std::vector<int>({25}));
    spin->SetValue(25, true);
    EXPECT_EQ(m_events.changed, 1);
    EXPECT_EQ(m_events.lastChanged, 25);

    // Scaling read back: step counts of 0 count as 1, the fallback value through the factor.
    int word = 0;
    spin->SetUnitScaling(254, 20, 0, 3, 1, 2, &word);
    unsigned long displayFactor = 0, up = 0, down = 0, minDecimals = 0, maxDecimals = 0;
    int fallback = 0;
    void* storedWord = nullptr;
    spin->GetUnitScaling(displayFactor, fallback, up, down, minDecimals, maxDecimals, storedWord);
    EXPECT_EQ(displayFactor, 254u);
    EXPECT_EQ(fallback, 20);
    EXPECT_EQ(up, 1u);
    EXPECT_EQ(down, 3u);
    EXPECT_EQ(minDecimals, 1u);
    EXPECT_EQ(maxDecimals, 2u);
    EXPECT_EQ(storedWord, &word);
    spin->SetUnitScaling(0, 0, 1, 1, 0, kOpen, nullptr);
    EXPECT_EQ(spin->GetDisplayFactor(), 1u);

    // Label windows follow Show and Enable and count in the best size.
    auto* label = new wxStaticText(Panel(), wxID_ANY, "Width", wxPoint(300, 10));
    auto* unit = new wxStaticText(Panel(), wxID_ANY, "mm", wxPoint(400, 10));
    spin->SetLabelWindow(label);
    spin->SetUnitLabelWindow(unit);
    spin->Enable(false);
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_FALSE(unit->IsEnabled());
    EXPECT_FALSE(spin->GetTextCtrl()->IsEnabled());
    EXPECT_FALSE(spin->GetSpinButton()->IsEnabled());
    spin->Enable(true);
    EXPECT_TRUE(label->IsEnabled());
    spin->Show(false);
    EXPECT_FALSE(label->IsShown());
    EXPECT_FALSE(unit->IsShown());
    spin->Show(true);
    EXPECT_TRUE(unit->IsShown());
    const wxSize best = spin->GetBestSize();
    EXPECT_EQ(best.x, spin->GetSpinButton()->GetBestSize().x +
                          spin->GetTextCtrl()->GetBestSize().x + label->GetBestSize().x + 5 +
                          unit->GetBestSize().x + 5 + 5);
    unit->Destroy();  // a label that goes first unlinks itself
    EXPECT_EQ(spin->GetUnitLabelWindow(), nullptr);
    spin->Show(false);

    // The resources make the control, or the subclass they name, with their size.
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(new TvCcSpinCtrlXmlHandler);
        return true;
    }();
    ASSERT_TRUE(s_registered);
    guitest::MemoryResources resources;
    ASSERT_TRUE(resources.Load(
        "<object class=\"TvCcSpinCtrl\" name=\"plain\"><size>60,-1</size>"
        "<style>wxSP_WRAP</style></object>"
        "<object class=\"TvCcSpinCtrl\" name=\"sub\" subclass=\"TestSubclassSpinCtrl\">"
        "<tooltip>Width</tooltip></object>"));
    auto* plain = dynamic_cast<TvCcSpinCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "plain", "TvCcSpinCtrl"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetSize().x, 60 + button.x);
    EXPECT_NE(plain->GetSpinButton(), nullptr);
    EXPECT_EQ(plain->GetName(), "plain");
    auto* sub = dynamic_cast<TestSubclassSpinCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "sub", "TvCcSpinCtrl"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetToolTipText(), "Width");
    EXPECT_EQ(sub->GetSize().x, 80 + button.x);
}

TEST_F(SpinCtrlTest, FormatsCommitsAndStepsInDisplayUnits) {
    struct FormatCase {
        const char* name;
        Scaling scaling;
        int min;
        int max;
        int value;
        const char* text;
    };
    const FormatCase formats[] = {
        {"tenths, up to one decimal: whole", {10, 1, 1, 0, 1}, 0, 3000, 20, "2"},
        {"tenths, up to one decimal", {10, 1, 1, 0, 1}, 0, 3000, 25, "2.5"},
        {"tenths, open: one decimal", {10}, 0, 3000, 25, "2.5"},
        {"hundredths, open: two decimals", {100}, 0, 3000, 1234, "12.34"},
        {"1/254, open: three decimals", {254}, 0, 3000, 1, "0.004"},
        {"1/254, open: trailing zeros dropped", {254}, 0, 3000, 127, "0.5"},
        {"two decimals always", {1, 1, 1, 2, 2}, 0, 3000, 5, "5.00"},
        {"negative", {10}, -500, 500, -25, "-2.5"},
    };
    for (const FormatCase& c : formats) {
        SCOPED_TRACE(c.name);
        TvCcSpinCtrl* spin = MakeSpin(c.min, c.max, c.scaling, c.value);
        EXPECT_EQ(spin->GetTextCtrl()->GetValue(), c.text);
        EXPECT_EQ(spin->GetValue(), c.value);
        spin->Destroy();
    }

    // Commits from the text shown as 2.5: the same number in another form changes nothing. A
    // control that keeps text out of its range leaves such text as typed and its value as it was.
    struct CommitCase {
        const char* typed;
        const char* shown;
        int value;
        int changed;
        bool within;
    };
    const CommitCase commits[] = {
        {"2,50", "2.5", 25, 0, true},
        {" 2.5 ", "2.5", 25, 0, true},
        {"２.５", "2.5", 25, 0, true},  // full-width digits are folded
        {"12abc", "12", 120, 1, true},
        {"1.2.3", "1.2", 12, 1, true},
        {"5-", "5", 50, 1, true},
        {"", "0", 0, 1, false},  // no digit: the fallback value
        {"-", "0", 0, 1, false},
        {"400", "300", 3000, 1, false},  // clamped to the range
        {"300.01", "300", 3000, 1, false},
        {"99999999999999999999999", "300", 3000, 1, false},
        {"-99999999999999999999999", "0", 0, 1, false},
        {"-0.1", "0", 0, 1, false},
        {"0.25", "0.3", 3, 1, true},  // to the shown precision
        {"0.0000000000000000000001", "0", 0, 1, true},
    };
    for (const bool keeps : {false, true}) {
        for (const CommitCase& c : commits) {
            SCOPED_TRACE(std::string(c.typed) + (keeps ? ", kept out of range" : ""));
            TvCcSpinCtrl* spin = MakeSpin(0, 3000, {}, 25);
            spin->SetKeepsTextOutOfRange(keeps);
            spin->GetTextCtrl()->ChangeValue(wxString::FromUTF8(c.typed));
            EXPECT_EQ(spin->IsTextWithinRange(), c.within);
            EXPECT_EQ(spin->GetValue(), 25);  // not committed yet
            spin->CommitText();
            const bool kept = keeps && !c.within;
            EXPECT_EQ(spin->GetTextCtrl()->GetValue(),
                      kept ? wxString::FromUTF8(c.typed) : wxString(c.shown));
            EXPECT_EQ(spin->GetValue(), kept ? 25 : c.value);
            EXPECT_EQ(m_events.changed, kept ? 0 : c.changed);
            if (!kept && c.changed) {
                EXPECT_EQ(m_events.lastChanged, c.value);
            }
            spin->Destroy();
        }
    }

    // A value finer than the display keeps its precision while its text stays untouched; a
    // text typed over it, even the same digits, is taken.
    {
        TvCcSpinCtrl* spin = MakeSpin(0, 3000, Scaling{100, 1, 1, 1, 1}, 0);
        spin->SetValue(1234);
        ASSERT_EQ(spin->GetTextCtrl()->GetValue(), "12.3");
        m_events.Clear();
        spin->CommitText();
        EXPECT_EQ(spin->GetValue(), 1234);
        EXPECT_EQ(m_events.changed, 0);
        spin->GetTextCtrl()->ChangeValue("12.30");
        spin->CommitText();
        EXPECT_EQ(spin->GetValue(), 1230);
        EXPECT_EQ(m_events.changed, 1);
        spin->Destroy();
    }

    // Steps from the text, committed or not: scaled to display units, snapped to their grid,
    // limited by the range. Each sends one change and its spin events.
    struct StepCase {
        const char* name;
        Scaling scaling;
        int min;
        int max;
        const char* start;
        std::int64_t delta;
        const char* shown;
        int value;
        std::size_t spins;
    };
    const StepCase steps[] = {
        {"2.5 up to 3", {}, 0, 3000, "2.5", 1, "3", 30, 2},
        {"2.5 a page up to 10", {}, 0, 3000, "2.5", 10, "10", 100, 2},
        {"3 up to 4", {}, 0, 3000, "3", 1, "4", 40, 2},
        {"2.5 down to 2", {}, 0, 3000, "2.5", -1, "2", 20, 2},
        {"half units up", {10, 2, 2}, 0, 3000, "2.7", 1, "3", 30, 2},
        {"half units down", {10, 2, 2}, 0, 3000, "2.7", -1, "2.5", 25, 2},
        {"at the maximum the value stays", {}, 0, 3000, "300", 1, "300", 3000, 2},
        {"at the minimum the value stays", {}, 0, 3000, "0", -10, "0", 0, 2},
        {"above the maximum: up gives the maximum", {}, 0, 3000, "400", 1, "300", 3000, 1},
        {"above the maximum: down gives the maximum", {}, 0, 3000, "400", -1, "300", 3000, 1},
        {"below the minimum: up gives the minimum", {}, 100, 3000, "5", 1, "10", 100, 1},
        {"Ctrl+End stops at 0", {}, -500, 500, "20", kToBottom, "0", 0, 2},
        {"Ctrl+End from 0 to the minimum", {}, -500, 500, "0", kToBottom, "-50", -500, 2},
        {"Ctrl+Home stops at 0", {}, -500, 500, "-20", kToTop, "0", 0, 2},
        {"Ctrl+Home from 0 to the maximum", {}, -500, 500, "0", kToTop, "50", 500, 2},
        {"Ctrl+Home to the maximum", {}, 0, 3000, "2.5", kToTop, "300", 3000, 2},
        {"negative up towards 0", {}, -500, 500, "-2.5", 1, "-2", -20, 2},
        {"tenth inches up: the shown number put back",
         {254, 10, 10},
         0,
         3000,
         "1",
         1,
         "1.098",
         279,
         3},
        {"whole int range: Ctrl+Home",
         {1},
         INT_MIN,
         INT_MAX,
         "5",
         kToTop,
         "2147483647",
         INT_MAX,
         2},
        {"whole int range: Ctrl+End stops at 0",
         {1},
         INT_MIN,
         INT_MAX,
         "2147483647",
         kToBottom,
         "0",
         0,
         2},
        {"whole int range: Ctrl+End",
         {1},
         INT_MIN,
         INT_MAX,
         "0",
         kToBottom,
         "-2147483648",
         INT_MIN,
         2},
        {"whole int range: page down at the minimum",
         {1},
         INT_MIN,
         INT_MAX,
         "-2147483648",
         -10,
         "-2147483648",
         INT_MIN,
         2},
        {"huge display factor: a page up",
         {4294967295u},
         0,
         INT_MAX,
         "0.1",
         10,
         "0.4999999999",
         INT_MAX,
         2},
        {"more steps than positions: one position", {1, 1000, 1000}, 0, INT_MAX, "0", 1, "1", 1, 2},
    };
    for (const StepCase& c : steps) {
        SCOPED_TRACE(c.name);
        TvCcSpinCtrl* spin = MakeSpin(c.min, c.max, c.scaling);
        spin->GetTextCtrl()->ChangeValue(c.start);
        m_events.Clear();
        spin->GetSpinButton()->Spin(c.delta);
        EXPECT_EQ(spin->GetTextCtrl()->GetValue(), c.shown);
        EXPECT_EQ(spin->GetValue(), c.value);
        EXPECT_EQ(m_events.changed, 1);
        EXPECT_EQ(m_events.lastChanged, c.value);
        EXPECT_EQ(m_events.spins.size(), c.spins);
        spin->Destroy();
    }

    // A unit change shows the unchanged value in the new unit without an event.
    TvCcSpinCtrl* spin = MakeSpin(0, 3000, {}, 100);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "10");
    spin->SetUnitScaling(254, 0, 10, 10, 0, kOpen, nullptr);
    spin->UpdateFromButton(true);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "0.394");
    EXPECT_EQ(spin->GetValue(), 100);
    EXPECT_EQ(m_events.changed, 0);
}

TEST_F(SpinCtrlTest, KeysWheelAndClicksUnderRealInput) {
    TvCcSpinCtrl* spin = MakeSpin(-500, 500);  // tenths shown as units, -50 to 50
    auto* other = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 200));
    TvCcSpinCtrlText* text = spin->GetTextCtrl();
    const auto shown = [text] { return text->GetValue(); };

    // Typed text counts only once committed; the same number in another form sends nothing.
    ASSERT_TRUE(texttest::Focus(text));
    text->SelectAll();
    guitest::TypeText("12.5");
    EXPECT_EQ(spin->GetValue(), 0);
    guitest::PressKey(WXK_RETURN);
    EXPECT_EQ(spin->GetValue(), 125);
    EXPECT_EQ(m_events.changed, 1);
    EXPECT_EQ(m_events.lastChanged, 125);
    text->SelectAll();
    guitest::TypeText("12,50");
    guitest::PressKey(WXK_RETURN);
    EXPECT_EQ(shown(), "12.5");
    EXPECT_EQ(m_events.changed, 1);

    struct KeyCase {
        const char* name;
        int key;
        int modifiers;
        const char* shown;
    };
    const KeyCase keys[] = {
        {"Up", WXK_UP, wxMOD_NONE, "13"},
        {"Down", WXK_DOWN, wxMOD_NONE, "12"},
        {"Page Up", WXK_PAGEUP, wxMOD_NONE, "20"},
        {"Page Down", WXK_PAGEDOWN, wxMOD_NONE, "10"},
        {"Ctrl+End stops at 0", WXK_END, wxMOD_CONTROL, "0"},
        {"Ctrl+End again", WXK_END, wxMOD_CONTROL, "-50"},
        {"Ctrl+Home stops at 0", WXK_HOME, wxMOD_CONTROL, "0"},
        {"Ctrl+Home again", WXK_HOME, wxMOD_CONTROL, "50"},
    };
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.name);
        m_events.Clear();
        guitest::PressKey(c.key, c.modifiers);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(m_events.changed, 1);
    }

    // Home alone edits the text; a number typed out of range is brought in by the first step.
    m_events.Clear();
    guitest::PressKey(WXK_HOME);
    EXPECT_EQ(texttest::Caret(text), 0);
    guitest::TypeText("7");
    EXPECT_EQ(shown(), "750");
    EXPECT_EQ(m_events.changed, 0);
    guitest::PressKey(WXK_DOWN);
    EXPECT_EQ(shown(), "50");
    EXPECT_EQ(spin->GetValue(), 500);
    // A step starts from the text, committed or not.
    text->SelectAll();
    guitest::TypeText("2.5");
    guitest::PressKey(WXK_UP);
    EXPECT_EQ(shown(), "3");
    // Leaving the field commits.
    text->SelectAll();
    guitest::TypeText("4");
    m_events.Clear();
    ASSERT_TRUE(texttest::Focus(other));
    EXPECT_EQ(spin->GetValue(), 40);
    EXPECT_EQ(m_events.changed, 1);

    // One step per wheel notch over the text and over the button, and per click on either
    // half of the button (GTK puts its two buttons side by side: down left, up right).
    TvCcSpinCtrlButton* button = spin->GetSpinButton();
    const wxSize size = button->GetClientSize();
    struct InputCase {
        const char* name;
        std::function<void()> input;
        int value;
    };
    const InputCase inputs[] = {
        {"wheel up over the text", [text] { guitest::Wheel(text, guitest::CentreOf(text), 1); },
         50},
        {"three notches down over the text",
         [text] { guitest::Wheel(text, guitest::CentreOf(text), -3); }, 20},
        {"wheel up over the button",
         [button] { guitest::Wheel(button, guitest::CentreOf(button), 1); }, 30},
        {"two notches down over the button",
         [button] { guitest::Wheel(button, guitest::CentreOf(button), -2); }, 10},
        {"click on the up half",
         [button, size] { guitest::Click(button, wxPoint(size.x * 3 / 4, size.y / 2)); }, 20},
        {"click on the down half",
         [button, size] { guitest::Click(button, wxPoint(size.x / 4, size.y / 2)); }, 10},
    };
    for (const InputCase& c : inputs) {
        SCOPED_TRACE(c.name);
        c.input();
        EXPECT_EQ(spin->GetValue(), c.value);
        EXPECT_EQ(shown(), wxString::Format("%d", c.value / 10));
    }

    // Disabled, the wheel steps nothing.
    spin->Enable(false);
    m_events.Clear();
    guitest::Wheel(button, guitest::CentreOf(button), 1);
    EXPECT_EQ(spin->GetValue(), 10);
    EXPECT_EQ(m_events.changed, 0);
}

// A length stored in 1/10,000 mm and shown in inches with two decimals: the limit 250 mm shows as
// 9.84, as does the grid step below it. A click of the arrow onto that number reaches the limit,
// where the toolkit greys the arrow, and a further click changes nothing.
TEST_F(SpinCtrlTest, AStepOntoTheNumberTheLimitShowsReachesTheLimit) {
    constexpr int kPerInch = 254000;
    constexpr int kLimit = 2500000;
    TvCcSpinCtrl* spin =
        MakeSpin(-kLimit, kLimit, {kPerInch, 100, 100, 2, 2}, 983 * kPerInch / 100);
    TvCcSpinCtrlButton* button = spin->GetSpinButton();
    const wxSize size = button->GetClientSize();
    struct Case {
        const char* name;
        wxPoint at;
        int limit;
        const char* shown;
    };
    const Case cases[] = {
        {"up to the maximum", wxPoint(size.x * 3 / 4, size.y / 2), kLimit, "9.84"},
        {"down to the minimum", wxPoint(size.x / 4, size.y / 2), -kLimit, "-9.84"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetValue(c.limit > 0 ? 983 * kPerInch / 100 : -983 * kPerInch / 100);
        guitest::Click(button, c.at);
        EXPECT_EQ(spin->GetTextCtrl()->GetValue(), c.shown);
        EXPECT_EQ(spin->GetValue(), c.limit);
        m_events.Clear();
        guitest::Click(button, c.at);
        EXPECT_EQ(spin->GetValue(), c.limit);
        EXPECT_EQ(m_events.changed, 0);
    }
}

}  // namespace

namespace {

// The darkest grey of the button's half as drawn once its drawing has settled: an arrow drawn
// active is near black, a greyed one light; -1 when it never settled. GTK lays the arrows side by
// side, "−" left.
int ArrowGrey(TvCcSpinCtrlButton* button, bool plus) {
    int grey = -1;
    const bool settled = guitest::WaitUntil([&] {
        if (!guitest::WaitForPaint(button)) return false;
        const wxImage pixels = guitest::CaptureWindow(button);
        if (!pixels.IsOk()) return false;
        const wxSize size = pixels.GetSize();
        const int half = size.x / 2;
        int darkest = 255;
        for (int y = 0; y < size.y; ++y)
            for (int x = plus ? half : 0; x < (plus ? size.x : half); ++x) {
                const wxColour colour = guitest::PixelAt(pixels, x, y);
                darkest = std::min(darkest, (colour.Red() + colour.Green() + colour.Blue()) / 3);
            }
        const bool same = darkest == grey;
        grey = darkest;
        return same;
    });
    return settled ? grey : -1;
}

// At its minimum 1 the "−" is greyed; a number typed into the focused field gives the arrows the
// state they have at that number at once, before Return or Tab takes it over; a number outside
// the range leaves them as at the value. A click on an arrow then steps from the typed number.
TEST_F(SpinCtrlTest, TheArrowsFollowATypedNumberWithinTheRangeBeforeItIsTakenOver) {
    // Between the theme's greyed and active arrow colours.
    constexpr int kGreyedAtLeast = 110;
    constexpr int kActiveAtMost = 90;
    struct Case {
        const char* typed;
        bool minusActive;
        bool plusActive;
    };
    const Case cases[] = {
        {"75", true, true},    {"1000", true, false}, {"0", false, true},
        {"5000", false, true}, {"1", false, true},
    };
    const guitest::NoStyleTransitions instant;
    TvCcSpinCtrl* spin = MakeSpin(10, 10000, {}, 10);  // 1 to 1000
    TvCcSpinCtrlButton* button = spin->GetSpinButton();
    TvCcSpinCtrlText* text = spin->GetTextCtrl();
    ASSERT_EQ(text->GetValue(), "1");
    ASSERT_TRUE(texttest::Focus(text));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        text->SelectAll();
        guitest::TypeText(c.typed);
        ASSERT_EQ(text->GetValue(), c.typed);
        EXPECT_EQ(spin->GetValue(), 10) << "nothing taken over";
        EXPECT_EQ(m_events.changed, 0);
        const int minus = ArrowGrey(button, false);
        const int plus = ArrowGrey(button, true);
        if (c.minusActive) {
            EXPECT_LE(minus, kActiveAtMost) << "−";
        } else {
            EXPECT_GE(minus, kGreyedAtLeast) << "−";
        }
        if (c.plusActive) {
            EXPECT_LE(plus, kActiveAtMost) << "+";
        } else {
            EXPECT_GE(plus, kGreyedAtLeast) << "+";
        }
    }
    text->SelectAll();
    guitest::TypeText("75");
    const wxSize size = button->GetClientSize();
    guitest::Click(button, wxPoint(size.x / 4, size.y / 2));
    EXPECT_EQ(text->GetValue(), "74");
    EXPECT_EQ(spin->GetValue(), 740);
    EXPECT_EQ(m_events.lastChanged, 740);
}

}  // namespace
