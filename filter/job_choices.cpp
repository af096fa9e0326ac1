#include "filter/job_choices.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/constraints/constrained_set.h"
#include "core/pdl/ppd_choice_value.h"
#include "core/pdl/ppd_code.h"

namespace {

constexpr char sc_sInstallableOptionsGroup[] = "InstallableOptions";

struct MarkedChoice {
    float order;
    char const* keyword;
    char const* choice;
};

void SetChoice(PdCoreData& record, PdPpdChoiceValue const& value,
               std::list<PdDataTraitReference>& changed) {
    PdConstrainedSlots slots;
    slots.slots[0].pMember = value.member;
    slots.slots[0].value = {value.number, value.text.empty() ? nullptr : value.text.c_str()};
    slots.nCount = 1;
    PdConstrainedSetSlots(record, slots, &changed, nullptr, nullptr);
}

void CollectOptions(ppd_option_t* options, int count, std::vector<ppd_option_t*>& out) {
    for (int i = 0; i < count; ++i) out.push_back(&options[i]);
}

std::vector<ppd_option_t*> UserOptions(ppd_file_t* ppd) {
    std::vector<ppd_option_t*> options;
    for (int g = 0; g < ppd->num_groups; ++g) {
        ppd_group_t& group = ppd->groups[g];
        if (std::strcmp(group.name, sc_sInstallableOptionsGroup) == 0) continue;
        CollectOptions(group.options, group.num_options, options);
        for (int s = 0; s < group.num_subgroups; ++s) {
            CollectOptions(group.subgroups[s].options, group.subgroups[s].num_options, options);
        }
    }
    return options;
}

// Splits the marked choices into the queue's defaults that differ from the record and the
// choices the job names, each in order dependency.
void CollectMarked(ppd_file_t* ppd, PdCoreData const& record, int count, cups_option_t* options,
                   std::vector<MarkedChoice>& queue, std::vector<MarkedChoice>& job) {
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    std::map<std::string, std::string, std::less<>> const stated(pairs.begin(), pairs.end());
    for (ppd_option_t* option : UserOptions(ppd)) {
        ppd_choice_t const* marked = ppdFindMarkedChoice(ppd, option->keyword);
        if (marked == nullptr) continue;
        auto const statedChoice = stated.find(option->keyword);
        bool const restates =
            statedChoice != stated.end() && statedChoice->second == marked->choice;
        MarkedChoice const entry{option->order, option->keyword, marked->choice};
        if (cupsGetOption(option->keyword, count, options) != nullptr) {
            if (!restates) job.push_back(entry);
        } else if (statedChoice != stated.end() && !restates) {
            queue.push_back(entry);
        }
    }
    auto const byOrder = [](MarkedChoice const& a, MarkedChoice const& b) {
        return a.order < b.order;
    };
    std::stable_sort(queue.begin(), queue.end(), byOrder);
    std::stable_sort(job.begin(), job.end(), byOrder);
}

void ApplyMarked(PdCoreData& record, std::vector<MarkedChoice> const& choices,
                 std::list<PdDataTraitReference>& changed) {
    for (MarkedChoice const& marked : choices) {
        if (auto const value = PdFindPpdChoiceValue(marked.keyword, marked.choice)) {
            SetChoice(record, *value, changed);
        }
    }
}

// Long-edge binding of a portrait page is at its left, of a landscape page at its top.
void ApplySides(PdCoreData& record, char const* sides, std::list<PdDataTraitReference>& changed) {
    if (sides == nullptr) return;
    bool const portrait = record.Member<DtOrientation>().Val() == PdOrientation_e::kPort;
    if (std::strcmp(sides, "one-sided") == 0) {
        PdConstrainedSet<DtDuplex>(record, PdDuplex_e::kFalse, &changed, nullptr,
                                   PdConstrainedSetFlagsNone, nullptr);
        return;
    }
    bool longEdge = std::strcmp(sides, "two-sided-long-edge") == 0;
    if (!longEdge && std::strcmp(sides, "two-sided-short-edge") != 0) return;
    auto const binding = longEdge == portrait ? PdBinding_e::kLeft : PdBinding_e::kTop;
    PdMultiVals<DtDuplex, DtBinding> const values(PdDuplex_e::kTrue, binding, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr);
    PdConstrainedSet<decltype(values)>(record, values, &changed, nullptr, PdConstrainedSetFlagsNone,
                                       nullptr);
}

// CUPS sends "color" with every job that does not ask for monochrome, so only "monochrome"
// says something the record does not: "Auto" and "Color" both print in colour.
void ApplyColorMode(PdCoreData& record, char const* mode,
                    std::list<PdDataTraitReference>& changed) {
    if (mode == nullptr || std::strcmp(mode, "monochrome") != 0) return;
    PdConstrainedSet<DtColorMode>(record, PdColorMode_e::kGrayScale, &changed, nullptr,
                                  PdConstrainedSetFlagsNone, nullptr);
}

}  // namespace

void ApplyJobChoices(PdCoreData& record, ppd_file_t* ppd, int count, cups_option_t* options,
                     std::list<PdDataTraitReference>& changed) {
    std::vector<MarkedChoice> queue;
    std::vector<MarkedChoice> job;
    if (ppd != nullptr) CollectMarked(ppd, record, count, options, queue, job);
    ApplyMarked(record, queue, changed);
    ApplySides(record, cupsGetOption("sides", count, options), changed);
    ApplyColorMode(record, cupsGetOption("print-color-mode", count, options), changed);
    ApplyMarked(record, job, changed);
}
