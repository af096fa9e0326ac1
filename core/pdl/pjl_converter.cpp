#include "core/pdl/pjl_converter.h"

char const* PjlKeyOf(PdPdlLanguages const& entries) {
    return entries.pjl != nullptr && *entries.pjl != '\0' ? entries.pjl : nullptr;
}
