// The constraint icon's listeners and its visibility decision. Within one dispatch the
// per-setting listeners run first, then "changes elsewhere", then "every change", so the
// decision sees the states that the same dispatch updated.

#include "app/printer_driver_app.h"
#include "core/uistate/trait_has_value.h"
#include "wxUI/binding/constraint_icon.h"

namespace {

// Equality, not a bit test: refresh-only combined with another flag is handled as a real update.
bool IsExactly(PdUpdateFlags flags, CoreDataUpdateFlags_e value) {
    return flags.IsEqual(PdUpdateFlags(value));
}

// Still open to the states of further changes of the same action.
bool IsAccumulable(PdFeatureState state) {
    // Direct without Consequence is closed, so later changes of the same action add nothing to it.
    // Once Consequence is set the state stays open.
    return state.IsSet(kFeatureStateConsequence) || state.IsEqual(kFeatureStateNone) ||
           state.IsEqual(kFeatureStateMerged);
}

// Any other mode maps to no flag, and setting that leaves a flag set as it was.
PdRelatedChanges RelatedChangeOfMode(int mode) {
    if (mode == 1) return kRelatedChangeSameAction;
    if (mode == 0) return kRelatedChangeNewAction;
    return kRelatedChangeNone;
}

}  // namespace

// Bits are only added here; dropping the state of an earlier action is left to OnTraitUpdate. For
// example, None plus a last change of Consequence gives Consequence, while a stored Direct comes
// back unchanged.
PdFeatureState PdCcConstraintIcon::AccumulateFeatureState(PrinterDriverApp* app,
                                                          PdDataTrait const& setting,
                                                          PdFeatureState stored) {
    if (app == nullptr || !IsAccumulable(stored)) return stored;
    return stored | app->GetLastChangeState(&setting);
}

// The checks run in order of precedence: refresh-only keeps the icon as it is, a full refresh
// hides it, then the state decides. A state that does not qualify hides the icon unless the change
// merely joined the current action.
bool PdCcConstraintIcon::IsTraitFlagged(PrinterDriverApp* app,
                                        std::list<PdDataTraitReference> const& settings,
                                        unsigned char const* optionValue, PdUpdateFlags flags,
                                        PdFeatureState state, PdRelatedChanges related,
                                        bool shownNow) {
    if (app == nullptr || IsExactly(flags, kCoreDataRefreshOnly)) return shownNow;
    if (flags.IsSet(kCoreDataFullRefresh)) return false;
    bool qualifies = false;
    if (app->GetUiState().IsAnyShown(settings)) {
        // A follow-up that joined the user's change (a panel's own rule) is the rules' answer too.
        bool const byRules =
            state.IsSet(kFeatureStateConsequence) && !state.IsSet(kFeatureStateDirect);
        // A directly changed setting qualifies only if settings outside the list changed too and
        // the application reports consequential changes. A user's change that affected nothing
        // else shows no icon.
        bool const causedOthers = state.IsSet(kFeatureStateDirect) &&
                                  !related.IsEqual(kRelatedChangeNone) &&
                                  app->HasConsequentialChanges();
        qualifies = byRules || causedOthers;
    }
    if (qualifies) {
        // 255 stands for any value. Only the first setting is compared, which is why BindTraits
        // drops the option value unless exactly one setting is bound.
        if (optionValue == nullptr || *optionValue == 255 || settings.empty()) return true;
        return PdTraitHasValue(settings.front(), app->GetCoreData(), *optionValue);
    }
    // An exact comparison: 2 keeps the current visibility, while 0, 1 and 3 (both flags) hide the
    // icon.
    return related.IsEqual(kRelatedChangeSameAction) ? shownNow : false;
}

// Without a main window the three listeners return early and leave states and visibility
// untouched.
bool PdCcConstraintIcon::IsAppReady() const { return m_pApp != nullptr && m_pApp->HasMainWindow(); }

unsigned long PdCcConstraintIcon::BindTrait(PdDataTrait const& setting, PrinterDriverApp* app,
                                            unsigned char optionValue) {
    // Must be stored before BindTraits runs, because the evaluation at its end already reads it.
    m_nOptionValue = optionValue;
    return BindTraits({setting}, app);
}

