// Any replies to the colour-management gets as the step that turns them into the record: any
// list of colour configurations and profiles, bindings of any syntax and value at the
// configurations' and the printer's objects (and beside them). Entries are made only for the
// selectable configurations, the preset text names one of them, no replies leave the record
// without a value, and nothing is undefined behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "device/profile_queries.h"
#include "device/snmp_oid.h"
#include "util/string_convert.h"

namespace {

// Mostly the small codes the maps know, sometimes any 32-bit value or one no integer holds.
std::int64_t Integer(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return input.ConsumeIntegralInRange(-1, 400);
        case 1:
            return input.ConsumeIntegral<std::int32_t>();
        default:
            return input.ConsumeIntegral<std::int64_t>();
    }
}

constexpr char const* kPrefix = "1.3.6.1.4.1.8817253.1.1.1.";
// The objects the printer reports colour values at; a configuration's index and the object's
// tail may follow.
constexpr char const* kObjects[] = {
    "1.6.5.17.1.3.1", "1.6.5.17.1.4.1",  "1.6.5.17.1.5.1", "1.6.5.17.1.6.1", "1.6.5.17.1.7.1",
    "1.6.5.17.1.8.1", "1.6.5.17.1.9.1",  "1.6.5.22.1.2.1", "1.6.16.3.1.3.1", "1.6.5.24.1.2.1",
    "1.6.5.6.1.1.1",  "1.6.5.6.1.2.1",   "1.6.5.8.1.1.1",  "1.6.5.8.1.2.1",  "1.6.5.8.1.3.1",
    "1.6.5.8.1.4.1",  "1.6.5.8.1.5.1",   "1.6.5.9.1.1.1",  "1.6.5.9.1.5.1",  "1.6.5.10.1.1.1",
    "1.6.5.11.1.1.1", "1.6.5.7.1.5.1.1", "1.6.5.7.1.5.1.2"};
constexpr SnmpSyntax_e kSyntaxes[] = {kSnmpSyntaxInteger, kSnmpSyntaxOctets, kSnmpSyntaxNull,
                                      kSnmpSyntaxGauge, kSnmpSyntaxNone};

PdColorProfiles_t Profiles(FuzzedDataProvider& input) {
    PdColorProfiles_t profiles;
    for (int n = input.ConsumeIntegralInRange(0, 6); n > 0; --n) {
        int const kind = input.ConsumeIntegralInRange(-1, 8);
        int const index = input.ConsumeIntegralInRange(-2, 6);
        int const role = input.ConsumeIntegralInRange(-1, 3);
        PdColorProfileData entry;
        entry.Init(kind, index, role, input.ConsumeRandomLengthString(20).c_str());
        profiles.push_back(entry);
    }
    return profiles;
}

std::vector<SnmpVb> Replies(FuzzedDataProvider& input) {
    std::vector<SnmpVb> results;
    for (int n = input.ConsumeIntegralInRange(0, 80); n > 0 && input.remaining_bytes() > 0; --n) {
        SnmpVb binding;
        binding.oid = std::string(kPrefix) + input.PickValueInArray(kObjects);
        if (input.ConsumeBool())
            binding.oid =
                SnmpMakeOid((binding.oid + ".").c_str(), input.ConsumeIntegralInRange(0u, 7u));
        if (input.ConsumeBool())
            binding.oid =
                SnmpMakeOid((binding.oid + ".").c_str(), input.ConsumeIntegralInRange(1u, 3u));
        binding.syntax = input.PickValueInArray(kSyntaxes);
        binding.integer = Integer(input);
        binding.octets =
            input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<std::size_t>(0, 600));
        results.push_back(binding);
    }
    return results;
}

bool IsSelectable(PdColorProfiles_t const& profiles, unsigned index) {
    for (PdColorProfileData const& entry : profiles)
        if (entry.kind == kColorProfilePreset && entry.index >= 1 &&
            static_cast<unsigned>(entry.index) == index && entry.presetRole != kColorPresetNone &&
            entry.presetRole != kColorPresetCustomMode)
            return true;
    return false;
}

bool NamesAPreset(PdColorProfiles_t const& profiles, std::string const& text) {
    for (PdColorProfileData const& entry : profiles)
        if (entry.kind == kColorProfilePreset && entry.IsValid() &&
            text == TvConvertToString(static_cast<unsigned int>(entry.index)))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    PdColorProfiles_t const profiles = Profiles(input);
    std::vector<SnmpVb> const values = Replies(input);
    std::vector<SnmpVb> const texts = Replies(input);

    PdColorManagementRecord record;
    record.Reset(&record);
    PdColorManagementFromValues(profiles, values, texts, record);
    for (auto const& [index, settings] : record.ProfileSettings)
        if (!IsSelectable(profiles, index)) std::abort();
    char const* preset = record.GetColorConfigurationPresets();
    if (preset != nullptr && !NamesAPreset(profiles, preset)) std::abort();
    if (values.empty() && texts.empty() && record.HasAnyValue()) std::abort();
    return 0;
}
