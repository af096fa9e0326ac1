/*
 * Writes the PJL lines for page placement, scaling, screens, two-colour mapping and paper profiles
 * from a settings record. Each converter first asks PjlRecordToWrite for the record to export and
 * does nothing when it gets null. It then reads the values it needs, often several settings for
 * one line, and appends to the output string. Small helpers hold the rules shared by related
 * converters, such as width and height of the paper or the four colours. The mapping lines are
 * built by functions that need only a record, so they can also be had without a converter call.
 */
#include "core/pdl/pjl_image.h"

#include "core/model/custom_target_paper_size.h"
#include "core/model/setting_values.h"
#include "util/unit_factors.h"

namespace {

// Writes one side of the output paper size, chosen by `width`. A line appears in two cases: the
// target size is the custom one, or a main paper profile is chosen whose size has no page size
// counterpart. For other sizes nothing is written.
void ConvertOutputPaperSize(PdPdlLanguages const& entries, PdCoreData const& record, bool width,
                            std::string& out, PjlJobKind kind) {
    char const* key = PjlKeyFor(entries, kind);
    if (key == nullptr) return;
    const bool profile =
        PjlValue<DtMainPaperProfileIndex>(record) != PdMainPaperProfileIndex_e::kNone;
    if (PjlValue<DtTargetPaperSize>(record) != kCustomTargetPaperSize &&
        !(profile &&
          PdSiblingValue<PdPageSize_e>(PjlValue<DtMainPaperProfileSize>(record)) == kNoPageSize))
        return;
    unsigned value = 0;
    // A chosen profile takes precedence over the custom size, even when the target size is set to
    // custom: with a profile 210 wide and a custom width of 300, 210 is written.
    if (profile)
        value = width ? PjlUnits<DtMainPaperProfileWidth>(record)
                      : PjlUnits<DtMainPaperProfileHeight>(record);
    else
        value = width ? PjlUnits<DtCustomTargetPaperSizeWidth>(record)
                      : PjlUnits<DtCustomTargetPaperSizeHeight>(record);
    PjlAddLine(out, key, TvConvertToString(value));
}

// Writes the screen of one object type. Custom screening replaces the type's own code by EXTERNAL,
// whatever type is selected. A type without a code writes no line.
template <typename E>
void ConvertScreen(PdEnumFeature const& feature, E type, PdCoreData const& record,
                   std::string& out) {
    char const* key = PjlKeyOf(feature.entries);
    if (key == nullptr) return;
    char const* text = PjlValue<DtScreeningMode>(record) == PdScreeningMode_e::kCustom
                           ? "EXTERNAL"
                           : PjlCodeOf(feature, type);
    if (text != nullptr) PjlAddLine(out, key, text);
}

// True as soon as one of the four colours is mapped. The line builders share this test, so they
// all switch between empty and filled together, except for the black one's leading line.
bool AnyMapping(PdCoreData const& record) {
    return PjlIsTrue<DtCyanMapping>(record) || PjlIsTrue<DtMagentaMapping>(record) ||
           PjlIsTrue<DtYellowMapping>(record) || PjlIsTrue<DtBlackMapping>(record);
}

// TWOCLRMAPPINGCOLORn with the colour's mapping word, TWOCLRMAPPINGSPOTn with its spot name.
template <typename E>
std::string ColourMappingLines(PdEnumFeature const& mapping, E on, PdStringFeature const& spot,
                               std::string const& spotName) {
    // The mapping key decides for both lines: without it the spot line is left out too. A value
    // without a code drops only the mapping line, and the spot name is still written. The name is
    // quoted in any case.
    std::string lines;
    if (PjlKeyOf(mapping.entries) == nullptr) return lines;
    if (char const* word = PjlCodeOf(mapping, on)) PjlAddLine(lines, mapping.entries.pjl, word);
    if (spot.entries.pjl != nullptr) PjlAddLine(lines, spot.entries.pjl, spotName, PjlQuoteAlways);
    return lines;
}

// Common path of the four colour converters; `lines` is the builder for the colour. The key is
// checked here as well as in ColourMappingLines because the black builder writes TWOCLRMAPPING
// before it gets there. Without this check that line would be exported even when the black mapping
// has no key.
void ConvertMapping(PdEnumFeature const& mapping, std::string (*lines)(PdCoreData const&),
                    PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record != nullptr && PjlKeyOf(mapping.entries) != nullptr) *out += lines(*record);
}

