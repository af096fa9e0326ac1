#include "wxUI/testing/layout_check.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <string>

#include "wxUI/testing/gui_harness.h"

namespace {

using LayoutCheckTest = guitest::FrameTest;

std::string OffFindings(wxWindow* top) {
    std::string off;
    for (std::string const& finding : guitest::FindLayoutFaults(top))
        if (finding.find(": off ") != std::string::npos) off += finding + "\n";
    return off;
}

// A notebook's page is measured from the notebook, wherever the notebook lies in its own parent
// (the toolkit places pages in the coordinates of that parent); a control that passes its
// page's edge is still found.
TEST_F(LayoutCheckTest, APageFittingItsNotebookLiesInsideAndAControlPastThePageIsOff) {
    auto* notebook = new wxNotebook(Panel(), wxID_ANY);
    auto* page = new wxPanel(notebook, wxID_ANY);
    new wxButton(page, wxID_ANY, "Inside", wxPoint(5, 5));
    notebook->AddPage(page, "Page");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(notebook, 1, wxEXPAND | wxALL, 30);
    Panel()->SetSizer(sizer);
    Panel()->Layout();
    ASSERT_TRUE(guitest::WaitForPaint(Frame()));
    EXPECT_EQ(OffFindings(Frame()), "");

    auto* past = new wxButton(page, wxID_ANY, "Past", wxPoint(page->GetSize().x - 10, 5));
    ASSERT_TRUE(guitest::WaitForPaint(Frame()));
    std::string const off = OffFindings(Frame());
    EXPECT_NE(off.find("\"Past\""), std::string::npos) << off;
    EXPECT_EQ(off.find("\"Inside\""), std::string::npos) << off;
    past->Destroy();
}

}  // namespace
