// Any bytes as the stored per-page settings, with the job's settings, installed options and
// printer data taken from the leading bytes: every per-page entry is checked for every field and
// the whole list by the closing check. The check must end and leave the running checks as found.
// The same bytes are then stored as a new list through the list's rule: the job's settings give
// way, the list is stored exactly as given, and the change leaves what every change must.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/testing/change_checker.h"
#include "core/model/color_profiles.h"
#include "core/model/defaults.h"
#include "core/model/tray_lists.h"

namespace {

constexpr size_t kHeader = 24;

template <typename Dt>
void SetFrom(PdCoreData& core, uint8_t byte, unsigned int count) {
    core.Member<Dt>().SetVal(
        static_cast<decltype(core.Member<Dt>().Val())>(count == 0 ? byte : byte % count));
}

void SetBody(PdCoreData& core, uint8_t const* h) {
    SetFrom<DtLayout>(core, h[0], 12);
    SetFrom<DtDuplex>(core, h[1], 2);
    SetFrom<DtPunch>(core, h[2], 5);
    SetFrom<DtStaple>(core, h[3], 8);
    SetFrom<DtFold>(core, h[4], 9);
    SetFrom<DtGlossy>(core, h[5], 2);
    SetFrom<DtFaceUp>(core, h[6], 2);
    SetFrom<DtOutputBin>(core, h[7], 12);
    SetFrom<DtMediaTypeAuto>(core, h[8], 9);
    SetFrom<DtMediaWeightAuto>(core, h[9], 11);
    SetFrom<DtMediaTypeTray1>(core, h[10], 9);
    SetFrom<DtMediaWeightTray1>(core, h[11], 11);
    SetFrom<DtPerfectBindMode>(core, h[12], 6);
    SetFrom<DtFrontCoverTray>(core, h[13], 7);
    SetFrom<DtPIFrontCoverTray>(core, h[14], 3);
    SetFrom<DtRingBinding>(core, h[15], 2);
    SetFrom<DtColorMode>(core, h[16], 3);
    SetFrom<DtPageSize>(core, h[17], 27);
    SetFrom<DtCrease>(core, h[18], 2);
    SetFrom<DtInputSlot>(core, h[19], 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < kHeader) return 0;
    PdCoreData core = PdGetCoreDefaults();
    SetBody(core, data);
    PdInstallableOptions options;
    options.Member<DtPunchUnit>().SetVal(data[20] % 9);
    options.Member<DtPostInserter>().SetVal(data[21] & 1);
    options.Member<DtStapler>().SetVal(data[22] % 4);
    options.Member<DtBinder>().SetVal(data[23] & 1);
    options.Member<DtSaddleStitcher>().SetVal((data[23] >> 1) % 3);
    bool const withOptions = (data[22] & 0x80) != 0;
    bool const withPrinterData = (data[22] & 0x40) != 0;

    PdCoreData const body = core;
    auto& trays = core.Member<DtPageSpecificTrays>();
    size_t const stored = std::min(size - kHeader, size_t{DtPageSpecificTrays::kSize});
    std::memcpy(trays.Data(), data + kHeader, stored);

    PdTrayRanges_t list;
    // Any bytes: a list cut short is checked too.
    (void)PdDecodeToList(trays.Val(), DtPageSpecificTrays::kSize, list, false, false);
    // The printer's fixed lists, made once per process.
    static PdPaperProfiles_t const profiles = [] {
        PdPaperProfileData profile;
        profile.m_nIndex = 1;
        profile.m_nPageSize = PdPageSize_e::kQRA4Tab1;
        PdPaperProfiles_t list;
        list.push_back(profile);
        return list;
    }();
    static std::list<PdPageSizeData> const sizes = [] {
        std::list<PdPageSizeData> list(1);
        list.front().pageSize = PdPageSize_e::kA4;
        return list;
    }();
    PdInstallableOptions const* limits = withOptions ? &options : nullptr;
    // Every kind on the first entries; the closing check below walks all of them.
    unsigned int examined = 0;
    for (auto& entry : list) {
        if (++examined > 16) break;
        for (unsigned int kind = 0; kind <= PdCheckPpsPaperSize; ++kind) {
            PdRangeOf<PdTrayData> copy = entry;
            std::list<PdCheckPpsConstraints_e> active{PdCheckPpsAll};
            PpsCheck check{core, limits, profiles, sizes, copy, active, 0};
            CheckInnerPpsConstraints(check, static_cast<PdCheckPpsConstraints_e>(kind));
            if (active.size() != 1 || active.front() != PdCheckPpsAll) std::abort();
        }
    }

    static PdColorProfiles_t const colourProfiles;
    static BruFoPrinterData printerData(sizes, profiles, colourProfiles, false);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, limits, core);
    if (withPrinterData) params.m_pPrinterData = &printerData;
    CheckPpsConstraints(core, params);

    PdCoreData listed = body;
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize, 0);
    std::memcpy(bytes.data(), data + kHeader, stored);
    std::list<PdDataTraitReference> listChanged;
    PdConstrainedSetExParams listParams(listChanged, limits, listed);
    if (withPrinterData) listParams.m_pPrinterData = &printerData;
    std::size_t const stops = PdDepthLimitStops();
    PdConstrainedSetWrapper<DtPageSpecificTrays>(listed, bytes.data(), listParams);
    std::string const faults = PdCheckConstrainedChange(body, listed, listChanged, listParams, 0);
    if (!faults.empty() || PdDepthLimitStops() != stops ||
        std::memcmp(listed.Member<DtPageSpecificTrays>().Val(), bytes.data(), bytes.size()) != 0) {
        std::fprintf(stderr, "%s", faults.c_str());
        std::abort();
    }
    return 0;
}
