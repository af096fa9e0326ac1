// Perfect binding: a bound book takes back the finishing and output it cannot have and moves the
// cover source; its page size, body media and cover tray media follow. Glossy and two-sided
// covers and a spine width of their own pull the mode along.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/finishing_rows.h"

namespace {

// How a row with several modes and several old values orders its rules: mode by mode, each
// through the values; the same but "1in1P" and "1in1L" taking turns for each value; value by
// value, each through the modes. A forced row sets its target whatever it holds.
enum class Order { ModeByMode, Alternating, PerValue, Forced };

// The forced set as a row's change: `from` is not read.
template <typename Dt>
inline constexpr PdRowChange<Dt> ForceSetOf{
    [](PdCoreData& core, PdConstrainedSetExParams& params, unsigned int, unsigned int to) {
        PdForceSet<Dt>(core, params, PdValueOfNumber<Dt>(to));
    }};

struct ModeRow : PdRowChangeOf {
    template <typename Dt>
    constexpr ModeRow(PdValuesOf<DtPerfectBindMode> const& rowModes, Order rowOrder,
                      PdRowChange<Dt> rowChange, PdValuesOf<Dt> const& rowFroms,
                      PdValue_t<Dt> rowTo, PdOptionsConditionFn rowCondition = nullptr)
        : PdRowChangeOf(rowChange, rowFroms, rowTo),
          modes(rowModes),
          order(rowOrder),
          condition(rowCondition) {}
    PdValuesOf<DtPerfectBindMode> modes;
    Order order;
    PdOptionsConditionFn condition;
};

// One rule of a row: while the mode is `mode` and the row's condition holds.
void RunRule(PdCoreData& core, PdConstrainedSetExParams& params, ModeRow const& row,
             PdPerfectBindMode_e mode, unsigned int from) {
    if (core.Member<DtPerfectBindMode>().Enum() != mode ||
        !PdOptionsAllow(row.condition, core, params)) {
        return;
    }
    row.change(core, params, from, row.to);
}

void RunRow(PdCoreData& core, PdConstrainedSetExParams& params, ModeRow const& row) {
    if (row.order == Order::Forced) {
        for (PdPerfectBindMode_e const mode : row.modes) RunRule(core, params, row, mode, 0);
        return;
    }
    if (row.order == Order::PerValue) {
        for (unsigned int const from : row.froms) {
            for (PdPerfectBindMode_e const mode : row.modes) RunRule(core, params, row, mode, from);
        }
        return;
    }
    for (PdPerfectBindMode_e const* mode = row.modes.begin(); mode != row.modes.end(); ++mode) {
        bool const turns = row.order == Order::Alternating &&
                           *mode == PdPerfectBindMode_e::k1In1Port && mode + 1 != row.modes.end() &&
                           mode[1] == PdPerfectBindMode_e::k1In1Land;
        for (unsigned int const from : row.froms) {
            RunRule(core, params, row, *mode, from);
            if (turns) RunRule(core, params, row, PdPerfectBindMode_e::k1In1Land, from);
        }
        if (turns) ++mode;
    }
}

bool PIFrontCoverChosen(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<DtPIFrontCoverTray>(core, params, PdPIFrontCoverTray_e::kNone);
}

bool PIBackCoverChosen(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<DtPIBackCoverTray>(core, params, PdPIBackCoverTray_e::kNone);
}

bool PostInserterInstalled(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10);
}

bool NoCoverCrease(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPerfectBindCrease>(core, params, PdPerfectBindCrease_e::kNone);
}

constexpr PdValueList sc_none = {PdPerfectBindMode_e::kNone};
constexpr PdValueList sc_blank = {PdPerfectBindMode_e::kBlank};

