/*
 * Decides whether the icon on the panel's button lights after a change.
 * PdInstallTraysPpsButtonIcon finds the icon and hands it a functor, whose constructor records the
 * current permissions. Each ShouldShow call then compares the permissions with the recorded ones,
 * checks that one of the settings behind them changed, and scans the stored entries for a kind
 * whose permission switched. The functor's memory carries over from call to call, so the calls
 * have to follow the changes in order.
 */
#include "wxUI/panels/trays_pps/trays_pps_button_icon.h"

#include "app/printer_driver_app.h"
#include "core/constraints/per_page_availability.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/panels/trays_pps/pps_rows.h"

namespace {

PdPerPagePermissions PermissionsOf(PdCoreData const& core) {
    return {PdArePerPageSettingsGenerallyAllowed(core), PdAllowOnlyInsertBlankBefore1stPage(core),
            PdAreTabsGenerallyAllowed(core)};
}

// The settings whose change can switch per-page entries between allowed and not allowed.
bool AnyPermissionSettingChanged(PrinterDriverApp& app) {
    PdCoreData& core = app.GetCoreData();
    PdDataTrait const* const settings[] = {
        &core.Member<DtLayout>(), &core.Member<DtCollate>(), &core.Member<DtNUpCount>(),
        &core.Member<DtFold>(),   &core.Member<DtPunch>(),   &core.Member<DtPerfectBindMode>(),
        &core.Member<DtCrease>(), &core.Member<DtSlit>(),    &core.Member<DtInputSlot>(),
    };
    for (PdDataTrait const* setting : settings)
        if (app.GetLastChangeState(setting).Get() != kFeatureStateNone) return true;
    return false;
}

// The record is decoded afresh on each call, and the loop ends as soon as IsScanDone says more
// entries cannot matter; count is therefore the number of entries looked at, not the length of the
// list.
PdPerPageEntryKinds ScanEntries(PdCoreData const& core) {
    PdTrayRanges_t list;
    DtPageSpecificTrays const& field = core.Member<DtPageSpecificTrays>();
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(field.Val(), DtPageSpecificTrays::kSize, list, false, false);
    PdPerPageEntryKinds seen;
    for (PdRangeOf<PdTrayData> const& entry : list) {
        seen.any = true;
        ++seen.count;
        if (entry.m_value.IsTab())
            seen.tab = true;
        else if (entry.m_value.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage)
            seen.blankBefore1stPage = true;
        else
            seen.other = true;
        if (PdPpsOrTabsPermissionRule::IsScanDone(seen)) break;
    }
    return seen;
}

}  // namespace

// The starting state is recorded here so that the first evaluation has something to compare with;
// without an app the permissions keep their default values.
TraysPpsButtonIconFunctor::TraysPpsButtonIconFunctor(Base4Panels* panel) : m_panel(panel) {
    PrinterDriverApp* const app = panel != nullptr ? panel->GetApp() : nullptr;
    if (app != nullptr) m_remembered = PermissionsOf(app->GetCoreData());
}

unsigned long TraysPpsButtonIconFunctor::GetInfoTextId(unsigned long, PdFeatureState,
                                                       PdRelatedChanges) {
    return kPdConstraintInfoForPanel;
}

bool TraysPpsButtonIconFunctor::ShouldShow(bool proposal, PdUpdateFlags flags,
                                           PdFeatureStateMap const&, PdRelatedChanges related) {
    Base4Panels* const panel = m_panel.get();
    PrinterDriverApp* const app = panel != nullptr ? panel->GetApp() : nullptr;
    if (app == nullptr) return proposal;
    PdPerPagePermissions const now = PermissionsOf(app->GetCoreData());
    PdPerPagePermissions const before = m_remembered;
    // Stored before any of the returns below, so a change that shows no icon still becomes the
    // state the next change is compared with.
    m_remembered = now;
    PdPanelHost* const host = panel->GetMainDialog();
    // The panel on display needs no pointer to itself, so this wins even over a proposal to show
    // the icon.
    if (host != nullptr && host->GetCurrentPanel() == panel) return false;
    if (proposal) return true;
    if (flags.IsSet(kCoreDataFullRefresh)) return false;
    bool const merged = related.Get() == kRelatedChangeSameAction;
    // With per-page settings off before and after, the other two permissions have no effect and
    // their changes are ignored.
    if (!merged && now.pps == before.pps &&
        (!now.pps ||
         (now.onlyBlankBefore1stPage == before.onlyBlankBefore1stPage && now.tabs == before.tabs)))
        return false;
    if (!AnyPermissionSettingChanged(*app)) return false;
    PdPerPageEntryKinds const seen = ScanEntries(app->GetCoreData());
    if (!seen.any) return false;
    // For a change that belongs to the previous action, the remembered state already includes the
    // first part and a new comparison could miss it, so the three flags stay as they were.
    if (!merged) {
        // Ordinary entries need per-page settings on and not limited to blanks before page 1. If
        // that limit comes on while pps stays true, m_bOrdinaryChanged is set and m_bPpsChanged is
        // not: a list of print rows lights the icon, one holding just blanks before the first page
        // does not.
        auto const ordinary = [](PdPerPagePermissions const& p) {
            return p.pps && !p.onlyBlankBefore1stPage;
        };
        m_bTabsChanged = now.tabs != before.tabs;
        m_bPpsChanged = now.pps != before.pps;
        m_bOrdinaryChanged = ordinary(now) != ordinary(before);
    }
    return (seen.tab && m_bTabsChanged) || (seen.blankBefore1stPage && m_bPpsChanged) ||
           (seen.other && m_bOrdinaryChanged);
}

void PdInstallTraysPpsButtonIcon(Base4Panels& panel) {
    PdPanelHost* const host = panel.GetMainDialog();
    if (host == nullptr) return;
    // The panel's entry is looked up by its wxWidgets class name, so renaming the class has to go
    // together with the name the host uses.
    PdPanelEntry* const entry = host->FindPanelEntry(panel.GetClassInfo()->GetClassName());
    wxWindow* const button = entry != nullptr ? entry->button.get() : nullptr;
    if (button == nullptr || button->GetParent() == nullptr) return;
    // The icon is searched under the button's parent, as a sibling named after the button plus
    // "_ICON". If any lookup on the way fails, the function returns and no functor is set.
    auto* const icon = dynamic_cast<PdCcConstraintIcon*>(
        wxWindow::FindWindowByName(button->GetName() + "_ICON", button->GetParent()));
    if (icon == nullptr) return;
    icon->SetPreShowFunctor(
        TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(new TraysPpsButtonIconFunctor(&panel)));
}
