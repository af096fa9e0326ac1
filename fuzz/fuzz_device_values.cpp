// Any values a printer reports over SNMP as the steps that turn them into settings: the
// installed-options report, the paper, screen and size codes, and the paper-profile table (any
// index rows, any values of any syntax in its columns). Each map is total (an unknown code gives
// its fallback), every profile read has its name and its index, and nothing is undefined
// behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/setting_values.h"
#include "device/device_paper_maps.h"
#include "device/installable_options_query.h"
#include "device/profile_queries.h"
#include "device/snmp_oid.h"

namespace {

constexpr char const* kPaperTable = "1.3.6.1.4.1.8817253.1.1.1.1.6.17.1.1.";

void PaperProfiles(FuzzedDataProvider& input) {
    std::vector<SnmpIndexRow> reported;
    for (int n = input.ConsumeIntegralInRange(0, 6); n > 0; --n)
        reported.push_back({input.ConsumeIntegralInRange(1u, 6u), input.ConsumeIntegral<int>()});
    std::vector<SnmpVb> results;
    for (int n = input.ConsumeIntegralInRange(0, 60); n > 0 && input.remaining_bytes() > 0; --n) {
        SnmpVb binding;
        std::string const column = SnmpMakeOid(kPaperTable, input.ConsumeIntegralInRange(1u, 12u));
        binding.oid = SnmpMakeOid((column + ".1.").c_str(), input.ConsumeIntegralInRange(1u, 6u));
        binding.syntax = input.ConsumeBool() ? kSnmpSyntaxInteger : kSnmpSyntaxOctets;
        binding.integer = input.ConsumeIntegral<std::int32_t>();
        binding.octets =
            input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<std::size_t>(0, 300));
        results.push_back(binding);
    }
    PdPaperProfiles_t profiles;
    PdPaperProfilesFromValues(reported, results, profiles);
    for (PdPaperProfileData const& profile : profiles)
        if (profile.m_szName[0] == '\0' || profile.m_nIndex == 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    DeviceOptionInfo info;
    for (int* field : {&info.optionBits, &info.unitFlags, &info.securePrintBits, &info.member21Bits,
                       &info.pluginBits, &info.finisherBits, &info.member24Value, &info.stampBits})
        *field = input.ConsumeIntegral<int>();
    PdInstallableOptions options;
    PdDecodeDeviceOptionInfo(
        info, PdEnumOfNumber<PdMeasureUnit_e>(input.ConsumeIntegralInRange(0, 1)), options);
    PdDecodeSecurePrintOption(info, options);
    PaperProfiles(input);
    while (input.remaining_bytes() >= sizeof(int)) {
        int const code = input.ConsumeIntegral<int>();
        int value = 0;
        for (void (*convert)(int, int*) :
             {ConvertDeviceMediaType, ConvertDeviceMediaWeight, ConvertDeviceMediaColor,
              ConvertDeviceMediaPrepunched, ConvertDeviceFeedDir, ConvertDeviceWeightUnit,
              ConvertDeviceTargetPaperSize})
            convert(code, &value);
        // An unlisted code keeps the value; the target asks only that it holds up.
        (void)ConvertDevicePageSize(code, &value);
        DeviceScreenOption(code);
        DeviceErrorDiffusionOption(code);
    }
    return 0;
}
