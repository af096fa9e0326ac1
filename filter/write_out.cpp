#include "filter/write_out.h"

namespace {

constexpr char kJobUel[] = "\x1b%-12345X";

}  // namespace

bool WriteOut(PdJobOutput& out, char const* bytes, std::size_t length) {
    if (bytes == nullptr) return false;
    if (length == 0) return true;
    // The job's output has one writer, and a job of many pages makes many small writes.
    bool const ok = fwrite_unlocked(bytes, 1, length, out.stream) == length;
    if (!ok) out.failed = true;
    return ok;
}

bool WriteOut(PdJobOutput& out, std::string_view text) {
    return WriteOut(out, text.data(), text.size());
}

void WritePjlJobHeader(PdJobOutput& out, std::string const& body) {
    WriteOut(out, std::string(kJobUel) + "@PJL\n");
    WriteOut(out, body);
    WriteOut(out, "@PJL ENTER LANGUAGE = POSTSCRIPT\n");
}

void WritePjlJobEnd(PdJobOutput& out) { WriteOut(out, std::string("\n") + kJobUel); }
