/*
 * Checks label escaping, the wrapped minimum height, the label window and creation from resources
 * on real native widgets in a test frame. The size handler sets the minimum height while SetSize
 * runs, so tests read it straight afterwards. The relayout it queues needs the event loop, so the
 * test that looks at the resulting row height and position has to wait.
 */
#include "wxUI/controls/static_text.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "wxUI/testing/gui_harness.h"

namespace {

wxString StaticTextU(const char* utf8) { return wxString::FromUTF8(utf8); }

TEST(StaticText, EscapeAmpersandsDoublesEachAmpersand) {
    // The pair "&&" gives four ampersands, since each one is doubled on its own and an existing
    // pair is not taken as already escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"Save & Close", "Save && Close"}, {"&&", "&&&&"}, {"&", "&&"}, {"", ""}, {"a_b", "a_b"}};
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(TvCcStaticText::EscapeAmpersands(text), escaped) << text;
    }
}

class StaticTextTest : public guitest::FrameTest {
protected:
    // Create gets an empty label and the text follows through SetLabel, because only the override
    // both remembers the label as given and escapes it for the native control. The panel is the
    // parent and destroys the control.
    TvCcStaticText* MakeLabel(const wxString& label, wxPoint position) {
        auto* text = new TvCcStaticText;
        text->Create(Panel(), wxID_ANY, wxEmptyString, position);
        text->SetLabel(label);
        return text;
    }
};

TEST_F(StaticTextTest, AmpersandIsShownLiterally) {
    TvCcStaticText* text = MakeLabel("Save & Close", wxPoint(10, 10));
    EXPECT_EQ(text->GetLabel(), "Save & Close");
    // The qualified call bypasses the override and reads what the native control was given.
    EXPECT_EQ(text->wxStaticText::GetLabel(), "Save && Close");

    // The same words drawn by a plain static text that is told to show them literally, and
    // by one that takes the ampersand as a mnemonic.
    auto* literal = new wxStaticText(Panel(), wxID_ANY, wxEmptyString, wxPoint(10, 50));
    literal->SetLabelText("Save & Close");
    auto* mnemonic = new wxStaticText(Panel(), wxID_ANY, "Save & Close", wxPoint(10, 90));
    TvCcStaticText* doubled = MakeLabel("&&", wxPoint(10, 130));
    auto* twoAmpersands = new wxStaticText(Panel(), wxID_ANY, wxEmptyString, wxPoint(10, 170));
    twoAmpersands->SetLabelText("&&");
    ASSERT_TRUE(guitest::WaitForLayout(Panel()));
    guitest::SaveScreenshot("static-text-ampersand", Panel());
    const wxImage shown = guitest::CaptureWindow(text);
    EXPECT_EQ(text->GetSize(), literal->GetSize());
    EXPECT_TRUE(shown.IsOk() && shown.GetData() != nullptr);
    const wxImage expected = guitest::CaptureWindow(literal);
    // Equal sizes must hold before the bytes are compared, as the length below comes from the
    // first image alone: three bytes a pixel, so 80 by 20 pixels would compare 4800 bytes.
    ASSERT_EQ(shown.GetSize(), expected.GetSize());
    EXPECT_EQ(0, memcmp(shown.GetData(), expected.GetData(),
                        static_cast<std::size_t>(shown.GetWidth() * shown.GetHeight() * 3)));
    EXPECT_NE(text->GetSize(), mnemonic->GetSize()) << "the mnemonic form loses the ampersand";
    EXPECT_EQ(doubled->GetSize(), twoAmpersands->GetSize());
    EXPECT_EQ(doubled->GetLabel(), "&&");
}

TEST_F(StaticTextTest, NarrowingRaisesTheMinimumHeightToTheWrappedLines) {
    TvCcStaticText* text =
        MakeLabel(StaticTextU("印刷の設定を変更すると、プリンタの動作に影響します。変更す"
                              "る前に管理者に確認してください。"),
                  wxPoint(10, 10));
    // The height of one character stands for one line, so the expectations hold for any font the
    // desktop uses.
    const int oneLine = TvCcStaticText::GetTextSize(text, StaticTextU("印")).y;
    ASSERT_GT(oneLine, 0);
    const int full = TvCcStaticText::GetTextSize(text, text->GetLabel()).x;
    EXPECT_EQ(text->GetMinSize().x, -1);

    // A third of the full width plus 20 pixels of slack: the slack makes up for space lost at line
    // breaks, so the text takes three lines and not four.
    text->SetSize(full / 3 + 20, oneLine);
    EXPECT_EQ(text->GetMinSize().y, 3 * oneLine) << "three lines";
    EXPECT_EQ(text->GetMinSize().x, -1) << "the minimum width is never changed";
    text->SetSize(full + 10, oneLine);
    EXPECT_EQ(text->GetMinSize().y, oneLine);
    // This also resets the minimum height to -1, so the next size event has to raise it again
    // while keeping the 40.
    text->SetMinSize(wxSize(40, -1));
    text->SetSize(full / 3 + 20, oneLine);
    EXPECT_EQ(text->GetMinSize(), wxSize(40, 3 * oneLine));
}

