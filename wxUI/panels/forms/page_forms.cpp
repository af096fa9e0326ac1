// The page-specific forms list of the Forms panel: one row per stored form with the pages it is
// printed on, edited in place; the last edited range takes its pages from every other row.

#include <wx/textctrl.h>

#include "app/printer_driver_app.h"
#include "app/set_instances.h"
#include "core/features/l10n_ids.h"
#include "core/model/page_range.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/list_ctrl_event.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/forms/form_choice.h"
#include "wxUI/panels/forms/forms_panel.h"

namespace {

using Row = std::uint64_t;
// Stands for "no cell" in rows and columns alike; HitTest results are compared against it for
// both.
constexpr Row kNoRow = TvCcListCtrlEvent::kNone;
// Upper bound handed to the range normalizer: a typed 12000 ends up as 9999.
constexpr unsigned short kLastPage = 9999;
// What the page editor admits: the shared converter of page ranges, and this many characters.
constexpr unsigned long kMaxPageText = 2549;
constexpr std::int32_t kHintAppendRow = 2;
constexpr std::int32_t kDropDownArrows = 2;
// Red also covers the whole list when the stored entries do not fit their text form, see
// ColourPageFormRows.
wxColour const kLostAllPages(255, 0, 0);
wxColour const kLostSomePages(255, 128, 0);

// The page cells hold text, so code that needs ranges gets them again through here. The text is
// normalized on the way: "10-1" reads as 1-10, and an empty text gives an empty list.
PdPageRanges_t ParsePages(wxString const& text) {
    PdPageRanges_t ranges;
    PdNormalizePageRangeText(text.ToStdString(wxConvUTF8), &ranges, kNoPageLimit, kLastPage, 1);
    return ranges;
}

wxString PagesText(PdPageRanges_t const& ranges) {
    return wxString::FromUTF8(PdRangesToString(ranges));
}

// Decodes the record into a list of its own, so a caller may erase or cut entries without touching
// the setting until StorePageForms writes it back.
PdFormRanges_t StoredEntries(PrinterDriverApp& app) {
    PdFormRanges_t entries;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(app.GetCoreData().Member<DtPageSpecificForms>().Val(),
                         DtPageSpecificForms::kSize, entries);
    return entries;
}

}  // namespace

// The pointer belongs to the row and dies with the next SetRowForm or DeleteFormRow on it. The
// hint row and kNoRow both lie past the row count and give null, as does a row appended without
// data.
DeviceForm const* FormsPanel::RowForm(Row row) const {
    if (m_pPageFormsList == nullptr || row >= m_pPageFormsList->GetRowCount()) return nullptr;
    return static_cast<DeviceForm const*>(m_pPageFormsList->GetRowData(row));
}

// The row owns a heap copy of the form as its row data. The new copy goes in before the old one is
// deleted, so the row does not point to freed memory in between. An equal form changes nothing,
// the name cell included.
void FormsPanel::SetRowForm(Row row, DeviceForm const& form) {
    DeviceForm const* const held = RowForm(row);
    if (held != nullptr && *held == form) return;
    m_pPageFormsList->SetRowData(row, new DeviceForm(form));
    delete held;
    m_pPageFormsList->SetCellText(row, m_nFormsColumn, wxString::FromUTF8(form.name));
}

// Rows with a form are removed through here, as the row data is a raw pointer this code has to
// delete. It is fetched before the removal, because afterwards the same index names the next row
// or none. A row without a form is fine: deleting null does nothing.
void FormsPanel::DeleteFormRow(Row row) {
    DeviceForm const* const held = RowForm(row);
    m_pPageFormsList->DeleteRow(row);
    delete held;
}

