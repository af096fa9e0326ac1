#pragma once
// The Cover panel: the header page tray, the front and back covers from a tray (sheets, paper
// profile, printed, glossy), the post inserter's front and back covers (tray, sheets, profile)
// and the perfect binder's cover, with the pictures of the covers and of the bound cover. The
// perfect-binding group steps aside while the slit, crease or post-inserter settings are shown:
// perfect binding is then edited on its own panel.

#include <list>

#include "wxUI/binding/panel_base.h"

struct PdPreviewPlace;
// Where the page's preview stands, by the names of its parts.
extern PdPreviewPlace const kPdCoverPreviewPlace;

// The most cover sheets a tray feeds: fewer from the bypass tray (universal tray 6).
int GetMaxCoverSheets(int universalTray);

class CoverPanel : public Base4Panels {
public:
    // The button's icon: while the perfect-binding group is hidden, those settings are the
    // Perfect binding panel's, so they alone do not light the Cover button.
    class PanelIconPreShowFunctor : public Base4Panels::PanelIconPreShowFunctor {
    public:
        PanelIconPreShowFunctor(CoverPanel* panel, std::list<PdDataTraitReference> related,
                                std::list<PdDataTraitReference> perfectBinding);
        bool ShouldShow(bool proposal, PdUpdateFlags flags, PdFeatureStateMap const& states,
                        PdRelatedChanges related) override;

    private:
        wxWeakRef<CoverPanel> m_cover;
        std::list<PdDataTraitReference> m_perfectBinding;
    };

    CoverPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // The perfect-binding rows stay out once the panel is initialised with their group hidden.
    bool IsRowListed(PdPanelRow const& row) const override;
    // Binds every row, then the two pictures, the captions and the boxes that follow their
    // trays.
    void Initialize() override;
    // The button's icon, and the listener that moves perfect binding to its own panel.
    void PreInitialize() override;

    // A cover tray's value changed: its sheet count's maximum follows the tray.
    void UpdateFrontSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data);
    void UpdateBackSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data);
    // The flags of the six settings the Perfect binding panel takes over with: shown (or their
    // options shown), the group hides; otherwise it follows the perfect-binding mode.
    void UpdatePerfectBindingVisibility(PdUpdateFlags flags);

    bool IsPerfectBindingHidden() const { return m_bPerfectBindingHidden; }
    // The preview beside the rows where both fit the page's width, else below them.
    bool Layout() override;

private:
    template <typename DtTray>
    void UpdateSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data);

    bool m_bPerfectBindingHidden = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CoverPanel);
};
