#pragma once
// A check box that carries a count behind it (divided output with its pages per section, booklet
// splitting with its pages per section): on the page the box is the row and the count's spin
// control, "<KEY>_SPIN_<NAME>" with its unit text, is bound beside it; on another parent the
// spin is the row's control and the box its label.

#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/panel_table.h"

// The box's row as the table says, then the count's spin with the single unit (text, 1, 0, 0)
// and an icon of its own left of it; the box's icon stays the row's first further window.
PanelControlData PdBindBoxWithCount(Base4Panels& panel, PdPanelRow const& row,
                                    wxWindow* otherParent, PdCoreDataMember const& count,
                                    unsigned long unitTextId);

// The row's composite hook for the count setting DtCount.
template <typename DtCount, PdL10nId kUnitText>
PanelControlData PdBindBoxWithCount(Base4Panels& panel, PdPanelRow const& row,
                                    wxWindow* otherParent) {
    return PdBindBoxWithCount(panel, row, otherParent, PdGetCoreDataMember<DtCount>(), kUnitText);
}
