#include "wxUI/controls/choice.h"

#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "wxUI/testing/gui_harness.h"

namespace {

class ChoiceTest : public guitest::FrameTest {
private:
    // A frame that has just taken the focus fades its text from the backdrop's grey, lighter
    // than ink, to its own colour over the theme's transition; the pixels read are the end's.
    guitest::NoStyleTransitions const m_noTransitions;
};

TEST_F(ChoiceTest, ItemsTellTheirKeywordsAndTips) {
    auto* choice = new TvCcChoice;
    choice->Create(Panel(), wxID_ANY);
    choice->AppendItem("Letter", choice->NewItemData(std::uint64_t{0}, "Letter", "8.5 x 11 in"));
    choice->AppendItem(
        "A4", choice->NewItemData(std::uint64_t{1}, static_cast<const char*>(nullptr), ""));
    choice->AppendItem("plain", nullptr);
    EXPECT_EQ(choice->GetSelectedKeyword(), nullptr);
    choice->SetSelection(0);
    EXPECT_STREQ(choice->GetSelectedKeyword(), "Letter");
    choice->SetSelection(1);
    EXPECT_STREQ(choice->GetSelectedKeyword(), "");
    choice->SetSelection(2);
    EXPECT_EQ(choice->GetSelectedKeyword(), nullptr);
    EXPECT_EQ(choice->GetItemKeyword(0), "Letter");
    EXPECT_EQ(choice->GetItemKeyword(2), "");
    EXPECT_EQ(choice->GetItemToolTip(0), "8.5 x 11 in");
    EXPECT_EQ(choice->GetItemToolTip(1), "");
    EXPECT_TRUE(choice->HideValue(0));
    EXPECT_TRUE(choice->ShowValue(0));
    EXPECT_EQ(choice->GetItemToolTip(0), "8.5 x 11 in") << "kept while hidden";
    EXPECT_EQ(choice->GetItemToolTip(9), "");
}

TEST_F(ChoiceTest, ItemsGoIntoTheToolkitsRowsWithTheirTextAtTheirPlace) {
    auto* choice = new TvCcChoice;
    choice->Create(Panel(), wxID_ANY);
    const wxString wide = wxString::FromUTF8("用紙サイズ Größe");
    choice->AppendItem("B", nullptr);
    choice->AppendItem(wide, nullptr);
    choice->InsertItem("A", 0, nullptr);
    choice->InsertItem("M", 2, nullptr);
    // The rows the drop-down list and the box draw.
    GtkTreeModel* const model = gtk_combo_box_get_model(GTK_COMBO_BOX(choice->GetHandle()));
    std::vector<std::string> rows;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more;
         more = gtk_tree_model_iter_next(model, &row)) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &row, 0, &text, -1);
        rows.emplace_back(text != nullptr ? text : "(none)");
        g_free(text);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"A", "B", "M", std::string(wide.utf8_str())}));
    choice->SetSelection(3);
    EXPECT_EQ(choice->GetStringSelection(), wide);
    EXPECT_EQ(choice->FindString("M"), 2);
}

TEST_F(ChoiceTest, EnableAndShowAllItems) {
    auto* choice = new TvCcChoice;
    choice->Create(Panel(), wxID_ANY);
    for (std::uint64_t value = 0; value < 6; ++value) {
        choice->AppendItem(wxString::Format("%d", int(value)), choice->NewItemData(value, "", ""));
    }
    for (std::uint64_t value : {4u, 1u, 3u}) EXPECT_TRUE(choice->DisableValue(value));
    for (std::uint64_t value : {5u, 0u, 3u}) EXPECT_TRUE(choice->HideValue(value));
    choice->EnableAllItems();
    choice->ShowAllItems();
    ASSERT_EQ(choice->GetCount(), 6u);
    for (unsigned i = 0; i < 6; ++i) {
        EXPECT_EQ(choice->GetItemValue(i), i);
        EXPECT_FALSE(choice->IsValueDisabled(i)) << i;
        EXPECT_FALSE(choice->IsValueHidden(i)) << i;
    }
}

