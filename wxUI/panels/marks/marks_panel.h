#pragma once
// The Marks panel: cut marks at the corners or centres of each page or sheet and a trim line
// around a trimmed size, each setting bound through the panel's table, with a picture of the
// sheet that repaints when a setting it is drawn from changes. The cut-mark type is radio
// buttons here and a choice on the General panel; the trim-line size carries a "Custom Size…"
// button in both places.

#include "wxUI/binding/panel_base.h"
#include "wxUI/preview/illustration_windows.h"

class MarksPanel : public Base4Panels {
public:
    MarksPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, captions the groups and connects the preview.
    void Initialize() override;

    // The preview's caption and icon from the record: the cut-mark type with its corner, else
    // the trim-line size when the line follows it, else blank with the picture of no corner.
    PdIllustrationCaption GetCutMarksPreviewCaption() const;
    // Paints the sheet's picture with that caption.
    void OnPaintCutMarksPreview(wxPaintEvent& event);
    // Opens the trim line's custom-size dialog; nothing without application.
    void OnTrimLineCustomSize(wxCommandEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MarksPanel);
};
