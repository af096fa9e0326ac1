// A record from outside (a file, the print dialog, a plug-in host) merged into the settings
// application's record. The first byte chooses: bit 0 every setting copied (else the locked ones
// kept), bit 1 a plug-in host served (else the print dialog), bit 2 the record's own schema
// word kept (else the driver's, so that the settings themselves are merged). The rest, cut or
// zero-padded to 27,116 bytes, is the record. After the merge the verification finds nothing to
// repair, the schema word is the driver's, the undo stack is empty, one full refresh announced
// every setting, and no rule chain reached the depth limit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/merge_checker.h"
#include "core/constraints/constrained_set_ex_params.h"
#include "core/model/schema_checksum.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size == 0) return 0;
    unsigned char const control = data[0];
    PdCoreData record;
    std::size_t const bytes = size - 1 < sizeof record ? size - 1 : sizeof record;
    std::memcpy(static_cast<void*>(&record), data + 1, bytes);
    if ((control & 4) == 0) record.SetCoreDataVersion(PdGetCoreDataVersion());

    PdHeadlessUi ui;
    ui.m_bMainWindow = true;
    PrinterDriverApp app(ui);
    app.SetLaunchMode((control & 2) != 0 ? 1 : 2);
    app.SetLaunchFlags(PdLaunchFlags((control & 2) != 0 ? kLaunchVask : kLaunchNone));
    app.GetPrinterId() = "Queue";
    app.SetValueWithUndo<DtNumCopies>(3);
    PdMergeChecker checker(app, ui);
    checker.Begin();
    std::size_t const stops = PdDepthLimitStops();
    app.MergeCoreData(nullptr, &record,
                      (control & 1) != 0 ? kMergeCoreDataAll : kMergeCoreDataKeepLocked);
    std::string faults = checker.CheckRecordMerge();
    if (PdDepthLimitStops() != stops) faults += "depth limit reached\n";
    if (!faults.empty()) {
        std::fprintf(stderr, "merge of a record:\n%s", faults.c_str());
        std::abort();
    }
    return 0;
}
