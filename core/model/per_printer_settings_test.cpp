#include "core/model/per_printer_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"

TEST(PerPrinterSettings, TheTableNamesThePrintersLogin) {
    std::string names;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.scope == PdScopePolicy_e::PerPrinter)
            names += std::string(member.name) + " ";
    }
    EXPECT_EQ(names,
              "UserAuthentication UserAuthenticationPublic UserAuthenticationServer "
              "RelayServerSettings RelayServerScreenId ");
}

TEST(PerPrinterSettings, ACopyTakesThemAllAndNothingElse) {
    PdCoreData from = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        unsigned char* bytes = PdGetMemberBytes(from, member);
        std::memset(bytes, 0xA5, member.size);
    }
    PdCoreData to = PdGetCoreDefaults();
    PdCoreData const before = to;
    PdCopyPerPrinterSettings(from, to);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        bool const perPrinter = member.policy.scope == PdScopePolicy_e::PerPrinter;
        PdCoreData const& expected = perPrinter ? from : before;
        EXPECT_EQ(std::memcmp(PdGetMemberBytes(to, member), PdGetMemberBytes(expected, member),
                              member.size),
                  0)
            << member.name;
    }
}
