/*
 * Builds PostScript text that stores a record's settings in a dictionary, one put statement per
 * entry. WritePostScriptSettingsDict picks the entries by mode and passes a single flag through
 * all the statement writers, so the dictionary prelude comes out once, before the first statement.
 * The helpers above it each turn members of the record into one PostScript value, applying
 * fallbacks for values out of range or not set. Tray media goes through a table of member
 * descriptors built on first use, so one routine can write every tray. When a main paper profile
 * is active, its media replaces that of the tray chosen as input slot.
 */
#include "core/pdl/settings_dict.h"

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/features/feature_definitions.h"
#include "core/model/core_texts.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/paper_conversions.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"
#include "core/pdl/nup_procs.h"
#include "core/pdl/postscript_statements.h"
#include "core/serial/core_data_version_string.h"
#include "util/string_convert.h"
#include "util/tv_math.h"
#include "util/unit_factors.h"

namespace {

constexpr unsigned int kFullMode = 0;
constexpr unsigned int kOverridesMode = 1;

// Indexed by the stored number of DtPerfectBindMode, so the order is fixed: 3 gives /1in1L. The
// slashes belong to the values, which makes them PostScript literal names.
constexpr char const* kPerfectBindModes[] = {"/None",  "/Blank", "/1in1P",
                                             "/1in1L", "/2in1",  "/3in1"};

char const* Bool(bool value) { return value ? "true" : "false"; }

// Numbers past the table fall back to /None instead of reading beyond it; with six entries, 6 is
// the first to do so.
std::string PerfectBindMode(PdCoreData const& record) {
    unsigned int const mode = record.Member<DtPerfectBindMode>().Val();
    return mode < std::size(kPerfectBindModes) ? kPerfectBindModes[mode] : "/None";
}

// Rounds to the nearest tenth: a stored custom width of 1000499 becomes 1000, and 2000500 becomes
// 2001.
unsigned int ToTenths(unsigned int stored, PdRangeFeature<unsigned int> const& feature) {
    return TvConvertFactor(stored, feature.unitFactor, kTenthsOfMillimetre);
}

// The custom output size in tenths of a millimetre, shorter side first; "" when the output
// size is not custom.
std::string CustomOutputSize(PdCoreData const& record) {
    unsigned int target = record.Member<DtTargetPaperSize>().Val();
    unsigned int width = ToTenths(record.Member<DtCustomTargetPaperSizeWidth>().Val(),
                                  gc_dfCustomTargetPaperSizeWidth);
    unsigned int height = ToTenths(record.Member<DtCustomTargetPaperSizeHeight>().Val(),
                                   gc_dfCustomTargetPaperSizeHeight);
    // With this target the size comes from the main paper profile, so target, width and height are
    // all replaced and the custom size members are ignored. Without a selected profile there is no
    // size to report.
    if (target == PdNumberOf(PdTargetPaperSize_e::kPaperProfile)) {
        if (record.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone)
            return {};
        auto const size =
            PdEnumOfNumber<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val());
        // Page sizes and target sizes are numbered separately. Mapping the profile's size to a
        // target lets the single custom check below serve both routes.
        target = static_cast<unsigned int>(PdPageSizeToTargetPaperSize(size));
        width =
            ToTenths(record.Member<DtMainPaperProfileWidth>().Val(), gc_dfMainPaperProfileWidth);
        height =
            ToTenths(record.Member<DtMainPaperProfileHeight>().Val(), gc_dfMainPaperProfileHeight);
    }
    // For a listed size the width and height computed above are simply dropped.
    if (target != PdNumberOf(kCustomTargetPaperSize)) return {};
    // Orientation does not affect this entry: 2970000 by 2100000 and the reverse both give [2100
    // 2970].
    if (width > height) std::swap(width, height);
    return "[" + TvConvertToString(width) + " " + TvConvertToString(height) + "]";
}

