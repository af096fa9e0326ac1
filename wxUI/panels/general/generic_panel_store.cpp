// The General panel's custom features in the printer's configuration store ("CustomPanel":
// "Count", "Feature%%%", "Name%%%").

#include "app/config_file.h"
#include "app/config_indexed_entries.h"
#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "util/base64.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/stored_class_name.h"

namespace {

// A stored count is read as at most this many entries; a damaged one never runs long.
constexpr long kMaxStoredEntries = 1024;

// The index order of gc_pdCustomPanelConfigKeys is fixed here as count, feature, name; reordering
// that table would cross the keys for load and save alike.
PdConfigKey const& CountKey() { return gc_pdCustomPanelConfigKeys[0]; }
PdConfigKey const& FeatureKey() { return gc_pdCustomPanelConfigKeys[1]; }
PdConfigKey const& NameKey() { return gc_pdCustomPanelConfigKeys[2]; }

// Gives an empty pointer without an application, so callers test Get() before they use the store.
TvSharedPointer<PdConfigFile> PrinterConfig(PrinterDriverApp* app) {
    return app != nullptr ? app->GetConfig(0) : TvSharedPointer<PdConfigFile>();
}

}  // namespace

void GenericPanel::LoadCustomFeatures() {
    // The defaults go in first, so every early return below, and a store with no usable entry,
    // leaves a complete list.
    m_customFeatures = m_defaultFeatures;
    TvSharedPointer<PdConfigFile> const config = PrinterConfig(GetApp());
    PdPanelHost* const host = GetMainDialog();
    if (config.Get() == nullptr || host == nullptr) return;
    std::list<PanelFeatureEntry> stored;
    for (unsigned long const index : PdStoredEntryIndexes(*config, CountKey(), kMaxStoredEntries,
                                                          {&FeatureKey(), &NameKey()})) {
        long const id = config->Read(0L, FeatureKey(), kPdNoConfigIndex, index);
        wxString const name = PdReadStoredClassName(*config, NameKey(), index);
        // The id is checked while still signed, so a negative value fails here rather than turning
        // into a huge unsigned id. The name must also belong to a panel the host knows. A rejected
        // entry is skipped alone and the rest still load.
        if (id < 1 || id > static_cast<long>(kPdLastFeatureId) || name.empty() ||
            host->FindPanelEntry(name) == nullptr)
            continue;
        // The shown flag is not part of the stored data, so each loaded entry starts as shown.
        stored.push_back({name, static_cast<unsigned long>(id), true});
    }
    if (!stored.empty()) m_customFeatures = stored;
}

void GenericPanel::SaveCustomFeatures() {
    TvSharedPointer<PdConfigFile> const config = PrinterConfig(GetApp());
    if (config.Get() == nullptr) return;
    // Old entries go before the comparison with the defaults: a shorter list then leaves no tail
    // of the previous one, and returning to the defaults leaves nothing that a later load could
    // pick up.
    PdDeleteStoredEntries(*config, CountKey(), {&FeatureKey(), &NameKey()});
    if (m_customFeatures == m_defaultFeatures) return;
    config->Write(static_cast<long>(m_customFeatures.size()), CountKey(), kPdNoConfigIndex,
                  kPdNoConfigIndex);
    unsigned long index = 0;
    for (PanelFeatureEntry const& entry : m_customFeatures) {
        config->Write(static_cast<long>(entry.featureId), FeatureKey(), kPdNoConfigIndex, index);
        // The name is stored as Base64 of its UTF-8 bytes, which is why loading reads it through
        // PdReadStoredClassName and not with a plain Read.
        config->Write(TvBase64Encode(entry.panelName.utf8_string()), NameKey(), kPdNoConfigIndex,
                      index, true);
        ++index;
    }
}
