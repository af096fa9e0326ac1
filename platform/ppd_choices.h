#pragma once
// The choices of a queue's PPD as the user types them, for messages that say what is allowed.

#include <cups/ppd.h>

#include <string>

// The option's choice keywords in the PPD's order: "None, Front".
std::string TvPpdChoicesText(ppd_option_t const& option);

// The page sizes a media may name, in the PPD's order, and "Custom.WIDTHxHEIGHTmm" where the PPD
// takes custom sizes: "A3, A4, ..., Custom.WIDTHxHEIGHTmm".
std::string TvPpdMediaChoices(ppd_file_t* ppd);

// "NAME: VALUE is not one of its choices (CHOICES)", an empty value named as one.
std::string TvNotAChoiceText(std::string const& name, std::string const& value,
                             std::string const& choices);
