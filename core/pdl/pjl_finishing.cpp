/*
 * Turns the finishing settings of a core data record into PJL header lines, and builds the
 * comma-separated text for one per-page set. A converter first asks PjlRecordToWrite for the
 * record to read and does nothing when it gets null; usually it then looks up a key for its
 * feature, and a missing key also ends the work. Lines are appended to the caller's string in a
 * fixed order. Several lines depend on more than one setting, so a converter may read features
 * other than the one that owns its key. No state is kept between calls.
 */
#include "core/pdl/pjl_finishing.h"
#include "core/pdl/pjl_word_table.h"

#include <cstddef>
#include <cstring>

#include "core/pdl/corner_staple.h"
#include "core/pdl/pjl_set_line.h"
#include "core/pdl/pjl_tray_media_words.h"
#include "core/pdl/pjl_value_words.h"

namespace {

// The PJL code of option `value` of the feature; null past the options.
char const* OptionCode(PdEnumFeature const& feature, unsigned value) {
    // Both limits must hold before the index is used. A stored value can lie past the options, as
    // staple value 8 does, and the null lets the caller drop the line.
    if (value >= feature.optionCount || value >= PdEnumFeature::MaxOptions) return nullptr;
    return feature.options[value].entries.pjl;
}

// "M," and the lengths in their PJL unit, joined by ",".
template <typename... Lengths>
std::string Measured(Lengths... lengths) {
    // The fold runs left to right, so the arguments keep their order: 2100 and 2970 give
    // "M,2100,2970". Each argument also keeps its own type, which lets a margin of -5 come out as
    // "M,-5".
    std::string text = "M";
    ((text += "," + TvConvertToString(lengths)), ...);
    return text;
}

// Writes one ring-binding face line; the enum's number is the index into the feature's options.
// Nothing is written when the job kind has no key, the number is past the options or ring binding
// is off, because a face setting can stay in the record while ring binding is off.
template <typename E>
void ConvertPrintedSide(PdEnumFeature const& feature, E side, PdCoreData const& record,
                        std::string& out, PjlJobKind kind) {
    char const* key = PjlKeyFor(feature.entries, kind);
    auto const number = PdNumberOf(side);
    if (key == nullptr || number >= feature.optionCount) return;
    if (!PjlIsTrue<DtRingBinding>(record)) return;
    if (char const* code = OptionCode(feature, number)) PjlAddLine(out, key, code);
}

// Writes the page count only while its switch `on` is set, so a count that belongs to a
// switched-off setting stays out of the header. The booklet and the divide-output converters share
// this, each with its own entries, switch and count.
void ConvertPageLoop(PdPdlLanguages const& entries, bool on, unsigned short pages, std::string& out,
                     PjlJobKind kind) {
    char const* key = PjlKeyFor(entries, kind);
    if (key != nullptr && on) PjlAddLine(out, key, TvConvertToString(pages));
}

// Tab 1 and tab 2 have separate counts in the record. Any other tab value means no tab and gives
// "NONE", so the field is never left empty.
std::string TabField(PdTPPSTabType_e tab, PdCoreData const& record) {
    if (tab != PdTPPSTabType_e::kTab1 && tab != PdTPPSTabType_e::kTab2) return "NONE";
    const unsigned short count = tab == PdTPPSTabType_e::kTab1 ? PjlValue<DtTab1NumOfTabs>(record)
                                                               : PjlValue<DtTab2NumOfTabs>(record);
    // The number is added only from two tabs up: a count of 5 gives "TAB5", while 1 or 0 gives
    // plain "TAB".
    return count >= 2 ? "TAB" + TvConvertToString(count) : "TAB";
}

// The per-page entry's codes as PJL words, by code; a code past a table is "THRU".
constexpr char const* kPrintTypeWords[] = {"THRU", "BLANK", "BLANK", "PRINT", "PRINT", "PRINT"};
// Indexed by the same print type as the table above, so the two must stay in step: code 4 reads
// "PRINT" there and "ON" here.
constexpr char const* kDuplexWords[] = {"THRU", "OFF", "OFF", "OFF", "ON", "OFF"};
// These codes are not those of DtPunch: two holes are code 2 here but value 1 in the job's punch
// setting.
constexpr char const* kPunchWords[] = {"THRU", "OFF", "2", "3", "4", "10"};
// The corner staple's side is the binding's.
constexpr PdPPSStaple_e kCornerStaple = PdPPSStaple_e::k1Staple;
// The position is the code, so entries cannot be reordered. The corner staple is never looked up
// here, as StapleWord answers for it first.
constexpr char const* kStapleWords[] = {
    "THRU",           "OFF",       "LEFT1POINT",      "RIGHT1POINT",
    nullptr,          "ANY2POINT", "ANY2POINTPITCH3", "ANY2POINTPITCH2",
    "ANY2POINTPITCH1"};

// Takes the table by reference so that its length N stays part of the type and reaches PjlWordAt;
// a plain pointer would lose it.
template <std::size_t N, typename E>
char const* WordOf(char const* const (&words)[N], E value) {
    return PjlWordAt(words, value, "THRU");
}

// The corner staple has no fixed word, because its side follows the record's binding. The
// PerPagePjl answer can differ from the job line's: with binding 2 a per-page set reads
// LEFT1POINT, while the job's FINISH line reads RIGHT1POINT.
char const* StapleWord(PdPPSStaple_e staple, PdCoreData const& record) {
    if (staple != kCornerStaple) return WordOf(kStapleWords, staple);
    return PdCornerStaple(PjlValue<DtBinding>(record), PdCornerStapleOutput_e::PerPagePjl) ==
                   PdStaple_e::k1StapleRight
               ? "RIGHT1POINT"
               : "LEFT1POINT";
}

}  // namespace

