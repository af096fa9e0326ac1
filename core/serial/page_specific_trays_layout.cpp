#include "core/serial/page_specific_trays_layout.h"

#include "core/model/tray_lists.h"

void NormalizePageSpecificTrays(unsigned char* bytes, unsigned long length) {
    if (bytes == nullptr) return;
    PdTrayRanges_t list;
    PdDecodeToList(bytes, length, list, false, true);
    PdEncodeFromList(list, bytes, length, nullptr);
}
