// The rows of the General panel's user area: the parts' order, proportions and flags, the
// extra items taken over, and a row that asks for the width of all it holds.

#include "wxUI/panels/general/custom_control_row.h"

#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <iterator>
#include <memory>
#include <vector>

#include "wxUI/panels/general/custom_controls_fit.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using CustomControlRowTest = guitest::FrameTest;

// Builds one row with a label, a control and two extra items, then walks down from the returned
// item through the row and its single inner sizer to the label part and control part. The windows
// belong to the panel, so deleting the sizers at the end leaves them alive.
TEST_F(CustomControlRowTest, ALabelKeepsItsWidthAndTheControlWithItsExtrasTakesTheRest) {
    auto* const control = new wxTextCtrl(Panel(), wxID_ANY);
    auto* const label = new wxStaticText(Panel(), wxID_ANY, "Copies");
    auto* const unit = new wxStaticText(Panel(), wxID_ANY, "[1...9999]");
    // One extra holds a window with a left border of 5, the other a 7 by 3 spacer, so both kinds
    // of content are moved into the row.
    std::list<wxSizerItem*> extras{new wxSizerItem(unit, 0, wxLEFT, 5, nullptr),
                                   new wxSizerItem(7, 3, 0, 0, 0, nullptr)};
    std::unique_ptr<wxSizerItem> const item(CreateCustomControlRow(
        control, label, wxSizerFlags(1).Border(wxTOP | wxBOTTOM, 0), extras));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(extras, (std::list<wxSizerItem*>{nullptr, nullptr})) << "taken over";
    EXPECT_EQ(item->GetProportion(), 1);
    // wxEXPAND 0x2000, wxBOTTOM 0x80, wxTOP 0x40 and the reserve bit 0x2 add up to 0x20C2.
    EXPECT_EQ(item->GetFlag(), 0x20C2);
    // The border is 2 although the flags passed in ask for 0: the cell's border does not come from
    // them.
    EXPECT_EQ(item->GetBorder(), 2);

    auto* const row = dynamic_cast<HorzBoxSizerEx*>(item->GetSizer());
    ASSERT_NE(row, nullptr);
    // The typed zero picks the index overload of GetItem; a bare 0 could also be a null window or
    // sizer pointer. 0x2032 is wxEXPAND, wxLEFT, wxRIGHT and the reserve bit.
    EXPECT_EQ(row->GetItem(std::size_t{0})->GetFlag(), 0x2032);
    wxSizer* const inner = row->GetItem(std::size_t{0})->GetSizer();
    ASSERT_EQ(inner->GetItemCount(), 2u);
    EXPECT_EQ(inner->GetItem(std::size_t{0})->GetProportion(), 0) << "label part";
    EXPECT_EQ(GetCustomRowLabelPart(row), inner->GetItem(std::size_t{0})->GetSizer());
    wxSizerItem const* const labelItem = inner->GetItem(std::size_t{0})->GetSizer()->GetItem(label);
    // 0x802 is wxALIGN_CENTER_VERTICAL with the reserve bit.
    EXPECT_EQ(labelItem->GetFlag(), 0x802 | wxRIGHT);
    EXPECT_GT(labelItem->GetBorder(), 0) << "a gap before the control, however long the label";
    EXPECT_EQ(inner->GetItem(1)->GetProportion(), 1) << "control part";
    wxSizer* const controlPart = inner->GetItem(1)->GetSizer();
    ASSERT_EQ(controlPart->GetItemCount(), 3u);
    EXPECT_EQ(controlPart->GetItem(std::size_t{0})->GetWindow(), control);
    EXPECT_EQ(controlPart->GetItem(std::size_t{0})->GetProportion(), 1);
    EXPECT_EQ(controlPart->GetItem(1)->GetWindow(), unit);
    EXPECT_EQ(controlPart->GetItem(1)->GetFlag(), wxLEFT | kPdRowReserve);
    EXPECT_TRUE(controlPart->GetItem(2)->IsSpacer());
    EXPECT_EQ(controlPart->GetItem(2)->GetMinSize(), wxSize(7, 3));

    // A border of 5 on the left and 5 on the right gives the 10; with neither wxTOP nor wxBOTTOM
    // set, the height gains nothing.
    EXPECT_EQ(row->CalcMin().x, inner->CalcMin().x + 10)
        << "the label, the control and its unit whole, with the row's borders";
    EXPECT_EQ(row->CalcMin().y, inner->CalcMin().y);
    // A wxSizerItem deletes the sizer it holds, so the item must let go of it before the
    // unique_ptr frees the item. The delete comes first because GetSizer returns null once
    // detached.
    delete item->GetSizer();
    item->DetachSizer();
}