// Combines two settings into up to four lines. The staple picks the finish word and the pitch; a
// saddle stitch then replaces the finish word but leaves the pitch. Staple 7 with four stitches
// gives FINISH=CENTER4POINT, STAPLEPITCH=LEVEL1, STITCH=SADDLE and STITCHNUM=4.
void ConvertPjlStaple(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                      PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfStaple.entries, kind);
    if (record == nullptr || key == nullptr) return;
    auto const staple = PjlValue<DtStaple>(*record);
    // Only the single staple depends on the binding: binding 0 gives the left staple, 1 and 2 the
    // right one. Other values pass through unchanged.
    PdStaple_e const finishOption =
        staple == PdStaple_e::k1Staple
            ? PdCornerStaple(PjlValue<DtBinding>(*record), PdCornerStapleOutput_e::JobPjl)
            : staple;
    char const* finish = OptionCode(gc_dfStaple, PdNumberOf(finishOption));
    // Only the three two-staple options have a pitch; null keeps STAPLEPITCH out of the header.
    char const* pitch = staple == PdStaple_e::k2StaplesWide     ? "LEVEL3"
                        : staple == PdStaple_e::k2StaplesNormal ? "LEVEL2"
                        : staple == PdStaple_e::k2StaplesNarrow ? "LEVEL1"
                                                                : nullptr;
    char const* stitchCount = nullptr;
    // This must follow the staple's choice, because it overwrites `finish`. A stitched job
    // therefore gets its FINISH line even when the staple value has no code.
    switch (PjlValue<DtStitch>(*record)) {
        case PdStitch_e::k2Positions:
            finish = "CENTER";
            stitchCount = "2";
            break;
        case PdStitch_e::k4Positions:
            finish = "CENTER4POINT";
            stitchCount = "4";
            break;
        default:
            break;
    }
    // Each text is tested on its own, so a staple past the options without a stitch writes nothing
    // at all.
    if (finish != nullptr) PjlAddLine(*out, key, finish);
    if (pitch != nullptr) PjlAddLine(*out, "STAPLEPITCH", pitch);
    if (stitchCount == nullptr) return;
    PjlAddLine(*out, "STITCH", "SADDLE");
    PjlAddLine(*out, "STITCHNUM", stitchCount);
}

