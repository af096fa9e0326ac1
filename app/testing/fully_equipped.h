#pragma once
// The fully equipped printers a user can set up on the Options page: each largest set of
// accessories that the accessory rules let stand together, with the picks that install it.

#include <string>
#include <vector>

#include "core/model/installable_options.h"

class PrinterDriverApp;

// One pick on the Options page: an installed option, by its byte in the record, and its value.
struct PdAccessoryPick {
    unsigned index;
    unsigned char value;
};

struct PdFullyEquipped {
    std::string name;                      // its accessories' models, e.g. "fs20-pb10-gp10"
    std::vector<std::string> accessories;  // as PdInstalledAccessories names them
    std::vector<PdAccessoryPick> picks;    // made one after the other from no accessories
};

// The installed options that are accessories (their definitions carry a printer keyword), each
// with its name, in record order.
struct PdAccessory {
    unsigned index;
    char const* name;  // "Stapler"
    unsigned values;
};
std::vector<PdAccessory> const& PdAccessories();

// The names of the accessories the options hold installed, in record order.
std::vector<std::string> PdInstalledAccessories(PdInstallableOptions const& options);

// The options after the picks from none, as the application's setter changes them, its rules'
// search starting where it starts in a fresh process.
PdInstallableOptions PdOptionsAfterPicks(std::vector<PdAccessoryPick> const& picks);

// Every set of installed accessories that picks from none through the rules reach and that no
// reached set holds with more, each with the fewest picks found.
std::vector<PdFullyEquipped> const& PdFullyEquippedSets();

// Takes every accessory off, then makes the picks, each in the mode given (0 a user's change,
// 2 without undo step). False when the accessories would not all come off.
[[nodiscard]] bool PdPickAccessories(PrinterDriverApp& app,
                                     std::vector<PdAccessoryPick> const& picks, int mode);
