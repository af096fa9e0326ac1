#include "wxUI/controls/min_size_panel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

#include "wxUI/testing/gui_harness.h"

namespace {

class MinSizePanelTest : public guitest::FrameTest {};

TEST_F(MinSizePanelTest, RowsHideWithTheirChildrenAndKeepTheComboBoxHeight) {
    // The combo-box-like height: a real choice's (the taller of choice and field) plus one.
    auto* choice = new wxChoice(Panel(), wxID_ANY, wxPoint(400, 300));
    auto* field = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(400, 400));
    const int height = TvCcGetComboBoxLikeHeight(Panel());
    EXPECT_EQ(height, std::max(choice->GetSize().y, field->GetSize().y) + 1);
    EXPECT_EQ(height, choice->GetSize().y + 1);
    choice->Destroy();
    field->Destroy();

    TvCcMinSizePanel stored;
    stored.SetMinPanelSize(wxSize(-5, 30));
    EXPECT_EQ(stored.GetMinPanelWidth(), -1);
    EXPECT_EQ(stored.GetMinPanelHeight(), 30);
    EXPECT_TRUE(stored.AcceptsFocus());
    EXPECT_FALSE(stored.AcceptsFocusFromKeyboard());

    // Three rows in a column; the middle one holds only a check box.
    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto makeRow = [column, this](const char* label) {
        auto* row =
            new TvCcMinHeightLikeComboBoxPanel(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                               wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        auto* box = new wxCheckBox(row, wxID_ANY, label);
        sizer->Add(box);
        row->SetSizer(sizer);
        column->Add(row, 0, wxEXPAND);
        return std::pair{row, box};
    };
    const auto [top, topBox] = makeRow("Top");
    const auto [middle, middleBox] = makeRow("Middle");
    const auto [bottom, bottomBox] = makeRow("Bottom");
    Panel()->SetSizer(column);
    Panel()->Layout();
    guitest::WaitForIdle();
    // The rows need less than the combo-box height and get it.
    EXPECT_EQ(middle->GetBestSize().y, height);
    EXPECT_EQ(middle->GetMinPanelHeight(), height);
    EXPECT_EQ(bottom->GetPosition().y, 2 * height);

    // Hiding the only child hides the row once the event loop ran, and the gap closes.
    middleBox->Hide();
    EXPECT_TRUE(middle->IsShown());
    guitest::WaitForIdle();
    EXPECT_FALSE(middle->IsShown());
    EXPECT_EQ(bottom->GetPosition().y, height);
    middleBox->Show();
    EXPECT_TRUE(middle->IsShown()) << "with its child, before the page is laid out or drawn";
    guitest::WaitForIdle();
    EXPECT_TRUE(middle->IsShown());
    EXPECT_EQ(bottom->GetPosition().y, 2 * height);

    // A hand-made change is undone by the next check; the last child going hides the row.
    top->Hide();
    new wxCheckBox(top, wxID_ANY, "Also");  // a new child posts a check
    guitest::WaitForIdle();
    EXPECT_TRUE(top->IsShown());
    bottomBox->Destroy();
    guitest::WaitForIdle();
    EXPECT_FALSE(bottom->IsShown());

    // A panel that never gets a child is never checked; a taller row keeps its own height; a
    // minimum size raises the best size.
    auto* empty = new TvCcMinSizePanel(Panel(), wxID_ANY, wxPoint(300, 300), wxSize(20, 20),
                                       wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    guitest::WaitForIdle();
    EXPECT_TRUE(empty->IsShown());
    auto* tall =
        new TvCcMinHeightLikeComboBoxPanel(Panel(), wxID_ANY, wxPoint(300, 100), wxDefaultSize,
                                           wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    auto* tallSizer = new wxBoxSizer(wxVERTICAL);
    tallSizer->Add(new wxCheckBox(tall, wxID_ANY, "One"));
    tallSizer->Add(new wxCheckBox(tall, wxID_ANY, "Two"));
    tallSizer->Add(new wxCheckBox(tall, wxID_ANY, "Three"));
    tall->SetSizer(tallSizer);
    // Laid out as a page lays out its rows, so that no check box stays at the panel's first size.
    tall->SetSize(tallSizer->GetMinSize());
    tall->Layout();
    EXPECT_GT(tall->GetBestSize().y, height);
    EXPECT_EQ(tall->GetBestSize().y, tallSizer->GetMinSize().y);
    tall->SetMinPanelSize(wxSize(500, 1));
    EXPECT_EQ(tall->GetBestSize().x, 500);
    EXPECT_EQ(tall->GetMinPanelHeight(), height);  // whatever was set
}

// Rows brought up to date at once, an inner one too, leave the places a fresh layout gives.
TEST_F(MinSizePanelTest, RowsUpdatedAtOnceLeaveTheLayoutOfAFreshPage) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    std::vector<TvCcMinSizePanel*> rows;
    std::vector<wxCheckBox*> boxes;
    const auto makeRow = [&](wxWindow* parent, wxSizer* sizer) {
        auto* row = new TvCcMinHeightLikeComboBoxPanel(parent, wxID_ANY, wxDefaultPosition,
                                                       wxDefaultSize, wxBORDER_NONE, "panel");
        auto* own = new wxBoxSizer(wxVERTICAL);
        boxes.push_back(new wxCheckBox(row, wxID_ANY, "Row"));
        own->Add(boxes.back());
        row->SetSizer(own);
        sizer->Add(row, 0, wxEXPAND);
        rows.push_back(row);
        return row;
    };
    for (int k = 0; k < 4; ++k) makeRow(Panel(), column);
    // The last row holds a row of its own under its check box.
    TvCcMinSizePanel* const inner = makeRow(rows[3], rows[3]->GetSizer());
    Panel()->SetSizer(column);
    Panel()->Layout();
    guitest::WaitForIdle();
    EXPECT_FALSE(TvCcUpdateRowPanels(Panel())) << "nothing changed";

    for (std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) boxes[k]->Hide();
    EXPECT_TRUE(TvCcUpdateRowPanels(Panel()));
    EXPECT_FALSE(rows[0]->IsShown());
    EXPECT_FALSE(rows[2]->IsShown());
    EXPECT_FALSE(inner->IsShown());
    std::vector<wxRect> updated;
    for (wxWindow* window : {static_cast<wxWindow*>(rows[1]), static_cast<wxWindow*>(rows[3]),
                             static_cast<wxWindow*>(boxes[3])})
        updated.push_back(window->GetRect());
    EXPECT_EQ(updated[0].y, 0);
    EXPECT_EQ(updated[1].y, updated[0].GetBottom() + 1);

    rows[3]->InvalidateBestSize();
    Panel()->Layout();
    rows[3]->Layout();
    EXPECT_EQ(rows[1]->GetRect(), updated[0]);
    EXPECT_EQ(rows[3]->GetRect(), updated[1]);
    EXPECT_EQ(boxes[3]->GetRect(), updated[2]);
}

// GTK asks a row once whether it takes the keyboard focus, for the Tab order of its parent: the
// row answers for its children, disabled or hidden ones too, never for itself.
TEST_F(MinSizePanelTest, ARowTakesTheKeyboardFocusForItsFields) {
    struct Case {
        const char* what;
        bool field;
        bool enabled;
        bool shown;
        bool takes;
    } const cases[] = {
        {"a label only", false, true, true, false},
        {"a field", true, true, true, true},
        {"a disabled field", true, false, true, true},
        {"a hidden field", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* row =
            new TvCcMinHeightLikeComboBoxPanel(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                               wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
        new wxStaticText(row, wxID_ANY, "Label");
        if (c.field) {
            auto* field = new wxTextCtrl(row, wxID_ANY, "");
            field->Enable(c.enabled);
            field->Show(c.shown);
        }
        EXPECT_EQ(row->AcceptsFocusFromKeyboard(), c.takes);
        row->Destroy();
    }
}

}  // namespace
