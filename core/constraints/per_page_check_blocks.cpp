// The blocks of the print type, input slot, number of sheets and page ranges.

#include "core/constraints/accessory_limits.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/constraints/tray_size_lists.h"
#include "core/model/setting_values.h"

using namespace pps;

namespace {

bool PunchKitInstalled(PdInstallableOptions const* options) {
    return options != nullptr && options->Member<DtPunchUnit>().Enum() != PdPunchUnit_e::kNone;
}

// The first of the staple and punch size rows of a printed entry.
bool FitFinishingSizes(PpsCheck& check) {
    bool changed = false;
    PdTrayData const& t = check.Tray();
    bool const duplex = IsDoubleSided(check.core, t);
    if (Punch(check.core, t) == PdPPSPunch_e::k2Holes)
        changed |= FitPpsPageSize(check, duplex ? PdPaperSizeConstraintPunch2HolesDuplex
                                                : PdPaperSizeConstraintPunch2HolesSimplex);
    for (PdStaple_e const staple : kStapleOrder)
        if (Staple(check.core, t) == PdPpsStaple(staple))
            changed |= FitPpsPageSize(check, duplex ? PdPaperSizeConstraintStapleDuplex
                                                    : PdPaperSizeConstraintStapleSimplex);
    if (IsStapled(check.core, t) && Punch(check.core, t) == PdPPSPunch_e::k2Holes)
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintPunch2HolesStaple);
    if (IsDoubleSided(check.core, t)) changed |= FitPpsPageSize(check, PdPaperSizeConstraintDuplex);
    return changed;
}

}  // namespace

bool CheckPpsPrintTypeBlock(PpsCheck& check, bool bodyEnvelope) {
    bool changed = false;
    PdTrayData& t = check.Tray();
    PdCoreData const& core = check.core;
    PdPPSInputSlot_e const firstPostInserter = FirstPostInserter(check.options);
    bool const booklet = Body<DtLayout>(core) == PdLayout_e::kBooklet;

    if (IsPrintedPage(t)) {
        if (t.IsPITray())
            changed |= check.Repair(PdCheckPpsInputSlot,
                                    [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kAuto; });
        if (t.m_nSheets != 0)
            changed |= check.Repair(PdCheckPpsMultipleInsertions, [](auto& e) { e.m_nSheets = 0; });
    }
    if (t.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage &&
        !check.entry.m_ranges.empty())
        changed |= check.Repair(PdCheckPpsPageRanges, [&](auto&) { check.entry.m_ranges.clear(); });
    if (t.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage && booklet) {
        if (t.m_nTray == PdPPSInputSlot_e::kAuto)
            changed |= check.Repair(PdCheckPpsInputSlot,
                                    [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kTray1; });
        if (!t.IsPITray() && t.m_nSheets != 1)
            changed |= check.Repair(PdCheckPpsMultipleInsertions, [](auto& e) { e.m_nSheets = 1; });
    }
    if (t.IsBlankInsert()) {
        if (t.m_nSheets == 0)
            changed |= check.Repair(PdCheckPpsMultipleInsertions, [](auto& e) { e.m_nSheets = 1; });
        if (t.m_nSheets > kMaxMBTSheets && t.m_nTray == PdPPSInputSlot_e::kMBT)
            changed |= check.Repair(PdCheckPpsInputSlot,
                                    [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kAuto; });
        if (IsGlossy(core, t))
            changed |=
                check.Repair(PdCheckPpsGlossy, [&](auto& e) { e.m_nGlossy = GlossyOff(core); });
    }
    if (firstPostInserter != PdPPSInputSlot_e::kAuto && !t.IsPITray() && bodyEnvelope) {
        t.m_nTray = firstPostInserter;
        check.Run(PdCheckPpsInputSlot);
        changed = true;
    }
    if (t.IsTab() && PunchKitInstalled(check.options)) {
        if (IsPunched(core, t)) {
            t.m_nPunch = PdPPSPunch_e::kNone;
            check.Run(PdCheckPpsPunch);
            changed = true;
        }
        for (PdTrayData& sheet : t.m_insertedSheets) {
            if (IsPunched(core, sheet)) {
                sheet.m_nPunch = PdPPSPunch_e::kNone;
                changed = true;
            }
        }
    }
    changed |= FitFinishingSizes(check);
    changed |= FitPpsFaceSizes(check);
    if (IsDoubleSided(core, t))
        changed |=
            FitPpsMedia(check, PdMediaDataConstraintDuplex, PdCheckPpsPrintType, [&](auto& e) {
                e.m_nPrintType = Body<DtDuplex>(core) == PdDuplex_e::kFalse
                                     ? PdPPSPrintType_e::kSameAsBody
                                     : PdPPSPrintType_e::kPrintSingleSided;
            });
    if (IsPrintedPage(t) && bodyEnvelope && firstPostInserter != PdPPSInputSlot_e::kAuto)
        changed |=
            check.Repair(PdCheckPpsInputSlot, [&](auto& e) { e.m_nTray = firstPostInserter; });
    return changed;
}

