// A fuzz target with a fault planted in every input, the one CORVALITH_PLANTED_FAULT names:
// "leak" loses a block, "crash" aborts, "leak-once" loses a block on the first input that is not
// the seed and never again, as a cache filled wrongly on first use would, so that only the end
// of the process finds it; anything else runs clean. The test of scripts/run-fuzzers runs it to
// see what a finding leaves behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// A store the compiler must keep, so that the lost block is allocated.
void* volatile g_lost = nullptr;

std::string_view PlantedFault() {
    char const* const fault = std::getenv("CORVALITH_PLANTED_FAULT");
    return fault != nullptr ? fault : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string_view const fault = PlantedFault();
    if (fault == "crash") std::abort();
    static bool leakedOnce = false;
    bool const leaksNow =
        fault == "leak" || (fault == "leak-once" && !leakedOnce &&
                            std::string_view(reinterpret_cast<char const*>(data), size) != "seed");
    if (leaksNow) {
        leakedOnce = true;
        void* const block = std::malloc(size + 1);
        if (block != nullptr && size > 0) std::memcpy(block, data, size);
        g_lost = block;
        g_lost = nullptr;
    }
    return 0;
}
