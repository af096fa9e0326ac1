/*
 * Compares the pixel width of texts in shown lists with the room their columns leave, measuring
 * with each list's own font. ForShownLists walks the windows from the top one and hands each
 * TvCcListCtrl to CheckList, which tests titles and cells column by column, then the append row's
 * prompt, and last the columns' total width. TitleRoom and CellRoom work out the room, TextWidth
 * the need, and a text is cut when need exceeds room. The findings of one call gather in a single
 * vector in walk order.
 */
#include "wxUI/testing/list_faults.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>

#include "wxUI/controls/list_ctrl.h"
#include "wxUI/testing/window_description.h"

namespace guitest {
namespace {

void ForShownLists(wxWindow* window, const std::function<void(TvCcListCtrl*)>& visit) {
    // IsShown tells of this window alone, not of its parents, so the walk has to end at a hidden
    // window or it would reach lists nobody can see.
    if (!window->IsShown()) return;
    if (auto* list = wxDynamicCast(window, TvCcListCtrl)) visit(list);
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsTopLevel()) ForShownLists(child, visit);
    }
}

// The room is measured here as the list's painter leaves it, not taken from the list's own
// sizing, so that a sizing that forgets a margin shows.
int Margin(const TvCcListCtrl* list, int metric) { return std::max(0, list->GetMetric(metric)); }

// Returns the width of the widest line, as a text with line breaks needs no more than that. The
// font is a copy, so bold or italic for one cell does not reach the list's own font.
int TextWidth(TvCcListCtrl* list, const wxString& text, bool bold, bool italic) {
    wxFont font = list->GetFont();
    if (bold) font.MakeBold();
    if (italic) font.MakeItalic();
    int widest = 0;
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        int width = 0;
        list->GetTextExtent(lines.GetNextToken(), &width, nullptr, nullptr, nullptr, &font);
        widest = std::max(widest, width);
    }
    return widest;
}

// The list's metric numbers.
constexpr int kTitleMargin = 4;
constexpr int kSortRoom = 6;
constexpr int kCellMargin = 2;
constexpr int kPromptMargin = 3;
constexpr int kArrowWidth = 16;

// The constants above are indexes for GetMetric, not pixels. With a title margin of 5 and a sort
// room of 12, a column 100 wide leaves 100 + 1 - 10 = 91 px, and 79 when the list is sorted by it.
int TitleRoom(const TvCcListCtrl* list, std::uint64_t column) {
    int room = static_cast<int>(list->GetColumnWidth(column)) + 1 - 2 * Margin(list, kTitleMargin);
    if (column == list->GetSortColumn()) room -= Margin(list, kSortRoom);
    return room;
}

// The room of a text cell beside a choice's arrow: a selected cell under the pointer shows the
// arrow in every mode.
int CellRoom(const TvCcListCtrl* list, std::uint64_t row, std::uint64_t column) {
    int room = static_cast<int>(list->GetColumnWidth(column)) - 2 * Margin(list, kCellMargin);
    // Only an enabled choice gives up room for the arrow: at width 80, margin 3 and arrow 16 it
    // has 58 px, a disabled one 74.
    if (list->GetCellKind(row, column) == TvCcListModel::kCellChoice &&
        list->IsCellEnabled(row, column)) {
        room -= Margin(list, kArrowWidth);
    }
    return room;
}

bool IsTextCell(std::int32_t kind) {
    return kind == TvCcListModel::kCellText || kind == TvCcListModel::kCellTextEdit ||
           kind == TvCcListModel::kCellTextEditStored || kind == TvCcListModel::kCellChoice;
}

void CheckList(TvCcListCtrl* list, std::vector<std::string>& findings) {
    const std::string name = DescribeWindow(list);
    // Each cut text once: rows repeat the same values.
    std::set<std::string> seen;
    const auto cut = [&](const wxString& text, const std::string& what, int room, int needed) {
        // The key joins the kind of text with the text itself. A cell's kind holds its column
        // title, so one value cut under two different titles gives two findings, while later rows
        // of the same column add none, even if their room differs.
        if (!seen.insert(what + text.utf8_string()).second) return;
        findings.push_back(name + ": " + what + " \"" + text.utf8_string() + "\" cut, " +
                           std::to_string(needed) + " px in " + std::to_string(room) + " px");
    };
    std::vector<std::uint64_t> rows;
    list->GetRows(rows, TvCcListModel::kShownRows);
    for (std::uint64_t column = 0; column < list->GetColumnCount(); ++column) {
        if (!list->IsColumnShown(column) || list->GetColumnType(column) != 0) continue;
        // Read even when the header is hidden, because the cell findings name their column by it.
        const wxString title = list->GetColumnTitle(column);
        if (list->IsHeaderShown()) {
            const int needed = TextWidth(list, title, false, false);
            if (needed > TitleRoom(list, column))
                cut(title, "column title", TitleRoom(list, column), needed);
        }
        for (std::uint64_t row : rows) {
            const TvCcListCell* cell = list->FindCell(row, column);
            if (cell == nullptr || !IsTextCell(list->GetCellKind(row, column))) continue;
            const int needed = TextWidth(list, cell->text, cell->bold, cell->italic);
            if (needed > CellRoom(list, row, column))
                cut(cell->text, "cell of column \"" + title.utf8_string() + "\"",
                    CellRoom(list, row, column), needed);
        }
    }
    // The append row's prompt spans the list, each of its lines whole.
    if (list->HasAppendRow()) {
        const int room = list->GetClientSize().x - 2 * Margin(list, kPromptMargin);
        for (const wxString& line : list->GetAppendRowPromptLines()) {
            const int needed = TextWidth(list, line, false, false);
            if (needed > room) cut(line, "append row prompt", room, needed);
        }
    }
    // Judged apart from the texts: columns can each hold their text and still reach past the
    // list's edge. An exact fit passes.
    if (list->GetShownColumnsWidth() > list->GetClientSize().x &&
        !list->IsHorizontalScrollbarShown()) {
        findings.push_back(name + ": columns " + std::to_string(list->GetShownColumnsWidth()) +
                           " px wide in " + std::to_string(list->GetClientSize().x) +
                           " px without a horizontal scroll bar");
    }
}

}  // namespace

std::vector<std::string> FindCutListColumns(wxWindow* top) {
    std::vector<std::string> findings;
    ForShownLists(top, [&findings](TvCcListCtrl* list) { CheckList(list, findings); });
    return findings;
}

}  // namespace guitest
