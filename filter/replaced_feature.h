#pragma once
// A printer feature of the job written anew with the PPD's code for the record's choice.

#include <cups/ppd.h>

#include <optional>
#include <string>

#include "filter/write_out.h"

enum ReplacedFeatureFlags_e : unsigned int {
    ReplacedFeatureBegin = 1,    // "%%BeginFeature: *keyword choice"
    ReplacedFeatureEnd = 2,      // "%%EndFeature"
    ReplacedFeatureStopped = 4,  // inside "mark { ... } stopped cleartomark"
    ReplacedFeatureComment = 8,  // a comment saying the filter changed it
};

// Whether the PPD has the option `keyword` with the choice `choice`. A "PageSize" choice
// "Custom.<width>x<height>" (points) is the PPD's custom page size, written as its
// "CustomPageSize" feature with the size in its parameters.
bool HasPpdChoice(ppd_file_t* ppd, std::string const& keyword, std::string const& choice);

// Writes the feature when the PPD has the option and choice: the parts the flags ask for around
// the choice's invocation code (a line feed added when the code lacks one). A choice with empty
// code writes only the begin comment and the changed-feature comment, so that the job's own
// "%%EndFeature" still closes a balanced feature. Nothing without a PPD, option or choice.
void WriteReplacedFeature(PdJobOutput& out, std::string const& choice, std::string const& keyword,
                          ppd_file_t* ppd, unsigned int flags);
