#include "wxUI/controls/notebook.h"

#include <gtest/gtest.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wxUI/testing/gui_harness.h"

namespace {

using NotebookTest = guitest::FrameTest;

// A page's rows may be laid out before the toolkit gives the page its size (a row shown or
// hidden while the panel is built): its fields keep their room, or the toolkit would allocate
// them narrower than their frame when it first shows the notebook, and warn.
TEST_F(NotebookTest, APageLaidOutBeforeItIsSizedKeepsItsFieldsRoom) {
    auto* notebook = new TvCcNotebook();
    // Built before it shows, as a panel builds its notebook: shown at wx's default size, the
    // toolkit would squeeze its tabs.
    notebook->Hide();
    ASSERT_TRUE(notebook->Create(Panel(), wxID_ANY));
    for (char const* title : {"First", "Second"}) {
        SCOPED_TRACE(title);
        auto* page = new wxPanel(notebook);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(page, wxID_ANY, "Community name"), 2, wxALIGN_CENTER_VERTICAL);
        auto* field = new wxTextCtrl(page, wxID_ANY);
        row->Add(field, 3, wxALIGN_CENTER_VERTICAL);
        page->SetSizer(row);
        ASSERT_TRUE(notebook->AddPage(page, title));
        page->Layout();
        EXPECT_GE(field->GetSize().x, field->GetBestSize().x);
    }
}

// A translation applied after the pages were inserted (a panel localises its layout once built)
// needs more room than the page got at insertion: refitted, every page lays its row out at its
// controls' best widths before the toolkit first shows it, a scrolled page as well.
TEST_F(NotebookTest, PagesRefittedAfterLongerTextsKeepTheirControlsRoom) {
    auto* notebook = new TvCcNotebook();
    notebook->Hide();
    ASSERT_TRUE(notebook->Create(Panel(), wxID_ANY));
    auto* scrolled =
        new wxScrolledWindow(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    scrolled->SetScrollRate(0, 8);
    struct Page {
        char const* title;
        wxWindow* window;
        wxStaticText* label = nullptr;
        wxTextCtrl* field = nullptr;
    };
    Page pages[] = {{"panel", new wxPanel(notebook)}, {"scrolled", scrolled}};
    for (Page& page : pages) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        page.label = new wxStaticText(page.window, wxID_ANY, "Name");
        row->Add(page.label, 1, wxALIGN_CENTER_VERTICAL);
        page.field = new wxTextCtrl(page.window, wxID_ANY);
        row->Add(page.field, 2, wxALIGN_CENTER_VERTICAL);
        page.window->SetSizer(row);
        ASSERT_TRUE(notebook->AddPage(page.window, page.title));
        page.label->SetLabel("Nome della comunita per la lettura");
        // A row shown or hidden while the panel is built lays the page out at that size.
        page.window->Layout();
    }
    notebook->FitPagesToBestSize();
    for (Page const& page : pages) {
        SCOPED_TRACE(page.title);
        EXPECT_GE(page.label->GetSize().x, page.label->GetBestSize().x);
        EXPECT_GE(page.field->GetSize().x, page.field->GetBestSize().x);
    }
}

}  // namespace
