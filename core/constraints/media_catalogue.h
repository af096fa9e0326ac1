#pragma once
// The media catalogue: for each use of the paper and the installed accessories, the media
// (type, weight, colour, prepunched) that are forbidden, and the test built on it.

#include <cstdint>

#include "core/model/installable_options.h"
#include "core/model/media_data.h"
#include "core/model/setting_values.h"

// One forbidden medium. A field holds an option index of the tray's media setting or "any", the
// media marker that means not given; the row forbids a medium that names every value the row
// names.
struct MediaDataConstraint {
    std::uint32_t m_nType = PdNumberOf(kNoMediaType);
    std::uint32_t m_nWeight = PdNumberOf(kNoMediaWeight);
    std::uint32_t m_nColor = PdNumberOf(kNoMediaColor);
    std::uint32_t m_nPrepunched = PdNumberOf(kNoMediaPrepunched);

    // "any" in all four fields: the end of a list.
    bool IsFullyInvalid() const;
};

// The uses of the paper, each with a list of its own.
enum PdMediaDataConstraint_e : unsigned int {
    PdMediaDataConstraintDuplex = 0,
    PdMediaDataConstraintFaceDown = 1,
    PdMediaDataConstraintNone = 2,  // every medium allowed
    PdMediaDataConstraintOffset = 3,
    PdMediaDataConstraintCreaseWithoutFold = 4,
    PdMediaDataConstraintSlit = 5,
    PdMediaDataConstraintHeaderPage = 6,
    PdMediaDataConstraintFrontCover = 7,
    PdMediaDataConstraintBackCover = 8,
    PdMediaDataConstraintCenterFold = 9,
    PdMediaDataConstraintLetterFold = 10,
    PdMediaDataConstraintZigZag = 11,
    PdMediaDataConstraintDoubleParallel = 12,
    PdMediaDataConstraintGateFold = 13,
    PdMediaDataConstraintMultiLetterFoldCrease = 14,
    PdMediaDataConstraintMultiCenterFoldCrease = 15,
    PdMediaDataConstraintMultiLetterFold = 16,
    PdMediaDataConstraintMultiCenterFold = 17,
    PdMediaDataConstraintStitchCrease = 18,
    PdMediaDataConstraintStitch = 19,
    PdMediaDataConstraintSquareFold = 20,
    PdMediaDataConstraintTrim = 21,
    PdMediaDataConstraintStaple = 22,
    PdMediaDataConstraintZFold = 23,
    PdMediaDataConstraintStapleZFold = 24,
    PdMediaDataConstraintPunch2Holes = 25,
    PdMediaDataConstraintPunch3Holes = 26,
    PdMediaDataConstraintPunch4Holes = 27,
    PdMediaDataConstraintGBCStreampunch = 28,
    PdMediaDataConstraintPerfectBind = 29,
    PdMediaDataConstraintPerfectBindTrayCrease = 30,
    PdMediaDataConstraintPerfectBindTray = 31,
    PdMediaDataConstraintRingBinding = 32,
    PdMediaDataConstraintOutputBinStacker = 33,
    PdMediaDataConstraintOutputBinMultiFoldMain = 34,
    PdMediaDataConstraintOutputBinMultiFoldSub = 35,
    PdMediaDataConstraintGlossy = 36,
};

inline constexpr unsigned int kMediaDataConstraintKinds = 37;

// The forbidden media of `kind`, ended by the all-"any" row; null when `kind` allows every
// medium.
MediaDataConstraint const* GetMediaDataConstraintsList(PdMediaDataConstraint_e kind,
                                                       PdInstallableOptions const* options);

// Whether `media` may be used for `kind`; a medium that names nothing always may.
bool PdIsMediaDataAllowed(PdMediaData const& media, PdMediaDataConstraint_e kind,
                          PdInstallableOptions const* options);

// Whether `changed` names a media setting of the tray the record's input slot uses.
bool MediaDataForCurrentTrayChanged(std::list<PdDataTraitReference> const& changed,
                                    PdCoreData const& core);