// A preset is in use unless colours are managed by hand or the preset is the "not set" one.
bool ColorConfigurationUsed(PdCoreData const& record) {
    // Manual management wins whatever preset is stored, so this test has to come first.
    if (record.Member<DtColorManagement>().Enum() == PdColorManagement_e::kManual) return false;
    auto const& preset = record.Member<DtColorConfigurationPresets>();
    // The first option stands for "not set", and its PDL code is what the record's text would
    // hold. Here `compare` yields true on equality, unlike strcmp, hence the negation: "OFF" gives
    // false, while "DEVICE" and an empty text give true.
    char const* notSet =
        gc_dfColorConfigurationPresets.options[0].entries.GetFirstAvailablePdlCode();
    return !preset.compare<char>(preset.Val(), notSet != nullptr ? notSet : "",
                                 DtColorConfigurationPresets::kSize);
}

// The members that describe the media of one tray, and the names its dictionary entry uses.
struct TrayMedia {
    // Holds the key and the opening of the inner dictionary; TrayLine appends the closing
    // brackets.
    char const* opening;
    // These point at member descriptors, not at values, so the same table works for any record.
    PdCoreDataMember const* type;
    PdCoreDataMember const* weight;
    PdCoreDataMember const* color;
    PdCoreDataMember const* colorName;
    PdCoreDataMember const* prepunched;
};

// The order matters twice: it must match kTrayOpenings, and position plus one is the input slot
// number that TrayConfiguration compares with. The strings are also the suffixes of the member
// names.
constexpr std::string_view sc_trays[] = {"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "MBT"};
constexpr char const* kTrayOpenings[] = {"/Tray1 << ", "/Tray2 << ", "/Tray3 << ",
                                         "/Tray4 << ", "/Tray5 << ", "/MBT << "};

// Joins the two parts into a full member name, such as "MediaType" and "Tray1" into
// "MediaTypeTray1". TrayLine dereferences the results, so every combination used in BuildTrays
// must name an existing member.
PdCoreDataMember const* Member(std::string_view stem, std::string_view tray) {
    return PdFindCoreDataMember(std::string(stem) + std::string(tray));
}

std::array<TrayMedia, std::size(sc_trays)> BuildTrays() {
    std::array<TrayMedia, std::size(sc_trays)> trays{};
    for (std::size_t i = 0; i < trays.size(); ++i) {
        trays[i] = {kTrayOpenings[i],
                    Member("MediaType", sc_trays[i]),
                    Member("MediaWeight", sc_trays[i]),
                    Member("MediaColor", sc_trays[i]),
                    Member("CustomMediaColorName", sc_trays[i]),
                    Member("MediaPrepunched", sc_trays[i])};
    }
    return trays;
}

// The lookups by name run once, on the first call; later calls reuse the same array.
std::array<TrayMedia, std::size(sc_trays)> const& Trays() {
    static auto const s_trays = BuildTrays();
    return s_trays;
}

// The PostScript code of `value` in the tray's own definition; "" when there is none.
std::string PsCode(PdCoreDataMember const& member, unsigned int value) {
    // A member that is not an enumeration has no codes, which ends in an empty string.
    PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
    if (feature == nullptr) return {};
    char const* code = GetPdlCode4Enums(*feature, value, PdPdlLanguages::PdlPostScript).first;
    return TvConvertToString(code, static_cast<std::size_t>(-1));
}

unsigned int Number(PdCoreData const& record, PdCoreDataMember const& member) {
    return static_cast<unsigned int>(PdGetMemberNumber(record, member));
}

// Writes one tray's entry. With `fromProfile` the numbers come from the main paper profile, yet
// PsCode still looks them up in the tray's own definitions, so both must number their options
// alike.
std::string TrayLine(PdCoreData const& record, TrayMedia const& tray, bool fromProfile) {
    unsigned int type = Number(record, *tray.type);
    unsigned int weight = Number(record, *tray.weight);
    unsigned int color = Number(record, *tray.color);
    char const* name = reinterpret_cast<char const*>(PdGetMemberBytes(record, *tray.colorName));
    unsigned int prepunched = Number(record, *tray.prepunched);
    if (fromProfile) {
        type = record.Member<DtMainPaperProfileMediaType>().Val();
        weight = record.Member<DtMainPaperProfileMediaWeight>().Val();
        color = record.Member<DtMainPaperProfileMediaColor>().Val();
        name = record.Member<DtMainPaperProfileCustomMediaColorName>().Val();
        prepunched = record.Member<DtMainPaperProfileMediaPrepunched>().Val();
    }
    // A custom colour counts only when it has a name; otherwise it is written as not set. The name
    // serves just for this test and does not appear in the output.
    if (color == PdNumberOf(PdMediaColorAuto_e::kCustom) && name[0] == '\0')
        color = PdNumberOf(PdMediaColorAuto_e::kNoSet);
    // The first three values get a slash because they are PostScript names. Prepunched gets none,
    // since its codes are the booleans true and false.
    return std::string(tray.opening) + "/TVQRMediaType /" + PsCode(*tray.type, type) +
           " /TVQRMediaWeight /" + PsCode(*tray.weight, weight) + " /TVQRMediaColor /" +
           PsCode(*tray.color, color) + " /TVQRMediaPrepunched " +
           PsCode(*tray.prepunched, prepunched) + " >>\r\n";
}

std::string TrayConfiguration(PdCoreData const& record) {
    // Without a profile this takes the slot value that stands for no tray, so that no tray below
    // picks up profile media.
    PdInputSlot_e const profileTray =
        record.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone
            ? kNoInputSlot
            : record.Member<DtInputSlot>().Enum();
    std::string value = "\r\n<<\r\n";
    for (std::size_t i = 0; i < Trays().size(); ++i) {
        // Slots count from 1 and the table from 0: input slot 2 matches i = 1, which is Tray2.
        // Slot 0 matches no tray, so all of them keep their own media.
        value += TrayLine(record, Trays()[i], PdNumberOf(profileTray) == i + 1);
    }
    return value + ">>";
}

}  // namespace