// Table A, in its order.
constexpr ModeRow kModeRows[] = {
    {sc_none,
     Order::ModeByMode,
     PdChangeRuleOf<DtPerfectBindDuplex>,
     {PdPerfectBindDuplex_e::kTrue},
     PdPerfectBindDuplex_e::kFalse},
    {sc_blank,
     Order::ModeByMode,
     PdChangeRuleOf<DtPerfectBindDuplex>,
     {PdPerfectBindDuplex_e::kTrue},
     PdPerfectBindDuplex_e::kFalse},
    {kPrintedPerfectBindCovers,
     Order::Alternating,
     PdChangeRuleOf<DtPerfectBindTray>,
     {PdPerfectBindTray_e::kPITray1, PdPerfectBindTray_e::kPITray2, PdPerfectBindTray_e::kPBTray},
     PdPerfectBindTray_e::kTray1},
    {kPerfectBindModes,
     Order::ModeByMode,
     PdChangeRuleOf<DtFaceUp>,
     {PdFaceUp_e::kTrue},
     PdFaceUp_e::kFalse},
    {kPerfectBindModes,
     Order::ModeByMode,
     PdChangeRuleOf<DtCollate>,
     {PdCollate_e::kGroup},
     PdCollate_e::kSort},
    {kPerfectBindModes,
     Order::ModeByMode,
     PdChangeRuleOf<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {kPerfectBindModes,
     Order::ModeByMode,
     PdChangeRuleOf<DtOffsetPages>,
     {PdOffsetPages_e::kTrue},
     PdOffsetPages_e::kFalse},
    {kPerfectBindModes,
     Order::ModeByMode,
     PdChangeRuleOf<DtSeparation>,
     {PdSeparation_e::kTrue},
     PdSeparation_e::kFalse},
    {sc_blank, Order::ModeByMode, PdChangeRuleOf<DtStaple>, kStapleOrder, PdStaple_e::kNone},
    {kOneInOneModes, Order::Alternating, PdChangeRuleOf<DtStaple>, kOnePoint, PdStaple_e::kNone},
    {kOneInOneModes, Order::ModeByMode, PdChangeRuleOf<DtStaple>, kTwoPoints, PdStaple_e::kNone},
    {{PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1},
     Order::ModeByMode,
     PdChangeRuleOf<DtStaple>,
     kStapleOrder,
     PdStaple_e::kNone},
    {kPerfectBindModes, Order::Alternating, PdChangeRuleOf<DtPunch>, kPunchesOn, PdPunch_e::kNone},
    {kPerfectBindModes, Order::Alternating, PdChangeRuleOf<DtFold>, kEveryFoldButZFold,
     PdFold_e::kNone},
    {kPrintedPerfectBindCovers, Order::Alternating, PdChangeRuleOf<DtFrontCoverTray>,
     kFrontCoverPaperTrays, PdFrontCoverTray_e::kNone},
    {kPrintedPerfectBindCovers, Order::Alternating, PdChangeRuleOf<DtBackCoverTray>,
     kBackCoverPaperTrays, PdBackCoverTray_e::kNone},
    {kPerfectBindModes,
     Order::ModeByMode,
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
    {kPrintedPerfectBindCovers,
     Order::ModeByMode,
     PdChangeRuleOf<DtFrontCoverTray>,
     {PdFrontCoverTray_e::kMBT},
     PdFrontCoverTray_e::kNone},
    {kPrintedPerfectBindCovers,
     Order::ModeByMode,
     PdChangeRuleOf<DtBackCoverTray>,
     {PdBackCoverTray_e::kMBT},
     PdBackCoverTray_e::kNone},
    {sc_blank,
     Order::Forced,
     ForceSetOf<DtPerfectBindTray>,
     {},
     PdPerfectBindTray_e::kPBTray,
     PIFrontCoverChosen},
    {sc_blank,
     Order::Forced,
     ForceSetOf<DtPerfectBindTray>,
     {},
     PdPerfectBindTray_e::kPBTray,
     PIBackCoverChosen},
    {kPrintedPerfectBindCovers, Order::Alternating, PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays, PdPIFrontCoverTray_e::kNone},
    {kPrintedPerfectBindCovers, Order::Alternating, PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays, PdPIBackCoverTray_e::kNone},
    {kPerfectBindModes, Order::PerValue, PdChangeRuleOf<DtOutputBin>, kBinsWithoutPerfectBinding,
     PdOutputBin_e::kAuto},
    {kNoneOrBlankPerfectBind,
     Order::ModeByMode,
     PdChangeRuleOf<DtPerfectBindGlossy>,
     {PdPerfectBindGlossy_e::kTrue},
     PdPerfectBindGlossy_e::kFalse},
    {kPerfectBindModes,
     Order::Alternating,
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kBooklet, PdLayout_e::kAdhBinding, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
      PdLayout_e::k4in1Vertical, PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseLeft,
      PdLayout_e::k2RepeatReverseRight, PdLayout_e::k2RepeatReverseTop,
      PdLayout_e::k2RepeatReverseBottom, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat},
     PdLayout_e::kNone},
    {sc_blank, Order::ModeByMode, PdChangeRuleOf<DtPIFrontCoverTray>, kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone, PostInserterInstalled},
    {sc_blank, Order::ModeByMode, PdChangeRuleOf<DtPIBackCoverTray>, kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone, PostInserterInstalled},
    {sc_none,
     Order::Forced,
     ForceSetOf<DtPerfectBindTrimSpine>,
     {},
     PdFixedRuleValue<DtPerfectBindTrimSpine>::sc_value},
    {kBlankOrOneInOneModes,
     Order::Forced,
     ForceSetOf<DtPerfectBindTrimSpine>,
     {},
     PdFixedRuleValue<DtPerfectBindTrimSpine>::sc_value,
     NoCoverCrease},
    {sc_none,
     Order::ModeByMode,
     PdChangeRuleOf<DtPerfectBindCrease>,
     {PdPerfectBindCrease_e::kSpine, PdPerfectBindCrease_e::kGutter, PdPerfectBindCrease_e::kBoth},
     PdPerfectBindCrease_e::kNone},
    {kPerfectBindModes, Order::PerValue, PdChangeRuleOf<DtCrease>, kCreasesOn, PdCrease_e::kOff},
    {kPerfectBindModes,
     Order::PerValue,
     PdChangeRuleOf<DtSlit>,
     {PdSlit_e::kFirstOnly, PdSlit_e::kAll},
     PdSlit_e::kOff},
    {kPerfectBindModes, Order::ModeByMode, PdChangeRuleOf<DtPosterPrint>, kPosterModes,
     PdPosterPrint_e::kOff},
};

auto ModeIs(PdPerfectBindMode_e mode) {
    return
        [mode](PdCoreData const& core) { return core.Member<DtPerfectBindMode>().Enum() == mode; };
}

void PerfectBindModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (ModeRow const& row : kModeRows) RunRow(core, params, row);
    for (PdPerfectBindMode_e const mode : kPerfectBindModes) {
        ResolvePaperSizeConstraint(core, params, ModeIs(mode), PdPaperSizeConstraintPerfectBind,
                                   PdBestSizeLarge);
    }
    for (PdPerfectBindMode_e const mode : kPerfectBindModes) {
        ResolveMediaDataConstraint<DtPerfectBindMode>(core, params, ModeIs(mode)(core),
                                                      PdMediaDataConstraintPerfectBind,
                                                      PdPerfectBindMode_e::kNone);
    }
    ResolvePerfectBindTraysMedia(core, params);
}

