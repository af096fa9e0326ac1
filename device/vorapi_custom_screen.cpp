#include "device/vorapi_custom_screen.h"

#include "core/model/job_user_name.h"
#include "device/snmp_access.h"
#include "device/vorapi.h"
#include "device/vorapi_reply.h"
#include "device/xml_node_value.h"
#include "util/string_convert.h"
#include "util/utf8_text.h"

#include <wx/xml/xml.h>

#include <strings.h>

#include <array>
#include <cstring>
#include <vector>

namespace L = CertFlexFieldLayout;

namespace {

constexpr char const* kControlNames[] = {
    "StringControl", "NumericControl",         "ToggleControl",          "DateAndTimeControl",
    "TextControl",   "StaticSelectionControl", "StringSelectionControl", "SearchStringControl",
};

std::string ElementName(wxXmlNode const* node) { return std::string(node->GetName().utf8_str()); }

void CopyText(unsigned char* at, std::string const& text, size_t size) {
    TvUtf8Copy(reinterpret_cast<char*>(at), text.c_str(), size);
}

// The display flag of a string field typed masked.
constexpr int kMaskedDisplay = 1;

template <typename T>
void Put(PdAuthServerControl& field, size_t offset, T value) {
    std::memcpy(field.value + offset, &value, sizeof value);
}

// A number of the element's text: the value when it parses, else nothing changes.
template <typename T>
bool NumberOf(wxXmlNode const* element, T& value) {
    return VorApiHasText(element) && TvConvertFromString(VorApiText(element), value);
}

// Calls visit(name, child) for each element child in order; a repeated name is visited again,
// so the last one wins.
template <typename Visit>
bool WalkControl(wxXmlNode const* control, Visit visit) {
    if (control == nullptr || control->GetChildren() == nullptr) return false;
    for (wxXmlNode* child = control->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE) visit(ElementName(child), child);
    }
    return true;
}

bool IsControlElement(std::string const& name) {
    for (char const* candidate : kControlNames) {
        if (name == candidate) return true;
    }
    return false;
}

bool ReadByKind(uint32_t kind, wxXmlNode const* control, PdAuthServerControl& field,
                bool vaskMode) {
    switch (kind) {
        case PdAuthControlType_Text:
            return ReadStringControl(control, field, vaskMode);
        case PdAuthControlType_Number:
            return ReadNumericControl(control, field);
        case PdAuthControlType_Toggle:
            return ReadToggleControl(control, field);
        case PdAuthControlType_DateTime:
            return ReadDateTimeControl(control, field);
        case PdAuthControlType_Selection:
            return ReadSelectionControl(control, field);
        default:
            return ReadTextControl(control, field);
    }
}

// The last child of each name that a Control needs; the control element is any of the
// eight kinds.
struct ControlParts {
    wxXmlNode const* customName = nullptr;
    wxXmlNode const* message = nullptr;
    wxXmlNode const* id = nullptr;
    wxXmlNode const* usageType = nullptr;
    wxXmlNode const* editType = nullptr;
    wxXmlNode const* icon = nullptr;
    wxXmlNode const* type = nullptr;
    wxXmlNode const* control = nullptr;

    explicit ControlParts(wxXmlNode const* element) {
        WalkControl(element, [this](std::string const& name, wxXmlNode const* child) {
            if (name == "CustomName") customName = child;
            if (name == "Message") message = child;
            if (name == "Id") id = child;
            if (name == "UsageType") usageType = child;
            if (name == "EditType") editType = child;
            if (name == "Icon") icon = child;
            if (name == "Type") type = child;
            if (IsControlElement(name)) control = child;
        });
    }
    bool Complete() const {
        return customName && message && id && usageType && editType && icon && type && control;
    }
};

}  // namespace

bool CertFlexIsMaskedText(PdAuthServerControl const& field) {
    uint32_t display = 0;
    std::memcpy(&display, field.value + L::kStringDisplayFlag, sizeof display);
    return field.type == PdAuthControlType_Text && display == kMaskedDisplay;
}

uint32_t CertFlexFieldKindFromType(unsigned number) {
    switch (number) {
        case 1:
        case 9:
        case 10:
            return PdAuthControlType_Text;
        case 2:
            return PdAuthControlType_Number;
        case 3:
            return PdAuthControlType_Toggle;
        case 4:
            return PdAuthControlType_DateTime;
        case 6:
            return PdAuthControlType_Selection;
        default:
            return PdAuthControlType_OtherText;
    }
}

