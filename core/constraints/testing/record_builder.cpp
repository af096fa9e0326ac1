/*
 * Starts the builders from their base state and gathers printer data piece by piece, which Get()
 * then turns into one object.
 */
#include "core/constraints/testing/record_builder.h"

#include "core/model/defaults.h"

PdCoreDataBuilder::PdCoreDataBuilder() : m_core(PdGetCoreDefaults()) {}

PdInstallableOptionsBuilder::PdInstallableOptionsBuilder() {
    // Done up front, so that a builder with no further calls still yields options marked as
    // configured.
    m_options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
}

PdPrinterDataBuilder::PdPrinterDataBuilder() = default;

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
    // Each call builds a new object from the lists as they stand and destroys the one before, so a
    // pointer from an earlier Get() dangles.
    m_pPrinterData = std::make_unique<BruFoPrinterData>(m_pageSizes, m_paperProfiles,
                                                        m_colorProfiles, m_bVaskMode);
    return m_pPrinterData.get();
}