// The same window passed as label and control must be placed once, as the control; a label without
// a control gives no row at all.
TEST_F(CustomControlRowTest, ALabelThatIsTheControlAndNoControl) {
    auto* const check = new wxStaticText(Panel(), wxID_ANY, "Itself");
    std::list<wxSizerItem*> none;
    std::unique_ptr<wxSizerItem> const item(
        CreateCustomControlRow(check, check, wxSizerFlags(0), none));
    ASSERT_NE(item, nullptr);
    wxSizer* const inner = item->GetSizer()->GetItem(std::size_t{0})->GetSizer();
    EXPECT_EQ(inner->GetItemCount(), 1u) << "no label part";
    EXPECT_EQ(GetCustomRowLabelPart(item->GetSizer()), nullptr);
    delete item->GetSizer();
    item->DetachSizer();
    EXPECT_EQ(CreateCustomControlRow(nullptr, check, wxSizerFlags(0), none), nullptr);
}

TEST_F(CustomControlRowTest, SetSizerItemFlagsReachesEveryDepth) {
    auto* const outer = new wxBoxSizer(wxVERTICAL);
    auto* const nested = new wxBoxSizer(wxHORIZONTAL);
    nested->Add(new wxStaticText(Panel(), wxID_ANY, "a"), 0, wxLEFT, 0);
    outer->Add(nested, 0, wxTOP | kPdRowReserve, 0);
    // The panel owns the outer sizer from here, and with it the nested one, so nothing is deleted
    // by hand.
    Panel()->SetSizer(outer);
    SetSizerItemFlags(outer, kPdRowReserve, 0);
    // The outer item had the bit already; the text inside gets it only if the walk goes on into
    // the nested sizer.
    EXPECT_EQ(nested->GetItem(std::size_t{0})->GetFlag(), wxLEFT | kPdRowReserve);
    SetSizerItemFlags(outer, 0, kPdRowReserve);
    EXPECT_EQ(outer->GetItem(std::size_t{0})->GetFlag(), wxTOP);
    EXPECT_EQ(nested->GetItem(std::size_t{0})->GetFlag(), wxLEFT);
    SetSizerItemFlags(nullptr, kPdRowReserve, 0);
}

}  // namespace

TEST_F(CustomControlRowTest, TheGridsLabelsWrapOnlyWhenTheyDoNotFitAndOnlyAtSpaces) {
    auto* const grid = new wxGridBagSizer(0, 0);
    Panel()->SetSizer(grid);
    struct Case {
        char const* label;
        bool wraps;
    };
    // The second label has no space, so it is never collected for wrapping, however narrow the
    // room.
    Case const kCases[] = {{"Format de l'original", true}, {"Orientation", false}};
    std::vector<wxStaticText*> labels;
    int row = 0;
    for (Case const& c : kCases) {
        labels.push_back(new wxStaticText(Panel(), wxID_ANY, c.label));
        std::list<wxSizerItem*> none;
        std::unique_ptr<wxSizerItem> const item(CreateCustomControlRow(
            new wxWindow(Panel(), wxID_ANY, wxDefaultPosition, wxSize(50, 20)), labels.back(),
            wxSizerFlags(0), none));
        // The grid takes over the row, so the temporary item has to detach it, or both would
        // delete it.
        grid->Add(item->GetSizer(), wxGBPosition(row++, 0));
        item->DetachSizer();
    }
    // Taken before the labels are aligned. Aligning pads the shorter label to the longest, which
    // leaves the widest row, and so this width, unchanged.
    int const whole = grid->GetMinSize().x;
    std::vector<int> const before = {labels[0]->GetBestSize().x, labels[1]->GetBestSize().x};
    // One pixel short is enough: the unwrapped stage fails, wrapping units changes nothing as
    // there are none, and the third stage wraps the labels. The height of 1000 plays no part in
    // fitting texts.
    FitCustomGridTexts(grid, wxSize(whole - 1, 1000));
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        SCOPED_TRACE(kCases[k].label);
        EXPECT_EQ(labels[k]->GetLabel().Contains("\n"), kCases[k].wraps);
        EXPECT_EQ(labels[k]->GetBestSize().x < before[k], kCases[k].wraps);
    }
    EXPECT_EQ(GetCustomRowLabelPart(grid->GetItem(std::size_t{1})->GetSizer())->GetMinSize().x,
              GetCustomRowLabelPart(grid->GetItem(std::size_t{0})->GetSizer())->GetMinSize().x)
        << "the column's labels alike wide";
    // Each fit starts again from the labels on one line, a break turned back into the space it
    // took, so the first stage already fits and the earlier wrap leaves no trace.
    FitCustomGridTexts(grid, wxSize(whole, 1000));
    EXPECT_EQ(labels[0]->GetLabel(), kCases[0].label) << "on one line again where it fits";
    EXPECT_EQ(grid->GetMinSize().x, whole);
}
