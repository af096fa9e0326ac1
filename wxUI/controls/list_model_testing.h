#pragma once
// The list model without a window, for the plain tests: a text measures 7 pixels per character
// of its longest line, the rows area is what the test sets, and the hooks are counted. The
// stored rows that the selection code writes are set directly.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "wxUI/controls/list_model.h"

class TestListModel : public TvCcListModel {
public:
    static constexpr int kCharWidth = 7;

    // Rows of 20 pixels (14 + metric 0) in a rows area of the given height.
    explicit TestListModel(int rowsArea = 200, int fontHeight = 14) : m_rowsArea(rowsArea) {
        SetFontPixelHeight(fontHeight);
    }

    void SetRowsArea(int height) {
        m_rowsArea = height;
        UpdateScroll();
    }
    void SetStoredRows(std::vector<std::uint64_t> selected, std::uint64_t focus,
                       std::uint64_t anchor, std::vector<std::uint64_t> applyQueue = {}) {
        m_selectedRows = std::move(selected);
        m_focusRow = focus;
        m_anchorRow = anchor;
        m_applyQueue = std::move(applyQueue);
    }
    std::uint64_t Focus() const { return m_focusRow; }
    std::uint64_t Anchor() const { return m_anchorRow; }
    const std::vector<std::uint64_t>& ApplyQueue() const { return m_applyQueue; }
    std::vector<std::uint64_t> Rows(int set) const {
        std::vector<std::uint64_t> rows;
        GetRows(rows, set);
        return rows;
    }

    int selectionNotices = 0;
    int refreshes = 0;
    std::vector<std::uint64_t> sortedColumns;
    std::vector<ScrollbarValues> scrollbars;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> toggled;

protected:
    std::int64_t MeasureTextWidth(const wxString& text, bool, bool) const override {
        std::size_t widest = 0;
        std::size_t line = 0;
        for (wxUniChar c : text) {
            line = c == '\n' ? 0 : line + 1;
            widest = std::max(widest, line);
        }
        return static_cast<std::int64_t>(widest) * kCharWidth;
    }
    int GetRowsAreaHeight() const override { return m_rowsArea; }
    void RefreshAll() override { ++refreshes; }
    void PostSelectionChanged() override { ++selectionNotices; }
    void SendSorted(std::uint64_t column) override { sortedColumns.push_back(column); }
    void SendToggled(std::uint64_t row, std::uint64_t column) override {
        toggled.emplace_back(row, column);
    }
    void ApplyVerticalScrollbar(const ScrollbarValues& values) override {
        scrollbars.push_back(values);
    }

private:
    int m_rowsArea;
};