// Finds the list, builds its two columns and connects the editing events. If the list is not
// there, the member stays null and the rest of the panel's page-form code returns early;
// MarkOverlaps and TakePagesFromOtherRows leave that check to their caller.
void FormsPanel::InitializePageForms(PrinterDriverApp& app) {
    m_pPageFormsList = static_cast<PdCcListCtrl*>(
        TvCcFindWindow("FORMS_LIST_FORMSPERPAGESETTINGS", this, wxCLASSINFO(PdCcListCtrl)));
    if (m_pPageFormsList == nullptr) return;
    PdCcListCtrl& list = *m_pPageFormsList;
    m_nFormsColumn =
        list.AppendColumn(app.LocalizeFeature(L10N_FORMS_LIST_PPSFORMS_FORM), wxALIGN_LEFT, -2);
    m_nPagesColumn =
        list.AppendColumn(app.LocalizeFeature(L10N_FORMS_LIST_PPSFORMS_PAGES), wxALIGN_LEFT, -2);
    list.SetColumnDefaultKind(m_nFormsColumn, TvCcListModel::kCellChoice);
    list.SetColumnDefaultKind(m_nPagesColumn, TvCcListModel::kCellTextEdit);
    // Compared as plain text, "10" would come before "2", so this column gets a comparison of its
    // own.
    list.SetColumnSortMode(m_nPagesColumn, TvCcListModel::kSortUser);
    list.SetColumnUserSort(m_nPagesColumn, new PdCcListCtrl::PageRangeSort);
    list.SetDropDownArrowMode(kDropDownArrows);
    list.SetSelectionMode(0);
    // Bound on the list itself, since mouse and size events do not travel up to the parent window.
    // The handlers begin with Skip so that the list still does its own work on them.
    list.Bind(wxEVT_LEFT_DOWN, &FormsPanel::OnPageFormsMouse, this);
    list.Bind(wxEVT_SIZE, &FormsPanel::OnPageFormsSize, this);
    list.Bind(TVCC_EVT_LIST_TEXT_EDIT_STARTED, &FormsPanel::OnPageTextEditor, this);
    list.Bind(TVCC_EVT_LIST_TEXT_EDIT_KEY_UP, &FormsPanel::OnPageTextEditor, this);
    list.Bind(TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, &FormsPanel::OnPageTextEditor, this);
    list.Bind(TVCC_EVT_LIST_TEXT_EDIT_DONE, &FormsPanel::OnPageTextEditor, this);
    list.Bind(TVCC_EVT_LIST_CHOICE_EDIT_BEGIN, &FormsPanel::OnFormChoiceEditor, this);
    list.Bind(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, &FormsPanel::OnFormChoiceEditor, this);
    list.Bind(TVCC_EVT_LIST_CHOICE_EDIT_DONE, &FormsPanel::OnFormChoiceEditor, this);
    using Listener = LocalizationMemberListener<FormsPanel, void (FormsPanel::*)(PrinterDriverApp*,
                                                                                 unsigned long)>;
    app.AddLocalizationListener(
        TvSharedPointer<LocalizationListener>(new Listener(this, &FormsPanel::LocalizePageForms)),
        false, static_cast<unsigned long>(-1));
    // The icon sits across the list's upper left corner: for a list at (50, 80) it moves to (43,
    // 73).
    if (PdCcConstraintIcon* icon = PdAttachPageIcon(*this, m_pPageFormsList,
                                                    app.GetCoreData().Member<DtPageSpecificForms>(),
                                                    PdIconPlacement(kConstraintIconAtOffset)))
        icon->Move(m_pPageFormsList->GetPosition() + wxPoint(-7, -7));
}

// Gives the columns half the client width each, less 2 pixels on the second: 401 pixels become 200
// and 198. m_nSplitWidth remembers the width last shared out, which is how a later call tells its
// own split from a dragged one.
void FormsPanel::SizePageFormColumns() {
    if (m_pPageFormsList == nullptr) return;
    PdCcListCtrl& list = *m_pPageFormsList;
    int const width = list.GetClientSize().GetWidth();
    // Shown before its layout settled, the list shares a width it does not keep: the split
    // follows the list until the user drags a column, and never overrides what they dragged.
    bool const split = list.GetColumnWidth(m_nFormsColumn) == m_nSplitWidth / 2 &&
                       list.GetColumnWidth(m_nPagesColumn) == m_nSplitWidth / 2 - 2;
    // The first usable width is split whatever the columns measure. Later a new split needs both
    // an untouched old one and a changed width: 150 and 148 from a 300 pixel list become 200 and
    // 198 at 400, but a column dragged to 90 stays at 90.
    if (width <= 0 || (bColumnsSized && (!split || width == m_nSplitWidth))) return;
    bColumnsSized = true;
    m_nSplitWidth = width;
    list.SetColumnWidth(m_nFormsColumn, width / 2);
    list.SetColumnWidth(m_nPagesColumn, width / 2 - 2);
}

