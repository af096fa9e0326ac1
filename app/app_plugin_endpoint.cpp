/*
 * Merges the starter's print-dialog data into a copy of the settings record and hands that copy
 * back as raw bytes.
 */
#include "app/app_plugin_endpoint.h"

#include <cstring>
#include <vector>

#include "core/constraints/platform_data_merge.h"

void PdAppPluginEndpoint::SendCoreDataToPeer() {
    if (m_nLaunchMode == 0 || m_pPeer == nullptr) return;
    PdPlatformData platform;
    std::vector<unsigned char> const answer = m_pPeer->GetPlatformData();
    // The merge changes only this copy; m_coreData keeps its values.
    PdCoreData copy(m_coreData);
    // Without the starter's data a default block would reset the paper and orientation.
    if (answer.size() == sizeof platform) {
        // The exact size match keeps this copy within both buffers.
        std::memcpy(static_cast<void*>(&platform), answer.data(), sizeof platform);
        PlatformData2CoreData(&copy, &platform, &m_installableOptions, InputSlotHandling_Keep,
                              nullptr, &m_pageSizes);
    }
    auto const* bytes = reinterpret_cast<unsigned char const*>(&copy);
    m_pPeer->SetCoreData(std::vector<unsigned char>(bytes, bytes + sizeof copy));
    m_bCoreDataSent = true;
}
