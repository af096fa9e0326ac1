#include "filter/job_choices.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/constraints/constrained_set.h"
#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/pdl/ppd_choice_value.h"
#include "core/pdl/ppd_code.h"
#include "core/pdl/ppd_code_changes.h"

namespace {

constexpr char kInstallableOptionsGroup[] = "InstallableOptions";

struct MarkedChoice {
    float order;
    char const* keyword;
    char const* choice;
};

using StatedChoices = std::map<std::string, std::string, std::less<>>;

StatedChoices ChoicesOf(PdCoreData const& record) {
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    return StatedChoices(pairs.begin(), pairs.end());
}

// A standard attribute or PPD option the job (or its queue) asked for, what it asked, and what
// became of it.
struct Asked {
    std::string name;
    std::string value;
    std::string ruleSet;    // the setting whose rules ran when it was taken in
    bool held = false;      // the record stated it right after
    std::string changedBy;  // the first later choice after which the record no longer did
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
        if (std::strcmp(group.name, kInstallableOptionsGroup) == 0) continue;
        CollectOptions(group.options, group.num_options, options);
        for (int s = 0; s < group.num_subgroups; ++s) {
            CollectOptions(group.subgroups[s].options, group.subgroups[s].num_options, options);
        }
    }
    return options;
}

// A default of the queue's PPD that an administrator changed: taken into the driver's default
// record, which the shipped PPD restates, it changes the record.
bool IsQueueDefault(MarkedChoice const& marked) {
    auto const value = PdFindPpdChoiceValue(marked.keyword, marked.choice);
    if (!value) return false;
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    SetChoice(record, *value, changed);
    return std::memcmp(&record, &PdGetCoreDefaults(), sizeof(record)) != 0;
}

// The marked choices in order dependency: the queue's defaults, those that CUPS marked for a
// standard attribute of the job ("finishings", "print-color-mode"), and those the job names.
struct MarkedChoices {
    std::vector<MarkedChoice> queue;
    std::vector<MarkedChoice> attributes;
    std::vector<MarkedChoice> job;
};

MarkedChoices CollectMarked(ppd_file_t* ppd, PdCoreData const& record, int count,
                            cups_option_t* options) {
    MarkedChoices marked;
    StatedChoices const stated = ChoicesOf(record);
    for (ppd_option_t* option : UserOptions(ppd)) {
        ppd_choice_t const* choice = ppdFindMarkedChoice(ppd, option->keyword);
        if (choice == nullptr) continue;
        auto const statedChoice = stated.find(option->keyword);
        bool const restates =
            statedChoice != stated.end() && statedChoice->second == choice->choice;
        MarkedChoice const entry{option->order, option->keyword, choice->choice};
        if (cupsGetOption(option->keyword, count, options) != nullptr) {
            if (!restates) marked.job.push_back(entry);
        } else if (std::strcmp(choice->choice, option->defchoice) != 0) {
            if (!restates) marked.attributes.push_back(entry);
        } else if (statedChoice != stated.end() && !restates && IsQueueDefault(entry)) {
            marked.queue.push_back(entry);
        }
    }
    auto const byOrder = [](MarkedChoice const& a, MarkedChoice const& b) {
        return a.order < b.order;
    };
    for (auto* list : {&marked.queue, &marked.attributes, &marked.job})
        std::stable_sort(list->begin(), list->end(), byOrder);
    return marked;
}

class AskedChoices;
void ApplyMarked(PdCoreData& record, std::vector<MarkedChoice> const& choices,
                 std::list<PdDataTraitReference>& changed, AskedChoices& log, bool asked);

bool IsPortrait(PdCoreData const& record) {
    return record.Member<DtOrientation>().Enum() == PdOrientation_e::kPort;
}

// The "sides" value the record prints with.
std::string SidesOf(PdCoreData const& record) {
    if (record.Member<DtDuplex>().Enum() == PdDuplex_e::kFalse) return "one-sided";
    bool const left = record.Member<DtBinding>().Enum() == PdBinding_e::kLeft ||
                      record.Member<DtBinding>().Enum() == PdBinding_e::kRight;
    return left == IsPortrait(record) ? "two-sided-long-edge" : "two-sided-short-edge";
}

