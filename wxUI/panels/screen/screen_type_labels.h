#pragma once
// The screen-type choices name, after an option's label, the printer screen the option selects
// ("Screen 1 (Dot190)", "Stochastic (FM2)"): the printer model's screen names are installed
// options, and a table turns each name into its text.

#include <array>

#include "core/features/l10n_ids.h"
#include "core/model/installable_options.h"

class PdCcChoice;
class PrinterDriverApp;

// One row: the option value each of the five screen-name options must hold to match (text and
// graphics dot 1 and 2, image dot 1 and 2, image error diffusion), and the name's text.
struct PdScreenTypeAddition {
    std::array<unsigned, 5> matches;
    PdL10nId textId;
};

// Rows 0 to 8 serve the dot options, rows 9 to 11 the error-diffusion option.
extern PdScreenTypeAddition const kScreenTypeAdditions[12];

// The text id of the screen name behind the option of the screen type; -1 when the printer
// names none, or names one outside its option's values.
long GetTextGraphicsScreenAdditionId(unsigned long option, PdInstallableOptions const& options);
long GetImageScreenAdditionId(unsigned long option, PdInstallableOptions const& options);

// Writes each option's label, with its screen name when there is one, into the choice in the
// current language; nothing without application or choice. The text id is not read.
void RelabelTextGraphicsScreenTypes(PrinterDriverApp* app, unsigned long textId,
                                    PdCcChoice* choice);
void RelabelImageScreenTypes(PrinterDriverApp* app, unsigned long textId, PdCcChoice* choice);
