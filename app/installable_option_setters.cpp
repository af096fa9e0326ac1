// The installed options' setters and their gathering from the printer: every change runs the
// option derivation, joins the undo bookkeeping unless it came from the printer, and ends in
// the rule pass, the store and a full refresh.

#include <array>

#include "app/app_gathering.h"
#include "app/app_set_and_undo.h"
#include "core/constraints/installable_options_fit.h"
#include "device/installable_options_query.h"

namespace {

using Setter = void (PdAppGathering::*)(unsigned char, int);

struct OptionMember {
    unsigned char (*get)(PdInstallableOptions const&);
    Setter set;
};

template <typename Dt>
unsigned char Get(PdInstallableOptions const& options) {
    return options.Member<Dt>().Val();
}

// Member 0, whether the options were ever configured, has no setter.
template <typename Dt>
constexpr OptionMember MemberOf() {
    if constexpr (PdInstallableOptionsMemberOf<Dt>::sc_nIndex == 0)
        return {nullptr, nullptr};
    else
        return {Get<Dt>, &PdAppGathering::SetInstallableOption<Dt>};
}

// In record order.
constexpr std::array kOptionMembers = {
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) MemberOf<Dt##Name>(),
#include "core/model/installable_options_members.def"
};

// The setters of a gather hand their changes to it instead of ending them one by one.
class GatheringScope {
public:
    GatheringScope(PdAppRecords::TraitList*& slot, PdAppRecords::TraitList& changes)
        : m_slot(slot) {
        m_slot = &changes;
    }
    ~GatheringScope() { m_slot = nullptr; }
    GatheringScope(GatheringScope const&) = delete;
    GatheringScope& operator=(GatheringScope const&) = delete;

private:
    PdAppRecords::TraitList*& m_slot;
};

}  // namespace

void PdAppGathering::SetInstallableOptionWith(PdDataTrait const& option, int mode,
                                              std::function<void(TraitList*)> const& setValue) {
    PdCoreData const before = m_coreData;
    TraitList changed;
    if (mode != 2) {
        PdAppSetAndUndo::UndoFunctors functors;
        (void)BuildUndoStep(mode, option, &functors,
                            nullptr);  // the settings it put back come as the functors
        CollectUndoTraits(changed, functors);
    }
    setValue(&changed);
    if (mode != 2) {
        AddChangesToUndoStep(mode, option, changed);
        // Every snapshot the user may go back to is fitted to the new options.
        if (mode == 0) {
            for (PdAppSetAndUndo::UndoStep& step : GetUndoSteps()) {
                TraitList fitted;
                PdResetConstrainedToInstallableOptions(m_installableOptions, step.snapshot,
                                                       &fitted);
                step.nChangeCount += fitted.size();
            }
        }
    }
    m_installableOptions.Member<DtInstallableOptionsConfigured>().Set(
        PdInstallableOptionsConfigured_e::kTrue);
    if (m_pGatheredOptionChanges != nullptr) {
        m_pGatheredOptionChanges->splice(m_pGatheredOptionChanges->end(), changed);
        return;
    }
    OnInstallableOptionsChanged(changed);
    if (mode != 2) AnnounceOptionConsequences({PdDataTraitReference(option)}, mode, before);
}

bool PdAppGathering::GatherInstallableOptions() {
    PdInstallableOptions const old = m_installableOptions;
    PdInstallableOptions gathered = m_installableOptions;
    if (!SnmpGetInstallableOptions(m_deviceAccess, &gathered, false, IsVaskMode())) return false;
    m_installableOptions = gathered;
    PdCoreData const before = m_coreData;
    TraitList changed;
    bool anyChange = false;
    {
        GatheringScope const scope(m_pGatheredOptionChanges, changed);
        for (OptionMember const& member : kOptionMembers) {
            if (member.set == nullptr) continue;
            unsigned char const value = member.get(gathered);
            if (value == member.get(old)) continue;
            anyChange = true;
            (this->*member.set)(value, 2);
        }
    }
    if (!anyChange) return true;
    TraitList options;
    for (PdDataTraitReference const& setting : changed)
        if (!IsCoreDataTrait(&setting.Trait())) options.push_back(setting);
    OnInstallableOptionsChanged(changed);
    // The printer's answer is no undo step, but its consequences show like a pick's.
    AnnounceOptionConsequences(options, 2, before);
    return true;
}
