#pragma once
// The printer's installed options as it reports them over SNMP: the raw report
// (DeviceOptionInfo), its decoding into an installable-options record, and the query that does
// both. The query fills a plain record; the application applies it through its option setters.

#include <string>
#include <vector>

#include "core/model/installable_options.h"
#include "device/device_access_settings.h"

// What the printer reports before it is decoded; a value that cannot be read stays 0.
struct DeviceOptionInfo {
    int optionBits = 0;
    int unitFlags = 0;
    int securePrintBits = 0;
    int member21Bits = 0;
    int pluginBits = 0;  // read only while a plug-in call is served
    int finisherBits = 0;
    int member24Value = 0;
    std::vector<std::string> unitNames;  // read, decides nothing
    int stampBits = 0;

    void Reset() { *this = DeviceOptionInfo(); }
};

// The OR of the four unit-flag objects; 0 when none can be read.
int SnmpGetUnitFlags(DeviceAccessSettings const& settings);
// Empties `names`, then appends the unit names the printer reports, in unit order.
void SnmpGetUnitNames(DeviceAccessSettings const& settings, std::vector<std::string>& names);
// Sets the five screen members from what the printer reports; members it does not report stay.
void SnmpGetScreenOptions(DeviceAccessSettings const& settings, PdInstallableOptions* options);

// The screen members' values for the printer's screen codes; 0 for unknown codes.
int DeviceScreenOption(int code);
int DeviceErrorDiffusionOption(int code);

// Secure printing made mandatory by the printer gives 2; a 2 the printer no longer reports
// falls back to 0; the user's own 0 or 1 stays.
void PdDecodeSecurePrintOption(DeviceOptionInfo const& info, PdInstallableOptions& options);
// Members 1 to 14 and 21 to 26 from the report (15 to 20 untouched). `defaultMeasuringUnit`
// decides the models that come in a metric and an imperial form when the printer does not say
// which.
void PdDecodeDeviceOptionInfo(DeviceOptionInfo const& info, PdMeasureUnit_e defaultMeasuringUnit,
                              PdInstallableOptions& options);

// Reads the report and decodes it into `options`. `onlySecurePrint` reads and decodes only the
// mandatory secure printing (member 20). `pluginCall`: a plug-in call is being served, which
// also reads the face-up option. False, `options` untouched, without a record or a printer
// address, or when the full form cannot read the main option word. In the full form every
// member from 1 to 26 but 20 is set anew and the combination is brought to one that exists.
[[nodiscard]] bool SnmpGetInstallableOptions(DeviceAccessSettings const& settings,
                                             PdInstallableOptions* options, bool onlySecurePrint,
                                             bool pluginCall);
