// The constraint icon on each panel's button in the panel bar.

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_host.h"

Base4Panels::PanelIconPreShowFunctor::PanelIconPreShowFunctor(
    Base4Panels* panel, std::list<PdDataTraitReference> related)
    : m_related(std::move(related)), m_panel(panel) {}

unsigned long Base4Panels::PanelIconPreShowFunctor::GetInfoTextId(unsigned long, PdFeatureState,
                                                                  PdRelatedChanges) {
    return kPdConstraintInfoForPanel;
}

bool Base4Panels::PanelIconPreShowFunctor::ShouldShow(bool proposal, PdUpdateFlags flags,
                                                      PdFeatureStateMap const& states,
                                                      PdRelatedChanges related) {
    Base4Panels* const panel = m_panel.get();
    PdPanelHost* const host = panel != nullptr ? panel->GetMainDialog() : nullptr;
    if (host == nullptr) return proposal;
    PdPanelEntry const* entry = host->FindPanelEntry(panel->GetClassInfo()->GetClassName());
    if (entry == nullptr || entry->button.get() == nullptr) return proposal;
    if (!proposal || !entry->button->IsShown()) return false;
    Base4Panels* const current = host->GetCurrentPanel();
    if (current == panel) return false;
    std::list<PdDataTraitReference> onScreen;
    if (current != nullptr) current->GetRelatedTraits(onScreen);
    for (auto const& [setting, state] : states)
        if (PdCcConstraintIcon::IsTraitFlagged(host->GetApp(), m_related, nullptr, flags, state,
                                               related, true) &&
            !PdIsTraitInTraits(onScreen, setting.Trait()))
            return true;
    return false;
}

void Base4Panels::PreInitialize() {
    if (PdIsGenericPanel(this)) return;
    std::list<PdDataTraitReference> related;
    GetRelatedTraits(related);
    if (m_pMainDialog == nullptr) return;
    PdPanelEntry const* entry = m_pMainDialog->FindPanelEntry(GetClassInfo()->GetClassName());
    if (entry == nullptr || entry->button.get() == nullptr) return;
    TvSharedPointer<PdCcConstraintIcon::PreShowFunctor> const functor(
        new PanelIconPreShowFunctor(this, related));
    auto* icon = new PdCcConstraintIcon;
    if (!icon->Create(entry->button.get(), PdIconPlacement(static_cast<ConstraintIconPlacement_e>(
                                               kConstraintIconOnButton | kConstraintIconRight)))) {
        delete icon;
        return;
    }
    icon->BindTraits(related, m_pMainDialog->GetApp());
    icon->SetPreShowFunctor(functor);
}
