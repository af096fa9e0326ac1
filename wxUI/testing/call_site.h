#pragma once
// Where a harness call was made, for the failures it reports: a parameter defaulted to `{}` takes
// the caller's file and line (std::source_location is not there in every compiler the build
// takes).

namespace guitest {

class CallSite {
public:
    constexpr CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : m_file(file), m_line(line) {}

    constexpr const char* File() const { return m_file; }
    constexpr int Line() const { return m_line; }

private:
    const char* m_file;
    int m_line;
};

}  // namespace guitest
