#include "app/vask_call_dispatch.h"

#include <cstring>

#include "app/job_data.h"
#include "app/plugin_calls.h"

VaskCallFunctionKind_e VaskCallGetFunctionKind(char const* name) {
    static constexpr char const* kNames[] = {
        "GetInterfaceRevisionCrc",
        "ShowPluginAndGetChangedSettings",
        "GetSettings",
        "ProcessJobData",
        "BeginPrint",
        "MakeFeatureInfoString",
        "GetSupportedModelNames",
    };
    if (name == nullptr) return VaskCallFunctionUnknown;
    for (int kind = 0; kind < VaskCallFunctionUnknown; ++kind)
        if (std::strcmp(name, kNames[kind]) == 0) return static_cast<VaskCallFunctionKind_e>(kind);
    return VaskCallFunctionUnknown;
}

bool VaskCallDispatch(char const* name, VaskCallParameters* parameters, VaskCallData const* data) {
    if (data != nullptr && data->version != VaskCallGetVersion()) return false;
    VaskCallFunctionKind_e const kind = VaskCallGetFunctionKind(name);
    if (kind == VaskCallFunctionBeginPrint) {
        BeginPrint(data);
        return true;
    }
    if (kind == VaskCallFunctionUnknown || parameters == nullptr) return false;
    VaskCallParameters& p = *parameters;
    switch (kind) {
        case VaskCallFunctionGetInterfaceRevisionCrc: {
            std::uint32_t const* revision = p.GetUInt32(1);
            p.SetResult(GetInterfaceRevisionCrc(*revision));
            break;
        }
        case VaskCallFunctionShowPluginAndGetChangedSettings: {
            std::uint32_t const* flags = p.GetUInt32(2);
            p.SetResult(ShowPluginAndGetChangedSettings(p.GetWritableBuffer(1), *flags, data));
            break;
        }
        case VaskCallFunctionGetSettings: {
            VaskCall::WritableBufferParameter& settings = p.GetWritableBuffer(2);
            p.SetResult(GetSettings(p.GetReadOnlyString(1), settings));
            break;
        }
        case VaskCallFunctionProcessJobData: {
            VaskCall::WritableBufferParameter& state = p.GetWritableBuffer(5);
            VaskCall::WritableBufferParameter& dataToSend = p.GetWritableBuffer(4);
            ProcessJobDataPrintRange* range = p.GetPrintRange(3);
            VaskCall::ReadOnlyBufferParameter const& settings = p.GetReadOnlyBuffer(2);
            ProcessJobDataStatus_e const status =
                ProcessJobData(p.GetReadOnlyString(1), settings, range, dataToSend, state, data);
            p.SetResult(static_cast<std::uint32_t>(status));
            break;
        }
        case VaskCallFunctionMakeFeatureInfoString: {
            VaskCall::WritableStringParameter& featureInfo = p.GetWritableString(2);
            p.SetResult(MakeFeatureInfoString(p.GetReadOnlyBuffer(1), featureInfo, data));
            break;
        }
        case VaskCallFunctionGetSupportedModelNames:
            GetSupportedModelNames(p.GetWritableBuffer(0));
            break;
        default:
            return false;
    }
    p.Publish();
    return true;
}
