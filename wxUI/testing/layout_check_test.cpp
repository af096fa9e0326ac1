#include "wxUI/testing/layout_check.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wxUI/testing/gui_harness.h"

namespace {

using LayoutCheck = guitest::FrameTest;

bool AnyNames(std::vector<std::string> const& findings, std::string const& part) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](std::string const& f) { return f.find(part) != std::string::npos; });
}

std::string Lines(std::vector<std::string> const& findings) {
    std::string text;
    for (std::string const& finding : findings) text += "\n  " + finding;
    return text;
}

// A page "PAGE" that scrolls up and down and always shows its bar, filling the panel alone.
wxScrolledWindow* FillWithPage(wxPanel* panel) {
    panel->DestroyChildren();
    auto* const page = new wxScrolledWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxVSCROLL | wxALWAYS_SHOW_SB, "PAGE");
    page->SetScrollRate(0, 8);
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, 1, wxEXPAND);
    panel->SetSizer(sizer);
    panel->Layout();
    return page;
}

// A page lies where the toolkit shows it, inside its notebook wherever the notebook sits on its
// own parent; a control past the page's edge is still found.
TEST_F(LayoutCheck, MeasuresANotebookPageInItsNotebook) {
    for (int const notebookTop : {0, 60}) {
        SCOPED_TRACE(notebookTop);
        Panel()->DestroyChildren();
        auto* const notebook = new wxNotebook(Panel(), wxID_ANY);
        auto* const page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTAB_TRAVERSAL, "PAGE");
        notebook->AddPage(page, "Page");
        auto* const sizer = new wxBoxSizer(wxVERTICAL);
        sizer->AddSpacer(notebookTop);
        sizer->Add(notebook, 1, wxEXPAND);
        Panel()->SetSizer(sizer);
        Panel()->Layout();
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));
        auto* const below = new wxButton(page, wxID_ANY, "Below", wxDefaultPosition, wxDefaultSize,
                                         0, wxDefaultValidator, "BELOW");
        below->SetSize(wxRect(wxPoint(4, page->GetSize().y + 20), below->GetBestSize()));
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));

        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_FALSE(AnyNames(findings, "(PAGE): ")) << Lines(findings);
        EXPECT_TRUE(AnyNames(findings, "(BELOW): off")) << Lines(findings);
    }
}

// A page that scrolls only up and down shows its client width across, whatever it scrolls over:
// a control past the edge its scroll bar leaves is cut, one inside it is not.
TEST_F(LayoutCheck, MeasuresAPageThatScrollsUpAndDownByTheWidthItShows) {
    wxScrolledWindow* const page = FillWithPage(Panel());
    ASSERT_TRUE(guitest::WaitForLayout(Frame()));
    int const shown = page->GetClientSize().x;
    page->SetVirtualSize(shown + 40, 3 * page->GetClientSize().y);
    auto* const inside = new wxButton(page, wxID_ANY, "Inside", wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "INSIDE");
    inside->SetSize(wxRect(wxPoint(0, 4), wxSize(shown, inside->GetBestSize().y)));
    auto* const wide = new wxButton(page, wxID_ANY, "Wide", wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "WIDE");
    wide->SetSize(wxRect(wxPoint(0, 60), wxSize(shown + 20, wide->GetBestSize().y)));
    ASSERT_TRUE(guitest::WaitForLayout(Frame()));

    std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
    EXPECT_FALSE(AnyNames(findings, "(INSIDE): ")) << Lines(findings);
    EXPECT_TRUE(AnyNames(findings, "(WIDE): off")) << Lines(findings);
}

// A scroll bar shown over a page that holds no more than its view is a bar with nothing to scroll;
// one over a page taller than its view is not.
TEST_F(LayoutCheck, FindsAScrollBarWithNothingToScroll) {
    for (int const tall : {1, 3}) {
        SCOPED_TRACE(tall);
        wxScrolledWindow* const page = FillWithPage(Panel());
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));
        page->SetVirtualSize(page->GetClientSize().x, tall * page->GetClientSize().y);
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));
        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_EQ(AnyNames(findings, "(PAGE): shows a scroll bar with nothing to scroll"),
                  tall == 1)
            << Lines(findings);
    }
}

