#pragma once
// Job options that name a printer option of the PPD with a value that is none of its choices:
// CUPS marks nothing for them and the job prints with the option's default, so the user is told.

#include <cups/cups.h>
#include <cups/ppd.h>

#include <string>
#include <vector>

// One line for each such option: "VUNup: 2in1 is not one of its choices (None, 2Forward, ...);
// the job prints with its default". A custom page size counts as a choice where the PPD has one.
std::vector<std::string> PdUnknownJobChoices(ppd_file_t* ppd, int count,
                                             cups_option_t const* options);