// Writes the on/off word and then the hole count, if there is one. Punch 1 gives PUNCH=ON and
// PUNCHNUM=2, while punch 0 gives PUNCH=OFF alone.
void ConvertPjlPunch(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                     PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfPunch.entries, kind);
    if (record == nullptr || key == nullptr) return;
    auto const punch = PjlValue<DtPunch>(*record);
    char const* text = PjlCodeOf(gc_dfPunch, punch);
    // Leaving here also skips the hole count, so PUNCHNUM never appears without its PUNCH line.
    if (text == nullptr) return;
    PjlAddLine(*out, key, text);
    // Indexed by the punch number, with null for no punch. The size is tested before the lookup,
    // so a larger number cannot read past the end.
    static char const* const kHoles[] = {nullptr, "2", "3", "4", "10"};
    auto const holes = PdNumberOf(punch);
    if (holes < std::size(kHoles) && kHoles[holes] != nullptr)
        PjlAddLine(*out, "PUNCHNUM", kHoles[holes]);
}

// The whole record goes to the helper along with the side, because the ring-binding switch is read
// from it.
void ConvertPjlPrintedSideFirst(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertPrintedSide(gc_dfPrintedSideFirst, PjlValue<DtPrintedSideFirst>(*record), *record,
                           *out, kind);
}

// Differs from the first side only in feature and field, so both faces obey the same ring-binding
// rule.
void ConvertPjlPrintedSideLast(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                               PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertPrintedSide(gc_dfPrintedSideLast, PjlValue<DtPrintedSideLast>(*record), *record,
                           *out, kind);
}

// Joins the fold's base word and a direction ending: fold 1 with the outside direction gives
// CENTERFOLDOUT. A fold past the options has no base word and writes no line.
void ConvertPjlFold(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfFold.entries, kind);
    if (record == nullptr || key == nullptr) return;
    auto const fold = PjlValue<DtFold>(*record);
    char const* base = OptionCode(gc_dfFold, PdNumberOf(fold));
    if (base == nullptr) return;
    std::string text = base;
    // No fold and Z-fold ignore the stored direction. The multi centre fold marks only the
    // outside: fold 8 gives MULTICENTERFOLD for inside and MULTICENTERFOLDOUT for outside, where a
    // letter fold would take IN.
    if (fold != PdFold_e::kNone && fold != PdFold_e::kZFold) {
        if (PjlValue<DtFoldDirection>(*record) == PdFoldDirection_e::kOutside)
            text += "OUT";
        else if (fold != PdFold_e::kMultiCenterFold)
            text += "IN";
    }
    PjlAddLine(*out, key, text);
}

// The job kind is unnamed because it plays no part: PjlKeyOf takes only the entries, so any kind
// gets the same lines.
void ConvertPjlCrease(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                      PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfCrease.entries);
    if (record == nullptr || key == nullptr) return;
    auto const crease = PjlValue<DtCrease>(*record);
    PjlAddLine(*out, key, crease != PdCrease_e::kOff ? "ON" : "OFF");
    // The options count the crease lines.
    const unsigned count = crease <= PdCrease_e::k4Pieces ? PdNumberOf(crease) : 0;
    // The count also bounds the loop over the four positions below. A crease value past k4Pieces
    // became 0 and stops here.
    if (count == 0) return;
    PjlAddLine(*out, "CREASELINE", TvConvertToString(count));
    // All four positions are read, though only the first `count` are written. Stored values are
    // rounded to the PJL unit: 148500 becomes 149 and 123456 becomes 123.
    const unsigned positions[] = {
        PjlUnits<DtCreasePosition1Value>(*record), PjlUnits<DtCreasePosition2Value>(*record),
        PjlUnits<DtCreasePosition3Value>(*record), PjlUnits<DtCreasePosition4Value>(*record)};
    // Keys count from 1 and the array from 0, so two creases write CREASEPOSITION1 and
    // CREASEPOSITION2.
    for (unsigned i = 0; i < count; ++i)
        PjlAddLine(*out, "CREASEPOSITION" + TvConvertToString(i + 1), Measured(positions[i]),
                   PjlQuoteAlways);
}