void FormsPanel::OnPageFormsSize(wxSizeEvent& event) {
    event.Skip();
    SizePageFormColumns();
}

// Runs as the localization listener registered in InitializePageForms, so it may meet a panel
// without the list.
void FormsPanel::LocalizePageForms(PrinterDriverApp* app, unsigned long) {
    if (app == nullptr || m_pPageFormsList == nullptr) return;
    m_pPageFormsList->SetColumnTitle(m_nFormsColumn,
                                     app->LocalizeFeature(L10N_FORMS_LIST_PPSFORMS_FORM));
    m_pPageFormsList->SetColumnTitle(m_nPagesColumn,
                                     app->LocalizeFeature(L10N_FORMS_LIST_PPSFORMS_PAGES));
    // A read-only list has no hint row, and setting the mode without this test would give it one.
    if (m_pPageFormsList->HasAppendRow())
        m_pPageFormsList->SetAppendRowMode(
            kHintAppendRow, app->LocalizeFeature(L10N_FORMS_HINT_FORMSPERPAGESETTINGS));
}

// Rebuilds the rows from the stored setting. A usable form gets a row; a listed but unusable one
// leaves the setting; one the printer has not listed stays stored without a row. With 7 usable, 8
// unusable and 12 unlisted, the list shows 7 and the setting keeps 7 and 12. Existing rows are
// refilled by position, and the surplus at the end is deleted.
void FormsPanel::ApplyPageForms(PrinterDriverApp& app) {
    if (m_pPageFormsList == nullptr) return;
    PdCcListCtrl& list = *m_pPageFormsList;
    TvCcListCtrl::UpdateLock const lock(&list);
    PdFormRanges_t entries = StoredEntries(app);
    bool changed = false;
    Row row = 0;
    // The loop head does not advance: erase already returns the following entry, and a step on top
    // of it would skip that one.
    for (auto entry = entries.begin(); entry != entries.end();) {
        DeviceForm const* const form = FindDeviceForm(entry->m_value);
        if (form == nullptr) {
            ++entry;
            continue;
        }
        if (!IsFormUsable(form)) {
            entry = entries.erase(entry);
            changed = true;
            continue;
        }
        if (row >= list.GetRowCount()) list.AppendRow(nullptr);
        SetRowForm(row, *form);
        // SetRowForm leaves the cell alone when the form is the same, so the name is written here
        // in either case.
        list.SetCellText(row, m_nFormsColumn, wxString::FromUTF8(form->name));
        list.SetCellText(row, m_nPagesColumn, PagesText(entry->m_ranges));
        ++row;
        ++entry;
    }
    while (list.GetRowCount() > row) DeleteFormRow(list.GetRowCount() - 1);
    bool const editable = !app.IsReadOnly() && !app.IsVaskMode();
    if (!editable)
        for (Row disabled = 0; disabled < list.GetRowCount(); ++disabled)
            for (std::size_t column : {m_nFormsColumn, m_nPagesColumn})
                list.EnableCell(disabled, column, false);
    // Hint row and editing go together, as choosing a form in the hint row is what adds an entry.
    list.SetAppendRowMode(
        editable ? kHintAppendRow : TvCcListModel::kNoAppendRow,
        editable ? app.LocalizeFeature(L10N_FORMS_HINT_FORMSPERPAGESETTINGS) : wxString());
    // The setting is written only when an entry was dropped, so merely showing the list adds no
    // undo step from here.
    if (changed)
        StorePageForms(entries);
    else
        ColourPageFormRows();
    // Sorting comes last because the loop above addresses rows by position; a sort in between
    // would move rows already filled.
    list.Resort();
}

// The reverse of ApplyPageForms: reads the entries back from the rows, in the order shown. A form
// whose page cell is empty still gives an entry, with no ranges, and so stays in the setting.
void FormsPanel::CollectPageForms(PdFormRanges_t& entries) const {
    entries.clear();
    if (m_pPageFormsList == nullptr) return;
    for (Row row = 0; row < m_pPageFormsList->GetRowCount(); ++row) {
        DeviceForm const* const form = RowForm(row);
        // A row appended with null data has no form until SetRowForm gives it one.
        if (form == nullptr) continue;
        PdRangeOf<unsigned int> entry;
        entry.m_value = PdFormId(form);
        entry.m_ranges = ParsePages(m_pPageFormsList->GetCellText(row, m_nPagesColumn));
        entries.push_back(std::move(entry));
    }
}

