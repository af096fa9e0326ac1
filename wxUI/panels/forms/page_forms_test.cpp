/*
 * Tests the page-specific forms list by sending it the events its editors send, and comparing
 * rows, colors and stored setting afterwards. A test first serves a form list and stores entries
 * in the record, then opens the panel, which turns the entries into rows. Edits go through
 * ChooseForm and TypePages, both built on Send; Rows reads the display and Stored the record, so a
 * test sees whether the two agree. Rows are looked up by name where an edit or a sort may have
 * moved them.
 */
#include <wx/textctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/page_range.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/controls/list_ctrl_event.h"
#include "wxUI/panels/forms/forms_panel_fixture.h"

namespace {

using Entry = std::pair<unsigned, std::string>;   // form id, pages as text
using Row = std::pair<std::string, std::string>;  // form name, pages as text

// 5 and 7 fit the job; 8 is 600 dpi.
constexpr char kForms[] =
    "5\tCover\t1\tA4\t1200\t8\tColor\n"
    "7\tLetterhead\t3\tA4\t1200\t8\tColor\n"
    "8\tLow\t1\tA5\t600\t8\tColor\n";

// The list keeps its two mark colors in an unnamed namespace, so their values are repeated here
// and have to change together.
wxColour const kRed(255, 0, 0);
wxColour const kOrange(255, 128, 0);

class PageFormsTest : public formstest::FormsPanelTest {
protected:
    // Writes straight into the record, past the undo steps and without telling the panel. It
    // therefore belongs before Open, or needs a refresh after it before the rows show the entries.
    void Store(std::vector<Entry> const& entries) {
        PdFormRanges_t list;
        for (Entry const& e : entries) {
            PdRangeOf<unsigned int> entry;
            entry.m_value = e.first;
            PdNormalizePageRangeText(e.second, &entry.m_ranges, kNoPageLimit, 9999, 1);
            list.push_back(entry);
        }
        ASSERT_TRUE(PdEncodeFromList(list, Record().Member<DtPageSpecificForms>().Data(),
                                     DtPageSpecificForms::kSize, nullptr));
    }
    // Uses EXPECT because ASSERT needs a function returning void.
    std::vector<Entry> Stored() {
        PdFormRanges_t list;
        EXPECT_TRUE(PdDecodeToList(Record().Member<DtPageSpecificForms>().Val(),
                                   DtPageSpecificForms::kSize, list));
        std::vector<Entry> entries;
        for (auto const& entry : list)
            entries.emplace_back(entry.m_value, PdRangesToString(entry.m_ranges));
        return entries;
    }
    // In the order resolution, screening mode, color mode: copies of the job's values while
    // entries exist, and 2, 2, 3 once the list is empty.
    std::vector<unsigned> Companions() {
        return {static_cast<unsigned>(Record().Member<DtPageSpecificFormsResolution>().Val()),
                static_cast<unsigned>(Record().Member<DtPageSpecificFormsScreeningMode>().Val()),
                static_cast<unsigned>(Record().Member<DtPageSpecificFormsColorMode>().Val())};
    }
    PdCcListCtrl* List() const { return Find<PdCcListCtrl>("FORMS_LIST_FORMSPERPAGESETTINGS"); }
    // In display order. The hint row does not appear, as the row count leaves it out.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        PdCcListCtrl* list = List();
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            rows.emplace_back(list->GetCellText(row, m_panel->GetFormsColumn()).ToStdString(),
                              list->GetCellText(row, m_panel->GetPagesColumn()).ToStdString());
        return rows;
    }
    // Gives kNone for a name not shown, which the handlers then ignore as a row outside the list.
    std::uint64_t RowOf(std::string const& name) const {
        std::vector<Row> const rows = Rows();
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (rows[k].first == name) return k;
        return TvCcListCtrlEvent::kNone;
    }
    // The handlers compare the event's object with the list and drop anything else, so it has to
    // be set. Processing is synchronous: the edit has taken effect on return, apart from what the
    // panel defers with CallAfter.
    void Send(wxEventType type, std::uint64_t row, std::uint64_t column, wxWindow* choice,
              wxWindow* text) {
        TvCcListCtrlEvent event(type, row, column, choice, text);
        event.SetEventObject(List());
        List()->ProcessWindowEvent(event);
    }
    // The form column's editor as the list opens it on the row, with the form of the id picked
    // (-1: "Off"); the editor as it was filled, for a look at its items.
    void ChooseForm(std::uint64_t row, unsigned id, std::vector<unsigned>* disabled = nullptr) {
        // The test brings its own editor, so BEGIN, which would create one, is not sent.
        auto* editor = new PdCcFormChoice;
        editor->Create(List(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                       wxDefaultValidator, "choice");
        std::uint64_t const column = m_panel->GetFormsColumn();
        // The items exist only after STARTED has filled the editor; selecting by value before it
        // would find nothing.
        Send(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, row, column, editor, nullptr);
        // Starts at 1 to pass over the no-form item in front.
        if (disabled != nullptr)
            for (unsigned k = 1; k < editor->GetCount(); ++k)
                if (editor->IsValueDisabled(editor->GetItemValue(k)))
                    disabled->push_back(static_cast<unsigned>(editor->GetItemValue(k)));
        editor->SetSelection(editor->FindIndexByValue(id), false);
        Send(TVCC_EVT_LIST_CHOICE_EDIT_DONE, row, column, editor, nullptr);
        // Destroyed after DONE has returned; the panel works on its own copy of the chosen form by
        // then.
        editor->Destroy();
    }
    wxTextCtrl* NewTextEditor(wxString const& text) {
        return new wxTextCtrl(List(), wxID_ANY, text);
    }
    // Sends just the end of the edit, so the converter and the length limit are tested as DONE
    // applies them, not as the text control enforces them during typing.
    void TypePages(std::uint64_t row, wxString const& text) {
        wxTextCtrl* editor = NewTextEditor(text);
        Send(TVCC_EVT_LIST_TEXT_EDIT_DONE, row, m_panel->GetPagesColumn(), nullptr, editor);
        editor->Destroy();
    }
};

TEST_F(PageFormsTest, RowsShowTheUsableStoredFormsAndTheUnusableLeaveTheSetting) {
    ServeList(kForms);
    // One entry for each way ApplyPageForms can go: 7 is usable, 8 is listed but unusable, 12 is
    // not listed.
    Store({{7, "1-3"}, {8, "5"}, {12, "9"}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Letterhead", "1-3"}}));
    EXPECT_EQ(Stored(), (std::vector<Entry>{{7, "1-3"}, {12, "9"}}))
        << "the 600 dpi form goes; the form the printer does not list waits for an edit";
    // Dropping form 8 wrote the setting while entries remained, so the companions carry the job's
    // values rather than 2, 2, 3.
    EXPECT_EQ(Companions(), (std::vector<unsigned>{1, 0, 1}));
    EXPECT_TRUE(List()->HasAppendRow());
    EXPECT_EQ(List()->GetAppendRowPrompt(), "Please double-click here to add a page-specific form");
    EXPECT_EQ(List()->GetColumnTitle(m_panel->GetFormsColumn()), "Forms");
    EXPECT_EQ(List()->GetColumnTitle(m_panel->GetPagesColumn()), "Page Number");
}

TEST_F(PageFormsTest, TheColumnsShareTheListOnceAndANewDisplayKeepsTheirWidths) {
    ServeList(kForms);
    Store({{7, "1-3"}});
    ASSERT_NE(Open(), nullptr);
    PdCcListCtrl* const list = List();
    ASSERT_NE(list, nullptr);
    int const width = list->GetClientSize().GetWidth();
    ASSERT_GT(width, 100);
    EXPECT_EQ(list->GetColumnWidth(m_panel->GetFormsColumn()), width / 2);
    EXPECT_EQ(list->GetColumnWidth(m_panel->GetPagesColumn()), width / 2 - 2);

    // Stands in for a drag. The column no longer measures half the list, so the later display must
    // not split again.
    list->SetColumnWidth(m_panel->GetFormsColumn(), 90);
    std::size_t const fetches = RequestsTo(formstest::kListPath);
    m_panel->RefreshPanel(false);
    EXPECT_EQ(list->GetColumnWidth(m_panel->GetFormsColumn()), 90) << "as the user dragged it";
    EXPECT_EQ(list->GetColumnWidth(m_panel->GetPagesColumn()), width / 2 - 2);
    EXPECT_EQ(RequestsTo(formstest::kListPath), fetches + 1) << "fetched again all the same";
}

TEST_F(PageFormsTest, TheLastEditedRangeTakesItsPagesAndOffDeletesTheRow) {
    ServeList(kForms);
    Store({{7, "1-10"}});
    ASSERT_NE(Open(), nullptr);
    // The hint row's index equals the row count, which makes this the row to choose in when adding
    // a form.
    std::uint64_t const hint = List()->GetRowCount();
    // Steps made while opening would otherwise count towards the single one expected from the
    // choice.
    app.ClearUndoSteps();
    ChooseForm(hint, 5);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Letterhead", "1-10"}, {"Cover", ""}}));
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    // The page editor is opened through CallAfter, so it appears only once the event loop has run.
    EXPECT_TRUE(guitest::WaitUntil([this] { return List()->GetCurrentEditor() != nullptr; }))
        << "the new row's pages open for typing";
    // Closes the editor that opened by itself, so the events below do not compete with it.
    List()->EndEdit(TvCcListCtrl::EditEnd::kCancel);

    // Taking 5 out of 1-10 splits the other row's range in two.
    TypePages(RowOf("Cover"), "5");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Letterhead", "1-4,6-10"}, {"Cover", "5"}}));
    EXPECT_EQ(Stored(), (std::vector<Entry>{{7, "1-4,6-10"}, {5, "5"}}));

    // The reversed range is read as 1-10 and covers all that Letterhead has left. That row stands
    // above Cover, so its deletion also tests that the edited row's index moves from 1 to 0.
    TypePages(RowOf("Cover"), "10-1");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Cover", "1-10"}})) << "the emptied row goes";
    EXPECT_EQ(Stored(), (std::vector<Entry>{{5, "1-10"}}));

    // The unsigned form of -1, the value of the "Off" item.
    ChooseForm(RowOf("Cover"), 0xFFFFFFFFu);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Companions(), (std::vector<unsigned>{2, 2, 3}));
}

TEST_F(PageFormsTest, AFormOfAnotherRowIsGreyedInTheEditorAndTypingMarksWhatOthersLose) {
    ServeList(kForms);
    Store({{7, "1-4"}, {5, "6-8"}});
    ASSERT_NE(Open(), nullptr);
    std::vector<unsigned> disabled;
    // Picks the form the row already has, so the rows stay the same and just the disabled items
    // are of interest. Form 5 is disabled for being in another row, 8 by the fitting of forms to
    // the job.
    ChooseForm(RowOf("Letterhead"), 7, &disabled);
    EXPECT_EQ(disabled, (std::vector<unsigned>{5, 8})) << "Cover is used, Low does not fit";

    struct Case {
        char const* typed;
        wxColour cover;
    };
    // Against Cover's 6-8: page 2 takes nothing, 7 leaves 6 and 8, and 5-9 leaves nothing. The
    // harmless case comes first, the worst last, so the cancel below starts from red.
    Case const kCases[] = {
        {"2", wxColour()},
        {"7", kOrange},
        {"5-9", kRed},
    };
    std::uint64_t const row = RowOf("Letterhead");
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.typed);
        wxTextCtrl* editor = NewTextEditor(c.typed);
        Send(TVCC_EVT_LIST_TEXT_EDIT_KEY_UP, row, m_panel->GetPagesColumn(), nullptr, editor);
        EXPECT_EQ(List()->GetRowColour(RowOf("Cover")), c.cover);
        editor->Destroy();
    }
    // No editor is needed here, as a cancel reads the cell. Its 1-4 does not touch 6-8, so the
    // mark goes.
    Send(TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, row, m_panel->GetPagesColumn(), nullptr, nullptr);
    EXPECT_EQ(List()->GetRowColour(RowOf("Cover")), wxColour()) << "the stored text again";
}

