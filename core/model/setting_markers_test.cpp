// Each marker is one past its own setting's options: what the generator counted from the
// enumerator names against the definition's option count.

#include "core/model/setting_markers.h"

#include <gtest/gtest.h>

#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"

TEST(SettingMarkers, OnePastTheOptions) {
    struct Case {
        char const* name;
        unsigned int marker;
        PdEnumFeature const& feature;
    } const cases[] = {
        {"media type", sc_nNoMediaType, gc_dfMediaTypeAuto},
        {"media weight", sc_nNoMediaWeight, gc_dfMediaWeightAuto},
        {"media colour", sc_nNoMediaColor, gc_dfMediaColorAuto},
        {"prepunched", sc_nNoMediaPrepunched, gc_dfMediaPrepunchedAuto},
        {"weight unit", sc_nNoWeightUnit, gc_dfWeightUnitAuto},
        {"feed direction", sc_nNoFeedDir, gc_dfFeedDir},
        {"input slot", sc_nNoInputSlot, gc_dfInputSlot},
        {"per-page tray", sc_nNoPPSInputSlot, gc_dfPPSInputSlot},
        {"perfect-bind tray", sc_nNoPerfectBindTray, gc_dfPerfectBindTray},
        {"binding", sc_nNoBinding, gc_dfBinding},
        {"orientation", sc_nNoOrientation, gc_dfOrientation},
        {"page size", sc_nNoPageSize, gc_dfPageSize},
        {"trim-line size", sc_nNoTrimLineSize, gc_dfTrimLineSize},
        {"custom target size", sc_nCustomTargetPaperSize, gc_dfTargetPaperSize},
    };
    for (Case const& c : cases) EXPECT_EQ(c.marker, c.feature.optionCount) << c.name;
}
