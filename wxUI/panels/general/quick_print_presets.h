#pragma once
// The three quick-print presets of the General page: 1-sided, 2-sided and booklet. Each can be
// applied to a record under the rules, applied through the application with undo (one step per
// setting), and tested against a record. "Allowed" is always judged against the application's
// installed options.

class PdCoreData;
class PdInstallableOptions;
class PrinterDriverApp;

enum class PdQuickPrintPreset_e { kSimplex, kDuplex, kBooklet };

// Applies the preset to `target` (when given) under the rules, each value only where allowed;
// then through `app` (when given) with undo, without the per-value checks; returns whether
// `test` matches the preset, true without `test`. False, doing nothing, when all three are
// null. Without `app` every value counts as allowed.
bool PdApplyQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData* target,
                             PdCoreData const* test, PrinterDriverApp* app);

// Applies the preset to `target` alone under the rules, judged against the application's installed
// options and printer: the record a button's picture shows.
void PdApplyQuickPrintPresetToRecord(PdQuickPrintPreset_e preset, PdCoreData& target,
                                     PrinterDriverApp& app);

// Whether the record matches the preset, judged against the installed options; applies nothing.
bool PdMatchesQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData const& record,
                               PdInstallableOptions const& options);
