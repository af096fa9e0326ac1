#pragma once
// Constant texts of the settings core and the small predicates of its text and job-code builders.

#include <string>

#include "core/model/setting_types.h"

extern std::string const kFeatureValueSeparator;  // "=" between a name and its value
extern std::string const kNewFeature;             // "\n" after each setting
extern std::string const kPpdDict;                // the PostScript settings dictionary
extern std::string const kTavroPageTrailer;       // ends the code added at a page end
extern std::string const kExecuteTabCode;         // runs the tab procedure when defined
extern std::string const kPerPageSetN;            // PJL key stems of the per-page sets,
extern std::string const kPerPageSetPaperN;       // each followed by the set's number
extern std::string const kPerPageSetFeedDirectionN;
extern std::string const kPerPageSetCustomPaperN;
extern std::string const kPerPageSetGlossyN;
extern std::string const kPaperProfileIdN;
extern std::string const kPerPageSetMediaColorNameN;
extern std::string const kPerPageSetInsertPagesN;

// True when the text does not contain kFeatureValueSeparator.
bool PdIsWithoutFeatureValueSeparator(std::string const& text);
// True when the text does not contain kNewFeature.
bool PdIsWithoutNewFeature(std::string const& text);
// True when the comment is not empty and the colour settings information is placed on a side
// of the sheet (neither Off, 0, nor ControllerDefault, 5).
bool PdIsJobCommentUsed(DtPIComment const& comment, DtJobInfo const& jobInfo);
