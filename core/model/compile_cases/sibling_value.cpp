// What PdSiblingValue refuses, one case a compilation (PD_REFUSED_<Case>), each of which must
// fail to compile; the cases that must compile (PD_COMPILES_<Case>) show that the compiler line
// itself works. core/model/CMakeLists.txt makes one test entry of every case found here.

#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

void Case() {
#if defined(PD_REFUSED_OptionlessHoldingAnothersNumbers)
    // A paper profile's feed direction holds the feed direction's numbers, not the fold's.
    (void)PdSiblingValue<PdFold_e>(PdMainPaperProfileFeedDir_e{});
#elif defined(PD_REFUSED_OptionlessHoldingNoOnesNumbers)
    (void)PdSiblingValue<PdFold_e>(PdJobForm_e{});
#elif defined(PD_REFUSED_ToOptionlessHoldingNoOnesNumbers)
    (void)PdSiblingValue<PdJobForm_e>(PdFold_e::kNone);
#elif defined(PD_REFUSED_TwoOptionless)
    (void)PdSiblingValue<PdPaperProfileIndexTray1_e>(PdJobForm_e{});
#elif defined(PD_REFUSED_UnsignedNumber)
    (void)PdSiblingValue<PdFold_e>(3u);
#elif defined(PD_REFUSED_SignedNumber)
    (void)PdSiblingValue<PdFold_e>(3);
#elif defined(PD_REFUSED_OtherOptions)
    (void)PdSiblingValue<PdFold_e>(PdStaple_e::kNone);
#elif defined(PD_REFUSED_MoreOfTwoOptionless)
    (void)PdSiblingValueIfAny<PdJobForm_e>(PdPrepend_e{});
#elif defined(PD_COMPILES_SameOptionsAndHeldNumbers)
    static_assert(PdSiblingValue<PdMediaWeightAuto_e>(PdMediaWeightTray1_e::kThick7) ==
                  PdMediaWeightAuto_e::kThick7);
    static_assert(PdSiblingValue<PdFeedDir_e>(PdMainPaperProfileFeedDir_e{}) == PdFeedDir_e{});
    static_assert(PdEnumOfNumber<PdFold_e>(3u) == PdFold_e::kLetterFold);
#else
#error "no case given"
#endif
}
