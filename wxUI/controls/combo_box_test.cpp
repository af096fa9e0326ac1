/*
 * Checks the combo box's keyword lookup, its label, its clearing and its creation from XRC. The
 * fixture fills one combo box and counts its selection and text events, and the tests compare
 * those counts with what the control shows. Counts run on through a test unless it resets them, so
 * each expectation depends on the calls before it.
 */
#include "wxUI/controls/combo_box.h"

#include <wx/xrc/xmlres.h>

#include <memory>

#include "wxUI/testing/gui_harness.h"

namespace {

class ComboBoxTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        m_combo = new TvCcComboBox;
        m_combo->Create(Panel(), wxID_ANY, "", wxPoint(10, 10));
        // The count is read before each append, so the values 0 to 3 equal the positions. "Bond"
        // stands at 1 and 3 to give a duplicate keyword.
        for (const char* keyword : {"Plain", "Bond", "Thick", "Bond"}) {
            m_combo->AppendItem(wxString("Paper ") + keyword,
                                m_combo->NewItemData(m_combo->GetCount(), keyword, ""));
        }
        // The handlers hold their own references to the counters, so these stay valid for as long
        // as the handlers do.
        auto selected = m_selected;
        auto texts = m_texts;
        m_combo->Bind(wxEVT_COMBOBOX, [selected](wxCommandEvent&) { ++*selected; });
        m_combo->Bind(wxEVT_TEXT, [texts](wxCommandEvent&) { ++*texts; });
        guitest::WaitForIdle();
    }

    TvCcComboBox* m_combo = nullptr;
    std::shared_ptr<int> m_selected = std::make_shared<int>(0);
    std::shared_ptr<int> m_texts = std::make_shared<int>(0);
};

TEST_F(ComboBoxTest, SetValueSelectsByKeywordOrSetsTheText) {
    struct Case {
        const char* what;
        int selectedBefore;
        wxString textBefore;
        wxString text;
        bool notify;
        int selection;
        wxString shown;
        int selectedEvents;
        int textEvents;
    };
    // With item 0 selected, "thick" equals no keyword, so the match stays -1; the selection is not
    // negative, so the early return is passed, the text replaced and one text event sent.
    const Case cases[] = {
        {"a keyword selects its item", -1, "", "Thick", true, 2, "Paper Thick", 1, 0},
        {"the last of two items with the keyword", 0, "", "Bond", true, 3, "Paper Bond", 1, 0},
        {"case matters", 0, "", "thick", true, -1, "thick", 0, 1},
        {"no event without notify", -1, "", "Thick", false, 2, "Paper Thick", 0, 0},
        {"the text already shown, nothing selected", -1, "Custom", "Custom", true, -1, "Custom", 0,
         0},
        {"an item selected: the text is set", 1, "", "Custom", true, -1, "Custom", 0, 1},
        {"odd text", -1, "", "A & B\t" + wxString::FromUTF8("紙"), true, -1,
         "A & B\t" + wxString::FromUTF8("紙"), 0, 1},
    };
    for (const Case& c : cases) {
        m_combo->SetSelection(c.selectedBefore);
        if (c.selectedBefore < 0) m_combo->ChangeValue(c.textBefore);
        // Lets the preparation's events arrive before the counters are zeroed, so that the counts
        // belong to SetValue alone.
        guitest::WaitForIdle();
        *m_selected = 0;
        *m_texts = 0;
        m_combo->SetValue(c.text, c.notify);
        guitest::WaitForIdle();
        EXPECT_EQ(m_combo->GetSelection(), c.selection) << c.what;
        EXPECT_EQ(m_combo->GetValue(), c.shown) << c.what;
        EXPECT_EQ(*m_selected, c.selectedEvents) << c.what;
        EXPECT_EQ(*m_texts, c.textEvents) << c.what;
    }
}

TEST_F(ComboBoxTest, SetLabelLeavesTheText) {
    m_combo->ChangeValue("field");
    m_combo->SetLabel("Caption", false);
    EXPECT_EQ(m_combo->GetLabel(), "Caption");
    EXPECT_EQ(m_combo->GetValue(), "field");
    EXPECT_EQ(*m_texts, 0);
    m_combo->SetLabel("Other", true);
    // The count is cumulative: ChangeValue and the call without notify added nothing. The event is
    // handled before SetLabel returns, so no wait is needed.
    EXPECT_EQ(*m_texts, 1);
    EXPECT_EQ(m_combo->GetValue(), "field");
}

TEST_F(ComboBoxTest, ClearEmptiesTheFieldAndForgetsValues) {
    m_combo->SetSelection(1);
    EXPECT_TRUE(m_combo->DisableValue(0));
    EXPECT_TRUE(m_combo->HideValue(2));
    EXPECT_EQ(m_combo->GetPopupMenu(), nullptr);
    // Both wxTextEntry and wxItemContainer declare Clear, so the test calls it through each base.
    wxTextEntry* entry = m_combo;
    entry->Clear();
    EXPECT_EQ(m_combo->GetValue(), "");
    EXPECT_EQ(m_combo->GetCount(), 0u);
    EXPECT_FALSE(m_combo->IsValueDisabled(0));
    EXPECT_FALSE(m_combo->IsValueHidden(2));
    // Hides value 2 anew, giving the second Clear something to forget.
    m_combo->AppendItem("x", m_combo->NewItemData(std::uint64_t{2}, "x", ""));
    EXPECT_TRUE(m_combo->HideValue(2));
    wxItemContainer* items = m_combo;
    items->Clear();
    EXPECT_FALSE(m_combo->IsValueHidden(2)) << "also through the item list";
}

TEST_F(ComboBoxTest, CreatedFromResourcesByClassName) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"wxPanel\" name=\"combos\">"
                       "<object class=\"wxComboBox\" name=\"combo\" subclass=\"TvCcComboBox\"/>"
                       "</object>"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(Panel(), "combos");
    ASSERT_NE(panel, nullptr);
    // The cast succeeds only if XRC made the subclass by its registered name.
    auto* combo = dynamic_cast<TvCcComboBox*>(panel->FindWindow("combo"));
    ASSERT_NE(combo, nullptr);
    combo->AppendItem("x", combo->NewItemData(std::uint64_t{3}, "x", ""));
    EXPECT_EQ(combo->FindIndexByValue(3), 0);
}

}  // namespace
