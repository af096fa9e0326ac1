/*
 * Converts between the numberings of paper sizes and trays, and answers related questions about
 * sheet orientation, binding side, size limits and option codes. Two constant tables carry the
 * conversions, one row per page size and one per universal tray; searches run from the top, so the
 * first matching row decides. A value without a row gives a fallback such as kNoPageSize or a null
 * pointer. Lengths are held in micrometres, millimetres or points and scaled by a factor that
 * counts units per millimetre.
 */
#include "core/model/paper_conversions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_values.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

namespace {

// Turns plain numbers into the typed fields of a row. Width and height are micrometres, so 297000
// is 297 mm; the point sizes are whole points of 1/72 inch. twoUp is again a page number: the
// sheet that takes two of these pages.
constexpr PDLPageSize2Size Row(unsigned page, unsigned target, unsigned trim, int region,
                               unsigned width, unsigned height, double widthPoints,
                               double heightPoints, unsigned twoUp) {
    return {PdEnumOfNumber<PdPageSize_e>(page),
            PdEnumOfNumber<PdTargetPaperSize_e>(target),
            PdEnumOfNumber<PdTrimLineSize_e>(trim),
            static_cast<PdPaperRegion_e>(region),
            width,
            height,
            widthPoints,
            heightPoints,
            0,
            PdEnumOfNumber<PdPageSize_e>(twoUp)};
}

// twoUp refers to the first number of a row, so the 0 of A4 points to A3; 26 matches no row and
// ends such a chain. Rows 16 and 25 have equal dimensions, so measurements alone do not identify a
// size.
constexpr PDLPageSize2Size pageSize2SizeMap[] = {
    Row(0, 2, 0, 2, 297000, 420000, 842, 1191, 26),     // A3
    Row(1, 3, 1, 2, 210000, 297000, 595, 842, 0),       // A4
    Row(2, 4, 2, 2, 148000, 210000, 420, 595, 1),       // A5
    Row(3, 5, 3, 2, 105000, 148000, 297, 420, 2),       // A6
    Row(4, 6, 4, 2, 257000, 364000, 729, 1032, 26),     // B4
    Row(5, 7, 5, 2, 182000, 257000, 516, 729, 4),       // B5
    Row(6, 8, 6, 2, 128500, 182000, 363, 516, 5),       // B6
    Row(7, 9, 7, 2, 250000, 353000, 709, 1001, 26),     // ISO B4
    Row(8, 10, 8, 2, 176000, 250000, 499, 709, 7),      // ISO B5
    Row(9, 11, 9, 2, 125000, 176000, 354, 499, 8),      // ISO B6
    Row(10, 12, 10, 0, 100000, 148000, 284, 419, 26),   // Postcard
    Row(11, 13, 11, 2, 320000, 450000, 907, 1276, 26),  // SRA3
    Row(12, 14, 12, 2, 225000, 320000, 638, 907, 11),   // SRA4
    Row(13, 15, 13, 1, 279400, 431800, 792, 1224, 26),  // Tabloid
    Row(14, 16, 14, 1, 304800, 457200, 864, 1296, 26),  // Tabloid Extra
    Row(15, 17, 15, 1, 330200, 482600, 936, 1368, 26),  // 13x19
    Row(16, 18, 16, 1, 228600, 279400, 648, 792, 26),   // 9x11
    Row(17, 19, 17, 1, 215900, 355600, 612, 1008, 26),  // Legal
    Row(18, 20, 18, 1, 203200, 330200, 576, 936, 26),   // 8x13
    Row(19, 21, 19, 1, 215900, 279400, 612, 792, 13),   // Letter
    Row(20, 22, 20, 1, 139700, 215900, 396, 612, 19),   // Statement
    Row(21, 23, 21, 0, 270000, 390000, 765, 1106, 26),  // 8K
    Row(22, 24, 22, 0, 195000, 270000, 553, 765, 21),   // 16K
    Row(23, 25, 23, 2, 222700, 297000, 631, 842, 26),   // A4 tab 1
    Row(24, 26, 24, 2, 225000, 297000, 638, 842, 26),   // A4 tab 2
    Row(25, 27, 25, 1, 228600, 279400, 648, 792, 26),   // Letter tab
};

// The columns of the tray table, one per numbering.
enum TrayColumn_e : unsigned {
    // The order must follow the numbers within each trayMaps row, and TrayColumnCount stays last
    // because it sizes the rows.
    InputSlot,
    PIFrontCover,
    PIBackCover,
    PPSInputSlot,
    FrontCover,
    BackCover,
    Tab1,
    Tab2,
    PerfectBind,
    TrayColumnCount
};

// Row i is universal tray i.
constexpr unsigned trayMaps[][TrayColumnCount] = {
    {0, 3, 3, 0, 7, 7, 6, 6, 9}, {1, 3, 3, 1, 1, 1, 0, 0, 0}, {2, 3, 3, 2, 2, 2, 1, 1, 1},
    {3, 3, 3, 3, 3, 3, 2, 2, 2}, {4, 3, 3, 4, 4, 4, 3, 3, 3}, {5, 3, 3, 5, 5, 5, 4, 4, 4},
    {6, 3, 3, 6, 6, 6, 5, 5, 5}, {7, 1, 1, 7, 7, 7, 6, 6, 6}, {7, 2, 2, 8, 7, 7, 6, 6, 7},
    {7, 3, 3, 9, 7, 7, 6, 6, 8},
};

template <typename E>
PdUniversalTray_e UniversalTray(TrayColumn_e column, E value) {
    // Several trays can share a number, and the lowest tray wins: input slot 7 stands in rows 7, 8
    // and 9 and gives tray 7, and PI cover number 3 gives tray 0.
    for (unsigned tray = 0; tray < std::size(trayMaps); ++tray)
        if (trayMaps[tray][column] == PdNumberOf(value))
            return static_cast<PdUniversalTray_e>(tray);
    return PdUniversalTray_None;
}

unsigned TrayInColumn(PdUniversalTray_e tray, TrayColumn_e column, unsigned none) {
    const auto row = static_cast<unsigned>(tray);
    // Indexes the row directly; a tray beyond the ten rows has no number in the column and gives
    // none.
    return row < std::size(trayMaps) ? trayMaps[row][column] : none;
}

template <typename To, typename From>
To Cast(From value) {
    // Keeps the number and changes the type, so both enumerations must number their values alike.
    return PdEnumOfNumber<To>(PdNumberOf(value));
}

PdOrientation_e Flip(PdOrientation_e orientation) {
    return orientation == PdOrientation_e::kPort ? PdOrientation_e::kLand : PdOrientation_e::kPort;
}

// N-up values whose sheet turns: 2-up, 6-up and 8-up in either page order.
bool TurnsSheet(PdNUpCount_e nup) {
    return nup == PdNUpCount_e::k2 || nup == PdNUpCount_e::k2Reverse ||
           (nup >= PdNUpCount_e::k6 && nup <= PdNUpCount_e::k8Reverse);
}

PdOrientation_e NoLayoutOrientation(PdNUpCount_e nup, PdOrientation_e orientation) {
    return TurnsSheet(nup) ? Flip(orientation) : orientation;
}

constexpr wchar_t const* kPpdEnglish = L"LYN4080_.ppd";
constexpr wchar_t const* kPpdJapanese = L"LYN4080J.ppd";

// The row of null pointers marks the end, as PdGetSupportedPrinterModels hands out a pointer
// without a count.
constexpr PdSupportedPrinterModel_t kSupportedModels[] = {
    {L"ORVANE QUIRA Corvalith V4080", kPpdEnglish, kPpdJapanese, nullptr, nullptr, nullptr},
    {L"ORVANE QUIRA Corvalith V4080P", kPpdEnglish, kPpdJapanese, nullptr, nullptr, nullptr},
    {L"ORVANE QUIRA Corvalith V4060", kPpdEnglish, kPpdJapanese, nullptr, nullptr, nullptr},
    {L"ORVANE QUIRA Marbelith V4060L", kPpdEnglish, kPpdJapanese, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Millimetres, widths of 330.2 mm given in tenths.
TvDimension SizeLimit(unsigned width, unsigned widthFactor, unsigned height, unsigned factor) {
    // widthFactor divides the width: 3302 with 10 is 330.2 mm, which gives 3302 at a factor of 10.
    return TvDimension(TvConvertFactor(width, widthFactor, factor),
                       TvConvertFactor(height, 1, factor));
}

}  // namespace

// Returns a pointer into the constant table, or null for a size without a row, which the callers
// below turn into their own fallback.
PDLPageSize2Size const* FindPageSizeDataFor(PdPageSize_e pageSize) {
    for (PDLPageSize2Size const& row : pageSize2SizeMap)
        if (row.pageSize == pageSize) return &row;
    return nullptr;
}

PdPaperRegion_e PdGetPaperRegion(PdPageSize_e pageSize) {
    PDLPageSize2Size const* row = FindPageSizeDataFor(pageSize);
    return row != nullptr ? row->region : kPdOtherRegion;
}

PdTargetPaperSize_e PdPageSizeToTargetPaperSize(PdPageSize_e pageSize) {
    PDLPageSize2Size const* row = FindPageSizeDataFor(pageSize);
    return row != nullptr ? row->targetPaperSize : kCustomTargetPaperSize;
}

PdPageSize_e PdTargetPaperSizeToPageSize(PdTargetPaperSize_e target) {
    for (PDLPageSize2Size const& row : pageSize2SizeMap)
        if (row.targetPaperSize == target) return row.pageSize;
    return kNoPageSize;
}

PdTrimLineSize_e PdPageSizeToTrimLineSize(PdPageSize_e pageSize) {
    PDLPageSize2Size const* row = FindPageSizeDataFor(pageSize);
    return row != nullptr ? row->trimLineSize : kNoTrimLineSize;
}

PdPageSize_e PdTrimLineSizeToPageSize(PdTrimLineSize_e trimLine) {
    if (trimLine == PdTrimLineSize_e::kCustomSize) return kNoPageSize;
    for (PDLPageSize2Size const& row : pageSize2SizeMap)
        if (row.trimLineSize == trimLine) return row.pageSize;
    return kNoPageSize;
}

PdPageSize_e GetNupPageSize(PDLPageSize2Size const* row, unsigned int pages) {
    // Climbs one doubling at a time, so only powers of two from 2 up work. Four A5 pages: A5 leads
    // to A4 with 2 pages left, and A4 leads to A3, which is returned. A count of 0, 1 or 3, or a
    // chain that ends early, gives kNoPageSize.
    while (row != nullptr && pages > 1 && (pages & (pages - 1)) == 0) {
        const PdPageSize_e sheet = row->twoUpSize;
        if (sheet == kNoPageSize || pages == 2) return sheet;
        row = FindPageSizeDataFor(sheet);
        pages /= 2;
    }
    return kNoPageSize;
}

TvDimension PdGetPaperSizeExtensions(PdPageSize_e pageSize, unsigned int factor,
                                     PdGetPaperSizeAccuracy_e accuracy) {
    PDLPageSize2Size const* row = FindPageSizeDataFor(pageSize);
    if (row == nullptr) return {};
    const auto exactness = static_cast<unsigned>(accuracy);
    if (exactness != PdGetPaperSizeAccuracy_Points && exactness != PdGetPaperSizeAccuracy_PointsToo)
        return TvConvertFactor(TvDimension(row->width, row->height), 1000, factor);
    // Points are rounded, so the two accuracies differ slightly: at a factor of 10, A4 is 2099
    // wide from 595 points (595 * 254 / 72) but 2100 from micrometres.
    const double x = factor * 25.4;
    return TvDimension(TvRound<unsigned int>(row->widthPoints * x / 72),
                       TvRound<unsigned int>(x * row->heightPoints / 72));
}

bool PdIsTabPaper(PdPageSize_e pageSize) {
    // Relies on the tab sizes being numbered without other sizes between them.
    return pageSize >= PdPageSize_e::kQRA4Tab1 && pageSize <= PdPageSize_e::kQRLetterTab;
}

PdPageSize_e PdUnTabbifyPageSize(PdPageSize_e pageSize) {
    switch (pageSize) {
        case PdPageSize_e::kQRA4Tab1:
        case PdPageSize_e::kQRA4Tab2:
            return PdPageSize_e::kA4;
        case PdPageSize_e::kQRLetterTab:
            return PdPageSize_e::kLetter;
        default:
            return pageSize;
    }
}

// No tab paper of this printer is fed short edge first.
bool PdIsSefTabPaper(PdPageSize_e) { return false; }

// The tab sizes stand in the page sizes in the same order.
PdPageSize_e PdConvertPageSize(PdTab1PageSize_e tabPageSize) {
    // Compares the distance from first to last tab size in both enumerations. The sum below uses
    // the tab number as the offset, which also needs kQRA4Tab1 to be 0 in PdTab1PageSize_e.
    static_assert(PdNumberOf(PdPageSize_e::kQRLetterTab) - PdNumberOf(PdPageSize_e::kQRA4Tab1) ==
                  PdNumberOf(PdTab1PageSize_e::kQRLetterTab) -
                      PdNumberOf(PdTab1PageSize_e::kQRA4Tab1));
    return tabPageSize <= PdTab1PageSize_e::kQRLetterTab
               ? PdEnumOfNumber<PdPageSize_e>(PdNumberOf(PdPageSize_e::kQRA4Tab1) +
                                              PdNumberOf(tabPageSize))
               : kNoPageSize;
}

PdPageSize_e PdConvertPageSize(PdTab2PageSize_e tabPageSize) {
    return PdConvertPageSize(Cast<PdTab1PageSize_e>(tabPageSize));
}

// The enumeration type selects the overload and with it the column; a number missing from that
// column gives PdUniversalTray_None.
PdUniversalTray_e PdConvertTray(PdInputSlot_e tray) { return UniversalTray(InputSlot, tray); }
PdUniversalTray_e PdConvertTray(PdPIFrontCoverTray_e tray) {
    return UniversalTray(PIFrontCover, tray);
}
PdUniversalTray_e PdConvertTray(PdPIBackCoverTray_e tray) {
    return UniversalTray(PIBackCover, tray);
}
PdUniversalTray_e PdConvertTray(PdPPSInputSlot_e tray) { return UniversalTray(PPSInputSlot, tray); }
PdUniversalTray_e PdConvertTray(PdFrontCoverTray_e tray) { return UniversalTray(FrontCover, tray); }
PdUniversalTray_e PdConvertTray(PdBackCoverTray_e tray) { return UniversalTray(BackCover, tray); }
PdUniversalTray_e PdConvertTray(PdTab1Tray_e tray) { return UniversalTray(Tab1, tray); }
PdUniversalTray_e PdConvertTray(PdTab2Tray_e tray) { return UniversalTray(Tab2, tray); }
PdUniversalTray_e PdConvertTray(PdPerfectBindTray_e tray) {
    return UniversalTray(PerfectBind, tray);
}

void PdConvertTray(PdUniversalTray_e tray, PdInputSlot_e& slot) {
    // Trays 7, 8 and 9 share slot 7, and a tray outside the table gets 7 too, so converting back
    // yields tray 7 for them.
    slot = PdEnumOfNumber<PdInputSlot_e>(TrayInColumn(tray, InputSlot, 7));
}

void PdConvertTray(PdUniversalTray_e tray, PdPPSInputSlot_e& slot) {
    // This column numbers the trays 0 to 9 like the rows, so they convert back unchanged; a tray
    // outside the table becomes 9.
    slot = PdEnumOfNumber<PdPPSInputSlot_e>(TrayInColumn(tray, PPSInputSlot, 9));
}

PdOrientation_e PdGetFinalOrientation(PdLayout_e layout, PdNUpCount_e nup,
                                      PdOrientation_e orientation) {
    switch (layout) {
        case PdLayout_e::kNone:
            return NoLayoutOrientation(nup, orientation);
        case PdLayout_e::kBooklet:
            // The booklet turns the page first and the N-up value may turn it back: portrait with
            // 2-up ends as portrait.
            return NoLayoutOrientation(nup, Flip(orientation));
        case PdLayout_e::k4in1Horizontal:
        case PdLayout_e::k4in1Vertical:
        case PdLayout_e::k4Repeat:
            return orientation;
        default:
            return Flip(orientation);
    }
}

PdBinding_e PdGetBestOtherBindingSide(PdBinding_e binding, PdStaple_e staple, PdNUpCount_e nup,
                                      PdLayout_e layout) {
    // Left and right share top as their alternative; for other bindings the staple, and then the
    // page order, chooses between left and right.
    if (binding == PdBinding_e::kLeft || binding == PdBinding_e::kRight) return PdBinding_e::kTop;
    if (staple == PdStaple_e::k1StapleRight) return PdBinding_e::kRight;
    // The reverse page orders are the even N-up values from 2Reverse on.
    const bool reverseNup = nup >= PdNUpCount_e::k2Reverse && nup <= PdNUpCount_e::k16Reverse &&
                            PdNumberOf(nup) % 2 == 0;
    // A left staple or a layout overrides the reverse page order; 2-up reverse without either
    // gives right.
    if (staple != PdStaple_e::k1StapleLeft && layout == PdLayout_e::kNone && reverseNup)
        return PdBinding_e::kRight;
    return PdBinding_e::kLeft;
}

// This printer's paper profiles need not carry a page size; the callers keep the question so
// the per-page rules read as they would for a printer whose profiles do.
bool PdIsPageSizeInPaperProfileRequired() { return false; }

bool PdIsPaperProfileWithNoPageSize(PaperProfileFeatures_e kind, PdCoreData const& core) {
// Pastes the profile name into four member types and passes their values to the four-argument
// overload.
#define PD_PAPER_PROFILE_CASE(Value, Profile)                                                \
    case Value:                                                                              \
        return PdIsPaperProfileWithNoPageSize(                                               \
            core.Member<Dt##Profile##Index>().Val(), core.Member<Dt##Profile##Size>().Val(), \
            core.Member<Dt##Profile##Width>().Val(), core.Member<Dt##Profile##Height>().Val());
    // The case numbers must follow the numbering of PaperProfileFeatures_e; a kind not listed
    // gives false.
    switch (static_cast<unsigned>(kind)) {
        PD_PAPER_PROFILE_CASE(0, MainPaperProfile)
        PD_PAPER_PROFILE_CASE(1, FrontCoverPaperProfile)
        PD_PAPER_PROFILE_CASE(2, BackCoverPaperProfile)
        PD_PAPER_PROFILE_CASE(3, PIFrontCoverPaperProfile)
        PD_PAPER_PROFILE_CASE(4, PIBackCoverPaperProfile)
        default:
            return false;
    }
#undef PD_PAPER_PROFILE_CASE
}

PdSupportedPrinterModel_t const* PdGetSupportedPrinterModels() { return kSupportedModels; }

char const* PdGetFeatureOptionCode(PdEnumFeature const& feature, int value) {
    unsigned index = feature.defaultOption;
    // A negative or too large value leaves the default option in place.
    if (value >= 0 && static_cast<unsigned>(value) < feature.optionCount)
        index = static_cast<unsigned>(value);
    // The index is checked against the array bound as well, because the default was not compared
    // with optionCount.
    char const* code = index < PdEnumFeature::MaxOptions
                           ? feature.options[index].entries.GetFirstAvailablePdlCode()
                           : nullptr;
    // A missing or empty code becomes six zeros, so callers get a non-empty string either way.
    return code != nullptr && *code != '\0' ? code : "000000";
}

char const* PdGetTabTextColorRgb(int value) {
    return PdGetFeatureOptionCode(gc_dfTPPSTabTextColor, value);
}

void PdGetMinCustomPageSize(TvDimension& result, unsigned int factor) {
    result = SizeLimit(90, 1, 148, factor);
}

void PdGetMaxCustomPageSize(TvDimension& result, unsigned int factor) {
    result = SizeLimit(3302, 10, 1200, factor);
}

void PdGetMaxPluginCustomPageSize(TvDimension& result, unsigned int factor) {
    result = SizeLimit(1600, 1, 2100, factor);
}

void PdGetMinPerfectBindPageSize(TvDimension& result, unsigned int factor) {
    // Slightly below 139.7 mm by 279.4 mm, the Statement width and Letter height in the table, so
    // pages of those measures fit.
    result = SizeLimit(139, 1, 279, factor);
}

void PdGetMaxPerfectBindPageSize(TvDimension& result, unsigned int factor) {
    result = SizeLimit(3302, 10, 472, factor);
}

unsigned int PdEntryLength(unsigned int micrometres,
                           PdRangeFeature<unsigned int> const& definition) {
    // The length stays 64 bits wide until it is clamped, so a result above the 32-bit range
    // becomes the maximum instead of wrapping. The clamp needs a minimum no greater than the
    // maximum.
    std::uint64_t const length = math::ConvertFactorWide(micrometres, 1000, definition.unitFactor);
    return static_cast<unsigned int>(
        std::clamp<std::uint64_t>(length, definition.minimum, definition.maximum));
}

void PdCopyEntryName(char* destination, std::size_t size, PdPageSizeData const& entry) {
    // Goes through PdEntryName because the stored name may lack a terminating null; the temporary
    // string lives until the call returns.
    TvUtf8Copy(destination, PdEntryName(entry).c_str(), size);
}

std::string PdEntryName(PdPageSizeData const& entry) {
    // strnlen stops at the array size, so a name that fills the array is read without passing its
    // end.
    return std::string(entry.name, strnlen(entry.name, sizeof entry.name));
}
