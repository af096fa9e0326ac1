#pragma once
// The Layout panel: duplex, imposition with binding side, imposition quality, gutter and creep,
// the booklet options, mixed size, N-up, poster printing with its overlaps, the document's paper
// and orientation, the output size with its custom-size button, fit, zoom, full bleed and
// rotation, each row bound to its setting through the panel's table and each available on the
// General panel's area; and the three pictures of its preview column.

#include <list>

#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_value_controls.h"

class LayoutPanel : public Base4Panels {
public:
    LayoutPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, then the pictures, the captions and the windows that follow settings.
    void Initialize() override;

    // A booklet chosen without crease, or with a one-piece crease, brings multi half-fold
    // outside, two stitches and trim into the choice's undo step.
    void OnLayoutEvent(wxEvent& event);
    // A paper, orientation or output size chosen brings the binding side's default into the
    // choice's undo step.
    void OnPaperSizeEvent(wxEvent& event);
    // Opens the paper-extensions dialog on its custom output sizes.
    void OnCustomTargetPaperSize(wxEvent& event);
    // The imposition quality chooses the gutters' divisors, decimals and unit texts.
    void OnImposQualityUpdate(PdUpdateFlags flags);

    // The gutter spin the panel's own imposition-quality handling addresses: the page's when it
    // lives, else the latest one bound elsewhere; null when none lives.
    PdCcSpinCtrl* GetGutterControl() const;
    // A gutter spin bound to the gutter: it follows the imposition quality until it is destroyed.
    void TrackGutterControl(PdCcSpinCtrl* spin, bool ownPage);

private:
    struct GutterControl {
        wxWeakRef<PdCcSpinCtrl> spin;
        bool ownPage = false;
    };
    void ForgetDestroyedGutters();

    std::list<GutterControl> m_gutters;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(LayoutPanel);
};
