#include "core/serial/page_specific_trays_layout.h"

#include "core/model/tray_lists.h"

void NormalizePageSpecificTrays(unsigned char* bytes, unsigned long length) {
    if (bytes == nullptr) return;
    PdTrayRanges_t list;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(bytes, length, list, false, true);
    // The newer form of the entries read fits where the older one did.
    (void)PdEncodeFromList(list, bytes, length, nullptr);
}
