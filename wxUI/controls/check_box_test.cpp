/*
 * Drives the check box, radio button and radio panel controls in a real window and compares what
 * wx reports with what the GTK widget beneath shows. One fixture holds a box, a caption and an
 * event counter for the tests of events and caption links. The other puts a control into a column
 * of fixed width, so that a layout sets the width to which the label wraps. The full label is read
 * through wx, the text with its line breaks from GTK, often after a wait for the event loop.
 */
#include "wxUI/controls/check_box.h"

#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/testing/gui_harness.h"

namespace {

const wxString kGerman = wxString::FromUTF8(
    "Seiten im Duplexmodus bedrucken und die Rückseiten für die Bindung an der kurzen Kante "
    "drehen");
// Has no spaces, so a wrap has to break between characters, and taking the line breaks out again
// gives this exact text.
const wxString kJapanese = wxString::FromUTF8(
    "両面印刷で用紙の裏面を短辺とじ用に回転させ、仕上がりの向きをそろえて印刷します");

// The text the GTK label inside a check box or radio button shows.
wxString ShownLabel(wxWindow* control) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(control->GetHandle()));
    if (!child || !GTK_IS_LABEL(child)) return wxString();
    return wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(child)));
}

class CheckBoxTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        m_box = new TvCcCheckBox;
        m_box->Create(Panel(), wxID_ANY, "Staple", wxPoint(10, 10));
        m_label = new wxStaticText(Panel(), wxID_ANY, "Staple the sets", wxPoint(10, 60));
        // The handler holds its own copy of the shared pointer, not the fixture, so the counter
        // exists as long as either the box or the fixture does.
        auto events = m_events;
        m_box->Bind(wxEVT_CHECKBOX, [events](wxCommandEvent&) { ++*events; });
        ASSERT_TRUE(guitest::WaitForPaint(Panel()));
    }

    TvCcCheckBox* m_box = nullptr;
    wxStaticText* m_label = nullptr;
    std::shared_ptr<int> m_events = std::make_shared<int>(0);
};

// Each step sets the value on both controls and compares the running event totals. A notifying
// call counts even when the value stays: the third step sets true on true and raises the total
// from 1 to 2. A call without notification leaves it, as the last step does at 3. The radio
// button's own value is not compared.
TEST_F(CheckBoxTest, NotifyingSettersSendEvenWithoutChange) {
    auto* radio = new TvCcRadioButton;
    radio->Create(Panel(), wxID_ANY, "One", wxPoint(10, 100), wxDefaultSize, wxRB_GROUP);
    auto radioEvents = std::make_shared<int>(0);
    radio->Bind(wxEVT_RADIOBUTTON, [radioEvents](wxCommandEvent&) { ++*radioEvents; });
    struct Step {
        bool value;
        bool notify;
        int events;
    };
    const Step steps[] = {
        {true, false, 0}, {true, true, 1}, {true, true, 2}, {false, true, 3}, {false, false, 3}};
    for (const Step& step : steps) {
        m_box->SetValue(step.value, step.notify);
        radio->SetValue(step.value, step.notify);
        EXPECT_EQ(m_box->GetValue(), step.value);
        EXPECT_EQ(*m_events, step.events);
        EXPECT_EQ(*radioEvents, step.events);
    }
    // The one-argument form changes the box from false to true here, yet the total stays at 3. The
    // idle wait comes first so that a queued event would be counted too.
    m_box->SetValue(true);
    guitest::WaitForIdle();
    EXPECT_EQ(*m_events, 3);
}

// The count shows what a double link would do: with two connected handlers the first click would
// toggle twice and leave the box unchecked with 2 events instead of checked with 1. The double
// click then adds 2 events, giving 3 with the box checked again.
TEST_F(CheckBoxTest, AClickOnTheCaptionTogglesTheBox) {
    m_box->SetLabelWindow(m_label);
    m_box->SetLabelWindow(m_label);  // linked twice, connected once
    guitest::Click(m_label);
    EXPECT_TRUE(m_box->GetValue());
    EXPECT_EQ(*m_events, 1);
    EXPECT_TRUE(guitest::WaitUntil([this] { return m_box->HasFocus(); }));
    guitest::DoubleClick(m_label, guitest::CentreOf(m_label));
    EXPECT_TRUE(m_box->GetValue()) << "a double click toggles twice";
    EXPECT_EQ(*m_events, 3);
    guitest::Click(Panel(), wxPoint(300, 200));
    EXPECT_EQ(*m_events, 3) << "clicks beside the caption do nothing";
    m_box->SetLabelWindow(nullptr);
    guitest::Click(m_label);
    EXPECT_EQ(*m_events, 3) << "unlinked";
}

