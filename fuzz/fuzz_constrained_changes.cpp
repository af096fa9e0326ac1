// A verified record with random settings, random installed options and printer data, then random
// constrained changes of random settings through their wrappers, each also tried on a copy: every
// change must leave the stack empty and list exactly the settings that differ, no chain or trial
// may reach the depth limit, and every trial must leave the record and the chain's lists as they
// were.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

void Fail(char const* what, std::string const& faults) {
    std::fprintf(stderr, "%s:\n%s", what, faults.c_str());
    std::abort();
}

PdCoreData RandomVerifiedRecord(FuzzedDataProvider& input) {
    PdCoreData core = PdCoreDataBuilder().Build();
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&core);
    const int patches = input.ConsumeIntegralInRange(0, 32);
    for (int i = 0; i < patches; ++i) {
        bytes[input.ConsumeIntegralInRange<std::size_t>(9, sizeof core - 1)] =
            input.ConsumeIntegral<unsigned char>();
    }
    core.SetCoreDataVersion(PdGetCoreDataVersion());
    PdVerifyCoreData(core);
    return core;
}

// One value of `member`; a text or block points into `buffer`, zero behind the random bytes.
PdConstrainedValue RandomValue(FuzzedDataProvider& input, PdCoreDataMember const& member,
                               std::vector<unsigned char>& buffer) {
    if (member.storage != PdStorage_e::T && member.storage != PdStorage_e::B) {
        return {input.ConsumeIntegral<long long>(), nullptr};
    }
    buffer.assign(member.size + 1, 0);
    const std::vector<unsigned char> bytes = input.ConsumeBytes<unsigned char>(
        input.ConsumeIntegralInRange<std::size_t>(0, member.size));
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
    return {0, buffer.data()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    FuzzedDataProvider input(data, size);
    PdCoreData core = RandomVerifiedRecord(input);
    PdInstallableOptions options;
    const std::vector<unsigned char> optionBytes =
        input.ConsumeBytes<unsigned char>(sizeof options);
    std::memcpy(static_cast<void*>(&options), optionBytes.data(), optionBytes.size());
    PdInstallableOptions const* pOptions = input.ConsumeBool() ? &options : nullptr;
    PdPrinterDataBuilder printer;
    printer.SetVaskMode(input.ConsumeBool());
    BruFoPrinterData* pPrinter = input.ConsumeBool() ? printer.Get() : nullptr;

    const auto members = PdGetCoreDataMembers();
    std::vector<unsigned char> buffer;
    while (input.remaining_bytes() > 0) {
        PdCoreDataMember const& member =
            members[input.ConsumeIntegralInRange<std::size_t>(0, members.size() - 1)];
        const PdConstrainedValue value = RandomValue(input, member, buffer);

        const PdCoreData before = core;
        const std::size_t stopsBefore = PdDepthLimitStops();
        Traits changed;
        PdConstrainedSetExParams params(changed, pOptions, core);
        params.m_pPrinterData = pPrinter;
        PdConstrainedSetWrapper(member, core, value, params);
        const std::string faults = PdCheckConstrainedChange(before, core, changed, params, 0);
        if (!faults.empty()) Fail(member.name, faults);

        // The same change tried on a copy while the setting is still on the stack.
        params.m_stack.push_back(member.trait(core));
        const PdChainState state(core, params);
        auto copy = PdMakeCoreDataCopy(core);
        Traits trialChanged;
        {
            PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(*copy, trialChanged);
            PdConstrainedSetWrapper(member, *copy, value, trial);
            if (trial.m_stack.size() != 1) Fail(member.name, "trial stack not restored\n");
        }
        const std::string trialFaults = PdCheckChainUnchanged(state, core, params);
        if (!trialFaults.empty()) Fail(member.name, trialFaults);
        if (PdDepthLimitStops() != stopsBefore) Fail(member.name, "depth limit reached\n");
    }
    return 0;
}
