#pragma once
// DeviceWebServiceSettings: where and how the device layer reaches the printer's web service
// (its SOAP interface, its description and its web pages). The ports and the namespace base
// ship in the driver's configuration; tests point them at loopback servers and shorten the
// time-outs.

#include <cstddef>
#include <string>

struct DeviceWebServiceSettings {
    // The shipped values: those of the configuration file (PdWebServiceConfigurationPath),
    // read once; built-in defaults for what it does not give.
    DeviceWebServiceSettings();

    // Scheme and host of the printer maker's web-service namespace.
    std::string namespaceBase;
    unsigned short descriptionPort = 80;  // the device description, always plain HTTP
    unsigned short httpPort = 80;
    unsigned short httpsPort = 443;
    // A PEM file of certificates trusted besides the system's, for a printer with its own
    // certificate; empty for none.
    std::string trustedCertificateFile;
    // What an unset time-out of a request becomes, and the login's send and receive time-out.
    unsigned long connectTimeoutMs = 3000;
    unsigned long ioTimeoutMs = 2000;
    unsigned long loginIoTimeoutMs = 20000;
    // The most time one reply body may take to arrive.
    unsigned long replyTimeLimitMs = 60000;

    // The built-in defaults, without the configuration file.
    explicit DeviceWebServiceSettings(std::nullptr_t);
};

// $CORVALITH_WEB_SERVICE_CONFIG when set, else the installed web-service.conf.
char const* PdWebServiceConfigurationPath();

// Reads Name=Value lines (NamespaceBase, DescriptionPort, HttpPort, HttpsPort) over the
// built-in defaults; other lines and values that are not ports are skipped. False when the
// file cannot be read.
[[nodiscard]] bool PdLoadWebServiceConfiguration(char const* path,
                                                 DeviceWebServiceSettings& settings);
