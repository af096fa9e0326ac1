// The blocks of the paper size, feed direction, punch, staple, finish stapling and glossy.

#include <algorithm>

#include "core/constraints/accessory_limits.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/model/setting_values.h"

using namespace pps;

namespace {

PdPageSizeData const* FindPlainSize(PpsCheck const& check, PdPageSize_e tabSize) {
    PdPageSize_e const plain = PdUnTabbifyPageSize(tabSize);
    for (PdPageSizeData const& size : check.pageSizes)
        if (size.pageSize == plain) return &size;
    return nullptr;
}

template <typename E>
bool Listed(std::list<E> const& list, E value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Replaces a punch the options withdraw: by its neighbour when that one is left, else SameAsBody.
bool ReplaceWithdrawn(PdPPSPunch_e& field, std::list<PdPPSPunch_e> const& withdrawn, PdPPSPunch_e a,
                      PdPPSPunch_e b) {
    if (!Listed(withdrawn, field)) return false;
    if (field == a && !Listed(withdrawn, b))
        field = b;
    else if (field == b && !Listed(withdrawn, a))
        field = a;
    else
        field = PdPPSPunch_e::kSameAsBody;
    return true;
}

}  // namespace

bool CheckPpsPaperSizeBlock(PpsCheck& check) {
    bool changed = CheckPpsPageSizeConstraints(check);
    PdTrayData& t = check.Tray();
    bool const profileMarker = t.m_paperCode == PdPaperProfilePaperCode();
    if (t.m_nPaperProfile == 0 && profileMarker && !check.IsActive(PdCheckPpsPaperSize)) {
        for (PdPaperProfileData const& profile : check.profiles) {
            if (profile.m_nHidden != 0) continue;
            t.SetToPaperProfile(&profile);
            check.Run(PdCheckPpsPaperSize);
            changed = true;
        }
    }
    if (PdIsTabPaper(t.m_nPageSize)) {
        if (IsTabPaperWithUnsuitedFeed(t))
            changed |= check.Repair(PdCheckPpsFeedDir,
                                    [](auto& e) { e.m_nFeedDir = PdPPSFeedDir_e::kAuto; });
        if (t.IsPageSizeByPaperProfile())
            changed |= check.Repair(PdCheckPpsPaperSize, [](auto& e) {
                e.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
            });
    }
    if (t.IsPageSizeByPaperProfile()) {
        if (t.IsPITray())
            changed |= check.Repair(PdCheckPpsInputSlot,
                                    [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kAuto; });
        if (PdIsTabPaper(t.m_nPageSize) && !check.IsActive(PdCheckPpsPaperSize)) {
            if (PdPageSizeData const* plain = FindPlainSize(check, t.m_nPageSize)) {
                t.SetToNormalPageSize(plain);
                check.Run(PdCheckPpsPaperSize);
                changed = true;
            }
        }
    }
    if (t.m_nPaperProfile == 0 && t.m_paperCode == PdPaperProfilePaperCode())
        changed |= check.Repair(PdCheckPpsPaperSize,
                                [](auto& e) { e.m_paperCode = PdSameAsBodyPaperCode(); });
    return changed;
}

bool CheckPpsFeedDirBlock(PpsCheck& check) {
    bool changed = false;
    PdTrayData& t = check.Tray();
    if (IsTabPaperWithUnsuitedFeed(t)) {
        PdPageSizeData const* plain = FindPlainSize(check, t.m_nPageSize);
        if (plain != nullptr && !check.IsActive(PdCheckPpsPaperSize)) {
            t.m_paperCode = plain->name;
            t.m_nPageSize = plain->pageSize;
            t.m_nWidth = plain->width;
            t.m_nHeight = plain->height;
            check.Run(PdCheckPpsPaperSize);
            changed = true;
        }
    }
    if (t.m_nFeedDir == PdPPSFeedDir_e::kLongEdge)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPerPageFeedDirection);
    if (t.m_nFeedDir == PdPPSFeedDir_e::kShortEdge)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPerPageFeedDirection);
    changed |= CheckPpsPageSizeConstraints(check);
    return changed;
}

