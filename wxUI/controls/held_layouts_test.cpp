#include "wxUI/controls/held_layouts.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <vector>

#include "wxUI/controls/window_helpers.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// A panel that counts its own layouts.
class CountingPanel : public wxPanel {
public:
    explicit CountingPanel(wxWindow* parent) : wxPanel(parent) {}
    bool Layout() override {
        ++layouts;
        return wxPanel::Layout();
    }
    int layouts = 0;
};

// Two pages of one fixed size side by side in the test's panel, each a column of a button above
// a row panel of two buttons, wide enough for the row's longest labels; the first page a holder.
class HeldLayoutsTest : public guitest::FrameTest {
protected:
    struct Page {
        CountingPanel* page = nullptr;
        wxButton* top = nullptr;
        CountingPanel* row = nullptr;
        wxButton* left = nullptr;
        wxButton* right = nullptr;
    };

    void SetUp() override {
        guitest::FrameTest::SetUp();
        auto* const pages = new wxBoxSizer(wxHORIZONTAL);
        for (Page* page : {&m_held, &m_other}) {
            page->page = new CountingPanel(Panel());
            page->top = new wxButton(page->page, wxID_ANY, "top");
            page->row = new CountingPanel(page->page);
            page->left = new wxButton(page->row, wxID_ANY, "left");
            page->right = new wxButton(page->row, wxID_ANY, "right");
            auto* const row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(page->left);
            row->Add(page->right);
            page->row->SetSizer(row);
            auto* const column = new wxBoxSizer(wxVERTICAL);
            column->Add(page->top);
            column->Add(page->row, 0, wxEXPAND);
            page->page->SetSizer(column);
            page->page->SetMinSize(wxSize(300, 80));
            pages->Add(page->page);
        }
        Panel()->SetSizer(pages);
        Panel()->Layout();
        guitest::WaitForIdle();
        TvCcHoldLayoutsWhileHidden(m_held.page);
    }

    // Where each window of the page is, in its parent.
    static std::vector<wxRect> Rects(Page const& page) {
        return {page.top->GetRect(), page.row->GetRect(), page.left->GetRect(),
                page.right->GetRect()};
    }
    // A button narrower than its label and padding: its row was laid out too narrow.
    static void ExpectRoomForEachButton(Page const& page) {
        for (wxButton const* button : {page.top, page.left, page.right})
            EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
    }
    // The same change on both pages, each relaid out.
    void Relabel(const char* label) {
        for (Page* page : {&m_held, &m_other}) {
            page->left->SetLabel(label);
            EXPECT_TRUE(TvCcRelayout(page->left));
        }
    }

    Page m_held;
    Page m_other;

private:
    // Both pages measure their buttons at their end padding, whenever the frame clock ticks:
    // the settings dialog settles the styles of the pages it fills (settled_styles.h), these
    // pages go without transitions.
    guitest::NoStyleTransitions const m_noTransitions;
};

TEST_F(HeldLayoutsTest, NullWindowsHoldNothing) {
    TvCcHoldLayoutsWhileHidden(nullptr);
    EXPECT_FALSE(TvCcHoldRelayout(nullptr));
    EXPECT_FALSE(TvCcLayoutOrHold(nullptr));
    TvCcRunHeldLayouts(nullptr);
    EXPECT_FALSE(TvCcHoldsLayouts(nullptr));
    TvCcHeldLayoutsKept const kept(nullptr);
}