// Profile number 0 stands for no line at all; other numbers are written as they are.
template <typename E>
void ConvertProfileIndex(PdEnumFeature const& feature, E index, std::string& out) {
    char const* key = PjlKeyOf(feature.entries);
    auto const number = PdNumberOf(index);
    if (key != nullptr && number != 0) PjlAddLine(out, key, TvConvertToString(number));
}

}  // namespace

// The line is written for PostScript jobs too, with the code of value 0, so the record's own fit
// setting does not reach them. Nothing is written if the value has no code.
void ConvertPjlScaleToFit(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfScaleToFit.entries);
    if (record == nullptr || key == nullptr) return;
    // Only other jobs are fitted by the printer; a PostScript job is already laid out.
    const unsigned fit = PdIsPjlModeActive(kind, PdPdlLanguages::PjlOtherJobs)
                             ? PdNumberOf(PjlValue<DtScaleToFit>(*record))
                             : 0;
    if (char const* text = PjlCodeOf(gc_dfScaleToFit, fit)) PjlAddLine(*out, key, text);
}

void ConvertPjlZoom(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfZoom.entries, kind);
    if (record == nullptr || key == nullptr) return;
    // Only a job of the other kind gets the record's zoom; the rest get the feature's default, so
    // the line is still present. The value is converted from the feature's own unit to its PJL
    // unit before it is written.
    const unsigned zoom =
        kind == PdJobKindOther ? PjlValue<DtZoom>(*record) : gc_dfZoom.defaultValue;
    PjlAddLine(
        *out, key,
        TvConvertToString(TvConvertFactor(zoom, gc_dfZoom.unitFactor, gc_dfZoom.factors.pjl)));
}

// The flag passed on must agree with the feature whose key is used: true picks the width, false in
// the height converter below picks the height. A mix-up would write one side under the other's
// key.
void ConvertPjlCustomTargetPaperSizeWidth(PjlPairs const* pairs, PdCoreData* recordToSet,
                                          std::string* out, PdCoreData const* recordToWrite,
                                          PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertOutputPaperSize(gc_dfCustomTargetPaperSizeWidth.entries, *record, true, *out, kind);
}

void ConvertPjlCustomTargetPaperSizeHeight(PjlPairs const* pairs, PdCoreData* recordToSet,
                                           std::string* out, PdCoreData const* recordToWrite,
                                           PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertOutputPaperSize(gc_dfCustomTargetPaperSizeHeight.entries, *record, false, *out,
                               kind);
}

// Written for both divided poster modes, while the vertical overlap below is written for kDivided
// alone. In other modes the line is absent rather than zero.
void ConvertPjlHorizontalOverlap(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfHorizontalOverlap.entries);
    if (record == nullptr || key == nullptr) return;
    auto const poster = PjlValue<DtPosterPrint>(*record);
    if (poster == PdPosterPrint_e::kDivided || poster == PdPosterPrint_e::kCentralDivided)
        PjlAddLine(*out, key, PjlUnitsText<DtHorizontalOverlap>(*record));
}

void ConvertPjlVerticalOverlap(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                               PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfVerticalOverlap.entries);
    if (record == nullptr || key == nullptr) return;
    if (record->Member<DtPosterPrint>().Enum() == PdPosterPrint_e::kDivided)
        PjlAddLine(*out, key, PjlUnitsText<DtVerticalOverlap>(*record));
}