TEST_F(ChoiceTest, TheLabelWindowFollowsAtOnce) {
    auto* choice = new TvCcChoice;
    choice->Create(Panel(), wxID_ANY);
    auto* label = new wxStaticText(Panel(), wxID_ANY, "Paper size");
    choice->Show(false);
    Panel()->Enable(false);
    choice->SetLabelWindow(label);
    EXPECT_FALSE(label->IsShown());
    EXPECT_FALSE(label->IsThisEnabled()) << "the control's effective state, parents included";
    Panel()->Enable(true);
    choice->Show(true);
    choice->Enable(true);
    EXPECT_TRUE(label->IsShown());
    EXPECT_TRUE(label->IsThisEnabled());
    choice->SetLabelWindow(nullptr);
    choice->Show(false);
    EXPECT_TRUE(label->IsShown()) << "unlinked";
    EXPECT_EQ(choice->GetLabelWindow(), nullptr);
}

// A layout's width holds items up to it; one that fits its widest item widens for a longer one,
// past a largest width too (the General page's), the others keep the layout's width.
TEST_F(ChoiceTest, OnlyAChoiceThatFitsItsWidestItemWidensForIt) {
    struct Case {
        char const* item;
        bool fits;
        bool capped;  // at most the layout's width
        bool widens;
    };
    char const* const longer = "An item far longer than the choice the layout made";
    Case const cases[] = {
        {"Short", true, false, false}, {longer, true, false, true}, {longer, false, false, false},
        {"Short", true, true, false},  {longer, true, true, true},  {longer, false, true, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.capped ? ", capped" : ""));
        auto* choice = new TvCcChoice;
        choice->Create(Panel(), wxID_ANY, wxDefaultPosition, wxSize(200, -1));
        choice->Append(c.item);
        choice->SetSelection(0);
        if (c.capped) choice->SetMaxSize(wxSize(200, -1));
        if (c.fits) choice->FitWidestItem();
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL);
        Panel()->SetSizer(row);
        Panel()->Layout();
        ASSERT_TRUE(guitest::WaitForLayout(choice));
        EXPECT_EQ(choice->GetSize().x > 200, c.widens);
        if (c.widens) {
            EXPECT_GT(choice->GetSize().x, choice->GetTextExtent(c.item).x);
        }
        Panel()->SetSizer(nullptr);
        choice->Destroy();
    }
}

// The columns between the shown item's last ink and the arrow's first, in the choice's middle
// rows; -1 when the choice shows no two runs of ink.
int GapBeforeTheArrow(wxWindow* parent, wxChoice* choice) {
    wxImage const pixels = guitest::CaptureWindow(parent);
    if (!pixels.IsOk()) return -1;
    wxRect const rect = choice->GetRect();
    auto const inked = [&](int x) {
        return guitest::CountPixels(pixels, wxRect(x, rect.y + 8, 1, rect.height - 16),
                                    guitest::IsInk) > 0;
    };
    int x = rect.GetRight();
    while (x > rect.x && !inked(x)) --x;
    while (x > rect.x && inked(x)) --x;
    int const arrow = x + 1;
    while (x > rect.x && !inked(x)) --x;
    return x > rect.x ? arrow - x - 1 : -1;
}

// A choice that fits its widest item leaves that item a gap before the arrow where its row has
// room, and no more; in a row without room it keeps the toolkit's width for the item, and it
// narrows again when the room goes.
TEST_F(ChoiceTest, TheWidestItemKeepsAGapFromTheArrowWhereTheRowHasRoom) {
    auto* holder = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 60));
    auto* choice = new TvCcChoice;
    choice->Create(holder, wxID_ANY, wxDefaultPosition, wxSize(200, -1));
    choice->Append("An item far longer than the choice the layout made");
    choice->SetSelection(0);
    choice->FitWidestItem();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(choice, 0, wxEXPAND);
    holder->SetSizer(column);
    int const natural = choice->GetMinSize().x;
    ASSERT_GT(natural, 200);
    struct Step {
        char const* what;
        int width;
        bool room;
    };
    Step const steps[] = {
        {"without room", natural, false},
        {"room", 600, true},
        {"without room again", natural, false},
        {"room again", 600, true},
    };
    int tight = -1;
    for (Step const& step : steps) {
        SCOPED_TRACE(step.what);
        holder->SetSize(step.width, 60);
        holder->Layout();
        ASSERT_TRUE(guitest::WaitForLayout(holder));
        int const gap = GapBeforeTheArrow(holder, choice);
        EXPECT_GT(gap, 0) << "the item whole";
        if (step.room) {
            EXPECT_GT(gap, tight);
            EXPECT_LT(choice->GetSize().x, step.width) << "a gap, not the row";
        } else {
            EXPECT_EQ(choice->GetSize().x, natural) << "the toolkit's width for the item";
            tight = gap;
        }
    }
}