// A text or icon in one panel drawn over a control of another reads as that control's; a label
// stretched over the row beside its text meets nothing where its text ends.
TEST_F(LayoutCheck, FindsATextDrawnOverAControlOfAnotherPanel) {
    struct Case {
        char const* name;
        int buttonX;  // in the other panel, whose left edge lies where the label's does
        bool covered;
    };
    for (Case const& c : {Case{"over the text", 0, true}, Case{"beside the text", 300, false}}) {
        SCOPED_TRACE(c.name);
        Panel()->DestroyChildren();
        auto* const left = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(400, 40));
        auto* const right = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 60), wxSize(400, 40));
        auto* const label =
            new wxStaticText(left, wxID_ANY, "Label", wxPoint(0, 0), wxSize(400, 30), 0, "LABEL");
        // The other panel is moved over the label's row, as a misplaced row is.
        right->Move(0, 0);
        right->Lower();
        auto* const button = new wxButton(right, wxID_ANY, "B", wxPoint(c.buttonX, 0),
                                          wxSize(40, 30), 0, wxDefaultValidator, "BUTTON");
        (void)label;
        (void)button;
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));
        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_EQ(AnyNames(findings, "(LABEL): drawn over wxButton"), c.covered) << Lines(findings);
    }
}

// A label whose text ends where the next one's begins reads as one text with it, wherever each
// lies; one a few pixels off does not.
TEST_F(LayoutCheck, FindsALabelThatRunsIntoTheNext) {
    for (int const gap : {0, 6}) {
        SCOPED_TRACE(gap);
        Panel()->DestroyChildren();
        auto* const label = new wxStaticText(Panel(), wxID_ANY, "Original Size", wxPoint(0, 0),
                                             wxDefaultSize, 0, "LABEL");
        auto* const row = new wxPanel(Panel(), wxID_ANY, wxPoint(label->GetBestSize().x + gap, 0),
                                      wxSize(100, 30));
        (void)new wxStaticText(row, wxID_ANY, "A4", wxPoint(0, 0), wxDefaultSize, 0, "VALUE");
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));
        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_EQ(AnyNames(findings, "(LABEL): runs into wxStaticText \"A4\""), gap == 0)
            << Lines(findings);
    }
}

// A page with a control below its view scrolls to it; one whose scrolled area stops short, or
// that does not scroll, cuts it.
TEST_F(LayoutCheck, FindsAPageWhoseContentIsTallerThanWhatItScrolls) {
    struct Case {
        char const* name;
        int rate;      // 0: the page does not scroll
        bool reaches;  // its scrolled area holds the control
    };
    for (Case const& c : {Case{"scrolls to it", 8, true}, Case{"stops short", 8, false},
                          Case{"does not scroll", 0, false}}) {
        SCOPED_TRACE(c.name);
        Panel()->DestroyChildren();
        auto* const page = new wxScrolledWindow(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                wxVSCROLL, "PAGE");
        page->SetScrollRate(0, c.rate);
        auto* const sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        Panel()->SetSizer(sizer);
        Panel()->Layout();
        ASSERT_TRUE(guitest::WaitForPaint(Frame()));
        int const view = page->GetClientSize().y;
        auto* const below = new wxButton(page, wxID_ANY, "Below");
        below->SetSize(wxRect(wxPoint(0, view - 10), below->GetBestSize()));
        page->SetVirtualSize(page->GetClientSize().x, c.reaches ? view + 60 : view);
        ASSERT_TRUE(guitest::WaitForPaint(Frame()));
        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_EQ(AnyNames(findings, "(PAGE): content"), !c.reaches) << Lines(findings);
    }
}

