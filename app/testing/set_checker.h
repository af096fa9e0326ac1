#pragma once
// The invariant every set with undo must leave behind, checked after each set of a test:
//
//   PdSetChecker checker(app);
//   checker.Begin();
//   app.SetValueWithUndo<DtNumCopies>(5);
//   EXPECT_EQ(checker.Check(), "");
//
// It listens to every setting of the record for value notifications.

#include <set>
#include <string>

#include "app/printer_driver_app.h"

class PdSetChecker {
public:
    explicit PdSetChecker(PrinterDriverApp& app);

    // Takes the record as it stands and forgets earlier notifications.
    void Begin();
    // Faults, one line each, empty when none: the set is over (depth 0); every setting whose
    // value now differs from Begin's was announced with bit 1; every announced setting that
    // did not change was set directly or is an extra setting of the last change.
    std::string Check() const;

    std::set<PdDataTrait const*> const& Announced() const { return m_announced; }

private:
    PrinterDriverApp& m_app;
    PdCoreData m_before;
    std::set<PdDataTrait const*> m_announced;
};
