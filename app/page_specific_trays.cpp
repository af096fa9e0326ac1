// DtPageSpecificTrays from its list: the encoded bytes, or nothing when the list does not fit.

#include <vector>

#include "app/app_color_and_trays.h"
#include "app/app_set_and_undo.h"
#include "core/model/tray_lists.h"

bool PdAppColorAndTrays::SetPageSpecificTraysWithUndo(PdTrayRanges_t const& list,
                                                      PdSetMode_e mode) {
    std::vector<unsigned char> block(DtPageSpecificTrays::kSize, 0);
    if (!PdEncodeFromList(list, block.data(), block.size(), nullptr)) return false;
    SetValueWithUndo<DtPageSpecificTrays>(block.data(), mode);
    return true;
}
