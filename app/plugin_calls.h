#pragma once
// The plug-in functions a host calls (besides the job processing): the interface checksum,
// showing the settings, the settings of a job file, waking the printer, the feature-info string
// and the supported models. Each takes its parameters as the dispatcher binds them and the
// call's record (null when the host sent none).

#include <cstdint>

#include "app/vask_call_data.h"
#include "app/vask_call_parameters.h"

// The checksum of the functions' names and signatures of the revision; 0xFFFFFFFF for any
// revision but 0.
std::uint32_t GetInterfaceRevisionCrc(std::uint32_t revision);

// Shows the settings window with the host's settings text (the defaults when empty) for the
// call's printer; flag bit 0 makes it read-only. The outcome reaches the host later, through
// its own object. False without call data or without a window.
[[nodiscard]] bool ShowPluginAndGetChangedSettings(VaskCall::WritableBufferParameter& settings,
                                                   std::uint32_t flags, VaskCallData const* data);

// The settings text (with its terminating byte) of the job file: its settings comments, else
// its PJL header. False, the buffer untouched, for a file without a PJL header.
[[nodiscard]] bool GetSettings(VaskCall::ReadOnlyStringParameter const& path,
                               VaskCall::WritableBufferParameter& settings);

// Wakes the call's printer: the call's MAC address, else the one stored for the printer id.
void BeginPrint(VaskCallData const* data);

// "JSIV=10;" and the settings of the host's text that differ from the printer's defaults, in
// the call's language. False without settings or call data.
[[nodiscard]] bool MakeFeatureInfoString(VaskCall::ReadOnlyBufferParameter const& settings,
                                         VaskCall::WritableStringParameter& featureInfo,
                                         VaskCallData const* data);

// The model names, each ended by a zero character, and one more zero character: 4-byte
// characters in the machine's byte order.
void GetSupportedModelNames(VaskCall::WritableBufferParameter& names);

// Where BeginPrint's packets go; null (the default) is the real network.
struct TvWakeOnLanTargets;
void PdSetPluginWakeOnLanTargets(TvWakeOnLanTargets const* targets);