// A glossy or two-sided cover is a printed cover.
template <typename Dt>
void PrintedCoverBody(PdCoreData& core, typename Dt::ConstMember_t value,
                      PdConstrainedSetExParams& params) {
    PdRuleFrame<Dt>(core, value, params, [&] {
        if (core.Member<Dt>() == Dt::ConstMember_t::kFalse) return;
        PdChangeRule<DtPerfectBindMode>(core, params, PdPerfectBindMode_e::kNone,
                                        PdPerfectBindMode_e::k1In1Port);
        PdChangeRule<DtPerfectBindMode>(core, params, PdPerfectBindMode_e::kBlank,
                                        PdPerfectBindMode_e::k1In1Port);
    });
}

}  // namespace

template <>
void ConstrainedSetEx<DtPerfectBindMode>(PdCoreData& core, DtPerfectBindMode::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindMode>(
        core, value, params, [&] { PerfectBindModeRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}

template <>
void ConstrainedSetEx<DtPerfectBindGlossy>(PdCoreData& core,
                                           DtPerfectBindGlossy::ConstMember_t value,
                                           PdConstrainedSetExParams& params) {
    PrintedCoverBody<DtPerfectBindGlossy>(core, value, params);
}

template <>
void ConstrainedSetEx<DtPerfectBindDuplex>(PdCoreData& core,
                                           DtPerfectBindDuplex::ConstMember_t value,
                                           PdConstrainedSetExParams& params) {
    PrintedCoverBody<DtPerfectBindDuplex>(core, value, params);
}

// A spine width of its own needs a cover printed across the spine.
template <>
void ConstrainedSetEx<DtPerfectBindTrimSpine>(PdCoreData& core,
                                              DtPerfectBindTrimSpine::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindTrimSpine>(core, value, params, [&] {
        auto const ownSpine = [&] {
            return !PdRuleIs<DtPerfectBindTrimSpine>(
                core, params, PdFixedRuleValue<DtPerfectBindTrimSpine>::sc_value);
        };
        if (ownSpine())
            PdChangeRule<DtPerfectBindMode>(core, params, PdPerfectBindMode_e::kNone,
                                            PdPerfectBindMode_e::k2In1);
        for (PdPerfectBindMode_e const mode : kBlankOrOneInOneModes) {
            if (ownSpine() && NoCoverCrease(core, params)) {
                PdChangeRule<DtPerfectBindMode>(core, params, mode, PdPerfectBindMode_e::k2In1);
            }
        }
    });
}
