/*
 * Turns lengths held as whole counts of 1/factor millimetre into localized text. Every size goes
 * through FormatSizePair, which calls UnitFactor once for each side; UnitFactor rescales the count
 * with Convert and takes the divisor and default decimals from UnitOf. Size-list entries count in
 * 1/1000 mm and record values in their own feature's factor, so callers first bring both sides to
 * one factor and pass that same factor on. The two summaries read the application's current record
 * and leave the choice of label, size or both to Compose.
 */
#include "app/size_texts.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "core/features/option_label.h"
#include "util/fixed_point.h"
#include "util/tv_math.h"

namespace {

struct DisplayUnit {
    std::uint64_t divisor;  // one unit in 1/5000 mm
    unsigned long minDecimals;
    unsigned long maxDecimals;
};

// An inch is 25.4 * 5000 = 127000 steps, and a point is 1/72 of that, 1763.9, rounded to 1764. The
// centimetre code has no case of its own and takes the default.
DisplayUnit UnitOf(int unit) {
    switch (unit) {
        case kDisplayUnitMillimetre:
            return {5000, 1, 1};
        case kDisplayUnitInch:
            return {TvRound<unsigned int>(127000.0), 2, 2};
        case kDisplayUnitPoint:
            return {TvRound<unsigned int>(127000.0 / 72), 0, 0};
        default:
            return {50000, 0, 2};
    }
}

// value * to / from, rounded half up toward a coarser unit, in 64 bits.
std::uint64_t Convert(std::uint64_t value, unsigned int from, unsigned int to) {
    // A factor of 0 would make the division below fail, so it counts as 1.
    if (from == 0) from = 1;
    if (from == to) return value;
    // Reducing by the common divisor keeps the product small. From 5000 to 1000, f is 5 and t is
    // 1: 8 becomes (8 + 2) / 5 = 2, while 7 becomes 9 / 5 = 1. Toward a finer unit nothing is
    // added before the division.
    std::uint64_t const g = std::gcd(from, to);
    std::uint64_t const f = from / g;
    std::uint64_t const t = to / g;
    std::uint64_t const product = value * t + (t < f ? f / 2 : 0);
    return product / f;
}

wxString Localize(PrinterDriverApp const& app, wchar_t const* key) {
    return app.LocalizeFeature(FindLocalizationId(key));
}

// Any preference other than imperial, not just metric, makes FormatPageSizeDimensions write
// millimetres, whereas SummarySize returns an empty text for a preference it has no case for.
bool IsInches(PrinterDriverApp const& app) {
    return app.GetMeasureUnitSetting() == PdMeasureUnit_e::kImperial;
}

// The size in the user's unit for the summaries; empty for a unit other than mm and inch.
wxString SummarySize(PrinterDriverApp const& app, unsigned int width, unsigned int height,
                     unsigned int factor) {
    switch (app.GetMeasureUnitSetting()) {
        case PdMeasureUnit_e::kMetric:
            return FormatSizePair(width, height, factor, kDisplayUnitMillimetre, "", "x",
                                  " " + Localize(app, L"L10N_PAPERSIZE_TT_UNITMM"));
        case PdMeasureUnit_e::kImperial:
            return FormatSizePair(width, height, factor, kDisplayUnitInch, "", "x",
                                  " " + Localize(app, L"L10N_PAPERSIZE_TT_UNITINCH"));
        default:
            return wxString();
    }
}

// With an empty size, mode 0 still returns the label and the line break.
wxString Compose(unsigned int mode, wxString const& label, wxString const& size) {
    switch (mode) {
        case 0:
            return label + "\n" + size;
        case 1:
            return label;
        case 2:
            return size;
        default:
            return wxString();
    }
}

}  // namespace

wxString UnitFactor(unsigned int value, unsigned int factor, int unit, unsigned long minDecimals,
                    unsigned long maxDecimals) {
    DisplayUnit const display = UnitOf(unit);
    if (minDecimals == kUnitDefaultDecimals) minDecimals = display.minDecimals;
    if (maxDecimals == kUnitDefaultDecimals) maxDecimals = display.maxDecimals;
    // A caller may raise only the minimum: 3 decimals in millimetres, where the default maximum is
    // 1, lifts the maximum to 3 as well.
    maxDecimals = std::max(maxDecimals, minDecimals);
    // For 210 mm at factor 5000 the value is 1050000: first stays 1050000, second is 210000 and
    // multiplier is 5. At factor 1000 the value is 210000: first and second are 1050000 and
    // multiplier is 1. Either way second * multiplier is 1050000, which over the millimetre
    // divisor of 5000 is 210.
    std::uint64_t const first = Convert(value, factor, 5000);
    std::uint64_t const second = Convert(first, factor, 1000);
    std::uint64_t const multiplier = factor / 1000 == 0 ? 1 : factor / 1000;
    std::string text;
    TvFormatFixedPoint(text, static_cast<std::int64_t>(second),
                       static_cast<std::int64_t>(multiplier), display.divisor, minDecimals,
                       maxDecimals);
    return wxString::FromAscii(text.c_str());
}

