// The rows of the tab list box: the page number, the trunk and branches, the connectors and
// the sheet icons.
#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>
#include <climits>

#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/tab_list_parent.h"

namespace {

using Entry = PdRangeOf<PdTrayData>;

// One value for every tab list box and the whole run, from the first drawing's font.
int s_numberColumnWidth = 0;

// Call it with the list's font already set in dc: the first call measures with that font and later
// calls return the same width. Zero stands for not yet measured, and the 3 added pixels keep a
// measured width from being zero.
int NumberColumnWidth(wxDC& dc) {
    if (s_numberColumnWidth == 0) {
        s_numberColumnWidth = std::max(dc.GetTextExtent("65535").x, dc.GetTextExtent("8888").x) + 3;
    }
    return s_numberColumnWidth;
}

// Draws one row in the list's client coordinates.
class TreeRow {
public:
    // The trunk runs along the right edge of the number column. m_branch leaves equal gaps between
    // trunk, body sheet icon, branch and first tray icon, after taking off the 19 pixels of the
    // one icon and the left 9 of the other. With numberWidth 40 and column1 130, 124 / 3 gives 41
    // and the branch is at 100; the body icon covers 61 to 79 and the tray icon starts at 121, so
    // each gap is 20 pixels.
    TreeRow(wxDC& dc, const wxRect& rect, int numberWidth, int column1, int column2)
        : m_dc(dc),
          m_rect(rect),
          m_trunk(numberWidth),
          m_column1(column1),
          m_column2(column2),
          m_branch(numberWidth + 19 + (2 * (column1 - numberWidth) - 56) / 3),
          m_middle(rect.y + rect.height / 2) {}

    void DrawPage(const Entry& entry, bool isFirst, bool isLast) {
        const int top = m_rect.y;
        const int bottom = m_rect.y + m_rect.height;
        m_dc.SetPen(*wxBLACK_PEN);
        if (!entry.m_ranges.empty()) {
            const wxString number =
                wxString::Format("%u", static_cast<unsigned>(entry.m_ranges.front().m_nFrom));
            const wxSize size = m_dc.GetTextExtent(number);
            m_dc.DrawText(number, m_rect.x + (m_trunk - size.x) / 2,
                          top + (m_rect.height - size.y) / 2);
        }
        // The trunk joins the middles of the first and last page: the first draws its lower half,
        // the last its upper half, those between the full height, and a single page none.
        if (!isFirst) Connector(m_trunk, top, m_trunk, isLast ? m_middle : bottom);
        if (isFirst && !isLast) Connector(m_trunk, m_middle, m_trunk, bottom);

        const PdTabSubData& tab = entry.m_value.m_tabData;
        if (tab.PageMode() == PdTPPSPageMode_e::kNoTab) {
            const wxRect box = Box((m_trunk + m_branch) / 2);
            // With inserted sheets the line runs on to the branch underneath the icon; Sheet is
            // called afterwards so that its white fill covers that part.
            const int end = entry.m_value.m_insertedSheets.empty() ? box.x : m_branch;
            Connector(m_trunk, m_middle, end, m_middle);
            Sheet(box, true, false);
        } else {
            const int x = ColumnX(tab.TabType());
            Connector(m_trunk, m_middle, x, m_middle);
            Sheet(Box(x), true, true);
        }
        // The branch leaves the page row towards its sheet rows, down when they follow the page
        // and up when they precede it.
        if (tab.Insertion() == PdTPPSInsert_e::kAfter)
            Connector(m_branch, m_middle, m_branch, bottom);
        if (tab.Insertion() == PdTPPSInsert_e::kBefore)
            Connector(m_branch, m_middle, m_branch, top);
    }

