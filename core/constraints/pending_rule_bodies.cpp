// The rule bodies not written yet: each runs the generic body until its rules land.

#include "core/constraints/constrained_set_ex.h"

#define PD_RULE_BODY(Name)
#define PD_PENDING_RULE_BODY(Name)                                                    \
    template <>                                                                       \
    void ConstrainedSetEx<Dt##Name>(PdCoreData & core, Dt##Name::ConstMember_t value, \
                                    PdConstrainedSetExParams & params) {              \
        PdConstrainedSetExStore<Dt##Name>(core, value, params);                       \
    }
#include "core/constraints/rule_bodies.def"
