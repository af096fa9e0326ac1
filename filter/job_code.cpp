/*
 * Builds the PostScript text a job gets at the end of setup, at each page's setup, at page end and
 * in the trailer. For pages, the parts common to the job go into a context as head and tail, and
 * the paper of the page is put between them. PdPageSetupCodes keeps the last text and the pages it
 * holds for, so that asking page by page builds a new one only when a page leaves that span. Text
 * that calls for the feature dictionary carries its own prelude, tracked by a flag that the
 * writers share.
 */
#include "filter/job_code.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/constraints/page_tray_expansion.h"
#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/defaults.h"
#include "core/model/final_page_size.h"
#include "core/model/setting_values.h"
#include "core/model/verify.h"
#include "core/pdl/nup_procs.h"
#include "core/pdl/postscript_statements.h"
#include "filter/tab_dictionary.h"
#include "util/hex.h"
#include "util/string_convert.h"
#include "util/tv_math.h"

char const kPpdDict[] = "TVQRFeatures";
// Used twice: in hex as the value of Tavro_V11 and as plain text at each page end. Both come from
// this constant, so they cannot drift apart.
char const kTavroPageTrailer[] = "%%TAVROPAGETRAILER%%";
// The two `known` tests are nested because `get` raises an error for a key that is missing.
char const kExecuteTabCode[] =
    "\r\nuserdict /TavroTABdict known { userdict /TavroTABdict get /Tavro_TP1 known { userdict "
    "/TavroTABdict get /Tavro_TP1 get exec } if } if\r\n";

namespace {

constexpr unsigned int sc_nLastPage = 65535;

std::string const& PageTrailerMarker() {
    static std::string const s_marker =
        "<" + TvConvertToHexString(kTavroPageTrailer, std::strlen(kTavroPageTrailer)) + ">";
    return s_marker;
}

// Both ends of a range belong to it: {2, 3} holds pages 2 and 3. An empty list holds no page.
bool RangesInclude(PdPageRanges_t const& ranges, unsigned int page) {
    for (auto const& range : ranges) {
        if (range.m_nFrom <= page && page <= range.m_nTo) return true;
    }
    return false;
}

// Gives the option's name as a PostScript literal, such as "/None", or an empty text for a number
// out of range or an option without a PPD name. PagePaperArgument tests for the empty text.
std::string PpdName(PdEnumFeature const& feature, unsigned int value) {
    if (value >= feature.optionCount) return {};
    char const* name = feature.options[value].entries.ppd;
    return name != nullptr && name[0] != 0 ? std::string("/") + name : std::string();
}

// 210000 micrometres become "2100".
std::string TenthsOfMillimetre(unsigned int micrometres) {
    return TvConvertToString(static_cast<unsigned long>(TvConvertFactor(micrometres, 1000, 10)));
}

// The paper argument of Tavro_P8 for page `page`: the first per-page entry covering it, else the
// target paper size.
std::string PagePaperArgument(PdCoreData const& record, unsigned int page,
                              PdTrayRanges_t const& list) {
    for (auto const& entry : list) {
        // Tabs and blank inserts never decide the paper of a page, even if their ranges cover it.
        if (entry.m_value.IsTab() || entry.m_value.IsBlankInsert()) continue;
        if (!RangesInclude(entry.m_ranges, page)) continue;
        PdFinalPageSize const size = PdGetFinalPageSize(record, entry);
        unsigned int const pageSize = static_cast<unsigned int>(size.m_nPageSize);
        if (pageSize == PdNumberOf(kNoPageSize))
            return "[" + TenthsOfMillimetre(size.m_nWidth) + " " +
                   TenthsOfMillimetre(size.m_nHeight) + "]";
        std::string const name = PpdName(gc_dfPageSize, pageSize);
        if (!name.empty()) return name;
        // The first entry that covers the page ends the search even when its size has no PPD name;
        // the target paper size decides then.
        break;
    }
    if (list.empty()) return {};
    unsigned int target = record.Member<DtTargetPaperSize>().Val();
    if (target >= PdNumberOf(kCustomTargetPaperSize))
        target = PdNumberOf(PdTargetPaperSize_e::kAuto);
    // A paper profile stands for the size stored with it, so that size is looked up. If it is a
    // custom one, which has no name to pass, kAuto takes its place.
    if (target == PdNumberOf(PdTargetPaperSize_e::kPaperProfile) &&
        record.Member<DtMainPaperProfileIndex>() != PdMainPaperProfileIndex_e::kNone) {
        target = static_cast<unsigned int>(PdPageSizeToTargetPaperSize(
            PdEnumOfNumber<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val())));
        if (target == PdNumberOf(kCustomTargetPaperSize))
            target = PdNumberOf(PdTargetPaperSize_e::kAuto);
    }
    return PpdName(gc_dfTargetPaperSize, target);
}

