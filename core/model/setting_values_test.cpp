#include "core/model/setting_values.h"

#include <type_traits>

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

template <typename E, typename N>
concept EnumTakes = requires(N number) {
    PdEnumOfNumber<E>(number);
};

// A number from storage or a table; an enumerator, of whatever setting, is not a number.
static_assert(EnumTakes<PdFold_e, unsigned int>);
static_assert(!EnumTakes<PdFold_e, PdStaple_e>);
static_assert(!EnumTakes<PdFold_e, PdFold_e>);

// A table the compiler reads takes an option, or the marker one past them, and nothing beyond.
template <auto number>
concept FoldTableTakes = requires {
    typename std::integral_constant<PdFold_e, PdValueOfNumber<DtFold>(number)>;
};
static_assert(FoldTableTakes<8>);
static_assert(FoldTableTakes<9>);
static_assert(!FoldTableTakes<99>);
static_assert(!FoldTableTakes<-1>);

template <typename E, typename F>
concept SiblingTakes = requires(F value) {
    PdSiblingValue<E>(value);
};

// A sibling with the same options, or one whose definition names none and says whose numbers
// it holds (a paper profile's fields hold the tray's); never one that holds another setting's
// numbers or no one's, two that name no options, or a number.
static_assert(SiblingTakes<PdMediaWeightAuto_e, PdMediaWeightTray1_e>);
static_assert(SiblingTakes<PdOffsetPages_e, PdOffsetCopies_e>);
static_assert(SiblingTakes<PdFeedDir_e, PdPPSFeedDir_e>);
static_assert(SiblingTakes<PdFeedDir_e, PdMainPaperProfileFeedDir_e>);
static_assert(SiblingTakes<PdMainPaperProfileFeedDir_e, PdFeedDir_e>);
static_assert(SiblingTakes<PdPageSize_e, PdPerfectBindPaperProfileSize_e>);
static_assert(SiblingTakes<PdMediaColorAuto_e, PdBackCoverPaperProfileMediaColor_e>);
static_assert(!SiblingTakes<PdFold_e, PdStaple_e>);
static_assert(!SiblingTakes<PdInputSlot_e, PdPPSInputSlot_e>);
static_assert(!SiblingTakes<PdFold_e, PdMainPaperProfileFeedDir_e>);
static_assert(!SiblingTakes<PdFold_e, PdJobForm_e>);
static_assert(!SiblingTakes<PdJobForm_e, PdFold_e>);
static_assert(!SiblingTakes<PdPaperProfileIndexTray1_e, PdJobForm_e>);
static_assert(!SiblingTakes<PdFeedDir_e, PdFeedDirTray1_e>);
static_assert(!SiblingTakes<PdFold_e, unsigned int>);
static_assert(!SiblingTakes<PdFold_e, int>);
static_assert(PdSiblingValue<PdMediaWeightAuto_e>(PdMediaWeightTray1_e::kThick7) ==
              PdMediaWeightAuto_e::kThick7);

template <typename E, typename F>
concept SiblingMayTake = requires(F value) {
    PdSiblingValueIfAny<E>(value);
};

// A per-page tray is one of the job's trays, or one the job has not.
static_assert(SiblingMayTake<PdInputSlot_e, PdPPSInputSlot_e>);
static_assert(!SiblingMayTake<PdPPSInputSlot_e, PdInputSlot_e>);
static_assert(!SiblingMayTake<PdFold_e, PdStaple_e>);
static_assert(!SiblingMayTake<PdJobForm_e, PdPrepend_e>);
static_assert(PdSiblingValueIfAny<PdInputSlot_e>(PdPPSInputSlot_e::kMBT) == PdInputSlot_e::kMBT);
static_assert(!PdSiblingValueIfAny<PdInputSlot_e>(PdPPSInputSlot_e::kPITray1));

}  // namespace
