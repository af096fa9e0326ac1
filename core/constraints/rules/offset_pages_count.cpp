// A stack of more than one sheet per offset means offsetting by sheets, one copy per offset.

#include "core/constraints/rule_frame.h"

namespace {

// The count of sheets, and of copies, that makes a stack of its own.
constexpr unsigned int kSingle = 1;

}  // namespace

template <>
void ConstrainedSetEx<DtOffsetPagesCount>(PdCoreData& core, DtOffsetPagesCount::ConstMember_t value,
                                          PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOffsetPagesCount>(core, value, params, [&] {
        if (!PdRuleIs<DtOffsetPagesCount>(core, params, kSingle)) {
            PdForceSet<DtOffsetPages>(core, params, PdOffsetPages_e::kTrue);
        }
        if (!PdRuleIs<DtOffsetPagesCount>(core, params, kSingle)) {
            PdForceSet<DtOffsetCopiesCount>(core, params, kSingle);
        }
    });
}
