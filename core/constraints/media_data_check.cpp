/*
 * Runs a table of checks over the job and resolves each use of the paper that the media of the
 * current tray do not allow. CheckMediaDataConstraints hands kMediaChecks to PdRunMediaRows, which
 * calls RunMediaCheck back for a row. That moves the job to the automatic tray if this helps, or
 * else sets the row's fallback. The checks share one record, so a later one sees the tray and the
 * settings that earlier ones left, and the order of the table is part of the behaviour.
 */
#include "core/constraints/media_data_check.h"

#include <cstddef>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/media_rows.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/value_list.h"
#include "core/model/media_data.h"

namespace {

// Shared by the four punch rows, as kBinGoesAuto is by the three output bin rows, so that their
// fallbacks cannot drift apart.
constexpr PdGiveWay const* kPunchGoesOff = &kPdGiveWay<DtPunch, PdPunch_e::kNone>;
constexpr PdGiveWay const* kBinGoesAuto = &kPdGiveWay<DtOutputBin, PdOutputBin_e::kAuto>;

template <typename Dt>
bool IsRuledOutByOptions(PdConstrainedSetExParams const& params, PdEnum_t<Dt> value) {
    // Without installed options nothing is ruled out, and the gates below then depend on the
    // record alone.
    PdInstallableOptions const* const pOptions = params.m_pInstallableOptions;
    return pOptions != nullptr && IsConstrainedToInstallableOptions<Dt>(value, *pOptions);
}

// No Z-fold, or none the installed units can make.
bool ZFoldNotMade(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    // Gate of the plain staple row. While it is false the Z-fold stands, and the staple is judged
    // by the combined staple and Z-fold list instead.
    return !PdIsEqual<DtFold>(core, params.m_pInstallableOptions, PdFold_e::kZFold) ||
           IsRuledOutByOptions<DtFold>(params, PdFold_e::kZFold);
}

// No staple, or neither two-staple position installed.
bool NoStaplesForZFold(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    // Gate of the plain Z-fold row. One two-staple position that is still available keeps a
    // stapled job out of that row, even if the staple now set is a single one.
    return PdIsEqual<DtStaple>(core, params.m_pInstallableOptions, PdStaple_e::kNone) ||
           (IsRuledOutByOptions<DtStaple>(params, PdStaple_e::k2Staples) &&
            IsRuledOutByOptions<DtStaple>(params, PdStaple_e::k2StaplesNormal));
}

// A row gives the values that switch the check on, a further stored value or none, the media list
// to ask, the setting that gives way and, for the staple and Z-fold rows, a gate. Order matters
// among related rows: the stitch row comes before the crease rows that depend on a stitch, so a
// stitch dropped for its own list no longer costs the job its crease. The combined staple and
// Z-fold row likewise comes before the separate ones.
constexpr PdMediaRow kMediaChecks[] = {
    {PdEachOf<DtDuplex>({PdDuplex_e::kTrue}),
     {},
     PdMediaDataConstraintDuplex,
     &kPdGiveWay<DtDuplex, PdDuplex_e::kFalse>},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kFalse}),
     {},
     PdMediaDataConstraintFaceDown,
     &kPdGiveWay<DtFaceUp, PdFaceUp_e::kTrue>},
    {PdEachOf<DtOffsetCopies>({PdOffsetCopies_e::kTrue}),
     {},
     PdMediaDataConstraintOffset,
     &kPdGiveWay<DtOffsetCopies, PdOffsetCopies_e::kFalse>},
    {PdEachOf<DtOffsetPages>({PdOffsetPages_e::kTrue}),
     {},
     PdMediaDataConstraintOffset,
     &kPdGiveWay<DtOffsetPages, PdOffsetPages_e::kFalse>},
    {PdEachOf<DtSlit>(kSlitsOn),
     {},
     PdMediaDataConstraintSlit,
     &kPdGiveWay<DtSlit, PdSlit_e::kOff>},
    {PdEachOf<DtHeaderPage>({PdHeaderPage_e::kAuto, PdHeaderPage_e::kTray1, PdHeaderPage_e::kTray2,
                             PdHeaderPage_e::kTray3, PdHeaderPage_e::kTray4, PdHeaderPage_e::kTray5,
                             PdHeaderPage_e::kMBT}),
     {},
     PdMediaDataConstraintHeaderPage,
     &kPdGiveWay<DtHeaderPage, PdHeaderPage_e::kOff>},
    {PdEachOf<DtFrontCoverTray>(kFrontCoverTrays),
     {},
     PdMediaDataConstraintFrontCover,
     &kPdGiveWay<DtFrontCoverTray, PdFrontCoverTray_e::kNone>},
    {PdEachOf<DtBackCoverTray>(kBackCoverTrays),
     {},
     PdMediaDataConstraintBackCover,
     &kPdGiveWay<DtBackCoverTray, PdBackCoverTray_e::kNone>},
    kPdCenterFoldMedia,
    kPdCreaseWithoutFoldMedia,
    kPdLetterFoldMedia,
    kPdZigZagMedia,
    kPdDoubleParallelMedia,
    kPdGateFoldMedia,
    kPdMultiLetterFoldMedia,
    kPdMultiLetterFoldCreaseMedia,
    kPdMultiCenterFoldCreaseMedia,
    kPdMultiCenterFoldMedia,
    // Again: the checks since the first may have moved the job to another tray.
    kPdDoubleParallelMedia,
    {PdEachOf<DtSquareFold>({PdSquareFold_e::kTrue}),
     {},
     PdMediaDataConstraintSquareFold,
     &kPdGiveWay<DtSquareFold, PdSquareFold_e::kFalse>},
    {PdEachOf<DtStitch>({PdStitch_e::k2Positions, PdStitch_e::k4Positions}),
     {},
     PdMediaDataConstraintStitch,
     &kPdGiveWay<DtStitch, PdStitch_e::kNone>},
    {kPdEachCrease, PdStoredOf<DtStitch>(PdStitch_e::k2Positions),
     PdMediaDataConstraintStitchCrease, kPdCreaseGoesOff},
    {kPdEachCrease, PdStoredOf<DtStitch>(PdStitch_e::k4Positions),
     PdMediaDataConstraintStitchCrease, kPdCreaseGoesOff},
    {PdEachOf<DtTrim>({PdTrim_e::kTrue}),
     {},
     PdMediaDataConstraintTrim,
     &kPdGiveWay<DtTrim, PdTrim_e::kFalse>},
    {PdEachOf<DtStaple>(kStapleOrder), PdStoredOf<DtFold>(PdFold_e::kZFold),
     PdMediaDataConstraintStapleZFold, kPdFoldGoesOff},
    // A Z-fold the units can make keeps its staple here; the row above dealt with the pair.
    {PdEachOf<DtStaple>(kStapleOrder),
     {},
     PdMediaDataConstraintStaple,
     &kPdGiveWay<DtStaple, PdStaple_e::kNone>,
     ZFoldNotMade},
    {PdEachOf<DtFold>({PdFold_e::kZFold}),
     {},
     PdMediaDataConstraintZFold,
     kPdFoldGoesOff,
     NoStaplesForZFold},
    {PdEachOf<DtPunch>({PdPunch_e::k2Holes}), {}, PdMediaDataConstraintPunch2Holes, kPunchGoesOff},
    {PdEachOf<DtPunch>({PdPunch_e::k3Holes}), {}, PdMediaDataConstraintPunch3Holes, kPunchGoesOff},
    {PdEachOf<DtPunch>({PdPunch_e::k4Holes}), {}, PdMediaDataConstraintPunch4Holes, kPunchGoesOff},
    {PdEachOf<DtPunch>({PdPunch_e::kGBCStreampunch}),
     {},
     PdMediaDataConstraintGBCStreampunch,
     kPunchGoesOff},
    {PdEachOf<DtPerfectBindMode>(kPerfectBindModes),
     {},
     PdMediaDataConstraintPerfectBind,
     &kPdGiveWay<DtPerfectBindMode, PdPerfectBindMode_e::kNone>},
    {PdEachOf<DtRingBinding>({PdRingBinding_e::kTrue}),
     {},
     PdMediaDataConstraintRingBinding,
     &kPdGiveWay<DtRingBinding, PdRingBinding_e::kFalse>},
    {PdEachOf<DtOutputBin>({PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main}),
     {},
     PdMediaDataConstraintOutputBinStacker,
     kBinGoesAuto},
    {PdEachOf<DtOutputBin>({PdOutputBin_e::kMultiFoldMain}),
     {},
     PdMediaDataConstraintOutputBinMultiFoldMain,
     kBinGoesAuto},
    {PdEachOf<DtOutputBin>({PdOutputBin_e::kMultiFoldSub}),
     {},
     PdMediaDataConstraintOutputBinMultiFoldSub,
     kBinGoesAuto},
    {PdEachOf<DtGlossy>({PdGlossy_e::kTrue}),
     {},
     PdMediaDataConstraintGlossy,
     &kPdGiveWay<DtGlossy, PdGlossy_e::kFalse>},
};

