/*
 * Assembles SOAP requests as plain strings, with no XML library and no shared state, so calls may
 * come in any order. VorApiBuildRequest puts the envelope around what OperationContent chooses for
 * the operation, and that in turn joins the operator block, the language and the custom fields as
 * the Login's mode asks. Names, passwords, keys and field values pass through VorApiEscape just
 * before they are put between tags; fixed words and numbers go in directly.
 */
#include "device/vorapi_request.h"

#include "device/response_text.h"
#include "util/string_convert.h"

#include <cstring>
#include <utility>

namespace {

// Indexed by the value of VorApiOperation_e, so the order here must follow the enum;
// VorApiOperationName checks the range before it reads an entry.
constexpr char const* kOperationNames[] = {"GetAuthCapability", "GetMiddleServerSetting", "Login",
                                           "Logout"};

// Pairs instead of a plain array, so the numeric order of PdLanguage_e does not matter here.
constexpr std::pair<int, char const*> kLanguageCodes[] = {
    {PdLanguage_USEnglish, "En"},
    {PdLanguage_Japanese, "Ja"},
    {PdLanguage_German, "De"},
    {PdLanguage_French, "Fr"},
    {PdLanguage_Italian, "It"},
    {PdLanguage_Spanish, "Es"},
    {PdLanguage_TraditionalChinese, "Zh_Tw"},
    {PdLanguage_SimplifiedChinese, "Zh_Cn"},
    {PdLanguage_Korean, "Ko"},
};

// The content is not escaped here: callers hand over text that went through VorApiEscape, or
// numbers and fixed words.
std::string Element(char const* name, std::string const& content) {
    return std::string("<") + name + ">" + content + "</" + name + ">";
}

// Tab, line feed and carriage return are the sole characters below 0x20 that pass: 0x07 is
// refused, 0x20 is accepted.
bool IsXmlChar(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// Seven numbers joined by commas, without padding. The casts pick the conversion: date and time as
// unsigned, the two zone offsets as signed, so 5:40 on 17 December 2026 at -9 and -30 gives
// "2026,12,17,5,40,-9,-30".
std::string DateTimeText(PdAuthDateTime const& d) {
    return TvConvertToString(static_cast<unsigned int>(d.year)) + "," +
           TvConvertToString(static_cast<unsigned int>(d.month)) + "," +
           TvConvertToString(static_cast<unsigned int>(d.day)) + "," +
           TvConvertToString(static_cast<unsigned int>(d.hour)) + "," +
           TvConvertToString(static_cast<unsigned int>(d.minute)) + "," +
           TvConvertToString(static_cast<int>(d.timeZoneHours)) + "," +
           TvConvertToString(static_cast<int>(d.timeZoneMinutes));
}

std::string OperatorBlock(VorApiArguments const& a) {
    // The public user is tested first and so wins over the mode. Without it, modes 0 and 3 give an
    // empty type, which leaves out the type, name and password below.
    char const* const userType = a.publicUser ? "Public"
                                 : a.mode == VorApiMode_Device || a.mode == VorApiMode_Server
                                     ? "User"
                                     : "";
    std::string block = "<OperatorInfo>";
    if (*userType != '\0') {
        block += Element("UserType", userType);
        // A public user's name and password stay out even when the arguments hold them.
        if (!a.publicUser) {
            block += Element("UserName", VorApiEscape(a.userName)) +
                     Element("Password", VorApiEscape(a.password));
        }
    }
    // Depends on the mode alone, so a public user in mode 2 sends ServerIndex as well.
    if (a.mode == VorApiMode_Server) {
        block += Element("ServerIndex", TvConvertToString(a.serverIndex));
    }
    // Independent of the user type: in mode 3 with account track and no public user, the track
    // name and password are all the block holds.
    if (a.accountTrack) {
        block += Element("TrackName", VorApiEscape(a.trackName)) +
                 Element("TrackPassword", VorApiEscape(a.trackPassword));
    }
    return block + "</OperatorInfo>";
}

std::string OperationContent(int operation, VorApiArguments const& a) {
    std::string const language = Element("Language", VorApiLanguageCode(a.language));
    switch (operation) {
        case VorApiOperation_GetAuthCapability:
            return "<OperatorInfo><UserType>Public</UserType></OperatorInfo>";
        case VorApiOperation_GetMiddleServerSetting:
            return language;
        case VorApiOperation_Login: {
            bool const middle = a.mode == VorApiMode_MiddleServer;
            std::string content;
            // In mode 3 a user who is neither public nor on account track would get an empty
            // OperatorInfo, so the block is left out; in the other modes it is always sent.
            if (a.publicUser || a.accountTrack || !middle) content += OperatorBlock(a);
            content += language;
            // Follows the language directly. With no fields the builder returns an empty string,
            // so nothing is added.
            if (middle && !a.publicUser) {
                content += VorApiBuildCustomSetting(a.screenId, a.customFields);
            }
            return content;
        }
        case VorApiOperation_Logout:
            return "<OperatorInfo>" + Element("AuthKey", VorApiEscape(a.authKey)) +
                   "</OperatorInfo>";
        default:
            return {};
    }
}

}  // namespace

std::string VorApiOperationName(int operation, bool reply) {
    // Both ends are checked before the table is read: -1 and 4 give an empty name, 3 is the last
    // valid index.
    if (operation < 0 || operation > VorApiOperation_Logout) return {};
    return std::string(reply ? "AppRes" : "AppReq") + kOperationNames[operation];
}

std::string VorApiLanguageCode(int language) {
    for (auto const& [value, code] : kLanguageCodes) {
        if (value == language) return code;
    }
    // A language outside the table is sent as English and is not an error.
    return "En";
}

// The quotes belong to the result, so the caller can append it straight after "xmlns:me=".
std::string VorApiNamespace(int which, std::string const& namespaceBase) {
    if (which == 0) return "\"" + namespaceBase + "/Header/Vorapi-5-2\"";
    if (which == 1) return "\"" + namespaceBase + "/service/Vorapi-5-2\"";
    return "\"\"";
}

std::string VorApiEscape(std::string_view text) {
    std::string escaped;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned long c = 0;
        std::size_t const length = Utf8CharacterAt(text, i, c);
        // No character could be read at this position. Moving on by one byte keeps the loop going
        // and saves the text behind it: in "broken \xC3 utf8" just the one byte is lost.
        if (length == 0) {
            ++i;
            continue;
        }
        if (IsXmlChar(c)) {
            switch (c) {
                case '&':
                    escaped += "&amp;";
                    break;
                case '<':
                    escaped += "&lt;";
                    break;
                case '>':
                    escaped += "&gt;";
                    break;
                case '"':
                    escaped += "&quot;";
                    break;
                case '\'':
                    escaped += "&apos;";
                    break;
                default:
                    // Copies the character's original bytes, so a multi-byte character stays as it
                    // was.
                    escaped.append(text.substr(i, length));
            }
        }
        // Also passes over a character that IsXmlChar refused, which is how it gets dropped.
        i += length;
    }
    return escaped;
}

