#pragma once
// The Fold panel: fold kind and direction, the multi half-fold extras (fold and staple, trim,
// spine corner forming and its strength), creasing (count, side, four positions) and two-side
// slitting, every control bound to its setting through the panel's table and each available on
// the General panel's area; the fold settings it shares with the Finishing page are the same
// rows there. A mismatch sign beside the fold kind warns that creasing or slitting cancels a
// multi letter fold; the panel's button leaves the bar while the fold page's own settings are
// hidden.

#include "wxUI/binding/panel_base.h"

struct PdPreviewPlace;
// Where the page's preview stands, by the names of its parts.
extern PdPreviewPlace const kPdFoldPreviewPlace;

class FoldPanel : public Base4Panels {
public:
    FoldPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, then the two pictures, the captions, the groups that follow settings and
    // the mismatch sign.
    void Initialize() override;
    // The button's icon, and the listener that shows or hides the button.
    void PreInitialize() override;

    // A value change of fold, slit or crease: the sign shows while a multi letter fold meets a
    // crease or a slit.
    void UpdateMultiFoldMismatch(PdUpdateFlags flags);
    // The flags of square fold, its strength, slit, crease and ring binding: the button leaves
    // the bar on a hide without show; otherwise it follows whether the fold kind is shown.
    void UpdatePanelVisibility(PdUpdateFlags flags);
    // The sign "FOLD_PNL_MISMATCH_<name>" on or off; nothing when the layout lacks it.
    void ShowMismatch(wxString const& featureName, bool show);
    // The preview beside the rows where both fit the page's width, else below them.
    bool Layout() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FoldPanel);
};