// Writes the slit word and three measures. The measures do not depend on the word, so they are
// there even with SLIT=OFF.
void ConvertPjlSlit(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfSlit.entries);
    if (record == nullptr || key == nullptr) return;
    // Decides two things below: whether the perfect-bind slit switch counts, and which pair of
    // positions is used.
    const bool perfectBinding = PjlValue<DtPerfectBindMode>(*record) != PdPerfectBindMode_e::kNone;
    char const* slit = "OFF";
    switch (PjlValue<DtSlit>(*record)) {
        case PdSlit_e::kAll:
            slit = "ALLPAGES";
            break;
        case PdSlit_e::kFirstOnly:
            slit = "COVERONLY";
            break;
        default:
            // An explicit all or first-only choice wins over this switch. With slit 0 and the
            // switch set, the word is COVERONLY under perfect binding and OFF without it.
            if (perfectBinding && PjlIsTrue<DtPerfectBindSlit>(*record)) slit = "COVERONLY";
            break;
    }
    PjlAddLine(*out, key, slit);
    const unsigned top = perfectBinding ? PjlUnits<DtPerfectBindSlitPositionTop>(*record)
                                        : PjlUnits<DtSlitPositionTop>(*record);
    const unsigned bottom = perfectBinding ? PjlUnits<DtPerfectBindSlitPositionBottom>(*record)
                                           : PjlUnits<DtSlitPositionBottom>(*record);
    PjlAddLine(*out, "SLITPOSITION1", Measured(top), PjlQuoteAlways);
    PjlAddLine(*out, "SLITPOSITION2", Measured(bottom), PjlQuoteAlways);
    // The margin is shared by both cases and may be negative: -5000 is written as "M,-5".
    PjlAddLine(*out, "BODYSLITPOSITIONOFFSET", Measured(PjlUnits<DtSlitMargin>(*record)),
               PjlQuoteAlways);
}

// Width comes before height, and both are taken from the same source. Any choice other than the
// paper profile uses the custom size.
void ConvertPjlPerfectBindPaperSize(PjlPairs const* pairs, PdCoreData* recordToSet,
                                    std::string* out, PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfPerfectBindPaperSize.entries);
    if (record == nullptr || key == nullptr) return;
    const bool profile =
        PjlValue<DtPerfectBindPaperSize>(*record) == PdPerfectBindPaperSize_e::kPaperProfile;
    const unsigned width = profile ? PjlUnits<DtPerfectBindPaperProfileWidth>(*record)
                                   : PjlUnits<DtPerfectBindCustomPageSizeWidth>(*record);
    const unsigned height = profile ? PjlUnits<DtPerfectBindPaperProfileHeight>(*record)
                                    : PjlUnits<DtPerfectBindCustomPageSizeHeight>(*record);
    PjlAddLine(*out, key, Measured(width, height));
}

// Collation picks the key, not the value: 12 sorted copies give QTY=12, any other collation
// COPIES=12. No feature key is looked up here, so the job kind is tested directly to keep the line
// out of other kinds.
void ConvertPjlNumCopies(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                         PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr || !PdIsPjlModeActive(kind, PdPdlLanguages::PjlOtherJobs)) return;
    PjlAddLine(*out, PjlValue<DtCollate>(*record) == PdCollate_e::kSort ? "QTY" : "COPIES",
               TvConvertToString(PjlValue<DtNumCopies>(*record)));
}

