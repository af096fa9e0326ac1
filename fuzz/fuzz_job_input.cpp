// Any bytes as a job's input: whatever its start is taken for, the stream gives back the input
// whole, or a DOS EPS file's PostScript section as its header names it, byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "filter/job_input.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;  // fmemopen takes no empty buffer
    std::string bytes(reinterpret_cast<char const*>(data), size);
    std::string expected = bytes;
    if (auto const section = PdFindDosEpsSection(bytes))
        expected = section->offset < bytes.size() ? bytes.substr(section->offset, section->length)
                                                  : std::string();
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (file == nullptr) return 0;
    {
        PdJobInput input(file);
        std::FILE* stream = input.Stream();
        Check(stream != nullptr);
        std::string read(expected.size() + 16, '\0');
        read.resize(std::fread(read.data(), 1, read.size(), stream));
        Check(read == expected);
    }
    std::fclose(file);
    return 0;
}
