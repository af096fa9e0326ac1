/*
 * Writes the PJL lines for paper, output size, perfect-bind tray and orientation from a settings
 * record. Each converter first asks for the record to write and for its key, and adds nothing when
 * either is null, which is how a call that reads a header passes through without effect. The five
 * body media converters share ConvertBodyMedia and so take their values from one source, the main
 * paper profile or the input slot's tray. The others fetch their own values, and two of them may
 * add a second line that depends on the first.
 */
#include "core/pdl/pjl_media.h"

#include "core/model/custom_target_paper_size.h"
#include "core/model/final_page_size.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "core/pdl/pjl_tray_media_words.h"
#include "core/pdl/pjl_value_words.h"

namespace {

// The key of the definition for this call: in write mode, not empty, and applying to the kind
// where `testKind` says so.
char const* WriteKey(PdPdlLanguages const& entries, PjlJobKind kind, bool testKind) {
    // With the kind tested, a key can be null for one job and set for another: MEDIATYPE is
    // written for kind 2 but not for kind 1.
    return testKind ? PjlKeyFor(entries, kind) : PjlKeyOf(entries);
}

// Runs `write` with the body's media when the call writes under the key.
template <typename Write>
void ConvertBodyMedia(PdPdlLanguages const& entries, bool testKind, PjlPairs const* pairs,
                      PdCoreData* recordToSet, std::string* out, PdCoreData const* recordToWrite,
                      PjlJobKind kind, Write write) {
    // The callbacks dereference `out` without a check of their own, so they must run only behind
    // the record test below.
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = WriteKey(entries, kind, testKind);
    if (record != nullptr && key != nullptr) write(key, GetPjlCurrentMediaData(*record));
}

}  // namespace

// The profile is taken whole or not at all: its values are not mixed with the tray's.
PdMediaData GetPjlCurrentMediaData(PdCoreData const& record) {
    if (record.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone)
        return PdGetCurrentMediaData(record);
    // The profile's own enumerators are turned into those of the automatic tray, so the word
    // functions need to know one set. The result has no weight unit, which is why
    // ConvertPjlWeightUnit does not use this function.
    return PjlMediaData(PjlValue<DtMainPaperProfileMediaType>(record),
                        PjlValue<DtMainPaperProfileMediaWeight>(record),
                        PjlValue<DtMainPaperProfileMediaColor>(record),
                        PjlText<DtMainPaperProfileCustomMediaColorName>(record),
                        PjlValue<DtMainPaperProfileMediaPrepunched>(record));
}

void ConvertPjlMediaType(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                         PdCoreData const* recordToWrite, PjlJobKind kind) {
    // Tray 2 with plain paper gives PAPER; a chosen profile with type number 4 gives
    // COATEDGLOSSYLASER whatever the tray holds.
    ConvertBodyMedia(gc_dfMediaTypeAuto.entries, true, pairs, recordToSet, out, recordToWrite, kind,
                     [&](char const* key, PdMediaData const& media) {
                         PjlAddLine(*out, key, PjlMediaTypeWord(static_cast<int>(media.m_nType)));
                     });
}

void ConvertPjlMediaWeight(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                           PdCoreData const* recordToWrite, PjlJobKind kind) {
    ConvertBodyMedia(gc_dfMediaWeightAuto.entries, true, pairs, recordToSet, out, recordToWrite,
                     kind, [&](char const* key, PdMediaData const& media) {
                         PjlAddLine(*out, key,
                                    PjlMediaWeightWord(static_cast<int>(media.m_nWeight)));
                     });
}

void ConvertPjlMediaColor(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind) {
    ConvertBodyMedia(gc_dfMediaColorAuto.entries, true, pairs, recordToSet, out, recordToWrite,
                     kind, [&](char const* key, PdMediaData const& media) {
                         // The name takes part in choosing the word: colour 13 with the name "Sky"
                         // gives USERDEFINE, but with an empty name NOSET.
                         PjlAddLine(*out, key,
                                    PjlMediaColorWord(static_cast<int>(media.m_nColor),
                                                      media.m_szCustomColorName, false));
                     });
}

// The unnamed feature and flag parameters are there for the signature; the key comes from the
// constant definition.
void ConvertPjlCustomMediaColorName(PdStringFeature const&, PjlPairs const* pairs,
                                    PdCoreData* recordToSet, std::string* out,
                                    PdCoreData const* recordToWrite, PjlJobKind kind, int) {
    ConvertBodyMedia(gc_dfCustomMediaColorNameAuto.entries, true, pairs, recordToSet, out,
                     recordToWrite, kind, [&](char const* key, PdMediaData const& media) {
                         // Asks for the colour word with the same arguments as
                         // ConvertPjlMediaColor, so that the name line goes with a USERDEFINE
                         // colour. A listed colour such as 3 writes no name even if one is stored,
                         // and neither does colour 13 with an empty name. Keep the two calls
                         // alike.
                         if (PjlMediaColorWord(static_cast<int>(media.m_nColor),
                                               media.m_szCustomColorName, false) == "USERDEFINE")
                             PjlAddLine(*out, key, media.m_szCustomColorName, PjlQuoteAlways);
                     });
}

void ConvertPjlMediaPrepunched(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                               PdCoreData const* recordToWrite, PjlJobKind kind) {
    ConvertBodyMedia(gc_dfMediaPrepunchedAuto.entries, true, pairs, recordToSet, out, recordToWrite,
                     kind, [&](char const* key, PdMediaData const& media) {
                         PjlAddLine(*out, key, PjlOnOffWord(static_cast<int>(media.m_nPrepunched)));
                     });
}