// Choices with the same items share the height the toolkit measured once; another font is
// measured again.
TEST_F(ChoiceTest, TheBestHeightFollowsTheItemsFont) {
    auto const bestHeight = [this](int points) {
        auto* choice = new TvCcChoice;
        choice->Create(Panel(), wxID_ANY);
        if (points != 0) choice->SetFont(wxFont(wxFontInfo(points)));
        for (char const* item : {"Letter", "A4", "Tabloid"}) choice->Append(item);
        return choice->GetBestSize().y;
    };
    int const plain = bestHeight(0);
    EXPECT_GT(plain, 0);
    EXPECT_EQ(bestHeight(0), plain);
    EXPECT_GT(bestHeight(30), plain) << "a larger font";
}

// The sizes GTK gives the cell that shows the choice's item: its widths and its height at its
// natural width.
struct CellSizes {
    int minimumWidth = 0;
    int naturalWidth = 0;
    int height = 0;
    bool operator==(CellSizes const&) const = default;
};

std::ostream& operator<<(std::ostream& out, CellSizes const& sizes) {
    return out << sizes.minimumWidth << "/" << sizes.naturalWidth << " x " << sizes.height;
}

CellSizes MeasureCell(wxChoice* choice) {
    GtkWidget* const cell = gtk_bin_get_child(GTK_BIN(choice->GetHandle()));
    // Measured anew: GTK keeps the last sizes of a cell whose other rows changed.
    gtk_widget_queue_resize(cell);
    CellSizes sizes;
    gtk_widget_get_preferred_width(cell, &sizes.minimumWidth, &sizes.naturalWidth);
    int minimumHeight = 0;
    gtk_widget_get_preferred_height_for_width(cell, sizes.naturalWidth, &minimumHeight,
                                              &sizes.height);
    return sizes;
}

// A choice measured by wx keeps the sizes GTK's fit to every item gives the cell of a choice
// made afresh with its items, while the user picks items and after its items or font change.
TEST_F(ChoiceTest, AMeasuredChoiceKeepsTheCellSizesOfEveryItem) {
    struct Step {
        char const* name;
        std::function<void(TvCcChoice*)> change;
    };
    wxString const wide = wxString::FromUTF8("用紙サイズ Größe wide item");
    Step const steps[] = {
        {"measured", [](TvCcChoice*) {}},
        {"the shortest shown", [](TvCcChoice* c) { c->SetSelection(1); }},
        {"none shown", [](TvCcChoice* c) { c->SetSelection(wxNOT_FOUND); }},
        {"a wider item", [&](TvCcChoice* c) { c->Append(wide + wide); }},
        {"the widest gone", [](TvCcChoice* c) { c->Delete(c->GetCount() - 1); }},
        {"an item renamed", [](TvCcChoice* c) { c->SetString(1, "A longer A4 now"); }},
        {"a larger font", [](TvCcChoice* c) { c->SetFont(wxFont(wxFontInfo(20))); }},
    };
    for (bool const fits : {false, true}) {
        auto* choice = new TvCcChoice;
        choice->Create(Panel(), wxID_ANY);
        if (fits) choice->FitWidestItem();
        for (wxString const& item : {wxString("Letter"), wxString("A4"), wide})
            choice->Append(item);
        choice->SetSelection(0);
        for (Step const& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (fits ? ", fits its widest item" : ""));
            step.change(choice);
            choice->InvalidateBestSize();
            (void)choice->GetBestSize();
            (void)choice->GetMinSize();
            // Never measured by wx: GTK fits its cell to every item.
            auto* fresh = new wxChoice(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       choice->GetStrings());
            fresh->SetFont(choice->GetFont());
            fresh->SetSelection(choice->GetSelection());
            EXPECT_EQ(MeasureCell(choice), MeasureCell(fresh));
            fresh->Destroy();
        }
        choice->Destroy();
    }
}

TEST_F(ChoiceTest, CreatedFromResourcesByClassName) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"wxPanel\" name=\"choices\">"
                       "<object class=\"wxChoice\" name=\"choice\" subclass=\"TvCcChoice\"/>"
                       "</object>"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(Panel(), "choices");
    ASSERT_NE(panel, nullptr);
    auto* choice = dynamic_cast<TvCcChoice*>(panel->FindWindow("choice"));
    ASSERT_NE(choice, nullptr);
    choice->AppendItem("x", choice->NewItemData(std::uint64_t{3}, "x", ""));
    EXPECT_EQ(choice->FindIndexByKeyword("x"), 0);
}

}  // namespace
