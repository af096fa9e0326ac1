#include "core/constraints/testing/record_builder.h"

#include <cstddef>

#include "core/model/defaults.h"

PdCoreDataBuilder::PdCoreDataBuilder() : m_core(PdGetCoreDefaults()) {}

PdInstallableOptionsBuilder::PdInstallableOptionsBuilder() {
    m_options.Member<DtInstallableOptionsConfigured>().Set(1);
}

// No rule reads the profile lists yet; until their types are complete the printer data refers
// to empty storage that nothing reads.
struct PdPrinterDataBuilder::Lists {
    alignas(std::max_align_t) unsigned char paperProfiles[64] = {};
    alignas(std::max_align_t) unsigned char colorProfiles[64] = {};
};

PdPrinterDataBuilder::PdPrinterDataBuilder() : m_pLists(std::make_unique<Lists>()) {}

PdPrinterDataBuilder::~PdPrinterDataBuilder() = default;

PdPrinterDataBuilder& PdPrinterDataBuilder::AddPageSize(PdPageSizeData const& pageSize) {
    m_pageSizes.push_back(pageSize);
    return *this;
}

PdPrinterDataBuilder& PdPrinterDataBuilder::SetVaskMode(bool bVaskMode) {
    m_bVaskMode = bVaskMode;
    return *this;
}

BruFoPrinterData* PdPrinterDataBuilder::Get() {
    m_pPrinterData = std::make_unique<BruFoPrinterData>(
        m_pageSizes, *reinterpret_cast<PdPaperProfiles_t const*>(m_pLists->paperProfiles),
        *reinterpret_cast<PdColorProfiles_t const*>(m_pLists->colorProfiles), m_bVaskMode);
    return m_pPrinterData.get();
}
