/*
 * Translates the record's tray into the print settings, leaving one of the two tray keys set.
 */
#include "pde/input_slot_keys.h"

#include "core/features/feature_definitions.h"

namespace {

constexpr char kPrimaryPaperFeedKey[] = "com.apple.print.PrintSettings.PMPrimaryPaperFeed";

}  // namespace

char const* PdeInputSlotChoice(PdCoreData const& record) {
    unsigned const slot = record.Member<DtInputSlot>().Val();
    // Tray 0 and any number beyond the option table give null, which the writer below treats as
    // automatic.
    return slot != 0 && slot < gc_dfInputSlot.optionCount ? gc_dfInputSlot.options[slot].entries.ppd
                                                          : nullptr;
}

void PdeWriteInputSlot(PdCoreData const& record, PdePrintSettings& settings) {
    if (char const* const choice = PdeInputSlotChoice(record)) {
        settings.Remove(kPdeAutoInputSlotKey);
        settings.SetText(kPdeInputSlotKey, choice);
        return;
    }
    // A tray left from earlier settings would contradict the automatic one.
    settings.Remove(kPrimaryPaperFeedKey);
    settings.Remove(kPdeInputSlotKey);
    settings.SetText(kPdeAutoInputSlotKey, "");
}
