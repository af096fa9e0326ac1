#pragma once
// The two controls made for the Options panel: the language choice, which lists every
// user-interface language under its own name, and the check box of the mandatory secure print,
// which shows the printer-installed state as checked.

#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"

class PdCcLanguageChoice : public PdCcChoice {
public:
    PdCcLanguageChoice() = default;

    // For the language definition: one item per language, labelled in that language itself, the
    // stored value past the languages read as the detected language (or the first); other
    // definitions and no application fill as the base does.
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcLanguageChoice);
};

class PdCcSecurePrintMandatoryCheckBox : public PdCcCheckBox {
public:
    PdCcSecurePrintMandatoryCheckBox() = default;

    // Checked for "SetByUser" (1) and "Installed" (2); a click still writes only 0 or 1.
    bool ValueToChecked(unsigned long value, PdEnumFeature const& feature) const override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSecurePrintMandatoryCheckBox);
};
