#include "device/installable_options_query.h"

#include "core/constraints/installable_options_derive.h"
#include "core/model/defaults.h"
#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"
#include "core/model/system_lookups.h"
#include "device/snmp_access.h"
#include "device/snmp_oid.h"
#include "device/snmp_table.h"

namespace {

constexpr char const* kOptionBitsOid = "1.3.6.1.4.1.8817253.1.1.1.5.6.1.0";
constexpr char const* kSecurePrintOid = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.1.1.11.1";
constexpr char const* kMember21Oid = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.1.1.17.1";
constexpr char const* kPluginOid = "1.3.6.1.4.1.8817253.1.1.1.5.2.11.0";
constexpr char const* kFinisherOid = "1.3.6.1.4.1.8817253.1.1.1.5.6.9.0";
constexpr char const* kMember24Oid = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.1.1.14.1";
constexpr char const* kStampOid = "1.3.6.1.4.1.8817253.1.1.1.5.2.9.0";
constexpr char const* kUnitFlagsColumn = "1.3.6.1.4.1.8817253.1.1.1.5.6.4.1.3";
constexpr char const* kUnitNamesColumn = "1.3.6.1.4.1.8817253.1.1.1.5.6.4.1.2";
constexpr char const* kScreenTable = "1.3.6.1.4.1.8817253.1.1.1.1.6.5.12.1.6.1";
constexpr unsigned kUnits = 4;
constexpr std::uint64_t kUnitNameSize = 32;

bool Bit(int value, unsigned n) { return (static_cast<unsigned>(value) >> n & 1u) != 0; }

// For the models that come in a metric and an imperial form: 1 for the first, 2 for the second.
int MetricOrImperial(int unitFlags, PdMeasureUnit_e defaultMeasuringUnit) {
    bool const metric = Bit(unitFlags, 5);
    bool const imperial = Bit(unitFlags, 6);
    if (metric != imperial) return metric ? 1 : 2;
    return defaultMeasuringUnit == PdMeasureUnit_e::kImperial ? 1 : 2;
}

void ReadInteger(DeviceAccessSettings const& settings, char const* oid, int& value) {
    value = 0;
    // An unanswered value stays 0.
    (void)SnmpGetInteger(settings, oid, value);
}

std::string ScreenOid(unsigned column, unsigned row) {
    return SnmpMakeOid((SnmpMakeOid(kScreenTable, column) + ".").c_str(), row);
}

PdPunchUnit_e PunchUnit(DeviceOptionInfo const& info, PdMeasureUnit_e defaultMeasuringUnit) {
    if (Bit(info.optionBits, 17)) {
        if (Bit(info.unitFlags, 4)) {
            if (Bit(info.unitFlags, 6)) return PdPunchUnit_e::kCV_PK20_2H4H;
            return Bit(info.unitFlags, 5) ? PdPunchUnit_e::kCV_PK20_2H3H
                                          : PdPunchUnit_e::kCV_PK20_2H;
        }
        return Bit(info.unitFlags, 20) ? PdPunchUnit_e::kCV_PK20_4H : PdPunchUnit_e::kNone;
    }
    if (Bit(info.finisherBits, 10)) return PdPunchUnit_e::kCV_PK10_2H;
    if (Bit(info.finisherBits, 12)) return PdPunchUnit_e::kCV_PK10_4H;
    if (Bit(info.finisherBits, 11))
        return MetricOrImperial(info.unitFlags, defaultMeasuringUnit) == 1
                   ? PdPunchUnit_e::kCV_PK10_2H3H
                   : PdPunchUnit_e::kCV_PK10_2H4H;
    return PdPunchUnit_e::kNone;
}

PdPaperSources_e PaperSources(int optionBits) {
    if (Bit(optionBits, 2)) return PdPaperSources_e::kCV_PF20;
    if (Bit(optionBits, 4)) return PdPaperSources_e::kCV_PF10;
    if (Bit(optionBits, 0) && Bit(optionBits, 3)) return PdPaperSources_e::kCV_PF20_MB10;
    if (Bit(optionBits, 1) && Bit(optionBits, 3)) return PdPaperSources_e::kCV_LU20_MB10;
    if (Bit(optionBits, 0)) return PdPaperSources_e::kCV_LU10;
    if (Bit(optionBits, 1)) return PdPaperSources_e::kCV_LU20;
    if (Bit(optionBits, 3)) return PdPaperSources_e::kCV_MB10;
    return PdPaperSources_e::kNone;
}

template <typename Dt>
void Put(PdInstallableOptions& options, int value) {
    options.Member<Dt>().SetVal(static_cast<unsigned char>(value));
}

}  // namespace

