#pragma once
// The Options panel's binding table: one row per control over the three stores it edits (the
// installed options, the application's preferences and its printer-access block), in the order
// the panel binds them, and the binder that ties a row's layout control to its setting.

#include <span>

#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/panel_table.h"

class Base4Panels;
class wxWindow;

struct PdOptionsRow {
    static constexpr unsigned long kNoText = static_cast<unsigned long>(-1);
    static constexpr unsigned kNoConverter = static_cast<unsigned>(-1);

    char const* name;  // upper case: the layout name is "OPTIONS_<kind>_<name>"
    PdPanelControl control;
    PdBoundSetting (*setting)();
    // Texts and passwords: the lengths, the converter kind and the re-entry label's text.
    unsigned long minLength = 0;
    unsigned long maxLength = static_cast<unsigned long>(-1);
    unsigned converter = kNoConverter;
    unsigned long reentryTextId = kNoText;
    bool hidden = false;    // bound, never shown
    bool hostOnly = false;  // a text stored only as a host (TvIsHostAddressText), or empty
    // An SNMPv3 field: enabled under v3 from this security level (a kDeviceSnmp... value) on.
    int snmpV3FromLevel = kNotSnmpV3;
    static constexpr int kNotSnmpV3 = -1;
};

// Every row, in binding order.
std::span<PdOptionsRow const> PdOptionsRows();
// The row of the name; null for none.
PdOptionsRow const* PdFindOptionsRow(char const* name);
// "OPTIONS_<kind>_<name>", the kind "CH", "CHK", "PNL", "TXT" or "PW".
wxString PdOptionsRowControlName(PdOptionsRow const& row);
// Binds the row's control of the panel's layout (its label beside it) and returns it; null when
// the layout lacks it or there is no application. A hidden row's control is hidden with its
// label.
wxWindow* PdBindOptionsRow(Base4Panels& panel, PdOptionsRow const& row);