// The kind is not tested here, so the line is written for all job kinds, unlike the media lines
// above.
void ConvertPjlWeightUnit(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfWeightUnitAuto.entries);
    if (record == nullptr || key == nullptr) return;
    // The unit is the tray's, also while a paper profile gives the media.
    const auto unit = PdNumberOf(PdGetCurrentMediaData(*record).m_nWeightUnit);
    // Both results count: a unit without a valid PJL code, such as number 11, writes no line.
    const auto [code, valid] = GetPdlCode4Enums(gc_dfWeightUnitAuto, unit, PdPdlLanguages::PdlPjl);
    if (valid && code != nullptr) PjlAddLine(*out, key, code);
}

// Puts tray, type, weight and colour into one quoted value, for instance "TRAY2,PAPER,THICK2,RED".
void ConvertPjlPerfectBindTray(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                               PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfPerfectBindTray.entries);
    if (record == nullptr || key == nullptr) return;
    PdCoreData const& r = *record;
    // The cover tray has its own numbering; the word functions below take the converted tray
    // number.
    const int tray = static_cast<int>(PdConvertTray(r.Member<DtPerfectBindTray>().Enum()));
    const PdMediaData media =
        PjlMediaData(PjlValue<DtPerfectBindPaperProfileMediaType>(r),
                     PjlValue<DtPerfectBindPaperProfileMediaWeight>(r),
                     PjlValue<DtPerfectBindPaperProfileMediaColor>(r),
                     PjlText<DtPerfectBindPaperProfileCustomMediaColorName>(r),
                     PjlValue<DtPerfectBindPaperProfileMediaPrepunched>(r));
    // Null means that no profile is chosen and the words come from the tray. The pointer refers to
    // the local `media`, so it must not be kept beyond this call.
    PdMediaData const* m =
        r.Member<DtPerfectBindPaperProfileIndex>().Enum() != PdPerfectBindPaperProfileIndex_e::kNone
            ? &media
            : nullptr;
    // Kept in a variable because it also decides whether a name line follows.
    const std::string color = PjlTrayMediaColorWord(tray, r, m);
    PjlAddLine(*out, key,
               PjlTrayWord(tray) + "," + PjlTrayMediaTypeWord(tray, r, m) + "," +
                   PjlTrayMediaWeightWord(tray, r, m) + "," + color,
               PjlQuoteAlways);
    if (color != "USERDEFINE") return;
    // The name comes from the same source as the words: "Moss" from a chosen profile, "Fern" from
    // tray 2 without one. An empty name leaves the line out.
    const std::string name = PjlTrayCustomColorName(tray, r, m);
    if (!name.empty()) PjlAddLine(*out, "PERFECTBINDMEDIACOLORNAME", name, PjlQuoteAlways);
}

void ConvertPjlTargetPaperSize(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                               PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfTargetPaperSize.entries);
    if (record == nullptr || key == nullptr) return;
    PdCoreData const& r = *record;
    // A profile that has no page size of its own falls back to the target size setting, as if none
    // were chosen.
    const bool fromTarget =
        r.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone ||
        PdIsPaperProfileWithNoPageSize(PaperProfileFeatures_MainPaper, r);
    // A profile's size goes through two conversions, first to the page size numbering and then to
    // the target's. Number 23 ends up as A4TAB this way.
    const PdTargetPaperSize_e size =
        fromTarget ? PjlValue<DtTargetPaperSize>(r)
                   : PdPageSizeToTargetPaperSize(
                         PdSiblingValue<PdPageSize_e>(PjlValue<DtMainPaperProfileSize>(r)));
    // The custom size gets its word here instead of from the definition's codes.
    char const* code =
        size == kCustomTargetPaperSize ? "CUSTOM" : PjlCodeOf(gc_dfTargetPaperSize, size);
    // Sizes without a PJL word, such as target number 1, write nothing, and the tab line below is
    // left out with them.
    if (code == nullptr) return;
    PjlAddLine(*out, key, code);
    // Kind 2 gets this line and kind 1 does not. It follows the final page size, not the size
    // written above, so OUTPUTPAPER=AUTO can go with either word.
    if (PdIsPjlModeActive(kind, PdPdlLanguages::PjlOtherJobs))
        PjlAddLine(*out, "MEDIATABTYPE",
                   PdIsTabPaper(PdGetFinalPageSize(r).m_nPageSize) ? "OTHER" : "NONE");
}

void ConvertPjlOrientation(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                           PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfOrientation.entries);
    if (record == nullptr || key == nullptr) return;
    PdCoreData const& r = *record;
    // Stands for jobs without one-in-one binding and with one page per sheet; the switch replaces
    // it for the others.
    PdOrientation_e orientation = PjlValue<DtOrientation>(r);
    // One-in-one binding fixes the orientation and goes before N-up: a landscape job bound 1-in-1
    // portrait is written as PORTRAIT whatever its page count per sheet.
    switch (r.Member<DtPerfectBindMode>().Enum()) {
        case PdPerfectBindMode_e::k1In1Port:
            orientation = PdOrientation_e::kPort;
            break;
        case PdPerfectBindMode_e::k1In1Land:
            orientation = PdOrientation_e::kLand;
            break;
        default:
            // Several pages per sheet can turn the sheet, so the layout and count decide too.
            // Two-up turns portrait into LANDSCAPE, while four-up leaves landscape as it is.
            if (r.Member<DtNUpCount>().Enum() != PdNUpCount_e::k1)
                orientation = PdGetFinalOrientation(r.Member<DtLayout>().Enum(),
                                                    r.Member<DtNUpCount>().Enum(),
                                                    r.Member<DtOrientation>().Enum());
            break;
    }
    if (char const* code = PjlCodeOf(gc_dfOrientation, orientation)) PjlAddLine(*out, key, code);
}
