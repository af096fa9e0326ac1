#pragma once
// The rows of the folding settings that the Finishing page shares with the Fold page, and the
// binders of rows that both pages use: one binding each, so that a change on either page shows
// on the other at once.

#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/permission_icons.h"

// Fold, folding direction, fold and staple, trim.
inline constexpr PdPanelRow kPdSharedFoldRows[] = {
    PdChoiceRow<DtFold>().Shared().IconFunctor(PdPermissionIcon<TabsAllowedIconPreShowFunctor>),
    PdRadioRow<DtFoldDirection>().Shared().ChoiceElsewhere(),
    PdChoiceRow<DtStitch>().Shared(),
    PdCheckBoxRow<DtTrim>().Shared(),
};
