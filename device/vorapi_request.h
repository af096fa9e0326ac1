#pragma once
// The requests of the printer's SOAP web service ("Vorapi", interface version 5.2): the
// envelope, the operations' contents and the escaping of what users type.

#include "core/features/localization.h"
#include "core/model/auth_server_info.h"

#include <string>
#include <string_view>
#include <vector>

enum VorApiOperation_e : int {
    VorApiOperation_GetAuthCapability = 0,
    VorApiOperation_GetMiddleServerSetting = 1,
    VorApiOperation_Login = 2,
    VorApiOperation_Logout = 3,
};

// The user-authentication modes of a Login.
enum VorApiMode_e : unsigned {
    VorApiMode_Off = 0,
    VorApiMode_Device = 1,
    VorApiMode_Server = 2,
    VorApiMode_MiddleServer = 3,
};

// What a request carries besides its operation; the Login takes it from the settings.
struct VorApiArguments {
    PdLanguage_e language = PdLanguage_USEnglish;
    unsigned mode = VorApiMode_Off;
    bool publicUser = false;
    bool accountTrack = false;
    std::string userName;
    std::string password;
    unsigned short serverIndex = 0;
    std::string trackName;
    std::string trackPassword;
    std::string authKey;   // Logout only
    std::string screenId;  // the custom screen's, mode 3 only
    std::vector<PdAuthServerControl> customFields;
};

// "AppReq" (request) or "AppRes" (reply) and the operation's name; empty for other numbers.
std::string VorApiOperationName(int operation, bool reply);
std::string VorApiLanguageCode(int language);
// 0: the header namespace, 1: the service namespace, in double quotes; otherwise "".
std::string VorApiNamespace(int which, std::string const& namespaceBase);
// Element text: the XML specials as entities (quotes too); characters XML 1.0 forbids and
// bytes that are not UTF-8 are dropped.
std::string VorApiEscape(std::string_view text);
// The value of a custom field as the Login sends it.
std::string VorApiFieldValueText(PdAuthServerControl const& field);
// The CustomSetting block; empty without fields.
std::string VorApiBuildCustomSetting(std::string const& screenId,
                                     std::vector<PdAuthServerControl> const& fields);
// The whole envelope, one line, no XML declaration.
std::string VorApiBuildRequest(int operation, VorApiArguments const& arguments,
                               std::string const& namespaceBase);
