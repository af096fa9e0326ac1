#pragma once
// The choice of a tray's media weight, its items labelled in the tray's weight unit: the class
// that reads "62-74 g/m²" in grams per square metre reads "53-63 kg" in the first kilogram unit.
// Binding, picking and the rules' updates are the choice's own.

#include "wxUI/binding/choice.h"

class PdCcWeightChoice : public PdCcChoice {
public:
    PdCcWeightChoice() = default;

    // The weight unit (0 to 10; any other value counts as 0) of the next fill; the items stay.
    void SetWeightUnit(int unit) { m_nWeightUnit = unit; }
    int GetWeightUnit() const { return m_nWeightUnit; }

    // The options of the weight feature labelled in the weight unit; an option whose label is no
    // weight keeps its own label.
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

private:
    int m_nWeightUnit = 0;
    std::set<std::pair<unsigned long, unsigned long>> m_localizedWeights;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcWeightChoice);
};
