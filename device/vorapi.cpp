#include "device/vorapi.h"

#include "core/model/auth_codes.h"
#include "device/host_check_http.h"
#include "device/response_text.h"
#include "device/snmp_access.h"
#include "device/vorapi_reply.h"
#include "device/xml_node_value.h"
#include "util/string_convert.h"
#include "util/utf8_text.h"

#include <wx/xml/xml.h>

#include <strings.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr char const* kDescriptionPath = "Vorapi/DeviceDescription/";
constexpr char const* kServicePath = "Vorapi";

bool CarriesCredentials(int operation) {
    return operation == VorApiOperation_Login || operation == VorApiOperation_Logout;
}

// The GetAuthCapability list of external servers, at most twenty usable entries.
std::vector<PdAuthServer> ReadServers(wxXmlNode const* list) {
    std::vector<PdAuthServer> servers;
    for (wxXmlNode* entry = list->GetChildren();
         entry != nullptr && servers.size() < kPdAuthMaxServers; entry = entry->GetNext()) {
        if (entry->GetType() != wxXML_ELEMENT_NODE ||
            entry->GetName() != "AuthenticationServerInfo") {
            continue;
        }
        wxXmlNode const* const index = VorApiFirstChild(entry, "Index");
        wxXmlNode const* const name = VorApiFirstChild(entry, "ServerName");
        if (!VorApiHasText(index) || !VorApiHasText(name)) continue;
        unsigned short number = 0;
        std::string const nameText = VorApiText(name);
        if (!TvConvertFromString(VorApiText(index), number) || nameText.empty()) continue;
        PdAuthServer server{};
        server.index = number;
        TvUtf8Copy(server.name, nameText.c_str(), sizeof server.name);
        servers.push_back(server);
    }
    return servers;
}

}  // namespace

bool VorApiGetConfiguration(DeviceAccessSettings const& access, unsigned short& port,
                            bool& useTls) {
    std::string const host = GetPrinterAddress(access);
    DeviceWebServiceSettings const& web = access.webService;
    HostManager::HostCheckHttp request(host, kDescriptionPath, web.descriptionPort, false, web);
    TvHttpInputStream* const stream = request.IsConnected() ? request.GetResponseStream() : nullptr;
    if (!request.SetResult(stream != nullptr)) return false;
    std::string text;
    if (!ReadResponseText(
            text, stream, request.GetHeader("Content-Type"), request.GetHeader("charset"),
            std::chrono::steady_clock::now() + std::chrono::milliseconds(web.replyTimeLimitMs))) {
        return false;
    }
    return VorApiReadConfiguration(text, port, useTls);
}

bool VorApiReadConfiguration(std::string_view description, unsigned short& port, bool& useTls) {
    wxXmlDocument document;
    if (!VorApiLoadDocument(description, document)) return false;
    wxXmlNode* const configuration = FindXmlElement(document.GetRoot(), "VorApiConfiguration");
    if (configuration == nullptr) return false;
    wxXmlNode const* const ssl = FindXmlElement(configuration, "Ssl");
    if (VorApiHasText(ssl)) {
        useTls = strcasecmp(VorApiText(ssl).c_str(), "true") == 0;
    }
    wxXmlNode const* const portNo = FindXmlElement(configuration, "PortNo");
    // A port that does not read as a number leaves `port` as it was.
    if (VorApiHasText(portNo)) static_cast<void>(TvConvertFromString(VorApiText(portNo), port));
    return true;
}

bool VorApiPost(std::string& reply, DeviceAccessSettings const& access, int operation,
                VorApiArguments const& arguments) {
    DeviceWebServiceSettings const& web = access.webService;
    unsigned short port = 80;
    bool useTls = false;
    // Without a configuration the call goes to port 80 over plain HTTP.
    (void)VorApiGetConfiguration(access, port, useTls);
    std::string const host = GetPrinterAddress(access);
    // Credentials go only over verified TLS: the description comes over plain HTTP, and a
    // forged or missing one must not draw them out in clear.
    if (CarriesCredentials(operation) && !useTls) return false;
    std::string const envelope = VorApiBuildRequest(operation, arguments, web.namespaceBase);
    unsigned long const ioTimeout =
        operation == VorApiOperation_Login ? web.loginIoTimeoutMs : HostManager::kUnsetTimeout;
    HostManager::HostCheckHttp request(host, kServicePath, port, useTls,
                                       VorApiOperationName(operation, false), envelope, web,
                                       ioTimeout);
    if (!request.SetResult(request.IsConnected())) return false;
    // What arrived goes to the caller's parser, which refuses a reply cut short.
    (void)ReadResponseText(
        reply, request.GetResponseStream(), request.GetHeader("Content-Type"),
        request.GetHeader("charset"),
        std::chrono::steady_clock::now() + std::chrono::milliseconds(web.replyTimeLimitMs));
    return true;
}

