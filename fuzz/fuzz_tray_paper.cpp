// Any replies to the tray-paper gets as the step that turns them into the trays' paper: any
// installed options, bindings of any syntax and value at the trays' and the inserter's objects
// (and beside them). A field is marked reported exactly when the step stored it, an unreported
// field keeps its initial value, the colour name stays within its setting's 20 bytes, and
// nothing is undefined behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/setting_values.h"
#include "device/installable_options_query.h"
#include "device/snmp_oid.h"
#include "device/tray_paper_settings.h"

namespace {

// Mostly the small codes the maps know, sometimes any 32-bit value or one no integer holds.
std::int64_t Integer(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return input.ConsumeIntegralInRange(-1, 400);
        case 1:
            return input.ConsumeIntegral<std::int32_t>();
        default:
            return input.ConsumeIntegral<std::int64_t>();
    }
}

constexpr char const* kTables[] = {"1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.",
                                   "1.3.6.1.4.1.8817253.1.1.1.5.6.7.1."};
// The columns and tray numbers the step reads, and a few beside them.
constexpr unsigned kColumns[] = {8, 10, 11, 14, 15, 17, 20, 21, 22, 24, 1, 9, 23, 25};
constexpr unsigned kTrays[] = {1, 2, 3, 4, 5, 6, 7, 14, 15, 21, 0, 8, 22};
constexpr SnmpSyntax_e kSyntaxes[] = {kSnmpSyntaxInteger, kSnmpSyntaxOctets, kSnmpSyntaxNull,
                                      kSnmpSyntaxGauge, kSnmpSyntaxNone};

std::vector<SnmpVb> Replies(FuzzedDataProvider& input) {
    std::vector<SnmpVb> results;
    for (int n = input.ConsumeIntegralInRange(0, 80); n > 0 && input.remaining_bytes() > 0; --n) {
        SnmpVb binding;
        std::string const column =
            SnmpMakeOid(input.PickValueInArray(kTables), input.PickValueInArray(kColumns)) + ".";
        binding.oid = SnmpMakeOid(column.c_str(), input.PickValueInArray(kTrays));
        binding.syntax = input.PickValueInArray(kSyntaxes);
        binding.integer = Integer(input);
        binding.octets =
            input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<std::size_t>(0, 260));
        results.push_back(binding);
    }
    return results;
}

template <typename T>
bool Unchanged(std::pair<bool, T> const& field, std::pair<bool, T> const& initial) {
    return field.first || field.second == initial.second;
}

bool KeepsUnreported(PdDeviceTrayPaper const& paper) {
    PdDeviceTrayPaper const initial;
    return Unchanged(paper.paperProfileIndex, initial.paperProfileIndex) &&
           Unchanged(paper.targetPaperSize, initial.targetPaperSize) &&
           Unchanged(paper.feedDir, initial.feedDir) &&
           Unchanged(paper.mediaType, initial.mediaType) &&
           Unchanged(paper.mediaWeight, initial.mediaWeight) &&
           Unchanged(paper.mediaColor, initial.mediaColor) &&
           Unchanged(paper.customMediaColorName, initial.customMediaColorName) &&
           Unchanged(paper.mediaPrepunched, initial.mediaPrepunched) &&
           Unchanged(paper.weightUnit, initial.weightUnit);
}

bool AnyReported(PdDeviceTrayPaper const& paper) {
    return paper.paperProfileIndex.first || paper.targetPaperSize.first || paper.feedDir.first ||
           paper.mediaType.first || paper.mediaWeight.first || paper.mediaColor.first ||
           paper.customMediaColorName.first || paper.mediaPrepunched.first ||
           paper.weightUnit.first;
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
    std::vector<SnmpVb> const attributes = Replies(input);
    std::vector<SnmpVb> const profiles = Replies(input);

    PdDeviceTrayPaperSettings settings;
    bool const stored = PdTrayPaperFromValues(options, attributes, profiles, settings);
    bool reported = false;
    for (PdDeviceTrayPaper const& paper : settings.trays) {
        if (!KeepsUnreported(paper) || paper.customMediaColorName.second.size() > 20) std::abort();
        reported = reported || AnyReported(paper);
    }
    if (stored != reported) std::abort();
    return 0;
}
