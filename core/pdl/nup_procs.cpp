/*
 * Turns a job record into PostScript that stores its page size, orientation and N-up layout in the
 * driver's dictionary and then runs the N-up procedure if one is defined. Sizes come from the
 * record's custom fields or from the paper table, and only a custom size also gets a pair in
 * points. The statements are appended in order and share the caller's prelude flag.
 */
#include "core/pdl/nup_procs.h"

#include <iterator>

#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_values.h"
#include "core/pdl/postscript_statements.h"
#include "util/string_convert.h"
#include "util/tv_math.h"
#include "util/unit_factors.h"

namespace {

// Digits after the decimal point, so 210 mm is written as 595.2755905511811534.
constexpr unsigned char kPointDecimals = 16;

// The names by N-up value: each page count in forward and reverse order.
constexpr char const* kNupNames[] = {"/None", "/2f", "/2r", "/4f", "/4r",  "/6f", "/6r",
                                     "/8f",   "/8r", "/9f", "/9r", "/16f", "/16r"};

std::string PairText(std::string const& first, std::string const& second) {
    return "[" + first + " " + second + "]";
}

// Goes through micrometres before converting to points, at 25400 micrometres or 72 points to the
// inch. A stored 254000 gives 25400 and so 72 points.
std::string PointsText(unsigned int stored, unsigned int valueFactor) {
    double const micrometres = TvConvertFactor(stored, valueFactor, sc_nMicrometres);
    return TvConvertToString(micrometres * 72.0 / 25400.0, kPointDecimals,
                             ConvertFloatToString_Neutral);
}

}  // namespace

std::string WritePostScriptNupProcs(bool& preludeWritten, PdCoreData const& record) {
    auto const& widthFeature = gc_dfCustomPageSizeWidth;
    auto const& heightFeature = gc_dfCustomPageSizeHeight;
    bool const custom = record.Member<DtPageSize>().Val() == PdNumberOf(kNoPageSize);
    unsigned int const storedWidth = record.Member<DtCustomPageSizeWidth>().Val();
    unsigned int const storedHeight = record.Member<DtCustomPageSizeHeight>().Val();

    TvDimension size;
    if (custom) {
        size = TvDimension(
            TvConvertFactor(storedWidth, widthFeature.unitFactor, widthFeature.factors.ps),
            TvConvertFactor(storedHeight, heightFeature.unitFactor, heightFeature.factors.ps));
    } else {
        size = PdGetPaperSizeExtensions(record.Member<DtPageSize>().Enum(), widthFeature.factors.ps,
                                        PdGetPaperSizeAccuracy_Exact);
    }
    // Empty for a standard size, which makes the statement below an undef, so a pair stored
    // earlier doesn't outlive a change of page size.
    std::string const points = custom ? PairText(PointsText(storedWidth, widthFeature.unitFactor),
                                                 PointsText(storedHeight, heightFeature.unitFactor))
                                      : std::string();
    unsigned int const nup = record.Member<DtNUpCount>().Val();

    std::string text;
    text += WritePostScriptPutOrUndef(
        preludeWritten, "HiResPageSize",
        PairText(TvConvertToString(size.width), TvConvertToString(size.height)));
    text += WritePostScriptPutOrUndef(preludeWritten, "HiResPageSizePpdPt", points);
    text += WritePostScriptPutOrUndef(preludeWritten, "TVQRTolerance", TvConvertToString(0));
    // Any value but kLand, even one outside the enumeration, is written as portrait.
    text += WritePostScriptPutOrUndef(
        preludeWritten, "PageOrient",
        record.Member<DtOrientation>().Enum() == PdOrientation_e::kLand ? "(Land)" : "(Port)");
    // The names cover the values 0 to 12; 13 or 255 falls back to /None instead of reading past
    // the table.
    text += WritePostScriptPutOrUndef(preludeWritten, "TVQRPdNup",
                                      nup < std::size(kNupNames) ? kNupNames[nup] : "/None");
    // Comes last because the procedure runs at this point of the job and has to find the values
    // above already stored.
    text += WritePostScriptExecIfKnown(preludeWritten, "Tavro_NupP5", "");
    return text;
}
