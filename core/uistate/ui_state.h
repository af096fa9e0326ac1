#pragma once
// Which settings and option values the user may change (enabled) and is offered (shown): four
// lists that the update dispatch hands to the controls in order, and the queries of summaries,
// panels and icons. Entries match by member address, so only members of the record that
// Update was given.

#include <list>
#include <unordered_map>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"
#include "core/model/installable_options.h"
#include "core/uistate/ui_state_params.h"

struct PdUiStateEntry {
    PdDataTraitReference setting;
    // The option values the entry is about; empty for the whole setting.
    std::list<unsigned long> values;
};

// One list of entries in the order they were made, with an index by member so that a lookup
// does not walk the list.
class PdUiStateList {
public:
    PdUiStateList() = default;
    PdUiStateList(PdUiStateList const&) = delete;
    PdUiStateList& operator=(PdUiStateList const&) = delete;

    std::list<PdUiStateEntry> const& Entries() const { return m_entries; }
    PdUiStateEntry* Find(PdDataTrait const& setting);
    PdUiStateEntry const* Find(PdDataTrait const& setting) const;
    PdUiStateEntry& Append(PdDataTrait const& setting);
    void Remove(PdDataTrait const& setting);
    void Clear();

private:
    std::list<PdUiStateEntry> m_entries;
    std::unordered_map<PdDataTrait const*, std::list<PdUiStateEntry>::iterator> m_index;
};

class PdUiStateBase {
public:
    virtual ~PdUiStateBase() = default;
    // Adds what the rules find for the record to the lists; never clears them.
    virtual void Update(PdCoreData const& record, PdInstallableOptions const& options,
                        PdUiStateParams const* params) = 0;

protected:
    PdUiStateList m_enableList;
    PdUiStateList m_disableList;
    PdUiStateList m_showList;
    PdUiStateList m_hideList;
};

class PdUiState : public PdUiStateBase {
public:
    // Nothing when `params` is null; else the locked settings first, then the general rules,
    // the installable-option rules last.
    void Update(PdCoreData const& record, PdInstallableOptions const& options,
                PdUiStateParams const* params) override;
    void Clear();

    // The two primitives of every rule: `on` puts the setting (value) into `onList` for good;
    // otherwise it is marked in `offList` unless `onList` already holds it.
    void SetFeatureFlag(PdDataTrait const& setting, bool on, PdUiStateList& offList,
                        PdUiStateList& onList);
    void SetOptionFlag(PdDataTrait const& setting, bool on, unsigned long value,
                       PdUiStateList& offList, PdUiStateList& onList);

    // The four rule forms.
    void DisableIf(PdDataTrait const& setting, bool condition) {
        SetFeatureFlag(setting, condition, m_enableList, m_disableList);
    }
    void HideIf(PdDataTrait const& setting, bool condition) {
        SetFeatureFlag(setting, condition, m_showList, m_hideList);
    }
    void DisableValueIf(PdDataTrait const& setting, unsigned long value, bool condition) {
        SetOptionFlag(setting, condition, value, m_enableList, m_disableList);
    }
    void HideValueIf(PdDataTrait const& setting, unsigned long value, bool condition) {
        SetOptionFlag(setting, condition, value, m_showList, m_hideList);
    }
    void Disable(PdDataTrait const& setting) { DisableIf(setting, true); }
    void Hide(PdDataTrait const& setting) { HideIf(setting, true); }

    bool IsEnabled(PdDataTrait const& setting) const;
    bool IsShown(PdDataTrait const& setting) const;
    bool IsAnyShown(std::list<PdDataTraitReference> const& settings) const;
    bool IsOptionEnabled(PdDataTrait const& setting, unsigned long value) const;
    bool IsOptionShown(PdDataTrait const& setting, unsigned long value) const;

    std::list<PdUiStateEntry> const& GetEnableList() const { return m_enableList.Entries(); }
    std::list<PdUiStateEntry> const& GetDisableList() const { return m_disableList.Entries(); }
    std::list<PdUiStateEntry> const& GetShowList() const { return m_showList.Entries(); }
    std::list<PdUiStateEntry> const& GetHideList() const { return m_hideList.Entries(); }
};
