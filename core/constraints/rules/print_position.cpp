// The rules that place the page image on the sheet: an image moved to the left or right edge
// leaves no room for an imposition or for the marks printed beside it, and shifts given apart for
// the back need two-sided output.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

constexpr PdSwitchOffRow kEdgeRows[] = {
    {PdChangeRuleOf<DtLayout>, kEveryLayout, PdLayout_e::kNone},
    {PdChangeRuleOf<DtJobInfo>, kMarkPlaces<DtJobInfo>, PdJobInfo_e::kOff},
    {PdChangeRuleOf<DtColorPatch>, kMarkPlaces<DtColorPatch>, PdColorPatch_e::kOff},
};

void PrintPositionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdSwitchOffRow const& row : kEdgeRows) {
        for (auto const edge : {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight}) {
            PdRunSwitchOffRows(core, params, {&row, 1},
                               [&] { return PdRuleIs<DtPrintPosition>(core, params, edge); });
        }
    }
}

void ImageShiftTypeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtImageShiftType>(core, params, PdImageShiftType_e::kSeparateFrontBack)) {
        PdChangeRule<DtDuplex>(core, params, PdDuplex_e::kFalse, PdDuplex_e::kTrue);
    }
    auto const off = [&] {
        return PdRuleIs<DtImageShiftType>(core, params, PdImageShiftType_e::kOff);
    };
    if (off()) PdForceSet<DtHorizontalShiftBack>(core, params, 0);
    if (off()) PdForceSet<DtVerticalShiftBack>(core, params, 0);
    if (off()) PdForceSet<DtHorizontalShift>(core, params, 0);
    if (off()) PdForceSet<DtVerticalShift>(core, params, 0);
}

}  // namespace

template <>
void ConstrainedSetEx<DtPrintPosition>(PdCoreData& core, DtPrintPosition::ConstMember_t value,
                                       PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPrintPosition>(core, value, params, [&] { PrintPositionRules(core, params); });
}

template <>
void ConstrainedSetEx<DtImageShiftType>(PdCoreData& core, DtImageShiftType::ConstMember_t value,
                                        PdConstrainedSetExParams& params) {
    PdRuleFrame<DtImageShiftType>(core, value, params, [&] { ImageShiftTypeRules(core, params); });
}
