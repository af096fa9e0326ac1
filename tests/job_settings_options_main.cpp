// Prints a settings record as the print dialog stores it in a job's options: "-o T_PCD0001=..."
// parts of at most 255 Base64 characters, for lp in the end-to-end tests and the demo; with
// "prepared" the record is marked as the settings dialog leaves it.
//   job_settings_options [copies [staple [prepared]]]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/defaults.h"
#include "core/model/system_lookups.h"
#include "core/model/verify.h"
#include "util/base64.h"

int main(int argc, char* argv[]) {
    PdUseFilterLocale();
    PdCoreData record = PdGetCoreDefaults();
    if (argc > 1)
        record.Member<DtNumCopies>().SetVal(static_cast<unsigned short>(std::atoi(argv[1])));
    if (argc > 2) record.Member<DtStaple>().SetVal(static_cast<unsigned char>(std::atoi(argv[2])));
    if (argc > 3 && std::strcmp(argv[3], "prepared") == 0)
        record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_e::kTrue);
    (void)PdVerifyCoreData(record);  // the options carry the record as repaired
    std::string const text =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&record), sizeof(record));
    constexpr std::size_t kPartSize = 255;
    for (std::size_t at = 0, part = 1; at < text.size(); at += kPartSize, ++part)
        std::printf("%s-o T_PCD%04zu=%s", part == 1 ? "" : " ", part,
                    text.substr(at, kPartSize).c_str());
    std::printf("\n");
    return 0;
}