// A choice shows whichever item the user picks: one narrower than its widest item's text and
// GTK's arrow and padding cuts that item, whatever is selected; one as wide as GTK makes it
// shows every item whole.
TEST_F(LayoutCheck, FindsAChoiceTooNarrowForAnyOfItsItems) {
    wxString const longest = "An item far longer than the choice is wide";
    struct Case {
        char const* name;
        bool natural;  // the width GTK asks for, else 80 px
        int selection;
        bool cut;
    };
    Case const cases[] = {
        {"narrow, nothing selected", false, wxNOT_FOUND, true},
        {"narrow, the short item selected", false, 0, true},
        {"natural, the long item selected", true, 1, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Panel()->DestroyChildren();
        wxString const items[] = {"Short", longest};
        auto* const choice = new wxChoice(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 2,
                                          items, 0, wxDefaultValidator, "CHOICE");
        choice->SetSelection(c.selection);
        int width = 80;
        if (c.natural) {
            int minimum = 0;
            gtk_widget_get_preferred_width(static_cast<GtkWidget*>(choice->GetHandle()), &minimum,
                                           &width);
        }
        choice->SetSize(wxRect(wxPoint(4, 4), wxSize(width, choice->GetBestSize().y)));
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));

        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_EQ(AnyNames(findings, "(CHOICE): its item \"" + longest.utf8_string() + "\" cut"),
                  c.cut)
            << Lines(findings);
    }
}

// A control keeps room beside the frame of the box around it, on either side, and one that runs
// past a side lies in that box all the same; a box around a notebook is parted from the controls
// on its pages by the notebook's own frame.
TEST_F(LayoutCheck, FindsAControlThatRunsIntoTheSideOfItsBox) {
    struct Case {
        char const* name;
        int border;
        int side;  // the sides the border is on
        bool onAPage;
        int overrun;  // how far the control is widened past its place
        bool found;
    };
    Case const cases[] = {
        {"on the frame", 0, wxLEFT | wxRIGHT, false, 0, true},
        {"a pixel short on the left", 2, wxLEFT | wxRIGHT, false, 0, true},
        {"room on the left only", 6, wxLEFT, false, 0, true},
        {"room on both sides", 3, wxLEFT | wxRIGHT, false, 0, false},
        {"past the right side", 3, wxLEFT | wxRIGHT, false, 8, true},
        {"on a notebook page inside the box", 0, wxLEFT | wxRIGHT, true, 0, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Panel()->DestroyChildren();
        auto* const group = new wxStaticBoxSizer(wxVERTICAL, Panel(), "Group");
        wxWindow* parent = group->GetStaticBox();
        auto* sizer = static_cast<wxSizer*>(group);
        if (c.onAPage) {
            auto* const notebook = new wxNotebook(parent, wxID_ANY);
            auto* const page = new wxPanel(notebook, wxID_ANY);
            notebook->AddPage(page, "Page");
            group->Add(notebook, 1, wxEXPAND);
            sizer = new wxBoxSizer(wxVERTICAL);
            page->SetSizer(sizer);
            parent = page;
        }
        auto* const button = new wxButton(parent, wxID_ANY, "Wide button", wxDefaultPosition,
                                          wxDefaultSize, 0, wxDefaultValidator, "BUTTON");
        sizer->Add(button, 0, wxEXPAND | c.side, c.border);
        auto* const top = new wxBoxSizer(wxVERTICAL);
        top->Add(group, 0, wxALL, 10);
        Panel()->SetSizer(top);
        Panel()->Layout();
        if (c.overrun != 0) button->SetSize(button->GetSize() + wxSize(c.overrun, 0));
        ASSERT_TRUE(guitest::WaitForLayout(Frame()));

        std::vector<std::string> const findings = guitest::FindLayoutFaults(Frame());
        EXPECT_EQ(AnyNames(findings, "(BUTTON): "), c.found) << Lines(findings);
        EXPECT_EQ(AnyNames(findings, "px from the side of wxStaticBox \"Group\""), c.found)
            << Lines(findings);
    }
}

}  // namespace
