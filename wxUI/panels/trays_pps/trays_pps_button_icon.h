#pragma once
// The icon on the Trays per-page panel's button in the panel bar: it lights when a change made
// on another panel switched existing per-page entries between allowed and not allowed.

#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/permission_icons.h"

class TraysPpsButtonIconFunctor : public PdCcConstraintIcon::PreShowFunctor {
public:
    explicit TraysPpsButtonIconFunctor(Base4Panels* panel);
    // The text of a per-page list that a change elsewhere made partly not allowed.
    unsigned long GetInfoTextId(unsigned long proposed, PdFeatureState folded,
                                PdRelatedChanges related) override;
    bool ShouldShow(bool proposal, PdUpdateFlags flags, PdFeatureStateMap const& states,
                    PdRelatedChanges related) override;

private:
    wxWeakRef<Base4Panels> m_panel;
    PdPerPagePermissions m_remembered;
    // The last evaluation's answer parts, used again for a change that joined the last one.
    bool m_bTabsChanged = false;
    bool m_bPpsChanged = false;
    bool m_bOrdinaryChanged = false;
};

// Gives the panel's button icon (made by the base's PreInitialize) the functor.
void PdInstallTraysPpsButtonIcon(Base4Panels& panel);
