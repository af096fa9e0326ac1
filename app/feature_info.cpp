/*
 * Walks the record's members alongside a table of steps and hands each member to the converter
 * that its step calls for. One context carries the language, the baseline, the current record, the
 * application and the output list, so the converters all work on the same data. The caller's list
 * is emptied first, and its order follows the order of the walk.
 */
#include "app/feature_info.h"

#include "app/feature_info_steps.h"

void ConvertToFeatureInfo(PrinterDriverApp& app, PdLanguage_e language, PdCoreData const& baseline,
                          PdFeatureInfoEntries& entries) {
    entries.clear();
    PdFeatureInfoContext const context{language, baseline, app.GetCoreData(), app, entries};
    std::span<PdCoreDataMember const> const members = PdGetCoreDataMembers();
    std::span<PdFeatureInfoStep const> const steps = PdGetFeatureInfoSteps();
    // Member i belongs to step i, so both tables must keep the same order; the shorter one ends
    // the walk.
    for (std::size_t i = 0; i < members.size() && i < steps.size(); ++i) {
        PdCoreDataMember const& member = members[i];
        switch (steps[i].kind) {
            case PdFeatureInfoStep_e::Nothing:
            // The second half of a pair is handed over together with the first, so its own step
            // adds nothing.
            case PdFeatureInfoStep_e::PairSecond:
                break;
            case PdFeatureInfoStep_e::Single:
                ConvertToFeatureInfoSingle(member, context);
                break;
            case PdFeatureInfoStep_e::Range:
                ConvertToFeatureInfoRange(member, context);
                break;
            case PdFeatureInfoStep_e::Array:
                ConvertToFeatureInfoArray(member, context);
                break;
            case PdFeatureInfoStep_e::Pair:
                // A pair needs a member behind it: with 10 members, a pair at index 9 is passed
                // over instead of reading index 10.
                if (i + 1 < members.size())
                    ConvertToFeatureInfoPair(member, members[i + 1], context);
                break;
            case PdFeatureInfoStep_e::Special:
                ConvertToFeatureInfoSpecial(member, steps[i].special, context);
                break;
        }
    }
}
