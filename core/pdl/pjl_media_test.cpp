/*
 * Runs the media converters over tables of settings and compares the exact PJL lines they write.
 * Small factories return functions that fill a record, so that a table row can name its settings
 * in one expression. Tray and profile are given different media, and the expected word therefore
 * shows which of them was read. A last test feeds the converters a header instead and expects
 * nothing to come of it.
 */
#include "core/pdl/pjl_media.h"

#include <gtest/gtest.h>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

// Tray 2 selected, with plain paper of its own; the main paper profile 0 or 4 with
// its own media.
auto Body(unsigned profile, unsigned profileColor, char const* profileColorName) {
    // The colour name is captured as a pointer, not copied, so it must outlive the returned
    // function; the string literals used here do.
    return [=](PdCoreData& r) {
        PjlSet<DtInputSlot>(r, PdInputSlot_e::kTray2);
        PjlSet<DtMediaTypeTray2>(r, PdMediaTypeTray2_e::kPlain);
        PjlSet<DtMediaWeightTray2>(r, PdMediaWeightTray2_e::kThick);
        PjlSet<DtMediaColorTray2>(r, PdMediaColorTray2_e::kWhite);
        PjlSet<DtMediaPrepunchedTray2>(r, PdMediaPrepunchedTray2_e::kFalse);
        // Written as LBBOND. The profile has no unit to set against it, so this value is expected
        // with a profile as well.
        PjlSet<DtWeightUnitTray2>(r, PdWeightUnitTray2_e::kLb1);
        // Number 0 is no profile, so the tray's values count; with 4 the profile's do.
        PjlSet<DtMainPaperProfileIndex>(r, PdEnumOfNumber<PdMainPaperProfileIndex_e>(profile));
        // Types and weights are chosen to differ from the tray's: 4 gives COATEDGLOSSYLASER
        // against PAPER, and 7 below gives THICK6 against THICK.
        PjlSet<DtMainPaperProfileMediaType>(r, PdEnumOfNumber<PdMainPaperProfileMediaType_e>(4));
        PjlSet<DtMainPaperProfileMediaWeight>(r,
                                              PdEnumOfNumber<PdMainPaperProfileMediaWeight_e>(7));
        // Colour 13 is the user's own and takes its word from the name; 3 is a listed colour, for
        // which the name must be ignored.
        PjlSet<DtMainPaperProfileMediaColor>(
            r, PdEnumOfNumber<PdMainPaperProfileMediaColor_e>(profileColor));
        r.Member<DtMainPaperProfileCustomMediaColorName>().SetVal(profileColorName);
        // On here and off in the tray, so ON or OFF tells the source.
        PjlSet<DtMainPaperProfileMediaPrepunched>(
            r, PdEnumOfNumber<PdMainPaperProfileMediaPrepunched_e>(1));
    };
}

// Brings the string feature converter, which has two more parameters, into the shape of the plain
// ones, so that it fits the same tables and the list in the read test.
void CustomMediaColorName(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind) {
    ConvertPjlCustomMediaColorName(gc_dfCustomMediaColorNameAuto, pairs, recordToSet, out,
                                   recordToWrite, kind, 1);
}

