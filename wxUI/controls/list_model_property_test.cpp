// Random sequences of row operations on the list, checked after every step against a plain
// reference: rows as a vector with flags, the stored rows held by identity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "wxUI/controls/list_model_testing.h"

namespace {

// The list's own value for no row, so that what the reference returns compares directly with what
// the list returns.
constexpr std::uint64_t kListModelPropertyNone = TvCcListModel::kNone;
// Ids count up from 0, so -1 matches no row and IndexOf turns it into the list's value for none.
constexpr int kNoId = -1;

struct RefRow {
    // Stays with the row while its index changes. The list carries the same number as the row's
    // tag.
    int id;
    wxString text;
    bool hidden = false;
    bool selectable = true;
};

// What the list must hold, in terms of row identities.
struct Reference {
    std::vector<RefRow> rows;
    std::vector<int> hidden;  // in hiding order
    // In the order of selecting, not of the rows, because set 5 is compared element by element.
    std::vector<int> selected;
    // Focus and anchor are held by id, so inserting and sorting need no correction here, while the
    // list has to shift its indexes.
    int focus = kNoId;
    int anchor = kNoId;
    bool appendRow = false;

    std::uint64_t IndexOf(int id) const {
        for (std::uint64_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == id) return i;
        }
        return kListModelPropertyNone;
    }
    int IdAt(std::uint64_t index) const { return index < rows.size() ? rows[index].id : kNoId; }
    std::vector<std::uint64_t> Indexes(const std::vector<int>& ids) const {
        std::vector<std::uint64_t> out;
        for (int id : ids) out.push_back(IndexOf(id));
        return out;
    }
    // Sets 0 and 1 take every row, 2 and 3 the shown ones; 1 and 3 add the append row, whose index
    // is the row count. With three rows, row 1 hidden and the append row on, set 3 is {0, 2, 3}.
    // Sets 4 and 5 keep their stored order.
    std::vector<std::uint64_t> Members(int set) const {
        if (set == 4) return Indexes(hidden);
        if (set == 5) return Indexes(selected);
        std::vector<std::uint64_t> out;
        for (std::uint64_t i = 0; i < rows.size(); ++i) {
            if (set == 0 || set == 1 || !rows[i].hidden) out.push_back(i);
        }
        if ((set == 1 || set == 3) && appendRow) out.push_back(rows.size());
        return out;
    }
    void Erase(std::vector<int>& ids, int id) const {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    // The nearest shown row after the index, else before it.
    int NearestShown(std::uint64_t index) const {
        // The row at the index itself is skipped in both directions. With rows 3 and 4 of five
        // hidden, index 3 finds nothing below and falls back to row 2.
        for (std::uint64_t i = index + 1; i < rows.size(); ++i) {
            if (!rows[i].hidden) return rows[i].id;
        }
        // The test comes before the decrement, so the unsigned index reaches 0 and the loop ends
        // without using a wrapped value.
        for (std::uint64_t i = index; i-- > 0;) {
            if (!rows[i].hidden) return rows[i].id;
        }
        return kNoId;
    }
};

// Step applies one random operation to the list and to the reference, then Check compares the two
// through the list's public answers. Both sides must change in the same step, since Check expects
// full agreement each time.
class ListModelProperty : public ::testing::TestWithParam<unsigned> {
protected:
    // A failing ASSERT returns from this function alone; the loop in the test body notices it
    // through HasFatalFailure. The trace adds the operation and row to the message.
    void Check(const std::string& step) {
        SCOPED_TRACE(step);
        const std::uint64_t rowCount = m_ref.rows.size();
        for (int set = 0; set <= 5; ++set) {
            const auto members = m_ref.Members(set);
            ASSERT_EQ(m_list.Rows(set), members) << "set " << set;
            ASSERT_EQ(m_list.GetRowCount(set), members.size()) << "set " << set;
            ASSERT_EQ(m_list.GetFirstRow(set),
                      members.empty() ? kListModelPropertyNone : members.front());
            ASSERT_EQ(m_list.GetLastRow(set),
                      members.empty() ? kListModelPropertyNone : members.back());
            std::vector<std::uint64_t> backwards;
            // Walks from the last row until GetPreviousRow reports no more, so stepping backwards
            // must visit the same members as the forward list.
            for (auto row = m_list.GetLastRow(set); row != kListModelPropertyNone;) {
                backwards.push_back(row);
                if (!m_list.GetPreviousRow(row, set)) break;
            }
            std::reverse(backwards.begin(), backwards.end());
            ASSERT_EQ(backwards, members) << "set " << set;
        }
        for (std::uint64_t i = 0; i < rowCount; ++i) {
            const RefRow& row = m_ref.rows[i];
            ASSERT_EQ(m_list.GetCellText(i, 0), row.text);
            // Texts repeat, so the tag is what tells two rows with equal text apart after a sort
            // or a delete.
            ASSERT_EQ(m_list.GetRowTag(i), static_cast<std::uint64_t>(row.id));
            ASSERT_EQ(m_list.GetRowData(i), Data(row.id));
            ASSERT_EQ(m_list.IsRowShown(i), !row.hidden);
            // A hidden row answers as not selectable, yet its own flag is kept and counts again
            // once the row is shown.
            ASSERT_EQ(m_list.IsRowSelectable(i), !row.hidden && row.selectable);
        }
        ASSERT_EQ(m_list.Focus(), m_ref.IndexOf(m_ref.focus));
        ASSERT_EQ(m_list.Anchor(), m_ref.IndexOf(m_ref.anchor));
        // The top row is a shown row (or 0 without one) and the rows area stays full.
        const std::uint64_t top = m_list.GetTopRow();
        const std::uint64_t last = m_list.GetLastRow(TvCcListModel::kShownRowsAndAppendRow);
        if (last == kListModelPropertyNone) {
            ASSERT_EQ(top, 0u);
        } else {
            ASSERT_TRUE(m_list.IsRowShown(top));
            ASSERT_LE(top, m_list.GetPageTop(last));
        }
    }

