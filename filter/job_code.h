#pragma once
// The PostScript fragments the filter adds to a job: end of setup, page setup, page end and
// trailer. Each hands values to procedures the printer keeps in userdict, every call guarded by a
// `known` test so that a job prints unchanged where they are missing. Lines end in CR LF.

#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/tray_lists.h"

extern char const kPpdDict[];           // "TVQRFeatures"
extern char const kTavroPageTrailer[];  // "%%TAVROPAGETRAILER%%"
extern char const kExecuteTabCode[];    // runs TavroTABdict's Tavro_TP1 when it exists

// Verifies and repairs a record from outside; true when it was valid.
[[nodiscard]] bool CheckCoreData(PdCoreData& record);

// Stores the page-end marker as Tavro_V11, runs Tavro_NupP0, then the tab-paper dictionary.
std::string MakeEndSetupCode(PdCoreData const& record, bool expand);
// What the page setup code of every page of one job needs: built once per job.
struct PdPageSetupContext {
    PdTrayRanges_t pageSettings;  // the per-page list, one entry per sheet
    bool hasPageSpecificTrays = false;
    std::string head;  // the code before the page's paper
    std::string tail;  // the code after it
};
PdPageSetupContext MakePageSetupContext(PdCoreData const& record, bool expand);

// The tab call, Tavro_P4, the N-up entries, Tavro_P8 with page `page`'s paper, Tavro_P8_MAC.
std::string MakePageSetupCode(PdCoreData const& record, unsigned int page, bool expand);
std::string MakePageSetupCode(PdCoreData const& record, unsigned int page,
                              PdPageSetupContext const& context);

// The page setup code of one job's pages, built again only where the paper may change: at the
// first and after the last page of each range of the per-page list.
class PdPageSetupCodes {
public:
    PdPageSetupCodes(PdCoreData const& record, bool expand);
    // MakePageSetupCode(record, page, expand).
    std::string const& ForPage(unsigned int page);

private:
    PdCoreData const& m_record;
    PdPageSetupContext m_context;
    std::vector<unsigned long> m_changes;  // sorted pages where the paper may change
    unsigned long m_nFrom = 1;             // the pages m_code holds, up to m_nTo excluded
    unsigned long m_nTo = 1;
    std::string m_code;
};
// Runs Tavro_NupP3, then the page-end marker on a line of its own.
std::string MakePageTrailerCode();
// The tab call and Tavro_P6.
std::string MakeTrailerCode();
