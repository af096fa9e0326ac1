// The Trays per-page panel's page list: columns, rows from the per-page list and back, what each
// cell shows and when it is disabled, validation with its row colours, and deleting rows.

#include <wx/button.h>

#include <algorithm>
#include <memory>

#include "app/printer_driver_app.h"
#include "core/constraints/accessory_limits.h"
#include "core/constraints/feed_direction.h"
#include "core/constraints/page_tray_expansion.h"
#include "core/constraints/per_page_availability.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/features/option_label.h"
#include "core/model/final_page_size.h"
#include "core/model/media_data.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"
#include "wxUI/controls/bell.h"
#include "wxUI/panels/trays_pps/trays_pps_panel.h"

namespace {

struct ColumnRow {
    unsigned long title;
    std::int32_t editor;  // the list's cell kind
};

constexpr ColumnRow kColumns[kPpsColumnCount] = {
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPRINTTYPE, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PAGES, TvCcListModel::kCellTextEdit},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PPSSOURCE, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PAPERPROFILE, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PAPERSIZE, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_DIRECTION, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PPSMULTIPLEINSERTIONS, TvCcListModel::kCellTextEdit},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPUNCH, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PPSSTAPLE, TvCcListModel::kCellChoice},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_PPSFINISHSTAPLING, TvCcListModel::kCellCheckBox},
    {L10N_TRAYSPPS_LIST_PPSTRAYS_GLOSSY, TvCcListModel::kCellChoice},
};

constexpr int kDeleteKey = 127;

wxColour ColourOfState(int state) {
    switch (state) {
        case kPpsRowValid:
            return wxColour();
        case kPpsRowLosesPages:
        case kPpsRowNoPages:
            return wxColour(255, 128, 0);
        default:
            return *wxRED;
    }
}

wxString OptionLabel(PrinterDriverApp& app, PdEnumFeature const& feature, unsigned long value) {
    if (value >= feature.optionCount) return wxString();
    return app.LocalizeFeature(PdGetOptionLabelId(feature, value));
}

template <typename E>
requires std::is_enum_v<E> wxString OptionLabel(PrinterDriverApp& app, PdEnumFeature const& feature,
                                                E value) {
    return OptionLabel(app, feature, PdNumberOf(value));
}

PdRangeOf<PdTrayData>* DataOf(void* data) { return static_cast<PdRangeOf<PdTrayData>*>(data); }

// A field that ends early is shown as far as it decoded.
void DecodeEntries(PdCoreData const& core, PdTrayRanges_t& entries) {
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(core.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::kSize,
                         entries, core.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue,
                         false);
}

}  // namespace

bool TraysPpsPanel::IsEnvelopeBody() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return false;
    PdCoreData const& core = app->GetCoreData();
    return PdGetMediaData(PdEnumOfNumber<PdInputSlot_e>(core.Member<DtInputSlot>().Val()), core)
               .m_nType == PdMediaTypeAuto_e::kEnvelope;
}

bool TraysPpsPanel::HasPostInserter() {
    PrinterDriverApp* const app = GetApp();
    return app != nullptr && PdGetFirstAvailablePostInserter(app->GetInstallableOptions(),
                                                             nullptr) != PdUniversalTray_None;
}

std::uint64_t TraysPpsPanel::ColumnOf(long listColumn) const {
    for (unsigned k = 0; k < kPpsColumnCount; ++k)
        if (m_columns[k] >= 0 && m_columns[k] == listColumn) return k;
    return TvCcListModel::kNone;
}

