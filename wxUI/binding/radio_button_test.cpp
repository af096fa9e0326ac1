/*
 * Exercises bound radio buttons and radio panels in a real GTK window, with the three-option
 * colour mode as the setting. The fixture builds a panel named "COLOR" with a label, and most
 * tests have the panel binder attach a radio panel to it. They then click, change the record or
 * announce state changes, and compare the buttons with the record, the undo steps and the
 * registered listeners.
 */
#include "wxUI/binding/radio_button.h"

#include <gtk/gtk.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"

namespace {

// The binding relabels a button after it is made: room for the longest label.
constexpr int kRadioLabelRoom = 400;

// The window names carry the link between layout and setting: the binder is given "COLORMODE" and
// has to find the "COLOR_" windows of that name.
class BoundRadio : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        PdInitPanelTestResources();
        m_panel = new PdHostedTestPanel(&app, "COLOR");
        m_panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 400));
        m_label = new wxStaticText(m_panel, wxID_ANY, "x", wxPoint(10, 10), wxDefaultSize, 0,
                                   "COLOR_LBL_COLORMODE");
    }
    // The colour mode's radio panel, with the layout's vertical sizer, bound by the panel binder.
    PdCcRadioPanel* BindColorMode(int orientation = wxVERTICAL) {
        auto* radio = new PdCcRadioPanel;
        radio->Create(m_panel, wxID_ANY, wxPoint(10, 40), wxSize(220, -1), wxTAB_TRAVERSAL,
                      "COLOR_PNL_COLORMODE");
        // Has to precede the binding, which takes this minimum width as the panel's width limit.
        radio->SetMinSize(wxSize(220, -1));
        // Also set before the binding, since MakeButtons would otherwise give the panel a
        // horizontal sizer.
        radio->SetSizer(new wxBoxSizer(orientation));
        PanelBindOptions<PdCcRadioPanel> options;
        options.panel = m_panel;
        PanelControlData const data =
            BindPanelFeature(options, "COLORMODE", Record().Member<DtColorMode>(), nullptr);
        // The same pointer shows that the binder found the existing panel by name and did not make
        // another.
        EXPECT_EQ(data.control, radio);
        EXPECT_EQ(data.label, m_label);
        // Placed as the panel's sizer would: every button within the panel.
        radio->SetSize(radio->GetBestSize());
        radio->Layout();
        return radio;
    }
    // Children are listed in order of creation and the panel creates its buttons in option order,
    // so position k in the result is option value k.
    static std::vector<PdCcRadioButton*> Buttons(PdCcRadioPanel* radio) {
        std::vector<PdCcRadioButton*> buttons;
        for (wxWindow* child : radio->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child)) buttons.push_back(button);
        return buttons;
    }

    // Both belong to their wx parents, so the fixture does not delete them.
    PdHostedTestPanel* m_panel = nullptr;
    wxStaticText* m_label = nullptr;
};

TEST_F(BoundRadio, ThePanelMakesOneButtonPerOptionAndAClickSetsItsValue) {
    // Set before the binding, so that the initial check mark comes from the record and not from
    // GTK's habit of checking the first button of a group.
    Record().Member<DtColorMode>().Set(PdColorMode_e::kColor);
    PdCcRadioPanel* const radio = BindColorMode();
    std::vector<PdCcRadioButton*> const buttons = Buttons(radio);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(m_label->GetLabel(), app.LocalizeFeature(gc_dfColorMode.labelId));
    char const* const kNames[] = {"COLOR_RB_COLORMODE_AUTO", "COLOR_RB_COLORMODE_COLOR",
                                  "COLOR_RB_COLORMODE_GRAYSCALE"};
    // Neighbours in a vertical sizer stand 4 apart: the middle button has both borders.
    int const kSides[] = {wxBOTTOM, wxTOP | wxBOTTOM, wxTOP};
    for (unsigned long k = 0; k < 3; ++k) {
        SCOPED_TRACE(kNames[k]);
        EXPECT_EQ(buttons[k]->GetName(), kNames[k]);
        EXPECT_EQ(buttons[k]->GetOptionValue(), k);
        EXPECT_EQ(
            buttons[k]->GetLabel(),
            app.LocalizeFeature(static_cast<unsigned long>(gc_dfColorMode.options[k].labelId)));
        // The record holds the second option, so index 1 alone is checked.
        EXPECT_EQ(buttons[k]->GetValue(), k == 1);
        EXPECT_TRUE(radio->IsRadioButtonChild(buttons[k]));
        wxSizerItem const* item = radio->GetSizer()->GetItem(k);
        EXPECT_EQ(item->GetFlag() & (wxTOP | wxBOTTOM), kSides[k]);
        EXPECT_EQ(item->GetBorder(), 2);
    }
    EXPECT_FALSE(radio->IsRadioButtonChild(m_label));
    // The limit equals the minimum width that BindColorMode gave the panel before binding.
    EXPECT_EQ(radio->GetWidthLimit(), 220);

    // The simulated click needs a button that is already on the screen.
    ASSERT_TRUE(guitest::WaitForPaint(buttons[2]));
    guitest::Click(buttons[2]);
    EXPECT_EQ(ValueOf<DtColorMode>(), PdColorMode_e::kGrayScale);
    // One click is recorded as one change that can be undone, although two buttons change their
    // mark.
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_TRUE(buttons[2]->GetValue());
    EXPECT_FALSE(buttons[1]->GetValue());

    // A value set elsewhere checks its button without an event.
    std::shared_ptr<int> const events = CountEvents(*buttons[0], wxEVT_RADIOBUTTON);
    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kAuto);
    EXPECT_TRUE(buttons[0]->GetValue());
    EXPECT_EQ(*events, 0);
}

