#pragma once
// Job options that name a printer option of the PPD with a value that is none of its choices,
// and a media that names none of its papers, trays or media types: CUPS marks nothing for them
// and the job prints with the option's default, so the user is told.

#include <cups/cups.h>
#include <cups/ppd.h>

#include <optional>
#include <string>
#include <vector>

// "VUNup: 2in1 is not one of its choices (None, 2Forward, ...)" for a value the PPD's option
// does not have, "media: Bogus is not one of its choices (A3, A4, ...)" for a media none of
// whose comma-separated parts names a page size (as the PPD or the standard names it), an
// input slot or a media type; nothing for any other option or a known value. A custom page
// size counts as a choice where the PPD has one.
std::optional<std::string> PdUnknownChoice(ppd_file_t* ppd, char const* name, char const* value);

// One line for each such option of the job: PdUnknownChoice's text and "; the job prints with
// its default".
std::vector<std::string> PdUnknownJobChoices(ppd_file_t* ppd, int count,
                                             cups_option_t const* options);