// Combines shift, gutter and creep in one group of lines. The first line says CONTROLLER or OFF,
// and OFF ends the group. The numbers follow in IMAGESHIFTINFO, and high imposition quality adds
// the gutter once more in PjlUnits' default unit.
void ConvertPjlImageShift(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfImageShiftType.entries);
    if (record == nullptr || key == nullptr) return;
    PdCoreData const& r = *record;
    // The image-shift information gives the gutter in tenths of a millimetre.
    const int g10 = PjlUnits<DtGutter>(r, kTenthsOfMillimetre);
    // The same gutter in PjlUnits' default unit, kept apart from g10 because the high quality line
    // and the test below need it.
    const int g100 = PjlUnits<DtGutter>(r);
    const int creep = PjlUnits<DtCreep>(r);
    auto const type = PjlValue<DtImageShiftType>(r);
    const bool high = r.Member<DtImposQuality>().Enum() == PdImposQuality_e::kHigh;
    // Gutter or creep alone is enough to switch this on, even with the shift type off. The gutter
    // is tested in the unit that the chosen quality relies on: with g10 = 0 and g100 = 4, and
    // neither shift nor creep, high quality gives CONTROLLER and any other gives OFF.
    const bool on = type != PdImageShiftType_e::kOff || creep != 0 || (high ? g100 != 0 : g10 != 0);
    PjlAddLine(*out, key, on ? "CONTROLLER" : "OFF");
    if (!on) return;
    // Shifts start at zero so that stored shift values do not leak into the output when the type
    // is off. A gutter of 20 alone then gives "0,0,20,0,0,0,20,0".
    int hf = 0, vf = 0, hb = 0, vb = 0;
    if (type != PdImageShiftType_e::kOff) {
        hf = PjlUnits<DtHorizontalShift>(r);
        vf = PjlUnits<DtVerticalShift>(r);
    }
    if (type == PdImageShiftType_e::kSeparateFrontBack) {
        hb = PjlUnits<DtHorizontalShiftBack>(r);
        vb = PjlUnits<DtVerticalShiftBack>(r);
    } else if (type == PdImageShiftType_e::kAllEqual) {
        // The back mirrors the front across the binding edge.
        const bool top = r.Member<DtBinding>().Enum() == PdBinding_e::kTop;
        // Top binding flips the vertical shift, any other binding the horizontal one. With a front
        // shift of 5,3 the back gets 5,-3 for top binding and -5,3 otherwise.
        hb = top ? hf : -hf;
        vb = top ? -vf : vf;
    }
    std::string info;
    // Four numbers for the front, then four for the back: horizontal, vertical, gutter, creep. The
    // order is the format, so it must stay. Equal shifts of 5,3 with gutter 20, no creep and a
    // binding other than top give "5,3,20,0,-5,3,20,0".
    for (int n : {hf, vf, g10, creep, hb, vb, g10, creep})
        info += (info.empty() ? "" : ",") + TvConvertToString(n);
    PjlAddLine(*out, "IMAGESHIFTINFO", info);
    if (high) PjlAddLine(*out, "HIGHPRECISIONIMAGESHIFTINFO", TvConvertToString(g100));
}

// The keys are fixed here instead of coming from a feature table, so the on/off line is written
// for every record to export. The range follows only when the shift is on.
void ConvertPjlTabImageShift(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                             PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr) return;
    const bool on = PjlIsTrue<DtTabImageShift>(*record);
    PjlAddLine(*out, "TABIMAGESHIFT", PjlOnOff(on));
    if (on) PjlAddLine(*out, "TABIMAGESHIFTINFO", PjlUnitsText<DtTabImageShiftRange>(*record));
}

// Image and text/graphics screens have separate types and keys but share the screening mode, so
// custom screening turns both into EXTERNAL.
void ConvertPjlScreenTypeImage(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                               PdCoreData const* recordToWrite, PjlJobKind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertScreen(gc_dfScreenTypeImage, PjlValue<DtScreenTypeImage>(*record), *record, *out);
}

