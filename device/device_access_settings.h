#pragma once
// DeviceAccessSettings: how the device layer reaches the printer (its address and the SNMP
// credentials). The settings application owns one block and hands it unchanged to every
// device operation; the device layer only reads it.
//
// Texts are fixed zero-terminated fields of the preferences' sizes; Set* cuts a longer text
// at a UTF-8 character boundary. The community and the passwords are secrets: nothing in
// the device layer logs or prints them.

#include "device/web_service_settings.h"

#include <cstddef>
#include <string>
#include <string_view>

// DtSnmpVersion: the options panel offers these two; any other stored value reaches no printer.
enum DeviceSnmpVersion_e : unsigned char {
    kDeviceSnmpV1 = 0,  // "SNMPv1/v2c": SNMPv1 with the read community (v2c is never used)
    kDeviceSnmpV3 = 1,  // SNMPv3 with the user-based security model
};

// DtSnmpV3SecurityLevel; any other stored value counts as kDeviceSnmpNoAdmission.
enum DeviceSnmpV3SecurityLevel_e : unsigned char {
    kDeviceSnmpNoAdmission = 0,  // neither authentication nor privacy
    kDeviceSnmpAuth = 1,         // HMAC-MD5 authentication
    kDeviceSnmpAuthPriv = 2,     // HMAC-MD5 authentication and DES privacy
};

// DtTargetRipMode.
enum DeviceTargetRipMode_e : unsigned char {
    kDeviceTargetByPort = 0,  // the device address found for the print queue
    kDeviceTargetManual = 1,  // the manually entered printer address
};

inline constexpr unsigned short kDeviceDefaultSnmpPort = 161;

struct DeviceAccessSettings {
    // The five texts start as the default texts of their feature definitions, whose
    // credentials come from the driver's configuration file; version 0, security level 2.
    DeviceAccessSettings();

    unsigned char targetRipMode = kDeviceTargetByPort;  // DtTargetRipMode
    char manualPrinterIp[513] = {};                     // DtManualPrinterIp
    std::string deviceAddress;                          // the address found for the print queue
    // How the queue reaches the printer; 1 to 5 are connections over which no MAC address is
    // read from the printer.
    int connectionKind = 0;
    unsigned char macAddress[6] = {};    // the printer's MAC address, kept for Wake-on-LAN
    char snmpV3ReadUserAuthPw[33] = {};  // DtSnmpV3ReadUserAuthPw (secret)
    char snmpV3ReadUserPrivPw[33] = {};  // DtSnmpV3ReadUserPrivPw (secret)
    unsigned char snmpV3SecurityLevel = kDeviceSnmpAuthPriv;  // DtSnmpV3SecurityLevel
    char snmpV3ContextName[64] = {};                          // DtSnmpV3ContextName
    char snmpV3ReadUserName[33] = {};                         // DtSnmpV3ReadUserName
    char snmpV12ReadCommunityName[16] = {};                   // DtSnmpV12ReadCommunityName (secret)
    unsigned char snmpVersion = kDeviceSnmpV1;                // DtSnmpVersion
    // The printer's SNMP port; a setting of the device layer so that tests can use a free one.
    unsigned short snmpPort = kDeviceDefaultSnmpPort;
    // The printer's web service: ports, namespace, trusted certificates, time-outs.
    DeviceWebServiceSettings webService;

    void SetManualPrinterIp(std::string_view text) { Store(manualPrinterIp, text); }
    void SetSnmpV3ReadUserAuthPw(std::string_view text) { Store(snmpV3ReadUserAuthPw, text); }
    void SetSnmpV3ReadUserPrivPw(std::string_view text) { Store(snmpV3ReadUserPrivPw, text); }
    void SetSnmpV3ContextName(std::string_view text) { Store(snmpV3ContextName, text); }
    void SetSnmpV3ReadUserName(std::string_view text) { Store(snmpV3ReadUserName, text); }
    void SetSnmpV12ReadCommunityName(std::string_view text) {
        Store(snmpV12ReadCommunityName, text);
    }

private:
    template <std::size_t N>
    static void Store(char (&field)[N], std::string_view text) {
        StoreText(field, N, text);
    }
    static void StoreText(char* field, std::size_t size, std::string_view text);
};

// The host text that addresses the printer and keys the host-failure cache: with the manual
// target mode the manual address without white space around it, otherwise the found device
// address. Empty when no printer is known.
std::string GetPrinterAddress(DeviceAccessSettings const& settings);
