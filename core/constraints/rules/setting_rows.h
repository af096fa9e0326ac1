#pragma once
// Values the rows of the output rules take back; the rows are keyed rows (keyed_rows.h).

#include "core/constraints/rules/keyed_rows.h"

// Every layout but booklet and adhesive binding, which print on the outside face of their own.
inline constexpr PdValueList kFlatLayouts = {PdLayout_e::kNone,
                                             PdLayout_e::k2in1,
                                             PdLayout_e::k4in1Horizontal,
                                             PdLayout_e::k4in1Vertical,
                                             PdLayout_e::k2Repeat,
                                             PdLayout_e::k2RepeatReverseLeft,
                                             PdLayout_e::k2RepeatReverseRight,
                                             PdLayout_e::k2RepeatReverseTop,
                                             PdLayout_e::k2RepeatReverseBottom,
                                             PdLayout_e::k4Repeat,
                                             PdLayout_e::k8Repeat};
