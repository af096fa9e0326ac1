#include "core/constraints/media_data_check.h"

#include <initializer_list>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/staple_order.h"
#include "core/model/media_data.h"

namespace {

constexpr unsigned int sc_nFoldZFold = 2;
constexpr unsigned int sc_nFoldDoubleParallel = 5;
constexpr unsigned int sc_nFoldMultiLetterFold = 7;
constexpr unsigned int sc_nFoldMultiCenterFold = 8;
constexpr unsigned int sc_nStaple2Staple = 4;
constexpr unsigned int sc_nStaple2StapleNormal = 6;

constexpr std::initializer_list<unsigned int> sc_creases = {1, 2, 3, 4};

class MediaChecker {
public:
    MediaChecker(PdCoreData& core, PdConstrainedSetExParams& params)
        : m_core(core), m_params(params) {}

    template <typename Dt>
    bool Is(unsigned int value) const {
        return PdIsEqual<Dt>(m_core, m_params.m_pInstallableOptions, value);
    }

    // When the current media are forbidden under `kind`: the automatic tray when it may be
    // chosen and its media are allowed, else X := off where X may change.
    template <typename DtX>
    void Check(bool bCondition, PdMediaDataConstraint_e kind, unsigned int off) {
        if (!bCondition || Allowed(PdGetCurrentMediaData(m_core), kind)) return;
        if (m_params.IsTouchable<DtInputSlot>(m_core) &&
            Allowed(PdGetMediaData(PdInputSlot_e(0), m_core), kind)) {
            PdSetFixed<DtInputSlot>(m_core, m_params);
        } else {
            PdSetIfTouchable<DtX>(m_core, m_params, off);
        }
    }

    // One check per value of Dt in `values`, each switching X off.
    template <typename Dt, typename DtX = Dt, typename Values = std::initializer_list<unsigned int>>
    void CheckEach(Values const& values, PdMediaDataConstraint_e kind, unsigned int off) {
        for (unsigned int value : values) Check<DtX>(Is<Dt>(value), kind, off);
    }

    template <typename Dt>
    bool IsRuledOut(unsigned int value) const {
        PdInstallableOptions const* const pOptions = m_params.m_pInstallableOptions;
        return pOptions != nullptr &&
               IsConstrainedToInstallableOptions<Dt>(PdRuleValue<Dt>(value), *pOptions);
    }

private:
    bool Allowed(PdMediaData const& media, PdMediaDataConstraint_e kind) const {
        return PdIsMediaDataAllowed(media, kind, m_params.m_pInstallableOptions);
    }

