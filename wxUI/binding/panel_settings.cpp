#include "wxUI/binding/panel_settings.h"

#include "core/model/feature_id.h"

namespace {

constexpr unsigned long kColorManagementIds[] = {
    PdFeatureIdOf<DtColorConfigurationPresets>(),
    PdFeatureIdOf<DtRGBDeviceLinkProfileImage>(),
    PdFeatureIdOf<DtRGBDeviceLinkProfileGraphics>(),
    PdFeatureIdOf<DtRGBDeviceLinkProfileText>(),
    PdFeatureIdOf<DtRGBSourceProfile>(),
    PdFeatureIdOf<DtRGBRenderingIntentImage>(),
    PdFeatureIdOf<DtRGBRenderingIntentGraphics>(),
    PdFeatureIdOf<DtRGBRenderingIntentText>(),
    PdFeatureIdOf<DtCMYKDeviceLinkProfileImage>(),
    PdFeatureIdOf<DtCMYKDeviceLinkProfileGraphics>(),
    PdFeatureIdOf<DtCMYKDeviceLinkProfileText>(),
    PdFeatureIdOf<DtCMYKSimulationProfile>(),
    PdFeatureIdOf<DtPaperSimulation>(),
    PdFeatureIdOf<DtDestinationProfile>(),
    PdFeatureIdOf<DtPaperTypeLink>(),
    PdFeatureIdOf<DtUseColorConfigurationSettings>(),
    PdFeatureIdOf<DtToneCurveImage>(),
    PdFeatureIdOf<DtToneCurveTextGraphics>(),
    PdFeatureIdOf<DtPureBlack>(),
    PdFeatureIdOf<DtBlackOverprint>(),
    PdFeatureIdOf<DtGrayReplacementRgb>(),
    PdFeatureIdOf<DtGrayReplacementCmyk>(),
    PdFeatureIdOf<DtCompositeOverprint>(),
    PdFeatureIdOf<DtSpotColor>(),
    PdFeatureIdOf<DtAlternativeColor>(),
    PdFeatureIdOf<DtUseEmbeddedProfileRgb>(),
    PdFeatureIdOf<DtUseEmbeddedProfileCmyk>(),
    PdFeatureIdOf<DtRGBSimulation>(),
    PdFeatureIdOf<DtPdfxOutputIntent>(),
};

struct PanelSettings {
    std::string_view key;
    std::span<unsigned long const> ids;
};

constexpr PanelSettings kPanels[] = {
    {"COLORMANAGEMENT", kColorManagementIds},
};

}  // namespace

std::span<unsigned long const> PdGetPanelSettingIds(std::string_view panelKey) {
    for (PanelSettings const& panel : kPanels)
        if (panel.key == panelKey) return panel.ids;
    return {};
}

std::vector<std::string_view> PdGetPanelSettingKeys() {
    std::vector<std::string_view> keys;
    for (PanelSettings const& panel : kPanels) keys.push_back(panel.key);
    return keys;
}