void TraysPpsPanel::SetupColumns() {
    PdCcListCtrl* const list = m_pList.get();
    PrinterDriverApp* const app = GetApp();
    if (list == nullptr || app == nullptr) return;
    for (unsigned k = 0; k < kPpsColumnCount; ++k) {
        wxString const title = app->LocalizeFeature(kColumns[k].title);
        if (m_columns[k] >= 0) {
            list->SetColumnTitle(static_cast<std::uint64_t>(m_columns[k]), title);
            continue;
        }
        auto const column = list->AppendColumn(title, 0, -1);
        m_columns[k] = static_cast<long>(column);
        list->SetColumnDefaultKind(column, kColumns[k].editor);
        if (k == kPpsColumnPages) list->SetColumnUserSort(column, new PdCcListCtrl::PageRangeSort);
        if (k == kPpsColumnSheets) list->SetColumnSortMode(column, TvCcListModel::kSortNumeric);
    }
    PdInstallableOptions const& options = app->GetInstallableOptions();
    bool const envelope = IsEnvelopeBody();
    bool const booklet = app->GetCoreData().Member<DtLayout>() == PdLayout_e::kBooklet;
    bool const staple = app->GetCoreData().Member<DtStaple>() != PdStaple_e::kNone;
    auto const set = [&](PdPpsColumn_e column, bool shown, bool enabled) {
        auto const index = static_cast<std::uint64_t>(m_columns[column]);
        list->ShowColumn(index, shown);
        list->EnableColumn(index, enabled);
    };
    set(kPpsColumnProfile, true, !envelope);
    set(kPpsColumnPunch, PdIsPunchAllowed(&options), !envelope && !booklet);
    set(kPpsColumnStaple, PdIsStapleAllowed(&options), !envelope && !booklet);
    set(kPpsColumnFinishStapling, PdIsStapleAllowed(&options), !envelope && staple);
    set(kPpsColumnGlossy, true, !envelope);
}

void TraysPpsPanel::ReadPageTrays(PdTrayRanges_t& entries) const {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    DecodeEntries(app->GetCoreData(), entries);
}

bool TraysPpsPanel::WritePageTrays(PdTrayRanges_t const& entries) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return false;
    ++m_nWriteNesting;
    bool const stored = app->SetPageSpecificTraysWithUndo(entries, PdSetMode_e::NewAction);
    --m_nWriteNesting;
    if (stored) return true;
    TvCcBell();
    RefillFromRecord();
    return false;
}

PdRangeOf<PdTrayData>* TraysPpsPanel::GetRowData(std::uint64_t row) const {
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr || row >= list->GetRowCount()) return nullptr;
    return DataOf(list->GetRowData(row));
}

int TraysPpsPanel::GetRowState(std::uint64_t row) const {
    return row < m_rowStates.size() ? m_rowStates[row] : kPpsRowNotAllowed;
}

long TraysPpsPanel::GetColumnValue(PdRangeOf<PdTrayData> const* entry, long column) const {
    if (entry == nullptr || column < 0) return -1;
    PdTrayData const& data = entry->m_value;
    switch (ColumnOf(column)) {
        case kPpsColumnType:
            return PdNumberOf(data.m_nPrintType);
        case kPpsColumnTray:
            return PdNumberOf(data.m_nTray);
        case kPpsColumnSheets:
            return data.m_nSheets;
        case kPpsColumnPunch:
            return PdNumberOf(data.m_nPunch);
        case kPpsColumnStaple:
            return PdNumberOf(data.m_nStaple);
        case kPpsColumnFinishStapling:
            return PdNumberOf(data.m_nFinishStapling);
        case kPpsColumnFeedDir:
            return PdNumberOf(data.m_nFeedDir);
        case kPpsColumnGlossy:
            return PdNumberOf(data.m_nGlossy);
        case kPpsColumnProfile:
            return data.m_nPaperProfile;
        default:
            return -1;
    }
}

void TraysPpsPanel::AppendEntryRow(PdRangeOf<PdTrayData> const& entry, bool shown) {
    PdCcListCtrl* const list = m_pList.get();
    auto owned = std::make_unique<PdRangeOf<PdTrayData>>(entry);
    std::uint64_t const row = list->AppendRow(owned.release());
    if (!shown) list->ShowRow(row, false);
    UpdateRow(row);
}

