/*
 * Maps setting numbers to PJL words in three ways. Tray and media values index fixed tables
 * through WordAt, paper sizes take their code from the feature definitions through
 * OptionCodeOrCustom, and the remaining values are chosen by a switch or comparison. Each path
 * ends in a fallback word, so a number from a damaged or newer record still gives a valid string.
 */
#include "core/pdl/pjl_value_words.h"

#include <span>

#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

namespace {

// In this table and the three below, a word's position is its setting value. Inserting or
// reordering words changes what existing records send; a new value belongs at the end.
constexpr char const* sc_trayWords[] = {"AUTO",  "TRAY1",      "TRAY2",   "TRAY3",   "TRAY4",
                                        "TRAY5", "MANUALFEED", "PITRAY1", "PITRAY2", "PBTRAY"};
constexpr char const* kMediaTypeWords[] = {"NOSET",
                                           "PAPER",
                                           "COLORCOPY",
                                           "BOND",
                                           "COATEDGLOSSYLASER",
                                           "COATEDMATTELASER",
                                           "COATEDGLOSSYOFFSET",
                                           "COATEDMATTEOFFSET",
                                           "ENVELOPE"};
constexpr char const* kMediaWeightWords[] = {"NOSET",  "NORMAL", "THICK",  "THICK2",
                                             "THICK3", "THICK4", "THICK5", "THICK6",
                                             "THICK7", "THICK8", "THICK9"};
constexpr char const* kMediaColorWords[] = {"NOSET",  "WHITE", "BLUE",   "GOLDENROD", "GRAY",
                                            "GREEN",  "IVORY", "ORANGE", "PINK",      "RED",
                                            "YELLOW", "CREAM", "OTHER",  "USERDEFINE"};
// Must stay the position of "USERDEFINE" in kMediaColorWords, now its last entry.
constexpr int kUserDefinedColor = 13;

std::string WordAt(std::span<char const* const> words, int value, char const* fallback) {
    // The sign test comes first because the cast would turn a negative value into a large one. For
    // the nine media types, 8 gives "ENVELOPE" and 9 the fallback.
    if (value < 0 || static_cast<std::size_t>(value) >= words.size()) return fallback;
    return words[static_cast<std::size_t>(value)];
}

// The PJL code of option `value` of `feature`; "CUSTOM" when there is no such option or code.
std::string OptionCodeOrCustom(PdEnumFeature const& feature, int value) {
    const auto [code, valid] = GetPdlCode4Enums(feature, value, PdPdlLanguages::PdlPjl);
    // The null test must precede the dereference. An empty code counts as missing, so no blank
    // value reaches the PJL line.
    if (!valid || code == nullptr || *code == '\0') return "CUSTOM";
    return code;
}

}  // namespace

std::string PjlCustomFieldTypeWord(int type) {
    switch (type) {
        case 2:
            return "NUMERIC";
        case 3:
            return "TOGGLE";
        case 4:
            return "DATEANDTIME1";
        case 6:
            return "STATICSELECT";
        default:
            return "STRING";
    }
}

std::string PjlPageSizeWord(int pageSize) {
    // Answered before the lookup, so the result for this value does not depend on the feature
    // definitions.
    if (pageSize == static_cast<int>(PdNumberOf(kNoPageSize))) return "CUSTOM";
    return OptionCodeOrCustom(gc_dfPageSize, pageSize);
}

std::string PjlTargetPaperSizeWord(int size) {
    // This value needs its own answer, since the lookup's fallback would be "CUSTOM" instead of
    // "AUTO".
    if (size == static_cast<int>(PdNumberOf(kCustomTargetPaperSize))) return "AUTO";
    return OptionCodeOrCustom(gc_dfTargetPaperSize, size);
}

std::string PjlTrayWord(int tray) { return WordAt(sc_trayWords, tray, "AUTO"); }

std::string PjlMediaTypeWord(int type) { return WordAt(kMediaTypeWords, type, "NOSET"); }

std::string PjlMediaWeightWord(int weight) { return WordAt(kMediaWeightWords, weight, "NOSET"); }

std::string PjlMediaColorWord(int color, char const* customName, bool keepUserDefine) {
    // Null and empty names differ: null means the caller gave no name information and leaves 13 as
    // "USERDEFINE", while "" turns it into 0 and so "NOSET". Colours other than 13 ignore the
    // name.
    if (color == kUserDefinedColor && !keepUserDefine && customName != nullptr &&
        *customName == '\0')
        color = 0;
    return WordAt(kMediaColorWords, color, "NOSET");
}

std::string PjlOnOffWord(int value) { return value == 1 ? "ON" : "OFF"; }

std::string PjlFeedDirWord(int feedDirection) {
    // Numbers without an enumerator, such as 3, reach the default branch.
    switch (PdEnumOfNumber<PdPPSFeedDir_e>(feedDirection)) {
        case PdPPSFeedDir_e::kLongEdge:
            return "LEF";
        case PdPPSFeedDir_e::kShortEdge:
            return "SEF";
        default:
            return "AUTO";
    }
}
