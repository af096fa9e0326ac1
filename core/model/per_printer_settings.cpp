#include "core/model/per_printer_settings.h"

#include <cstring>

#include "core/model/core_data_members.h"

void PdCopyPerPrinterSettings(PdCoreData const& from, PdCoreData& to) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.scope != PdScopePolicy_e::PerPrinter) continue;
        std::memcpy(PdGetMemberBytes(to, member), PdGetMemberBytes(from, member), member.size);
    }
}