    PdCoreData& m_core;
    PdConstrainedSetExParams& m_params;
};

void CheckFolds(MediaChecker& c) {
    c.CheckEach<DtFold>({1}, PdMediaDataConstraintCenterFold, 0);
    for (unsigned int crease : sc_creases) {
        c.Check<DtCrease>(c.Is<DtFold>(0) && c.Is<DtCrease>(crease),
                          PdMediaDataConstraintCreaseWithoutFold, 0);
    }
    c.CheckEach<DtFold>({3}, PdMediaDataConstraintLetterFold, 0);
    c.CheckEach<DtFold>({4}, PdMediaDataConstraintZigZag, 0);
    c.CheckEach<DtFold>({sc_nFoldDoubleParallel}, PdMediaDataConstraintDoubleParallel, 0);
    c.CheckEach<DtFold>({6}, PdMediaDataConstraintGateFold, 0);
    c.Check<DtFold>(c.Is<DtCrease>(0) && c.Is<DtFold>(sc_nFoldMultiLetterFold),
                    PdMediaDataConstraintMultiLetterFold, 0);
    for (unsigned int crease : sc_creases) {
        c.Check<DtCrease>(c.Is<DtFold>(sc_nFoldMultiLetterFold) && c.Is<DtCrease>(crease),
                          PdMediaDataConstraintMultiLetterFoldCrease, 0);
    }
    for (unsigned int crease : sc_creases) {
        c.Check<DtCrease>(c.Is<DtFold>(sc_nFoldMultiCenterFold) && c.Is<DtCrease>(crease),
                          PdMediaDataConstraintMultiCenterFoldCrease, 0);
    }
    c.Check<DtFold>(c.Is<DtCrease>(0) && c.Is<DtFold>(sc_nFoldMultiCenterFold),
                    PdMediaDataConstraintMultiCenterFold, 0);
    // Again: the checks since the first may have moved the job to another tray.
    c.CheckEach<DtFold>({sc_nFoldDoubleParallel}, PdMediaDataConstraintDoubleParallel, 0);
}

void CheckStitchAndStaple(MediaChecker& c) {
    c.CheckEach<DtSquareFold>({1}, PdMediaDataConstraintSquareFold, 0);
    c.CheckEach<DtStitch>({1, 2}, PdMediaDataConstraintStitch, 0);
    for (unsigned int stitch : {1u, 2u}) {
        for (unsigned int crease : sc_creases) {
            c.Check<DtCrease>(c.Is<DtStitch>(stitch) && c.Is<DtCrease>(crease),
                              PdMediaDataConstraintStitchCrease, 0);
        }
    }
    c.CheckEach<DtTrim>({1}, PdMediaDataConstraintTrim, 0);
    for (PdStaple_e const staple : sc_staplesInCheckOrder) {
        c.Check<DtFold>(c.Is<DtStaple>(staple) && c.Is<DtFold>(sc_nFoldZFold),
                        PdMediaDataConstraintStapleZFold, 0);
    }
    // A Z-fold the units can make keeps its staple here; the check above dealt with the pair.
    if (!c.Is<DtFold>(sc_nFoldZFold) || c.IsRuledOut<DtFold>(sc_nFoldZFold)) {
        c.CheckEach<DtStaple>(sc_staplesInCheckOrder, PdMediaDataConstraintStaple, 0);
    }
    bool const bNoTwoStaples = c.IsRuledOut<DtStaple>(sc_nStaple2Staple) &&
                               c.IsRuledOut<DtStaple>(sc_nStaple2StapleNormal);
    if (c.Is<DtStaple>(0) || bNoTwoStaples) {
        c.CheckEach<DtFold>({sc_nFoldZFold}, PdMediaDataConstraintZFold, 0);
    }
}

}  // namespace

void CheckMediaDataConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    MediaChecker c(core, params);
    c.CheckEach<DtDuplex>({1}, PdMediaDataConstraintDuplex, 0);
    c.CheckEach<DtFaceUp>({0}, PdMediaDataConstraintFaceDown, 1);
    c.CheckEach<DtOffsetCopies>({1}, PdMediaDataConstraintOffset, 0);
    c.CheckEach<DtOffsetPages>({1}, PdMediaDataConstraintOffset, 0);
    c.CheckEach<DtSlit>({1, 2}, PdMediaDataConstraintSlit, 0);
    c.CheckEach<DtHeaderPage>({1, 2, 3, 4, 5, 6, 7}, PdMediaDataConstraintHeaderPage, 0);
    c.CheckEach<DtFrontCoverTray>({1, 2, 3, 4, 5, 6}, PdMediaDataConstraintFrontCover, 0);
    c.CheckEach<DtBackCoverTray>({1, 2, 3, 4, 5, 6}, PdMediaDataConstraintBackCover, 0);
    CheckFolds(c);
    CheckStitchAndStaple(c);
    c.CheckEach<DtPunch>({1}, PdMediaDataConstraintPunch2Holes, 0);
    c.CheckEach<DtPunch>({2}, PdMediaDataConstraintPunch3Holes, 0);
    c.CheckEach<DtPunch>({3}, PdMediaDataConstraintPunch4Holes, 0);
    c.CheckEach<DtPunch>({4}, PdMediaDataConstraintGBCStreampunch, 0);
    c.CheckEach<DtPerfectBindMode>({1, 2, 3, 4, 5}, PdMediaDataConstraintPerfectBind, 0);
    c.CheckEach<DtRingBinding>({1}, PdMediaDataConstraintRingBinding, 0);
    c.CheckEach<DtOutputBin>({2, 4}, PdMediaDataConstraintOutputBinStacker, 0);
    c.CheckEach<DtOutputBin>({6}, PdMediaDataConstraintOutputBinMultiFoldMain, 0);
    c.CheckEach<DtOutputBin>({7}, PdMediaDataConstraintOutputBinMultiFoldSub, 0);
    c.CheckEach<DtGlossy>({1}, PdMediaDataConstraintGlossy, 0);
}