// Registers one listener per setting and two for the whole list, then catches up with the latest
// change, so an icon bound after that change shows the same as one bound before it.
unsigned long PdCcConstraintIcon::BindTraits(std::list<PdDataTraitReference> const& settings,
                                             PrinterDriverApp* app) {
    if (app == nullptr) return 0;
    m_pApp = app;
    UpdateToolTip();
    if (m_nOptionValue != 255 && settings.size() != 1) m_nOptionValue = 255;

    // One data object serves all the listeners. It refers to the control and the icon weakly, so
    // it does not keep either alive.
    TvSharedPointer<DataWithBoundTraits> const shared(
        new DataWithBoundTraits(app, m_control.get(), this, settings));
    using TraitMember = void (PdCcConstraintIcon::*)(PdUpdateFlags, std::list<unsigned long> const&,
                                                     TvSharedPointer<DataWithBoundTraitsEx> const&);
    using SharedMember =
        void (PdCcConstraintIcon::*)(PdUpdateFlags, TvSharedPointer<DataWithBoundTraits> const&);
    using TraitListener = CoreDataMemberListenerWithData<PdCcConstraintIcon, TraitMember,
                                                         TvSharedPointer<DataWithBoundTraitsEx>>;
    using SharedListener =
        SecondaryCoreDataMemberListenerWithData<PdCcConstraintIcon, SharedMember,
                                                TvSharedPointer<DataWithBoundTraits>>;
    for (PdDataTraitReference const& setting : settings) {
        TvSharedPointer<DataWithBoundTraitsEx> const data(
            new DataWithBoundTraitsEx(shared, &setting.Trait()));
        app->AddCoreDataListener(setting.Trait(),
                                 TvSharedPointer<CoreDataListener>(new TraitListener(
                                     this, &PdCcConstraintIcon::OnTraitUpdate, data)));
        // try_emplace keeps an existing entry, so binding a setting again, or listing it twice,
        // does not lose the state gathered so far.
        PdFeatureState& state = m_states.try_emplace(setting, kFeatureStateNone).first->second;
        state = AccumulateFeatureState(app, setting.Trait(), state);
    }
    // With the list, the listener hears of changes elsewhere; the one below passes null and hears
    // of every change. Both go in after the per-setting listeners, whose states they read.
    app->AddSecondaryCoreDataListener(1,
                                      TvSharedPointer<SecondaryCoreDataListener>(new SharedListener(
                                          this, &PdCcConstraintIcon::OnOtherTraitsUpdate, shared)),
                                      &settings);
    TvSharedPointer<SecondaryCoreDataListener> const everyChange(
        new SharedListener(this, &PdCcConstraintIcon::OnCoreDataUpdate, shared));
    unsigned long const id = app->AddSecondaryCoreDataListener(1, everyChange, nullptr);

    // The latest change may already have touched settings outside the list.
    if (std::list<PdDataTraitReference> const* changed = app->GetLastChangeList(1)) {
        PdRelatedChanges const fromMode = RelatedChangeOfMode(app->GetSetValueContext().second);
        PdRelatedChanges const all(
            static_cast<RelatedChangeFlags_e>(kRelatedChangeNewAction | kRelatedChangeSameAction));
        for (PdDataTraitReference const& setting : *changed) {
            if (m_related.IsEqual(all)) break;
            // The icon's own settings are not "others", and entries that are not core data do not
            // count either.
            if (PdIsTraitInTraits(settings, setting.Trait()) ||
                !app->IsCoreDataTrait(&setting.Trait()))
                continue;
            m_related.Set(fromMode);
        }
    }
    // Called directly rather than through the dispatch, so the icon takes its right visibility at
    // once instead of at the next change.
    everyChange->OnCoreDataUpdate(PdUpdateFlags(kCoreDataNoUpdate));
    return id;
}

