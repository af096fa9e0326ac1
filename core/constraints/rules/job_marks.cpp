// The rules of the marks printed with the job: the job information and the colour patch share the
// sheet's edges, so one at an edge excludes the other there, and either needs the page image in
// the middle; cut marks per page need one page per sheet.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

namespace position = pd_enum_PrintPosition;
namespace nup = pd_enum_NUpCount;

// Both marks number the edges alike, and the rules compare the two values as they stand.
template <typename A, typename B>
constexpr bool Same(A a, B b) {
    return static_cast<unsigned int>(a) == static_cast<unsigned int>(b);
}
static_assert(Same(pd_enum_JobInfo::kOff, pd_enum_ColorPatch::kOff) &&
              Same(pd_enum_JobInfo::kLeft, pd_enum_ColorPatch::kLeft) &&
              Same(pd_enum_JobInfo::kTop, pd_enum_ColorPatch::kTop) &&
              Same(pd_enum_JobInfo::kRight, pd_enum_ColorPatch::kRight) &&
              Same(pd_enum_JobInfo::kBottom, pd_enum_ColorPatch::kBottom) &&
              Same(pd_enum_JobInfo::kControllerDefault, pd_enum_ColorPatch::kControllerDefault));
namespace mark = pd_enum_JobInfo;

// The edges one mark takes from the other, in the order the rules test them; the controller's
// default place is no edge of the sheet.
constexpr unsigned int sc_edges[] = {mark::kLeft, mark::kRight, mark::kTop, mark::kBottom};
constexpr unsigned int sc_marks[] = {mark::kLeft, mark::kRight, mark::kTop, mark::kBottom,
                                     mark::kControllerDefault};

// The rule of mark Self, with Other the mark it shares the edges with.
template <typename Self, typename Other>
void MarkRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (unsigned int const edge : sc_edges) {
        if (PdRuleIs<Self>(core, params, PdValueOfNumber<Self>(edge))) {
            PdChangeRule<Other>(core, params, PdValueOfNumber<Other>(edge), PdEnum_t<Other>::kOff);
        }
    }
    for (auto const side : {position::kLeft, position::kRight}) {
        for (unsigned int const at : sc_marks) {
            if (PdRuleIs<Self>(core, params, PdValueOfNumber<Self>(at))) {
                PdChangeRule<DtPrintPosition>(core, params, side, position::kMiddle);
            }
        }
    }
}

constexpr PdSwitchOffRow sc_perPageRows[] = {
    {PdChangeRuleOf<DtNUpCount>, sc_nUpsInOrder, nup::k1},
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
        PdRunSwitchOffRows(core, params, sc_perPageRows, [&] {
            return PdRuleIs<DtCutMarkScope>(core, params, pd_enum_CutMarkScope::kPerPage);
        });
    });
}
