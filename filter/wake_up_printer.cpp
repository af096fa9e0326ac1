#include "filter/wake_up_printer.h"

#include "core/model/printer_address_file.h"
#include "util/utf8_converter.h"

void PdWakeUpPrinter(const wchar_t* queue) { PdWakeUpPrinter(queue, TvWakeOnLanTargets{}); }

void PdWakeUpPrinter(const wchar_t* queue, const TvWakeOnLanTargets& targets) {
    if (queue == nullptr || *queue == L'\0') return;
    TvMacAddress mac{};
    // An unknown queue leaves the address unset, for which nothing is sent.
    (void)PdGetPrinterMacAddress(TvUtf8Converter(queue).c_str(), mac);
    // Best effort: the job goes on to a printer that stays asleep, which holds it until it wakes.
    (void)TvSendWakeOnLan(mac, 0, targets);
}
