#pragma once
// What the user's last action changed: the settings set directly, every setting changed, and
// the extra ones (set by nested or mode-1 changes, or put back by the undo-step builder). The
// constraint indicators read it to mark the settings that moved with the action.

#include <list>

#include "app/update_flags.h"
#include "core/model/data_trait.h"
#include "util/shared_pointer.h"

using PdTraitListPointer = TvSharedPointer<std::list<PdDataTraitReference>>;

class PdLastChangeInfo {
public:
    // Not valid; three empty lists.
    PdLastChangeInfo();

    // Clears `merged` and gives each list a new empty one; holders of the former lists keep
    // them. Validity stays.
    void Reset();
    void Add(int mode, bool topLevel, PdTraitListPointer const& direct,
             PdTraitListPointer const& changed, PdTraitListPointer const& extra);

    // 0 the direct, 1 the changed, 2 the extra list; null before the first Add or for any
    // other number.
    std::list<PdDataTraitReference>* GetList(int which) const;
    PdFeatureState GetState(PdDataTrait const& setting) const;
    // Whether some changed setting was not set directly.
    bool HasConsequentialChanges() const;

    bool m_bMerged = false;

private:
    PdTraitListPointer m_pDirect;
    PdTraitListPointer m_pChanged;
    PdTraitListPointer m_pExtra;
    bool m_bValid = false;
};
