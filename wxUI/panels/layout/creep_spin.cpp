/*
 * Fits the creep spin control to the creep input unit. A change of that unit reaches
 * OnCreepInputUnitUpdate(), which has ApplyCreepUnitRange() set units, range and value in turn. A
 * creep shown through ShowBoundValue() passes the same ShownCreep() limits, so both paths display
 * the same number for the same record and range.
 */
#include "wxUI/panels/layout/creep_spin.h"

#include <algorithm>
#include <climits>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_of.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreepSpin, PdCcSpinCtrl);

namespace {

// How one input unit is presented in millimetres and inches, with its maximum in whole millimetres
// for both.
struct CreepUnit {
    PdL10nId millimetreText;
    unsigned long millimetres[3];  // divisor, fewest and most decimals
    PdL10nId inchText;
    unsigned long inches[3];
    long long maximumMm;
};

constexpr CreepUnit kPerSheet{
    L10N_LBL_CREEPUNITHP, {100, 2, 2}, L10N_LBL_CREEPUNITINCHHP, {1000, 3, 3}, 5};
constexpr CreepUnit kAllSheets{
    L10N_LBL_CREEPUNIT, {10, 1, 1}, L10N_LBL_CREEPUNITINCH, {100, 2, 2}, 50};
// A unit outside the options: the whole booklet's presentation, nothing to enter.
constexpr CreepUnit kUnknown{
    L10N_LBL_CREEPUNIT, {10, 1, 1}, L10N_LBL_CREEPUNITINCH, {100, 2, 2}, 0};

// With an unknown unit the maximum is 0, whatever the factor.
CreepUnit const& UnitOf(PdCreepInputUnit_e value) {
    if (value == PdCreepInputUnit_e::kPerSheet) return kPerSheet;
    if (value == PdCreepInputUnit_e::kAllSheets) return kAllSheets;
    return kUnknown;
}

int ToInt(long long value) {
    // Clamps before narrowing, so an oversized product saturates instead of wrapping.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Stored units per millimetre.
long long CreepFactor() {
    auto const& feature = PdGetFeature<DtCreep>();
    // A zero factor would make every maximum 0.
    return feature.unitFactor == 0 ? 1 : feature.unitFactor;
}

// The record's creep as the control shows it: the default outside the feature's range, then held
// to the control's range.
int ShownCreep(PdCcSpinCtrl const& spin, PdCoreData const& core) {
    auto const& feature = PdGetFeature<DtCreep>();
    // Read as signed 32 bits: 0xFFFFFFFF counts as -1 and is then tested against the feature's
    // minimum.
    long long value = static_cast<std::int32_t>(core.Member<DtCreep>().Val());
    if (value < feature.minimum || value > feature.maximum) value = feature.defaultValue;
    // std::clamp needs its low bound not above the high one; std::max ensures that even for an
    // inverted control range.
    return ToInt(
        std::clamp<long long>(value, spin.GetMin(), std::max(spin.GetMin(), spin.GetMax())));
}

}  // namespace

void PdCcCreepSpin::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                  wxWindow* label, wxWindow* unitLabel, unsigned long unitTextId,
                                  int stepDivisor, int minDecimals, int maxDecimals) {
    // Any other setting leaves the control entirely unbound, the base class's binding included.
    if (app == nullptr || !(setting == PdBoundSetting::Of<DtCreep>())) return;
    PdCcSpinCtrl::BindToSetting(setting, app, label, unitLabel, unitTextId, stepDivisor,
                                minDecimals, maxDecimals);
    using Member = void (PdCcCreepSpin::*)(PdUpdateFlags, PrinterDriverApp* const&);
    // The base binding covers the creep itself; this listener adds the input unit, whose change
    // alters the range without changing the creep.
    app->AddSecondaryCoreDataListener(
        app->GetCoreData().Member<DtCreepInputUnit>(),
        TvSharedPointer<SecondaryCoreDataListener>(
            new SecondaryCoreDataMemberListenerWithData<PdCcCreepSpin, Member, PrinterDriverApp*>(
                this, &PdCcCreepSpin::OnCreepInputUnitUpdate, app)));
}

void PdCcCreepSpin::OnCreepInputUnitUpdate(PdUpdateFlags flags, PrinterDriverApp* const& app) {
    if (flags.IsSet(kCoreDataValueChanged)) ApplyCreepUnitRange(this, app);
}

void PdCcCreepSpin::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const&) {
    int const shown = ShownCreep(*this, app.GetCoreData());
    // Skips setting a value the control already shows.
    if (GetValue() != shown) SetValue(shown);
}

void ApplyCreepUnitRange(wxWindow* control, PrinterDriverApp* app) {
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(control);
    if (app == nullptr || spin == nullptr) return;
    CreepUnit const& unit = UnitOf(app->GetCoreData().Member<DtCreepInputUnit>().Enum());
    long long const factor = CreepFactor();
    app->AddUnitControl(control, app->GetMeasureUnitSetting() == PdMeasureUnit_e::kMetric,
                        static_cast<unsigned long>(factor), unit.millimetreText,
                        unit.millimetres[0], unit.millimetres[1], unit.millimetres[2],
                        unit.inchText, unit.inches[0], unit.inches[1], unit.inches[2]);
    // The range must be set before the value, because ShownCreep() reads it. Going from whole
    // booklet to per sheet, a creep of 20 mm is shown as 5 mm; nothing here writes the record.
    spin->SetRange(spin->GetMin(), ToInt(unit.maximumMm * factor));
    spin->SetValue(ShownCreep(*spin, app->GetCoreData()));
}