TEST(MediaConverters, BodyMedia) {
    // A row holds a label, the converter, the job kind, the settings and the expected text. An
    // empty text means that no line may be written, be it for the job kind or for the value.
    const PjlConverterCase kCases[] = {
        {"tray type", ConvertPjlMediaType, 2, Body(0, 13, "Sky"), PjlLines({"MEDIATYPE=PAPER"})},
        {"profile type", ConvertPjlMediaType, 2, Body(4, 13, "Sky"),
         PjlLines({"MEDIATYPE=COATEDGLOSSYLASER"})},
        {"no type for PostScript jobs", ConvertPjlMediaType, 1, Body(4, 13, "Sky"), ""},
        {"tray weight", ConvertPjlMediaWeight, 2, Body(0, 13, "Sky"),
         PjlLines({"MEDIAWEIGHT=THICK"})},
        {"profile weight", ConvertPjlMediaWeight, 2, Body(4, 13, "Sky"),
         PjlLines({"MEDIAWEIGHT=THICK6"})},
        {"profile colour named by the user", ConvertPjlMediaColor, 2, Body(4, 13, "Sky"),
         PjlLines({"MEDIACOLOR=USERDEFINE"})},
        {"user colour without name", ConvertPjlMediaColor, 2, Body(4, 13, ""),
         PjlLines({"MEDIACOLOR=NOSET"})},
        {"tray colour", ConvertPjlMediaColor, 2, Body(0, 13, "Sky"),
         PjlLines({"MEDIACOLOR=WHITE"})},
        {"user colour name, PostScript job", CustomMediaColorName, 1, Body(4, 13, "Sky"),
         PjlLines({"MEDIACOLORNAME=\"Sky\""})},
        {"no colour name without a name", CustomMediaColorName, 2, Body(4, 13, ""), ""},
        {"no colour name for a listed colour", CustomMediaColorName, 2, Body(4, 3, "Sky"), ""},
        {"no colour name for another kind", CustomMediaColorName, 0, Body(4, 13, "Sky"), ""},
        {"profile prepunched", ConvertPjlMediaPrepunched, 2, Body(4, 1, ""),
         PjlLines({"MEDIAPREPUNCHED=ON"})},
        {"tray not prepunched", ConvertPjlMediaPrepunched, 2, Body(0, 1, ""),
         PjlLines({"MEDIAPREPUNCHED=OFF"})},
        {"weight unit of the tray, also with a profile", ConvertPjlWeightUnit, 0, Body(4, 1, ""),
         PjlLines({"MEDIAWEIGHTUNIT=LBBOND"})},
        {"no weight unit", ConvertPjlWeightUnit, 1,
         [](PdCoreData& r) {
             // Body has to run first, since it sets the unit of tray 2 as well and would overwrite
             // the one below.
             Body(0, 1, "")(r);
             // Number 11 has no unit word, so the whole line is left out.
             PjlSet<DtWeightUnitTray2>(r, PdEnumOfNumber<PdWeightUnitTray2_e>(11));
         },
         ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(MediaConverters, OutputPaperPerfectBindTrayAndOrientation) {
    // `size` is the target setting and `profileSize` the profile's own. With profile 0 the latter
    // must have no effect.
    auto target = [](unsigned size, unsigned profile, unsigned profileSize, unsigned pageSize) {
        return [=](PdCoreData& r) {
            PjlSet<DtTargetPaperSize>(r, size);
            PjlSet<DtMainPaperProfileIndex>(r, PdEnumOfNumber<PdMainPaperProfileIndex_e>(profile));
            PjlSet<DtMainPaperProfileSize>(r,
                                           PdEnumOfNumber<PdMainPaperProfileSize_e>(profileSize));
            // With width and height at zero, a profile of size 26 counts as having no page size,
            // and the target's AUTO is written. Size 23 is still used with both at zero.
            PjlSet<DtMainPaperProfileWidth>(r, 0);
            PjlSet<DtMainPaperProfileHeight>(r, 0);
            // Decides MEDIATABTYPE in these cases: page size 4 gives NONE, and the tab paper 23
            // gives OTHER.
            PjlSet<DtPageSize>(r, pageSize);
        };
    };
    // The colour number belongs to the profile. In the rows without a profile it is 1 and must not
    // show in the result.
    auto perfectBind = [](PdPerfectBindTray_e tray, unsigned profile, unsigned color) {
        return [=](PdCoreData& r) {
            PjlSet<DtPerfectBindTray>(r, tray);
            PjlSet<DtPerfectBindPaperProfileIndex>(
                r, PdEnumOfNumber<PdPerfectBindPaperProfileIndex_e>(profile));
            // Type 1 is written as PAPER, and weight 3 below as THICK2.
            PjlSet<DtPerfectBindPaperProfileMediaType>(
                r, PdEnumOfNumber<PdPerfectBindPaperProfileMediaType_e>(1));
            PjlSet<DtPerfectBindPaperProfileMediaWeight>(
                r, PdEnumOfNumber<PdPerfectBindPaperProfileMediaWeight_e>(3));
            PjlSet<DtPerfectBindPaperProfileMediaColor>(
                r, PdEnumOfNumber<PdPerfectBindPaperProfileMediaColor_e>(color));
            // Stored in all rows, also beside the listed colour 9, where RED is expected and no
            // name line.
            r.Member<DtPerfectBindPaperProfileCustomMediaColorName>().SetVal("Moss");
            // Tray 2 gets media that differ from the profile's in all three words. The PBTRAY row
            // shows that they stay with tray 2: it expects NOSET three times.
            PjlSet<DtMediaTypeTray2>(r, PdMediaTypeTray2_e::kColorCopy);
            PjlSet<DtMediaWeightTray2>(r, PdMediaWeightTray2_e::kNormal);
            PjlSet<DtMediaColorTray2>(r, PdMediaColorTray2_e::kCustom);
            r.Member<DtCustomMediaColorNameTray2>().SetVal("Fern");
        };
    };
    // The numbers are stored values: orientation 0 is portrait and 1 landscape; a count of 0 is
    // one page per sheet, 1 is two-up and 3 is four-up.
    auto orientation = [](PdPerfectBindMode_e perfectBindMode, unsigned o, unsigned layout,
                          unsigned nup) {
        return [=](PdCoreData& r) {
            // Both binding rows store the opposite orientation to the one they expect, so a
            // converter that ignored the binding would fail. The portrait row also sets count
            // number 2, to show that the binding goes before N-up.
            PjlSet<DtPerfectBindMode>(r, perfectBindMode);
            PjlSet<DtOrientation>(r, o);
            PjlSet<DtLayout>(r, PdEnumOfNumber<PdLayout_e>(layout));
            PjlSet<DtNUpCount>(r, PdEnumOfNumber<PdNUpCount_e>(nup));
        };
    };
    // Shared by two rows of kind 2. Kind 1 would lack the second line, as the custom size row
    // shows.
    const std::string auto2 = PjlLines({"OUTPUTPAPER=AUTO", "MEDIATABTYPE=NONE"});
    // The rows also cover values without a match. Target number 1 has no PJL word and writes
    // nothing, while an orientation of 5, past the list, still comes out as PORTRAIT.
    const PjlConverterCase kCases[] = {
        {"automatic", ConvertPjlTargetPaperSize, 2, target(0, 0, 0, 4), auto2},
        {"custom", ConvertPjlTargetPaperSize, 1, target(28, 0, 0, 4),
         PjlLines({"OUTPUTPAPER=CUSTOM"})},
        {"paper profile option without a profile", ConvertPjlTargetPaperSize, 2, target(1, 0, 0, 4),
         ""},
        {"profile without size takes the target", ConvertPjlTargetPaperSize, 2, target(0, 3, 26, 4),
         auto2},
        {"profile size of tab paper", ConvertPjlTargetPaperSize, 2, target(0, 3, 23, 23),
         PjlLines({"OUTPUTPAPER=A4TAB", "MEDIATABTYPE=OTHER"})},
        {"perfect-bind tray without profile", ConvertPjlPerfectBindTray, 2,
         perfectBind(PdPerfectBindTray_e::kPBTray, 0, 1),
         PjlLines({"PERFECTBINDTRAY=\"PBTRAY,NOSET,NOSET,NOSET\""})},
        {"tray 2 with a named colour", ConvertPjlPerfectBindTray, 0,
         perfectBind(PdPerfectBindTray_e::kTray2, 0, 1),
         PjlLines({"PERFECTBINDTRAY=\"TRAY2,COLORCOPY,NORMAL,USERDEFINE\"",
                   "PERFECTBINDMEDIACOLORNAME=\"Fern\""})},
        {"media of the profile", ConvertPjlPerfectBindTray, 1,
         perfectBind(PdPerfectBindTray_e::kTray2, 2, 13),
         PjlLines({"PERFECTBINDTRAY=\"TRAY2,PAPER,THICK2,USERDEFINE\"",
                   "PERFECTBINDMEDIACOLORNAME=\"Moss\""})},
        {"profile colour listed", ConvertPjlPerfectBindTray, 2,
         perfectBind(PdPerfectBindTray_e::kTray2, 2, 9),
         PjlLines({"PERFECTBINDTRAY=\"TRAY2,PAPER,THICK2,RED\""})},
        {"portrait", ConvertPjlOrientation, 2, orientation(PdPerfectBindMode_e::kNone, 0, 0, 0),
         PjlLines({"ORIENTATION=PORTRAIT"})},
        {"one-in-one landscape binding", ConvertPjlOrientation, 0,
         orientation(PdPerfectBindMode_e::k1In1Land, 0, 0, 0), PjlLines({"ORIENTATION=LANDSCAPE"})},
        {"one-in-one portrait binding", ConvertPjlOrientation, 1,
         orientation(PdPerfectBindMode_e::k1In1Port, 1, 0, 2), PjlLines({"ORIENTATION=PORTRAIT"})},
        {"two-up turns the sheet", ConvertPjlOrientation, 2,
         orientation(PdPerfectBindMode_e::kNone, 0, 0, 1), PjlLines({"ORIENTATION=LANDSCAPE"})},
        {"four-up keeps it", ConvertPjlOrientation, 2,
         orientation(PdPerfectBindMode_e::kNone, 1, 0, 3), PjlLines({"ORIENTATION=LANDSCAPE"})},
        {"an orientation past the list", ConvertPjlOrientation, 2,
         orientation(PdPerfectBindMode_e::kNone, 5, 0, 0), PjlLines({"ORIENTATION=PORTRAIT"})},
    };
    // PjlCheck gets the whole row, so a new case needs no more than an entry in the table.
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(MediaConverters, ReadModeChangesNothing) {
    // Holds a line for each converter in the list below, so that none of them passes merely
    // because its key is absent.
    const std::string header =
        PjlLines({"ORIENTATION=LANDSCAPE", "OUTPUTPAPER=A4", "MEDIATYPE=PAPER", "MEDIAWEIGHT=THICK",
                  "MEDIACOLOR=RED", "MEDIACOLORNAME=\"x\"", "MEDIAPREPUNCHED=ON",
                  "MEDIAWEIGHTUNIT=GM2", "PERFECTBINDTRAY=\"TRAY1,PAPER,NORMAL,RED\""});
    // The braced list needs a single function pointer type, so the wrapper stands in for
    // ConvertPjlCustomMediaColorName.
    for (auto* convert :
         {ConvertPjlOrientation, ConvertPjlTargetPaperSize, ConvertPjlMediaType,
          ConvertPjlMediaWeight, ConvertPjlMediaColor, CustomMediaColorName,
          ConvertPjlMediaPrepunched, ConvertPjlWeightUnit, ConvertPjlPerfectBindTray})
        EXPECT_TRUE(PjlReadsNothing(convert, header));
}

}  // namespace
