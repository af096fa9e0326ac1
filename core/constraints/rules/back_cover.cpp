// The back cover from one of the printer's trays: the front cover's rules on the back cover's
// settings, with the back cover's body media and no per-page check at the end.

#include "core/constraints/rules/cover_rules.h"

PD_COVER_RULE_BODY(BackCoverTray, PdMainTrayCoverRules<PdBackCover>)
PD_COVER_RULE_BODY(BackCoverPaperProfileIndex, PdCoverProfileIndexRules<PdBackCover>)
PD_COVER_RULE_BODY(BackCoverPaperProfileSize, ResolvePaperProfileForTray<PdBackCover>)
PD_COVER_RULE_BODY(BackSheets, PdMainTrayCoverSheetsRules<PdBackCover>)
PD_COVER_RULE_BODY(BackCoverPrinted, PdCoverPrintedRules<PdBackCover>)
PD_COVER_RULE_BODY(BackCoverGlossy, PdCoverGlossyRules<PdBackCover>)
