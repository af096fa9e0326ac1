#include "wxUI/binding/panel_settings.h"

#include "core/model/feature_id.h"

namespace {

constexpr unsigned long kAuthenticationIds[] = {
    PdFeatureIdOf<DtUserAuthentication>(),         PdFeatureIdOf<DtUserAuthenticationServer>(),
    PdFeatureIdOf<DtUserAuthenticationPublic>(),   PdFeatureIdOf<DtUserAuthenticationUserName>(),
    PdFeatureIdOf<DtUserAuthenticationPassword>(), PdFeatureIdOf<DtAccountTrack>(),
    PdFeatureIdOf<DtAccountTrackDepartmentName>(), PdFeatureIdOf<DtAccountTrackPassword>(),
};

struct PanelSettings {
    std::string_view key;
    std::span<unsigned long const> ids;
};

constexpr PanelSettings kPanels[] = {
    {"AUTHENTICATION", kAuthenticationIds},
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
