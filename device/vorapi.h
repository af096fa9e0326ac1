#pragma once
// The operations of the printer's SOAP web service: the authentication capability and the
// check of a user's login. Each runs the SNMP reachability check first and blocks its caller.

#include "core/model/auth_server_info.h"
#include "device/device_access_settings.h"
#include "device/vorapi_request.h"

#include <string>
#include <string_view>

class wxXmlNode;

// The service's port and TLS use from the device description; both untouched when the
// description cannot be fetched, port and TLS each only when the description gives them.
[[nodiscard]] bool VorApiGetConfiguration(DeviceAccessSettings const& access, unsigned short& port,
                                          bool& useTls);
// The description's text into port and TLS, each only when it gives them; false, both
// untouched, when it is not XML or holds no "VorApiConfiguration" element.
[[nodiscard]] bool VorApiReadConfiguration(std::string_view description, unsigned short& port,
                                           bool& useTls);
// One request: false when no connection was made. A Login or Logout carries credentials and
// goes only over verified TLS: false, nothing sent, when the description does not ask for TLS.
[[nodiscard]] bool VorApiPost(std::string& reply, DeviceAccessSettings const& access, int operation,
                              VorApiArguments const& arguments);
// Login, then Logout with the key it returned; the text id of the message to show.
[[nodiscard]] bool VorApiLogin(DeviceAccessSettings const& access, VorApiArguments const& arguments,
                               unsigned long& resultTextId);
// The Login reply: true, with its key, when it acknowledges the login and carries one. A fault
// with error details sets the text id of their message; anything else leaves it.
[[nodiscard]] bool VorApiReadLoginReply(std::string_view reply, std::string& authKey,
                                        unsigned long& resultTextId);
[[nodiscard]] bool VorApiGetAuthCapability(DeviceAccessSettings const& access,
                                           PdAuthServerInfo& capability);
// The GetAuthCapability reply's body into the record; what a failing step leaves stays.
[[nodiscard]] bool VorApiReadAuthCapability(wxXmlNode const* body, PdAuthServerInfo& capability);