// The record starts at 1 and the click makes it 2. A listener that ran ahead of the button's own
// binding would log 1, so the logged values prove the order.
TEST_F(BoundRadio, ListenersConnectedLaterHearAClickAfterTheButtonSetItsOption) {
    Record().Member<DtColorMode>().Set(PdColorMode_e::kColor);
    PdCcRadioPanel* const radio = BindColorMode();
    std::vector<PdCcRadioButton*> const buttons = Buttons(radio);
    ASSERT_EQ(buttons.size(), 3u);
    // What a listener sees, in the order the listeners ran.
    struct Seen final : PdCcBindable::EventListener {
        Seen(PrinterDriverApp& application, std::shared_ptr<std::vector<unsigned>> log)
            : app(application), values(std::move(log)) {}
        void OnEvent(wxEvent& event) override {
            // Without the skip the first listener would end the event and the second would log
            // nothing.
            event.Skip();
            values->push_back(static_cast<unsigned>(app.GetCoreData().Member<DtColorMode>().Val()));
        }
        PrinterDriverApp& app;
        std::shared_ptr<std::vector<unsigned>> values;
    };
    auto values = std::make_shared<std::vector<unsigned>>();
    // Connects to all three buttons, but only the clicked one raises the event, so each listener
    // logs once.
    radio->BindAllEvents(TvSharedPointer<PdCcBindable::EventListener>(new Seen(app, values)));
    radio->BindAllEvents(TvSharedPointer<PdCcBindable::EventListener>(new Seen(app, values)));
    ASSERT_TRUE(guitest::WaitForPaint(buttons[2]));
    guitest::Click(buttons[2]);
    EXPECT_EQ(*values, (std::vector<unsigned>{2u, 2u})) << "both after the button's own binding";
}

TEST_F(BoundRadio, OneOptionGetsNoBorderAndAHorizontalSizerNone) {
    wxBoxSizer vertical(wxVERTICAL);
    // Left empty, so placing it only sets flag and border; the sizer on the stack owns it and
    // deletes it.
    auto* one = new wxBoxSizer(wxHORIZONTAL);
    PdCcRadioPanel::AddButtonSizer(&vertical, one, 0, 1);
    // A single button has no neighbour to keep away from, so even a vertical sizer gives it no
    // border.
    EXPECT_EQ(vertical.GetItem(std::size_t{0})->GetBorder(), 0);
    EXPECT_EQ(vertical.GetItem(std::size_t{0})->GetFlag(), wxEXPAND);

    PdCcRadioPanel* const radio = BindColorMode(wxHORIZONTAL);
    for (wxSizerItem const* item : radio->GetSizer()->GetChildren()) {
        EXPECT_EQ(item->GetBorder(), 0);
        // The slots share the row equally, while the button inside each keeps its own width.
        EXPECT_EQ(item->GetProportion(), 1);
    }
}

