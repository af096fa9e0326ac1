// The panels' table: cells edited with the application's bound controls, and page-range columns
// sorted by their pages through real header clicks.
#include "wxUI/binding/list_ctrl.h"

#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

#include "core/features/feature_definitions.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/list_editor.h"

namespace {

using Texts = std::vector<std::string>;

bool Less(const char* a, const char* b) {
    PdCcListCtrl::PageRangeSort order;
    return order.IsLess({0, nullptr, wxString::FromUTF8(a)}, {0, nullptr, wxString::FromUTF8(b)},
                        false);
}

TEST(PageRangeSort, OrdersCellsByTheirPages) {
    const std::string huge(200000, '9');
    const std::string junk = std::string(5000, 'x') + "-;,;-" + std::string(5000, '%');
    struct Case {
        std::string a;
        std::string b;
        bool aLess;
        bool bLess;
    };
    const Case cases[] = {
        {"1-3;5", "1-3;7", true, false},
        {"1-9", "2", true, false},
        {"3-1", "1-3", false, false},
        {"1-3", "1-3,5", true, false},
        {"", "1", true, false},
        {"abc", "1", true, false},
        {"", "abc", false, false},
        {junk, "", false, false},
        {"1-5;3-7", "1-7", false, false},
        {"4,1-2", "1-2,4", false, false},
        {"99999999999999999999", "65534", false, true},
        {"4294967297", "65535", false, false},
        {"-18446744073709551617", "1", false, true},
        {huge, "7", false, true},
        {"1-" + huge, "1-65535", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.substr(0, 40) + " / " + c.b.substr(0, 40));
        EXPECT_EQ(Less(c.a.c_str(), c.b.c_str()), c.aLess);
        EXPECT_EQ(Less(c.b.c_str(), c.a.c_str()), c.bLess);
    }
    PdCcListCtrl::PageRangeSort order;
    EXPECT_TRUE(order.IsLess({0, nullptr, "1"}, {0, nullptr, "2"}, true))
        << "the direction is the list's business";
}

class PdListCtrlTest : public BoundFrameTest {
protected:
    // A page-range column sorted by its pages and a text column, one row per cell text.
    PdCcListCtrl* MakeList(std::vector<const char*> const& pages) {
        auto* list = new PdCcListCtrl;
        EXPECT_TRUE(list->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(360, 330)));
        list->AppendColumn("Pages", 0, 160);
        list->AppendColumn("Paper", 0, 120);
        list->SetColumnUserSort(0, new PdCcListCtrl::PageRangeSort);
        for (const char* text : pages) {
            const std::uint64_t row = list->AppendRow(wxString::FromUTF8(text), nullptr);
            list->SetCellText(row, 1, wxString::Format("p%d", static_cast<int>(row)));
        }
        guitest::WaitForIdle();
        return list;
    }
    static Texts Column(PdCcListCtrl* list, std::uint64_t column) {
        Texts texts;
        for (std::uint64_t row = 0; row < list->GetRowCount(TvCcListModel::kAllRows); ++row)
            texts.push_back(list->GetCellText(row, column).utf8_string());
        return texts;
    }
    static wxPoint CellCentre(PdCcListCtrl* list, std::uint64_t row, std::uint64_t column) {
        wxRect rect;
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
};

TEST_F(PdListCtrlTest, HeaderClicksSortPageRangesBothWays) {
    PdCcListCtrl* list =
        MakeList({"7", "1-3;7", "", "2", "1-9", "abc", "1-3;5", "3-1", "99999999999", "5-3,4"});
    auto sorted = std::make_shared<int>(0);
    list->Bind(TVCC_EVT_LIST_SORTED, [sorted](TvCcListCtrlEvent& event) {
        ++*sorted;
        event.Skip();
    });
    const int header = list->GetHeaderHeight() / 2;
    guitest::Click(list, wxPoint(60, header));
    EXPECT_EQ(list->GetSortColumn(), 0u);
    EXPECT_FALSE(list->IsSortDescending());
    // Cells naming no page first, in their earlier order; a list before the longer one it
    // begins; a page past the page range counts as the last page.
    EXPECT_EQ(Column(list, 0),
              (Texts{"", "abc", "3-1", "1-3;5", "1-3;7", "1-9", "2", "5-3,4", "7", "99999999999"}));
    EXPECT_EQ(Column(list, 1), (Texts{"p2", "p5", "p7", "p6", "p1", "p4", "p3", "p9", "p0", "p8"}))
        << "whole rows move";
    guitest::SaveScreenshot("pd-list-page-ranges-ascending", Frame());

    // Apart, so that the toolkit sees two clicks and not a double click.
    guitest::Click(list, wxPoint(120, header));
    EXPECT_TRUE(list->IsSortDescending());
    EXPECT_EQ(Column(list, 0),
              (Texts{"99999999999", "7", "5-3,4", "2", "1-9", "1-3;7", "1-3;5", "3-1", "", "abc"}));
    EXPECT_TRUE(guitest::WaitUntil([sorted] { return *sorted == 2; }));
    guitest::SaveScreenshot("pd-list-page-ranges-descending", Frame());
}

TEST_F(PdListCtrlTest, CellsAreEditedWithTheBoundTextFieldAndChoice) {
    PdCcListCtrl* list = MakeList({"1", "2-4", "9"});
    list->SetCellKind(1, 0, TvCcListModel::kCellTextEdit);
    list->SetCellKind(2, 1, TvCcListModel::kCellChoice);
    auto typed = std::make_shared<std::vector<std::string>>();
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_DONE, [typed](TvCcListCtrlEvent& event) {
        auto* editor = dynamic_cast<PdCcTextCtrl*>(event.GetTextEditor());
        ASSERT_NE(editor, nullptr);
        typed->push_back(editor->GetValue().utf8_string());
        event.Skip();
    });
    // The first click selects the row, the second edits its cell.
    guitest::Click(list, CellCentre(list, 1, 0) - wxSize(30, 0));
    guitest::Click(list, CellCentre(list, 1, 0) + wxSize(30, 0));
    ASSERT_NE(list->GetCurrentEditor(), nullptr);
    auto* text = dynamic_cast<PdCcTextCtrl*>(list->GetCurrentEditor()->GetEditor());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "2-4");
    ASSERT_TRUE(guitest::WaitUntil([text] { return text->HasFocus(); }));
    guitest::TypeText("5-6");
    guitest::PressKey(WXK_RETURN);
    EXPECT_EQ(*typed, std::vector<std::string>{"5-6"});
    EXPECT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() == nullptr; }));

    // The choice editor is filled as a bound choice is, from the setting's options.
    PrinterDriverApp* const application = &app;
    auto picked = std::make_shared<unsigned long>(0);
    list->Bind(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, [application](TvCcListCtrlEvent& event) {
        event.Skip();
        auto* choice = dynamic_cast<PdCcChoice*>(event.GetChoiceEditor());
        ASSERT_NE(choice, nullptr);
        const bool wasOn = choice->BeginFill(1);
        choice->EndFill(choice->AppendFeatureOptions(gc_dfStaple, application, 0), wasOn);
    });
    list->Bind(TVCC_EVT_LIST_CHOICE_EDIT_DONE, [picked](TvCcListCtrlEvent& event) {
        event.Skip();
        auto* choice = static_cast<TvCcChoice*>(event.GetChoiceEditor());
        *picked = choice->GetItemValue(static_cast<unsigned>(choice->GetSelection()));
    });
    // The first Down highlights the menu's first entry, the second the next one.
    list->CallAfter([] {
        guitest::PressKey(WXK_DOWN);
        guitest::PressKey(WXK_DOWN);
        guitest::PressKey(WXK_RETURN);
    });
    list->BeginCellEdit(2, 1);
    EXPECT_EQ(*picked, 1u);
    EXPECT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() == nullptr; }));
}

TEST_F(PdListCtrlTest, LayoutsMakeTheTableUnderItsOwnName) {
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(new TvCcListCtrlXmlHandler);
        return true;
    }();
    ASSERT_TRUE(s_registered);
    guitest::MemoryResources resources;
    ASSERT_TRUE(resources.Load(
        "<object class=\"TvCcListCtrl\" name=\"TRAYSPPS_LIST_PAGES\" subclass=\"PdCcListCtrl\">"
        "<size>300,120</size></object>"));
    auto* list = dynamic_cast<PdCcListCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "TRAYSPPS_LIST_PAGES", "TvCcListCtrl"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetName(), "TRAYSPPS_LIST_PAGES");
}

}  // namespace