namespace {

// The size limit of the tray the entry is on, read from the job's media weights.
bool FitTraySizes(PpsCheck& check) {
    bool changed = false;
    PdCoreData const& core = check.core;
    PdTrayData const& t = check.Tray();
    if (auto const slot = PdSiblingValueIfAny<PdInputSlot_e>(t.m_nTray)) {
        changed |= FitPpsPageSize(check, PdInputSlotConstraint(core, *slot));
    }
    struct SlotSize {
        PdPPSInputSlot_e slot;
        PdPaperSizeConstraint_e constraint;
    };
    static constexpr SlotSize kSlots[] = {
        {PdPPSInputSlot_e::kAuto, PdPaperSizeConstraintPerPageAutoTray},
        {PdPPSInputSlot_e::kPITray1, PdPaperSizeConstraintPITray1},
        {PdPPSInputSlot_e::kPITray2, PdPaperSizeConstraintPITray2},
    };
    for (SlotSize const& row : kSlots)
        if (t.m_nTray == row.slot) changed |= FitPpsPageSize(check, row.constraint);
    return changed;
}

}  // namespace

bool CheckPpsInputSlotBlock(PpsCheck& check, bool bodyEnvelope) {
    bool changed = false;
    PdTrayData& t = check.Tray();
    std::list<PdUniversalTray_e> unavailable;
    if (check.options != nullptr)
        PdGetInstallableOptionsConstrainedInputSlots(*check.options, unavailable);
    PdPPSInputSlot_e const firstPostInserter = FirstPostInserter(check.options, &unavailable);
    PdUniversalTray_e const tray = PdConvertTray(t.m_nTray);
    for (PdUniversalTray_e const off : unavailable) {
        if (off != tray) continue;
        if (t.IsPITray() && firstPostInserter != PdPPSInputSlot_e::kAuto)
            t.m_nTray = firstPostInserter;
        else
            t.m_nTray = PdPPSInputSlot_e::kAuto;
        changed = true;
        break;
    }
    changed |= CheckPpsMediaDataConstraints(check);
    if (t.IsPITray()) {
        if (IsPrintedPage(t))
            changed |= check.Repair(PdCheckPpsPrintType, [](auto& e) {
                e.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
            });
        if (t.IsPageSizeByPaperProfile())
            changed |= check.Repair(PdCheckPpsPaperSize, [](auto& e) {
                e.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
            });
        if (t.m_nPunch == PdPPSPunch_e::kGBCStreampunch)
            changed |= check.Repair(PdCheckPpsPunch,
                                    [](auto& e) { e.m_nPunch = PdPPSPunch_e::kSameAsBody; });
    }
    if (!t.IsPITray() && t.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage &&
        Body<DtLayout>(check.core) == PdLayout_e::kBooklet && t.m_nSheets != 1)
        changed |= check.Repair(PdCheckPpsMultipleInsertions, [](auto& e) { e.m_nSheets = 1; });
    if (t.m_nTray == PdPPSInputSlot_e::kMBT && t.m_nSheets > kMaxMBTSheets)
        changed |= check.Repair(PdCheckPpsMultipleInsertions,
                                [](auto& e) { e.m_nSheets = kMaxMBTSheets; });
    changed |= FitTraySizes(check);
    changed |= FitPpsFaceSizes(check);
    if (IsPrintedPage(t) && bodyEnvelope)
        changed |= check.Repair(PdCheckPpsPrintType, [](auto& e) {
            e.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
        });
    return changed;
}

bool CheckPpsMultipleInsertionsBlock(PpsCheck& check) {
    bool changed = false;
    PdTrayData const& t = check.Tray();
    if (t.m_nSheets != 0) {
        if (IsPrintedPage(t))
            changed |= check.Repair(PdCheckPpsPrintType, [](auto& e) {
                e.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
            });
        if (IsGlossy(check.core, t))
            changed |= check.Repair(PdCheckPpsGlossy,
                                    [&](auto& e) { e.m_nGlossy = GlossyOff(check.core); });
    }
    if (t.m_nSheets == 0 && t.IsBlankInsert())
        changed |= check.Repair(PdCheckPpsPrintType,
                                [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kSameAsBody; });
    if (t.m_nSheets > kMaxMBTSheets && t.m_nTray == PdPPSInputSlot_e::kMBT)
        changed |=
            check.Repair(PdCheckPpsInputSlot, [](auto& e) { e.m_nTray = PdPPSInputSlot_e::kAuto; });
    return changed;
}

bool CheckPpsPageRangesBlock(PpsCheck& check) {
    PdTrayData const& t = check.Tray();
    if (check.entry.m_ranges.empty() ||
        t.m_nPrintType != PdPPSPrintType_e::kInsertBlankBeforeFstPage)
        return false;
    return check.Repair(PdCheckPpsPrintType,
                        [](auto& e) { e.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet; });
}
