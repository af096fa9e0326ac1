#pragma once
// What the tests of the page-size remedies share: an A4 job with nothing that limits its size,
// catalogue lists that allow every size for the kinds a rule consults, and the four ways a
// remedy can act.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_paths.h"
#include "core/model/binding_side.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"

constexpr PdTargetPaperSize_e kTargetA4 = PdTargetPaperSize_e::kA4;
constexpr PdTargetPaperSize_e kTargetA3 = PdTargetPaperSize_e::kA3;

// A portrait A4 job fed automatically, bound left, without finishing, target size or tray.
inline PdCoreDataBuilder PdA4Job() {
    PdCoreDataBuilder builder;
    builder.Set<DtPageSize>(PdPageSize_e::kA4)
        .Set<DtOrientation>(PdOrientation_e::kPort)
        .Set<DtFeedDir>(PdFeedDir_e::kAuto)
        .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)
        .Set<DtBinding>(PdBinding_e::kLeft)
        .Set<DtStaple>(PdStaple_e::kNone)
        .Set<DtPunch>(PdPunch_e::kNone)
        .Set<DtFold>(PdFold_e::kNone)
        .Set<DtLayout>(PdLayout_e::kNone)
        .Set<DtNUpCount>(PdNUpCount_e::k1)
        .Set<DtDuplex>(PdDuplex_e::kFalse)
        .Set<DtFaceUp>(PdFaceUp_e::kFalse)
        .Set<DtInputSlot>(PdInputSlot_e::kAuto)
        .Set<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)
        .Set<DtMediaWeightAuto>(PdMediaWeightAuto_e::kNoSet);
    return builder;
}

// Every size allowed under each of `kinds` while the object lives.
class PdAllowEverySize {
public:
    explicit PdAllowEverySize(std::vector<PdPaperSizeConstraint_e> const& kinds) {
        for (PdPaperSizeConstraint_e const kind : kinds) {
            m_overrides.push_back(std::make_unique<PdPaperSizeCatalogueOverride>(
                kind, std::vector<PdPaperSizeConstraint>{}));
        }
    }

private:
    std::vector<std::unique_ptr<PdPaperSizeCatalogueOverride>> m_overrides;
};

// Which step of a remedy a case leads to act.
enum class PdRemedyStep { FeedDir, Binding, Fallback, TargetSize };

inline char const* PdRemedyStepName(PdRemedyStep step) {
    switch (step) {
        case PdRemedyStep::FeedDir:
            return "feed direction";
        case PdRemedyStep::Binding:
            return "binding";
        case PdRemedyStep::Fallback:
            return "fallback";
        case PdRemedyStep::TargetSize:
            return "target size";
    }
    return "";
}

// What the forbidding kind lists so that `step` is the one that helps: long-edge feed of A4 for
// the feed and binding steps (automatic feed, or a top binding of a binding-relevant job, feeds
// it short edge first), A4 outright for the others.
inline std::vector<PdPaperSizeConstraint> PdForbiddenFor(PdRemedyStep step) {
    bool const bLongEdgeOnly = step == PdRemedyStep::FeedDir || step == PdRemedyStep::Binding;
    PdFeedDir_e const feed = bLongEdgeOnly ? PdFeedDir_e::kLongEdge : PdFeedDir_e::kAuto;
    return {PdForbiddenSize(kTargetA4, feed)};
}

// A printer that reports a custom paper of 100 x 150 mm.
inline PdPageSizeData PdPrinterCustomPaper() {
    PdPageSizeData paper{};
    paper.pageSize = kNoPageSize;
    paper.type = PdPageSizeType_e::kFromEngine;
    paper.width = 100000;
    paper.height = 150000;
    return paper;
}

// Settings with their numbers, to describe a record by what differs from another.
using PdValues = std::vector<PdCaseValue>;

// `start` with `values` stored: the record a change should end with.
inline PdCoreData PdWith(PdCoreData start, PdValues const& values) {
    for (PdCaseValue const& v : values) {
        PdSetMemberNumber(start, v.Member(), v.Number());
    }
    return start;
}

// One remedy group of a rule: a record that meets its condition, the kind it consults, and the
// setting that gives way (none for a group without fallback) with the value it takes.
struct PdRemedyGroup {
    std::string name;
    PdPaperSizeConstraint_e kind;
    PdCoreData start;
    std::optional<PdCaseValue> fallback{};
};

// Sets Dt := `value` (what the record holds already) with only the group's kind forbidding A4,
// once for each remedy step, in the way that lets that step help: a fixed long-edge feed that
// automatic feed cures, a left binding that a top binding cures where the side matters, the
// fallback, and with the fallback being set the target size. Each through both paths, with and
// without printer data that report a custom paper (the large target sizes never include the custom
// one).
template <typename Dt, typename V>
void PdCheckRemedyGroup(PdRemedyGroup const& group, V value) {
    PdPrinterDataBuilder printer;
    printer.AddPageSize(PdPrinterCustomPaper());
    for (PdRemedyStep const step : {PdRemedyStep::FeedDir, PdRemedyStep::Binding,
                                    PdRemedyStep::Fallback, PdRemedyStep::TargetSize}) {
        if (step == PdRemedyStep::Fallback && !group.fallback) continue;
        SCOPED_TRACE(group.name + ", " + PdRemedyStepName(step));
        PdPaperSizeCatalogueOverride const forbid(group.kind, PdForbiddenFor(step));
        PdCoreDataBuilder start(group.start);
        PdRuleRunInputs inputs;
        PdValues expected;
        switch (step) {
            case PdRemedyStep::FeedDir:
                // A top binding feeds a binding-relevant job short edge first.
                start.Set<DtFeedDir>(PdFeedDir_e::kLongEdge).Set<DtBinding>(PdBinding_e::kTop);
                expected = {PdV<DtFeedDir>(PdFeedDir_e::kAuto)};
                break;
            case PdRemedyStep::Binding:
                // Two staples where there are none (face-up output gives up punching), else
                // three holes.
                if (!PdIsBindingSideRelevant(group.start.Member<DtStaple>().Enum(),
                                             group.start.Member<DtPunch>().Enum(),
                                             group.start.Member<DtFold>().Enum())) {
                    if (PdHolds<DtStaple>(group.start, PdStaple_e::kNone)) {
                        start.Set<DtStaple>(PdStaple_e::k2Staples);
                    } else {
                        start.Set<DtPunch>(PdPunch_e::k3Holes);
                    }
                }
                expected = {PdV<DtBinding>(PdBinding_e::kTop)};
                break;
            case PdRemedyStep::Fallback:
                expected = {*group.fallback};
                break;
            case PdRemedyStep::TargetSize:
                if (group.fallback) inputs.beingSet = {&group.fallback->Member()};
                expected = {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)};
                break;
        }
        for (bool const bPrinterData : {false, true}) {
            SCOPED_TRACE(bPrinterData ? "with printer data" : "without printer data");
            inputs.printer = bPrinterData ? printer.Get() : nullptr;
            for (PdRulePath const path : kRulePaths) {
                PdCoreData const after = PdRunOnPath<Dt>(path, start.Build(), value, inputs);
                EXPECT_EQ(PdDescribeDifferences(PdWith(start.Build(), expected), after), "");
            }
        }
    }
}