void TraysPpsPanel::FillList(PdTrayRanges_t const& entries) {
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr) return;
    EndListEditing();
    TvCcListCtrl::UpdateLock const lock(list);
    SetupColumns();
    std::vector<std::uint64_t> remembered;
    list->GetRows(remembered, TvCcListModel::kSelectedRows);
    std::size_t const selectedCount = remembered.size();
    remembered.push_back(list->GetFocusRow());
    remembered.push_back(list->GetAnchorRow());
    ClearRows();
    for (PdRangeOf<PdTrayData> const& entry : entries) {
        PdTrayData const& data = entry.m_value;
        if (!data.IsTab()) {
            AppendEntryRow(entry, true);
            continue;
        }
        bool const onBody = data.m_tabData.PageMode() == PdTPPSPageMode_e::kNoTab;
        PdTPPSInsert_e const insert = data.m_tabData.Insertion();
        if (insert != PdTPPSInsert_e::kBefore) AppendEntryRow(entry, onBody);
        short position = 0;
        if (insert != PdTPPSInsert_e::kOff) {
            for (PdTrayData const& sheet : data.m_insertedSheets) {
                PdRangeOf<PdTrayData> row{sheet, entry.m_ranges};
                row.m_value.m_nPrintType = insert == PdTPPSInsert_e::kBefore
                                               ? PdPPSPrintType_e::kInsertTabBefore
                                               : PdPPSPrintType_e::kInsertTabAfter;
                row.m_value.m_nPosition = static_cast<unsigned short>(position++);
                row.m_value.m_insertedSheets.clear();
                AppendEntryRow(row, true);
            }
        }
        if (insert == PdTPPSInsert_e::kBefore) AppendEntryRow(entry, onBody);
    }
    UpdateButtons();
    ValidateRows(TvCcListModel::kNone, nullptr);
    list->Resort(&remembered);
    std::uint64_t const anchor = remembered.back();
    remembered.pop_back();
    std::uint64_t const focus = remembered.back();
    remembered.pop_back();
    if (anchor < list->GetRowCount()) list->SetFocusRow(anchor, true);
    if (focus < list->GetRowCount()) list->SetFocusRow(focus, false);
    for (std::size_t k = 0; k < selectedCount; ++k)
        if (remembered[k] < list->GetRowCount()) list->SelectRow(remembered[k], 1, false);
}

void TraysPpsPanel::CollectRows(PdTrayRanges_t& entries) {
    PdCcListCtrl* const list = m_pList.get();
    entries.clear();
    if (list == nullptr) return;
    EndListEditing();
    for (std::uint64_t row = 0; row < list->GetRowCount(); ++row) {
        PdRangeOf<PdTrayData> const* data = GetRowData(row);
        if (data == nullptr || PdIsPpsSheetRow(data->m_value)) continue;
        entries.push_back(*data);
        PdTrayData& entry = entries.back().m_value;
        if (entry.m_nPrintType != PdPPSPrintType_e::kTab || entry.m_insertedSheets.empty())
            continue;
        unsigned short removed = 0;
        unsigned short j = 0;
        for (auto sheet = entry.m_insertedSheets.begin(); sheet != entry.m_insertedSheets.end();
             ++j) {
            PdRangeOf<PdTrayData> const* found = nullptr;
            for (std::uint64_t other = 0; other < list->GetRowCount() && found == nullptr;
                 ++other) {
                PdRangeOf<PdTrayData> const* candidate = GetRowData(other);
                if (candidate != nullptr && PdIsPpsSheetRow(candidate->m_value) &&
                    candidate->m_value.m_nPosition == j && !candidate->m_ranges.empty() &&
                    !data->m_ranges.empty() &&
                    candidate->m_ranges.front().m_nFrom == data->m_ranges.front().m_nFrom)
                    found = candidate;
            }
            if (found == nullptr) {
                sheet = entry.m_insertedSheets.erase(sheet);
                ++removed;
                continue;
            }
            sheet->m_nPunch = found->m_value.m_nPunch;
            sheet->m_nStaple = found->m_value.m_nStaple;
            sheet->m_nFinishStapling = found->m_value.m_nFinishStapling;
            sheet->m_nGlossy = found->m_value.m_nGlossy;
            sheet->m_nPosition = static_cast<unsigned short>(j - removed);
            ++sheet;
        }
        if (entry.m_insertedSheets.empty()) {
            entry.m_tabData.SetPageMode(PdTPPSPageMode_e::kTab);
            entry.m_tabData.SetInsertion(PdTPPSInsert_e::kOff);
        }
    }
}

