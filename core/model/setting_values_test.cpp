#include "core/model/setting_values.h"

#include "core/model/setting_enums.h"

namespace {

template <typename Dt, typename N>
concept TakesAsNumber = requires(N number) {
    PdValueOfNumber<Dt>(number);
};

// A stored number, or the setting's own value; never another setting's, even one with the same
// options.
static_assert(TakesAsNumber<DtFold, unsigned int>);
static_assert(TakesAsNumber<DtFold, PdFold_e>);
static_assert(!TakesAsNumber<DtFold, PdStaple_e>);
static_assert(!TakesAsNumber<DtOffsetPages, PdOffsetCopies_e>);
static_assert(!TakesAsNumber<DtMediaWeightTray1, PdMediaWeightAuto_e>);
static_assert(TakesAsNumber<DtZoom, unsigned int>);
static_assert(!TakesAsNumber<DtZoom, PdFold_e>);

}  // namespace
