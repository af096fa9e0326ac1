// The three device-link profiles of a colour space (image, graphics, text) are all set or all
// unset, and a set one means a "DeviceLink" conversion: choosing one fills the other two with the
// printer's default and switches the conversion to "DeviceLink"; clearing one clears the other
// two and switches a "DeviceLink" conversion off. One pattern serves the six profiles.

#include "core/constraints/rules/profile_options.h"
#include "core/constraints/rules/rule_body.h"

namespace {

enum Kind : unsigned char { kImage, kGraphics, kText };

// The other two profiles of a kind, in the order the rules take them.
struct OtherProfiles {
    Kind first;
    Kind second;
};

// Indexed by kind.
constexpr OtherProfiles kOtherProfiles[] = {
    {kText, kGraphics},   // image
    {kText, kImage},      // graphics
    {kImage, kGraphics},  // text
};

struct Profile {
    using Set_t = void (*)(PdCoreData&, PdConstrainedSetExParams&);
    bool (*isSet)(PdCoreData const&, PdConstrainedSetExParams const&);
    Set_t setNoSetIfTouchable;
    Set_t setPrinterDefaultIfTouchable;
};

template <typename Dt, PdTextOptions_t<Dt> option>
void SetProfileIfTouchable(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdSetIfTouchable<Dt>(core, params, option);
}

template <typename Dt>
constexpr Profile ProfileOf() {
    using Option = PdTextOptions_t<Dt>;
    return {PdProfileIsSet<Dt>, SetProfileIfTouchable<Dt, Option::kNoSet>,
            SetProfileIfTouchable<Dt, Option::kPrinterDefault>};
}

// A colour space: its conversion and its profiles by kind.
template <typename Conversion, typename Image, typename Graphics, typename Text>
struct ColourSpace {
    using Conversion_t = Conversion;
    static constexpr Profile sc_profiles[] = {ProfileOf<Image>(), ProfileOf<Graphics>(),
                                              ProfileOf<Text>()};
};

using Rgb = ColourSpace<DtRGBConversion, DtRGBDeviceLinkProfileImage,
                        DtRGBDeviceLinkProfileGraphics, DtRGBDeviceLinkProfileText>;
using Cmyk = ColourSpace<DtCMYKConversion, DtCMYKDeviceLinkProfileImage,
                         DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText>;

template <typename Space, Kind kind>
void DeviceLinkProfileRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Conversion = typename Space::Conversion_t;
    using E = typename Conversion::ConstEnumMember_t;
    Profile const& self = Space::sc_profiles[kind];
    Profile const others[] = {Space::sc_profiles[kOtherProfiles[kind].first],
                              Space::sc_profiles[kOtherProfiles[kind].second]};
    // The profile is on the stack: whether it is set is fixed for the whole body.
    bool const bSet = self.isSet(core, params);
    if (bSet && !PdRuleIs<Conversion>(core, params, E::kDeviceLink)) {
        PdSetIfTouchable<Conversion>(core, params, E::kDeviceLink);
    }
    if (!bSet) PdChangeRule<Conversion>(core, params, E::kDeviceLink, E::kOff);
    for (Profile const& other : others) {
        if (!bSet && other.isSet(core, params)) {
            other.setNoSetIfTouchable(core, params);
        }
    }
    for (Profile const& other : others) {
        if (bSet && !other.isSet(core, params)) {
            other.setPrinterDefaultIfTouchable(core, params);
        }
    }
}

}  // namespace

PD_RULES_BODY(DtRGBDeviceLinkProfileImage, DeviceLinkProfileRules<Rgb, kImage>)
PD_RULES_BODY(DtRGBDeviceLinkProfileGraphics, DeviceLinkProfileRules<Rgb, kGraphics>)
PD_RULES_BODY(DtRGBDeviceLinkProfileText, DeviceLinkProfileRules<Rgb, kText>)
PD_RULES_BODY(DtCMYKDeviceLinkProfileImage, DeviceLinkProfileRules<Cmyk, kImage>)
PD_RULES_BODY(DtCMYKDeviceLinkProfileGraphics, DeviceLinkProfileRules<Cmyk, kGraphics>)
PD_RULES_BODY(DtCMYKDeviceLinkProfileText, DeviceLinkProfileRules<Cmyk, kText>)
