#pragma once
// The paper-size catalogue: for each use of the paper and the installed accessories, the target
// paper sizes that are forbidden outright or in one feed direction, and the tests built on it.

#include <list>

#include "core/constraints/feed_direction.h"
#include "core/constraints/paper_size_constraint.h"
#include "core/model/installable_options.h"

// The uses of the paper, each with a list of its own.
enum PdPaperSizeConstraint_e : unsigned int {
    PdPaperSizeConstraintEnvelope = 0,  // envelope media in the tray in use
    PdPaperSizeConstraintDuplex = 1,
    PdPaperSizeConstraintDuplexFaceUp = 2,
    PdPaperSizeConstraintDuplexFaceUpThick9 = 3,
    PdPaperSizeConstraintDuplexFaceDown = 4,
    PdPaperSizeConstraintDuplexFaceDownMidHeavy = 5,
    PdPaperSizeConstraintDuplexFaceDownThick9 = 6,
    PdPaperSizeConstraintSimplexFaceDown = 7,
    PdPaperSizeConstraintSimplexFaceDownThick9 = 8,
    PdPaperSizeConstraintOffset = 9,
    PdPaperSizeConstraintCenterFold = 10,
    PdPaperSizeConstraintZFold = 11,
    PdPaperSizeConstraintLetterFold = 12,
    PdPaperSizeConstraintZigZag = 13,
    PdPaperSizeConstraintDoubleParallel = 14,
    PdPaperSizeConstraintGateFold = 15,
    PdPaperSizeConstraintMultiLetterFold = 16,
    PdPaperSizeConstraintMultiCenterFold = 17,
    PdPaperSizeConstraintStitch2Positions = 18,
    PdPaperSizeConstraintStitch4Positions = 19,
    PdPaperSizeConstraintStitch4PositionsSlit = 20,
    PdPaperSizeConstraintSquareFold = 21,
    PdPaperSizeConstraintSlit = 22,
    PdPaperSizeConstraintCrease = 23,
    PdPaperSizeConstraintTrim = 24,
    PdPaperSizeConstraintStapleDuplex = 25,
    PdPaperSizeConstraintStapleSimplex = 26,
    PdPaperSizeConstraintStapleZFold = 27,
    PdPaperSizeConstraintPunch2HolesSimplex = 28,
    PdPaperSizeConstraintPunch2HolesDuplex = 29,
    PdPaperSizeConstraintPunch3Holes = 30,
    PdPaperSizeConstraintPunch4Holes = 31,
    PdPaperSizeConstraintPunch2HolesStaple = 32,
    PdPaperSizeConstraintPunch3Holes1Staple = 33,
    PdPaperSizeConstraintPunch3Holes2Staples = 34,
    PdPaperSizeConstraintPunch4Holes1Staple = 35,
    PdPaperSizeConstraintPunch4Holes2Staples = 36,
    PdPaperSizeConstraintGBCStreampunch = 37,
    PdPaperSizeConstraintPerfectBind = 38,
    PdPaperSizeConstraintPerPageAutoTray = 39,
    PdPaperSizeConstraintAutoTray = 40,  // weight below Thick7
    PdPaperSizeConstraintAutoTrayThick7 = 41,
    PdPaperSizeConstraintAutoTrayThick8 = 42,
    PdPaperSizeConstraintAutoTrayThick9 = 43,
    PdPaperSizeConstraintTray1 = 44,
    PdPaperSizeConstraintTray1Thick7 = 45,
    PdPaperSizeConstraintTray2 = 46,
    PdPaperSizeConstraintTray2Thick7 = 47,
    PdPaperSizeConstraintTray3 = 48,
    PdPaperSizeConstraintTray4 = 49,
    PdPaperSizeConstraintTray5 = 50,
    PdPaperSizeConstraintMBT = 51,
    PdPaperSizeConstraintPITray1 = 52,
    PdPaperSizeConstraintPITray2 = 53,
    PdPaperSizeConstraintFeedDirection = 54,         // the job's page
    PdPaperSizeConstraintPerPageFeedDirection = 55,  // a per-page size
    PdPaperSizeConstraintRingBindingFirstInside = 56,
    PdPaperSizeConstraintRingBindingFirstOutside = 57,
    PdPaperSizeConstraintRingBindingLastInside = 58,
    PdPaperSizeConstraintRingBindingLastOutside = 59,
    PdPaperSizeConstraintOutputBinStacker = 60,
    PdPaperSizeConstraintOutputBinMultiFoldSub = 61,
    PdPaperSizeConstraintOutputBinStapler = 62,
};

inline constexpr unsigned int kPaperSizeConstraintKinds = 63;

// The shared list that forbids nothing.
extern PdPaperSizeConstraint const kEmptyConstraints[1];

// The forbidden sizes of `kind`, ended by a row of size 0; never null. Without options only the
// kinds that hold whatever is installed give a list.
PdPaperSizeConstraint const* GetPaperSizeConstraintsList(PdInstallableOptions const* options,
                                                         PdPaperSizeConstraint_e kind);

// Whether `page` may be used for `kind`: its feed direction, the feed its finishing needs, and
// the catalogue list.
bool PdIsPageSizeAllowed(PdFinalPageSize const& page, PdPaperSizeConstraint_e kind,
                         PdInstallableOptions const* options);

// The order of the media rules' maps: size, forbidden feed, then the width and height bounds.
bool operator<(PdPaperSizeConstraint const& left, PdPaperSizeConstraint const& right);

// Width and height of `size` in micrometres: the printer's own entry first, else the standard
// size; nothing for a custom size.
TvDimension SafeGetPaperExtensions(std::list<PdPageSizeData> const& sizes, PdPageSize_e size);

// Gives a per-page entry whose size `kind` refuses a replacement: Letter or A4, or the body's
// size when the job is on that paper already.
void SetBestSizeBasedOn(PdCoreData const& core, PdInstallableOptions const* options,
                        PdRangeOf<PdTrayData>& range, PdFinalPageSize const& finalPage,
                        PdPaperSizeConstraint_e kind, std::list<PdPageSizeData> const& sizes);

// Whether the document page, zoomed and with a 14-point allowance, fits the final page for
// borderless printing; always in plug-in mode.
bool PdIsFullBleedAllowed(DtPageSize const& pageSize, DtCustomPageSizeWidth const& customWidth,
                          DtCustomPageSizeHeight const& customHeight,
                          DtPageSizeType const& pageSizeType, PdFinalPageSize const& finalPage,
                          DtImposQuality const& imposQuality, DtLayout const& layout,
                          DtZoom const& zoom, bool plugInMode);