// The result is raw text; VorApiBuildCustomSetting escapes it.
std::string VorApiFieldValueText(PdAuthServerControl const& field) {
    switch (field.type) {
        case PdAuthControlType_Number:
            return TvConvertToString(static_cast<int>(field.Number()));
        case PdAuthControlType_Toggle:
            return field.value[0] != 0 ? "true" : "false";
        case PdAuthControlType_DateTime:
            return DateTimeText(field.DateTime());
        default:
            return field.TextValue();
    }
}

std::string VorApiBuildCustomSetting(std::string const& screenId,
                                     std::vector<PdAuthServerControl> const& fields) {
    if (fields.empty()) return {};
    std::string block =
        "<CustomSetting>" + Element("Id", VorApiEscape(screenId)) + "<ValueListList>" +
        Element("ArraySize", TvConvertToString(static_cast<unsigned long>(fields.size())));
    for (PdAuthServerControl const& field : fields) {
        block += "<ValueList>" + Element("Id", VorApiEscape(field.Id())) +
                 "<ArraySize>1</ArraySize>" +
                 Element("Value", VorApiEscape(VorApiFieldValueText(field))) + "</ValueList>";
    }
    return block + "</ValueListList></CustomSetting>";
}

std::string VorApiBuildRequest(int operation, VorApiArguments const& arguments,
                               std::string const& namespaceBase) {
    // Used for both the opening and the closing tag, so operation has to be one of the enum's
    // values.
    std::string const name = VorApiOperationName(operation, false);
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "e:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<e:Header><me:AppReqHeader xmlns:me=" +
           VorApiNamespace(0, namespaceBase) +
           "><ApplicationID>0</ApplicationID><Version><Major>5</Major><Minor>2</Minor></Version>"
           "<AppManagementID>0</AppManagementID></me:AppReqHeader></e:Header><e:Body><m:" +
           name + " xmlns:m=" + VorApiNamespace(1, namespaceBase) + ">" +
           OperationContent(operation, arguments) + "<TimeOut>10</TimeOut></m:" + name +
           "></e:Body></e:Envelope>";
}