bool CheckPpsPunchBlock(PpsCheck& check) {
    bool changed = false;
    PdTrayData& t = check.Tray();
    PdCoreData const& core = check.core;
    if (PdIsPunchAllowed(check.options)) {
        std::list<PdPPSPunch_e> withdrawn;
        if (check.options != nullptr)
            PdGetInstallableOptionsConstrainedPunch(*check.options, withdrawn);
        changed |=
            ReplaceWithdrawn(t.m_nPunch, withdrawn, PdPPSPunch_e::k3Holes, PdPPSPunch_e::k4Holes);
    } else if (t.m_nPunch > PdPPSPunch_e::kNone) {
        t.m_nPunch = PdPPSPunch_e::kSameAsBody;
        changed = true;
    }
    if (Punch(core, t) == PdPPSPunch_e::kGBCStreampunch) {
        if (t.IsPITray())
            changed |= check.Repair(PdCheckPpsInputSlot,
                                    [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kAuto; });
        if (IsStapled(core, t))
            changed |=
                check.Repair(PdCheckPpsStaple, [&](auto& e) { e.m_nStaple = StapleOff(core); });
        if (t.m_nFinishStapling != PdPPSFinishStapling_e::kOff)
            changed |= check.Repair(PdCheckPpsFinishStapling, [](auto& e) {
                e.m_nFinishStapling = PdPPSFinishStapling_e::kOff;
            });
    }
    if (t.IsTab() && check.options != nullptr &&
        check.options->Member<DtPunchUnit>().Enum() != PdPunchUnit_e::kNone && IsPunched(core, t)) {
        t.m_nPrintType = PdPPSPrintType_e::kSameAsBody;
        check.Run(PdCheckPpsPrintType);
        changed = true;
    }
    struct Row {
        bool (*applies)(PdCoreData const&, PdTrayData const&);
        PdPaperSizeConstraint_e constraint;
    };
    static constexpr Row kRows[] = {
        {[](auto& c, auto& e) {
             return IsDoubleSided(c, e) && Punch(c, e) == PdPPSPunch_e::k2Holes;
         },
         PdPaperSizeConstraintPunch2HolesDuplex},
        {[](auto& c, auto& e) {
             return !IsDoubleSided(c, e) && Punch(c, e) == PdPPSPunch_e::k2Holes;
         },
         PdPaperSizeConstraintPunch2HolesSimplex},
        {[](auto& c, auto& e) { return IsStapled(c, e) && Punch(c, e) == PdPPSPunch_e::k2Holes; },
         PdPaperSizeConstraintPunch2HolesStaple},
        {[](auto& c, auto& e) { return Punch(c, e) == PdPPSPunch_e::k3Holes; },
         PdPaperSizeConstraintPunch3Holes},
        {[](auto& c, auto& e) { return Punch(c, e) == PdPPSPunch_e::k4Holes; },
         PdPaperSizeConstraintPunch4Holes},
        {[](auto& c, auto& e) {
             return IsCornerStaple(c, e) && Punch(c, e) == PdPPSPunch_e::k3Holes;
         },
         PdPaperSizeConstraintPunch3Holes1Staple},
        {[](auto& c, auto& e) {
             return IsCornerStaple(c, e) && Punch(c, e) == PdPPSPunch_e::k4Holes;
         },
         PdPaperSizeConstraintPunch4Holes1Staple},
        {[](auto& c, auto& e) {
             return IsTwoPointStaple(c, e) && Punch(c, e) == PdPPSPunch_e::k3Holes;
         },
         PdPaperSizeConstraintPunch3Holes2Staples},
        {[](auto& c, auto& e) {
             return IsTwoPointStaple(c, e) && Punch(c, e) == PdPPSPunch_e::k4Holes;
         },
         PdPaperSizeConstraintPunch4Holes2Staples},
        {[](auto& c, auto& e) { return Punch(c, e) == PdPPSPunch_e::kGBCStreampunch; },
         PdPaperSizeConstraintGBCStreampunch},
    };
    for (Row const& row : kRows)
        if (row.applies(core, t)) changed |= FitPpsPageSize(check, row.constraint);
    struct MediaRow {
        PdPPSPunch_e punch;
        PdMediaDataConstraint_e constraint;
    };
    static constexpr MediaRow kMedia[] = {
        {PdPPSPunch_e::k2Holes, PdMediaDataConstraintPunch2Holes},
        {PdPPSPunch_e::k3Holes, PdMediaDataConstraintPunch3Holes},
        {PdPPSPunch_e::k4Holes, PdMediaDataConstraintPunch4Holes},
        {PdPPSPunch_e::kGBCStreampunch, PdMediaDataConstraintGBCStreampunch},
    };
    for (MediaRow const& row : kMedia)
        if (Punch(core, t) == row.punch)
            changed |= FitPpsMedia(check, row.constraint, PdCheckPpsPunch,
                                   [&](auto& e) { e.m_nPunch = PunchOff(core); });
    return changed;
}

