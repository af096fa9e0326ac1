#include "core/constraints/media_data_check.h"

#include <initializer_list>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/staple_order.h"
#include "core/model/media_data.h"

namespace {

constexpr PdCrease_e kCreases[] = {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces,
                                   PdCrease_e::k4Pieces};

class MediaChecker {
public:
    MediaChecker(PdCoreData& core, PdConstrainedSetExParams& params)
        : m_core(core), m_params(params) {}

    template <typename Dt>
    bool Is(PdValue_t<Dt> value) const {
        return PdIsEqual<Dt>(m_core, m_params.m_pInstallableOptions, value);
    }

    // When the current media are forbidden under `kind`: the automatic tray when it may be
    // chosen and its media are allowed, else X := off where X may change.
    template <typename DtX>
    void Check(bool bCondition, PdMediaDataConstraint_e kind, PdValue_t<DtX> off) {
        if (!bCondition || Allowed(PdGetCurrentMediaData(m_core), kind)) return;
        if (m_params.IsTouchable<DtInputSlot>(m_core) &&
            Allowed(PdGetMediaData(PdInputSlot_e::kAuto, m_core), kind)) {
            PdSetFixed<DtInputSlot>(m_core, m_params);
        } else {
            PdSetIfTouchable<DtX>(m_core, m_params, off);
        }
    }

    // One check per value of Dt in `values`, each switching X off.
    template <typename Dt, typename DtX = Dt,
              typename Values = std::initializer_list<PdValue_t<Dt>>>
    void CheckEach(Values const& values, PdMediaDataConstraint_e kind, PdValue_t<DtX> off) {
        for (PdValue_t<Dt> const value : values) Check<DtX>(Is<Dt>(value), kind, off);
    }

    template <typename Dt>
    bool IsRuledOut(PdValue_t<Dt> value) const {
        PdInstallableOptions const* const pOptions = m_params.m_pInstallableOptions;
        return pOptions != nullptr && IsConstrainedToInstallableOptions<Dt>(value, *pOptions);
    }

private:
    bool Allowed(PdMediaData const& media, PdMediaDataConstraint_e kind) const {
        return PdIsMediaDataAllowed(media, kind, m_params.m_pInstallableOptions);
    }

    PdCoreData& m_core;
    PdConstrainedSetExParams& m_params;
};

void CheckFolds(MediaChecker& c) {
    c.CheckEach<DtFold>({PdFold_e::kCenterFold}, PdMediaDataConstraintCenterFold, PdFold_e::kNone);
    for (PdCrease_e const crease : kCreases) {
        c.Check<DtCrease>(c.Is<DtFold>(PdFold_e::kNone) && c.Is<DtCrease>(crease),
                          PdMediaDataConstraintCreaseWithoutFold, PdCrease_e::kOff);
    }
    c.CheckEach<DtFold>({PdFold_e::kLetterFold}, PdMediaDataConstraintLetterFold, PdFold_e::kNone);
    c.CheckEach<DtFold>({PdFold_e::kZigZag}, PdMediaDataConstraintZigZag, PdFold_e::kNone);
    c.CheckEach<DtFold>({PdFold_e::kDoubleParallel}, PdMediaDataConstraintDoubleParallel,
                        PdFold_e::kNone);
    c.CheckEach<DtFold>({PdFold_e::kGateFold}, PdMediaDataConstraintGateFold, PdFold_e::kNone);
    c.Check<DtFold>(c.Is<DtCrease>(PdCrease_e::kOff) && c.Is<DtFold>(PdFold_e::kMultiLetterFold),
                    PdMediaDataConstraintMultiLetterFold, PdFold_e::kNone);
    for (PdCrease_e const crease : kCreases) {
        c.Check<DtCrease>(c.Is<DtFold>(PdFold_e::kMultiLetterFold) && c.Is<DtCrease>(crease),
                          PdMediaDataConstraintMultiLetterFoldCrease, PdCrease_e::kOff);
    }
    for (PdCrease_e const crease : kCreases) {
        c.Check<DtCrease>(c.Is<DtFold>(PdFold_e::kMultiCenterFold) && c.Is<DtCrease>(crease),
                          PdMediaDataConstraintMultiCenterFoldCrease, PdCrease_e::kOff);
    }
    c.Check<DtFold>(c.Is<DtCrease>(PdCrease_e::kOff) && c.Is<DtFold>(PdFold_e::kMultiCenterFold),
                    PdMediaDataConstraintMultiCenterFold, PdFold_e::kNone);
    // Again: the checks since the first may have moved the job to another tray.
    c.CheckEach<DtFold>({PdFold_e::kDoubleParallel}, PdMediaDataConstraintDoubleParallel,
                        PdFold_e::kNone);
}

void CheckStitchAndStaple(MediaChecker& c) {
    c.CheckEach<DtSquareFold>({PdSquareFold_e::kTrue}, PdMediaDataConstraintSquareFold,
                              PdSquareFold_e::kFalse);
    c.CheckEach<DtStitch>({PdStitch_e::k2Positions, PdStitch_e::k4Positions},
                          PdMediaDataConstraintStitch, PdStitch_e::kNone);
    for (PdStitch_e const stitch : {PdStitch_e::k2Positions, PdStitch_e::k4Positions}) {
        for (PdCrease_e const crease : kCreases) {
            c.Check<DtCrease>(c.Is<DtStitch>(stitch) && c.Is<DtCrease>(crease),
                              PdMediaDataConstraintStitchCrease, PdCrease_e::kOff);
        }
    }
    c.CheckEach<DtTrim>({PdTrim_e::kTrue}, PdMediaDataConstraintTrim, PdTrim_e::kFalse);
    for (PdStaple_e const staple : kStaplesInCheckOrder) {
        c.Check<DtFold>(c.Is<DtStaple>(staple) && c.Is<DtFold>(PdFold_e::kZFold),
                        PdMediaDataConstraintStapleZFold, PdFold_e::kNone);
    }
    // A Z-fold the units can make keeps its staple here; the check above dealt with the pair.
    if (!c.Is<DtFold>(PdFold_e::kZFold) || c.IsRuledOut<DtFold>(PdFold_e::kZFold)) {
        c.CheckEach<DtStaple>(kStaplesInCheckOrder, PdMediaDataConstraintStaple, PdStaple_e::kNone);
    }
    bool const bNoTwoStaples = c.IsRuledOut<DtStaple>(PdStaple_e::k2Staples) &&
                               c.IsRuledOut<DtStaple>(PdStaple_e::k2StaplesNormal);
    if (c.Is<DtStaple>(PdStaple_e::kNone) || bNoTwoStaples) {
        c.CheckEach<DtFold>({PdFold_e::kZFold}, PdMediaDataConstraintZFold, PdFold_e::kNone);
    }
}

}  // namespace

void CheckMediaDataConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    MediaChecker c(core, params);
    c.CheckEach<DtDuplex>({PdDuplex_e::kTrue}, PdMediaDataConstraintDuplex, PdDuplex_e::kFalse);
    c.CheckEach<DtFaceUp>({PdFaceUp_e::kFalse}, PdMediaDataConstraintFaceDown, PdFaceUp_e::kTrue);
    c.CheckEach<DtOffsetCopies>({PdOffsetCopies_e::kTrue}, PdMediaDataConstraintOffset,
                                PdOffsetCopies_e::kFalse);
    c.CheckEach<DtOffsetPages>({PdOffsetPages_e::kTrue}, PdMediaDataConstraintOffset,
                               PdOffsetPages_e::kFalse);
    c.CheckEach<DtSlit>({PdSlit_e::kAll, PdSlit_e::kFirstOnly}, PdMediaDataConstraintSlit,
                        PdSlit_e::kOff);
    c.CheckEach<DtHeaderPage>(
        {PdHeaderPage_e::kAuto, PdHeaderPage_e::kTray1, PdHeaderPage_e::kTray2,
         PdHeaderPage_e::kTray3, PdHeaderPage_e::kTray4, PdHeaderPage_e::kTray5,
         PdHeaderPage_e::kMBT},
        PdMediaDataConstraintHeaderPage, PdHeaderPage_e::kOff);
    c.CheckEach<DtFrontCoverTray>(
        {PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kTray2, PdFrontCoverTray_e::kTray3,
         PdFrontCoverTray_e::kTray4, PdFrontCoverTray_e::kTray5, PdFrontCoverTray_e::kMBT},
        PdMediaDataConstraintFrontCover, PdFrontCoverTray_e::kNone);
    c.CheckEach<DtBackCoverTray>(
        {PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kTray2, PdBackCoverTray_e::kTray3,
         PdBackCoverTray_e::kTray4, PdBackCoverTray_e::kTray5, PdBackCoverTray_e::kMBT},
        PdMediaDataConstraintBackCover, PdBackCoverTray_e::kNone);
    CheckFolds(c);
    CheckStitchAndStaple(c);
    c.CheckEach<DtPunch>({PdPunch_e::k2Holes}, PdMediaDataConstraintPunch2Holes, PdPunch_e::kNone);
    c.CheckEach<DtPunch>({PdPunch_e::k3Holes}, PdMediaDataConstraintPunch3Holes, PdPunch_e::kNone);
    c.CheckEach<DtPunch>({PdPunch_e::k4Holes}, PdMediaDataConstraintPunch4Holes, PdPunch_e::kNone);
    c.CheckEach<DtPunch>({PdPunch_e::kGBCStreampunch}, PdMediaDataConstraintGBCStreampunch,
                         PdPunch_e::kNone);
    c.CheckEach<DtPerfectBindMode>(
        {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
         PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1},
        PdMediaDataConstraintPerfectBind, PdPerfectBindMode_e::kNone);
    c.CheckEach<DtRingBinding>({PdRingBinding_e::kTrue}, PdMediaDataConstraintRingBinding,
                               PdRingBinding_e::kFalse);
    c.CheckEach<DtOutputBin>({PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main},
                             PdMediaDataConstraintOutputBinStacker, PdOutputBin_e::kAuto);
    c.CheckEach<DtOutputBin>({PdOutputBin_e::kMultiFoldMain},
                             PdMediaDataConstraintOutputBinMultiFoldMain, PdOutputBin_e::kAuto);
    c.CheckEach<DtOutputBin>({PdOutputBin_e::kMultiFoldSub},
                             PdMediaDataConstraintOutputBinMultiFoldSub, PdOutputBin_e::kAuto);
    c.CheckEach<DtGlossy>({PdGlossy_e::kTrue}, PdMediaDataConstraintGlossy, PdGlossy_e::kFalse);
}
