#include "core/model/setting_enum_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/setting_enums.h"

namespace {

// GoogleTest's messages give a setting's value by its option's name, a value beyond the options
// and one of a setting without names by its number.
TEST(SettingEnumNames, FailureMessagesNameTheOption) {
    EXPECT_EQ(testing::PrintToString(PdFold_e::kMultiLetterFold), "MultiLetterFold");
    EXPECT_EQ(testing::PrintToString(PdStaple_e::k1StapleLeft), "1StapleLeft");
    EXPECT_EQ(testing::PrintToString(pd_enum_Fold::kOnePastTheOptions),
              std::to_string(PdNumberOf(pd_enum_Fold::kOnePastTheOptions)));
    EXPECT_EQ(testing::PrintToString(PdUserAuthenticationServer_e{5}), "5");
    EXPECT_EQ(testing::PrintToString(std::vector{PdFold_e::kNone, PdFold_e::kMultiLetterFold}),
              "{ None, MultiLetterFold }");
}

}  // namespace