void TraysPpsPanel::UpdateRow(std::uint64_t row) {
    PdCcListCtrl* const list = m_pList.get();
    PrinterDriverApp* const app = GetApp();
    PdRangeOf<PdTrayData> const* entry = GetRowData(row);
    if (list == nullptr || app == nullptr || entry == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    PdTrayData const& data = entry->m_value;
    bool const tab = data.IsTab();
    bool const t = tab && PdAreTabsDisabled(core);
    bool const p = tab && data.m_tabData.PageMode() != PdTPPSPageMode_e::kNoTab;
    bool const tabOnTab = tab && data.m_tabData.PageMode() == PdTPPSPageMode_e::kTab;
    bool const secondTab = data.m_tabData.TabType() == PdTPPSTabType_e::kTab2;
    auto const cell = [&](PdPpsColumn_e column, wxString const& text, bool disabled) {
        auto const index = static_cast<std::uint64_t>(m_columns[column]);
        list->SetCellText(row, index, text);
        list->SetCellKind(row, index, kColumns[column].editor);
        list->SetCellState(row, index, disabled ? 2 : 0);
    };

    wxString type = OptionLabel(*app, gc_dfPPSPrintType, data.m_nPrintType);
    if (app->IsVaskMode() && data.m_nPrintType == PdPPSPrintType_e::kInsertTabAfter) {
        type = OptionLabel(*app, gc_dfPPSPrintType, PdPPSPrintType_e::kInsertBlankSheet);
    } else if (app->IsVaskMode() && data.m_nPrintType == PdPPSPrintType_e::kInsertTabBefore) {
        bool const fromFirst = !entry->m_ranges.empty() && entry->m_ranges.front().m_nFrom == 1;
        type = fromFirst ? OptionLabel(*app, gc_dfPPSPrintType,
                                       PdPPSPrintType_e::kInsertBlankBeforeFstPage)
                         : app->LocalizeFeature(L10N_OPT_PPSPRINTTYPE_INSERTBLANKSHEETBEFORE);
    }
    cell(kPpsColumnType, type, t || tab);

    wxString tray = data.m_nTray == kNoPPSInputSlot
                        ? wxString()
                        : OptionLabel(*app, gc_dfPPSInputSlot, data.m_nTray);
    if (tabOnTab) {
        unsigned long const value =
            secondTab ? core.Member<DtTab2Tray>().Val() : core.Member<DtTab1Tray>().Val();
        tray = OptionLabel(*app, secondTab ? gc_dfTab2Tray : gc_dfTab1Tray, value);
    }
    cell(kPpsColumnTray, tray, t || p);

    bool const bookletFirst = data.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage &&
                              core.Member<DtLayout>() == PdLayout_e::kBooklet && !data.IsPITray();
    cell(kPpsColumnSheets,
         data.m_nSheets == 0 ? wxString() : wxString::Format("%u", data.m_nSheets),
         t || tab || bookletFirst);
    bool const punchUnit =
        app->GetInstallableOptions().Member<DtPunchUnit>() != PdPunchUnit_e::kNone;
    cell(kPpsColumnPunch, OptionLabel(*app, gc_dfPPSPunch, data.m_nPunch), t || (tab && punchUnit));
    cell(kPpsColumnStaple, OptionLabel(*app, gc_dfPPSStaple, data.m_nStaple), t);
    cell(kPpsColumnFinishStapling,
         OptionLabel(*app, gc_dfPPSFinishStapling, data.m_nFinishStapling), t);
    list->SetCellCheck(row, static_cast<std::uint64_t>(m_columns[kPpsColumnFinishStapling]),
                       data.m_nFinishStapling == PdPPSFinishStapling_e::kOn);
    cell(kPpsColumnGlossy, OptionLabel(*app, gc_dfPPSGlossy, data.m_nGlossy), t);

    PdFinalPageSize const finalSize = PdGetFinalPageSize(core, *entry);
    PdAllowedFeedDirs_t const directions = PdGetAllowedFeedingDirection(finalSize);
    bool const oneDirection =
        directions.Get() == 1 || directions.Get() == 2 || directions.Get() == 4;
    cell(kPpsColumnFeedDir, OptionLabel(*app, gc_dfPPSFeedDir, data.m_nFeedDir),
         t || oneDirection || data.IsPageSizeByPaperProfile() || p);

    wxString size;
    if (tabOnTab) {
        unsigned long const value =
            secondTab ? core.Member<DtTab2PageSize>().Val() : core.Member<DtTab1PageSize>().Val();
        size = OptionLabel(*app, secondTab ? gc_dfTab2PageSize : gc_dfTab1PageSize, value);
    } else if (data.IsPageSizeSameAsBody()) {
        size = OptionLabel(*app, gc_dfPPSPaperSize, 0);
    } else if (data.IsPageSizeByPaperProfile()) {
        size = OptionLabel(*app, gc_dfPPSPaperSize, 1);
    } else {
        size = wxString::FromUTF8(data.m_paperCode);
    }
    cell(kPpsColumnSize, size, t || p);

    wxString profile = OptionLabel(*app, gc_dfPPSPaperProfile, 0);
    if (data.m_nPaperProfile != 0)
        if (PdPaperProfileData const* named = app->GetPaperProfiles().find(data.m_nPaperProfile);
            named != nullptr && named->m_nHidden == 0)
            profile = wxString::FromUTF8(named->m_szName);
    cell(kPpsColumnProfile, profile, t || p);

    cell(kPpsColumnPages, wxString::FromUTF8(PdRangesToString(entry->m_ranges)),
         t || data.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage ||
             PdIsPpsSheetRow(data));
}

void TraysPpsPanel::FitAndCountLines(std::vector<PpsPageRow>& rows) {
    PrinterDriverApp* const app = GetApp();
    auto copy = std::make_unique<PdCoreData>(app->GetCoreData());
    auto const counts = [](PpsPageRow const& row) {
        return (row.state == kPpsRowValid || row.state == kPpsRowLosesPages) &&
               !PdIsPpsSheetRow(row.data.m_value);
    };
    unsigned long total = 0;
    for (;;) {
        PdTrayRanges_t entries;
        for (PpsPageRow const& row : rows)
            if (counts(row)) entries.push_back(row.data);
        total += entries.size();
        auto& field = copy->Member<DtPageSpecificTrays>();
        std::fill(field.Data(), field.Data() + DtPageSpecificTrays::kSize, 0);
        bool const fits =
            PdEncodeFromList(entries, field.Data(), DtPageSpecificTrays::kSize, nullptr);
        if (fits || entries.empty()) break;
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (row->state != kPpsRowValid && row->state != kPpsRowLosesPages) continue;
            row->state = kPpsRowDoesNotFit;
            break;
        }
    }
    if (total == 0) return;
    unsigned long const limit = PdPpsOutputLineLimit(*copy);
    PdTrayRanges_t expanded;
    DecodeEntries(*copy, expanded);
    PdExpandPageTrayRanges(*copy, expanded, 1, app->IsVaskMode());
    if (PdCountPpsOutputLines(expanded, limit) <= limit) return;
    for (PpsPageRow& row : rows)
        if (row.state == kPpsRowValid || row.state == kPpsRowLosesPages)
            row.state = kPpsRowTooManyLines;
}