// Separates two levels of change: a listed option value reaches just the button with that index,
// and a change of the whole feature reaches the panel together with its label.
TEST_F(BoundRadio, HiddenOptionsHideTheirButtonAHiddenFeatureThePanelAndLabel) {
    PdCcRadioPanel* const radio = BindColorMode();
    std::vector<PdCcRadioButton*> const buttons = Buttons(radio);
    ASSERT_EQ(buttons.size(), 3u);

    // Option value 2 is the third button. The panel has no case for this flag, so it and the label
    // stay visible.
    Announce(radio, kCoreDataOptionsHidden, {2});
    EXPECT_TRUE(buttons[0]->IsShown());
    EXPECT_TRUE(buttons[1]->IsShown());
    EXPECT_FALSE(buttons[2]->IsShown());
    EXPECT_TRUE(radio->IsShown());
    EXPECT_TRUE(m_label->IsShown());
    Announce(radio, kCoreDataOptionsShown, {2});
    EXPECT_TRUE(buttons[2]->IsShown());

    Announce(radio, kCoreDataOptionsDisabled, {0});
    EXPECT_FALSE(buttons[0]->IsEnabled());
    EXPECT_TRUE(buttons[1]->IsEnabled());
    EXPECT_TRUE(m_label->IsEnabled()) << "an option value leaves the label";
    Announce(radio, kCoreDataOptionsEnabled, {0});
    EXPECT_TRUE(buttons[0]->IsEnabled());

    // Without a value list the whole feature is meant, so the panel hides itself and takes its
    // label along.
    Announce(radio, kCoreDataHidden);
    EXPECT_FALSE(radio->IsShown());
    EXPECT_FALSE(m_label->IsShown());
    Announce(radio, kCoreDataShown);
    EXPECT_TRUE(radio->IsShown());
    EXPECT_TRUE(m_label->IsShown());

    Announce(radio, kCoreDataDisabled);
    EXPECT_FALSE(radio->IsEnabled());
    EXPECT_FALSE(m_label->IsEnabled());
    Announce(radio, kCoreDataEnabled);
    EXPECT_TRUE(radio->IsEnabled());
    EXPECT_TRUE(m_label->IsEnabled());

    // Flags come one per call: a combined value changes nothing.
    Announce(radio, kCoreDataHidden | kCoreDataDisabled);
    EXPECT_TRUE(radio->IsShown());
    EXPECT_TRUE(radio->IsEnabled());
}

TEST_F(BoundRadio, AValueOutsideTheOptionsChecksNoButton) {
    // Three options have the values 0 to 2, so 7 matches none of them.
    Record().Member<DtColorMode>().SetVal(7);
    auto* first = new PdCcRadioButton;
    first->Create(Panel(), wxID_ANY, "a", wxPoint(10, 300), wxSize(kRadioLabelRoom, -1),
                  wxRB_GROUP);
    auto* second = new PdCcRadioButton;
    second->Create(Panel(), wxID_ANY, "b", wxPoint(10, 330), wxSize(kRadioLabelRoom, -1));
    // GTK checks the first button of a group by itself; the binding leaves both as they are.
    bool const firstBefore = first->GetValue();
    first->BindToSetting(Record().Member<DtColorMode>(), 0, &app, nullptr);
    // Index 9 lies past the options too, which exercises the missing label as well as the missing
    // check mark.
    second->BindToSetting(Record().Member<DtColorMode>(), 9, &app, nullptr);
    EXPECT_EQ(first->GetValue(), firstBefore);
    EXPECT_FALSE(second->GetValue());
    EXPECT_EQ(second->GetLabel(), app.LocalizeFeature(static_cast<unsigned long>(-1)))
        << "an index past the options has no label";
}

// Covers a layout that brings its own buttons instead of a radio panel. The middle one is left out
// on purpose, to show that the lookup returns null for it and creates nothing.
TEST_F(BoundRadio, SeparateLayoutButtonsAreBoundByOptionName) {
    auto* first = new PdCcRadioButton;
    first->Create(m_panel, wxID_ANY, "", wxPoint(10, 200), wxSize(kRadioLabelRoom, -1), wxRB_GROUP,
                  wxDefaultValidator, "COLOR_RB_COLORMODE_AUTO");
    // Has no group style and therefore joins the group that the first button began.
    auto* third = new PdCcRadioButton;
    third->Create(m_panel, wxID_ANY, "", wxPoint(10, 240), wxSize(kRadioLabelRoom, -1), 0,
                  wxDefaultValidator, "COLOR_RB_COLORMODE_GRAYSCALE");
    EXPECT_EQ(GetOrCreatePanelRadioButton(m_panel, "COLORMODE", Record().Member<DtColorMode>(), 0),
              first);
    EXPECT_EQ(GetOrCreatePanelRadioButton(m_panel, "COLORMODE", Record().Member<DtColorMode>(), 1),
              nullptr)
        << "the layout has no button for it";
    EXPECT_EQ(GetOrCreatePanelRadioButton(m_panel, "COLORMODE", Record().Member<DtColorMode>(), 2),
              third);
    // The lookup also binds the button it finds, and does so once.
    EXPECT_EQ(ListenersOf(third), 1u);
    ASSERT_TRUE(guitest::WaitForPaint(third));
    guitest::Click(third);
    EXPECT_EQ(ValueOf<DtColorMode>(), PdColorMode_e::kGrayScale);
    // An empty suffix adds no separator, so the name comes back unchanged.
    EXPECT_EQ(AppendPanelControlNameSuffix("COLORMODE", ""), "COLORMODE");
}

