/*
 * Carries the state of one chain of constrained changes: it points to the record, the changed
 * list, the options and the printer data, which must outlive it, and owns the reference copy.
 * RecordChange keeps the changed list in step with that copy, and IsTouchable consults the stack
 * so that a running rule's setting is not changed again. A trial on a copied record gets its own
 * context from ChangeRelativeCoreData.
 */
#include "core/constraints/constrained_set_ex_params.h"

#include "core/constraints/transcode_core_data_traits.h"

PdConstrainedSetExParams::PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed,
                                                   PdInstallableOptions const* options,
                                                   PdCoreData const& core)
    : m_pRelativeCoreData(&core),
      m_pChangedTraits(&changed),
      m_pReferenceCoreData(PdMakeCoreDataCopy(core)),
      m_pInstallableOptions(options) {}

PdConstrainedSetExParams::PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed)
    : m_pRelativeCoreData(nullptr), m_pChangedTraits(&changed), m_pInstallableOptions(nullptr) {}

namespace {

thread_local std::size_t t_nDepthLimitStops = 0;

}  // namespace

std::size_t PdDepthLimitStops() { return t_nDepthLimitStops; }

void PdConstrainedSetExParams::RecordDepthStop() {
    ++m_nDepthStops;
    ++t_nDepthLimitStops;
}

void PdConstrainedSetExParams::RecordChange(PdDataTrait const& member, bool bEqualToReference) {
    if (bEqualToReference) {
        m_pChangedTraits->remove(PdDataTraitReference(member));
    } else {
        // No search for an existing entry: two differing values in a row leave two entries.
        m_pChangedTraits->push_back(PdDataTraitReference(member));
    }
}

template <>
bool PdConstrainedSetExParams::IsTouchable<DtFeedDir>(PdCoreData const& core) const {
    if (core.Member<DtMainPaperProfileIndex>().Enum() != PdMainPaperProfileIndex_e::kNone)
        return false;
    return !PdIsTraitInTraits(m_stack, core.Member<DtFeedDir>());
}

PdConstrainedSetExParams PdConstrainedSetExParams::ChangeRelativeCoreData(
    PdCoreData const& core, std::list<PdDataTraitReference>& changed) const {
    // This context's record and reference copy are both dereferenced below, so neither may be
    // null.
    PdConstrainedSetExParams result(changed);
    result.m_pReferenceCoreData = PdMakeCoreDataCopy(*m_pReferenceCoreData);
    result.m_pInstallableOptions = m_pInstallableOptions;
    result.m_pPrinterData = m_pPrinterData;
    result.m_pRelativeCoreData = &core;
    TranscodeCoreDataTraits(*m_pRelativeCoreData, changed, core, changed);
    TranscodeCoreDataTraits(*m_pRelativeCoreData, m_stack, core, result.m_stack);
    // Computed after the stack is carried over, so no rule counts twice: depth 5 with 3 entries
    // carried gives 2, and the trial starts at 5 again.
    result.m_nOuterDepth = Depth() - result.m_stack.size();
    return result;
}
