#pragma once
// What the tests of the page-size remedies share: an A4 job with nothing that limits its size,
// catalogue lists that allow every size for the kinds a rule consults, and the four ways a
// remedy can act.

#include <memory>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"

constexpr PdTargetPaperSize_e sc_targetA4 = PdTargetPaperSize_e::kA4;
constexpr PdTargetPaperSize_e sc_targetA3 = PdTargetPaperSize_e::kA3;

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
    unsigned int const feed = bLongEdgeOnly ? PdFeedDir_e::kLongEdge : PdFeedDir_e::kAuto;
    return {PdForbiddenSize(sc_targetA4, feed)};
}

// A printer that reports a custom paper of 100 x 150 mm.
inline PdPageSizeData PdPrinterCustomPaper() {
    PdPageSizeData paper{};
    paper.pageSize = PdPageSize_e(26);
    paper.type = PdPageSizeType_e(1);
    paper.width = 100000;
    paper.height = 150000;
    return paper;
}

// Settings with their numbers, to describe a record by what differs from another.
using PdValues = std::vector<std::pair<PdCoreDataMember const*, long long>>;

template <typename Dt>
std::pair<PdCoreDataMember const*, long long> PdV(long long value) {
    return {&PdGetCoreDataMember<Dt>(), value};
}

// `start` with `values` stored: the record a change should end with.
inline PdCoreData PdWith(PdCoreData start, PdValues const& values) {
    for (auto const& [member, value] : values) PdSetMemberNumber(start, *member, value);
    return start;
}
