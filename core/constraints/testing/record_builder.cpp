#include "core/constraints/testing/record_builder.h"

#include <cstddef>

#include "core/model/defaults.h"

PdCoreDataBuilder::PdCoreDataBuilder() : m_core(PdGetCoreDefaults()) {}

PdInstallableOptionsBuilder::PdInstallableOptionsBuilder() {
    m_options.Member<DtInstallableOptionsConfigured>().Set(1);
}

// No rule reads the colour profiles yet; until their list type exists the printer data refers to
// empty storage that nothing reads.
struct PdPrinterDataBuilder::ColorProfiles {
    alignas(std::max_align_t) unsigned char bytes[64] = {};
};

PdPrinterDataBuilder::PdPrinterDataBuilder()
    : m_pColorProfiles(std::make_unique<ColorProfiles>()) {}

PdPrinterDataBuilder::~PdPrinterDataBuilder() = default;

PdPrinterDataBuilder& PdPrinterDataBuilder::AddPageSize(PdPageSizeData const& pageSize) {
    m_pageSizes.push_back(pageSize);
    return *this;
}

PdPrinterDataBuilder& PdPrinterDataBuilder::SetVaskMode(bool bVaskMode) {
    m_bVaskMode = bVaskMode;
    return *this;
}

PdPrinterDataBuilder& PdPrinterDataBuilder::AddPaperProfile(PdPaperProfileData const& profile) {
    m_paperProfiles.push_back(profile);
    return *this;
}

BruFoPrinterData* PdPrinterDataBuilder::Get() {
    m_pPrinterData = std::make_unique<BruFoPrinterData>(
        m_pageSizes, m_paperProfiles,
        *reinterpret_cast<PdColorProfiles_t const*>(m_pColorProfiles->bytes), m_bVaskMode);
    return m_pPrinterData.get();
}