// Writes the entries together with the resolution, screening mode and color mode that accompany
// them, as one change. The block starts zeroed, so bytes the encoder does not fill compare equal
// to a record written the same way.
void FormsPanel::StorePageForms(PdFormRanges_t const& entries) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    unsigned char block[DtPageSpecificForms::kSize] = {};
    // A list too long for the member keeps the entries that fit.
    (void)PdEncodeFromList(entries, block, sizeof block, nullptr);
    PdCoreData const& record = app->GetCoreData();
    // With entries, the companions copy the job's current values, except that a color mode of 0 is
    // stored as 1. Without entries they take the fixed values 2, 2 and 3.
    bool const any = !entries.empty();
    auto const colour = static_cast<unsigned>(record.Member<DtColorMode>().Val());
    PdPageSpecificFormsGroup_t values(
        block,
        static_cast<PdPageSpecificFormsResolution_e>(
            any ? static_cast<unsigned>(record.Member<DtResolution>().Val()) : 2u),
        static_cast<PdPageSpecificFormsScreeningMode_e>(
            any ? static_cast<unsigned>(record.Member<DtScreeningMode>().Val()) : 2u),
        static_cast<PdPageSpecificFormsColorMode_e>(any ? (colour == 0 ? 1u : colour) : 3u),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A block equal to the stored one is flagged as not valid in the group; the three companions
    // still go along.
    if (std::equal(block, block + sizeof block, record.Member<DtPageSpecificForms>().Val()))
        PdSetMultiValueMemberValid<PdPageSpecificFormsGroup_t, DtPageSpecificForms>(values, false);
    // One NewAction for the whole group: choosing a form for a new row makes a single undo step.
    app->SetValuesWithUndo(PdSetMode_e::NewAction, values);
}

// Called after each finished edit, when the rows are the truth and the setting follows them.
// Callers must have brought the cells up to date first, since the pages are read from their text.
void FormsPanel::PageFormsChanged() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || m_pPageFormsList == nullptr) return;
    EndListEditing();
    PdFormRanges_t entries;
    CollectPageForms(entries);
    // Until the printer has answered once, entries of forms it has not listed stay, less the
    // pages the rows take.
    if (!m_bFormsKnown) {
        // Rows win over unlisted forms. If a row now holds 1-4, an unlisted form stored with 3-9
        // keeps 5-9, and one stored with 2-3 drops out.
        PdPageRanges_t taken;
        for (PdRangeOf<unsigned int> const& entry : entries)
            taken.insert(taken.end(), entry.m_ranges.begin(), entry.m_ranges.end());
        for (PdRangeOf<unsigned int> entry : StoredEntries(*app)) {
            // A listed form is represented by its row, or the user has just deleted it; adding its
            // stored entry would double it or bring it back.
            if (FindDeviceForm(entry.m_value) != nullptr) continue;
            PdRemoveRanges(entry.m_ranges, taken);
            if (!entry.m_ranges.empty()) entries.push_back(std::move(entry));
        }
    }
    StorePageForms(entries);
    ColourPageFormRows();
}

// The verdict concerns the list as a whole, so all rows get the same color: red if the entries do
// not fit their text form, otherwise the default, which is what an empty wxColour stands for. This
// replaces overlap marks left from typing.
void FormsPanel::ColourPageFormRows() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || m_pPageFormsList == nullptr) return;
    PdFormRanges_t forms;
    std::list<std::string> lines;
    bool const fits = PdGetPageSpecificFormsLines(app->GetCoreData(), forms, lines);
    wxColour const colour = fits ? wxColour() : kLostAllPages;
    for (Row row = 0; row < m_pPageFormsList->GetRowCount(); ++row)
        m_pPageFormsList->SetRowColour(row, colour);
}

// Searches upwards in display order and passes over rows without pages. The result belongs to its
// row, so it holds only until that row changes.
DeviceForm const* FormsPanel::FindLastPageForm() const {
    if (m_pPageFormsList == nullptr) return nullptr;
    // The test comes before the decrement, so the unsigned index ends at row 0 and an empty list
    // is not entered.
    for (Row row = m_pPageFormsList->GetRowCount(); row-- > 0;) {
        DeviceForm const* const form = RowForm(row);
        if (form == nullptr) continue;
        PdPageRanges_t const ranges =
            ParsePages(m_pPageFormsList->GetCellText(row, m_nPagesColumn));
        if (!ranges.empty() && ranges.front().IsValid()) return form;
    }
    return nullptr;
}

