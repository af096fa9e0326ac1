// The table of the feature-info steps: which setting takes which kind of step.

#include <gtest/gtest.h>

#include "app/feature_info_steps.h"
#include "core/model/core_data_members.h"
#include "core/model/member_by_name.h"

namespace {

// The table is addressed by a member's index less kPdFirstMemberIndex, so the lookup by name gives
// the position. An unknown name records a failure and yields a value-initialised step, which lets
// the calling test run on without dereferencing null.
PdFeatureInfoStep StepOf(char const* name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    if (member == nullptr) {
        ADD_FAILURE() << "no setting " << name;
        return {};
    }
    return PdGetFeatureInfoSteps()[member->index - kPdFirstMemberIndex];
}

// StepOf subscripts the table without a bounds check, so it relies on the equal sizes tested here.
// The text after the front check names the setting expected at position 0.
TEST(FeatureInfoSteps, OneStepPerSettingInRecordOrder) {
    EXPECT_EQ(PdGetFeatureInfoSteps().size(), PdGetCoreDataMembers().size());
    EXPECT_EQ(PdGetFeatureInfoSteps().front().kind, PdFeatureInfoStep_e::Nothing) << "PageSize";
}

TEST(FeatureInfoSteps, KindsOfNamedSettings) {
    using K = PdFeatureInfoStep_e;
    using S = PdFeatureInfoSpecial_e;
    struct Case {
        char const* setting;
        K kind;
        S special;
    };
    // A two-part setting takes two rows, Pair for the part that leads and PairSecond for the part
    // that follows, as with CreepInputUnit and Creep. In these rows a special other than None goes
    // with the kind Special.
    Case const kCases[] = {
        {"Orientation", K::Single, S::None},
        {"PaperProfileIndexTray1", K::Single, S::None},
        {"WeightUnitPITray1", K::Single, S::None},
        {"WeightUnitTray1", K::Nothing, S::None},
        {"CustomMediaColorNameAuto", K::Nothing, S::None},
        {"CustomMediaColorNamePITray2", K::Array, S::None},
        {"TabImageShiftRange", K::Nothing, S::None},
        {"JobFormPageCount", K::Nothing, S::None},
        {"RelayServerSettings", K::Nothing, S::None},
        {"RelayServerScreenId", K::Array, S::None},
        {"Gutter", K::Range, S::None},
        {"PageSpecificRepeatToPage", K::Range, S::None},
        {"CreepInputUnit", K::Pair, S::None},
        {"Creep", K::PairSecond, S::None},
        {"UsePdfVt2FilePath", K::Pair, S::None},
        {"PdfVt2FilePath", K::PairSecond, S::None},
        {"WaitModePassword", K::Array, S::None},
        {"ChapterPages", K::Array, S::None},
        {"MainPaperProfileIndex", K::Special, S::PaperProfile},
        {"PerfectBindPaperProfileIndex", K::Special, S::PaperProfile},
        {"TargetPaperSize", K::Special, S::TargetPaperSize},
        {"PerfectBindPaperSize", K::Special, S::CoverSize},
        {"TrimLineSize", K::Special, S::TrimLineSize},
        {"ColorConfigurationPresets", K::Special, S::ColorConfiguration},
        {"PageSpecificRepeatMode", K::Special, S::PageRepeat},
        {"PageSpecificTrays", K::Special, S::PageSpecificTrays},
    };
    for (Case const& c : kCases) {
        PdFeatureInfoStep const step = StepOf(c.setting);
        // Several specials share the one kind Special, so the kind alone would not tell a
        // TrimLineSize step from a CoverSize step; both fields are compared.
        EXPECT_EQ(step.kind, c.kind) << c.setting;
        EXPECT_EQ(step.special, c.special) << c.setting;
    }
}

}  // namespace