    // User data the list must hand back and never look behind.
    static void* Data(int id) {
        // The address belongs to no object, so it may be compared but not read through. Each id
        // gives a different one.
        return reinterpret_cast<void*>(std::uintptr_t{0xbad0000} + static_cast<unsigned>(id));
    }

    std::uint64_t Pick(std::mt19937& random, std::uint64_t count) {
        // Both bounds are included: Pick(random, 3) can return 3.
        return std::uniform_int_distribution<std::uint64_t>(0, count)(random);
    }

    void Step(std::mt19937& random) {
        const std::uint64_t count = m_ref.rows.size();
        // With 3 rows this gives 0 to 4: 3 is a valid place to insert but no existing row, and 4
        // is outside for both.
        const std::uint64_t row = Pick(random, count + 1);  // may lie outside the rows
        const int op = std::uniform_int_distribution<int>(0, 12)(random);
        // Five letters and seven numbers repeat after 35 ids. Id 0 gives "a0" and id 28 gives
        // "A0", equal without case, so sorting meets ties.
        const wxString text = wxString::Format("%c%d", "aBbAc"[m_nextId % 5], m_nextId % 7);
        switch (op) {
            case 0:
            case 1: {
                const int id = m_nextId++;
                const auto index = m_list.AppendRow(text, Data(id));
                m_list.SetRowTag(index, static_cast<std::uint64_t>(id));
                m_ref.rows.push_back({id, text});
                break;
            }
            case 2: {
                // The id is used up even when the insert is refused; ids need to be unique, not
                // consecutive.
                const int id = m_nextId++;
                const auto index = m_list.InsertRow(row, text, Data(id));
                if (row > count) {
                    ASSERT_EQ(index, kListModelPropertyNone);
                    break;
                }
                m_list.SetRowTag(index, static_cast<std::uint64_t>(id));
                m_ref.rows.insert(m_ref.rows.begin() + static_cast<std::ptrdiff_t>(row),
                                  {id, text});
                break;
            }
            case 3: {
                // Called before the range check, so the list also gets rows it does not have and
                // must ignore them.
                m_list.DeleteRow(row);
                if (row >= count) break;
                const int id = m_ref.rows[row].id;
                m_ref.Erase(m_ref.hidden, id);
                m_ref.Erase(m_ref.selected, id);
                m_ref.rows.erase(m_ref.rows.begin() + static_cast<std::ptrdiff_t>(row));
                // Focus and anchor keep their place, limited to the new last row. Here count is
                // still the old number: deleting row 4 of 5 gives min(4, 3) = 3. The empty case is
                // tested first because count - 2 would wrap for a single row.
                for (int* stored : {&m_ref.focus, &m_ref.anchor}) {
                    if (*stored != id) continue;
                    *stored = m_ref.rows.empty()
                                  ? kNoId
                                  : m_ref.IdAt(std::min<std::uint64_t>(row, count - 2));
                }
                break;
            }
            case 4:
            case 5: {
                m_list.ShowRow(row, false);
                // Hiding a hidden row again must change nothing, or its id would stand twice in
                // the hiding order.
                if (row >= count || m_ref.rows[row].hidden) break;
                const int id = m_ref.rows[row].id;
                m_ref.rows[row].hidden = true;
                m_ref.hidden.push_back(id);
                const int nearest = m_ref.NearestShown(row);
                if (m_ref.focus == id) {
                    // The anchor moves along with a hidden focus row if it was on the same row, is
                    // missing or is itself hidden. A shown anchor elsewhere stays.
                    const std::uint64_t anchor = m_ref.IndexOf(m_ref.anchor);
                    if (m_ref.anchor == id || anchor == kListModelPropertyNone ||
                        m_ref.rows[anchor].hidden) {
                        m_ref.anchor = nearest;
                    }
                    m_ref.focus = nearest;
                }
                m_ref.Erase(m_ref.selected, id);
                break;
            }
            case 6: {
                m_list.ShowRow(row, true);
                if (row >= count) break;
                // Showing a row does not bring back the selection it lost when it was hidden.
                m_ref.rows[row].hidden = false;
                m_ref.Erase(m_ref.hidden, m_ref.rows[row].id);
                break;
            }
            case 7: {
                const bool selectable = random() % 2 == 0;
                m_list.SetRowSelectable(row, selectable);
                if (row >= count) break;
                m_ref.rows[row].selectable = selectable;
                if (!selectable) m_ref.Erase(m_ref.selected, m_ref.rows[row].id);
                break;
            }
            case 8: {
                // What the selection code does: select a selectable row, move focus and anchor.
                if (row >= count || m_ref.rows[row].hidden || !m_ref.rows[row].selectable) break;
                const int id = m_ref.rows[row].id;
                if (std::find(m_ref.selected.begin(), m_ref.selected.end(), id) ==
                    m_ref.selected.end()) {
                    m_ref.selected.push_back(id);
                }
                m_ref.focus = id;
                if (random() % 2 == 0) m_ref.anchor = id;
                // The list takes indexes, so the ids are translated at the current row order.
                m_list.SetStoredRows(m_ref.Indexes(m_ref.selected), m_ref.IndexOf(m_ref.focus),
                                     m_ref.IndexOf(m_ref.anchor));
                break;
            }
            case 9: {
                const bool descending = random() % 2 == 0;
                m_list.SortByColumn(0, descending);
                // Descending swaps the operands instead of reversing the result, so rows with
                // equal text keep their earlier order in both directions.
                std::stable_sort(m_ref.rows.begin(), m_ref.rows.end(),
                                 [descending](const RefRow& a, const RefRow& b) {
                                     return descending ? b.text.CmpNoCase(a.text) < 0
                                                       : a.text.CmpNoCase(b.text) < 0;
                                 });
                break;
            }
            case 10:
                // The reference holds no scroll position. Check tests just the limits the top row
                // must keep, even when this row is hidden or outside.
                m_list.SetTopRow(row);
                break;
            case 11:
                m_list.SetRowsArea(std::uniform_int_distribution<int>(0, 300)(random));
                break;
            default:
                if (random() % 8 == 0) {
                    m_list.DeleteAllRows();
                    m_ref.rows.clear();
                    m_ref.hidden.clear();
                    m_ref.selected.clear();
                    // The append row's flag is left alone, so an emptied list can still have that
                    // row at index 0.
                    m_ref.focus = m_ref.anchor = kNoId;
                } else {
                    m_ref.appendRow = !m_ref.appendRow;
                    m_list.SetAppendRowMode(m_ref.appendRow ? 1 : 4, "new");
                }
                break;
        }
        Check("operation " + std::to_string(op) + " on row " + std::to_string(row));
    }

    TestListModel m_list{100};
    Reference m_ref;
    // Never reset, so a new row cannot be mistaken for a deleted one by its tag.
    int m_nextId = 0;
};

TEST_P(ListModelProperty, AgreesWithTheReference) {
    // The column has to exist before the first row, because the texts are stored and sorted in
    // column 0.
    m_list.AppendColumn("Text", 0, 100);
    std::mt19937 random(GetParam());
    // Stops at the first fatal failure, since later steps would compare two states that have
    // already parted.
    for (int step = 0; step < 400 && !HasFatalFailure(); ++step) Step(random);
}

// The upper end is excluded: seeds 1 to 8, each a run of up to 400 steps.
INSTANTIATE_TEST_SUITE_P(Seeds, ListModelProperty, ::testing::Range(1u, 9u));

}  // namespace