void TraysPpsPanel::ValidateRows(std::uint64_t editedRow, PdRangeOf<PdTrayData> const* candidate) {
    PdCcListCtrl* const list = m_pList.get();
    PrinterDriverApp* const app = GetApp();
    if (list == nullptr || app == nullptr) return;
    std::uint64_t const count = list->GetRowCount();
    std::optional<PdRangeOf<PdTrayData>> checked;
    if (candidate != nullptr && editedRow < count) {
        checked = *candidate;
        PdCheckInnerPpsConstraints(app->GetCoreData(), &app->GetInstallableOptions(),
                                   app->GetPaperProfiles(), app->GetPageSizes(), *checked,
                                   PdCheckPpsPageRanges);
    }
    PdCoreData const& core = app->GetCoreData();
    bool const allDisabled =
        !PdArePerPageSettingsGenerallyAllowed(core) || (IsEnvelopeBody() && !HasPostInserter());
    bool const onlyBlankFirst = PdAllowOnlyInsertBlankBefore1stPage(core);
    bool const tabsAllowed = PdAreTabsGenerallyAllowed(core);
    std::vector<PpsPageRow> rows(count);
    for (std::uint64_t row = 0; row < count; ++row) {
        PpsPageRow& judged = rows[row];
        PdRangeOf<PdTrayData> const* data = GetRowData(row);
        if (checked && row == editedRow) {
            judged.data = *checked;
            bool const empty =
                checked->m_ranges.empty() &&
                checked->m_value.m_nPrintType != PdPPSPrintType_e::kInsertBlankBeforeFstPage;
            judged.state = empty ? kPpsRowNoPages : kPpsRowValid;
        } else if (data != nullptr) {
            judged.data = *data;
            judged.state = kPpsRowValid;
            PdPageRanges_t remaining;
            if (checked && !CheckRowConflict(*checked, *data, &remaining)) {
                judged.data.m_ranges = remaining;
                judged.state = remaining.empty() ? kPpsRowLosesAll : kPpsRowLosesPages;
            }
            if (judged.state == kPpsRowValid && judged.data.m_ranges.empty() &&
                data->m_value.m_nPrintType != PdPPSPrintType_e::kInsertBlankBeforeFstPage)
                judged.state = kPpsRowNoPages;
        } else {
            continue;
        }
        PdTrayData const& value = judged.data.m_value;
        if (allDisabled || PdIsPerPageEntrySkipped(value, tabsAllowed, onlyBlankFirst))
            judged.state = kPpsRowNotAllowed;
    }
    FitAndCountLines(rows);
    TvCcListCtrl::UpdateLock const lock(list);
    m_rowStates.assign(count, kPpsRowNotAllowed);
    for (std::uint64_t row = 0; row < count; ++row) {
        m_rowStates[row] = rows[row].state;
        list->SetRowColour(row, ColourOfState(rows[row].state));
    }
}

