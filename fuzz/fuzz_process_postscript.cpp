// Any job through the job rewriting with no PPD codes: taking out the PJL wrapper and every
// fragment the filter inserts gives back the job byte for byte, less its UEL sequences.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/model/defaults.h"
#include "core/serial/job_settings_comments.h"
#include "filter/job_code.h"
#include "filter/job_sources.h"
#include "filter/process_postscript.h"
#include "filter/uel_filter.h"

namespace {

struct Rewritten {
    std::string output;
    std::uint64_t dropped = 0;
};

Rewritten Rewrite(PdCoreData const& record, std::string const& job) {
    char* buffer = nullptr;
    std::size_t size = 0;
    PdJobOutput out;
    out.stream = open_memstream(&buffer, &size);
    std::FILE* input = fmemopen(const_cast<char*>(job.data()), job.size(), "rb");
    if (input == nullptr) input = std::tmpfile();
    std::uint64_t const dropped = ProcessPostScript(out, record, input, "job", "user", {}, nullptr);
    std::fclose(input);
    std::fclose(out.stream);
    Rewritten result{std::string(buffer, size), dropped};
    std::free(buffer);
    return result;
}

// The job the filter works on: UEL sequences removed until none is left.
std::string WithoutUels(std::string job, std::uint64_t& count) {
    static std::string const s_uel = "\x1b%-12345X";
    for (std::size_t at; (at = job.find(s_uel)) != std::string::npos; ++count)
        job.erase(at, s_uel.size());
    return job;
}

bool Skip(std::string const& text, std::size_t& at, std::string const& fragment) {
    if (fragment.empty() || text.compare(at, fragment.size(), fragment) != 0) return false;
    at += fragment.size();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    // Beyond this size nested UEL sequences may reach the filter's limit of held bytes.
    if (size > UelFilter::sc_nHeldLimit) return 0;
    PdCoreData const& record = PdGetCoreDefaults();
    std::uint64_t uels = 0;
    std::string const job =
        WithoutUels(std::string(reinterpret_cast<char const*>(data), size), uels);
    // A job that already holds the page marker the filter inserts cannot be told apart from the
    // inserted code by the check below.
    if (job.find("%%[Page ") != std::string::npos) return 0;
    Rewritten const rewritten =
        Rewrite(record, std::string(reinterpret_cast<char const*>(data), size));
    if (rewritten.dropped != uels) std::abort();
    std::string output = rewritten.output;

    std::string const pjl = MakePjlHeaderBody(record, "job", "user");
    if (!pjl.empty()) {
        std::string const head = "\x1b%-12345X@PJL\n" + pjl + "@PJL ENTER LANGUAGE = POSTSCRIPT\n";
        std::string const tail = "\n\x1b%-12345X";
        if (output.compare(0, head.size(), head) != 0 ||
            output.size() < head.size() + tail.size() ||
            output.compare(output.size() - tail.size(), tail.size(), tail) != 0)
            std::abort();
        output = output.substr(head.size(), output.size() - head.size() - tail.size());
    }

    std::string const fixed[] = {WriteJobSettingsComments(record) + "\n",
                                 MakeEndSetupCode(record, false) + "\n",
                                 MakePageTrailerCode() + "\n", MakeTrailerCode() + "\n"};
    unsigned int page = 1;
    std::string pageSetup = MakePageSetupCode(record, page, false) + "\n";
    // The setup code may be a bare line feed: it is taken out only right after the first
    // "%%BeginSetup" line.
    std::string const setup = MakeSetupCode(record) + "\n";
    bool setupSeen = false;
    std::string restored;
    for (std::size_t at = 0; at < output.size();) {
        if (!setupSeen && !restored.empty() &&
            (restored.back() == '\r' || restored.back() == '\n')) {
            std::size_t const start = restored.find_last_of("\r\n", restored.size() - 2);
            std::size_t const line = start == std::string::npos ? 0 : start + 1;
            if (restored.compare(line, 12, "%%BeginSetup") == 0) {
                setupSeen = true;
                if (Skip(output, at, setup)) continue;
            }
        }
        if (Skip(output, at, pageSetup)) {
            pageSetup = MakePageSetupCode(record, ++page, false) + "\n";
            continue;
        }
        bool skipped = false;
        for (std::string const& fragment : fixed) skipped = skipped || Skip(output, at, fragment);
        for (unsigned int n = 1; !skipped && n < page; ++n)
            skipped =
                Skip(output, at, "(%%[Page " + std::to_string(n) + "]%%) = \n%%PageTrailer\n");
        if (!skipped) restored += output[at++];
    }
    if (restored != job) std::abort();
    return 0;
}
