#include "core/model/perfect_bind_size_limits.h"

namespace {

// In tenths of a millimetre, so that 330.2 mm is exact.
constexpr TvDimension kMinTenths{1390, 2790};
constexpr TvDimension kMaxTenths{3302, 4720};

TvDimension InUnits(TvDimension const& tenths, unsigned int unitsPerMillimetre) {
    return TvDimension(tenths.width * unitsPerMillimetre / 10,
                       tenths.height * unitsPerMillimetre / 10);
}

}  // namespace

TvDimension PdGetPerfectBindMinSize(unsigned int unitsPerMillimetre) {
    return InUnits(kMinTenths, unitsPerMillimetre);
}

TvDimension PdGetPerfectBindMaxSize(unsigned int unitsPerMillimetre) {
    return InUnits(kMaxTenths, unitsPerMillimetre);
}