std::string ColorModeOf(PdCoreData const& record) {
    return record.Member<DtColorMode>().Enum() == PdColorMode_e::kGrayScale ? "monochrome"
                                                                            : "color";
}

// Long-edge binding of a portrait page is at its left, of a landscape page at its top.
void ApplySides(PdCoreData& record, char const* sides, std::list<PdDataTraitReference>& changed) {
    if (sides == nullptr) return;
    bool const portrait = IsPortrait(record);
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
// says something the record does not: "Auto" and "Color" both print in colour. Into a kept
// record "color" is the user's own word, and takes a kept grey scale back to colour.
void ApplyColorMode(PdCoreData& record, char const* mode, std::list<PdDataTraitReference>& changed,
                    PdQueueDefaults_e queueDefaults) {
    if (mode == nullptr) return;
    bool const grey = record.Member<DtColorMode>().Enum() == PdColorMode_e::kGrayScale;
    if (std::strcmp(mode, "monochrome") == 0) {
        PdConstrainedSet<DtColorMode>(record, PdColorMode_e::kGrayScale, &changed, nullptr,
                                      PdConstrainedSetFlagsNone, nullptr);
    } else if (std::strcmp(mode, "color") == 0 && grey &&
               queueDefaults == PdQueueDefaults_e::Leave) {
        PdConstrainedSet<DtColorMode>(record, PdColorMode_e::kAuto, &changed, nullptr,
                                      PdConstrainedSetFlagsNone, nullptr);
    }
}

// The printer options that say more exactly what a standard attribute says.
struct AttributeOptions {
    std::string_view attribute;
    std::string_view options[2];
};
constexpr AttributeOptions kAttributeOptions[] = {
    {"sides", {"VUDuplex", "VUBinding"}},
    {"print-color-mode", {"VUColorMode", {}}},
};

bool Details(std::string_view option, std::string_view attribute) {
    for (auto const& row : kAttributeOptions) {
        if (row.attribute != attribute) continue;
        for (std::string_view const detail : row.options)
            if (!detail.empty() && detail == option) return true;
    }
    return false;
}

// Whether a later choice overrides an earlier one: the same name, a printer option over the
// standard attribute it details, or the attribute over a kept printer option it details.
bool Overrides(Asked const& later, Asked const& earlier) {
    return later.name == earlier.name || Details(later.name, earlier.name) ||
           Details(earlier.name, later.name);
}

// What the record states for an attribute or option asked for; empty when it states none.
std::string StatedValue(PdCoreData const& record, StatedChoices const& stated,
                        std::string const& name) {
    if (name == "sides") return SidesOf(record);
    if (name == "print-color-mode") return ColorModeOf(record);
    auto const found = stated.find(name);
    return found != stated.end() ? found->second : std::string();
}

// The choices taken into the record in their order, each watched for the choice after which the
// record no longer states it.
class AskedChoices {
public:
    // `name`=`value` was taken in through the rules of `ruleSet`; `asked` when the job or its
    // queue asked for it, rather than CUPS for a standard attribute.
    void Taken(PdCoreData const& record, std::string const& name, std::string const& value,
               std::string const& ruleSet, bool asked) {
        bool const watching = std::any_of(m_asked.begin(), m_asked.end(), [](Asked const& a) {
            return a.held && a.changedBy.empty();
        });
        if (!watching && !asked) return;
        StatedChoices const stated = ChoicesOf(record);
        for (Asked& earlier : m_asked) {
            if (earlier.held && earlier.changedBy.empty() &&
                StatedValue(record, stated, earlier.name) != earlier.value)
                earlier.changedBy = name + "=" + value;
        }
        if (!asked) return;
        m_asked.push_back({name, value, ruleSet, StatedValue(record, stated, name) == value, {}});
    }

    // The choices the record states, which the user kept from an earlier job: a later choice's
    // rule that changes one of them is said as for a choice asked for.
    void Kept(PdCoreData const& record) {
        for (auto const& [name, value] : ChoicesOf(record))
            m_asked.push_back({name, value, name, true, {}});
    }

    // One line for each choice the record does not state in the end and no later choice
    // overrides, with the choice whose rule changed it or else the rules that refused it.
    std::vector<std::string> Refused(PdCoreData const& record) const {
        StatedChoices const stated = ChoicesOf(record);
        std::vector<std::string> refused;
        for (auto entry = m_asked.begin(); entry != m_asked.end(); ++entry) {
            bool const overridden = std::any_of(entry + 1, m_asked.end(), [&](Asked const& later) {
                return Overrides(later, *entry);
            });
            std::string const result = StatedValue(record, stated, entry->name);
            // A choice the record does not state (the tray) cannot be told apart.
            if (overridden || result.empty() || result == entry->value) continue;
            std::string const cause = entry->held && !entry->changedBy.empty()
                                          ? "the rule of " + entry->changedBy
                                          : "the rules of " + entry->ruleSet;
            refused.push_back(PdChangeLine(entry->name, entry->value, result, cause));
        }
        return refused;
    }

private:
    std::vector<Asked> m_asked;
};

void ApplyMarked(PdCoreData& record, std::vector<MarkedChoice> const& choices,
                 std::list<PdDataTraitReference>& changed, AskedChoices& log, bool asked) {
    for (MarkedChoice const& marked : choices) {
        if (auto const value = PdFindPpdChoiceValue(marked.keyword, marked.choice)) {
            SetChoice(record, *value, changed);
            log.Taken(record, marked.keyword, marked.choice, value->member->name, asked);
        }
    }
}

}  // namespace

