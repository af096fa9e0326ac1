#include "core/pdl/pjl_job_header.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_header.h"

namespace {

// The caller's name, else the header's value for `key`; null when neither is a name.
char const* NameOrHeaderValue(char const* given, PjlPairs const& header, char const* key,
                              std::string& storage) {
    if (given == nullptr) {
        storage = GetPjlSetValue(header, key);
        given = storage.c_str();
    }
    return *given == '\0' ? nullptr : given;
}

// The generated entries with each key, in their order, and how many of them are taken.
struct KeyUses {
    std::vector<std::size_t> positions;
    std::size_t taken = 0;
};

}  // namespace

std::optional<std::string> BuildPjlJobHeader(PdCoreData const& record, std::string const& jobHeader,
                                             char const* userName, char const* jobName,
                                             char const* driverJobId, PjlJobKind kind, int language,
                                             int indexInfoFlag) {
    PjlPairs header = PjlHeader(jobHeader, PjlParseJobHeader, language);
    std::string headerUser;
    std::string headerJob;
    std::optional<std::string> const lines =
        ExportCoreDataAsPjl(record, NameOrHeaderValue(jobName, header, "JOBNAME", headerJob),
                            NameOrHeaderValue(userName, header, "USERNAME", headerUser),
                            driverJobId, kind, indexInfoFlag);
    if (!lines) return std::nullopt;
    const PjlPairs generated = PjlHeader(*lines, PjlParseLines, 0);

    std::unordered_map<std::string, KeyUses> byKey;
    for (std::size_t i = 0; i < generated.size(); ++i)
        if (!generated[i].key.empty()) byKey[generated[i].key].positions.push_back(i);

    // Each keyed header line looks through the generated lines from the first one left for its
    // key; keyless generated lines that such a search passes are dropped.
    std::vector<bool> taken(generated.size(), false);
    std::size_t searched = 0;
    for (auto& entry : header) {
        if (entry.key.empty()) continue;
        auto found = byKey.find(entry.key);
        if (found == byKey.end() || found->second.taken == found->second.positions.size()) {
            searched = generated.size();
            continue;
        }
        const std::size_t match = found->second.positions[found->second.taken++];
        searched = std::max(searched, match);
        entry = generated[match];
        taken[match] = true;
    }

    std::vector<PjlHeaderLine> added;
    for (std::size_t i = 0; i < generated.size(); ++i) {
        if (taken[i] || (generated[i].key.empty() && i < searched)) continue;
        added.push_back(generated[i]);
    }
    header.insert(header.end() - 1, added.begin(), added.end());

    std::string merged;
    for (auto const& entry : header) {
        merged += entry.line;
        merged += "\r\n";
    }
    return merged;
}
