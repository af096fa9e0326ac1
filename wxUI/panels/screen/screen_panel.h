#pragma once
// The Screen panel: resolution, screening (fixed screens per object type, or custom screens per
// colour with dot shape, frequency and angle), outline processing, the PDF RIP, 1-dot line
// emphasis, CIE colour, glossy output and toner saving, each bound through the panel's table;
// the rules enable, disable and hide them. Its own logic: a resolution change moves the
// frequencies that do not suit it, the screen-type choices name the printer's screens, and the
// grid's row and column labels follow the choices they head.

#include "app/update_flags.h"
#include "wxUI/binding/panel_base.h"

class PdCcChoice;
struct PdEnumFeature;

class ScreenPanel : public Base4Panels {
public:
    // What a screen-name listener relabels; the listener leaves with the choice.
    class LocalizationChangeData : public PrinterDriverFunctorData {
    public:
        LocalizationChangeData(PdEnumFeature const* feature, PdCcChoice* choice)
            : m_pFeature(feature), m_pChoice(choice) {}
        void GetTargetObjects(std::list<void const*>& targets) const override;

        PdEnumFeature const* m_pFeature;
        PdCcChoice* m_pChoice;  // null when the layout has none
    };

    ScreenPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // The row's binding; a screen-type choice, here or on another parent, is also relabelled
    // now and on every language change.
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    // Binds the rows, the resolution handler, the two screening-mode buttons and their icons,
    // the screen-name listeners, the captions and the grid's labels; the grid's choices
    // fit their widest item.
    void Initialize() override;

    // After a resolution button's own binding: when that binding's set changed the resolution,
    // 120 lpi becomes 100 at 600 dpi and 100 becomes 120 at 1200 dpi, in the same undo step.
    void OnResolutionChanged(wxEvent& event);
    // A changed screen name of the printer relabels the choice.
    void OnTextGraphicsScreenNamesChanged(PdUpdateFlags flags, LocalizationChangeData const& data);
    void OnImageScreenNamesChanged(PdUpdateFlags flags, LocalizationChangeData const& data);

private:
    void BindScreeningModeButtons();
    void ListenToScreenNames();
    void BindGridLabels();

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScreenPanel);
};