std::vector<std::string> ApplyJobChoices(PdCoreData& record, ppd_file_t* ppd, int count,
                                         cups_option_t* options,
                                         std::list<PdDataTraitReference>& changed,
                                         PdQueueDefaults_e queueDefaults) {
    MarkedChoices const marked =
        ppd != nullptr ? CollectMarked(ppd, record, count, options) : MarkedChoices{};
    AskedChoices log;
    if (queueDefaults == PdQueueDefaults_e::Take)
        ApplyMarked(record, marked.queue, changed, log, true);
    else
        log.Kept(record);
    // Said through the attribute that marked them.
    ApplyMarked(record, marked.attributes, changed, log, false);
    char const* sides = cupsGetOption("sides", count, options);
    ApplySides(record, sides, changed);
    if (sides != nullptr &&
        (std::strcmp(sides, "one-sided") == 0 || std::strcmp(sides, "two-sided-long-edge") == 0 ||
         std::strcmp(sides, "two-sided-short-edge") == 0))
        log.Taken(record, "sides", sides, "Duplex", true);
    char const* mode = cupsGetOption("print-color-mode", count, options);
    ApplyColorMode(record, mode, changed, queueDefaults);
    if (mode != nullptr &&
        (std::strcmp(mode, "monochrome") == 0 ||
         (std::strcmp(mode, "color") == 0 && queueDefaults == PdQueueDefaults_e::Leave)))
        log.Taken(record, "print-color-mode", mode, "ColorMode", true);
    ApplyMarked(record, marked.job, changed, log, true);
    return log.Refused(record);
}

void ApplyJobCopies(PdCoreData& record, char const* copies,
                    std::list<PdDataTraitReference>& changed) {
    if (copies == nullptr) return;
    char const* end = copies + std::strlen(copies);
    unsigned int count = 0;
    auto const read = std::from_chars(copies, end, count);
    if (read.ec != std::errc() || read.ptr != end || count < gc_dfNumCopies.minimum ||
        count > gc_dfNumCopies.maximum)
        return;
    PdConstrainedSet<DtNumCopies>(record, static_cast<typename DtNumCopies::ConstMember_t>(count),
                                  &changed, nullptr, PdConstrainedSetFlagsNone, nullptr);
}