// Shown again, the holder's windows are where the page laid out at once put its own.
TEST_F(HeldLayoutsTest, AHiddenHolderLaysOutItsChangesOnceWhenItShows) {
    m_held.page->Hide();
    std::vector<wxRect> const before = Rects(m_held);
    m_held.row->layouts = m_other.row->layouts = 0;
    for (const char* label : {"a longer left", "a longer left still", "the longest left"})
        Relabel(label);
    EXPECT_EQ(Rects(m_held), before) << "nothing moved while hidden";
    EXPECT_EQ(m_held.row->layouts, 0);
    EXPECT_EQ(m_other.row->layouts, 3);
    EXPECT_TRUE(TvCcHoldsLayouts(m_held.page));
    EXPECT_FALSE(TvCcHoldsLayouts(m_other.page));

    m_held.page->Show();
    EXPECT_FALSE(TvCcHoldsLayouts(m_held.page));
    EXPECT_EQ(m_held.row->layouts, 1) << "three relayouts of one window run once";
    Panel()->Layout();
    EXPECT_NE(Rects(m_held), before);
    EXPECT_EQ(Rects(m_held), Rects(m_other));
    ExpectRoomForEachButton(m_held);
    ExpectRoomForEachButton(m_other);
}

TEST_F(HeldLayoutsTest, WindowsNotInAHiddenHolderLayOutAtOnce) {
    m_other.page->Hide();
    m_held.row->layouts = m_other.row->layouts = 0;
    EXPECT_FALSE(TvCcHoldRelayout(m_other.left)) << "the other page is no holder";
    EXPECT_FALSE(TvCcHoldRelayout(m_held.left)) << "the holder shows";
    Relabel("a longer left");
    EXPECT_EQ(m_other.row->layouts, 1);
    EXPECT_EQ(m_held.row->layouts, 1);
    EXPECT_FALSE(TvCcHoldsLayouts(m_held.page));
    m_other.page->Show();
    Panel()->Layout();
    EXPECT_EQ(Rects(m_held), Rects(m_other));
}

TEST_F(HeldLayoutsTest, AHiddenWindowGivesItsRoomBackNowAndLaysItselfOutWhenItShows) {
    m_held.row->Hide();
    m_held.row->layouts = m_held.page->layouts = 0;
    EXPECT_TRUE(TvCcRelayout(m_held.row));
    EXPECT_EQ(m_held.row->layouts, 0) << "its own layout waits";
    EXPECT_EQ(m_held.page->layouts, 1) << "its room is given back";
    EXPECT_TRUE(TvCcHoldsLayouts(m_held.row));

    // Shown while its page is hidden, the row's layout moves on to the page.
    m_held.page->Hide();
    m_held.row->Show();
    EXPECT_EQ(m_held.row->layouts, 0);
    EXPECT_FALSE(TvCcHoldsLayouts(m_held.row));
    EXPECT_TRUE(TvCcHoldsLayouts(m_held.page));
    m_held.page->Show();
    EXPECT_EQ(m_held.row->layouts, 1);
}

TEST_F(HeldLayoutsTest, AKeptHolderRunsItsLayoutsOnlyWhenAsked) {
    m_held.page->Hide();
    Relabel("a longer left");
    m_held.row->layouts = 0;
    {
        TvCcHeldLayoutsKept const kept(m_held.page);
        m_held.page->Show();
        EXPECT_TRUE(TvCcHoldsLayouts(m_held.page));
        EXPECT_EQ(m_held.row->layouts, 0);
        m_held.right->SetLabel("a longer right");
        m_other.right->SetLabel("a longer right");
        EXPECT_TRUE(TvCcRelayout(m_held.right)) << "held while kept, though shown";
        EXPECT_TRUE(TvCcRelayout(m_other.right));
        EXPECT_EQ(m_held.row->layouts, 0);
    }
    Panel()->Layout();
    int const placed = m_held.row->layouts;
    TvCcRunHeldLayouts(m_held.page);
    EXPECT_FALSE(TvCcHoldsLayouts(m_held.page));
    EXPECT_EQ(m_held.row->layouts, placed + 1) << "two relayouts in one row: one layout";
    EXPECT_EQ(Rects(m_held), Rects(m_other));

    // A window destroyed while held is dropped.
    m_held.page->Hide();
    EXPECT_TRUE(TvCcRelayout(m_held.right));
    delete m_held.right;
    m_held.page->Show();
    EXPECT_FALSE(TvCcHoldsLayouts(m_held.page));
    EXPECT_EQ(m_held.row->layouts, placed + 1);
}

}  // namespace
