#pragma once
// The custom setting screen of an enhanced authentication server: up to six controls read
// from the GetMiddleServerSetting reply into the capability record's custom fields.

#include "core/features/localization.h"
#include "core/model/auth_server_info.h"
#include "device/device_access_settings.h"

class wxXmlNode;

// Where each kind keeps its data in a control's value area.
namespace CertFlexFieldLayout {
inline constexpr size_t kStringInitialValue = 257;
inline constexpr size_t kStringDisplayFlag = 514;
inline constexpr size_t kStringKeyboardKind = 518;
inline constexpr size_t kStringMin = 522;
inline constexpr size_t kStringMax = 523;
inline constexpr size_t kNumericInitialValue = 4;
inline constexpr size_t kNumericMinimum = 12;
inline constexpr size_t kNumericMaximum = 16;
inline constexpr size_t kToggleInitialValue = 1;
inline constexpr size_t kToggleTrueName = 2;
inline constexpr size_t kToggleFalseName = 35;
inline constexpr size_t kToggleNameSize = 33;
inline constexpr size_t kSelectionInitialValue = 17;
inline constexpr size_t kSelectionListType = 34;
}  // namespace CertFlexFieldLayout

// 1, 9 and 10: string; 2 numeric; 3 toggle; 4 date and time; 6 selection; others text.
uint32_t CertFlexFieldKindFromType(unsigned number);
// Whether the field is a string field whose value is typed masked.
bool CertFlexIsMaskedText(PdAuthServerControl const& field);

void ReadControlCommon(wxXmlNode const* customName, wxXmlNode const* id, wxXmlNode const* usageType,
                       wxXmlNode const* editType, wxXmlNode const* icon,
                       PdAuthServerControl& field);
// Each: false when the control element is missing or has no children.
[[nodiscard]] bool ReadStringControl(wxXmlNode const* control, PdAuthServerControl& field,
                                     bool vaskMode);
[[nodiscard]] bool ReadNumericControl(wxXmlNode const* control, PdAuthServerControl& field);
[[nodiscard]] bool ReadToggleControl(wxXmlNode const* control, PdAuthServerControl& field);
[[nodiscard]] bool ReadDateTimeControl(wxXmlNode const* control, PdAuthServerControl& field);
[[nodiscard]] bool ReadTextControl(wxXmlNode const* control, PdAuthServerControl& field);
[[nodiscard]] bool ReadSelectionControl(wxXmlNode const* control, PdAuthServerControl& field);

// The GetMiddleServerSetting reply's body into the record's fields and screen id.
[[nodiscard]] bool VorApiReadMiddleServerSetting(wxXmlNode const* body,
                                                 PdAuthServerInfo& capability, bool vaskMode);
[[nodiscard]] bool VorApiGetMiddleServerSetting(DeviceAccessSettings const& access,
                                                PdLanguage_e language, PdAuthServerInfo& capability,
                                                bool vaskMode);
// The capability, then the custom screen when the capability asks for it.
[[nodiscard]] bool VorApiGatherAuthentication(DeviceAccessSettings const& access,
                                              PdLanguage_e language, PdAuthServerInfo& capability,
                                              bool vaskMode);