TEST_F(PageFormsTest, TypedPagesKeepTheirCharactersAndAtMost2549OfThem) {
    ServeList(kForms);
    Store({{7, "1"}});
    ASSERT_NE(Open(), nullptr);
    struct Case {
        wxString typed;
        std::string pages;
    };
    // 1,300 times "3," makes 2,600 characters. The cut at 2,549 falls on a "3", and the repeated
    // page collapses to a single 3; a 20 in the result would mean the limit came too late.
    wxString longText;
    for (int k = 0; k < 1300; ++k) longText += "3,";
    longText += "20";  // past the 2,549th character
    // The letters vanish and the semicolon becomes a comma; 12000 is brought down to the last
    // page, 9999. The empty text comes last because the check after the loop looks at what it
    // stored.
    Case const kCases[] = {
        {"2-3abc;7", "2-3,7"},
        {"12000", "9999"},
        {longText, "3"},
        {"", ""},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.pages);
        TypePages(0, c.typed);
        EXPECT_EQ(Rows().at(0).second, c.pages);
    }
    EXPECT_EQ(Stored(), (std::vector<Entry>{{7, ""}})) << "a row without pages stays stored";
}

TEST_F(PageFormsTest, ListsTooLongForTheirTextFormTurnRedAndCorruptFieldsReadAsFarAsValid) {
    ServeList(kForms);
    // The odd pages from 1 to 479 are 240 single pages with gaps between them, so they cannot
    // merge into a shorter range.
    std::string odd;
    for (int page = 1; page < 480; page += 2) odd += std::to_string(page) + ",";
    Store({{7, odd}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(List()->GetRowColour(0), kRed);
    // A short range fits again, and the finished edit colors the rows anew.
    TypePages(0, "1-3");
    EXPECT_EQ(List()->GetRowColour(0), wxColour());

    unsigned char* field = Record().Member<DtPageSpecificForms>().Data();
    Store({{7, "1-3"}, {5, "6"}});
    // The second entry's range count claims more than the field holds.
    unsigned long const second = 2 + (4 + 2 + 4);
    // Two bytes lead the field, and the first entry takes 4 + 2 + 4, so the second begins at 12
    // and its range count lies at 16 and 17. Both set to 0xFF claim 65,535 ranges.
    field[second + 4] = 0xFF;
    field[second + 5] = 0xFF;
    m_panel->RefreshForms(false);
    // The entry before the damaged one must survive; what becomes of the second row is left open.
    EXPECT_EQ(Rows().at(0), (Row{"Letterhead", "1-3"}));
}

TEST_F(PageFormsTest, AClickedRowIsPreviewedAndARefetchPreviewsTheLastRowWithPages) {
    ServeList(kForms);
    Store({{5, "4"}, {7, "1-3"}});
    ASSERT_NE(Open(), nullptr);
    // Gives -1 while there is no preview, a value none of the served forms has.
    auto const previewed = [this] {
        return m_panel->GetPreview().pForm != nullptr ? m_panel->GetPreview().pForm->id : -1;
    };
    EXPECT_EQ(previewed(), 7) << "the first display previews the last row with pages";
    // The expected preview is waited for, not read at once. The click may also open the cell's
    // editor, which is closed before the refresh.
    List()->ClickCell(RowOf("Cover"), m_panel->GetPagesColumn());
    EXPECT_TRUE(guitest::WaitUntil([&] { return previewed() == 5; }));
    List()->EndEdit(TvCcListCtrl::EditEnd::kCancel);
    // A new fetch does not keep the clicked form: the preview returns to the last row with pages.
    m_panel->RefreshForms(true);
    EXPECT_EQ(previewed(), 7);
    EXPECT_EQ(m_panel->GetPreview().pSource.get(), List());
}

TEST_F(PageFormsTest, ReadOnlyHasNoHintRowAndNoEditableCell) {
    ServeList(kForms);
    Store({{7, "1-3"}});
    // Set before Open, because the hint row and the cells take their state while the rows are
    // built.
    app.SetLaunchFlags(PdLaunchFlags(kLaunchReadOnly));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(List()->HasAppendRow());
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(List()->IsCellEnabled(0, m_panel->GetFormsColumn()));
    EXPECT_FALSE(List()->IsCellEnabled(0, m_panel->GetPagesColumn()));
    // Opening fetches the form list itself, so the count starts afresh before the button handler
    // is called.
    Web().ClearRequests();
    wxCommandEvent click(wxEVT_BUTTON);
    m_panel->OnGather(click);
    EXPECT_EQ(RequestsTo(formstest::kListPath), 0u) << "the gather button does nothing";
}

}  // namespace
