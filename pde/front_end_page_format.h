#pragma once
// The job's page format from lp-style options and the queue's PPD.

#include <optional>
#include <string>

#include "pde/pde_plugin.h"

struct PdePageFormatResult {
    std::optional<PdePageFormat> format;
    std::string error;  // why there is none, with what the queue takes
};

// The paper of a "media" value (a PPD PageSize choice, a PWG or legacy IPP media name, or
// "Custom.<width>x<height><unit>" within the PPD's custom size limits); the PPD's default
// paper without a value. An empty value names no paper.
[[nodiscard]] PdePageFormatResult PdePageFormatFromMedia(ppd_file_t* ppd,
                                                         std::optional<std::string> const& media);

// The orientation of an "orientation-requested" value (3 to 6); none for any other text.
[[nodiscard]] std::optional<int> PdeOrientationFromRequested(std::string const& value);