void FormsPanel::OnPageFormsMouse(wxMouseEvent& event) {
    event.Skip();
    if (m_pPageFormsList == nullptr) return;
    Row row = kNoRow;
    Row column = kNoRow;
    m_pPageFormsList->HitTest(event.GetX(), event.GetY(), row, column);
    if (row == kNoRow || column == kNoRow || m_pPageFormsList->IsAppendRow(row)) return;
    ShowPreview(RowForm(row), m_pPageFormsList);
}

// Shows what finishing the edit would cost the other rows, without changing their text. With a row
// at 6-8, typing 7 leaves 6 and 8 and turns it orange, 5-9 leaves nothing and turns it red, and 2
// does not touch it.
void FormsPanel::MarkOverlaps(Row editedRow, PdPageRanges_t const& ranges) {
    PdCcListCtrl& list = *m_pPageFormsList;
    TvCcListCtrl::UpdateLock const lock(&list);
    for (Row row = 0; row < list.GetRowCount(); ++row) {
        if (row == editedRow || !list.IsRowShown(row)) continue;
        PdPageRanges_t left = ParsePages(list.GetCellText(row, m_nPagesColumn));
        // Clearing matters as much as marking: the previous key may have colored this row for
        // pages no longer typed.
        if (!PdRangesIntersect(left, ranges)) {
            list.SetRowColour(row, wxColour());
            continue;
        }
        PdRemoveRanges(left, ranges);
        list.SetRowColour(row, left.empty() ? kLostAllPages : kLostSomePages);
    }
}

// Carries out what MarkOverlaps announced. Rows are visited from the bottom, so a deletion shifts
// only rows already done. The edited row's index is passed by reference and drops by one for each
// row deleted above it: editing row 1 to 1-10 while row 0 holds 1-4,6-10 deletes row 0 and leaves
// the edited row at 0.
void FormsPanel::TakePagesFromOtherRows(Row& editedRow, PdPageRanges_t const& ranges) {
    PdCcListCtrl& list = *m_pPageFormsList;
    for (Row row = list.GetRowCount(); row-- > 0;) {
        if (row == editedRow) continue;
        PdPageRanges_t left = ParsePages(list.GetCellText(row, m_nPagesColumn));
        // Deletion is reached through an overlap, so a row that had no pages to begin with stays.
        if (PdRangesIntersect(left, ranges)) {
            PdRemoveRanges(left, ranges);
            if (left.empty()) {
                DeleteFormRow(row);
                if (row < editedRow) --editedRow;
                continue;
            }
            list.SetCellText(row, m_nPagesColumn, PagesText(left));
        }
        list.SetRowColour(row, wxColour());
    }
}

// Follows a page edit through its stages: setup of the editor, marks while typing, marks taken
// back on cancel, and the final change. Other columns and the hint row are ignored.
void FormsPanel::OnPageTextEditor(TvCcListCtrlEvent& event) {
    event.Skip();
    if (m_pPageFormsList == nullptr || event.GetEventObject() != m_pPageFormsList) return;
    Row row = event.GetRow();
    if (m_pPageFormsList->IsAppendRow(row) || row >= m_pPageFormsList->GetRowCount() ||
        event.GetColumn() != m_nPagesColumn)
        return;
    auto* const editor = dynamic_cast<wxTextCtrl*>(event.GetTextEditor());
    wxEventType const type = event.GetEventType();
    if (type == TVCC_EVT_LIST_TEXT_EDIT_STARTED) {
        if (editor == nullptr) return;
        // SetValidator clones what it is given, so the shared converter itself is not handed over.
        editor->SetValidator(*TvCcGetTextConverter(kTvCcTextPageRanges));
        editor->SetMaxLength(kMaxPageText);
        editor->SelectAll();
    } else if (type == TVCC_EVT_LIST_TEXT_EDIT_KEY_UP ||
               type == TVCC_EVT_LIST_TEXT_EDIT_CANCELLED) {
        // After a cancel the cell's own text counts again, so marks caused by the abandoned typing
        // disappear.
        wxString const text = type == TVCC_EVT_LIST_TEXT_EDIT_KEY_UP && editor != nullptr
                                  ? editor->GetValue()
                                  : m_pPageFormsList->GetCellText(row, m_nPagesColumn);
        MarkOverlaps(row, ParsePages(text));
    } else if (type == TVCC_EVT_LIST_TEXT_EDIT_DONE && editor != nullptr) {
        // The limit is applied again because SetMaxLength restricts typing, not text set by code.
        // The cut comes before the conversion, so what lies beyond it cannot contribute a page.
        wxString const typed = editor->GetValue().Left(kMaxPageText);
        PdPageRanges_t const ranges =
            ParsePages(TvCcConvertText(typed, TvCcGetTextConverter(kTvCcTextPageRanges)));
        // The cell is written before PageFormsChanged, which collects the pages from the cells.
        // Taking pages may lower `row`, and the color is then reset at the new index.
        m_pPageFormsList->SetCellText(row, m_nPagesColumn, PagesText(ranges));
        TakePagesFromOtherRows(row, ranges);
        m_pPageFormsList->SetRowColour(row, wxColour());
        PageFormsChanged();
    }
}

