#include "core/pdl/pjl_image.h"

#include <gtest/gtest.h>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

TEST(ImageConverters, FitZoomAndOutputSize) {
    auto fit = [](PdCoreData& r) {
        PjlSet<DtScaleToFit>(r, PdScaleToFit_e::kTrue);
        PjlSet<DtZoom>(r, 250);
    };
    auto target = [](unsigned size, unsigned profile, unsigned profileSize) {
        return [=](PdCoreData& r) {
            PjlSet<DtTargetPaperSize>(r, PdEnumOfNumber<PdTargetPaperSize_e>(size));
            PjlSet<DtCustomTargetPaperSizeWidth>(r, 2100000);
            PjlSet<DtCustomTargetPaperSizeHeight>(r, 2970000);
            PjlSet<DtMainPaperProfileIndex>(r, PdEnumOfNumber<PdMainPaperProfileIndex_e>(profile));
            PjlSet<DtMainPaperProfileSize>(r,
                                           PdEnumOfNumber<PdMainPaperProfileSize_e>(profileSize));
            PjlSet<DtMainPaperProfileWidth>(r, 3300005);
            PjlSet<DtMainPaperProfileHeight>(r, 4879994);
        };
    };
    const PjlConverterCase kCases[] = {
        {"fit for other jobs", ConvertPjlScaleToFit, 2, fit, PjlLines({"FITTOPAPER=ON"})},
        {"no fit for PostScript jobs", ConvertPjlScaleToFit, 1, fit, PjlLines({"FITTOPAPER=OFF"})},
        {"no fit for another kind", ConvertPjlScaleToFit, 0, fit, PjlLines({"FITTOPAPER=OFF"})},
        {"zoom for other jobs", ConvertPjlZoom, 2, fit, PjlLines({"SCALE=250"})},
        {"default zoom for PostScript jobs", ConvertPjlZoom, 1, fit, PjlLines({"SCALE=100"})},
        {"no zoom for another kind", ConvertPjlZoom, 3, fit, ""},
        {"listed target size", ConvertPjlCustomTargetPaperSizeWidth, 2, target(5, 0, 26), ""},
        {"custom target width", ConvertPjlCustomTargetPaperSizeWidth, 2, target(28, 0, 26),
         PjlLines({"OUTPUTPAPERSIZEWIDTH=2100"})},
        {"custom target height", ConvertPjlCustomTargetPaperSizeHeight, 1, target(28, 0, 26),
         PjlLines({"OUTPUTPAPERSIZEHEIGHT=2970"})},
        {"profile of custom size wins", ConvertPjlCustomTargetPaperSizeWidth, 2, target(28, 3, 26),
         PjlLines({"OUTPUTPAPERSIZEWIDTH=3300"})},
        {"profile of custom size with a listed target", ConvertPjlCustomTargetPaperSizeHeight, 2,
         target(5, 3, 26), PjlLines({"OUTPUTPAPERSIZEHEIGHT=4880"})},
        {"profile of a listed size", ConvertPjlCustomTargetPaperSizeHeight, 2, target(5, 3, 4), ""},
        {"another kind", ConvertPjlCustomTargetPaperSizeWidth, 0, target(28, 0, 26), ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(ImageConverters, OverlapsAndImageShift) {
    auto poster = [](unsigned mode) {
        return [=](PdCoreData& r) {
            PjlSet<DtPosterPrint>(r, PdEnumOfNumber<PdPosterPrint_e>(mode));
            PjlSet<DtHorizontalOverlap>(r, 105000);
            PjlSet<DtVerticalOverlap>(r, 200000);
        };
    };
    auto shift = [](unsigned type, unsigned binding, unsigned quality, int gutter, unsigned creep) {
        return [=](PdCoreData& r) {
            PjlSet<DtImageShiftType>(r, PdEnumOfNumber<PdImageShiftType_e>(type));
            PjlSet<DtBinding>(r, PdEnumOfNumber<PdBinding_e>(binding));
            PjlSet<DtImposQuality>(r, PdEnumOfNumber<PdImposQuality_e>(quality));
            r.Member<DtGutter>().SetVal(gutter);
            r.Member<DtCreep>().SetVal(static_cast<int>(creep));
            r.Member<DtHorizontalShift>().SetVal(50000);
            r.Member<DtVerticalShift>().SetVal(-20000);
            r.Member<DtHorizontalShiftBack>().SetVal(11000);
            r.Member<DtVerticalShiftBack>().SetVal(-33000);
        };
    };
    const PjlConverterCase kCases[] = {
        {"divided: width", ConvertPjlHorizontalOverlap, 0, poster(3),
         PjlLines({"OVERLAPWIDTH=105"})},
        {"divided: height", ConvertPjlVerticalOverlap, 1, poster(3),
         PjlLines({"OVERLAPHEIGHT=200"})},
        {"central divided: width", ConvertPjlHorizontalOverlap, 2, poster(4),
         PjlLines({"OVERLAPWIDTH=105"})},
        {"central divided: no height", ConvertPjlVerticalOverlap, 2, poster(4), ""},
        {"partial: no width", ConvertPjlHorizontalOverlap, 2, poster(2), ""},
        {"nothing shifted", ConvertPjlImageShift, 2, shift(0, 0, 0, 0, 0),
         PjlLines({"IMAGESHIFT=OFF"})},
        {"gutter below a tenth, normal quality", ConvertPjlImageShift, 2, shift(0, 0, 0, 400, 0),
         PjlLines({"IMAGESHIFT=OFF"})},
        {"gutter below a tenth, high quality", ConvertPjlImageShift, 2, shift(0, 0, 1, 400, 0),
         PjlLines({"IMAGESHIFT=CONTROLLER", "IMAGESHIFTINFO=\"0,0,0,0,0,0,0,0\"",
                   "HIGHPRECISIONIMAGESHIFTINFO=4"})},
        {"negative gutter, high quality", ConvertPjlImageShift, 1, shift(0, 0, 1, -15000, 0),
         PjlLines({"IMAGESHIFT=CONTROLLER", "IMAGESHIFTINFO=\"0,0,-15,0,0,0,-15,0\"",
                   "HIGHPRECISIONIMAGESHIFTINFO=-150"})},
        {"all equal, left binding", ConvertPjlImageShift, 2, shift(1, 0, 0, 0, 15000),
         PjlLines({"IMAGESHIFT=CONTROLLER", "IMAGESHIFTINFO=\"50,-20,0,150,-50,-20,0,150\""})},
        {"all equal, top binding", ConvertPjlImageShift, 2, shift(1, 2, 0, 0, 15000),
         PjlLines({"IMAGESHIFT=CONTROLLER", "IMAGESHIFTINFO=\"50,-20,0,150,50,20,0,150\""})},
        {"separate back", ConvertPjlImageShift, 0, shift(2, 0, 0, 20000, 0),
         PjlLines({"IMAGESHIFT=CONTROLLER", "IMAGESHIFTINFO=\"50,-20,20,0,11,-33,20,0\""})},
        {"creep alone", ConvertPjlImageShift, 2, shift(0, 0, 0, 0, 15000),
         PjlLines({"IMAGESHIFT=CONTROLLER", "IMAGESHIFTINFO=\"0,0,0,150,0,0,0,150\""})},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(ImageConverters, TabShiftScreensAndProfiles) {
    auto tab = [](unsigned on) {
        return [=](PdCoreData& r) {
            PjlSet<DtTabImageShift>(r, PdEnumOfNumber<PdTabImageShift_e>(on));
            PjlSet<DtTabImageShiftRange>(r, 125000);
        };
    };
    auto screens = [](unsigned mode, unsigned image, unsigned text) {
        return [=](PdCoreData& r) {
            PjlSet<DtScreeningMode>(r, PdEnumOfNumber<PdScreeningMode_e>(mode));
            PjlSet<DtScreenTypeImage>(r, PdEnumOfNumber<PdScreenTypeImage_e>(image));
            PjlSet<DtScreenTypeTextGraphics>(r, PdEnumOfNumber<PdScreenTypeTextGraphics_e>(text));
        };
    };
    auto profiles = [](unsigned main, unsigned perfectBind) {
        return [=](PdCoreData& r) {
            PjlSet<DtMainPaperProfileIndex>(r, PdEnumOfNumber<PdMainPaperProfileIndex_e>(main));
            PjlSet<DtPerfectBindPaperProfileIndex>(
                r, PdEnumOfNumber<PdPerfectBindPaperProfileIndex_e>(perfectBind));
        };
    };
    const PjlConverterCase kCases[] = {
        {"tab shift off", ConvertPjlTabImageShift, 0, tab(0), PjlLines({"TABIMAGESHIFT=OFF"})},
        {"tab shift on", ConvertPjlTabImageShift, 1, tab(1),
         PjlLines({"TABIMAGESHIFT=ON", "TABIMAGESHIFTINFO=125"})},
        {"error diffusion", ConvertPjlScreenTypeImage, 2, screens(0, 2, 2),
         PjlLines({"SCREEN2=STOCHASTIC"})},
        {"same as image", ConvertPjlScreenTypeTextGraphics, 1, screens(0, 2, 2),
         PjlLines({"SCREEN1=SAMEASIMAGE"})},
        {"custom image screen", ConvertPjlScreenTypeImage, 2, screens(1, 0, 1),
         PjlLines({"SCREEN2=EXTERNAL"})},
        {"custom text screen", ConvertPjlScreenTypeTextGraphics, 0, screens(1, 0, 1),
         PjlLines({"SCREEN1=EXTERNAL"})},
        {"a screen past the list takes the default", ConvertPjlScreenTypeImage, 2, screens(0, 7, 0),
         PjlLines({"SCREEN2=DOT1"})},
        {"no main profile", ConvertPjlMainPaperProfileIndex, 2, profiles(0, 9), ""},
        {"main profile", ConvertPjlMainPaperProfileIndex, 0, profiles(12, 0),
         PjlLines({"PAPERPROFILEID=12"})},
        {"perfect-bind profile", ConvertPjlPerfectBindPaperProfileIndex, 1, profiles(0, 9),
         PjlLines({"PERFECTBINDPAPERPROFILEID=9"})},
        {"no perfect-bind profile", ConvertPjlPerfectBindPaperProfileIndex, 2, profiles(9, 0), ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(ImageConverters, TwoColourMappingInExportOrder) {
    PdCoreData r = PdGetCoreDefaults();
    auto all = [&] {
        std::string out;
        for (auto* convert : {ConvertPjlCyanMapping, ConvertPjlMagentaMapping,
                              ConvertPjlYellowMapping, ConvertPjlBlackMapping})
            out += PjlWritten(convert, r, 0);
        return out;
    };
    EXPECT_EQ(all(), PjlLines({"TWOCLRMAPPING=OFF"}));
    EXPECT_EQ(PjlCyanMappingLines(r), "");

    PjlSet<DtMagentaMapping>(r, PdMagentaMapping_e::kTrue);
    r.Member<DtMagentaMappingColor>().SetVal("Spot \"Red\" 032");
    r.Member<DtCyanMappingColor>().SetVal("unused");
    EXPECT_EQ(all(),
              PjlLines({"TWOCLRMAPPINGCOLOR1=OFF", "TWOCLRMAPPINGSPOT1=\"unused\"",
                        "TWOCLRMAPPINGCOLOR2=MAGENTA", "TWOCLRMAPPINGSPOT2=\"Spot Red 032\"",
                        "TWOCLRMAPPINGCOLOR3=OFF", "TWOCLRMAPPINGSPOT3=\"\"", "TWOCLRMAPPING=ON",
                        "TWOCLRMAPPINGCOLOR4=OFF", "TWOCLRMAPPINGSPOT4=\"\""}));
    PjlSet<DtBlackMapping>(r, PdBlackMapping_e::kTrue);
    EXPECT_EQ(PjlBlackMappingLines(r), PjlLines({"TWOCLRMAPPING=ON", "TWOCLRMAPPINGCOLOR4=BLACK",
                                                 "TWOCLRMAPPINGSPOT4=\"\""}));
}

TEST(ImageConverters, ReadModeChangesNothing) {
    const std::string header =
        PjlLines({"FITTOPAPER=ON", "SCALE=50", "OUTPUTPAPERSIZEWIDTH=1", "OUTPUTPAPERSIZEHEIGHT=1",
                  "OVERLAPWIDTH=1", "OVERLAPHEIGHT=1", "IMAGESHIFT=CONTROLLER", "TABIMAGESHIFT=ON",
                  "SCREEN2=DOT2", "SCREEN1=DOT2", "TWOCLRMAPPINGCOLOR1=CYAN", "TWOCLRMAPPING=ON",
                  "PAPERPROFILEID=3", "PERFECTBINDPAPERPROFILEID=3"});
    for (auto* convert :
         {ConvertPjlScaleToFit, ConvertPjlZoom, ConvertPjlCustomTargetPaperSizeWidth,
          ConvertPjlCustomTargetPaperSizeHeight, ConvertPjlHorizontalOverlap,
          ConvertPjlVerticalOverlap, ConvertPjlImageShift, ConvertPjlTabImageShift,
          ConvertPjlScreenTypeImage, ConvertPjlScreenTypeTextGraphics, ConvertPjlCyanMapping,
          ConvertPjlMagentaMapping, ConvertPjlYellowMapping, ConvertPjlBlackMapping,
          ConvertPjlMainPaperProfileIndex, ConvertPjlPerfectBindPaperProfileIndex})
        EXPECT_TRUE(PjlReadsNothing(convert, header));
}

}  // namespace
