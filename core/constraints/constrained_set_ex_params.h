#pragma once
// The context of one chain of constrained changes: the record it changes, the settings whose
// change is in progress (the stack), the list of changed settings, the printer data, the record
// as it was when the chain began (the reference copy) and the installed options. Rule bodies
// read the members directly.

#include <cstddef>
#include <list>

#include "core/constraints/core_data_copy.h"
#include "core/constraints/printer_data.h"
#include "core/model/installable_options.h"

class PdConstrainedSetExParams {
public:
    // The context of a change of `core`: takes the reference copy of `core` now.
    PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed,
                             PdInstallableOptions const* options, PdCoreData const& core);
    // A context without record, reference copy, options or printer data, to be filled for
    // another record.
    explicit PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed);
    PdConstrainedSetExParams(PdConstrainedSetExParams&&) = default;
    PdConstrainedSetExParams(PdConstrainedSetExParams const&) = delete;
    PdConstrainedSetExParams& operator=(PdConstrainedSetExParams const&) = delete;
    PdConstrainedSetExParams& operator=(PdConstrainedSetExParams&&) = delete;
    ~PdConstrainedSetExParams() = default;

    // Whether a rule may still change setting Dt of `core`, the record of the chain: false
    // while Dt is on the stack.
    template <typename Dt>
    bool IsTouchable(PdCoreData const& core) const {
        return !PdIsTraitInTraits(m_stack, core.Member<Dt>());
    }

    // The bookkeeping after `member` of the chain's record was stored: equal to the reference
    // copy removes every entry of it from the changed list, different appends one.
    void RecordChange(PdDataTrait const& member, bool bEqualToReference);

    // A context for a trial on `core`, a copy of this context's record: its changed list is
    // `changed`, its reference copy a new copy of this one's, options and printer data shared,
    // and this context's stack and the entries of `changed` carried over into `core`. This
    // context is left as it is.
    PdConstrainedSetExParams ChangeRelativeCoreData(PdCoreData const& core,
                                                    std::list<PdDataTraitReference>& changed) const;

    // How many rule bodies are running: this context's stack and, for a trial context, the
    // rules that were running where the trial was made.
    std::size_t Depth() const { return m_nOuterDepth + m_stack.size(); }

    // A rule body that did not run because the chain reached the depth limit: counted here and
    // in this thread's count (PdDepthLimitStops).
    void RecordDepthStop();

    PdCoreData const* m_pRelativeCoreData;
    std::list<PdDataTraitReference> m_stack;
    std::list<PdDataTraitReference>* m_pChangedTraits;
    BruFoPrinterData* m_pPrinterData = nullptr;
    PdCoreDataCopy_t m_pReferenceCoreData;
    PdInstallableOptions const* m_pInstallableOptions;
    // The depth of the chain a trial context was made in, less the entries it carried over.
    std::size_t m_nOuterDepth = 0;
    // How often this context's chain reached the depth limit; a trial counts in its own context.
    std::size_t m_nDepthStops = 0;
    // How many settings at the bottom of the stack the public constrained set stored before it
    // ran their rule bodies; 0 for a context a rule or a trial made.
    std::size_t m_nStoredByEntry = 0;
};

// How often chains on this thread reached the depth limit, trials included: for tests and fuzz
// targets, which compare it before and after a change.
std::size_t PdDepthLimitStops();

// The feed direction is also locked while a main paper profile is chosen.
template <>
bool PdConstrainedSetExParams::IsTouchable<DtFeedDir>(PdCoreData const& core) const;