// Only records the state; the visibility is decided later in the same dispatch, by
// OnCoreDataUpdate.
void PdCcConstraintIcon::OnTraitUpdate(PdUpdateFlags flags, std::list<unsigned long> const&,
                                       TvSharedPointer<DataWithBoundTraitsEx> const& data) {
    if (!flags.IsSet(kCoreDataValueChanged) || !IsAppReady() || data.Get() == nullptr ||
        data->m_pSetting == nullptr)
        return;
    PdDataTrait const& setting = *data->m_pSetting;
    auto const [running, mode] = m_pApp->GetSetValueContext();
    if (!m_pApp->GetUiState().IsShown(setting) || !running) return;
    PdFeatureState& state = m_states.try_emplace(setting, kFeatureStateNone).first->second;
    // Mode 0 starts a new user action, so whatever the previous one left is dropped; mode 1 adds
    // to it. Resetting m_related here loses nothing of this dispatch, because OnOtherTraitsUpdate
    // sets its flag afterwards.
    if (mode == 0) {
        state = PdFeatureState(kFeatureStateNone);
        m_related = PdRelatedChanges(kRelatedChangeNone);
    }
    state = AccumulateFeatureState(m_pApp, setting, state);
}

void PdCcConstraintIcon::OnOtherTraitsUpdate(PdUpdateFlags flags,
                                             TvSharedPointer<DataWithBoundTraits> const&) {
    if (IsExactly(flags, kCoreDataRefreshOnly) || !IsAppReady()) return;
    // Stays true when the latest change gave none of the recorded settings a state, and also when
    // nothing is recorded.
    bool untouched = true;
    for (auto const& [setting, state] : m_states)
        if (!m_pApp->GetLastChangeState(&setting.Trait()).IsEqual(kFeatureStateNone)) {
            untouched = false;
            break;
        }
    // This is what makes the icon go away after an unrelated change: with no states left,
    // OnCoreDataUpdate has nothing to flag and proposes hiding. OnTraitUpdate adds entries again
    // when a bound setting changes.
    if (flags.IsSet(kCoreDataFullRefresh) || untouched) {
        m_states.clear();
        m_related = PdRelatedChanges(kRelatedChangeNone);
    }
    auto const [running, mode] = m_pApp->GetSetValueContext();
    // Has to follow the reset above, or the flag of this very change would be lost. Flags add up:
    // mode 0 followed by mode 1 gives 1 | 2 = 3.
    if (running) m_related.Set(RelatedChangeOfMode(mode));
}

void PdCcConstraintIcon::OnCoreDataUpdate(PdUpdateFlags flags,
                                          TvSharedPointer<DataWithBoundTraits> const& data) {
    if (IsExactly(flags, kCoreDataRefreshOnly) || !IsAppReady() || data.Get() == nullptr) return;
    PdFeatureState folded(kFeatureStateNone);
    bool proposal = false;
    // Read once before the loop, so every setting is judged against the same visibility.
    bool const shownNow = IsShown();
    for (auto const& [setting, state] : m_states) {
        // Folding stops at the first closed state. Direct followed by Consequence stays Direct,
        // while Consequence followed by Direct holds both; either way the tooltip below is the one
        // for Direct.
        if (IsAccumulable(folded)) folded.Set(state);
        // One flagged setting is enough. The whole list goes in with each state, since the shown
        // test and the option value work on the list.
        proposal = IsTraitFlagged(m_pApp, data->m_settings, &m_nOptionValue, flags, state,
                                  m_related, shownNow) ||
                   proposal;
    }
    // Chosen even when the icon stays hidden. The panel's text is not proposed here; a functor can
    // return it.
    m_nToolTipTextId = folded.IsSet(kFeatureStateDirect) ? kPdConstraintInfoForInitialFeature
                                                         : kPdConstraintInfoForFeature;
    // The functor may release itself through the icon: hold it for the calls.
    TvSharedPointer<PreShowFunctor> const functor = m_preShowFunctor;
    if (functor.Get() != nullptr) {
        // The functor has the last word on both. It is asked for the text first, then for the
        // visibility.
        m_nToolTipTextId = functor->GetInfoTextId(m_nToolTipTextId, folded, m_related);
        proposal = functor->ShouldShow(proposal, flags, m_states, m_related);
    }
    // Show may refuse while the control is hidden. IsShown then stays false, so the next update
    // that proposes showing tries again.
    if (proposal != shownNow) Show(proposal);
}
