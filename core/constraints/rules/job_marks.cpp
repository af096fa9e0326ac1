// The rules of the marks printed with the job: the job information and the colour patch share the
// sheet's edges, so one at an edge excludes the other there, and either needs the page image in
// the middle; cut marks per page need one page per sheet.

#include "core/constraints/rules/switch_off_rows.h"

#include "core/model/setting_values.h"

namespace {

// Both marks number the edges alike, and the rules compare the two values as they stand.
template <typename A, typename B>
constexpr bool Same(A a, B b) {
    return static_cast<unsigned int>(a) == static_cast<unsigned int>(b);
}
static_assert(Same(PdJobInfo_e::kOff, PdColorPatch_e::kOff) &&
              Same(PdJobInfo_e::kLeft, PdColorPatch_e::kLeft) &&
              Same(PdJobInfo_e::kTop, PdColorPatch_e::kTop) &&
              Same(PdJobInfo_e::kRight, PdColorPatch_e::kRight) &&
              Same(PdJobInfo_e::kBottom, PdColorPatch_e::kBottom) &&
              Same(PdJobInfo_e::kControllerDefault, PdColorPatch_e::kControllerDefault));

// The rule of mark Self, with Other the mark it shares the edges with.
template <typename Self, typename Other>
void MarkRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdEnum_t<Self> const edge : kMarkEdges<Self>) {
        if (PdRuleIs<Self>(core, params, edge)) {
            PdChangeRule<Other>(core, params, PdSiblingValue<PdEnum_t<Other>>(edge),
                                PdEnum_t<Other>::kOff);
        }
    }
    for (auto const side : {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight}) {
        for (PdEnum_t<Self> const at : kMarkPlaces<Self>) {
            if (PdRuleIs<Self>(core, params, at)) {
                PdChangeRule<DtPrintPosition>(core, params, side, PdPrintPosition_e::kMiddle);
            }
        }
    }
}

constexpr PdSwitchOffRow kPerPageRows[] = {
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
};

}  // namespace

template <>
void ConstrainedSetEx<DtJobInfo>(PdCoreData& core, DtJobInfo::ConstMember_t value,
                                 PdConstrainedSetExParams& params) {
    PdRuleFrame<DtJobInfo>(core, value, params,
                           [&] { MarkRules<DtJobInfo, DtColorPatch>(core, params); });
}

template <>
void ConstrainedSetEx<DtColorPatch>(PdCoreData& core, DtColorPatch::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtColorPatch>(core, value, params,
                              [&] { MarkRules<DtColorPatch, DtJobInfo>(core, params); });
}

template <>
void ConstrainedSetEx<DtCutMarkScope>(PdCoreData& core, DtCutMarkScope::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCutMarkScope>(core, value, params, [&] {
        PdRunSwitchOffRows(core, params, kPerPageRows, [&] {
            return PdRuleIs<DtCutMarkScope>(core, params, PdCutMarkScope_e::kPerPage);
        });
    });
}
