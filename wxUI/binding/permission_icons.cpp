/*
 * Decides whether the icon beside a setting lights up because a user's change flipped a per-page
 * or tab permission. ShouldShow compares the permissions now in the core data with those that the
 * previous call, or the constructor, stored, and the rule's IsUnchanged ends the call when the
 * difference can concern no entry. Otherwise ScanPerPageList gathers the kinds of entries until
 * IsScanDone, and Answer combines both. A rule's three functions depend on each other: Answer may
 * rely on what IsUnchanged ruled out, and on no more than the scan collected before it stopped.
 */
#include "wxUI/binding/permission_icons.h"

#include "app/printer_driver_app.h"
#include "core/constraints/per_page_availability.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_control_data.h"

PdPermissionIconPreShowFunctor::PdPermissionIconPreShowFunctor(PrinterDriverApp* app)
    : m_pApp(app) {
    if (app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    // The baseline is taken here, so a flip between construction and the first ShouldShow is
    // noticed.
    m_remembered = {PdArePerPageSettingsGenerallyAllowed(core),
                    PdAllowOnlyInsertBlankBefore1stPage(core), PdAreTabsGenerallyAllowed(core)};
}

unsigned long PdPermissionIconPreShowFunctor::GetInfoTextId(unsigned long proposed, PdFeatureState,
                                                            PdRelatedChanges) {
    return proposed;
}

bool PdPermissionIconPreShowFunctor::ShouldShow(bool proposal, PdUpdateFlags flags,
                                                PdFeatureStateMap const& states, PdRelatedChanges) {
    if (m_pApp == nullptr) return proposal;
    PdCoreData const& core = m_pApp->GetCoreData();
    PdPerPagePermissions const now{PdArePerPageSettingsGenerallyAllowed(core),
                                   PdAllowOnlyInsertBlankBefore1stPage(core),
                                   PdAreTabsGenerallyAllowed(core)};
    PdPerPagePermissions const before = m_remembered;
    // Stored before the returns below, so a refresh or a rule-made change still moves the
    // baseline; otherwise the next user change would be blamed for flips it did not make.
    m_remembered = now;
    if (proposal) return true;
    if (flags.IsSet(kCoreDataFullRefresh)) return false;
    // The icons bind one setting, their control's own: it must be the user's direct change.
    if (states.empty() || !states.begin()->second.IsSet(kFeatureStateDirect)) return false;
    if (IsUnchanged(before, now)) return false;
    return Answer(before, now, ScanPerPageList());
}

PdPerPageEntryKinds PdPermissionIconPreShowFunctor::ScanPerPageList() {
    ++m_nDecodes;
    DtPageSpecificTrays const& field = m_pApp->GetCoreData().Member<DtPageSpecificTrays>();
    PdTrayRanges_t list;
    // A field that ends early is examined as far as it decoded.
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(field.Val(), DtPageSpecificTrays::kSize, list, false, false);
    PdPerPageEntryKinds seen;
    for (PdRangeOf<PdTrayData> const& entry : list) {
        PdTrayData const& data = entry.m_value;
        seen.any = true;
        ++seen.count;
        // The first matching branch wins, so an entry sets one kind flag besides any and count.
        if (data.IsTab())
            seen.tab = true;
        else if (data.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage)
            seen.blankBefore1stPage = true;
        else
            seen.other = true;
        if (IsScanDone(seen)) break;
    }
    return seen;
}

bool PdTabsPermissionRule::IsUnchanged(PdPerPagePermissions const& before,
                                       PdPerPagePermissions const& now) {
    return now.tabs == before.tabs;
}

bool PdTabsPermissionRule::IsScanDone(PdPerPageEntryKinds const& seen) { return seen.tab; }

bool PdTabsPermissionRule::Answer(PdPerPagePermissions const&, PdPerPagePermissions const&,
                                  PdPerPageEntryKinds const& seen) {
    // IsUnchanged let only a flip of the tab permission through, so finding a tab entry is enough.
    return seen.tab;
}

bool PdPpsPermissionRule::IsUnchanged(PdPerPagePermissions const& before,
                                      PdPerPagePermissions const& now) {
    // With nothing changed the answer is false whatever the list holds: no decode.
    if (!now.pps && !before.pps) return true;
    return now.pps == before.pps && now.onlyBlankBefore1stPage == before.onlyBlankBefore1stPage;
}

// Two entries settle Answer: the list is then neither empty nor a single blank sheet, whatever
// their kinds.
bool PdPpsPermissionRule::IsScanDone(PdPerPageEntryKinds const& seen) { return seen.count >= 2; }

bool PdPpsPermissionRule::Answer(PdPerPagePermissions const& before,
                                 PdPerPagePermissions const& now, PdPerPageEntryKinds const& seen) {
    // Only the one blank sheet before the first page, or nothing: the restriction concerns none.
    bool const onlyBlankFirst = !seen.any || (seen.count == 1 && seen.blankBefore1stPage);
    if (seen.any && now.pps != before.pps) return true;
    return !onlyBlankFirst && now.onlyBlankBefore1stPage != before.onlyBlankBefore1stPage;
}

bool PdPpsOrTabsPermissionRule::IsUnchanged(PdPerPagePermissions const& before,
                                            PdPerPagePermissions const& now) {
    if (!now.pps && !before.pps) return true;
    return now.pps && now.pps == before.pps &&
           now.onlyBlankBefore1stPage == before.onlyBlankBefore1stPage && now.tabs == before.tabs;
}

bool PdPpsOrTabsPermissionRule::IsScanDone(PdPerPageEntryKinds const& seen) {
    // Until all three kinds are seen a further entry could change the answer, so a list lacking
    // one is read to its end.
    return seen.tab && seen.blankBefore1stPage && seen.other;
}

bool PdPpsOrTabsPermissionRule::Answer(PdPerPagePermissions const& before,
                                       PdPerPagePermissions const& now,
                                       PdPerPageEntryKinds const& seen) {
    // Ordinary entries need per-page settings without the booklet's restriction.
    auto const ordinary = [](PdPerPagePermissions const& p) {
        return p.pps && !p.onlyBlankBefore1stPage;
    };
    // Example: pps goes from true to false while the restriction stays true. A blank-first entry
    // lights the icon, but an ordinary one does not, as it was not permitted before either.
    return (seen.tab && now.tabs != before.tabs) ||
           (seen.blankBefore1stPage && now.pps != before.pps) ||
           (seen.other && ordinary(now) != ordinary(before));
}

void PdInstallIconPreShowFunctor(
    PanelControlData const& row,
    TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> const& functor) {
    // Calling front on an empty container is undefined. A first window of another class fails the
    // cast and is left alone.
    if (row.extraWindows.empty()) return;
    if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(row.extraWindows.front()))
        icon->SetPreShowFunctor(functor);
}
