#include "wxUI/resources/layout_objects.h"

namespace {

constexpr PdLayoutObject kObjects[] = {
#define PD_LAYOUT_OBJECT(name, className, panelKeys) {#name, className, panelKeys},
#include "wxUI/resources/layout_objects.def"
#undef PD_LAYOUT_OBJECT
};

}  // namespace

std::span<const PdLayoutObject> PdLayoutObjects() { return kObjects; }