TEST_F(CheckBoxTest, EitherWindowMayGoFirst) {
    m_box->SetLabelWindow(m_label);
    // Taken while the label still exists; the pointer must not be used after Destroy().
    const wxPoint where = m_label->GetPosition() + wxPoint(5, 5);
    m_label->Destroy();
    guitest::WaitForIdle();
    EXPECT_EQ(m_box->GetLabelWindow(), nullptr);
    guitest::Click(Panel(), where);
    EXPECT_EQ(*m_events, 0);
    m_box->Show(false);

    auto* label = new wxStaticText(Panel(), wxID_ANY, "Punch", wxPoint(10, 120));
    m_box->SetLabelWindow(label);
    // The other order: the caption outlives its box, and a click on it must not reach the deleted
    // one. The counter can still be read because the fixture shares it.
    m_box->Destroy();
    guitest::WaitForIdle();
    guitest::Click(label);
    EXPECT_EQ(*m_events, 0);
}

// The caption is handed from control to control without being unlinked, and hiding each one shows
// whose state it follows: the box and the panel take the caption with them, the radio button does
// not.
TEST_F(CheckBoxTest, CaptionsFollowTheBoxButNotTheRadioButton) {
    m_box->SetLabelWindow(m_label);
    m_box->Show(false);
    EXPECT_FALSE(m_label->IsShown());
    m_box->Show(true);
    m_box->Enable(false);
    EXPECT_FALSE(m_label->IsThisEnabled());
    m_box->Enable(true);
    EXPECT_TRUE(m_label->IsThisEnabled());

    auto* radio = new TvCcRadioButton;
    radio->Create(Panel(), wxID_ANY, "One");
    radio->SetLabelWindow(m_label);
    EXPECT_EQ(radio->GetLabelWindow(), m_label);
    radio->Show(false);
    EXPECT_TRUE(m_label->IsShown());
    int option = 7;
    EXPECT_EQ(radio->GetClientValue(), nullptr);
    radio->SetClientValue(&option);
    EXPECT_EQ(radio->GetClientValue(), &option);

    auto* panel = new TvCcRadioPanel;
    panel->Create(Panel(), wxID_ANY);
    panel->SetLabelWindow(m_label);
    panel->Show(false);
    EXPECT_FALSE(m_label->IsShown());
    panel->Show(true);
    EXPECT_TRUE(m_label->IsShown());
}

// A column 220 pixels wide holding one control that takes its width.
class CaptionWrapTest : public guitest::FrameTest {
protected:
    // Builds the column, the control and the sizer, runs one layout and waits for idle, so the
    // control comes back with its width assigned. The column owns the control: destroying the
    // parent removes both.
    template <class Control>
    Control* Place(const wxString& label) {
        auto* column = new wxPanel(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(220, 300));
        auto* control = new Control;
        EXPECT_TRUE(control->Create(column, wxID_ANY, ""));
        control->SetLabel(label);
        control->SetMinSize(wxSize(220, -1));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(control, 0, wxEXPAND);
        column->SetSizer(sizer);
        column->Layout();
        guitest::WaitForIdle();
        return control;
    }

    // The best size of a plain control that never wrapped.
    template <class Plain>
    wxSize PlainBestSize(const wxString& label) {
        auto* plain = new Plain(Panel(), wxID_ANY, label, wxPoint(300, 300));
        const wxSize best = plain->GetBestSize();
        plain->Destroy();
        return best;
    }
};

