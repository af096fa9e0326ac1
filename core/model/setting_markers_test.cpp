// Each marker is one past its own setting's options: what the generator counted from the
// enumerator names against the definition's option count.

#include "core/model/setting_markers.h"

#include <gtest/gtest.h>

#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/setting_values.h"

TEST(SettingMarkers, OnePastTheOptions) {
    struct Case {
        char const* name;
        unsigned int marker;
        PdEnumFeature const& feature;
    } const cases[] = {
        {"media type", PdNumberOf(sc_nNoMediaType), gc_dfMediaTypeAuto},
        {"media weight", PdNumberOf(sc_nNoMediaWeight), gc_dfMediaWeightAuto},
        {"media colour", PdNumberOf(sc_nNoMediaColor), gc_dfMediaColorAuto},
        {"prepunched", PdNumberOf(sc_nNoMediaPrepunched), gc_dfMediaPrepunchedAuto},
        {"weight unit", PdNumberOf(sc_nNoWeightUnit), gc_dfWeightUnitAuto},
        {"feed direction", PdNumberOf(sc_nNoFeedDir), gc_dfFeedDir},
        {"input slot", PdNumberOf(sc_nNoInputSlot), gc_dfInputSlot},
        {"per-page tray", PdNumberOf(sc_nNoPPSInputSlot), gc_dfPPSInputSlot},
        {"perfect-bind tray", PdNumberOf(sc_nNoPerfectBindTray), gc_dfPerfectBindTray},
        {"binding", PdNumberOf(sc_nNoBinding), gc_dfBinding},
        {"orientation", PdNumberOf(sc_nNoOrientation), gc_dfOrientation},
        {"page size", PdNumberOf(sc_nNoPageSize), gc_dfPageSize},
        {"trim-line size", PdNumberOf(sc_nNoTrimLineSize), gc_dfTrimLineSize},
        {"custom target size", PdNumberOf(sc_nCustomTargetPaperSize), gc_dfTargetPaperSize},
    };
    for (Case const& c : cases) EXPECT_EQ(c.marker, c.feature.optionCount) << c.name;
}
