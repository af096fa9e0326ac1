#pragma once
// The invariant every set with undo must leave behind, checked after each set of a test:
//
//   PdSetChecker checker(app);
//   checker.Begin();
//   app.SetValueWithUndo<DtZoom>(120);
//   EXPECT_EQ(checker.Check({&app.GetCoreData().Member<DtZoom>()}), "");
//
// It listens to every setting of the record for value notifications.

#include <set>
#include <string>

#include "app/printer_driver_app.h"

class PdSetChecker {
public:
    using Settings = std::set<PdDataTrait const*>;

    explicit PdSetChecker(PrinterDriverApp& app);

    // Takes the record as it stands and forgets earlier notifications.
    void Begin();
    // Faults, one line each, empty when none: the set is over (depth 0) and its merged flag
    // cleared; the merged flag was never seen in a nested set's dispatch; every setting whose
    // value now differs from Begin's was announced with bit 1; every announced setting that did
    // not change was set directly or is an extra setting of the last change.
    std::string Check() const;
    // The same, where the announced settings must be exactly those whose value differs plus
    // `given`, the settings that the calls since Begin were given.
    std::string Check(Settings const& given) const;

    Settings const& Announced() const { return m_announced; }
    // Whether a dispatch since Begin ran with the merged flag set.
    bool SawMerged() const { return m_bSawMerged; }

private:
    friend class PdSetCheckerListener;
    void OnValue(PdDataTrait const& setting);
    std::string CheckState() const;

    PrinterDriverApp& m_app;
    PdCoreData m_before;
    Settings m_announced;
    bool m_bSawMerged = false;
    bool m_bMergedWhenNested = false;
};
