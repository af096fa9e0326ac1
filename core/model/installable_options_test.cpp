#include "core/model/installable_options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

std::vector<unsigned char> InstallableOptionsBytes(PdInstallableOptions const& options) {
    const auto* p = reinterpret_cast<unsigned char const*>(&options);
    return {p, p + sizeof options};
}

TEST(InstallableOptions, DefaultIsTwentySevenZeroBytes) {
    PdInstallableOptions options;
    std::memset(static_cast<void*>(&options), 0xAA, sizeof options);
    new (&options) PdInstallableOptions;
    EXPECT_EQ(InstallableOptionsBytes(options), std::vector<unsigned char>(27, 0));
}

TEST(InstallableOptions, MembersLieAtTheirBytes) {
    PdInstallableOptions options;
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK20_4H);
    options.Member<DtPaperSources>().SetVal(7);
    options.Member<DtNo2RRStampConstraints>().SetVal(1);
    std::vector<unsigned char> expected(27, 0);
    expected[0] = 1;
    expected[1] = 2;
    expected[11] = 8;
    expected[12] = 7;
    expected[26] = 1;
    EXPECT_EQ(InstallableOptionsBytes(options), expected);
    EXPECT_TRUE(options.Member<DtPunchUnit>() == PdPunchUnit_e::kCV_PK20_4H);
    EXPECT_EQ(options.Member<DtSecurePrintMandatory>().Enum(), PdSecurePrintMandatory_e::kNone);
}

TEST(InstallableOptions, CopyAndAssignmentKeepEveryByte) {
    PdInstallableOptions source;
    auto* p = reinterpret_cast<unsigned char*>(&source);
    for (int i = 0; i < 27; ++i) p[i] = static_cast<unsigned char>(i + 1);
    const PdInstallableOptions copy(source);
    EXPECT_EQ(InstallableOptionsBytes(copy), InstallableOptionsBytes(source));
    PdInstallableOptions assigned;
    assigned = source;
    EXPECT_EQ(InstallableOptionsBytes(assigned), InstallableOptionsBytes(source));
    PdInstallableOptions& alias = assigned;
    assigned = alias;
    EXPECT_EQ(InstallableOptionsBytes(assigned), InstallableOptionsBytes(source));
}

}  // namespace
