#include "core/pdl/pjl_color_configuration.h"

#include "core/model/setting_values.h"

namespace {

// The PJL code of option `index` of a text setting's choices; null when it has none.
char const* Marker(PdEnumFeature const& feature, unsigned index) {
    return index < feature.optionCount ? feature.options[index].entries.pjl : nullptr;
}

bool IsMarker(std::string const& text, PdEnumFeature const& feature, unsigned index) {
    char const* marker = Marker(feature, index);
    return marker != nullptr && text == marker;
}

// The three rendering-intent settings share their options.
// The three objects' intents share their options.
template <typename E>
void RenderingIntent(std::string& out, char const* key, E value) {
    auto const intent = PdSiblingValue<PdRGBRenderingIntentText_e>(value);
    if (intent == PdRGBRenderingIntentText_e::kPerceptual) PjlAddLine(out, key, "PHOTO");
    if (intent == PdRGBRenderingIntentText_e::kSaturation) PjlAddLine(out, key, "BRILLIANT");
}

// The device-link profiles for text, image and graphics, numbered 1 to 3 in that order.
void DeviceLinks(std::string& out, std::string const& stem, std::string const& text,
                 std::string const& image, std::string const& graphics) {
    PjlAddLine(out, stem + "1", text, PjlQuoteAlways);
    PjlAddLine(out, stem + "2", image, PjlQuoteAlways);
    PjlAddLine(out, stem + "3", graphics, PjlQuoteAlways);
}

void RgbConversion(PdCoreData const& r, std::string& out) {
    switch (r.Member<DtRGBConversion>().Enum()) {
        case PdRGBConversion_e::kDeviceLink:
            PjlAddLine(out, "RGBCONVERSION", "1");
            DeviceLinks(out, "RGBDLPROFILE", PjlText<DtRGBDeviceLinkProfileText>(r),
                        PjlText<DtRGBDeviceLinkProfileImage>(r),
                        PjlText<DtRGBDeviceLinkProfileGraphics>(r));
            return;
        case PdRGBConversion_e::kSource: {
            PjlAddLine(out, "RGBCONVERSION", "2");
            const std::string source = PjlText<DtRGBSourceProfile>(r);
            if (Marker(gc_dfRGBSourceProfile, 0) != nullptr &&
                !IsMarker(source, gc_dfRGBSourceProfile, 0))
                PjlAddLine(out, "USSRCPROFILE", source, PjlQuoteAlways);
            RenderingIntent(out, "COLORMATCHING1", PjlValue<DtRGBRenderingIntentText>(r));
            RenderingIntent(out, "COLORMATCHING2", PjlValue<DtRGBRenderingIntentImage>(r));
            RenderingIntent(out, "COLORMATCHING3", PjlValue<DtRGBRenderingIntentGraphics>(r));
            return;
        }
        default:
            PjlAddLine(out, "RGBCONVERSION", "0");
            return;
    }
}

void CmykConversion(PdCoreData const& r, std::string& out) {
    switch (r.Member<DtCMYKConversion>().Enum()) {
        case PdCMYKConversion_e::kDeviceLink:
            PjlAddLine(out, "CMYKCONVERSION", "1");
            DeviceLinks(out, "CMYKDLPROFILE", PjlText<DtCMYKDeviceLinkProfileText>(r),
                        PjlText<DtCMYKDeviceLinkProfileImage>(r),
                        PjlText<DtCMYKDeviceLinkProfileGraphics>(r));
            return;
        case PdCMYKConversion_e::kSimulation:
            PjlAddLine(out, "CMYKCONVERSION", "2");
            PjlAddLine(out, "USSIMPROFILE", PjlText<DtCMYKSimulationProfile>(r), PjlQuoteAlways);
            return;
        default:
            PjlAddLine(out, "CMYKCONVERSION", "0");
            return;
    }
}

void DestinationProfile(PdCoreData const& r, std::string& out) {
    if (PjlIsTrue<DtPaperTypeLink>(r)) {
        PjlAddLine(out, "DSTPROFILEMODE", "2");
        return;
    }
    const std::string profile = PjlText<DtDestinationProfile>(r);
    if (IsMarker(profile, gc_dfDestinationProfile, 1)) {
        PjlAddLine(out, "DSTPROFILEMODE", "0");
        return;
    }
    if (IsMarker(profile, gc_dfDestinationProfile, 0)) return;
    PjlAddLine(out, "DSTPROFILEMODE", "1");
    PjlAddLine(out, "USDSTPROFILE", profile, PjlQuoteAlways);
}

}  // namespace

void ConvertPjlColorConfiguration(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                  PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr) return;
    PdCoreData const& r = *record;
    const bool manual = PjlValue<DtColorManagement>(r) == PdColorManagement_e::kManual;
    const std::string preset = PjlText<DtColorConfigurationPresets>(r);
    PjlAddLine(*out, "COLORCONFIG", manual ? "MANUAL" : preset, PjlQuoteAlways);
    if (!manual) {
        if (IsMarker(preset, gc_dfColorConfigurationPresets, 0)) {
            PjlAddLine(*out, "RGBCONVERSION", "0");
            PjlAddLine(*out, "CMYKCONVERSION", "0");
        }
        return;
    }
    RgbConversion(r, *out);
    CmykConversion(r, *out);
    PjlAddLine(*out, "USRENDERINTSIM",
               PjlValue<DtPaperSimulation>(r) != PdPaperSimulation_e::kFalse ? "ACLRMETRIC"
                                                                             : "RCLRMETRIC");
    DestinationProfile(r, *out);
}
