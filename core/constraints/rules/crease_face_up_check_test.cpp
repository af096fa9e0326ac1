#include "core/constraints/rules/crease_face_up_check.h"
#include "core/model/testing/value_text.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// A combination: crease (0 off, 1 for any crease), crease side, face-up, N-to-1.
using FaceUpCombination = std::array<unsigned int, 4>;

enum Setting : unsigned int { kCrease = 1, kSide = 2, kFaceUp = 4, kNTo1 = 8 };

struct Alternative {
    unsigned int needs;  // the settings that must be touchable
    FaceUpCombination result;
};

struct Block {
    FaceUpCombination combination;
    std::vector<Alternative> alternatives;
};

// The repairs in order of preference; the other combinations are left as they are.
std::vector<Block> const kBlocks = {
    {{0, 1, 0, 1}, {{kNTo1, {0, 1, 0, 0}}, {kFaceUp, {0, 1, 1, 1}}}},
    {{1, 0, 0, 0},
     {{kFaceUp, {1, 0, 1, 0}}, {kSide | kNTo1, {1, 1, 0, 1}}, {kSide | kCrease, {0, 0, 0, 0}}}},
    {{1, 0, 0, 1}, {{kNTo1 | kFaceUp, {1, 0, 1, 0}}, {kSide, {1, 1, 0, 1}}}},
    {{1, 0, 1, 1},
     {{kNTo1, {1, 0, 1, 0}}, {kSide | kFaceUp, {1, 1, 0, 1}}, {kSide | kCrease, {0, 0, 1, 1}}}},
    {{1, 1, 0, 0},
     {{kNTo1, {1, 1, 0, 1}}, {kSide | kCrease, {0, 1, 0, 0}}, {kFaceUp | kSide, {1, 0, 1, 0}}}},
    {{1, 1, 1, 0}, {{kSide, {1, 0, 1, 0}}, {kNTo1 | kFaceUp, {1, 1, 0, 1}}}},
    {{1, 1, 1, 1},
     {{kFaceUp, {1, 1, 0, 1}}, {kSide | kNTo1, {1, 0, 1, 0}}, {kSide | kCrease, {0, 1, 1, 1}}}},
};

FaceUpCombination CreaseFaceUpCheckExpected(FaceUpCombination const& start, unsigned int onStack) {
    for (Block const& block : kBlocks) {
        if (block.combination != start) continue;
        for (Alternative const& alternative : block.alternatives) {
            if ((alternative.needs & onStack) == 0) return alternative.result;
        }
    }
    return start;
}

constexpr PdCrease_e sc_crease = PdCrease_e::k3Pieces;  // any crease stands for all

PdCoreData CreaseFaceUpCheckRecord(FaceUpCombination const& c, PdFold_e fold) {
    return PdCoreDataBuilder()
        .Set<DtFold>(fold)
        .Set<DtCrease>(c[0] == 0 ? PdCrease_e::kOff : sc_crease)
        .Set<DtCreaseSide>(PdValueOfNumber<DtCreaseSide>(c[1]))
        .Set<DtFaceUp>(PdValueOfNumber<DtFaceUp>(c[2]))
        .Set<DtNTo1>(PdValueOfNumber<DtNTo1>(c[3]))
        .Build();
}

std::string CreaseFaceUpCheckDescribe(FaceUpCombination const& c) {
    return std::to_string(c[0]) + std::to_string(c[1]) + std::to_string(c[2]) +
           std::to_string(c[3]);
}

// Every combination with every choice of the four on the stack (at least one: the caller's).
TEST(CreaseNTo1FoldFaceUpCheck, RepairsEveryCombinationByWhatMayChange) {
    PdHoldOtherRuleBodies<> const hold;
    for (PdFold_e const fold : {PdFold_e::kNone, PdFold_e::kCenterFold}) {
        for (unsigned int bits = 0; bits < 16; ++bits) {
            FaceUpCombination const start = {bits >> 3 & 1, bits >> 2 & 1, bits >> 1 & 1, bits & 1};
            for (unsigned int onStack = 1; onStack < 16; ++onStack) {
                SCOPED_TRACE("fold " + PdEnumText(fold) + ", combination " +
                             CreaseFaceUpCheckDescribe(start) + ", stack " +
                             std::to_string(onStack));
                PdCoreData core = CreaseFaceUpCheckRecord(start, fold);
                PdCoreData const before = core;
                std::list<PdDataTraitReference> changed;
                PdConstrainedSetExParams params(changed, nullptr, core);
                if (onStack & kCrease) params.m_stack.push_back(core.Member<DtCrease>());
                if (onStack & kSide) params.m_stack.push_back(core.Member<DtCreaseSide>());
                if (onStack & kFaceUp) params.m_stack.push_back(core.Member<DtFaceUp>());
                if (onStack & kNTo1) params.m_stack.push_back(core.Member<DtNTo1>());
                std::size_t const nStack = params.m_stack.size();

                CheckCreaseNTo1FoldFaceUpConstraints(core, params);

                FaceUpCombination const expected =
                    fold == PdFold_e::kNone ? CreaseFaceUpCheckExpected(start, onStack) : start;
                EXPECT_EQ(PdDescribeDifferences(CreaseFaceUpCheckRecord(expected, fold), core), "");
                EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "");
            }
        }
    }
}

}  // namespace