void ConvertPjlBookletSplittingPages(PjlPairs const* pairs, PdCoreData* recordToSet,
                                     std::string* out, PdCoreData const* recordToWrite,
                                     PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertPageLoop(gc_dfBookletSplittingPages.entries, PjlIsTrue<DtBookletSplitting>(*record),
                        PjlValue<DtBookletSplittingPages>(*record), *out, kind);
}

// Independent of the booklet converter: with both switches on, each writes a PAGELOOP line with
// its own count.
void ConvertPjlDivideOutputPages(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertPageLoop(gc_dfDivideOutputPages.entries, PjlIsTrue<DtDivideOutput>(*record),
                        PjlValue<DtDivideOutputPages>(*record), *out, kind);
}

void ConvertPjlOffset(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                      PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfOffsetCopies.entries);
    if (record == nullptr || key == nullptr) return;
    const bool copies = PjlIsTrue<DtOffsetCopies>(*record);
    const bool pages = PjlIsTrue<DtOffsetPages>(*record);
    // Page offset alone also writes this line, with a fixed 1, because the stored count belongs to
    // the copies switch. Page offset by 5 gives COPIESOFFSET=1 and SHEETSOFFSET=5.
    if (copies || pages)
        PjlAddLine(*out, key,
                   copies ? TvConvertToString(PjlValue<DtOffsetCopiesCount>(*record)) : "1");
    if (pages)
        PjlAddLine(*out, "SHEETSOFFSET", TvConvertToString(PjlValue<DtOffsetPagesCount>(*record)));
    // Unlike the lines above, this one depends on the job kind, and it is written even when both
    // switches are off.
    if (PdIsPjlModeActive(kind, PdPdlLanguages::PjlOtherJobs))
        PjlAddLine(*out, "JOBOFFSET", copies || pages ? "ON" : "OFF");
}

// The fields have no names, so their order is their meaning, and a setting that does not apply
// still gives a word such as NONE or THRU. An empty result means that the input was refused.
std::string PjlPerPageSetValue(PdPPSPrintType_e printType, char const* bindingWord, int tray,
                               PdTPPSTabType_e tab, PdPPSStaple_e staple, PdPPSPunch_e punch,
                               PdPPSFinishStapling_e last, char const* pages,
                               PdCoreData const& record, PdMediaData const* media) {
    if (bindingWord == nullptr || *bindingWord == '\0') return {};
    // The null test comes first because strlen needs a string. The limit is inclusive: 130 bytes
    // pass, 131 do not.
    if (pages == nullptr || std::strlen(pages) > kMaxPerPageSetPages) return {};
    std::string value = WordOf(kPrintTypeWords, printType);
    // The loop can deduce the list only if its elements share one type, hence std::string around
    // the plain words. The print type is used twice: double-sided gives PRINT as the first field
    // and ON as the third.
    for (std::string const& field :
         {std::string(bindingWord), std::string(WordOf(kDuplexWords, printType)), PjlTrayWord(tray),
          PjlTrayMediaTypeWord(tray, record, media), PjlTrayMediaWeightWord(tray, record, media),
          PjlTrayMediaColorWord(tray, record, media), PjlTrayPrepunchedWord(tray, record, media),
          TabField(tab, record), std::string(StapleWord(staple, record)),
          std::string(WordOf(kPunchWords, punch)),
          std::string(last == PdPPSFinishStapling_e::kOn ? "END" : "CONT"), std::string(pages)})
        value += "," + field;
    return value;
}

void AppendPjlPerPageSetValue(PdPPSPrintType_e printType, char const* bindingWord, int tray,
                              PdTPPSTabType_e tab, PdPPSStaple_e staple, PdPPSPunch_e punch,
                              PdPPSFinishStapling_e last, char const* pages,
                              PdCoreData const& record, PdMediaData const* media,
                              std::list<std::string>& values) {
    // A refused set leaves the list as it was, so callers can append without testing the input
    // first.
    std::string value = PjlPerPageSetValue(printType, bindingWord, tray, tab, staple, punch, last,
                                           pages, record, media);
    if (!value.empty()) values.push_back(std::move(value));
}
