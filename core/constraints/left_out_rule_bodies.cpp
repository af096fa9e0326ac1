// The rule bodies left out of this build: each runs the generic body.

#include "core/constraints/constrained_set_ex.h"

#define PD_RULE_BODY(Name)
#define PD_LEFT_OUT_RULE_BODY(Name)                                                   \
    template <>                                                                       \
    void ConstrainedSetEx<Dt##Name>(PdCoreData & core, Dt##Name::ConstMember_t value, \
                                    PdConstrainedSetExParams & params) {              \
        PdConstrainedSetExStore<Dt##Name>(core, value, params);                       \
    }
#include "core/constraints/rule_bodies.def"