// Supplies the choice on BEGIN unless the event already carries one, fills it on STARTED and
// applies the selection on DONE. The hint row is accepted in either column.
void FormsPanel::OnFormChoiceEditor(TvCcListCtrlEvent& event) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || m_pPageFormsList == nullptr || event.GetEventObject() != m_pPageFormsList)
        return;
    PdCcListCtrl& list = *m_pPageFormsList;
    wxEventType const type = event.GetEventType();
    if (type == TVCC_EVT_LIST_CHOICE_EDIT_BEGIN) {
        if (event.GetChoiceEditor() == nullptr) event.SetChoiceEditor(new PdCcFormChoice);
        return;
    }
    auto* const editor = dynamic_cast<PdCcFormChoice*>(event.GetChoiceEditor());
    Row row = event.GetRow();
    bool const appendRow = list.IsAppendRow(row);
    if (editor == nullptr || (!appendRow && event.GetColumn() != m_nFormsColumn)) return;
    if (type == TVCC_EVT_LIST_CHOICE_EDIT_STARTED) {
        DeviceForm const* const own = appendRow ? nullptr : RowForm(row);
        editor->SetFormsPanel(this);
        editor->InsertNoFormItem(app, L10N_OPT_JOBFORM_NOFORM);
        editor->FillForms(m_deviceForms, PdFormId(own));
        // Forms held by other rows are disabled, which keeps a form to one row; the row's own form
        // stays selectable.
        PdFormRanges_t entries;
        CollectPageForms(entries);
        for (PdRangeOf<unsigned int> const& entry : entries)
            if (FindDeviceForm(entry.m_value) != nullptr && entry.m_value != PdFormId(own))
                editor->DisableValue(entry.m_value);
        return;
    }
    if (type != TVCC_EVT_LIST_CHOICE_EDIT_DONE) return;
    // Null means the no-form item. In the hint row there is then nothing to add; in an existing
    // row it deletes the row.
    DeviceForm const* const chosen = editor->GetSelectedForm();
    if (appendRow && chosen == nullptr) return;
    // The choice's item may go with the edit: the row takes its copy first.
    std::unique_ptr<DeviceForm> const form =
        chosen != nullptr ? std::make_unique<DeviceForm>(*chosen) : nullptr;
    if (appendRow) row = list.AppendRow(nullptr);
    if (form == nullptr) {
        DeleteFormRow(row);
        PageFormsChanged();
        ShowPreview(nullptr, &list);
        return;
    }
    SetRowForm(row, *form);
    PageFormsChanged();
    // The sort may move the row, so its index goes in and the new position comes back for
    // everything that follows.
    std::vector<Row> indexes{row};
    list.Resort(&indexes);
    row = indexes.front();
    list.EnsureVisible(row);
    if (appendRow) {
        wxWeakRef<PdCcListCtrl> const weak(&list);
        // Opening the page editor waits until the current event is done, as the choice edit is
        // still finishing here. By then the list may be destroyed or the row gone, hence the weak
        // reference and the second range test.
        CallAfter([weak, row, this] {
            if (weak.get() != nullptr && row < weak->GetRowCount())
                weak->BeginTextEdit(row, m_nPagesColumn);
        });
    }
    ShowPreview(form.get(), &list);
}
