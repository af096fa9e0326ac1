// TEMPORARY until the area lands.
#include "wxUI/panels/generic_panel.h"
void GenericPanel::BuildCustomControls(std::list<PanelFeatureEntry> const& features, bool preview,
                                       std::list<PanelFeatureEntry>*) {
    // A preview leaves the list and its stored copy alone.
    if (preview) return;
    // An empty list means the defaults, so m_customFeatures then equals m_defaultFeatures.
    m_customFeatures = features.empty() ? m_defaultFeatures : features;
    SaveCustomFeatures();
}
std::list<PanelFeatureEntry> GenericPanel::GetAvailableCustomFeatures() const { return {}; }
