#pragma once
// The Finishing panel: binding side, staple, punch, ring binding, the folding section, output
// tray, feeding direction, output order, copies, collation, divided and offset output, pile and
// the external finisher, each row bound to its setting through the panel's table and each
// available on the General panel's area. The folding section steps aside while the fold page's
// own settings are shown, and the panel's button then shows the plain finishing images.

#include <list>

#include "wxUI/binding/panel_base.h"

class FinishingPanel : public Base4Panels {
public:
    // The button's icon: while the folding section is hidden the fold settings are the fold
    // page's, so they alone do not light the Finishing button.
    class PanelIconPreShowFunctor : public Base4Panels::PanelIconPreShowFunctor {
    public:
        PanelIconPreShowFunctor(FinishingPanel* panel, std::list<PdDataTraitReference> related,
                                std::list<PdDataTraitReference> foldSettings);
        bool ShouldShow(bool proposal, PdUpdateFlags flags, PdFeatureStateMap const& states,
                        PdRelatedChanges related) override;

    private:
        wxWeakRef<FinishingPanel> m_finishing;
        std::list<PdDataTraitReference> m_foldSettings;
    };

    FinishingPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // The fold group stays out once the panel is initialised with its folding section hidden.
    bool IsRowListed(PdPanelRow const& row) const override;
    // Binds every row, then the three pictures, the captions and the windows that follow
    // settings.
    void Initialize() override;
    // The button's icon and images, and the listeners that show or hide the button and the
    // folding section.
    void PreInitialize() override;

    // Sets the button's three images of the folding state, unless that state is shown already
    // and the call is not forced; needs the main dialog and the panel's button.
    void UpdateToolBarImages(bool foldingHidden, bool force);
    // The flags of the finishing settings: the button leaves the bar while they are hidden.
    void OnFinishingFeaturesUpdate(PdUpdateFlags flags);
    // The flags of the fold page's settings and ring binding: the folding section hides while
    // they are shown.
    void OnFoldPanelFeaturesUpdate(PdUpdateFlags flags);

    bool IsFoldingHidden() const { return m_bFoldingHidden; }
    int GetToolBarState() const { return m_nToolBarState; }

private:
    bool m_bFoldingHidden = false;
    int m_nToolBarState = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FinishingPanel);
};
