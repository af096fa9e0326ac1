#include "filter/job_code.h"

#include <cstring>

#include "core/constraints/page_tray_expansion.h"
#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/model/final_page_size.h"
#include "core/model/verify.h"
#include "core/pdl/nup_procs.h"
#include "core/pdl/postscript_statements.h"
#include "filter/tab_dictionary.h"
#include "util/hex.h"
#include "util/string_convert.h"
#include "util/tv_math.h"

char const sc_sPpdDict[] = "TVQRFeatures";
char const sc_sTavroPageTrailer[] = "%%TAVROPAGETRAILER%%";
char const sc_sExecuteTabCode[] =
    "\r\nuserdict /TavroTABdict known { userdict /TavroTABdict get /Tavro_TP1 known { userdict "
    "/TavroTABdict get /Tavro_TP1 get exec } if } if\r\n";

namespace {

constexpr unsigned int sc_nCustomSize = 26;
constexpr unsigned int sc_nCustomTargetSize = 28;
constexpr unsigned int sc_nLastPage = 65535;

std::string const& PageTrailerMarker() {
    static std::string const s_marker =
        "<" + TvConvertToHexString(sc_sTavroPageTrailer, std::strlen(sc_sTavroPageTrailer)) + ">";
    return s_marker;
}

bool RangesInclude(PdPageRanges_t const& ranges, unsigned int page) {
    for (auto const& range : ranges) {
        if (range.m_nFrom <= page && page <= range.m_nTo) return true;
    }
    return false;
}

std::string PpdName(PdEnumFeature const& feature, unsigned int value) {
    if (value >= feature.optionCount) return {};
    char const* name = feature.options[value].entries.ppd;
    return name != nullptr && name[0] != 0 ? std::string("/") + name : std::string();
}

std::string TenthsOfMillimetre(unsigned int micrometres) {
    return TvConvertToString(static_cast<unsigned long>(TvConvertFactor(micrometres, 1000, 10)));
}

// The paper argument of Tavro_P8 for page `page`: the first per-page entry covering it, else the
// target paper size.
std::string PagePaperArgument(PdCoreData const& record, unsigned int page,
                              PdTrayRanges_t const& list) {
    for (auto const& entry : list) {
        if (entry.m_value.IsTab() || entry.m_value.IsBlankInsert()) continue;
        if (!RangesInclude(entry.m_ranges, page)) continue;
        PdFinalPageSize const size = PdGetFinalPageSize(record, entry);
        unsigned int const pageSize = static_cast<unsigned int>(size.m_nPageSize);
        if (pageSize == sc_nCustomSize)
            return "[" + TenthsOfMillimetre(size.m_nWidth) + " " +
                   TenthsOfMillimetre(size.m_nHeight) + "]";
        std::string const name = PpdName(gc_dfPageSize, pageSize);
        if (!name.empty()) return name;
        break;
    }
    if (list.empty()) return {};
    unsigned int target = record.Member<DtTargetPaperSize>().Val();
    if (target >= sc_nCustomTargetSize) target = 0;
    if (target == 1 && record.Member<DtMainPaperProfileIndex>().Val() != 0) {
        target = static_cast<unsigned int>(PdPageSizeToTargetPaperSize(
            static_cast<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val())));
        if (target == sc_nCustomTargetSize) target = 0;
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
    return context;
}

std::string MakePageSetupCode(PdCoreData const& record, unsigned int page, bool expand) {
    return MakePageSetupCode(record, page, MakePageSetupContext(record, expand));
}

std::string MakePageSetupCode(PdCoreData const& record, unsigned int page,
                              PdPageSetupContext const& context) {
    bool prelude = false;
    std::string code = sc_sExecuteTabCode;
    code += WritePostScriptExecIfKnown(prelude, "Tavro_P4", "");
    code += WritePostScriptNupProcs(prelude, record);
    if (page - 1 < sc_nLastPage) {
        std::string const paper = PagePaperArgument(record, page, context.pageSettings);
        if (!paper.empty()) code += WritePostScriptExecIfKnown(prelude, "Tavro_P8", paper);
    }
    code += WritePostScriptExecIfKnown(prelude, "Tavro_P8_MAC", "");
    if (!context.hasPageSpecificTrays)
        code += "\r\nuserdict /TVQRPluginEndPageSetupCallBack undef\r\n";
    return code;
}

std::string MakePageTrailerCode() {
    bool prelude = false;
    return "\r\n" + WritePostScriptExecIfKnown(prelude, "Tavro_NupP3", "") + sc_sTavroPageTrailer +
           "\r\n";
}

std::string MakeTrailerCode() {
    bool prelude = false;
    return sc_sExecuteTabCode + WritePostScriptExecIfKnown(prelude, "Tavro_P6", "");
}
