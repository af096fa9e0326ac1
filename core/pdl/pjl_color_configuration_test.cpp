#include "core/pdl/pjl_color_configuration.h"

#include <gtest/gtest.h>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

auto Manual(unsigned rgb, unsigned cmyk, unsigned simulation, unsigned link,
            char const* destination) {
    return [=](PdCoreData& r) {
        PjlSet<DtColorManagement>(r, PdColorManagement_e::kManual);
        PjlSet<DtRGBConversion>(r, PdEnumOfNumber<PdRGBConversion_e>(rgb));
        PjlSet<DtCMYKConversion>(r, PdEnumOfNumber<PdCMYKConversion_e>(cmyk));
        PjlSet<DtPaperSimulation>(r, PdEnumOfNumber<PdPaperSimulation_e>(simulation));
        PjlSet<DtPaperTypeLink>(r, PdEnumOfNumber<PdPaperTypeLink_e>(link));
        r.Member<DtDestinationProfile>().SetVal(destination);
        r.Member<DtRGBDeviceLinkProfileText>().SetVal("rt");
        r.Member<DtRGBDeviceLinkProfileImage>().SetVal("");
        r.Member<DtRGBDeviceLinkProfileGraphics>().SetVal("rg");
        r.Member<DtRGBSourceProfile>().SetVal("sRGB");
        PjlSet<DtRGBRenderingIntentText>(r, PdRGBRenderingIntentText_e::kNone);
        PjlSet<DtRGBRenderingIntentImage>(r, PdRGBRenderingIntentImage_e::kPerceptual);
        PjlSet<DtRGBRenderingIntentGraphics>(r, PdRGBRenderingIntentGraphics_e::kSaturation);
        r.Member<DtCMYKDeviceLinkProfileText>().SetVal("ct");
        r.Member<DtCMYKDeviceLinkProfileImage>().SetVal("ci");
        r.Member<DtCMYKDeviceLinkProfileGraphics>().SetVal("cg");
        r.Member<DtCMYKSimulationProfile>().SetVal("");
    };
}

auto Preset(char const* preset) {
    return [=](PdCoreData& r) {
        PjlSet<DtColorManagement>(r, PdColorManagement_e::kByProfile);
        r.Member<DtColorConfigurationPresets>().SetVal(preset);
    };
}

TEST(ConvertPjlColorConfiguration, Lines) {
    const PjlConverterCase kCases[] = {
        {"preset not set", ConvertPjlColorConfiguration, 2, Preset("OFF"),
         PjlLines({"COLORCONFIG=\"OFF\"", "RGBCONVERSION=0", "CMYKCONVERSION=0"})},
        {"printer default", ConvertPjlColorConfiguration, 0, Preset("DEVICE"),
         PjlLines({"COLORCONFIG=\"DEVICE\""})},
        {"named preset", ConvertPjlColorConfiguration, 1, Preset("Mine"),
         PjlLines({"COLORCONFIG=\"Mine\""})},
        {"manual, all off", ConvertPjlColorConfiguration, 2, Manual(0, 0, 0, 0, "\xFF"),
         PjlLines({"COLORCONFIG=\"MANUAL\"", "RGBCONVERSION=0", "CMYKCONVERSION=0",
                   "USRENDERINTSIM=RCLRMETRIC"})},
        {"device links, printer's destination", ConvertPjlColorConfiguration, 2,
         Manual(1, 1, 1, 0, "\xFE"),
         PjlLines({"COLORCONFIG=\"MANUAL\"", "RGBCONVERSION=1", "RGBDLPROFILE1=\"rt\"",
                   "RGBDLPROFILE2=\"\"", "RGBDLPROFILE3=\"rg\"", "CMYKCONVERSION=1",
                   "CMYKDLPROFILE1=\"ct\"", "CMYKDLPROFILE2=\"ci\"", "CMYKDLPROFILE3=\"cg\"",
                   "USRENDERINTSIM=ACLRMETRIC", "DSTPROFILEMODE=0"})},
        {"source and simulation, named destination", ConvertPjlColorConfiguration, 2,
         Manual(2, 2, 0, 0, "Press"),
         PjlLines({"COLORCONFIG=\"MANUAL\"", "RGBCONVERSION=2", "USSRCPROFILE=\"sRGB\"",
                   "COLORMATCHING2=PHOTO", "COLORMATCHING3=BRILLIANT", "CMYKCONVERSION=2",
                   "USSIMPROFILE=\"\"", "USRENDERINTSIM=RCLRMETRIC", "DSTPROFILEMODE=1",
                   "USDSTPROFILE=\"Press\""})},
        {"paper type link wins", ConvertPjlColorConfiguration, 2, Manual(9, 9, 0, 1, "Press"),
         PjlLines({"COLORCONFIG=\"MANUAL\"", "RGBCONVERSION=0", "CMYKCONVERSION=0",
                   "USRENDERINTSIM=RCLRMETRIC", "DSTPROFILEMODE=2"})},
    };
    for (auto const& c : kCases) PjlCheck(c);

    PdCoreData r = PdGetCoreDefaults();
    Manual(2, 0, 0, 0, "\xFF")(r);
    r.Member<DtRGBSourceProfile>().SetVal("");
    EXPECT_EQ(PjlWritten(ConvertPjlColorConfiguration, r, 2).find("USSRCPROFILE"),
              std::string::npos);
}

TEST(ConvertPjlColorConfiguration, ReadModeChangesNothing) {
    EXPECT_TRUE(PjlReadsNothing(ConvertPjlColorConfiguration,
                                PjlLines({"COLORCONFIG=\"MANUAL\"", "RGBCONVERSION=1"})));
}

}  // namespace
