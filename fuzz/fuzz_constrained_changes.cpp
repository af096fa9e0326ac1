// A verified record with random settings, random installed options and printer data (custom
// page sizes with names of full length among them), then random constrained changes: of one
// setting through its wrapper, each also tried on a copy, or of up to three settings together
// through the public constrained set. A change through a wrapper must leave the stack empty and
// list exactly the settings that differ; a public change must list every setting that differs, a
// text by its text; no chain or trial may reach the depth limit, and every trial must leave the
// record and the chain's lists as they were. In the second mode the record is random and
// unverified: every change must only end without a fault.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/constrained_set.h"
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

PdCoreData RandomRecord(FuzzedDataProvider& input, bool verified) {
    PdCoreData core = PdCoreDataBuilder().Build();
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&core);
    const int patches = input.ConsumeIntegralInRange(0, 32);
    for (int i = 0; i < patches; ++i) {
        bytes[input.ConsumeIntegralInRange<std::size_t>(9, sizeof core - 1)] =
            input.ConsumeIntegral<unsigned char>();
    }
    core.SetCoreDataVersion(PdGetCoreDataVersion());
    if (verified) (void)PdVerifyCoreData(core);  // any input, repaired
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
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return {0, buffer.data()};
}

// A custom page size whose name fills its whole field.
PdPageSizeData FullNameCustomSize(FuzzedDataProvider& input) {
    PdPageSizeData size{};
    size.type =
        input.ConsumeBool() ? PdPageSizeType_e::kFromEngine : PdPageSizeType_e::kNotFromEngine;
    size.pageSize = kNoPageSize;
    size.width = input.ConsumeIntegral<unsigned int>();
    size.height = input.ConsumeIntegral<unsigned int>();
    std::memset(size.name, 'N', sizeof size.name - 1);
    return size;
}

PdCoreDataMember const& RandomMember(FuzzedDataProvider& input) {
    const auto members = PdGetCoreDataMembers();
    return members[input.ConsumeIntegralInRange<std::size_t>(0, members.size() - 1)];
}

// One to three different settings set together, as the panels' grouped changes do.
void PublicChange(FuzzedDataProvider& input, PdCoreData& core, PdInstallableOptions const* options,
                  BruFoPrinterData* printer, bool check) {
    PdConstrainedSlots slots;
    std::vector<unsigned char> buffers[3];
    const std::size_t wanted = input.ConsumeIntegralInRange<std::size_t>(1, 3);
    for (std::size_t i = 0; i < wanted; ++i) {
        PdCoreDataMember const& member = RandomMember(input);
        const auto end = slots.slots.begin() + static_cast<std::ptrdiff_t>(slots.nCount);
        if (std::find_if(slots.slots.begin(), end, [&](PdConstrainedSlot const& slot) {
                return slot.pMember == &member;
            }) != end) {
            continue;
        }
        slots.slots[slots.nCount] = {&member, RandomValue(input, member, buffers[slots.nCount])};
        ++slots.nCount;
    }
    const PdCoreData before = core;
    const std::size_t stopsBefore = PdDepthLimitStops();
    Traits changed;
    PdConstrainedSetSlots(core, slots, &changed, options, printer);
    if (!check) return;
    if (PdDepthLimitStops() != stopsBefore) Fail("public change", "depth limit reached\n");
    // The entry marks its own settings as changed whatever their rules do; a rule that sets one
    // of them again may list it once more.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        // A text is its bytes up to its end: a change may clear what a record from outside held
        // behind it without changing the setting.
        const bool differs = !PdMemberValuesEqual(before, core, member);
        const bool listed = PdCountInTraits(changed, member.trait(core)) > 0;
        const auto set = slots.slots.begin() + static_cast<std::ptrdiff_t>(slots.nCount);
        const bool isSlot = std::find_if(slots.slots.begin(), set, [&](PdConstrainedSlot const& s) {
                                return s.pMember == &member;
                            }) != set;
        if (differs != listed && !(listed && isSlot)) {
            Fail(member.name, differs ? "public change: changed but not listed\n"
                                      : "public change: listed but unchanged\n");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool verified = input.ConsumeBool();
    PdCoreData core = RandomRecord(input, verified);
    PdInstallableOptions options;
    const std::vector<unsigned char> optionBytes =
        input.ConsumeBytes<unsigned char>(sizeof options);
    if (!optionBytes.empty()) {
        std::memcpy(static_cast<void*>(&options), optionBytes.data(), optionBytes.size());
    }
    PdInstallableOptions const* pOptions = input.ConsumeBool() ? &options : nullptr;
    PdPrinterDataBuilder printer;
    printer.SetVaskMode(input.ConsumeBool());
    if (input.ConsumeBool()) printer.AddPageSize(FullNameCustomSize(input));
    BruFoPrinterData* pPrinter = input.ConsumeBool() ? printer.Get() : nullptr;

    std::vector<unsigned char> buffer;
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeBool()) {
            PublicChange(input, core, pOptions, pPrinter, verified);
            continue;
        }
        PdCoreDataMember const& member = RandomMember(input);
        const PdConstrainedValue value = RandomValue(input, member, buffer);

        const PdCoreData before = core;
        const std::size_t stopsBefore = PdDepthLimitStops();
        Traits changed;
        PdConstrainedSetExParams params(changed, pOptions, core);
        params.m_pPrinterData = pPrinter;
        PdConstrainedSetWrapper(member, core, value, params);
        if (!verified) continue;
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
