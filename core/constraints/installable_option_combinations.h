#pragma once
// The combinations of finishing accessories that exist, one row each.

#include <array>
#include <cstddef>

// One combination. The two kinds and the two presence flags compare with what the options
// imply; the other fields with the option's byte, by their lowest byte.
struct InstallableOptionCombination {
    unsigned char bMultiFolder;  // DtMultiFolder installed
    int nStackerKind;            // GetStackerKind
    unsigned char bSaddleGroup;  // any of the saddle stitcher and its three units installed
    int nStapler;
    int nBinder;
    int nMultiHolePunch;
    int nPunchKind;  // GetPunchUnitKind
    int nPostInserter;
    int nSaddleUnit;
    int nRingBinder;
    int nExternalFinisher;  // DtThirdPartyFinisher
};

inline constexpr std::size_t gc_nInstallableOptionCombinations = 163;

extern std::array<InstallableOptionCombination, gc_nInstallableOptionCombinations> const
    kInstallableOptionCombinations;
