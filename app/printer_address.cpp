#include "app/printer_address.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netdb.h>
#include <regex.h>

#include <array>

#include "platform/print_manager.h"
#include "util/printer.h"
#include "util/regex.h"
#include "util/utf8_converter.h"

namespace {

constexpr std::chrono::seconds kDnsSdTimeout{10};
constexpr int kIppTimeoutMs = 30000;

struct UriParts {
    std::string scheme;
    std::string host;
    int port = 0;
    std::string resource;
};

std::optional<UriParts> SplitUri(std::string const& uri) {
    std::array<char, 64> scheme{};
    std::array<char, 256> user{};
    std::array<char, 1024> host{};
    std::array<char, 1024> resource{};
    UriParts parts;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme.data(), scheme.size(), user.data(),
                        user.size(), host.data(), host.size(), &parts.port, resource.data(),
                        resource.size()) < HTTP_URI_STATUS_OK)
        return std::nullopt;
    parts.scheme = scheme.data();
    parts.host = host.data();
    parts.resource = resource.data();
    return parts;
}

// The lookups never prompt: a server that asks for a password gets none.
char const* NoPassword(char const*, http_t*, char const*, char const*, void*) { return nullptr; }

std::string NumericHost(sockaddr_storage const& address, std::string& port) {
    std::array<char, 1025> host{};
    std::array<char, 32> service{};
    socklen_t const size =
        address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (getnameinfo(reinterpret_cast<sockaddr const*>(&address), size, host.data(), host.size(),
                    service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    port = service.data();
    return host.data();
}

std::string OfficialName(hostent const* entry) {
    return entry != nullptr && entry->h_name != nullptr ? entry->h_name : std::string();
}

}  // namespace

std::optional<PdDnsSdName> PdMatchDnsSdName(std::string const& host) {
    TvRegEx expression;
    if (expression.Compile("(.*)\\.(_[-_a-zA-Z0-9]+\\._[-a-z0-9]+)\\.([-.a-z0-9]+)$",
                           REG_EXTENDED) != 0)
        return std::nullopt;
    std::vector<std::string> const match = expression.Match(host, 0);
    if (match.size() != 4) return std::nullopt;
    return PdDnsSdName{match[1], match[2], match[3]};
}

std::string PdGetHostName(std::string const& host) {
    std::string name;
    in_addr v4{};
    if (inet_aton(host.c_str(), &v4) != 0) {
        hostent const* entry = gethostbyaddr(&v4, sizeof v4, AF_INET);
        name = OfficialName(entry);
    }
    in6_addr v6{};
    if (name.empty() && inet_pton(AF_INET6, host.c_str(), &v6) == 1)
        name = OfficialName(gethostbyaddr(&v6, sizeof v6, AF_INET6));
    if (name.empty()) name = OfficialName(gethostbyname(host.c_str()));
    return name.empty() ? host : name;
}

std::optional<std::string> PdQueryDeviceUri(std::string const& queueUri) {
    std::optional<UriParts> const parts = SplitUri(queueUri);
    if (!parts || parts->host.empty()) return std::nullopt;
    cupsSetPasswordCB2(NoPassword, nullptr);
    std::array<char, 1024> printerUri{};
    httpAssembleURI(HTTP_URI_CODING_ALL, printerUri.data(), printerUri.size(), "ipp", nullptr,
                    "localhost", 0, parts->resource.c_str());
    int const port = parts->port > 0 ? parts->port : ippPort();
    http_t* http = httpConnect2(parts->host.c_str(), port, nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_IF_REQUESTED, 1, kIppTimeoutMs, nullptr);
    if (http == nullptr) return std::nullopt;

    cups_lang_t* language = cupsLangDefault();
    ipp_t* request = ippNew();
    ippSetOperation(request, IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippSetRequestId(request, 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr,
                 cupsLangEncoding(language));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language",
                 nullptr, language->language);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requested-attributes", nullptr,
                 "device-uri");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri.data());
    ipp_t* response = cupsDoRequest(http, request, "/");
    httpClose(http);
    if (response == nullptr) return std::nullopt;
    std::optional<std::string> deviceUri;
    if (ippGetStatusCode(response) <= IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED) {
        ipp_attribute_t* attribute = ippFindAttribute(response, "device-uri", IPP_TAG_URI);
        char const* text = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
        if (text != nullptr && SplitUri(text)) deviceUri = text;
    }
    ippDelete(response);
    return deviceUri;
}

PdAddressLookup PdSystemAddressLookup() {
    return {[](PdDnsSdName const& service) {
                return TvResolveNetService(service.name, service.type, service.domain,
                                           kDnsSdTimeout);
            },
            PdQueryDeviceUri, PdGetHostName};
}

std::string PdGetPrinterAddressForUri(std::string const& deviceUri, PdAddressLookup const& lookup) {
    std::optional<UriParts> const parts = SplitUri(deviceUri);
    if (!parts || parts->scheme.empty() || parts->host.empty()) return {};
    std::string scheme = parts->scheme;
    std::string host = parts->host;

    // A queue of another CUPS server: its own device URI names the printer.
    if (scheme == "ipp" && parts->resource.starts_with("/printers/")) {
        if (std::optional<std::string> const own = lookup.queryDeviceUri(deviceUri)) {
            std::optional<UriParts> const ownParts = SplitUri(*own);
            if (ownParts && !ownParts->scheme.empty() && !ownParts->host.empty()) {
                scheme = ownParts->scheme;
                host = ownParts->host;
            }
        }
    }

    if (scheme == "mdns" || scheme == "dnssd") {
        std::optional<PdDnsSdName> const service = PdMatchDnsSdName(host);
        if (!service) return {};
        std::optional<TvNetServiceResolution> const resolved = lookup.resolve(*service);
        if (!resolved || resolved->addresses.empty()) return {};
        std::string port;
        std::string const numeric = NumericHost(resolved->addresses.front(), port);
        if (numeric.empty()) return {};
        // A shared CUPS queue behind the service: its server knows the printer.
        auto const rp = resolved->txt.find("rp");
        if (service->type != "_ipp._tcp" || rp == resolved->txt.end() ||
            !rp->second.starts_with("printers/"))
            return numeric;
        std::string const bracketed =
            resolved->addresses.front().ss_family == AF_INET6 ? "[" + numeric + "]" : numeric;
        std::optional<std::string> const own =
            lookup.queryDeviceUri("ipp://" + bracketed + ":" + port + "/" + rp->second);
        std::optional<UriParts> const ownParts = own ? SplitUri(*own) : std::nullopt;
        if (!ownParts || ownParts->scheme.empty() || ownParts->host.empty()) return numeric;
        scheme = ownParts->scheme;
        host = ownParts->host;
    }

    if (scheme == "lpd" || scheme == "ipp" || scheme == "socket") return lookup.hostName(host);
    return {};
}

std::string PdGetPrinterAddress(TvPrinter const& printer) {
    if (!printer.IsValid()) return {};
    CFStringRef uri = nullptr;
    if (PMPrinterCopyDeviceURI(printer.Get(), &uri) != noErr || uri == nullptr) return {};
    std::string const text = TvUtf8Converter(uri).c_str();
    CFRelease(uri);
    return PdGetPrinterAddressForUri(text, PdSystemAddressLookup());
}
