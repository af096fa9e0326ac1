#pragma once
// The test behind the binding and feed-direction trials of the layout rules: a trial copy on
// which the binding side or the feed direction was changed under the rules passes when nothing
// else changed and its final page size is allowed for the constraint kind.

#include "core/constraints/size_catalogue.h"

// Whether setting Dt counts as unchanged between the two records; symmetric.
template <typename Dt>
bool IsBindingOrFeedDirOrIsEqual(PdCoreData const& first, PdCoreData const& second) {
    return first.Member<Dt>() == second.Member<Dt>();
}

// A corner staple (3) whose side follows a left or right binding is the staple of that corner.
template <>
bool IsBindingOrFeedDirOrIsEqual<DtStaple>(PdCoreData const& first, PdCoreData const& second);

// Every setting but DtBinding and DtFeedDir unchanged from `current`, and the final page size of
// `changed` allowed for `kind`.
bool IsBindingOrFeedDirOrIsEqual(PdCoreData const& changed, PdCoreData const& current,
                                 PdInstallableOptions const* options, PdPaperSizeConstraint_e kind);
