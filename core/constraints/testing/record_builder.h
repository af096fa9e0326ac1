#pragma once
// Builders of the inputs of a constrained change, for tests:
//
//   PdCoreData core =
//   PdCoreDataBuilder().Set<DtStaple>(PdStaple_e::k2Staples).Set<DtPunch>(PdPunch_e::k2Holes).Build();
//   PdInstallableOptions options =
//   PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS10).Build();
//   PdPrinterDataBuilder printer;  printer.SetVaskMode(true);  params.m_pPrinterData =
//   printer.Get();
//
// Values are given as for the rules: the setting's own enumeration, a number, or a text.

#include <list>
#include <memory>

#include "core/constraints/printer_data.h"
#include "core/constraints/rule_frame.h"
#include "core/model/color_profiles.h"
#include "core/model/installable_options.h"
#include "core/model/paper_profile.h"
#include "core/model/testing/case_value.h"

// A value of Dt from a table of cases as the rules take it: a value the rules take, a case of
// Dt's own table, or the number the record stores.
template <typename Dt, typename V>
requires(PdRuleValueOf<V, Dt> || std::same_as<V, PdCaseOf<Dt>> ||
         std::is_integral_v<V>) PdValue_t<Dt> PdCaseRuleValue(V value) {
    if constexpr (std::same_as<V, PdCaseOf<Dt>>) {
        return PdRuleValueOfNumber<Dt>(value.Number());
    } else if constexpr (std::is_integral_v<V>) {
        return PdRuleValueOfNumber<Dt>(value);
    } else {
        return PdRuleValue<Dt>(value);
    }
}

// A record: the defaults with the given settings changed, stored without rules.
class PdCoreDataBuilder {
public:
    PdCoreDataBuilder();
    explicit PdCoreDataBuilder(PdCoreData const& start) : m_core(start) {}

    template <typename Dt, PdRuleValueOf<Dt> V>
    PdCoreDataBuilder& Set(V value) {
        m_core.Member<Dt>().Set(PdRuleValue<Dt>(value));
        return *this;
    }
    PdCoreData const& Build() const { return m_core; }

private:
    PdCoreData m_core;
};

// Installed options: "configured" with the given options, nothing else installed.
class PdInstallableOptionsBuilder {
public:
    PdInstallableOptionsBuilder();

    template <typename Dt>
    PdInstallableOptionsBuilder& Set(PdEnum_t<Dt> model) {
        m_options.Member<Dt>().Set(model);
        return *this;
    }
    PdInstallableOptions const& Build() const { return m_options; }

private:
    PdInstallableOptions m_options;
};

// Printer data and the lists it refers to, kept alive together.
class PdPrinterDataBuilder {
public:
    PdPrinterDataBuilder();
    ~PdPrinterDataBuilder();

    PdPrinterDataBuilder& AddPageSize(PdPageSizeData const& pageSize);
    PdPrinterDataBuilder& AddPaperProfile(PdPaperProfileData const& profile);
    PdPrinterDataBuilder& SetVaskMode(bool bVaskMode);
    // The printer data as built so far; valid until the next change or the builder's end.
    BruFoPrinterData* Get();

private:
    std::list<PdPageSizeData> m_pageSizes;
    PdPaperProfiles_t m_paperProfiles;
    PdColorProfiles_t m_colorProfiles;
    bool m_bVaskMode = false;
    std::unique_ptr<BruFoPrinterData> m_pPrinterData;
};
