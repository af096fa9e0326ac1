#pragma once
// Fixed knowledge about paper: the standard page sizes with their sizes and their counterparts in
// the target-paper and trim-line numberings, the translation between the tray numberings, the
// orientation and binding-side rules, custom size limits and the supported models.

#include <string>

#include "core/features/feature_types.h"
#include "core/model/core_data.h"
#include "core/model/setting_values.h"
#include "util/dimension.h"

// All trays in one numbering: 0 Auto, 1-5 Tray1-Tray5, 6 MBT, 7-8 PITray1-2, 9 PBTray; 10 none.
enum PdUniversalTray_e : unsigned int;
// 1 and 2 give the sizes of the PostScript point dimensions, anything else the exact ones.
enum PdGetPaperSizeAccuracy_e : unsigned int;
// 0 main paper, 1 front cover, 2 back cover, 3 and 4 the post-inserter front and back covers.
enum PaperProfileFeatures_e : unsigned int;

// The paper region of a standard size.
enum PdPaperRegion_e : int { kPdOtherRegion = 0, kPdInchRegion = 1, kPdMetricRegion = 2 };

// One row of the page-size table.
struct PDLPageSize2Size {
    PdPageSize_e pageSize;
    PdTargetPaperSize_e targetPaperSize;
    PdTrimLineSize_e trimLineSize;
    PdPaperRegion_e region;
    unsigned int width;  // portrait, micrometres
    unsigned int height;
    double widthPoints;  // portrait, PostScript points
    double heightPoints;
    int reserved;
    PdPageSize_e twoUpSize;  // the sheet that holds two pages side by side; kNoPageSize for none
};

// One paper of a paper list; zero-filled when default-constructed.
struct PdPageSizeData {
    PdPageSizeType_e type{};
    PdPageSize_e pageSize{};
    unsigned int height = 0;  // micrometres
    unsigned int width = 0;
    char name[128] = {};  // zero-terminated UTF-8
};

// A length of a paper-list entry (micrometres) in the unit of the setting `definition`, computed
// in 64 bits and held within the setting's range.
unsigned int PdEntryLength(unsigned int micrometres,
                           PdRangeFeature<unsigned int> const& definition);

// The entry's name, which may fill its field without a terminator, as terminated UTF-8 cut to
// `size` bytes.
void PdCopyEntryName(char* destination, std::size_t size, PdPageSizeData const& entry);
// The entry's name as bytes, never past its field.
std::string PdEntryName(PdPageSizeData const& entry);

// The row of a standard page size; null for kNoPageSize and unknown values.
PDLPageSize2Size const* FindPageSizeDataFor(PdPageSize_e pageSize);
PdPaperRegion_e PdGetPaperRegion(PdPageSize_e pageSize);
PdTargetPaperSize_e PdPageSizeToTargetPaperSize(PdPageSize_e pageSize);
PdPageSize_e PdTargetPaperSizeToPageSize(PdTargetPaperSize_e target);
PdTrimLineSize_e PdPageSizeToTrimLineSize(PdPageSize_e pageSize);
PdPageSize_e PdTrimLineSizeToPageSize(PdTrimLineSize_e trimLine);
// The sheet that holds `pages` pages (2, 4 or 8) of the row's size; kNoPageSize when there is
// none.
PdPageSize_e GetNupPageSize(PDLPageSize2Size const* row, unsigned int pages);
// Width and height of a standard size in units of 1/`factor` mm; (0, 0) for kNoPageSize.
TvDimension PdGetPaperSizeExtensions(PdPageSize_e pageSize, unsigned int factor,
                                     PdGetPaperSizeAccuracy_e accuracy);
bool PdIsTabPaper(PdPageSize_e pageSize);
// A tab paper's plain size (A4 or Letter); other sizes unchanged.
PdPageSize_e PdUnTabbifyPageSize(PdPageSize_e pageSize);
bool PdIsSefTabPaper(PdPageSize_e pageSize);
PdPageSize_e PdConvertPageSize(PdTab1PageSize_e tabPageSize);
PdPageSize_e PdConvertPageSize(PdTab2PageSize_e tabPageSize);

// A tray of one numbering in the universal numbering; 10 when it names no tray.
PdUniversalTray_e PdConvertTray(PdInputSlot_e tray);
PdUniversalTray_e PdConvertTray(PdPIFrontCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdPIBackCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdPPSInputSlot_e tray);
PdUniversalTray_e PdConvertTray(PdFrontCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdBackCoverTray_e tray);
PdUniversalTray_e PdConvertTray(PdTab1Tray_e tray);
PdUniversalTray_e PdConvertTray(PdTab2Tray_e tray);
PdUniversalTray_e PdConvertTray(PdPerfectBindTray_e tray);
// A universal tray as input slot (7 for none) or per-page slot (9 for none).
void PdConvertTray(PdUniversalTray_e tray, PdInputSlot_e& slot);
void PdConvertTray(PdUniversalTray_e tray, PdPPSInputSlot_e& slot);

// The orientation of the printed sheet for a layout and N-up setting.
PdOrientation_e PdGetFinalOrientation(PdLayout_e layout, PdNUpCount_e nup,
                                      PdOrientation_e orientation);
// The binding side to use when the present one is of the wrong kind (top or side).
PdBinding_e PdGetBestOtherBindingSide(PdBinding_e binding, PdStaple_e staple, PdNUpCount_e nup,
                                      PdLayout_e layout);

bool PdIsPageSizeInPaperProfileRequired();
// A paper profile is chosen whose paper has no size of its own.
// `size` is a page size, or its number as a paper profile's size holds it.
template <typename S>
bool PdIsPaperProfileWithNoPageSize(unsigned short index, S size, unsigned int width,
                                    unsigned int height) {
    PdPageSize_e pageSize;
    if constexpr (std::is_enum_v<S>) {
        pageSize = PdSiblingValue<PdPageSize_e>(size);
    } else {
        pageSize = PdEnumOfNumber<PdPageSize_e>(size);
    }
    return pageSize == kNoPageSize && index != 0 && width == 0 && height == 0;
}
bool PdIsPaperProfileWithNoPageSize(PaperProfileFeatures_e kind, PdCoreData const& core);

// Rows of model name and up to five PPD file names; a null model name ends the table.
using PdSupportedPrinterModel_t = wchar_t const* [6];
PdSupportedPrinterModel_t const* PdGetSupportedPrinterModels();

// The first available PDL code of option `value`, of the default option when `value` is out of
// range; "000000" when that code is missing or empty.
char const* PdGetFeatureOptionCode(PdEnumFeature const& feature, int value);
// The RGB colour of a tab text as six hexadecimal digits.
char const* PdGetTabTextColorRgb(int value);

// Custom size limits in units of 1/`factor` mm.
void PdGetMinCustomPageSize(TvDimension& result, unsigned int factor);
void PdGetMaxCustomPageSize(TvDimension& result, unsigned int factor);
void PdGetMaxPluginCustomPageSize(TvDimension& result, unsigned int factor);
void PdGetMinPerfectBindPageSize(TvDimension& result, unsigned int factor);
void PdGetMaxPerfectBindPageSize(TvDimension& result, unsigned int factor);
