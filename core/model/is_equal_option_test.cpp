/*
 * Checks PdIsEqual with an index on a text setting: it should hold when the setting's text is the
 * PDL code of the option at that index, and fail for another option or an index past the table.
 */
#include "core/model/is_equal_option.h"

#include <gtest/gtest.h>

#include "core/model/core_data.h"

namespace {

TEST(IsEqualOption, TextSettingAgainstAnOptionsCode) {
    PdCoreData record;
    auto& presets = record.Member<DtColorConfigurationPresets>();
    auto const& feature = PdGetFeature<DtColorConfigurationPresets>();
    ASSERT_GE(feature.optionCount, 2u);
    char const* second = feature.options[1].entries.GetFirstAvailablePdlCode();
    ASSERT_NE(second, nullptr);
    presets.SetVal(second);

    struct Case {
        unsigned long index;
        bool equal;
    };
    // Index optionCount is the first one past the table, 1000 one far beyond it.
    const Case cases[] = {
        {1, true},
        {0, false},
        {feature.optionCount, false},
        {1000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdIsEqual<DtColorConfigurationPresets>(presets, c.index), c.equal) << c.index;

    // A text definition has no options.
    auto& path = record.Member<DtPdfVt2FilePath>();
    EXPECT_FALSE(PdIsEqual<DtPdfVt2FilePath>(path, 0ul));
}

}  // namespace
