#pragma once
// Which settings have a rule body of their own (rule_bodies.def), and which of those still run
// the generic body because their rules are not written yet: tests of a rule name it here.

#include "core/model/core_data_members.h"

bool PdHasRuleBody(PdCoreDataMember const& member);
bool PdIsRuleBodyPending(PdCoreDataMember const& member);
// A rule body this build leaves to the generic body on purpose (the print-dialog extension's).
bool PdIsRuleBodyLeftOut(PdCoreDataMember const& member);
