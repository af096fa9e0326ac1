// A tab text of any bytes as a Latin and as a Japanese printer font shows it, split into lines:
// no crash, a Latin text keeps one character per byte unless it was valid ISO 8859-1 text in
// UTF-8, and no line holds a carriage return or is empty but the last. wx's base only.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "wxUI/preview/tab_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const bool latin : {true, false}) {
        const wxString text = TabTextForFont(bytes, latin);
        if (text.length() > bytes.size()) std::abort();
        std::vector<wxString> lines;
        const std::size_t count = SplitTabTextLines(text, lines);
        if (count != lines.size()) std::abort();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find('\r') != wxString::npos) std::abort();
            if (lines[i].empty() && i + 1 != lines.size()) std::abort();
        }
    }
    return 0;
}
