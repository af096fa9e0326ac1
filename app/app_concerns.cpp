// How a concern of the application reaches the ones above it: through the one object they
// make up.

#include "app/printer_driver_app.h"

// Each body casts its concern down to the one PrinterDriverApp, and the return type then narrows
// that to the base wanted. The casts need the complete class, which the concerns' headers only
// forward-declare. They are unchecked, so a concern must always be part of a PrinterDriverApp.
PdAppGathering& PdAppSetAndUndo::Gathering() { return static_cast<PrinterDriverApp&>(*this); }
PdAppListeners& PdAppSetAndUndo::Listeners() { return static_cast<PrinterDriverApp&>(*this); }
PdAppPageSizes& PdAppSetAndUndo::PageSizes() { return static_cast<PrinterDriverApp&>(*this); }

PrinterDriverApp& PdAppConfiguration::App() { return static_cast<PrinterDriverApp&>(*this); }
PdAppLocalization& PdAppConfiguration::Localization() {
    return static_cast<PrinterDriverApp&>(*this);
}

PrinterDriverApp& PdAppLocalization::App() { return static_cast<PrinterDriverApp&>(*this); }

PrinterDriverApp& PdAppPageSizes::App() { return static_cast<PrinterDriverApp&>(*this); }

PrinterDriverApp& PdAppGathering::App() { return static_cast<PrinterDriverApp&>(*this); }
// PdAppColorAndTrays derives from PdAppGathering, so this too is a downcast.
PdAppColorAndTrays& PdAppGathering::ColorAndTrays() {
    return static_cast<PrinterDriverApp&>(*this);
}

PrinterDriverApp& PdAppColorAndTrays::App() { return static_cast<PrinterDriverApp&>(*this); }
