#pragma once
// Pre-show functors for the constraint icons of settings that decide whether per-page entries
// and tab sheets are allowed at all: when the user's own change flips such a permission while
// the per-page list holds entries it concerns, the icon beside that control lights up. The
// per-page list is decoded only after the cheap tests pass; each call with an application
// remembers the permissions it saw, so the next call compares against them.

#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_table.h"

class PrinterDriverApp;

// The permissions one evaluation saw.
struct PdPerPagePermissions {
    bool pps = true;                      // per-page settings generally allowed
    bool onlyBlankBefore1stPage = false;  // only a blank sheet before the first page
    bool tabs = true;                     // tab sheets generally allowed
};

// What the entries of the per-page list are, as far as a scan looked.
struct PdPerPageEntryKinds {
    bool any = false;
    bool tab = false;
    bool blankBefore1stPage = false;
    bool other = false;
    unsigned long count = 0;
};

class PdPermissionIconPreShowFunctor : public PdCcConstraintIcon::PreShowFunctor {
public:
    // The proposed text, unchanged.
    unsigned long GetInfoTextId(unsigned long proposed, PdFeatureState folded,
                                PdRelatedChanges related) override;
    bool ShouldShow(bool proposal, PdUpdateFlags flags, PdFeatureStateMap const& states,
                    PdRelatedChanges related) override;

    // How often this functor decoded the per-page list.
    unsigned long GetDecodeCount() const { return m_nDecodes; }

protected:
    explicit PdPermissionIconPreShowFunctor(PrinterDriverApp* app);

    // Whether the change from `before` to `now` cannot concern any entry.
    virtual bool IsUnchanged(PdPerPagePermissions const& before,
                             PdPerPagePermissions const& now) const = 0;
    // Whether the scan may stop here.
    virtual bool IsScanDone(PdPerPageEntryKinds const& seen) const = 0;
    virtual bool Answer(PdPerPagePermissions const& before, PdPerPagePermissions const& now,
                        PdPerPageEntryKinds const& seen) const = 0;

private:
    PdPerPageEntryKinds ScanPerPageList();

    PrinterDriverApp* m_pApp;
    PdPerPagePermissions m_remembered;
    unsigned long m_nDecodes = 0;
};

// One functor per permission rule: IsUnchanged, IsScanDone and Answer as above.
template <typename Rule>
class PdPermissionIconFunctor final : public PdPermissionIconPreShowFunctor {
public:
    explicit PdPermissionIconFunctor(PrinterDriverApp* app) : PdPermissionIconPreShowFunctor(app) {}

private:
    bool IsUnchanged(PdPerPagePermissions const& before,
                     PdPerPagePermissions const& now) const override {
        return Rule::IsUnchanged(before, now);
    }
    bool IsScanDone(PdPerPageEntryKinds const& seen) const override {
        return Rule::IsScanDone(seen);
    }
    bool Answer(PdPerPagePermissions const& before, PdPerPagePermissions const& now,
                PdPerPageEntryKinds const& seen) const override {
        return Rule::Answer(before, now, seen);
    }
};

// Tab permission: beside Punch, Fold, N-up, slit, crease and perfect binding.
struct PdTabsPermissionRule {
    static bool IsUnchanged(PdPerPagePermissions const& before, PdPerPagePermissions const& now);
    static bool IsScanDone(PdPerPageEntryKinds const& seen);
    static bool Answer(PdPerPagePermissions const& before, PdPerPagePermissions const& now,
                       PdPerPageEntryKinds const& seen);
};
// Per-page permission and the blank-before-first-page restriction: beside Collate.
struct PdPpsPermissionRule {
    static bool IsUnchanged(PdPerPagePermissions const& before, PdPerPagePermissions const& now);
    static bool IsScanDone(PdPerPageEntryKinds const& seen);
    static bool Answer(PdPerPagePermissions const& before, PdPerPagePermissions const& now,
                       PdPerPageEntryKinds const& seen);
};
// All three: beside the layout.
struct PdPpsOrTabsPermissionRule {
    static bool IsUnchanged(PdPerPagePermissions const& before, PdPerPagePermissions const& now);
    static bool IsScanDone(PdPerPageEntryKinds const& seen);
    static bool Answer(PdPerPagePermissions const& before, PdPerPagePermissions const& now,
                       PdPerPageEntryKinds const& seen);
};

using TabsAllowedIconPreShowFunctor = PdPermissionIconFunctor<PdTabsPermissionRule>;
using PpsAllowedIconPreShowFunctor = PdPermissionIconFunctor<PdPpsPermissionRule>;
using PpsOrTabsAllowedIconPreShowFunctor = PdPermissionIconFunctor<PdPpsOrTabsPermissionRule>;

// Gives the row's constraint icon (its first further window) the functor; nothing for a row
// without one.
void PdInstallIconPreShowFunctor(
    PanelControlData const& row,
    TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> const& functor);

// A row's icon functor: the icon also lights when the user's change flips a per-page or tab
// permission (F).
template <typename F>
void PdPermissionIcon(Base4Panels& panel, PanelControlData const& data) {
    PdInstallIconPreShowFunctor(
        data, TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(new F(panel.GetApp())));
}