    // Draws the row of one inserted sheet. The tab must refer into this entry's m_insertedSheets,
    // since the outermost sheet is recognised by its address and a copy would not match.
    void DrawInserted(const Entry& entry, const PdTabSubData& tab, bool isFirst, bool isLast) {
        const PdTPPSInsert_e position = entry.m_value.m_tabData.Insertion();
        if (position != PdTPPSInsert_e::kBefore && position != PdTPPSInsert_e::kAfter) return;
        const int top = m_rect.y;
        const int bottom = m_rect.y + m_rect.height;
        m_dc.SetPen(*wxBLACK_PEN);
        // The trunk stops at the first page's sheets before it and the last page's after it.
        const bool trunkEnds = (isLast && position == PdTPPSInsert_e::kAfter) ||
                               (isFirst && position == PdTPPSInsert_e::kBefore);
        if (!trunkEnds) Connector(m_trunk, top, m_trunk, bottom);
        const int x = ColumnX(tab.TabType());
        Connector(m_branch, m_middle, x, m_middle);
        Sheet(Box(x), false, true);

        const auto& sheets = entry.m_value.m_insertedSheets;
        const bool outermost =
            !sheets.empty() &&
            &tab ==
                &(position == PdTPPSInsert_e::kAfter ? sheets.back() : sheets.front()).m_tabData;
        // The sheet farthest from the page ends the branch at its middle. With three sheets after
        // a page, the first two rows have the branch at full height and the third from top to
        // middle.
        if (!outermost) {
            Connector(m_branch, top, m_branch, bottom);
        } else {
            Connector(m_branch, m_middle, m_branch,
                      position == PdTPPSInsert_e::kBefore ? bottom : top);
        }
    }

private:
    // Other tray values put the icon at the left edge.
    int ColumnX(PdTPPSTabType_e tabType) const {
        if (tabType == PdTPPSTabType_e::kTab1) return m_column1;
        return tabType == PdTPPSTabType_e::kTab2 ? m_column2 : 0;
    }
    wxRect Box(int centre) const { return wxRect(centre - 9, m_rect.y + 2, 19, 27); }

    // Skipped when any end lies left of or above the client area.
    void Connector(int x1, int y1, int x2, int y2) {
        if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
        m_dc.SetPen(wxPen(*wxBLACK, 3));
        m_dc.DrawLine(x1, y1, x2, y2);
    }

    // A printed sheet carries text lines; a tab sheet its tab at the right edge.
    void Sheet(const wxRect& box, bool printed, bool tab) {
        m_dc.SetPen(*wxBLACK_PEN);
        m_dc.SetBrush(*wxWHITE_BRUSH);
        m_dc.DrawRectangle(box);
        // For the box height of 27, i runs from 3 to 23, which gives eleven lines.
        for (int i = 3; printed && i < box.height - 2; i += 2)
            m_dc.DrawLine(box.x + 3, box.y + i, box.x + box.width - 4, box.y + i);
        // The tab starts on the box's right border and stands out three pixels beyond it.
        if (tab) m_dc.DrawRectangle(box.x + box.width - 1, box.y + 1, 4, 6);
    }

    wxDC& m_dc;
    const wxRect m_rect;
    const int m_trunk;
    const int m_column1;
    const int m_column2;
    const int m_branch;
    const int m_middle;
};

}  // namespace

void PdCcTabListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const {
    const auto* parent = PdFindTabListParent(this);
    // The LONG_MAX test protects the cast below, because long has 32 bits on Windows while size_t
    // may have 64.
    if (parent == nullptr || row >= GetItemCount() || row > static_cast<size_t>(LONG_MAX)) return;
    const auto& entries = parent->GetTabEntries();
    const long index = static_cast<long>(row);
    const Entry* entry = parent->GetRowEntry(index);
    const PdTabSubData* tab = parent->GetRowTabData(index);
    if (entries.empty() || entry == nullptr || tab == nullptr) return;

    wxDCClipper clip(dc, rect);
    wxDCTextColourChanger textColour(dc);
    if (IsSelected(row)) {
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        if (highlight.IsOk()) textColour.Set(highlight);
    }
    wxDCFontChanger font(dc, GetParent()->GetFont());

    TreeRow tree(dc, rect, NumberColumnWidth(dc), m_column1, m_column2);
    // Addresses are compared, so GetRowEntry has to return pointers into the list that
    // GetTabEntries returns.
    const bool isFirst = entry == &entries.front();
    const bool isLast = entry == &entries.back();
    // A page row is known by carrying the entry's own tab data; other tab data is taken for an
    // inserted sheet.
    if (tab == &entry->m_value.m_tabData) {
        tree.DrawPage(*entry, isFirst, isLast);
    } else {
        tree.DrawInserted(*entry, *tab, isFirst, isLast);
    }
}