bool VorApiLogin(DeviceAccessSettings const& access, VorApiArguments const& arguments,
                 unsigned long& resultTextId) {
    resultTextId = kVorApiTextFailure;
    if (!SnmpCheckDevice(access)) return false;
    VorApiArguments login = arguments;
    login.authKey.clear();
    std::string reply;
    if (!VorApiPost(reply, access, VorApiOperation_Login, login)) return false;
    std::string key;
    if (!VorApiReadLoginReply(reply, key, resultTextId)) return false;
    VorApiArguments logout = arguments;
    logout.authKey = key;
    logout.screenId.clear();
    logout.customFields.clear();
    std::string ignored;
    if (!VorApiPost(ignored, access, VorApiOperation_Logout, logout)) return false;
    resultTextId = kVorApiTextSuccess;
    return true;
}

bool VorApiReadLoginReply(std::string_view reply, std::string& authKey,
                          unsigned long& resultTextId) {
    wxXmlDocument document;
    wxXmlNode* const body = VorApiFindBody(reply, document);
    if (body == nullptr) return false;
    std::string const replyName = VorApiOperationName(VorApiOperation_Login, true);
    wxXmlNode* element = nullptr;
    for (wxXmlNode* child = body->GetChildren(); child != nullptr && element == nullptr;
         child = child->GetNext()) {
        std::string const name(child->GetName().utf8_str());
        if (child->GetType() == wxXML_ELEMENT_NODE && (name.find(replyName) != std::string::npos ||
                                                       name.find("Fault") != std::string::npos)) {
            element = child;
        }
    }
    if (element == nullptr) return false;
    if (std::string(element->GetName().utf8_str()).find(replyName) != std::string::npos) {
        wxXmlNode const* const key = VorApiLastChild(element, "AuthKey");
        if (!VorApiResultIsAck(element) || !VorApiHasText(key)) return false;
        authKey = VorApiText(key);
        return true;
    }
    wxXmlNode const* const details = FindXmlElement(element, "ErrorDetails");
    if (VorApiHasText(details)) resultTextId = VorApiResultToTextId(VorApiText(details));
    return false;
}

bool VorApiReadAuthCapability(wxXmlNode const* body, PdAuthServerInfo& capability) {
    wxXmlNode const* const reply =
        VorApiChildContaining(body, VorApiOperationName(VorApiOperation_GetAuthCapability, true));
    if (reply == nullptr) return false;
    wxXmlNode const* const authType = VorApiLastChild(reply, "AuthType");
    wxXmlNode const* const serverList = VorApiLastChild(reply, "AuthenticationServerInfoList");
    wxXmlNode const* const trackType = VorApiLastChild(reply, "TrackType");
    wxXmlNode const* const publicUse = VorApiLastChild(reply, "Public");
    wxXmlNode const* const renewal = VorApiLastChild(reply, "MiddleServerRenewalFlag");
    if (!VorApiResultIsAck(reply) || !VorApiHasText(authType)) return false;
    int const type = VorApiAuthTypeFromText(VorApiText(authType));
    capability.SetAuthenticationType(static_cast<uint32_t>(type));
    if (!VorApiHasText(trackType)) return false;
    capability.SetAccountTrackType(
        static_cast<uint32_t>(VorApiTrackTypeFromText(VorApiText(trackType))));
    if (!VorApiHasText(publicUse)) return false;
    capability.SetPublicUse(strcasecmp(VorApiText(publicUse).c_str(), "true") == 0
                                ? PdAuthPublicUse_e::kTrue
                                : PdAuthPublicUse_e::kFalse);
    switch (type) {
        case PdAuthType_e::kServer: {
            if (serverList == nullptr || serverList->GetChildren() == nullptr) return false;
            std::vector<PdAuthServer> const servers = ReadServers(serverList);
            if (servers.empty()) return false;
            capability.SetServers(servers);
            capability.SetControls({});
            capability.ClearRenewal();
            return true;
        }
        case PdAuthType_e::kMiddleServer: {
            unsigned int const value = XmlNodeValueAsUnsigned(renewal, capability.Renewal());
            capability.SetRenewal(static_cast<int>(value),
                                  renewal == nullptr || capability.GetControlCount() == 0);
            capability.SetServers({});
            return true;
        }
        default:
            capability.SetControls({});
            capability.SetServers({});
            capability.ClearRenewal();
            return true;
    }
}

bool VorApiGetAuthCapability(DeviceAccessSettings const& access, PdAuthServerInfo& capability) {
    if (!SnmpCheckDevice(access)) return false;
    std::string reply;
    if (!VorApiPost(reply, access, VorApiOperation_GetAuthCapability, {})) return false;
    wxXmlDocument document;
    return VorApiReadAuthCapability(VorApiFindBody(reply, document), capability);
}