// At one width the height is measured again for another label or font.
TEST_F(StaticTextTest, AtOneWidthTheHeightFollowsTheLabelAndTheFont) {
    TvCcStaticText* text = MakeLabel("Short", wxPoint(10, 10));
    const wxSize one = TvCcStaticText::GetTextSize(text, "Short");
    // The 20 spare pixels keep "Short" on one line but are too few for the longer label or the
    // doubled font.
    text->SetSize(one.x + 20, one.y);
    ASSERT_EQ(text->GetMinSize().y, one.y);
    // A change sizes the text to its best size: the width is given back, as a layout would.
    const auto height = [text, one] {
        text->SetSize(one.x + 20, one.y);
        return text->GetMinSize().y;
    };
    text->SetLabel("Short words that need more lines than one at this width");
    EXPECT_GT(height(), one.y) << "a longer label";
    // Only the last measure is kept, and by now it belongs to the longer label, so this height is
    // measured anew.
    text->SetLabel("Short");
    EXPECT_EQ(height(), one.y) << "the first label again";
    text->SetFont(text->GetFont().Scaled(2.0f));
    EXPECT_GT(height(), one.y) << "a larger font";
}

TEST_F(StaticTextTest, ARowLaidOutSqueezedFirstShrinksBackOnceWidened) {
    // A page of its own that no other layout touches, laid out first at a sliver of its width,
    // then once when it is widened.
    auto* page = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(12, 400));
    // At 12 pixels the text wraps to a tall column, and that height becomes its minimum.
    auto* text = new TvCcStaticText;
    text->Create(page, wxID_ANY, wxEmptyString);
    text->SetLabel("Output colour of the whole job");
    auto* below = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxSize(20, 20));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 0, wxEXPAND);
    sizer->Add(below, 0);
    page->SetSizer(sizer);
    const int oneLine = TvCcStaticText::GetTextSize(text, "O").y;
    page->Layout();
    // Lets the relayout queued by the squeezed layout run first, so that it cannot be what
    // corrects the row after the widening.
    guitest::WaitForIdle();
    page->SetSize(600, 400);
    // Widening lays the row out with the old tall minimum; the size event then lowers it, and only
    // the queued relayout shrinks the row.
    EXPECT_TRUE(guitest::WaitUntil([&] { return text->GetSize().y == oneLine; }))
        << text->GetSize().y;
    // The panel underneath moves up only if the sizer itself took in the new height.
    EXPECT_EQ(below->GetPosition().y, oneLine);
}

TEST_F(StaticTextTest, LabelWindowFollowsShowAndEnable) {
    TvCcStaticText* text = MakeLabel("Tray", wxPoint(10, 10));
    auto* other = new wxStaticText(Panel(), wxID_ANY, "1", wxPoint(10, 40));
    // Hidden and disabled before the window is attached, so the checks below show that attaching
    // alone passes the current state on.
    text->Hide();
    text->Disable();
    text->SetLabelWindow(other);
    EXPECT_FALSE(other->IsShown());
    EXPECT_FALSE(other->IsEnabled());
    text->Show();
    text->Enable();
    EXPECT_TRUE(other->IsShown());
    EXPECT_TRUE(other->IsEnabled());
    // Once detached, the former label window keeps its last state: hiding the text leaves it
    // shown.
    text->SetLabelWindow(nullptr);
    text->Hide();
    EXPECT_TRUE(other->IsShown());
}

TEST_F(StaticTextTest, MadeFromResourcesBySubclass) {
    guitest::MemoryResources resources;
    // The subclass name is looked up in the wxWidgets class table, so it must match the dynamic
    // class declaration, which also needs the default constructor.
    ASSERT_TRUE(
        resources.Load("<object class=\"wxStaticText\" name=\"label\" subclass=\"TvCcStaticText\">"
                       "<label>Paper</label></object>"));
    auto* text = dynamic_cast<TvCcStaticText*>(
        wxXmlResource::Get()->LoadObject(Panel(), "label", "wxStaticText"));
    ASSERT_NE(text, nullptr);
    text->SetLabel("Paper & Trays");
    EXPECT_EQ(text->GetLabel(), "Paper & Trays");
    EXPECT_EQ(text->wxStaticText::GetLabel(), "Paper && Trays");
}

}  // namespace