int SnmpGetUnitFlags(DeviceAccessSettings const& settings) {
    std::vector<SnmpRequestItem> items;
    for (unsigned n = 1; n <= kUnits; ++n)
        SnmpAddRequest(items, SnmpMakeOid(kUnitFlagsColumn, n), kSnmpIntegerSize);
    std::vector<SnmpVb> results;
    if (!SnmpGetValues(settings, items, results)) return 0;
    int flags = 0;
    for (SnmpRequestItem const& item : items) {
        int value = 0;
        if (SnmpFindInteger(item.oid, results, value)) flags |= value;
    }
    return flags;
}

void SnmpGetUnitNames(DeviceAccessSettings const& settings, std::vector<std::string>& names) {
    names.clear();
    std::vector<SnmpRequestItem> items;
    for (unsigned n = 1; n <= kUnits; ++n)
        SnmpAddRequest(items, SnmpMakeOid(kUnitNamesColumn, n), kUnitNameSize);
    std::vector<SnmpVb> results;
    if (!SnmpGetValues(settings, items, results)) return;
    for (SnmpRequestItem const& item : items) {
        std::string name;
        if (SnmpFindText(item.oid, results, kUnitNameSize, name))
            names.push_back(name.substr(0, kUnitNameSize));
    }
}

int DeviceScreenOption(int code) {
    if (code >= 1 && code <= 6) return code;        // "Dot270" to "Dot130"
    if (code >= 10 && code <= 12) return code - 3;  // "Line200" to "Line150"
    return static_cast<int>(PdNumberOf(PdScreenTypeNameImageDot1_e::kNone));
}

int DeviceErrorDiffusionOption(int code) {
    if (code >= 20 && code <= 22) return code - 19;  // "FM1" to "FM3"
    return static_cast<int>(PdNumberOf(PdScreenTypeNameImageError_e::kNone));
}

void SnmpGetScreenOptions(DeviceAccessSettings const& settings, PdInstallableOptions* options) {
    if (options == nullptr || GetPrinterAddress(settings).empty()) return;
    std::vector<SnmpRequestItem> items;
    for (auto [column, row] : {std::pair{1u, 1u}, {2u, 1u}, {1u, 2u}, {2u, 2u}, {1u, 3u}})
        SnmpAddRequest(items, ScreenOid(column, row), kSnmpIntegerSize);
    std::vector<SnmpVb> results;
    // Codes not answered stay 0, which names no screen.
    (void)SnmpGetValues(settings, items, results);
    SnmpResultIndex const found(results);
    int code = 0;
    if (SnmpFindInteger(ScreenOid(1, 1), found, code))
        Put<DtScreenTypeNameImageDot1>(*options, DeviceScreenOption(code));
    if (SnmpFindInteger(ScreenOid(2, 1), found, code))
        Put<DtScreenTypeNameTextGraphicsDot1>(*options, DeviceScreenOption(code));
    if (SnmpFindInteger(ScreenOid(1, 2), found, code))
        Put<DtScreenTypeNameImageDot2>(*options, DeviceScreenOption(code));
    if (SnmpFindInteger(ScreenOid(2, 2), found, code))
        Put<DtScreenTypeNameTextGraphicsDot2>(*options, DeviceScreenOption(code));
    if (SnmpFindInteger(ScreenOid(1, 3), found, code))
        Put<DtScreenTypeNameImageError>(*options, DeviceErrorDiffusionOption(code));
}

void PdDecodeSecurePrintOption(DeviceOptionInfo const& info, PdInstallableOptions& options) {
    auto& member = options.Member<DtSecurePrintMandatory>();
    if (Bit(info.securePrintBits, 0))
        member.Set(PdSecurePrintMandatory_e::kInstalled);
    else if (member == PdSecurePrintMandatory_e::kInstalled)
        member.Set(PdSecurePrintMandatory_e::kNone);
}