void ReadControlCommon(wxXmlNode const* customName, wxXmlNode const* id, wxXmlNode const* usageType,
                       wxXmlNode const* editType, wxXmlNode const* icon,
                       PdAuthServerControl& field) {
    TvUtf8Copy(field.displayName, VorApiText(customName).c_str(), sizeof field.displayName);
    TvUtf8Copy(field.id, VorApiText(id).c_str(), sizeof field.id);
    int const edit = XmlNodeValueAsInt(editType, 0);
    field.editable = edit == 2 ? 1 : edit == 3 ? 2 : edit == 4 ? 3 : 0;
    field.usage = XmlNodeValueAsInt(usageType, 0) == 2 ? 1 : 0;
    field.icon = static_cast<uint8_t>(XmlNodeValueAsInt(FindXmlElement(icon, "No"), 0));
}

bool ReadStringControl(wxXmlNode const* control, PdAuthServerControl& field, bool vaskMode) {
    std::string value;
    int min = 0;
    int max = 0;
    int displayFlag = 0;
    int keyboardKind = 0;
    bool const ok = WalkControl(control, [&](std::string const& name, wxXmlNode const* child) {
        if (name == "Value") value = VorApiText(child);
        if (name == "DisplayType")
            displayFlag = XmlNodeValueAsInt(child, 0) == 2 ? kMaskedDisplay : 0;
        if (name == "KeyBoardType") {
            int const kind = XmlNodeValueAsInt(child, 0);
            keyboardKind = kind == 2 ? 1 : kind == 3 ? 2 : 0;
        }
        if (name == "Min") min = XmlNodeValueAsInt(child, 0);
        if (name == "Max") max = XmlNodeValueAsInt(child, 64);
    });
    if (!ok) return false;
    field.type = PdAuthControlType_Text;
    if (field.Id() == "UsrName" && value.empty()) value = PdGetJobUserName(vaskMode);
    CopyText(field.value, value, PdAuthServerControl::kTextSize);
    CopyText(field.value + L::kStringInitialValue, value, PdAuthServerControl::kTextSize);
    Put(field, L::kStringDisplayFlag, displayFlag);
    Put(field, L::kStringKeyboardKind, keyboardKind);
    field.value[L::kStringMin] = static_cast<unsigned char>(min);
    field.value[L::kStringMax] = static_cast<unsigned char>(max);
    return true;
}

bool ReadNumericControl(wxXmlNode const* control, PdAuthServerControl& field) {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    bool const ok = WalkControl(control, [&](std::string const& name, wxXmlNode const* child) {
        if (name == "Value") NumberOf(child, value);
        if (name == "Min") NumberOf(child, minimum);
        if (name == "Max") NumberOf(child, maximum);
    });
    if (!ok) return false;
    field.type = PdAuthControlType_Number;
    Put(field, 0, value);
    Put(field, L::kNumericInitialValue, value);
    Put(field, L::kNumericMinimum, minimum);
    Put(field, L::kNumericMaximum, maximum);
    return true;
}

bool ReadToggleControl(wxXmlNode const* control, PdAuthServerControl& field) {
    bool value = false;
    std::string trueName;
    std::string falseName;
    bool const ok = WalkControl(control, [&](std::string const& name, wxXmlNode const* child) {
        if (name == "TrueButtonName") trueName = VorApiText(child);
        if (name == "FalseButtonName") falseName = VorApiText(child);
        if (name == "Value") value = strcasecmp(VorApiText(child).c_str(), "true") == 0;
    });
    if (!ok) return false;
    field.type = PdAuthControlType_Toggle;
    field.value[0] = value ? 1 : 0;
    field.value[L::kToggleInitialValue] = value ? 1 : 0;
    CopyText(field.value + L::kToggleTrueName, trueName, L::kToggleNameSize);
    CopyText(field.value + L::kToggleFalseName, falseName, L::kToggleNameSize);
    return true;
}

bool ReadDateTimeControl(wxXmlNode const* control, PdAuthServerControl& field) {
    unsigned short year = 0;
    bool const ok = WalkControl(control, [&](std::string const& name, wxXmlNode const* child) {
        if (name == "Value") NumberOf(child, year);
    });
    if (!ok) return false;
    PdAuthDateTime dateTime{};
    dateTime.year = year;
    field.type = PdAuthControlType_DateTime;
    field.SetDateTime(dateTime);
    return true;
}

bool ReadTextControl(wxXmlNode const* control, PdAuthServerControl& field) {
    std::string value;
    bool const ok = WalkControl(control, [&](std::string const& name, wxXmlNode const* child) {
        if (name == "Value") value = VorApiText(child);
    });
    if (!ok) return false;
    field.type = PdAuthControlType_OtherText;
    CopyText(field.value, value, PdAuthServerControl::kOtherTextSize);
    return true;
}

