/*
 * Turns a profile's name into one that no listed paper has yet. The name is first cut to the
 * stored length, since that is the form the list is compared in; if it is taken, numbered
 * candidates are tried in rising order. Each taken name also has its paper's size compared with
 * the profile's, and a single match is kept through the later tries and returned. The chosen name
 * goes back through the reference parameter.
 */
#include "wxUI/panels/paper/custom_size_name.h"

#include <cstring>
#include <vector>

#include "core/model/paper_conversions.h"
#include "core/model/paper_profile.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

namespace {

constexpr unsigned kMaxSuffix = 9999;

// The text cut to `bytes` on a character boundary (invalid UTF-8 shows "?").
std::string Cut(std::string const& text, std::size_t bytes) {
    std::vector<char> buffer(bytes + 1);
    TvUtf8Copy(buffer.data(), text.c_str(), buffer.size());
    return buffer.data();
}

bool SameSize(PdPageSizeData const& paper, PdPaperProfileData const& profile) {
    auto const tenths = [](unsigned int micrometres) {
        return TvConvertFactor(micrometres, 1000, 10);
    };
    return tenths(paper.width) == tenths(profile.m_nWidth) &&
           tenths(paper.height) == tenths(profile.m_nHeight);
}

// Whether a paper of that name is listed; `sameSize` becomes true when that paper has the
// profile's size.
bool IsListed(std::string const& name, std::list<PdPageSizeData> const& papers,
              PdPaperProfileData const& profile, bool& sameSize) {
    for (PdPageSizeData const& paper : papers) {
        if (PdEntryName(paper) != name) continue;
        if (!sameSize) sameSize = SameSize(paper, profile);
        return true;
    }
    return false;
}

}  // namespace

bool MakeUniqueCustomSizeName(PdPaperProfileData const* profile,
                              std::list<PdPageSizeData> const& papers, std::string& name) {
    name.clear();
    if (profile == nullptr) return false;
    // strnlen bounds the read to the array, so a name that fills it without a terminating zero is
    // still taken whole.
    std::string const field(profile->m_szName,
                            strnlen(profile->m_szName, sizeof profile->m_szName));
    std::string const base = Cut(field, kPdCustomSizeNameBytes);
    bool sameSize = false;
    if (!IsListed(base, papers, *profile, sameSize)) {
        name = base;
        return sameSize;
    }
    for (unsigned n = 2; n <= kMaxSuffix; ++n) {
        std::string const suffix = " (" + std::to_string(n) + ")";
        // The base gives way to the suffix, so the result stays within 127 bytes: " (2)" leaves
        // 123 bytes for the base, " (9999)" leaves 120.
        std::string const candidate = Cut(base, kPdCustomSizeNameBytes - suffix.size()) + suffix;
        if (!IsListed(candidate, papers, *profile, sameSize)) {
            name = candidate;
            return sameSize;
        }
    }
    return sameSize;
}
