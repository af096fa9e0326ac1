// Offset output by copies and by sheets: offsets by sheets need offsets by copies with a copies
// count of 1, and either kind gives up the folds, perfect binding, sub trays, ring binding and
// the inline finisher that cannot shift the stack.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/setting_rows.h"
#include "core/constraints/rules/staple_steps.h"
#include "core/model/setting_values.h"

namespace {

// What either kind of offset (DtOffset) takes back once on.
template <typename DtOffset>
constexpr PdKeyedRow<DtOffset> kOffsetOnRows[] = {
    {{PdEnum_t<DtOffset>::kTrue}, PdChangeRuleOf<DtFold>, kFlatFolds, PdFold_e::kNone},
    {{PdEnum_t<DtOffset>::kTrue},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{PdEnum_t<DtOffset>::kTrue},
     PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub,
      PdOutputBin_e::kSaddleSub, PdOutputBin_e::kStaplerSub, PdOutputBin_e::kBinderSub},
     PdOutputBin_e::kAuto},
    {{PdEnum_t<DtOffset>::kTrue},
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
};

// The stapler tests serve as the last field of a row, an extra condition beside the row's offset
// value.
bool FirstStapler(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS10);
}

bool ThirdStapler(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS30);
}

// Only the second stapler model staples behind a Z-fold with offsets; without installed options
// the fold stays.
bool ZFoldNeedsSecondStapler(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    // The stapler test is negated, so missing options must be ruled out first; otherwise "no model
    // known" could pass for "a model other than the second". The two tests above ask for one given
    // model and need no such guard.
    return params.m_pInstallableOptions != nullptr &&
           !PdRuleIs<DtStapler>(core, params, PdStapler_e::kCV_FS20);
}

// The first two rows differ only in their condition, as a row holds a single one. Together they
// end the staples for the first and third models; with the second model neither row applies, and
// the Z-fold stays too.
constexpr PdKeyedRow<DtOffsetCopies> kCopiesStapleRows[] = {
    {{PdOffsetCopies_e::kTrue},
     PdChangeRuleOf<DtStaple>,
     kStapleOrder,
     PdStaple_e::kNone,
     FirstStapler},
    {{PdOffsetCopies_e::kTrue},
     PdChangeRuleOf<DtStaple>,
     kStapleOrder,
     PdStaple_e::kNone,
     ThirdStapler},
    {{PdOffsetCopies_e::kTrue},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kZFold},
     PdFold_e::kNone,
     ZFoldNeedsSecondStapler},
};

// This row and the one for sheets below keep one rule from both ends: offsets by sheets are never
// left on without offsets by copies. Switching copies off takes sheets off; switching sheets on
// brings copies on.
constexpr PdKeyedRow<DtOffsetCopies> kCopiesOffRows[] = {
    {{PdOffsetCopies_e::kFalse},
     PdChangeRuleOf<DtOffsetPages>,
     {PdOffsetPages_e::kTrue},
     PdOffsetPages_e::kFalse},
};

constexpr PdKeyedRow<DtOffsetPages> kPagesOnRows[] = {
    {{PdOffsetPages_e::kTrue},
     PdChangeRuleOf<DtOffsetCopies>,
     {PdOffsetCopies_e::kFalse},
     PdOffsetCopies_e::kTrue},
};

// A template, since the key has to be of the enum of the offset being set, while the change is the
// same for both kinds.
template <typename DtOffset>
constexpr PdKeyedRow<DtOffset> kInlineFinisherRows[] = {
    {{PdEnum_t<DtOffset>::kTrue},
     PdChangeRuleOf<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kTrue},
     PdThirdPartyFinisherMode_e::kFalse},
};