void ConvertPjlScreenTypeTextGraphics(PjlPairs const* pairs, PdCoreData* recordToSet,
                                      std::string* out, PdCoreData const* recordToWrite,
                                      PjlJobKind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertScreen(gc_dfScreenTypeTextGraphics, PjlValue<DtScreenTypeTextGraphics>(*record),
                      *record, *out);
}

// The test covers all four colours, not just cyan: if only magenta is mapped, cyan still writes
// its lines, with the word for its unmapped state if it has one.
std::string PjlCyanMappingLines(PdCoreData const& record) {
    if (!AnyMapping(record)) return {};
    return ColourMappingLines(gc_dfCyanMapping, PjlValue<DtCyanMapping>(record),
                              gc_dfCyanMappingColor, PjlText<DtCyanMappingColor>(record));
}

std::string PjlMagentaMappingLines(PdCoreData const& record) {
    if (!AnyMapping(record)) return {};
    return ColourMappingLines(gc_dfMagentaMapping, PjlValue<DtMagentaMapping>(record),
                              gc_dfMagentaMappingColor, PjlText<DtMagentaMappingColor>(record));
}

std::string PjlYellowMappingLines(PdCoreData const& record) {
    if (!AnyMapping(record)) return {};
    return ColourMappingLines(gc_dfYellowMapping, PjlValue<DtYellowMapping>(record),
                              gc_dfYellowMappingColor, PjlText<DtYellowMappingColor>(record));
}

// Carries the overall switch besides its own colour. With nothing mapped the result is the single
// TWOCLRMAPPING line in its off state, where the other three builders return an empty string.
std::string PjlBlackMappingLines(PdCoreData const& record) {
    const bool any = AnyMapping(record);
    std::string lines = PjlSetLine("TWOCLRMAPPING", PjlOnOff(any), PjlQuoteWhenNeeded);
    if (any)
        lines += ColourMappingLines(gc_dfBlackMapping, PjlValue<DtBlackMapping>(record),
                                    gc_dfBlackMappingColor, PjlText<DtBlackMappingColor>(record));
    return lines;
}

// The four colour converters differ only in the feature and the builder they pass, and the two
// must belong to the same colour: the feature's key decides whether the builder's lines are
// written.
void ConvertPjlCyanMapping(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                           PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertMapping(gc_dfCyanMapping, PjlCyanMappingLines, pairs, recordToSet, out, recordToWrite);
}

void ConvertPjlMagentaMapping(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                              PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertMapping(gc_dfMagentaMapping, PjlMagentaMappingLines, pairs, recordToSet, out,
                   recordToWrite);
}

void ConvertPjlYellowMapping(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                             PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertMapping(gc_dfYellowMapping, PjlYellowMappingLines, pairs, recordToSet, out,
                   recordToWrite);
}

void ConvertPjlBlackMapping(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                            PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertMapping(gc_dfBlackMapping, PjlBlackMappingLines, pairs, recordToSet, out, recordToWrite);
}

// Writes the number of the chosen profile only. Its dimensions, where needed, come from the two
// output paper size converters, which read the same index.
void ConvertPjlMainPaperProfileIndex(PjlPairs const* pairs, PdCoreData* recordToSet,
                                     std::string* out, PdCoreData const* recordToWrite,
                                     PjlJobKind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertProfileIndex(gc_dfMainPaperProfileIndex, PjlValue<DtMainPaperProfileIndex>(*record),
                            *out);
}

// Follows the same rule as the main paper profile, with its own key and index; the output paper
// size does not depend on this one.
void ConvertPjlPerfectBindPaperProfileIndex(PjlPairs const* pairs, PdCoreData* recordToSet,
                                            std::string* out, PdCoreData const* recordToWrite,
                                            PjlJobKind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertProfileIndex(gc_dfPerfectBindPaperProfileIndex,
                            PjlValue<DtPerfectBindPaperProfileIndex>(*record), *out);
}
