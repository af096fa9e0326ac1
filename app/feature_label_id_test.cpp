// The label text of a feature id, as the General panel and its customise dialog show it.

#include <gtest/gtest.h>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/features/feature_definitions.h"
#include "core/features/localization.h"
#include "core/model/feature_id.h"

namespace {

// Looks the id up by key, so the expectation survives renumbering, and converts it to the type
// GetFeatureLabelId returns.
long IdOf(wchar_t const* key) { return static_cast<long>(FindLocalizationId(key)); }

TEST(GetFeatureLabelId, GivesEachFeatureItsLabelOrItsSelfExplainingVariant) {
    PdHeadlessUi ui;
    PrinterDriverApp const app{ui};
    struct Case {
        char const* what;
        unsigned long featureId;
        long expected;
    };
    // Ids 1 and 2 are answered before any setting is looked up. Staple has no customised text and
    // keeps its definition's label id, while the crease position moves on to its variant. Ids 0, 3
    // and the one after the last setting belong to no setting and give -1.
    Case const cases[] = {
        {"the quick-print group as it stands", 1, 648},
        {"the envelope notice as it stands", 2, 1762},
        {"a label without variant", PdFeatureIdOf<DtStaple>(),
         static_cast<long>(gc_dfStaple.labelId)},
        {"the variant of a label that needs its group", PdFeatureIdOf<DtCreasePosition1Value>(),
         IdOf(L"L10N_CUSTOMIZED_LBL_CREASEPOSITION1VALUE")},
        {"no feature below the settings", 0, -1},
        {"the unused id", 3, -1},
        {"past the last setting", kPdLastFeatureId + 1, -1},
    };
    for (Case const& c : cases) EXPECT_EQ(app.GetFeatureLabelId(c.featureId), c.expected) << c.what;
    // Ties the bare numbers 648 and 1762 to the texts they stand for.
    EXPECT_EQ(app.LocalizeFeature(648), "Quick Print");
    EXPECT_EQ(app.LocalizeFeature(1762), "Envelope Only");
    EXPECT_EQ(app.LocalizeFeature(static_cast<unsigned long>(
                  app.GetFeatureLabelId(PdFeatureIdOf<DtCreasePosition1Value>()))),
              "Crease Position (1)");
}

}  // namespace
