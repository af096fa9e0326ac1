#pragma once
// Which settings have a rule body of their own (rule_bodies.def), and which of those this build
// leaves to the generic body.

#include "core/model/core_data_members.h"

bool PdHasRuleBody(PdCoreDataMember const& member);
// The print-dialog extension's build leaves the printed-side faces to the generic body.
bool PdIsRuleBodyLeftOut(PdCoreDataMember const& member);
