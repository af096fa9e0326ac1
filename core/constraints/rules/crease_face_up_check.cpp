// Stands in for the crease, N-to-1, fold and face-up check until it lands with the face-up
// rules: it changes nothing, as the generic body of a pending rule does.

#include "core/constraints/rules/crease_face_up_check.h"

void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& /*core*/,
                                          PdConstrainedSetExParams& /*params*/) {}
