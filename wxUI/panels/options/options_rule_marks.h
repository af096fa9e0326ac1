#pragma once
// The constraint icons of the Options panel's accessory rows. An accessory change ends in a full
// refresh, which the icons' own reading of the last change takes as "nothing to show"; here the
// panel remembers the accessories before the user's pick and overrules each icon by what the
// accessory rules made of the pick: beside an accessory the rules moved, and beside the pick
// that moved others. Those marks last until the next change. An accessory the user picked
// keeps its mark for as long as the rules hold it away from that pick, whatever is picked next:
// a later pick that changes nothing must not hide that the user's pick was replaced.

#include <map>

#include "core/model/data_trait.h"
#include "util/shared_pointer.h"

class Base4Panels;
class PrinterDriverApp;
class wxWindow;
struct PdPanelRow;

class PdOptionsRuleMarks {
public:
    enum class Mark { kNone, kChangedByRules, kChangedOthers };

    explicit PdOptionsRuleMarks(PrinterDriverApp& app) : m_app(app) {}

    // Before the pick's own handling: the accessories as they are, and the value the user chose.
    void BeginPick(PdDataTrait const& picked, unsigned long value);
    // Once the pick's changes are dispatched.
    void EndPick() { m_bPicking = false; }
    // What the rules did to the setting: in the running pick, or to the user's own pick of it.
    Mark MarkOf(PdDataTrait const& setting) const;

private:
    unsigned long Current(PdDataTrait const& setting) const;

    PrinterDriverApp& m_app;
    std::map<PdDataTrait const*, unsigned long> m_before;
    std::map<PdDataTrait const*, unsigned long> m_picks;
    PdDataTrait const* m_pPicked = nullptr;
    bool m_bPicking = false;
};

// Gives an accessory row's control its constraint icon, driven by the marks; nothing for a row
// of another store or without control.
void PdAttachOptionsRuleIcon(Base4Panels& panel, PdPanelRow const& row, wxWindow* control,
                             TvSharedPointer<PdOptionsRuleMarks> const& marks);