// The closing steps both kinds share: the page size for offsets, the media of the tray in use
// (or the offset goes), and the inline finisher off.
template <typename DtOffset>
void OffsetPaperAndMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The test takes the record as a parameter instead of capturing `core`, so it can be handed on
    // as a function and applied to the record it is given.
    auto const isOn = [](PdCoreData const& record) {
        return PdHolds<DtOffset>(record, PdEnum_t<DtOffset>::kTrue);
    };
    ResolvePaperSizeConstraint(core, params, isOn, PdPaperSizeConstraintOffset, PdBestSizeLarge);
    // Here the test is evaluated at once, after the page-size step, so it reflects what that step
    // left. The last argument is the value that switches this kind of offset off.
    ResolveMediaDataConstraint<DtOffset>(core, params, isOn(core), PdMediaDataConstraintOffset,
                                         PdRuleValue<DtOffset>(PdEnum_t<DtOffset>::kFalse));
    // Comes last because the row reads the offset again: if the media step has switched it off,
    // the inline finisher keeps its mode.
    PdRunKeyedRows<DtOffset>(core, params, kInlineFinisherRows<DtOffset>);
}

// Switching off from a copies count of 3 first ends offsets by sheets, then passes the rows keyed
// on kTrue without effect, and finally sets the count back to 1.
void OffsetCopiesRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtOffsetCopies>(core, params, kCopiesOffRows);
    PdRunKeyedRows<DtOffsetCopies>(core, params, kOffsetOnRows<DtOffsetCopies>);
    PdRunKeyedRows<DtOffsetCopies>(core, params, kCopiesStapleRows);
    if (PdRuleIs<DtOffsetCopies>(core, params, PdOffsetCopies_e::kFalse)) {
        PdForceSet<DtOffsetCopiesCount>(core, params, 1);
    }
    OffsetPaperAndMedia<DtOffsetCopies>(core, params);
}

// Offsets by copies are brought on before anything else, so the later steps already see the pair
// in agreement.
void OffsetPagesRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtOffsetPages>(core, params, kPagesOnRows);
    PdRunKeyedRows<DtOffsetPages>(core, params, kOffsetOnRows<DtOffsetPages>);
    // Each count returns to 1 when its offset has no use for it. Sheets off resets the sheets
    // count; sheets on resets the copies count, because a copies count such as 3 stands for
    // offsets by copies alone. The sheets count is left as it is when sheets are on.
    if (PdRuleIs<DtOffsetPages>(core, params, PdOffsetPages_e::kFalse)) {
        PdForceSet<DtOffsetPagesCount>(core, params, 1);
    }
    if (PdRuleIs<DtOffsetPages>(core, params, PdOffsetPages_e::kTrue)) {
        PdForceSet<DtOffsetCopiesCount>(core, params, 1);
    }
    OffsetPaperAndMedia<DtOffsetPages>(core, params);
}

// A copies count other than 1 means offsets by copies, never by sheets.
void OffsetCopiesCountRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    // With a count of 3, copies are forced on and then sheets forced off. With a count of 1
    // nothing happens, as 1 is valid for either kind and for no offset.
    if (core.Member<DtOffsetCopiesCount>().Val() != 1) {
        PdForceSet<DtOffsetCopies>(core, params, PdOffsetCopies_e::kTrue);
    }
    // The count is read again because the first change may have led back to 1; in that case
    // offsets by sheets are left alone.
    if (core.Member<DtOffsetCopiesCount>().Val() != 1) {
        PdForceSet<DtOffsetPages>(core, params, PdOffsetPages_e::kFalse);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtOffsetCopies>(PdCoreData& core, DtOffsetCopies::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOffsetCopies>(core, value, params, [&] { OffsetCopiesRules(core, params); });
}

template <>
void ConstrainedSetEx<DtOffsetCopiesCount>(PdCoreData& core,
                                           DtOffsetCopiesCount::ConstMember_t value,
                                           PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOffsetCopiesCount>(core, value, params,
                                     [&] { OffsetCopiesCountRules(core, params); });
}

template <>
void ConstrainedSetEx<DtOffsetPages>(PdCoreData& core, DtOffsetPages::ConstMember_t value,
                                     PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOffsetPages>(core, value, params, [&] { OffsetPagesRules(core, params); });
}