bool IsMediaAllowed(PdMediaData const& media, PdMediaDataConstraint_e kind,
                    PdConstrainedSetExParams const& params) {
    return PdIsMediaDataAllowed(media, kind, params.m_pInstallableOptions);
}

// The current media forbidden under the check's kind: the automatic tray when it may be chosen
// and its media are allowed, else the fallback where it may change.
void RunMediaCheck(PdCoreData& core, PdConstrainedSetExParams& params, PdMediaRow const& check) {
    // The current media are read afresh for each check, because an earlier check may have changed
    // the input slot.
    if (IsMediaAllowed(PdGetCurrentMediaData(core), check.kind, params)) return;
    // The move is made only if the automatic tray's media pass the same list. With type 3 on tray
    // 2, type 1 on the automatic tray and type 3 forbidden for duplex, the job changes trays and
    // stays duplex. If both trays hold type 3, duplex goes off.
    if (params.IsTouchable<DtInputSlot>(core) &&
        IsMediaAllowed(PdGetMediaData(PdInputSlot_e::kAuto, core), check.kind, params)) {
        // The slot takes its fixed value, the automatic tray just tested, and the remaining checks
        // judge that tray's media.
        PdSetFixed<DtInputSlot>(core, params);
    } else if (check.giveWay->isTouchable(core, params)) {
        // Reached when the tray cannot help. If the fallback setting may not change either, the
        // record stays as it is.
        check.giveWay->set(core, params);
    }
}

}  // namespace

void CheckMediaDataConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The callback works on the caller's record and params by reference, which is how one check's
    // result reaches the next.
    PdRunMediaRows(core, params, kMediaChecks,
                   [&](PdMediaRow const& check) { RunMediaCheck(core, params, check); });
}
