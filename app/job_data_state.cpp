#include <cstring>

#include "app/job_data.h"
#include "core/model/defaults.h"

namespace {

// Offsets of the state's byte image.
constexpr std::size_t kPhaseAt = 0;
constexpr std::size_t kJobTypeAt = 4;
constexpr std::size_t kPjlModeAt = 8;
constexpr std::size_t kHasHeaderAt = 12;
constexpr std::size_t kPositionAt = 16;
constexpr std::size_t kRecordAt = 24;
static_assert(kRecordAt + sizeof(PdCoreData) + 4 == kProcessJobDataStateSize);

template <typename T>
void Load(unsigned char const* bytes, std::size_t at, T& value) {
    std::memcpy(&value, bytes + at, sizeof value);
}

template <typename T>
void Store(std::string& bytes, std::size_t at, T const& value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

}  // namespace

ProcessJobDataState InitProcessJobDataState() {
    ProcessJobDataState state;
    state.record = PdGetCoreDefaults();
    return state;
}

std::string WriteProcessJobDataState(ProcessJobDataState const& state) {
    std::string bytes(kProcessJobDataStateSize, '\0');
    Store(bytes, kPhaseAt, state.phase);
    Store(bytes, kJobTypeAt, state.jobType);
    Store(bytes, kPjlModeAt, state.pjlMode);
    Store(bytes, kHasHeaderAt, state.hasHeader);
    Store(bytes, kPositionAt, state.position);
    std::memcpy(bytes.data() + kRecordAt, static_cast<void const*>(&state.record),
                sizeof state.record);
    return bytes;
}

bool ReadProcessJobDataState(unsigned char const* bytes, std::size_t length,
                             ProcessJobDataState& state) {
    if (bytes == nullptr || length != kProcessJobDataStateSize) return false;
    Load(bytes, kPhaseAt, state.phase);
    Load(bytes, kJobTypeAt, state.jobType);
    Load(bytes, kPjlModeAt, state.pjlMode);
    Load(bytes, kHasHeaderAt, state.hasHeader);
    Load(bytes, kPositionAt, state.position);
    std::memcpy(static_cast<void*>(&state.record), bytes + kRecordAt, sizeof state.record);
    return true;
}
