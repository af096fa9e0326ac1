#pragma once
// Localisation and units: the registry of localised labels, list-control titles and columns and
// language listeners, the language switch that re-applies them, and the registry of controls
// that show a length in the current measurement unit.

#include <list>

#include "app/app_configuration.h"
#include "app/listeners.h"
#include "util/shared_pointer.h"

class PrinterDriverApp;

class PdAppLocalization : public PdAppConfiguration {
public:
    // One registration of the localisation registry.
    struct LocalizationEntry {
        int kind = 0;  // 0 label of a window, 1 listener, 2 item of a window, 3 event handler
        void const* window = nullptr;
        long long item = -1;
        TvSharedPointer<LocalizationListener> listener;
        unsigned long textId = 0;
    };
    // One registration of the unit-control registry.
    struct UnitControl {
        PdMeasureUnit_e nAppliedUnit = PdMeasureUnit_e::kMetric;
        unsigned long nScale = 0;  // of the control's value in millimetres
        unsigned long nMillimetreLabelId = 0;
        unsigned long millimetres[3] = {};
        unsigned long nInchLabelId = 0;
        unsigned long inches[3] = {};
        void const* control = nullptr;
    };

    // The label text id of a feature id (1 the quick-print group, 2 the envelope notice, 4 to 454
    // the settings), the customised variant where one exists; -1 for none.
    long GetFeatureLabelId(unsigned long featureId) const;
    // Label, listener, list-control title and column registrations; each is re-applied by
    // ChangeLanguage and leaves with its window.
    void const* LocalizeWindow(void const* window, unsigned long id);
    wxString AddLocalizationListener(TvSharedPointer<LocalizationListener> const& listener,
                                     bool callNow, unsigned long id);
    void LocalizeListCtrlTitle(void const* list, unsigned long id, int titleStyle);
    long AddLocalizedListCtrlColumn(void const* list, unsigned long id, int columnStyle);
    [[nodiscard]] bool AddLocalizationEntry(LocalizationEntry const& entry);
    // The GUI reports a destroyed window here (null does nothing).
    void OnLocalizedWindowDestroy(void const* window);
    std::list<LocalizationEntry> const& GetLocalizationEntries() const {
        return m_localizationEntries;
    }
    // The language set: stored (one that is no language counts as US English), its locale
    // applied, everything registered relabelled and rescaled, dispatched with an undo step.
    void ChangeLanguage(PdLanguage_e language);

    void AddUnitControl(void const* control, bool builtForMillimetres, unsigned long scale,
                        unsigned long millimetreLabelId, unsigned long millimetres1,
                        unsigned long millimetres2, unsigned long millimetres3,
                        unsigned long inchLabelId, unsigned long inches1, unsigned long inches2,
                        unsigned long inches3);
    // Applies the current unit to one entry, or to all with null.
    void ApplyMeasurementUnit(std::list<UnitControl>::iterator const* entry);
    void OnUnitControlDestroy(void const* window);
    std::list<UnitControl> const& GetUnitControls() const { return m_unitControls; }

protected:
    explicit PdAppLocalization(PdAppUi& ui) : PdAppConfiguration(ui) {}
    ~PdAppLocalization() = default;

private:
    void RelocalizeRegistry(std::list<void const*>& lists);
    [[nodiscard]] bool RegisterLocalization(LocalizationEntry const& entry);
    PrinterDriverApp& App();

    // The kind of a localisation entry whose window went while the registry was walked.
    static constexpr int kDroppedLocalizationKind = -1;
    std::list<LocalizationEntry> m_localizationEntries;
    unsigned long m_nRelocalizeDepth = 0;
    std::list<UnitControl> m_unitControls;
};
