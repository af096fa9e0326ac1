// The unit-control registry: numeric controls that show a length, rescaled when the
// measurement unit or the language changes.

#include "app/app_localization.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Any stored value but imperial shows millimetres.
PdMeasureUnit_e ShownUnit(PdAppRecords::DtMeasureUnit const& preference) {
    return preference == PdMeasureUnit_e::kImperial ? PdMeasureUnit_e::kImperial
                                                    : PdMeasureUnit_e::kMetric;
}

}  // namespace

// Registers a control or replaces its entry; a null control is ignored. builtForMillimetres tells
// which unit the control shows already, which spares a new control a needless update.
void PdAppLocalization::AddUnitControl(void const* control, bool builtForMillimetres,
                                       unsigned long scale, unsigned long millimetreLabelId,
                                       unsigned long millimetres1, unsigned long millimetres2,
                                       unsigned long millimetres3, unsigned long inchLabelId,
                                       unsigned long inches1, unsigned long inches2,
                                       unsigned long inches3) {
    if (control == nullptr) return;
    m_ui.WatchWindowDestroy(control);
    UnitControl const added{
        builtForMillimetres ? PdMeasureUnit_e::kMetric : PdMeasureUnit_e::kImperial,
        scale,
        millimetreLabelId,
        {millimetres1, millimetres2, millimetres3},
        inchLabelId,
        {inches1, inches2, inches3},
        control};
    for (auto entry = m_unitControls.begin(); entry != m_unitControls.end(); ++entry) {
        if (entry->control != control) continue;
        *entry = added;
        // A replaced entry is applied even when the unit has not changed, because its scale,
        // numbers or label may have. The call may erase the entry, so the iterator is not used
        // afterwards.
        ApplyMeasurementUnit(&entry);
        return;
    }
    m_unitControls.push_back(added);
    if (added.nAppliedUnit == ShownUnit(m_preferences.measureUnit)) return;
    auto const last = std::prev(m_unitControls.end());
    ApplyMeasurementUnit(&last);
}

// Null goes through the whole list; otherwise only the given entry is handled. Entries whose
// window is no longer alive are erased on the way.
void PdAppLocalization::ApplyMeasurementUnit(std::list<UnitControl>::iterator const* only) {
    PdMeasureUnit_e const unit = ShownUnit(m_preferences.measureUnit);
    auto entry = only != nullptr ? *only : m_unitControls.begin();
    while (entry != m_unitControls.end()) {
        // erase returns the next entry, so a pass for one control has to stop here or it would go
        // on to its neighbour.
        if (entry->control == nullptr || !m_ui.IsWindowAlive(entry->control)) {
            entry = m_unitControls.erase(entry);
            if (only != nullptr) return;
            continue;
        }
        entry->nAppliedUnit = unit;
        PdUnitValues values;
        if (unit == PdMeasureUnit_e::kMetric) {
            values = {entry->nScale,         entry->millimetres[0],     entry->millimetres[1],
                      entry->millimetres[2], entry->nMillimetreLabelId, {}};
        } else {
            // The scale is kept for millimetres and multiplied for inches, with the fraction cut
            // off: 1 becomes 25 and 3 becomes 76. The three inch numbers are used as registered,
            // not converted.
            values = {static_cast<unsigned long>(static_cast<double>(entry->nScale) *
                                                 kMillimetresPerInch),
                      entry->inches[0],
                      entry->inches[1],
                      entry->inches[2],
                      entry->nInchLabelId,
                      {}};
        }
        // Looked up in every pass, so running the pass again after a language change renews the
        // labels.
        values.label = LocalizeFeature(values.labelId);
        m_ui.ApplyControlUnit(entry->control, values);
        if (only != nullptr) return;
        ++entry;
    }
}

void PdAppLocalization::OnUnitControlDestroy(void const* window) {
    if (window == nullptr) return;
    m_unitControls.remove_if(
        [window](UnitControl const& entry) { return entry.control == window; });
}
