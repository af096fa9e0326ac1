/*
 * Picks which paper-size list applies to a tray: the slot chooses the tray, and the media weight
 * set for that tray chooses between its plain list and a thick-paper one. Slots without a case of
 * their own go through the automatic tray's choice, so both functions give a list for whatever
 * value they get.
 */
#include "core/constraints/tray_size_lists.h"

PdPaperSizeConstraint_e PdAutoTrayConstraint(PdMediaWeightAuto_e weight) {
    switch (weight) {
        case PdMediaWeightAuto_e::kThick9:
            return PdPaperSizeConstraintAutoTrayThick9;
        case PdMediaWeightAuto_e::kThick8:
            return PdPaperSizeConstraintAutoTrayThick8;
        case PdMediaWeightAuto_e::kThick7:
            return PdPaperSizeConstraintAutoTrayThick7;
        // Weights other than the three above share the plain list.
        default:
            return PdPaperSizeConstraintAutoTray;
    }
}

PdPaperSizeConstraint_e PdInputSlotConstraint(PdCoreData const& core, PdInputSlot_e slot) {
    switch (slot) {
        case PdInputSlot_e::kTray1:
            // Here and for tray 2 only kThick7 has its own list; trays 3 to 5 and the bypass tray
            // ignore weight.
            return core.Member<DtMediaWeightTray1>() == PdMediaWeightTray1_e::kThick7
                       ? PdPaperSizeConstraintTray1Thick7
                       : PdPaperSizeConstraintTray1;
        case PdInputSlot_e::kTray2:
            return core.Member<DtMediaWeightTray2>() == PdMediaWeightTray2_e::kThick7
                       ? PdPaperSizeConstraintTray2Thick7
                       : PdPaperSizeConstraintTray2;
        case PdInputSlot_e::kTray3:
            return PdPaperSizeConstraintTray3;
        case PdInputSlot_e::kTray4:
            return PdPaperSizeConstraintTray4;
        case PdInputSlot_e::kTray5:
            return PdPaperSizeConstraintTray5;
        case PdInputSlot_e::kMBT:
            return PdPaperSizeConstraintMBT;
        default:
            return PdAutoTrayConstraint(core.Member<DtMediaWeightAuto>().Enum());
    }
}