void TraysPpsPanel::ClearRows() {
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr) return;
    for (std::uint64_t row = 0; row < list->GetRowCount(); ++row) {
        delete DataOf(list->GetRowData(row));
        list->SetRowData(row, nullptr);
    }
    list->DeleteAllRows();
    m_rowStates.clear();
}

void TraysPpsPanel::DeleteRowAt(std::uint64_t row) {
    PdCcListCtrl* const list = m_pList.get();
    delete DataOf(list->GetRowData(row));
    list->SetRowData(row, nullptr);
    list->DeleteRow(row);
    if (row < m_rowStates.size()) m_rowStates.erase(m_rowStates.begin() + static_cast<long>(row));
}

unsigned long TraysPpsPanel::DeleteSelectedRows() {
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr) return 0;
    std::vector<std::uint64_t> selected;
    list->GetRows(selected, TvCcListModel::kSelectedRows);
    std::sort(selected.begin(), selected.end());
    unsigned long deleted = 0;
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
        if (*row >= list->GetRowCount()) continue;
        DeleteRowAt(*row);
        ++deleted;
    }
    return deleted;
}

void TraysPpsPanel::OnListKey(wxKeyEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    // The buttons and cells are disabled in read-only mode: so is the key.
    if (list == nullptr || event.GetKeyCode() != kDeleteKey || IsReadOnly()) return;
    wxCommandEvent click;
    OnDeleteSelected(click);
}

void TraysPpsPanel::OnDeleteSelected(wxCommandEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr || IsReadOnly()) return;
    TvCcListCtrl::UpdateLock const lock(list);
    if (DeleteSelectedRows() == 0) return;
    ValidateRows(TvCcListModel::kNone, nullptr);
    PdTrayRanges_t entries;
    CollectRows(entries);
    if (!WritePageTrays(entries)) return;
    FillList(entries);
}

void TraysPpsPanel::OnDeleteAll(wxCommandEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr || IsReadOnly()) return;
    TvCcListCtrl::UpdateLock const lock(list);
    ClearRows();
    PdTrayRanges_t entries;
    CollectRows(entries);
    // A list that does not fit was refused and the rows read again.
    (void)WritePageTrays(entries);
    UpdateButtons();
}