bool ReadSelectionControl(wxXmlNode const* control, PdAuthServerControl& field) {
    std::string value;
    int listType = 0;
    unsigned entryCount = 0;
    std::vector<PdAuthSelectionOption> options;
    bool const ok = WalkControl(control, [&](std::string const& name, wxXmlNode const* list) {
        if (name == "Value") value = VorApiText(list);
        if (name == "ListType" && VorApiHasText(list)) {
            int number = 0;
            bool const isNumber = TvConvertFromString(VorApiText(list), number);
            listType = !isNumber ? 1 : number == 1 ? 0 : number == 3 ? 2 : 1;
        }
        if (name != "SelectionList") return;
        WalkControl(list, [&](std::string const& entryName, wxXmlNode const* entry) {
            if (entryName == "ArraySize") {
                unsigned count = 0;
                if (NumberOf(entry, count)) {
                    entryCount = std::min<unsigned>(count, kPdAuthMaxSelectionOptions);
                }
            }
            if (entryName != "Selection" || entry->GetChildren() == nullptr ||
                options.size() >= entryCount) {
                return;
            }
            PdAuthSelectionOption option{};
            TvUtf8Copy(option.id, VorApiText(VorApiLastChild(entry, "Id")).c_str(),
                       sizeof option.id);
            TvUtf8Copy(option.name, VorApiText(VorApiLastChild(entry, "Name")).c_str(),
                       sizeof option.name);
            options.push_back(option);
        });
    });
    if (!ok) return false;
    field.type = PdAuthControlType_Selection;
    CopyText(field.value, value, PdAuthServerControl::kIdSize);
    CopyText(field.value + L::kSelectionInitialValue, value, PdAuthServerControl::kIdSize);
    Put(field, L::kSelectionListType, listType);
    field.value[PdAuthServerControl::kOptionCountOffset] = static_cast<unsigned char>(entryCount);
    if (!options.empty()) {
        std::memcpy(field.value + PdAuthServerControl::kOptionsOffset, options.data(),
                    options.size() * sizeof(PdAuthSelectionOption));
    }
    return true;
}

bool VorApiReadMiddleServerSetting(wxXmlNode const* body, PdAuthServerInfo& capability,
                                   bool vaskMode) {
    wxXmlNode const* const reply = VorApiChildContaining(
        body, VorApiOperationName(VorApiOperation_GetMiddleServerSetting, true));
    wxXmlNode const* const controlList = VorApiLastChild(reply, "ControlList");
    wxXmlNode* const screen = VorApiLastChild(reply, "Screen");
    if (!VorApiResultIsAck(reply) || controlList == nullptr) return false;
    std::vector<PdAuthServerControl> fields;
    bool anyRead = false;
    for (wxXmlNode* element = controlList->GetChildren();
         element != nullptr && fields.size() < kPdAuthMaxControls; element = element->GetNext()) {
        if (element->GetType() != wxXML_ELEMENT_NODE || element->GetName() != "Control") continue;
        ControlParts const parts(element);
        if (!parts.Complete()) continue;
        unsigned char typeNumber = 0;
        if (!NumberOf(parts.type, typeNumber)) return false;
        PdAuthServerControl field{};
        ReadControlCommon(parts.customName, parts.id, parts.usageType, parts.editType, parts.icon,
                          field);
        anyRead =
            ReadByKind(CertFlexFieldKindFromType(typeNumber), parts.control, field, vaskMode) ||
            anyRead;
        fields.push_back(field);
    }
    if (!anyRead) return false;
    capability.SetControls(fields);
    wxXmlNode const* const screenId = FindXmlElement(screen, "Id");
    if (!VorApiHasText(screenId)) return false;
    capability.SetScreenId(VorApiText(screenId));
    return true;
}

bool VorApiGetMiddleServerSetting(DeviceAccessSettings const& access, PdLanguage_e language,
                                  PdAuthServerInfo& capability, bool vaskMode) {
    if (!SnmpCheckDevice(access)) return false;
    VorApiArguments arguments;
    arguments.language = language;
    std::string reply;
    if (!VorApiPost(reply, access, VorApiOperation_GetMiddleServerSetting, arguments)) {
        return false;
    }
    wxXmlDocument document;
    return VorApiReadMiddleServerSetting(VorApiFindBody(reply, document), capability, vaskMode);
}

bool VorApiGatherAuthentication(DeviceAccessSettings const& access, PdLanguage_e language,
                                PdAuthServerInfo& capability, bool vaskMode) {
    if (!VorApiGetAuthCapability(access, capability)) return false;
    if (!capability.IsChanged()) return true;
    capability.ClearChanged();
    return VorApiGetMiddleServerSetting(access, language, capability, vaskMode);
}