TEST_F(CaptionWrapTest, LongCaptionsWrapToTheWidth) {
    for (const wxString& label : {kGerman, kJapanese, "Tabs\tand & marks " + kGerman}) {
        auto* box = Place<TvCcCheckBox>(label);
        ASSERT_TRUE(guitest::WaitUntil([box] { return ShownLabel(box).Contains("\n"); })) << label;
        EXPECT_EQ(box->GetLabel(), label) << "the full label";
        EXPECT_EQ(box->GetSize().x, 220);
        EXPECT_EQ(box->GetMinSize().x, 220) << "wrapping keeps the minimum width";
        EXPECT_GE(box->GetMinSize().y, 2 * box->GetCharHeight());
        // wx raises a best size to the minimum size: the height is the wrapped one.
        wxSize full = PlainBestSize<wxCheckBox>(label);
        full.IncTo(box->GetMinSize());
        EXPECT_EQ(box->GetBestSize(), full) << "the best width is that of the full label";
        box->GetParent()->Destroy();
    }
}

// The narrow box is as narrow as GTK lets a box of that label be: a width below it makes GTK
// fail its allocation, and the label would wrap one pixel narrower.
TEST_F(CaptionWrapTest, ShortAndNarrowLabelsStay) {
    auto* box = Place<TvCcCheckBox>("Staple");
    ASSERT_TRUE(guitest::WaitForLayout(box));
    EXPECT_EQ(ShownLabel(box), "Staple");
    // On one line the toolkit's own height holds, the mark's at least.
    EXPECT_EQ(box->GetMinSize().y, wxDefaultCoord);
    EXPECT_GE(box->GetEffectiveMinSize().y, 18);
    auto* narrow = new TvCcCheckBox;
    narrow->Create(Panel(), wxID_ANY, "", wxPoint(10, 200));
    narrow->SetLabel(kGerman);
    int narrowest = 0;
    gtk_widget_get_preferred_width(narrow->GetHandle(), &narrowest, nullptr);
    narrow->SetSize(narrowest, 30);
    ASSERT_TRUE(guitest::WaitForLayout(narrow));
    GtkAllocation allocation;
    gtk_widget_get_allocation(narrow->GetHandle(), &allocation);
    // Asserted before the text is looked at: with another width the label check would say nothing
    // about this limit.
    ASSERT_EQ(allocation.width, narrowest) << "the box's layout";
    EXPECT_EQ(ShownLabel(narrow), kGerman);
}

// A size event at an unchanged width reuses the last wrap only while its label and font stay.
TEST_F(CaptionWrapTest, ANewLabelOrFontWrapsAgainAtTheSameWidth) {
    auto* box = Place<TvCcCheckBox>(kGerman);
    ASSERT_TRUE(guitest::WaitUntil([box] { return ShownLabel(box).Contains("\n"); }));
    // Sends a size event without changing the size and returns the width, so that each caller can
    // assert it is still 220 and a new wrap comes from the label or the font alone.
    const auto resized = [box] {
        box->SendSizeEvent();
        guitest::WaitForIdle();
        return box->GetSize().x;
    };
    const wxString german = ShownLabel(box);
    const int germanHeight = box->GetMinSize().y;
    ASSERT_EQ(resized(), 220);
    EXPECT_EQ(ShownLabel(box), german) << "nothing changed";
    EXPECT_EQ(box->GetMinSize().y, germanHeight);

    box->SetLabel(kJapanese);
    ASSERT_EQ(resized(), 220);
    wxString joined = ShownLabel(box);
    joined.Replace("\n", "");
    EXPECT_EQ(joined, kJapanese) << "the new label, wrapped";
    EXPECT_TRUE(ShownLabel(box).Contains("\n"));

    box->SetLabel(kGerman);
    ASSERT_EQ(resized(), 220);
    EXPECT_EQ(ShownLabel(box), german);
    box->SetFont(box->GetFont().Scaled(2.0f));
    ASSERT_EQ(resized(), 220);
    EXPECT_GT(ShownLabel(box).Freq('\n'), german.Freq('\n')) << "more lines in the larger font";
    EXPECT_GT(box->GetMinSize().y, germanHeight);
}

