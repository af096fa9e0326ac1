#pragma once
// Constant texts of the settings core and the small predicates of its text and job-code builders.

#include <string>

#include "core/model/setting_types.h"

extern std::string const sc_sFeatureValueSeparator;  // "=" between a name and its value
extern std::string const sc_sNewFeature;             // "\n" after each setting
extern std::string const sc_sPpdDict;                // the PostScript settings dictionary
extern std::string const sc_sTavroPageTrailer;       // ends the code added at a page end
extern std::string const sc_sExecuteTabCode;         // runs the tab procedure when defined
extern std::string const sc_sPerPageSetN;            // PJL key stems of the per-page sets,
extern std::string const sc_sPerPageSetPaperN;       // each followed by the set's number
extern std::string const sc_sPerPageSetFeedDirectionN;
extern std::string const sc_sPerPageSetCustomPaperN;
extern std::string const sc_sPerPageSetGlossyN;
extern std::string const sc_sPaperProfileIdN;
extern std::string const sc_sPerPageSetMediaColorNameN;
extern std::string const sc_sPerPageSetInsertPagesN;

// True when the text does not contain sc_sFeatureValueSeparator.
bool PdIsWithoutFeatureValueSeparator(std::string const& text);
// True when the text does not contain sc_sNewFeature.
bool PdIsWithoutNewFeature(std::string const& text);
// True when the comment is not empty and the colour settings information is placed on a side
// of the sheet (neither Off, 0, nor ControllerDefault, 5).
bool PdIsJobCommentUsed(DtPIComment const& comment, DtJobInfo const& jobInfo);
