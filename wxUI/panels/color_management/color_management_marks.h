#pragma once
// What the colour management panel does with a user's change of one of its settings: where it
// keeps the user's value (the printer's record marked, the panel's copy given the value and
// marked) and whether the change re-applies the printer's record. Each row of the panel's table
// carries its setting's keeping.

#include <cstring>
#include <string>

#include "app/printer_driver_app.h"
#include "core/model/color_management_record.h"

// How a change of a row's setting is kept; both null for a setting the panel does not keep.
struct PdColorKeeping {
    // Keeps the user's change: a field the printer supplied (or, for the use of the
    // configuration's settings, the selected configuration's entry whatever it holds) is marked
    // as the user's in the printer's record, and `own` holds the settings' value, marked. By mode
    // in Color Configuration mode without a selected configuration, nothing; an entry the
    // records lack is made empty.
    void (*keep)(PrinterDriverApp& app, PdColorManagementRecord& own) = nullptr;
    // Re-applies the printer's record after the user changed this lead setting (mode,
    // configuration, either conversion, the use of the configuration's settings), the user's
    // values of `own` kept, into the current undo step; null for any other setting.
    void (*reapply)(PrinterDriverApp& app, PdColorManagementRecord& own) = nullptr;
};

// The selected configuration's number, -1 outside Color Configuration mode or without one.
int PdSelectedColorEntry(PrinterDriverApp& app);

namespace pd_color_keeping {

template <typename Dt>
void StoreValue(PdColorField<Dt>& field, Dt const& value) {
    if constexpr (requires { Dt::kSize; })
        PdSetColorTextField(field, std::string(value.Val(), strnlen(value.Val(), Dt::kSize)));
    else
        PdSetColorEnumField(field, static_cast<unsigned char>(value.Val()));
}

// The rule of one owner of fields (the record or one configuration's entry).
template <typename Dt, typename Owner>
void Keep(Owner& printer, Owner& own, PdCoreData const& settings, bool needsPrinterValue) {
    PdColorField<Dt>& printed = printer.template Field<Dt>();
    if (needsPrinterValue && !printed.HasValue()) return;
    printed.state.Set(PdColorFieldChangedByUser);
    PdColorField<Dt>& kept = own.template Field<Dt>();
    StoreValue(kept, settings.Member<Dt>());
    kept.state.Set(PdColorFieldChangedByUser);
}

template <typename Dt>
void KeepOwnField(PrinterDriverApp& app, PdColorManagementRecord& own) {
    Keep<Dt>(app.GetColorManagementRecord(), own, app.GetCoreData(), true);
}

template <typename Dt>
void KeepInEntry(PrinterDriverApp& app, PdColorManagementRecord& own, bool needsPrinterValue) {
    int const number = PdSelectedColorEntry(app);
    if (number < 0) return;
    auto const key = static_cast<unsigned int>(number);
    Keep<Dt>(app.GetColorManagementRecord().ProfileSettings[key], own.ProfileSettings[key],
             app.GetCoreData(), needsPrinterValue);
}

template <typename Dt>
void KeepByMode(PrinterDriverApp& app, PdColorManagementRecord& own) {
    PdColorManagement_e const mode = app.GetCoreData().Member<DtColorManagement>().Enum();
    if (mode == PdColorManagement_e::kManual) KeepOwnField<Dt>(app, own);
    if (mode == PdColorManagement_e::kByProfile) KeepInEntry<Dt>(app, own, true);
}

template <typename Dt>
void KeepAnyEntry(PrinterDriverApp& app, PdColorManagementRecord& own) {
    KeepInEntry<Dt>(app, own, false);
}

template <typename Dt>
void Reapply(PrinterDriverApp& app, PdColorManagementRecord& own) {
    app.ApplyColorManagementRecordWithUndo<Dt>(own);
}

}  // namespace pd_color_keeping

// In the record's own field.
template <typename Dt>
constexpr PdColorKeeping PdKeptInOwnField() {
    return {pd_color_keeping::KeepOwnField<Dt>};
}
// In the own field in Manual mode, in the selected configuration's entry in Color
// Configuration mode.
template <typename Dt>
constexpr PdColorKeeping PdKeptByMode() {
    return {pd_color_keeping::KeepByMode<Dt>};
}
// In the selected configuration's entry, whether the printer supplied it or not.
template <typename Dt>
constexpr PdColorKeeping PdKeptInAnyEntry() {
    return {pd_color_keeping::KeepAnyEntry<Dt>};
}
// The keeping of a lead setting, whose change also re-applies the printer's record.
template <typename Dt>
constexpr PdColorKeeping PdLeadKeeping(PdColorKeeping keeping = {}) {
    keeping.reapply = pd_color_keeping::Reapply<Dt>;
    return keeping;
}
