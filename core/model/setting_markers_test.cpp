// Each marker is one past its own setting's options: what the generator counted from the
// enumerator names against the definition's option count.

#include "core/model/setting_markers.h"

#include <gtest/gtest.h>

#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/setting_values.h"

// The rows are listed by hand, so a new marker is checked only once it has a row here. For a
// setting with three options the generator numbers them 0 to 2 and the marker is 3, which must
// equal an optionCount of 3.
TEST(SettingMarkers, OnePastTheOptions) {
    struct Case {
        char const* name;
        // The markers belong to different scoped enumerations, which do not convert to numbers
        // implicitly; PdNumberOf turns each into its underlying unsigned int, so one field can
        // hold them all.
        unsigned int marker;
        PdEnumFeature const& feature;
    } const cases[] = {
        {"media type", PdNumberOf(kNoMediaType), gc_dfMediaTypeAuto},
        {"media weight", PdNumberOf(kNoMediaWeight), gc_dfMediaWeightAuto},
        {"media colour", PdNumberOf(kNoMediaColor), gc_dfMediaColorAuto},
        {"prepunched", PdNumberOf(kNoMediaPrepunched), gc_dfMediaPrepunchedAuto},
        {"weight unit", PdNumberOf(kNoWeightUnit), gc_dfWeightUnitAuto},
        {"feed direction", PdNumberOf(kNoFeedDir), gc_dfFeedDir},
        {"input slot", PdNumberOf(kNoInputSlot), gc_dfInputSlot},
        {"per-page tray", PdNumberOf(kNoPPSInputSlot), gc_dfPPSInputSlot},
        {"perfect-bind tray", PdNumberOf(kNoPerfectBindTray), gc_dfPerfectBindTray},
        {"binding", PdNumberOf(kNoBinding), gc_dfBinding},
        {"orientation", PdNumberOf(kNoOrientation), gc_dfOrientation},
        {"page size", PdNumberOf(kNoPageSize), gc_dfPageSize},
        {"trim-line size", PdNumberOf(kNoTrimLineSize), gc_dfTrimLineSize},
        {"custom target size", PdNumberOf(kCustomTargetPaperSize), gc_dfTargetPaperSize},
    };
    // EXPECT_EQ lets the loop continue after a mismatch, so one run reports every wrong row, and
    // the name tells which row it was.
    for (Case const& c : cases) EXPECT_EQ(c.marker, c.feature.optionCount) << c.name;
}
