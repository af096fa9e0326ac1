#include "core/constraints/platform_data_merge.h"

#include "core/constraints/constrained_set.h"
#include "core/model/core_data_members.h"
#include "core/model/setting_values.h"

#include <algorithm>

namespace {

void Merge(PdCoreData* record, const PdPlatformData* platform, const PdInstallableOptions* options,
           InputSlotHandling_e handling, std::list<PdDataTraitReference>* changed,
           const std::list<PdPageSizeData>* customPapers) {
    // The platform record comes from another process: only values within their ranges are
    // merged.
    const unsigned slot = platform->m_InputSlot.Val();
    if (handling == InputSlotHandling_Take && slot < PdNumberOf(kNoInputSlot) &&
        slot != record->Member<DtInputSlot>().Val()) {
        PdConstrainedSet<DtInputSlot>(*record, platform->m_InputSlot.Enum(), changed, options,
                                      PdConstrainedSetFlagsEdited, nullptr);
    }
    const unsigned orientation = platform->m_Orientation.Val();
    if (orientation < PdNumberOf(kNoOrientation) &&
        orientation != record->Member<DtOrientation>().Val()) {
        PdConstrainedSet<DtOrientation>(*record, platform->m_Orientation.Enum(), changed, options,
                                        PdConstrainedSetFlagsEdited, nullptr);
    }

    const unsigned pageSize = platform->m_PageSize.Val();
    if (pageSize > PdNumberOf(kNoPageSize)) return;
    const bool custom = pageSize == PdNumberOf(kNoPageSize);
    PdPageSizeType_e type = record->Member<DtPageSizeType>().Enum();
    if (customPapers != nullptr) {
        const auto paper = std::find_if(customPapers->begin(), customPapers->end(),
                                        [platform](const PdPageSizeData& entry) {
                                            return platform->IsPageSizeDataEqual(&entry);
                                        });
        if (paper != customPapers->end()) type = paper->type;
    }
    // The name as a terminated text even when the platform record's 128 bytes have no zero.
    DtPageSizeName name;
    name.Set(platform->m_PageSizeName.Val());
    const PdMultiVals<DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth, DtCustomPageSizeHeight,
                      DtPageSize>
        values(name.Val(), type, custom ? platform->m_CustomPageSizeWidth.Val() : 0u,
               custom ? platform->m_CustomPageSizeHeight.Val() : 0u, platform->m_PageSize.Enum(),
               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    PdConstrainedSet<decltype(values)>(*record, values, changed, options,
                                       PdConstrainedSetFlagsEdited, nullptr);
}

}  // namespace

void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* platform,
                           const PdInstallableOptions* options, InputSlotHandling_e handling,
                           std::list<PdDataTraitReference>* changed,
                           const std::list<PdPageSizeData>* customPapers) {
    if (record == nullptr || platform == nullptr) return;
    if (changed == nullptr) {
        Merge(record, platform, options, handling, nullptr, customPapers);
        return;
    }
    // The tray, the orientation and the paper are set one after another: a later set may put
    // back what an earlier one moved, and the list names only what differs in the end.
    const PdCoreData before = *record;
    std::list<PdDataTraitReference> merged;
    Merge(record, platform, options, handling, &merged, customPapers);
    for (PdDataTraitReference const& entry : merged) {
        PdCoreDataMember const* const member = PdFindCoreDataMember(*record, entry.Trait());
        if (member == nullptr || !PdMemberValuesEqual(before, *record, *member))
            changed->push_back(entry);
    }
}
