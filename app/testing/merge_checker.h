#pragma once
// What every merge of a whole record must leave behind, checked after each merge of a test:
//
//   PdMergeChecker checker(app, ui);
//   checker.Begin();
//   app.MergeCoreData(nullptr, &record, kMergeCoreDataAll);
//   EXPECT_EQ(checker.CheckRecordMerge(), "");
//
// It listens to every setting of the application's record for as long as it lives.

#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

class PdMergeChecker {
public:
    PdMergeChecker(PrinterDriverApp& app, PdHeadlessUi& ui);
    ~PdMergeChecker();
    PdMergeChecker(PdMergeChecker const&) = delete;
    PdMergeChecker& operator=(PdMergeChecker const&) = delete;

    // Forgets earlier notifications.
    void Begin();
    // Faults, one line each, empty when none: the verification finds nothing to repair, the
    // schema word is the driver's, the undo stack is empty, one full-refresh dispatch announced
    // every setting once, and the favourite was re-selected when there is a main window.
    std::string CheckRecordMerge() const;

    // Since Begin: the flags of the full refreshes.
    std::vector<unsigned> const& Refreshes() const { return m_refreshes; }
    // Since Begin: value notifications, per setting in record order.
    std::vector<int> const& ValueCalls() const { return m_valueCalls; }
    // Since Begin, while there is a main window: dispatches of any kind (each marks the
    // favourite without selecting it) and re-selections of the favourite.
    int Dispatches() const;
    int FavoriteSelections() const { return m_ui.m_nFavoriteSelections - m_nSelectionsBefore; }

private:
    PrinterDriverApp& m_app;
    PdHeadlessUi& m_ui;
    std::vector<unsigned long> m_ids;
    std::vector<unsigned> m_refreshes;
    std::vector<int> m_valueCalls;
    int m_nUpdatesBefore = 0;
    int m_nSelectionsBefore = 0;
};
