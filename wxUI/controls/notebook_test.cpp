#include "wxUI/controls/notebook.h"

#include <gtest/gtest.h>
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

}  // namespace