void PdDecodeDeviceOptionInfo(DeviceOptionInfo const& info, PdMeasureUnit_e defaultMeasuringUnit,
                              PdInstallableOptions& options) {
    DtSecurePrintMandatory const securePrint = options.Member<DtSecurePrintMandatory>();
    PdInstallableOptions cleared;
    options = cleared;
    options.Member<DtSecurePrintMandatory>() = securePrint;
    int const bits = info.optionBits;
    int const finisher = info.finisherBits;

    if (Bit(bits, 28)) {
        options.Member<DtMultiFolder>().Set(
            MetricOrImperial(info.unitFlags, defaultMeasuringUnit) == 1
                ? PdMultiFolder_e::kCV_MF10
                : PdMultiFolder_e::kCV_MF20);
    }
    if (Bit(bits, 29))
        options.Member<DtStacker>().Set(Bit(bits, 30) ? PdStacker_e::kCV_LS20
                                                      : PdStacker_e::kCV_LS10);
    if (Bit(bits, 11)) options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD10);
    if (Bit(bits, 12)) options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    if (Bit(finisher, 15)) options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kCV_SF10);
    if (Bit(finisher, 13)) options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
    if (Bit(finisher, 14)) options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    if (Bit(bits, 8))
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS20);
    else if (Bit(bits, 14))
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    else if (Bit(bits, 13))
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
    if (Bit(bits, 15)) options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    if (Bit(bits, 27)) options.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_e::kCV_GP10);
    options.Member<DtPunchUnit>().Set(PunchUnit(info, defaultMeasuringUnit));
    options.Member<DtPaperSources>().Set(PaperSources(bits));
    if (Bit(info.unitFlags, 21)) options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_RB10);
    if (Bit(bits, 28)) {
        if (Bit(bits, 9))
            options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_RB10_MF10);
        else if (Bit(bits, 10))
            options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_MF10_RB10);
    }
    if (Bit(bits, 16)) options.Member<DtSaddleUnit>().Set(PdSaddleUnit_e::kCV_SU10);
    if (Bit(bits, 18)) options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    if (Bit(info.member21Bits, 1))
        options.Member<DtTonerSaveMode>().Set(PdTonerSaveMode_e::kInstalled);
    if (Bit(info.pluginBits, 0)) {
        options.Member<DtFactoryDefaultModeFaceUp>().Set(PdFactoryDefaultModeFaceUp_e::kInstalled);
    }
    if (PdIsOneOf(PdEnumOfNumber<PdAppeInterpreterEnabled_e>(info.member24Value),
                  PdAppeInterpreterEnabled_e::kNotInstalled,
                  PdAppeInterpreterEnabled_e::kInstalled)) {
        Put<DtAppeInterpreterEnabled>(options, info.member24Value);
    }
    if (Bit(info.stampBits, 4))
        options.Member<DtNo2RRStampConstraints>().Set(PdNo2RRStampConstraints_e::kInstalled);
    if (Bit(finisher, 2))
        options.Member<DtEnvelopeFusingUnit>().Set(PdEnvelopeFusingUnit_e::kInstalled);
    if (Bit(finisher, 16)) options.Member<DtStacker>().Set(PdStacker_e::kCV_OT10);
    if (Bit(bits, 20)) options.Member<DtThirdPartyFinisher>().Set(PdThirdPartyFinisher_e::kPresent);
}

bool SnmpGetInstallableOptions(DeviceAccessSettings const& settings, PdInstallableOptions* options,
                               bool onlySecurePrint, bool pluginCall) {
    if (options == nullptr || GetPrinterAddress(settings).empty()) return false;
    DeviceOptionInfo info;
    if (pluginCall) ReadInteger(settings, kPluginOid, info.pluginBits);
    ReadInteger(settings, kSecurePrintOid, info.securePrintBits);
    if (!onlySecurePrint) {
        if (!SnmpGetInteger(settings, kOptionBitsOid, info.optionBits)) return false;
        info.unitFlags = SnmpGetUnitFlags(settings);
        SnmpGetUnitNames(settings, info.unitNames);
        ReadInteger(settings, kFinisherOid, info.finisherBits);
        ReadInteger(settings, kMember21Oid, info.member21Bits);
        ReadInteger(settings, kMember24Oid, info.member24Value);
        ReadInteger(settings, kStampOid, info.stampBits);
    }
    PdDecodeSecurePrintOption(info, *options);
    if (onlySecurePrint) return true;

    PdDecodeDeviceOptionInfo(info, PdGetDefaultMeasuringUnit(), *options);
    SnmpGetScreenOptions(settings, options);
    // Each member in turn brings the others to a combination that exists; the settings the
    // derivation fits along the way are a scratch copy.
    PdCoreData scratch = PdGetCoreDefaults();
    auto const* bytes = reinterpret_cast<unsigned char const*>(options);
    for (unsigned member = 1; member < sizeof(PdInstallableOptions); ++member)
        PdDeriveInstallableOptions(scratch, *options, bytes + member, nullptr);
    return true;
}