wxString FormatSizePair(unsigned int width, unsigned int height, unsigned int factor, int unit,
                        wxString const& prefix, wxString const& separator, wxString const& suffix) {
    return prefix + UnitFactor(width, factor, unit) + separator + UnitFactor(height, factor, unit) +
           suffix;
}

wxString FormatPageSizeDimensions(PdPageSizeData const* entry, PrinterDriverApp const* app) {
    if (entry == nullptr || app == nullptr) return wxString();
    unsigned int const width = TvConvertFactor(entry->width, 1000, 5000);
    unsigned int const height = TvConvertFactor(entry->height, 1000, 5000);
    if (IsInches(*app))
        return FormatSizePair(width, height, 5000, kDisplayUnitInch, "", "x", " ") +
               Localize(*app, L"L10N_PAPERSIZE_TT_UNITINCH");
    return FormatSizePair(width, height, 5000, kDisplayUnitMillimetre, "", "x", " ") +
           Localize(*app, L"L10N_PAPERSIZE_TT_UNITMM");
}

wxString MakePageSizeToolTip(PdPageSizeData const* entry, PrinterDriverApp const* app) {
    wxString text = FormatPageSizeDimensions(entry, app);
    // The empty text also stands for a null entry or application, so this test has to come before
    // entry is dereferenced.
    if (text.empty() || entry->pageSize != kNoPageSize) return text;
    bool const fromPrinter = entry->type == PdPageSizeType_e::kFromEngine;
    return text + "\n" + Localize(*app, L"L10N_PAPER_LIST_PAPERSIZES_ORIGIN") + ": " +
           Localize(*app, fromPrinter ? L"L10N_PAPER_LIST_PAPERSIZES_ENGINE"
                                      : L"L10N_PAPER_LIST_PAPERSIZES_FORM");
}

wxString GetTrimLineSizeText(PrinterDriverApp* app, unsigned int mode) {
    if (app == nullptr) return wxString();
    PdCoreData const& record = app->GetCoreData();
    PdTrimLineSize_e const value = record.Member<DtTrimLineSize>().Enum();
    wxString const label =
        value == kNoTrimLineSize
            ? Localize(*app, L"L10N_OPT_PAGESIZE_CUSTOM")
            : app->LocalizeFeature(PdGetOptionLabelId(gc_dfTrimLineSize, PdNumberOf(value)));
    unsigned int width = TvConvertFactor(record.Member<DtTrimLineCustomPageSizeWidth>().Val(),
                                         gc_dfTrimLineCustomPageSizeWidth.unitFactor, 1000);
    unsigned int height = TvConvertFactor(record.Member<DtTrimLineCustomPageSizeHeight>().Val(),
                                          gc_dfTrimLineCustomPageSizeHeight.unitFactor, 1000);
    // A named trim size takes its dimensions from the application's page-size list, whose entries
    // are already in 1/1000 mm like the converted values above. If the list has no such entry, the
    // record's custom width and height stay in use under the named size's label.
    if (value != PdTrimLineSize_e::kCustomSize && value != kNoTrimLineSize) {
        PdPageSize_e const pageSize = PdTrimLineSizeToPageSize(value);
        auto const& sizes = app->GetPageSizes();
        auto const entry = std::find_if(sizes.begin(), sizes.end(), [&](PdPageSizeData const& e) {
            return e.pageSize == pageSize;
        });
        if (entry != sizes.end()) {
            width = entry->width;
            height = entry->height;
        }
    }
    return Compose(mode, label, SummarySize(*app, width, height, 1000));
}

wxString GetPerfectBindCoverSizeText(PrinterDriverApp* app, unsigned int mode) {
    if (app == nullptr) return wxString();
    PdCoreData const& record = app->GetCoreData();
    if (record.Member<DtPerfectBindMode>() == PdPerfectBindMode_e::kNone) return wxString();
    // Both sides go to the larger, that is finer, of the two unit factors, because SummarySize
    // takes one factor for the pair and the finer one keeps the precision of both. It depends on
    // the feature definitions alone, so it is computed once.
    static unsigned int const factor = std::max(gc_dfPerfectBindCustomPageSizeWidth.unitFactor,
                                                gc_dfPerfectBindCustomPageSizeHeight.unitFactor);
    unsigned int const width =
        TvConvertFactor(record.Member<DtPerfectBindCustomPageSizeWidth>().Val(),
                        gc_dfPerfectBindCustomPageSizeWidth.unitFactor, factor);
    unsigned int const height =
        TvConvertFactor(record.Member<DtPerfectBindCustomPageSizeHeight>().Val(),
                        gc_dfPerfectBindCustomPageSizeHeight.unitFactor, factor);
    return Compose(mode, Localize(*app, L"L10N_LBL_PERFECTBINDPAPERSIZE"),
                   SummarySize(*app, width, height, factor));
}