bool CheckPpsStapleBlock(PpsCheck& check) {
    bool changed = false;
    PdTrayData& t = check.Tray();
    PdCoreData const& core = check.core;
    if (PdIsStapleAllowed(check.options)) {
        std::list<PdPPSStaple_e> withdrawn;
        if (check.options != nullptr)
            PdGetInstallableOptionsConstrainedStaple(*check.options, core, withdrawn);
        if (Listed(withdrawn, t.m_nStaple)) {
            bool const corner = t.m_nStaple == PdPPSStaple_e::k1StapleLeft ||
                                t.m_nStaple == PdPPSStaple_e::k1StapleRight;
            if (corner && !Listed(withdrawn, PdPPSStaple_e::k1Staple))
                t.m_nStaple = PdPPSStaple_e::k1Staple;
            else if (t.m_nStaple == PdPPSStaple_e::k1Staple &&
                     !Listed(withdrawn, PdPPSStaple_e::k1StapleLeft))
                t.m_nStaple = PdPPSStaple_e::k1StapleLeft;
            else
                t.m_nStaple = PdPPSStaple_e::kSameAsBody;
            changed = true;
        }
    } else if (t.m_nStaple > PdPPSStaple_e::kNone) {
        t.m_nStaple = PdPPSStaple_e::kSameAsBody;
        changed = true;
    }
    if (IsStapled(core, t) && Punch(core, t) == PdPPSPunch_e::kGBCStreampunch)
        changed |= check.Repair(PdCheckPpsPunch, [&](auto& e) { e.m_nPunch = PunchOff(core); });
    if (!IsStapled(core, t) && t.m_nFinishStapling != PdPPSFinishStapling_e::kOff)
        changed |= check.Repair(PdCheckPpsFinishStapling,
                                [](auto& e) { e.m_nFinishStapling = PdPPSFinishStapling_e::kOff; });
    bool const duplex = IsDoubleSided(core, t);
    for (PdStaple_e const staple : kStapleOrder)
        if (Staple(core, t) == PdPpsStaple(staple))
            changed |= FitPpsPageSize(check, duplex ? PdPaperSizeConstraintStapleDuplex
                                                    : PdPaperSizeConstraintStapleSimplex);
    if (IsStapled(core, t) && Punch(core, t) == PdPPSPunch_e::k2Holes)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPunch2HolesStaple);
    if (IsCornerStaple(core, t) && Punch(core, t) == PdPPSPunch_e::k3Holes)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPunch3Holes1Staple);
    if (IsCornerStaple(core, t) && Punch(core, t) == PdPPSPunch_e::k4Holes)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPunch4Holes1Staple);
    if (IsTwoPointStaple(core, t) && Punch(core, t) == PdPPSPunch_e::k3Holes)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPunch3Holes2Staples);
    if (IsTwoPointStaple(core, t) && Punch(core, t) == PdPPSPunch_e::k4Holes)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPunch4Holes2Staples);
    if (Body<DtFold>(core) == PdFold_e::kZFold)
        for (PdStaple_e const staple : kStapleOrder)
            if (Staple(core, t) == PdPpsStaple(staple))
                changed |= FitPpsPageSize(check, PdPaperSizeConstraintStapleZFold);
    for (PdStaple_e const staple : kStapleOrder)
        if (Staple(core, t) == PdPpsStaple(staple))
            changed |= FitPpsMedia(check, PdMediaDataConstraintStaple, PdCheckPpsStaple,
                                   [&](auto& e) { e.m_nStaple = StapleOff(core); });
    return changed;
}

bool CheckPpsFinishStaplingBlock(PpsCheck& check) {
    bool changed = false;
    PdTrayData& t = check.Tray();
    if (!PdIsStapleAllowed(check.options) && t.m_nFinishStapling != PdPPSFinishStapling_e::kOff) {
        t.m_nFinishStapling = PdPPSFinishStapling_e::kOff;
        changed = true;
    }
    if (t.m_nFinishStapling != PdPPSFinishStapling_e::kOff) {
        if (t.m_nPunch == PdPPSPunch_e::kGBCStreampunch)
            changed |= check.Repair(PdCheckPpsPunch,
                                    [](auto& e) { e.m_nPunch = PdPPSPunch_e::kSameAsBody; });
        if (t.m_nStaple == PdPPSStaple_e::kNone)
            changed |= check.Repair(PdCheckPpsStaple,
                                    [](auto& e) { e.m_nStaple = PdPPSStaple_e::kSameAsBody; });
    }
    return changed;
}

bool CheckPpsGlossyBlock(PpsCheck& check) {
    bool changed = false;
    PdTrayData const& t = check.Tray();
    PdCoreData const& core = check.core;
    if (IsGlossy(core, t)) {
        if (t.IsBlankInsert())
            changed |= check.Repair(PdCheckPpsPrintType, [](auto& e) {
                e.m_nPrintType = PdPPSPrintType_e::kSameAsBody;
            });
        if (t.m_nSheets != 0)
            changed |= check.Repair(PdCheckPpsMultipleInsertions, [](auto& e) { e.m_nSheets = 0; });
    }
    if (IsGlossy(core, t))
        changed |= FitPpsMedia(check, PdMediaDataConstraintGlossy, PdCheckPpsGlossy,
                               [&](auto& e) { e.m_nGlossy = GlossyOff(core); });
    return changed;
}
