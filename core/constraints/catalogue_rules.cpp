/*
 * Tests whether an installed accessory is one of the models a catalogue rule names, by reading the
 * accessory's model number and looking up its bit in the rule's mask.
 */
#include "core/constraints/catalogue_rules.h"

namespace pd_catalogue {

namespace {

unsigned Model(Accessory accessory, PdInstallableOptions const& options) {
    switch (accessory) {
        case Accessory::MultiFolder:
            return options.Member<DtMultiFolder>().Val();
        case Accessory::Stacker:
            return options.Member<DtStacker>().Val();
        case Accessory::SaddleStitcher:
            return options.Member<DtSaddleStitcher>().Val();
        case Accessory::Stapler:
            return options.Member<DtStapler>().Val();
        case Accessory::PunchUnit:
            return options.Member<DtPunchUnit>().Val();
        case Accessory::PaperSources:
            return options.Member<DtPaperSources>().Val();
        case Accessory::PostInserter:
            return options.Member<DtPostInserter>().Val();
        case Accessory::SaddleUnit:
            return options.Member<DtSaddleUnit>().Val();
        case Accessory::Always:
            break;
    }
    return 0;
}

}  // namespace

bool Holds(Test const& test, PdInstallableOptions const* options) {
    // Comes before the null check, so that unconditional rules hold even when no options are
    // known.
    if (test.accessory == Accessory::Always) return true;
    if (!options) return false;
    const unsigned model = Model(test.accessory, *options);
    // The mask has 16 bits, so higher model numbers cannot match. Models 1 and 3 give the mask 10:
    // shifted by 3 it leaves 1, which holds, and shifted by 2 it leaves 2, whose lowest bit is
    // clear.
    return model < 16 && (test.models >> model & 1u) != 0;
}

}  // namespace pd_catalogue