TEST_F(BoundRadio, ButtonNamesNeedThePanelKind) {
    // Both panels live on the stack and are destroyed at the end of the test, before their parent.
    wxPanel named(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "LAYOUT_PNL_ORIENTATION");
    wxPanel unnamed(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "LAYOUT_ORIENTATION");
    // The option name is converted to upper case, and the rest of the panel's name is kept as it
    // stands.
    EXPECT_EQ(PdCcRadioPanel::MakeButtonName(&named, "Port"), "LAYOUT_RB_ORIENTATION_PORT");
    EXPECT_EQ(PdCcRadioPanel::MakeButtonName(&unnamed, "Port"), "");
    EXPECT_EQ(PdCcRadioPanel::MakeButtonName(&named, nullptr), "");
}

// Passing another parent makes the binder create a new radio panel there, although the setting is
// still reached through the first panel's application.
TEST_F(BoundRadio, APanelOnAnotherParentWorksWithoutNames) {
    auto* other = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 420), wxSize(600, 60));
    PanelBindOptions<PdCcRadioPanel> options;
    options.panel = m_panel;
    PanelControlData const data =
        BindPanelFeature(options, "COLORMODE", Record().Member<DtColorMode>(), other);
    auto* radio = dynamic_cast<PdCcRadioPanel*>(data.control);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetParent(), other);
    EXPECT_EQ(data.sizerFlags.GetProportion(), 1);
    std::vector<PdCcRadioButton*> const buttons = Buttons(radio);
    ASSERT_EQ(buttons.size(), 3u);
    // MakeButtonName gives an empty name because the new panel's own name has no "_PNL_" in it.
    EXPECT_EQ(buttons[0]->GetName(), "") << "no layout name refers to them";
    other->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    other->GetSizer()->Add(radio, 1);
    other->GetSizer()->Fit(other);
    // Positions and sizes count only after the new sizer has laid out the row, so the checks below
    // wait for that.
    ASSERT_TRUE(guitest::WaitForLayout(buttons[1]));
    // Side by side the three labels pass the width the panel keeps to there: the buttons stack,
    // none squeezed below what the toolkit needs for it.
    EXPECT_LE(radio->GetSize().x, 200);
    for (PdCcRadioButton* button : buttons) {
        SCOPED_TRACE(button->GetLabel());
        int minimum = 0;
        // Asks GTK itself for the smallest width it can draw the button in, independently of what
        // wx computed.
        gtk_widget_get_preferred_width(static_cast<GtkWidget*>(button->GetHandle()), &minimum,
                                       nullptr);
        EXPECT_GE(button->GetSize().x, minimum);
        // No button may stick out of the panel, where it would be cut off or miss its clicks.
        EXPECT_TRUE(wxRect(radio->GetClientSize()).Contains(button->GetRect()));
    }
    guitest::Click(buttons[1]);
    EXPECT_EQ(ValueOf<DtColorMode>(), PdColorMode_e::kColor);
}

TEST_F(BoundRadio, ThePanelKeepsItsLayoutWidthAcrossLanguages) {
    PdCcRadioPanel* const radio = BindColorMode(wxHORIZONTAL);
    EXPECT_GE(radio->GetMinSize().x, 220);
    // French comes first and English second, so the labels change length in both directions and
    // the minimum width has to hold each time.
    for (PdLanguage_e language : {PdLanguage_French, PdLanguage_USEnglish}) {
        app.ChangeLanguage(language);
        EXPECT_GE(radio->GetMinSize().x, 220);
        EXPECT_GE(radio->GetMinSize().x, std::min(radio->GetSizer()->GetMinSize().x, 220));
    }
}

TEST_F(BoundRadio, ADestroyedPanelTakesItsButtonsListenersWithIt) {
    // Taken before the binding, so the count after the destruction must return to exactly this
    // number.
    std::size_t const registered = app.GetCoreDataListenerEntries().size();
    PdCcRadioPanel* const radio = BindColorMode();
    EXPECT_EQ(ListenersOf(radio), 2u) << "its own and its constraint icon's";
    for (PdCcRadioButton* button : Buttons(radio)) EXPECT_EQ(ListenersOf(button), 1u);
    // A child window is deleted at once by Destroy, so the listeners can be counted on the next
    // line.
    radio->Destroy();
    EXPECT_EQ(app.GetCoreDataListenerEntries().size(), registered);
    // Has no expectation of its own: a listener left behind would be called here on a deleted
    // control.
    app.SetValueWithUndo<DtColorMode>(PdColorMode_e::kGrayScale);
}

}  // namespace
