#pragma once
// Set and undo: every change of a setting runs one body (undo step, constrained change,
// bookkeeping, dispatch); the undo stack, what the last change did, and taking over a whole
// record with the rule pass after it or after an option change.

#include <cstddef>
#include <list>
#include <utility>

#include "app/app_records.h"
#include "app/last_change_info.h"
#include "app/set_instances.h"
#include "app/undo_step.h"
#include "app/update_flags.h"
#include "core/constraints/multi_vals.h"
#include "core/uistate/installed_options_fit.h"

class PdAppListeners;
class PdAppPageSizes;
class PdAppGathering;

class PdAppSetAndUndo : public PdAppRecords {
public:
    using UndoDataFunctor = PdUndoDataFunctor;
    using UndoStep = PdUndoStep;
    using LastChangeInfo = PdLastChangeInfo;
    using UndoFunctors = std::list<TvSharedPointer<UndoDataFunctor>>;

    // Above this many nested set-value calls a set does nothing; real sequences stay far below.
    static constexpr unsigned long long kMaxSetValueDepth = 32;
    // The undo stack keeps this many steps, dropping the oldest.
    static constexpr std::size_t kMaxUndoSteps = 100;

    std::list<UndoStep>& GetUndoSteps() { return m_undoSteps; }
    void ClearUndoSteps() { m_undoSteps.clear(); }

    bool IsTopLevelSetValue() const { return m_nSetValueDepth == 1; }
    std::pair<bool, int> GetSetValueContext() const {
        return {m_nSetValueDepth != 0, m_nSetValueMode};
    }

    // Set with undo: one change of the settings of `values` under the rules, with its undo step,
    // bookkeeping and dispatch. Values of settings that the current mode locks are dropped, and
    // their settings announced all the same; so is every setting given a value. Which settings
    // have which one-setting form is app/set_instances.def.
    template <typename Dt>
    void SetValueWithUndo(typename Dt::ConstMember_t value) {
        static_assert(PdHasSetForm<Dt>(kSetFormsUser), "the setting is not set alone by the user");
        SetValuesWithUndo(PdSetMode_e::NewAction, PdSingleValue<Dt>(value));
    }
    template <typename Dt>
    void SetValueWithUndo(typename Dt::ConstMember_t value, PdSetMode_e mode) {
        static_assert(PdHasSetForm<Dt>(kSetFormsMode), "the setting has no form with a mode");
        SetValuesWithUndo(mode, PdSingleValue<Dt>(value));
    }
    template <typename MV>
    void SetValuesWithUndo(PdSetMode_e mode, MV const& values) {
        static_assert(PdAreSetWithUndo<MV>(), "a setting of the values is never set with undo");
        using Key = typename MV::template Setting_t<0>;
        SetSlotsWithUndo(mode, PdGetCoreDataMember<Key>(), PdCollectValidSlots(values, nullptr));
    }
    // The one body of every set: `key` owns the undo step. Slots whose values the installed
    // options exclude are skipped; text and block values are read only up to their member's size.
    void SetSlotsWithUndo(PdSetMode_e mode, PdCoreDataMember const& key,
                          PdConstrainedSlots const& slots);

    // Change bookkeeping.
    [[nodiscard]] bool BuildUndoStep(int mode, PdDataTrait const& setting, UndoFunctors* functors,
                                     TraitList* putBack);
    void AddChangesToUndoStep(int mode, PdDataTrait const& setting, TraitList const& changed);
    std::list<PdDataTraitReference>* GetLastChangeList(int which) const {
        return m_lastChange.GetList(which);
    }
    PdFeatureState GetLastChangeState(PdDataTrait const* setting) const {
        return setting == nullptr ? PdFeatureState(kFeatureStateNone)
                                  : m_lastChange.GetState(*setting);
    }
    bool HasConsequentialChanges() const { return m_lastChange.HasConsequentialChanges(); }
    LastChangeInfo& GetLastChangeInfo() { return m_lastChange; }

    // Takes over the print-dialog data and the record (either may be null), then repairs, fits
    // to the installed options, re-applies the rules and refreshes every listener.
    void MergeCoreData(PdPlatformData const* platform, PdCoreData const* record,
                       PdMergeCoreDataFlags flags);
    // What the last merge's fit to the installed options changed of the user's choices.
    PdInstalledOptionsFit const& GetInstalledOptionsFit() const { return m_installedOptionsFit; }
    // After an installed option changed (`changed` already names it): re-applies the rules,
    // stores the options and refreshes every listener once.
    void OnInstallableOptionsChanged(TraitList& changed);
    // Whether an installed option changed, and was stored, during this run.
    bool AreInstallableOptionsChanged() const { return m_bInstallableOptionsChanged; }
    // After the user's pick of installed options or their gather, once its refresh is done: the
    // record settings that moved since `before` are told as the rules' answer to the options, as
    // a set tells its own, so that their controls mark them on whichever page they are.
    void AnnounceOptionConsequences(TraitList const& options, int mode, PdCoreData const& before);

protected:
    explicit PdAppSetAndUndo(PdAppUi& ui) : PdAppRecords(ui) {}
    ~PdAppSetAndUndo() = default;

private:
    void ApplyToSnapshots(PdConstrainedSlots const& slots, BruFoPrinterData& printer);
    PdAppListeners& Listeners();
    PdAppPageSizes& PageSizes();
    PdAppGathering& Gathering();

    unsigned long long m_nSetValueDepth = 0;
    int m_nSetValueMode = 0;
    LastChangeInfo m_lastChange;
    std::list<UndoStep> m_undoSteps;
    bool m_bInstallableOptionsChanged = false;
    PdInstalledOptionsFit m_installedOptionsFit;
};

// Empties `traits`, then appends the setting of every undo value, in order.
void CollectUndoTraits(std::list<PdDataTraitReference>& traits,
                       PdAppSetAndUndo::UndoFunctors const& functors);