// The column's layout gives the button its width, as a panel's would; a size set on the button
// alone lasts only until the next layout, and its wrapping with it.
TEST_F(CaptionWrapTest, RadioButtonsWrapUntilTurnedOff) {
    auto* radio = Place<TvCcRadioButton>(kGerman);
    wxWindow* column = radio->GetParent();
    const auto widen = [column, radio](int width) {
        column->SetSize(width, column->GetSize().y);
        column->Layout();
        guitest::WaitForIdle();
        return radio->GetSize().x;
    };
    ASSERT_TRUE(guitest::WaitUntil([radio] { return ShownLabel(radio).Contains("\n"); }));
    EXPECT_EQ(radio->GetBestSize().x, PlainBestSize<wxRadioButton>(kGerman).x);
    radio->EnableWrapping(false);
    // Read after the switch, so that the comparison covers what the widening does and not the
    // switch itself. With wrapping off, text and minimum size must both survive the step to 400
    // pixels.
    const wxString shown = ShownLabel(radio);
    const wxSize minimum = radio->GetMinSize();
    ASSERT_EQ(widen(400), 400);
    EXPECT_EQ(ShownLabel(radio), shown);
    EXPECT_EQ(radio->GetMinSize(), minimum);
    radio->EnableWrapping(true);
    ASSERT_EQ(widen(900), 900);
    EXPECT_TRUE(guitest::WaitUntil([radio] { return ShownLabel(radio) == kGerman; }))
        << "one line at the next size event";
}

// Every width a layout may give: the wrapped label is never wider than the toolkit allows the
// control, which would squeeze its mark and text below their own sizes.
TEST_F(CaptionWrapTest, TheWrappedLabelFitsTheWidthAsTheToolkitMeasuresIt) {
    const wxString kFrench = wxString::FromUTF8("Périphérique connecté au port de l'imprimante");
    for (const wxString& label : {kFrench, kGerman, kJapanese}) {
        // Both controls are built before the loop body runs, so at first their two columns lie at
        // the same place; each is destroyed at the end of its own turn.
        for (wxWindow* control : {static_cast<wxWindow*>(Place<TvCcRadioButton>(label)),
                                  static_cast<wxWindow*>(Place<TvCcCheckBox>(label))}) {
            wxWindow* const column = control->GetParent();
            // Steps by one pixel, 161 widths for each label and control, since a wrap that is
            // slightly too wide may show at some widths and not at others. The sizer's wxEXPAND
            // passes on the column's width even below the 220 pixel minimum from Place(), which
            // the assertion confirms.
            for (int width = 160; width <= 320; ++width) {
                column->SetSize(width, column->GetSize().y);
                column->Layout();
                ASSERT_EQ(control->GetSize().x, width);
                int minimum = 0;
                gtk_widget_get_preferred_width(static_cast<GtkWidget*>(control->GetHandle()),
                                               &minimum, nullptr);
                EXPECT_LE(minimum, width) << label << " shown as " << ShownLabel(control);
            }
            column->Destroy();
        }
    }
}

TEST_F(CaptionWrapTest, CreatedFromResourcesByClassName) {
    guitest::MemoryResources resources;
    // The subclass attribute makes wx create the object by class name through its run-time class
    // information, so a class has to be registered there and have a default constructor for its
    // entry to work.
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxPanel\" name=\"boxes\">"
        "<object class=\"wxCheckBox\" name=\"box\" subclass=\"TvCcCheckBox\">"
        "<label>Staple</label></object>"
        "<object class=\"wxRadioButton\" name=\"radio\" subclass=\"TvCcRadioButton\">"
        "<label>One</label></object>"
        "<object class=\"wxPanel\" name=\"radios\" subclass=\"TvCcRadioPanel\"/>"
        "</object>"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(Panel(), "boxes");
    ASSERT_NE(panel, nullptr);
    auto* box = dynamic_cast<TvCcCheckBox*>(panel->FindWindow("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), "Staple") << "the creation label counts as the full label";
    auto* radio = dynamic_cast<TvCcRadioButton*>(panel->FindWindow("radio"));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetLabel(), "One");
    EXPECT_NE(dynamic_cast<TvCcRadioPanel*>(panel->FindWindow("radios")), nullptr);
}

}  // namespace