bool HasPageSpecificTrays(PdCoreData const& record) {
    auto const& own = record.Member<DtPageSpecificTrays>();
    auto const& defaults = PdGetCoreDefaults().Member<DtPageSpecificTrays>();
    return std::memcmp(&own, &defaults, sizeof(own)) != 0;
}

}  // namespace

bool CheckCoreData(PdCoreData& record) { return VerifyCoreDataEx(record, nullptr); }

std::string MakeEndSetupCode(PdCoreData const& record, bool expand) {
    // The first writer puts the dictionary prelude before its text and sets the flag; the later
    // ones then leave it out. So the calls must stay in the order in which their text is joined.
    bool prelude = false;
    std::string code = WritePostScriptPutOrUndef(prelude, "Tavro_V11", PageTrailerMarker());
    code += WritePostScriptExecIfKnown(prelude, "Tavro_NupP0", "");
    code += MakeTabDictionary(record, expand);
    return code;
}

PdPageSetupContext MakePageSetupContext(PdCoreData const& record, bool expand) {
    PdPageSetupContext context;
    PdExpandPageTrayRanges(record, context.pageSettings, 2, expand);
    context.hasPageSpecificTrays = HasPageSpecificTrays(record);
    bool prelude = false;
    context.head = kExecuteTabCode;
    context.head += WritePostScriptExecIfKnown(prelude, "Tavro_P4", "");
    context.head += WritePostScriptNupProcs(prelude, record);
    context.tail = WritePostScriptExecIfKnown(prelude, "Tavro_P8_MAC", "");
    if (!context.hasPageSpecificTrays)
        context.tail += "\r\nuserdict /TVQRPluginEndPageSetupCallBack undef\r\n";
    return context;
}

std::string MakePageSetupCode(PdCoreData const& record, unsigned int page, bool expand) {
    return MakePageSetupCode(record, page, MakePageSetupContext(record, expand));
}

std::string MakePageSetupCode(PdCoreData const& record, unsigned int page,
                              PdPageSetupContext const& context) {
    std::string code = context.head;
    // One unsigned comparison tests both ends: page 0 wraps to the largest value and fails, 65535
    // gives 65534 and passes, 65536 fails.
    if (page - 1 < sc_nLastPage) {
        std::string const paper = PagePaperArgument(record, page, context.pageSettings);
        // The head has written the dictionary prelude.
        bool prelude = true;
        if (!paper.empty()) code += WritePostScriptExecIfKnown(prelude, "Tavro_P8", paper);
    }
    return code + context.tail;
}

// Keeps a reference to `record`, which must outlive this object and stay unchanged, as the context
// is built from it once.
PdPageSetupCodes::PdPageSetupCodes(PdCoreData const& record, bool expand)
    : m_record(record), m_context(MakePageSetupContext(record, expand)) {
    m_changes = {1, static_cast<unsigned long>(sc_nLastPage) + 1};
    for (auto const& entry : m_context.pageSettings) {
        for (auto const& range : entry.m_ranges) {
            m_changes.push_back(range.m_nFrom);
            // The end of a range belongs to it, so the change comes one page later: {2, 3} adds 2
            // and 4, which makes 1, 2, 4, 65536.
            m_changes.push_back(static_cast<unsigned long>(range.m_nTo) + 1);
        }
    }
    // The binary search in ForPage needs the sorted order; duplicates do no harm to it.
    std::sort(m_changes.begin(), m_changes.end());
}

// With the changes 1, 2, 4, 65536, page 3 finds 4 as the next change and 2 as the one before, so
// the text built serves pages 2 and 3. Pages may be asked for in any order. The returned reference
// is to m_code, whose text changes when a later call leaves the span.
std::string const& PdPageSetupCodes::ForPage(unsigned int page) {
    if (page >= m_nFrom && page < m_nTo) return m_code;
    auto const next = std::upper_bound(m_changes.begin(), m_changes.end(), page);
    m_nTo = next == m_changes.end() ? ULONG_MAX : *next;
    m_nFrom = next == m_changes.begin() ? 0 : *(next - 1);
    m_code = MakePageSetupCode(m_record, page, m_context);
    return m_code;
}

std::string MakePageTrailerCode() {
    bool prelude = false;
    return "\r\n" + WritePostScriptExecIfKnown(prelude, "Tavro_NupP3", "") + kTavroPageTrailer +
           "\r\n";
}

std::string MakeTrailerCode() {
    bool prelude = false;
    return kExecuteTabCode + WritePostScriptExecIfKnown(prelude, "Tavro_P6", "");
}
