/*
 * Brings the record's per-page list into line with the job's settings. CheckPpsConstraints decodes
 * the list, takes each entry that is not skipped through four groups of rules, removes blank
 * sheets that a cover or the binder replaces, and encodes the list again if anything changed. The
 * groups edit the entry in place through an EntryWalk and return whether they changed it, so each
 * later rule sees what the earlier ones left and their order matters. The job's own settings are
 * only read until the final store, which goes through the list's rule.
 */
#include "core/constraints/pps_constraints.h"

#include <vector>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/per_page_availability.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/constraints/punch_kits.h"
#include "core/model/final_page_size.h"
#include "core/model/setting_values.h"
#include "core/model/tray_lists.h"

using namespace pps;

namespace {

// The walk over one entry: the record, the params' limits and the entry.
struct EntryWalk {
    // These are references into the record, the printer data and the list node, so a walk must not
    // outlive the loop pass that made it. `options` may be null.
    PdCoreData const& core;
    PdInstallableOptions const* options;
    PdPaperProfiles_t const& profiles;
    std::list<PdPageSizeData> const& pageSizes;
    PdRangeOf<PdTrayData>& entry;

    PdTrayData& Tray() { return entry.m_value; }
    template <typename Dt>
    PdEnum_t<Dt> Option() const {
        // Dereferences without a test: a caller must know that `options` is not null before
        // asking.
        return options->Member<Dt>().Enum();
    }
    bool Check(PdCheckPpsConstraints_e kind) {
        return PdCheckInnerPpsConstraints(core, options, profiles, pageSizes, entry, kind);
    }
    // Sets a field and checks what depends on it.
    template <typename Change>
    bool Set(PdCheckPpsConstraints_e kind, Change change) {
        // Reports a change even if the field already held the value, so the condition in front of
        // the call decides whether the list counts as changed. The result of the check is dropped
        // for the same reason: the answer is true either way.
        change(Tray());
        Check(kind);
        return true;
    }
    // The entry's punch or staple follows the job's again.
    bool PunchAsBody() {
        return Set(PdCheckPpsPunch, [](auto& e) { e.m_nPunch = PdPPSPunch_e::kSameAsBody; });
    }
    bool StapleAsBody() {
        return Set(PdCheckPpsStaple, [](auto& e) { e.m_nStaple = PdPPSStaple_e::kSameAsBody; });
    }
};

// The Z-fold is absent because it has a milder row of its own, which withdraws only the
// streampunch.
bool IsOtherFold(PdFold_e fold) {
    return PdIsOneOf(fold, PdFold_e::kCenterFold, PdFold_e::kLetterFold, PdFold_e::kZigZag,
                     PdFold_e::kDoubleParallel, PdFold_e::kGateFold, PdFold_e::kMultiLetterFold,
                     PdFold_e::kMultiCenterFold);
}

// Rows 1 to 13 of the entry rules: layout, poster, folds, punch, finish stapling, tab colours.
bool ApplyLayoutAndFinishingRules(EntryWalk& w) {
    PdCoreData const& core = w.core;
    // A reference to the entry itself, not a copy: the conditions below test the values that the
    // lines above them have just set.
    PdTrayData& t = w.Tray();
    bool changed = false;
    auto const layout = Body<DtLayout>(core);
    auto const fold = Body<DtFold>(core);
    auto const bodyPunch = Body<DtPunch>(core);
    if (layout == PdLayout_e::kBooklet && IsStapled(core, t)) changed |= w.StapleAsBody();
    if (layout == PdLayout_e::kBooklet && IsPunched(core, t)) changed |= w.PunchAsBody();
    // A booklet takes one inserted sheet at a time, except from a PI tray, whose count is left
    // alone.
    if (layout == PdLayout_e::kBooklet && t.m_nSheets > 1 && !t.IsPITray())
        changed |= w.Set(PdCheckPpsMultipleInsertions, [](auto& e) { e.m_nSheets = 1; });
    // With a booklet, a blank sheet before the first page may not leave its tray to the printer;
    // slot 0 becomes slot 1.
    if (layout == PdLayout_e::kBooklet && t.m_nTray == PdPPSInputSlot_e::kAuto &&
        t.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage)
        changed |=
            w.Set(PdCheckPpsInputSlot, [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kTray1; });
    if (PdIsOneOf(Body<DtPosterPrint>(core), PdPosterPrint_e::kCentral, PdPosterPrint_e::kPartial,
                  PdPosterPrint_e::kDivided, PdPosterPrint_e::kCentralDivided) &&
        t.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage)
        changed |= w.Set(PdCheckPpsPrintType,
                         [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kSameAsBody; });
    // The comparison relies on the order of the enum: kSameAsBody is 0 and kNone is 1, so "greater
    // than kNone" means a punch pattern of the entry's own. Entries that follow the job or ask for
    // no holes stay as they are. The staple test below works alike.
    if (IsOtherFold(fold) && t.m_nPunch > PdPPSPunch_e::kNone) changed |= w.PunchAsBody();
    if (IsOtherFold(fold) && t.m_nStaple > PdPPSStaple_e::kNone) changed |= w.StapleAsBody();
    if (fold == PdFold_e::kZFold && t.m_nPunch == PdPPSPunch_e::kGBCStreampunch)
        changed |= w.PunchAsBody();
    // The job and the entry use different enums, so the job's punch is converted before comparing.
    // With three holes for the job, an entry with two holes gets three, while one with none, or
    // one that follows the job, is untouched.
    PdPPSPunch_e const bodyPunchPerPage = PdPpsPunch(bodyPunch);
    if (bodyPunch != PdPunch_e::kNone && t.m_nPunch > PdPPSPunch_e::kNone &&
        t.m_nPunch != bodyPunchPerPage)
        changed |= w.Set(PdCheckPpsPunch, [&](auto& e) { e.m_nPunch = bodyPunchPerPage; });
    if (bodyPunch != PdPunch_e::kNone && t.IsTab())
        for (PdTrayData& sheet : t.m_insertedSheets)
            if (sheet.m_nPunch > PdPPSPunch_e::kNone && sheet.m_nPunch != bodyPunchPerPage) {
                // Written directly, because Set works on the entry and not on its inserted sheets;
                // `changed` therefore has to be raised by hand.
                sheet.m_nPunch = bodyPunchPerPage;
                changed = true;
            }
    // With a punch unit fitted, tabs are not punched at all. The value is kNone because
    // kSameAsBody would bring the job's holes back. This runs after the two steps above and
    // overrides them: a tab with two holes in a three-hole job first gets three and then none.
    if (bodyPunch != PdPunch_e::kNone && w.options != nullptr &&
        w.Option<DtPunchUnit>() != PdPunchUnit_e::kNone && t.IsTab()) {
        if (t.m_nPunch != PdPPSPunch_e::kNone)
            changed |= w.Set(PdCheckPpsPunch, [](auto& e) { e.m_nPunch = PdPPSPunch_e::kNone; });
        for (PdTrayData& sheet : t.m_insertedSheets)
            if (sheet.m_nPunch != PdPPSPunch_e::kNone) {
                sheet.m_nPunch = PdPPSPunch_e::kNone;
                changed = true;
            }
    }
    // Finish stapling needs a stapled job, and the folds listed in IsOtherFold rule it out even
    // then.
    if ((Body<DtStaple>(core) == PdStaple_e::kNone || IsOtherFold(fold)) &&
        t.m_nFinishStapling != PdPPSFinishStapling_e::kOff)
        changed |= w.Set(PdCheckPpsFinishStapling,
                         [](auto& e) { e.m_nFinishStapling = PdPPSFinishStapling_e::kOff; });
    if (Body<DtColorMode>(core) == PdColorMode_e::kGrayScale && t.IsTab()) {
        auto black = [&](PdTrayData& tab) {
            // The early return keeps a tab that is already black from counting as a change, which
            // would store an identical list.
            if (tab.m_tabData.m_nTextColor == PdNumberOf(PdTPPSTabTextColor_e::kBlack)) return;
            tab.m_tabData.m_nTextColor = PdNumberOf(PdTPPSTabTextColor_e::kBlack);
            changed = true;
        };
        black(t);
        for (PdTrayData& sheet : t.m_insertedSheets) black(sheet);
    }
    return changed;
}

// Rows 14 to 39: output bins, binding, crease, slit, separation and the covers.
bool ApplyOutputRules(EntryWalk& w) {
    PdCoreData const& core = w.core;
    PdTrayData& t = w.Tray();
    bool changed = false;
    // Hands the choice of tray back to the printer; used wherever a rule forbids the tray that the
    // entry names.
    auto slotAuto = [&] {
        changed |= w.Set(PdCheckPpsInputSlot, [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kAuto; });
    };
    bool const options = w.options != nullptr;
    // True only when options were given, so a condition that tests this first may go on to call
    // Option.
    bool const postInserter = options && w.Option<DtPostInserter>() == PdPostInserter_e::kCV_PI10;
    auto const bin = Body<DtOutputBin>(core);
    auto const fold = Body<DtFold>(core);

    if (PdIsOneOf(bin, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
                  PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Main,
                  PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldMain,
                  PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kSaddleSub,
                  PdOutputBin_e::kBinderSub) &&
        t.IsPITray() && postInserter)
        slotAuto();
    // `postInserter` has to stand before the saddle stitcher test: it is what guarantees that
    // `options` is not null there.
    if (PdIsOneOf(fold, PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold) && t.IsPITray() &&
        postInserter &&
        PdIsOneOf(w.Option<DtSaddleStitcher>(), PdSaddleStitcher_e::kCV_SD10,
                  PdSaddleStitcher_e::kCV_SD20))
        slotAuto();
    if (Body<DtPerfectBindMode>(core) != PdPerfectBindMode_e::kNone) {
        // The entry's tray and the cover tray of the binding have different enum types, so both
        // are converted before comparing. An entry must not draw on the tray that supplies the
        // perfect-bound cover.
        if (PdConvertTray(t.m_nTray) == PdConvertTray(core.Member<DtPerfectBindTray>().Enum()))
            slotAuto();
        if (t.IsPITray() && postInserter) slotAuto();
        if (IsStapled(core, t)) changed |= w.StapleAsBody();
        if (IsPunched(core, t)) changed |= w.PunchAsBody();
    }
    // Crease and slit call for the same repairs. With both on, the second pass tests the entry as
    // the first one left it.
    for (bool const on :
         {Body<DtCrease>(core) != PdCrease_e::kOff, Body<DtSlit>(core) != PdSlit_e::kOff}) {
        if (!on) continue;
        if (t.IsPITray() && postInserter) slotAuto();
        if (IsStapled(core, t)) changed |= w.StapleAsBody();
        if (IsPunched(core, t)) changed |= w.PunchAsBody();
    }
    if ((Body<DtStaple>(core) != PdStaple_e::kNone || bin == PdOutputBin_e::kMultiFoldSub) &&
        t.m_nPunch == PdPPSPunch_e::kGBCStreampunch)
        changed |= w.PunchAsBody();
    // Not the same bins as in the PI tray rule above: the stapler's sub tray is included here, and
    // the main tray of the multi-folder is not.
    bool const binWithoutStapling = PdIsOneOf(
        bin, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker1Sub,
        PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub,
        PdOutputBin_e::kSaddleSub, PdOutputBin_e::kStaplerSub, PdOutputBin_e::kBinderSub);
    if (binWithoutStapling && t.m_nStaple > PdPPSStaple_e::kNone) changed |= w.StapleAsBody();
    if (binWithoutStapling && t.m_nFinishStapling != PdPPSFinishStapling_e::kOff)
        changed |= w.Set(PdCheckPpsFinishStapling,
                         [](auto& e) { e.m_nFinishStapling = PdPPSFinishStapling_e::kOff; });
    if (PdIsOneOf(t.m_nPunch, PdPPSPunch_e::k2Holes, PdPPSPunch_e::k3Holes,
                  PdPPSPunch_e::k4Holes) &&
        options) {
        auto const punchUnit = w.Option<DtPunchUnit>();
        // A fitted multi-folder decides alone in this branch: only its sub tray withdraws the
        // holes. The longer list of bins counts only without a multi-folder and with a punch unit.
        if (w.Option<DtMultiFolder>() != PdMultiFolder_e::kNone) {
            if (bin == PdOutputBin_e::kMultiFoldSub) changed |= w.PunchAsBody();
        } else if (punchUnit != PdPunchUnit_e::kNone &&
                   PdIsOneOf(bin, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
                             PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Main,
                             PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kSaddleSub,
                             PdOutputBin_e::kBinderSub)) {
            changed |= w.PunchAsBody();
        }
        // Tested apart from the branch above, so it applies with or without a multi-folder.
        if (PdFirstModelPunchKit(punchUnit) && bin == PdOutputBin_e::kStaplerSub)
            changed |= w.PunchAsBody();
    }
    if (t.m_nPrintType == PdPPSPrintType_e::kPrintDoubleSided &&
        Body<DtSeparation>(core) == PdSeparation_e::kTrue)
        changed |= w.Set(PdCheckPpsPrintType,
                         [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kSameAsBody; });
    if (Body<DtRingBinding>(core) == PdRingBinding_e::kTrue) {
        if (t.IsPITray() && options &&
            PdIsOneOf(w.Option<DtRingBinder>(), PdRingBinder_e::kCV_RB10,
                      PdRingBinder_e::kCV_RB10_MF10))
            slotAuto();
        if (t.m_nPunch > PdPPSPunch_e::kNone) changed |= w.PunchAsBody();
        if (t.m_nStaple > PdPPSStaple_e::kNone) changed |= w.StapleAsBody();
        // Only an explicit short edge is corrected, and to the long edge rather than to the job's
        // value; an entry that follows the job keeps doing so.
        if (t.m_nFeedDir == PdPPSFeedDir_e::kShortEdge)
            changed |=
                w.Set(PdCheckPpsFeedDir, [](auto& e) { e.m_nFeedDir = PdPPSFeedDir_e::kLongEdge; });
    }
    if (Body<DtPunch>(core) == PdPunch_e::kGBCStreampunch && t.IsPITray()) slotAuto();
    if ((Body<DtPIFrontCoverTray>(core) != PdPIFrontCoverTray_e::kNone ||
         Body<DtPIBackCoverTray>(core) != PdPIBackCoverTray_e::kNone) &&
        (t.m_nPunch == PdPPSPunch_e::kGBCStreampunch ||
         (t.m_nPunch == PdPPSPunch_e::kSameAsBody &&
          Body<DtPunch>(core) == PdPunch_e::kGBCStreampunch)))
        changed |= w.PunchAsBody();
    // Only the front cover matters here, as it competes with the sheet for the place before the
    // first page. The sheet is kept and merely loses its PI tray.
    if (Body<DtPIFrontCoverTray>(core) != PdPIFrontCoverTray_e::kNone &&
        t.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage && t.IsPITray())
        slotAuto();
    return changed;
}

// The entry's final page against the size list of the way it leaves the printer.
bool SizeTest(EntryWalk& w, PdPaperSizeConstraint_e kind) {
    std::list<PdCheckPpsConstraints_e> none;
    PpsCheck check{w.core, w.options, w.profiles, w.pageSizes, w.entry, none, 0};
    return FitPpsPageSize(check, kind);
}

bool ApplySizeAndMediaRules(EntryWalk& w) {
    PdCoreData const& core = w.core;
    PdTrayData& t = w.Tray();
    bool changed = false;
    // Face-up jobs are tested only for double-sided entries and leave here, so the face-down media
    // rule never reaches them.
    if (!IsFaceDown(core)) {
        if (IsDoubleSided(core, t)) changed |= SizeTest(w, PdPaperSizeConstraintDuplexFaceUp);
        return changed;
    }
    if (IsSingleSided(core, t)) changed |= SizeTest(w, PdPaperSizeConstraintSimplexFaceDown);
    if (IsDoubleSided(core, t)) changed |= SizeTest(w, PdPaperSizeConstraintDuplexFaceDown);
    // Asked again rather than remembered, because the size tests above may have altered the entry.
    if (IsSingleSided(core, t)) {
        std::list<PdCheckPpsConstraints_e> none;
        PpsCheck check{w.core, w.options, w.profiles, w.pageSizes, w.entry, none, 0};
        // The lambda is the last resort. An entry on tray 1 with refused media first goes to the
        // automatic tray; if the media there is refused as well, it stays on tray 1 and becomes a
        // blank sheet.
        changed |=
            FitPpsMedia(check, PdMediaDataConstraintFaceDown, PdCheckPpsPrintType,
                        [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet; });
    }
    return changed;
}

// Rows 40 to 44; false when nothing changed.
bool ApplyClosingRules(EntryWalk& w, BruFoPrinterData const* printerData) {
    PdCoreData const& core = w.core;
    PdTrayData& t = w.Tray();
    bool changed = false;
    if (PdIsOneOf(t.m_nPrintType, PdPPSPrintType_e::kPrintSingleSided,
                  PdPPSPrintType_e::kPrintDoubleSided) &&
        Body<DtImposQuality>(core) == PdImposQuality_e::kHigh)
        changed |= w.Set(PdCheckPpsPrintType,
                         [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kSameAsBody; });
    auto const bodyTray = core.Member<DtInputSlot>().Enum();
    // Looks at the media in the job's tray, not the entry's. For envelopes, staple, punch and
    // gloss follow the job again and finish stapling is off; each test keeps a value that already
    // fits from counting as a change.
    if (PdGetMediaData(bodyTray, core).m_nType == PdMediaTypeAuto_e::kEnvelope) {
        if (t.m_nStaple != PdPPSStaple_e::kSameAsBody) changed |= w.StapleAsBody();
        if (t.m_nPunch != PdPPSPunch_e::kSameAsBody) changed |= w.PunchAsBody();
        if (t.m_nFinishStapling != PdPPSFinishStapling_e::kOff)
            changed |= w.Set(PdCheckPpsFinishStapling,
                             [](auto& e) { e.m_nFinishStapling = PdPPSFinishStapling_e::kOff; });
        if (t.m_nGlossy != PdPPSGlossy_e::kSameAsBody)
            changed |=
                w.Set(PdCheckPpsGlossy, [](auto& e) { e.m_nGlossy = PdPPSGlossy_e::kSameAsBody; });
    }
    // Without printer data the profiles are unknown, not missing: the entry keeps its profile.
    if (printerData != nullptr && t.m_nPaperProfile != 0 &&
        printerData->m_paperProfiles.find(t.m_nPaperProfile) == nullptr)
        changed |= w.Set(PdCheckPpsPaperSize, [](auto& e) {
            // The size goes along with the profile: an entry with profile 4 that the printer data
            // does not list ends up with the job's size and profile 0.
            e.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
            e.SetToPaperProfile(nullptr);
        });
    // Runs for each examined entry, even one that no rule above has touched, and its result alone
    // can cause the list to be stored.
    changed |= w.Check(PdCheckPpsAll);
    // Comes after the full check and turns a tab into an ordinary entry when the per-page settings
    // repeat.
    if (Body<DtPageSpecificRepeatMode>(core) == PdPageSpecificRepeatMode_e::kOn &&
        t.m_nPrintType == PdPPSPrintType_e::kTab)
        changed |= w.Set(PdCheckPpsPrintType,
                         [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kSameAsBody; });
    return changed;
}

// Rows 45 and 46: a blank sheet before the first page that a cover or the binder takes over.
bool IsSupersededBlankSheet(EntryWalk const& w) {
    PdCoreData const& core = w.core;
    PdTrayData const& t = w.entry.m_value;
    if (t.m_nPrintType != PdPPSPrintType_e::kInsertBlankBeforeFstPage) return false;
    // Needs the options, so without them a binding job keeps its blank sheets. Either half is
    // enough: a cover tray other than the binder's own, or one of the four listed modes.
    if (w.options != nullptr && w.Option<DtBinder>() == PdBinder_e::kCV_PB10 &&
        (Body<DtPerfectBindTray>(core) != PdPerfectBindTray_e::kPBTray ||
         PdIsOneOf(Body<DtPerfectBindMode>(core), PdPerfectBindMode_e::k1In1Port,
                   PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
                   PdPerfectBindMode_e::k3In1)))
        return true;
    // Relies on the order of the slots: the PI trays come after kMBT, so a blank sheet from a PI
    // tray stays beside a front cover.
    return Body<DtFrontCoverTray>(core) != PdFrontCoverTray_e::kNone &&
           t.m_nTray <= PdPPSInputSlot_e::kMBT;
}

}  // namespace

void CheckPpsConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The first test ends a call made while the list itself is being set. The second leaves the
    // list unrepaired when the job allows no per-page settings, as with a 2-up layout.
    if (!params.IsTouchable<DtPageSpecificTrays>(core) ||
        !PdArePerPageSettingsGenerallyAllowed(core))
        return;
    DtPageSpecificTrays const& member = core.Member<DtPageSpecificTrays>();
    PdTrayRanges_t list;
    // A list that cannot be read is left as it is rather than written back in part.
    if (!PdDecodeToList(member.Val(), DtPageSpecificTrays::kSize, list, false, false)) return;

    BruFoPrinterData const* printerData = params.m_pPrinterData;
    PdPaperProfiles_t const noProfiles;
    std::list<PdPageSizeData> const noSizes;
    PdPaperProfiles_t const& profiles =
        printerData != nullptr ? printerData->m_paperProfiles : noProfiles;
    std::list<PdPageSizeData> const& pageSizes =
        printerData != nullptr ? printerData->m_pageSizes : noSizes;
    // Worked out once: both depend only on the record, which does not change before the store at
    // the end.
    bool const tabsAllowed = PdAreTabsGenerallyAllowed(core);
    bool const onlyBlankBefore = PdAllowOnlyInsertBlankBefore1stPage(core);

    bool changed = false;
    // No increment in the header, because erase already returns the next entry; each path through
    // the body moves the iterator itself.
    for (auto it = list.begin(); it != list.end();) {
        EntryWalk w{core, params.m_pInstallableOptions, profiles, pageSizes, *it};
        PdTrayData const& t = it->m_value;
        // A skipped entry stays in the list exactly as it is; it is neither repaired nor removed.
        if (PdIsPerPageEntrySkipped(t, tabsAllowed, onlyBlankBefore)) {
            ++it;
            continue;
        }
        // The |= matters: a short-circuiting || would skip the remaining groups once one of them
        // had changed something.
        changed |= ApplyLayoutAndFinishingRules(w);
        changed |= ApplyOutputRules(w);
        changed |= ApplySizeAndMediaRules(w);
        changed |= ApplyClosingRules(w, printerData);
        // Comes after the rules, which may have changed the print type: in a poster job the blank
        // sheet is an ordinary entry by now and is kept. Once erased, `w` and `t` refer to a
        // destroyed entry, so the loop must continue without touching them.
        if (IsSupersededBlankSheet(w)) {
            it = list.erase(it);
            changed = true;
            continue;
        }
        ++it;
    }
    if (!changed) return;
    // Encoding into a separate buffer leaves the record intact if it fails, and the zeros give the
    // unused tail a fixed value.
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize, 0);
    // A repaired list too long for the setting would lose entries: keep the stored one.
    PdTrayRanges_t::const_iterator unwritten;
    // Two signs of failure are tested: a false result, and an iterator that stopped before the end
    // because the remaining entries did not fit.
    if (!PdEncodeFromList(list, bytes.data(), bytes.size(), &unwritten) || unwritten != list.end())
        return;
    // Goes through the list's own rule rather than a plain Set, so that `params` records the
    // change.
    ConstrainedSetExWrapper<DtPageSpecificTrays>(core, bytes.data(), params);
}
