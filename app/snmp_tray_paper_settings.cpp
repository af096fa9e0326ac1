#include "app/snmp_tray_paper_settings.h"

#include <string>

#include "core/model/member_by_name.h"

namespace {

constexpr char const* kTrays[kPdSnmpTrayCount] = {"Tray1", "Tray2", "Tray3",   "Tray4",
                                                  "Tray5", "MBT",   "PITray1", "PITray2"};

// A tray's nine settings follow each other in the record, its profile index first.
std::array<std::array<PdCoreDataMember const*, 9>, kPdSnmpTrayCount> MakeTrayMembers() {
    std::array<std::array<PdCoreDataMember const*, 9>, kPdSnmpTrayCount> trays{};
    for (std::size_t t = 0; t < kPdSnmpTrayCount; ++t) {
        PdCoreDataMember const* const first =
            PdFindCoreDataMember(std::string("PaperProfileIndex") + kTrays[t]);
        for (std::size_t k = 0; k < trays[t].size(); ++k) trays[t][k] = first + k;
    }
    return trays;
}

}  // namespace

std::array<PdCoreDataMember const*, 9> const& PdGetSnmpTrayMembers(std::size_t position) {
    static auto const trays = MakeTrayMembers();
    return trays.at(position);
}