std::string WritePostScriptSettingsDict(PdCoreData const& record, unsigned int mode) {
    if (mode != kFullMode && mode != kOverridesMode) return {};
    bool const full = mode == kFullMode;
    // Shared by every writer call below. A new flag per call would repeat the prelude.
    bool flag = false;
    std::string text;
    if (full) {
        text +=
            WritePostScriptPutOrUndef(flag, "PDVersion", "(" + GetCoreDataVersionString() + ")");
        text += WritePostScriptPutOrUndef(flag, "TAVROPDOS", "(MacX)");
        text += WritePostScriptPutOrUndef(flag, "TVQRPBMode", PerfectBindMode(record));
        text += WritePostScriptNupProcs(flag, record);
    }
    // The stored zoom is scaled to the PostScript factor of its feature; a stored 100 is written
    // as 100.
    unsigned int const zoom =
        TvConvertFactor(static_cast<unsigned int>(record.Member<DtZoom>().Val()),
                        gc_dfZoom.unitFactor, gc_dfZoom.factors.ps);
    text += WritePostScriptPutOrUndef(flag, "Zoom", TvConvertToString(zoom));
    if (full) {
        text += WritePostScriptPutOrUndef(
            flag, "TVQRMixedOriginalMode",
            Bool(record.Member<DtMixedSize>().Enum() == PdMixedSize_e::kTrue));
        text += WritePostScriptPutOrUndef(
            flag, "TVQRCbSwJobComment",
            Bool(PdIsJobCommentUsed(record.Member<DtPIComment>(), record.Member<DtJobInfo>())));
        // Only landscape gives (Land); every other value, including numbers beyond the options,
        // gives (Port).
        text += WritePostScriptPutOrUndef(
            flag, "Orient",
            record.Member<DtOrientation>().Enum() == PdOrientation_e::kLand ? "(Land)" : "(Port)");
        std::string const outputSize = CustomOutputSize(record);
        // A size that is not custom leaves the entry out altogether, unlike the other entries,
        // which are written with a fallback value.
        if (!outputSize.empty()) text += WritePostScriptPutOrUndef(flag, "TPCS", outputSize);
        text += WritePostScriptPutOrUndef(flag, "TVQRColorConfigurationUsed",
                                          Bool(ColorConfigurationUsed(record)));
    }
    text += WritePostScriptPutOrUndef(flag, "TrayConfiguration", TrayConfiguration(record));
    return text;
}
