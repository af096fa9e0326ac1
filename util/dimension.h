#pragma once
// A width and height pair in whatever unit the caller uses.

#include "util/tv_math.h"

struct TvDimension {
    TvDimension() = default;
    constexpr TvDimension(unsigned int w, unsigned int h) : width(w), height(h) {}

    // True when either side is 0.
    bool IsZero() const { return width == 0 || height == 0; }

    unsigned int width = 0;
    unsigned int height = 0;
};

// Converts both sides from one unit factor to another.
inline TvDimension TvConvertFactor(const TvDimension& d, unsigned int sourceFactor,
                                   unsigned int targetFactor) {
    return TvDimension(TvConvertFactor<unsigned int>(d.width, sourceFactor, targetFactor),
                       TvConvertFactor<unsigned int>(d.height, sourceFactor, targetFactor));
}
