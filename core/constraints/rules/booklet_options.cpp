// The rules of the booklet options: blank cover pages, splitting into sections and the book
// spread each make the job a booklet of one page per side, and each excludes the other two.

#include "core/constraints/rules/switch_off_rows.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/setting_values.h"

namespace {

constexpr PdSwitchOffRow kBlankInsertionRows[] = {
    {PdChangeRuleOf<DtLayout>, kLayoutsButBooklet, PdLayout_e::kBooklet},
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
    {PdChangeRuleOf<DtMixedSize>, {PdMixedSize_e::kTrue}, PdMixedSize_e::kFalse},
    {PdChangeRuleOf<DtBookletSplitting>,
     {PdBookletSplitting_e::kTrue},
     PdBookletSplitting_e::kFalse},
};

// The 2Repeat layout is tested before the 4-in-1 layouts here.
constexpr PdSwitchOffRow kSplittingRows[] = {
    {PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kNone, PdLayout_e::kAdhBinding, PdLayout_e::k2in1, PdLayout_e::k2Repeat,
      PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical, PdLayout_e::k2RepeatReverseLeft,
      PdLayout_e::k2RepeatReverseRight, PdLayout_e::k2RepeatReverseTop,
      PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat},
     PdLayout_e::kBooklet},
    {PdChangeRuleOf<DtNUpCount>, kUpsForwardFirst, PdNUpCount_e::k1},
    {PdChangeRuleOf<DtMixedSize>, {PdMixedSize_e::kTrue}, PdMixedSize_e::kFalse},
    {PdChangeRuleOf<DtBookletBlankInsertion>,
     {PdBookletBlankInsertion_e::kTrue},
     PdBookletBlankInsertion_e::kFalse},
};

// The pages per section of a booklet that is not split.
constexpr unsigned int kPagesUnsplit = 1;

// The custom target size, numbered after the named ones.
constexpr auto kCustomTarget = kCustomTargetPaperSize;

// A book spread may also be bound with adhesive, and its sheets take the page's own size.
constexpr PdSwitchOffRow kMixedSizeLayoutRows[] = {
    {PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kNone, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
      PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
      PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat,
      PdLayout_e::k8Repeat},
     PdLayout_e::kBooklet},
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
};

constexpr PdSwitchOffRow kMixedSizeOptionRows[] = {
    {PdChangeRuleOf<DtBookletBlankInsertion>,
     {PdBookletBlankInsertion_e::kTrue},
     PdBookletBlankInsertion_e::kFalse},
    {PdChangeRuleOf<DtBookletSplitting>,
     {PdBookletSplitting_e::kTrue},
     PdBookletSplitting_e::kFalse},
};

// The rows while setting Dt holds `on`.
template <typename Dt>
void RunWhileOn(PdCoreData& core, PdConstrainedSetExParams& params, PdValue_t<Dt> on,
                std::span<PdSwitchOffRow const> rows) {
    PdRunSwitchOffRows(core, params, rows, [&] { return PdRuleIs<Dt>(core, params, on); });
}

}  // namespace

template <>
void ConstrainedSetEx<DtBookletBlankInsertion>(PdCoreData& core,
                                               DtBookletBlankInsertion::ConstMember_t value,
                                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtBookletBlankInsertion>(core, value, params, [&] {
        RunWhileOn<DtBookletBlankInsertion>(core, params, PdBookletBlankInsertion_e::kTrue,
                                            kBlankInsertionRows);
    });
}

template <>
void ConstrainedSetEx<DtBookletSplitting>(PdCoreData& core, DtBookletSplitting::ConstMember_t value,
                                          PdConstrainedSetExParams& params) {
    PdRuleFrame<DtBookletSplitting>(core, value, params, [&] {
        RunWhileOn<DtBookletSplitting>(core, params, PdBookletSplitting_e::kTrue, kSplittingRows);
        if (PdRuleIs<DtBookletSplitting>(core, params, PdBookletSplitting_e::kFalse)) {
            PdForceSet<DtBookletSplittingPages>(core, params, kPagesUnsplit);
        }
    });
}

template <>
void ConstrainedSetEx<DtMixedSize>(PdCoreData& core, DtMixedSize::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtMixedSize>(core, value, params, [&] {
        RunWhileOn<DtMixedSize>(core, params, PdMixedSize_e::kTrue, kMixedSizeLayoutRows);
        for (PdTargetPaperSize_e const size :
             PdEnumRange(PdTargetPaperSize_e::kPaperProfile, kCustomTarget)) {
            if (PdRuleIs<DtMixedSize>(core, params, PdMixedSize_e::kTrue)) {
                PdChangeRule<DtTargetPaperSize>(core, params, size, PdTargetPaperSize_e::kAuto);
            }
        }
        RunWhileOn<DtMixedSize>(core, params, PdMixedSize_e::kTrue, kMixedSizeOptionRows);
    });
}
