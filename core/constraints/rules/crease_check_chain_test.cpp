// The crease rule and the crease side's rule reached through the check of crease, crease side,
// face-up output and N-to-1, from each rule that runs the check: face-up, fold, N-to-1, crease
// and crease side.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_paths.h"
#include "core/model/testing/value_text.h"

namespace {

// A combination: creasing (three creases or off), crease side, face-up, N-to-1; no fold.
struct Combination {
    bool bCreased;
    PdCreaseSide_e side;
    unsigned int faceUp, nTo1;
};

PdCoreData CreaseCheckChainRecord(Combination const& c) {
    return PdA4Job()
        .Set<DtCrease>(c.bCreased ? PdCrease_e::k3Pieces : PdCrease_e::kOff)
        .Set<DtCreaseSide>(c.side)
        .Set<DtFaceUp>(PdValueOfNumber<DtFaceUp>(c.faceUp))
        .Set<DtNTo1>(PdValueOfNumber<DtNTo1>(c.nTo1))
        .Build();
}

std::string CreaseCheckChainDescribe(Combination const& c) {
    return std::string(c.bCreased ? "creased" : "not creased") + ", side " + PdEnumText(c.side) +
           ", face-up " + std::to_string(c.faceUp) + ", N-to-1 " + std::to_string(c.nTo1);
}

// What the check accepts: creasing off on the front, or a valid combination.
bool IsAccepted(PdCoreData const& core) {
    if (PdHolds<DtCrease>(core, PdCrease_e::kOff) &&
        PdHolds<DtCreaseSide>(core, PdCreaseSide_e::kFront)) {
        return true;
    }
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    return IsValidCheckCreaseNTo1FoldFaceUpCombination(core, params);
}

enum class Caller { FaceUp, Fold, NTo1, Crease, CreaseSide };

constexpr Caller kCallers[] = {Caller::FaceUp, Caller::Fold, Caller::NTo1, Caller::Crease,
                               Caller::CreaseSide};

char const* CallerName(Caller caller) {
    switch (caller) {
        case Caller::FaceUp:
            return "face-up";
        case Caller::Fold:
            return "fold";
        case Caller::NTo1:
            return "N-to-1";
        case Caller::Crease:
            return "crease";
        case Caller::CreaseSide:
            return "crease side";
    }
    return "";
}

// The caller set to what `start` holds, so only the check has anything to repair.
PdCoreData RunCaller(Caller caller, PdRulePath path, PdCoreData const& start,
                     PdRuleRunInputs const& inputs) {
    switch (caller) {
        case Caller::FaceUp:
            return PdRunOnPath<DtFaceUp>(path, start, start.Member<DtFaceUp>().Val(), inputs);
        case Caller::Fold:
            return PdRunOnPath<DtFold>(path, start, PdFold_e::kNone, inputs);
        case Caller::NTo1:
            return PdRunOnPath<DtNTo1>(path, start, start.Member<DtNTo1>().Val(), inputs);
        case Caller::Crease:
            return PdRunOnPath<DtCrease>(path, start, start.Member<DtCrease>().Val(), inputs);
        case Caller::CreaseSide:
            return PdRunOnPath<DtCreaseSide>(path, start, start.Member<DtCreaseSide>().Val(),
                                             inputs);
    }
    return start;
}

// Every rule in force, every combination, from every caller: the chain ends accepted; with other
// settings of the four being set too it ends as every change must.
TEST(CreaseCheckChain, EveryCallerEndsWithAnAcceptedCombination) {
    PdAllowEverySizeAndMedium const allowed;
    std::vector<PdCoreDataMember const*> const others = {
        &PdGetCoreDataMember<DtCrease>(), &PdGetCoreDataMember<DtCreaseSide>(),
        &PdGetCoreDataMember<DtFaceUp>(), &PdGetCoreDataMember<DtNTo1>()};
    for (Caller const caller : kCallers) {
        for (unsigned int bits = 0; bits < 16; ++bits) {
            Combination const c = {(bits & 8) != 0, PdEnumOfNumber<PdCreaseSide_e>(bits >> 2 & 1),
                                   bits >> 1 & 1, bits & 1};
            SCOPED_TRACE(std::string(CallerName(caller)) + ": " + CreaseCheckChainDescribe(c));
            PdCoreData const start = CreaseCheckChainRecord(c);
            for (PdRulePath const path : kRulePaths) {
                EXPECT_TRUE(IsAccepted(RunCaller(caller, path, start, {})));
                for (PdCoreDataMember const* other : others) {
                    PdRuleRunInputs inputs;
                    inputs.beingSet = {other};
                    RunCaller(caller, path, start, inputs);
                }
            }
        }
    }
}

// With face-up output and N-to-1 both being set, the check can only switch creasing off; the
// crease rule it reaches then turns the crease side to the back.
TEST(CreaseCheckChain, TheCheckReachesTheCreaseRuleFromEachCaller) {
    PdHoldOtherRuleBodies<DtFaceUp, DtFold, DtNTo1, DtCrease, DtCreaseSide> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = CreaseCheckChainRecord({true, PdCreaseSide_e::kFront, 0, 0});
    for (Caller const caller : {Caller::FaceUp, Caller::Fold, Caller::NTo1}) {
        SCOPED_TRACE(CallerName(caller));
        PdRuleRunInputs inputs;
        inputs.beingSet = {&PdGetCoreDataMember<DtFaceUp>(), &PdGetCoreDataMember<DtNTo1>()};
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = RunCaller(caller, path, start, inputs);
            EXPECT_EQ(
                PdDescribeDifferences(PdWith(after, {PdV<DtCrease>(PdCrease_e::kOff),
                                                     PdV<DtCreaseSide>(PdCreaseSide_e::kBack)}),
                                      after),
                "");
        }
    }
}

// Face-up output without N-to-1 takes the front side: the check turns it through the crease
// side's rule, which runs the check once more on the repaired combination.
TEST(CreaseCheckChain, TheCheckReachesTheCreaseSideRuleFromEachCaller) {
    PdHoldOtherRuleBodies<DtFaceUp, DtFold, DtNTo1, DtCrease, DtCreaseSide> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = CreaseCheckChainRecord({true, PdCreaseSide_e::kBack, 1, 0});
    for (Caller const caller : {Caller::FaceUp, Caller::Fold, Caller::NTo1, Caller::Crease}) {
        SCOPED_TRACE(CallerName(caller));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = RunCaller(caller, path, start, {});
            EXPECT_EQ(PdDescribeDifferences(start, after), "CreaseSide");
            EXPECT_EQ(after.Member<DtCreaseSide>().Enum(), PdCreaseSide_e::kFront);
        }
    }
}

}  // namespace
