// Any job through the job rewriting with the shipped PPD, with and without setup features the
// filter changed, checked against what the filter promises: one UEL pair around the job; every
// byte of the job (less its own UEL sequences) in its order, but for the code of the features
// it replaced; and every feature at the job's top level saying the record's choice.

#include <cups/ppd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/defaults.h"
#include "core/pdl/ppd_code.h"
#include "core/serial/job_settings_comments.h"
#include "filter/dsc_section.h"
#include "filter/job_code.h"
#include "filter/job_sources.h"
#include "filter/process_postscript.h"
#include "filter/replaced_feature.h"
#include "filter/uel_filter.h"
#include "util/this_program.h"

namespace {

constexpr std::string_view kUel = "\x1b%-12345X";
constexpr std::string_view kChanged = "% The next feature was changed by the cups filter\n";
constexpr std::string_view kWholeBegin = "mark {\n";

ppd_file_t* Ppd() {
    static ppd_file_t* const s_ppd = ppdOpenFile(TvPathFromThisProgram(CORVALITH_FUZZ_PPD).c_str());
    if (s_ppd == nullptr) std::abort();
    return s_ppd;
}

std::string Written(PdPpdCodePairs_t const& codes, PdCoreData const& record, std::string const& job,
                    std::uint64_t& dropped) {
    char* buffer = nullptr;
    std::size_t size = 0;
    PdJobOutput out;
    out.stream = open_memstream(&buffer, &size);
    std::FILE* input = fmemopen(const_cast<char*>(job.data()), job.size(), "rb");
    if (input == nullptr) input = std::tmpfile();
    // The default record sends no password, so its header is always made.
    std::optional<std::uint64_t> const removed =
        ProcessPostScript(out, record, input, "job", "user", codes, Ppd());
    if (!removed) std::abort();
    dropped = *removed;
    std::fclose(input);
    std::fclose(out.stream);
    std::string result(buffer, size);
    std::free(buffer);
    return result;
}

// The job the filter works on: UEL sequences removed until none is left.
std::string WithoutUels(std::string job, std::uint64_t& count) {
    for (std::size_t at; (at = job.find(kUel)) != std::string::npos; ++count)
        job.erase(at, kUel.size());
    return job;
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1))
        ++count;
    return count;
}

// What the filter writes for one of the record's features, as the job would carry it.
struct Written_t {
    std::string inPlace;  // in place of the job's begin comment: changed comment, begin, code
    std::string named;    // in place of a named feature: the same, whole
    std::string whole;    // ahead of a page size: in "mark { ... } stopped cleartomark"
};

// The record's choice for each PPD option a feature can set, as (option, choice) of the feature
// that says it: the choices of the record's PPD code, and its page size for the page-size
// options, which the PPD has.
std::map<std::string, std::pair<std::string, std::string>, std::less<>> StatedChoices(
    PdCoreData const& record) {
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> stated;
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    for (auto const& [keyword, choice] : pairs) stated.emplace(keyword, std::pair(keyword, choice));
    std::string const size = PdPageSizePpdChoice(record);
    for (char const* keyword : {"PageSize", "PageRegion"}) stated[keyword] = {keyword, size};
    stated["CustomPageSize"] = {"PageSize", size};
    std::erase_if(stated, [](auto const& entry) {
        ppd_option_t* option = ppdFindOption(Ppd(), entry.second.first.c_str());
        return option == nullptr || ppdFindChoice(option, entry.second.second.c_str()) == nullptr;
    });
    return stated;
}

// What the filter writes for each of those, by the begin comment it writes.
std::map<std::string, Written_t, std::less<>> RecordFeatureTexts(PdCoreData const& record) {
    std::map<std::string, Written_t, std::less<>> texts;
    for (auto const& [keyword, feature] : StatedChoices(record)) {
        auto text = [&, &feature = feature](unsigned int flags) {
            char* buffer = nullptr;
            std::size_t size = 0;
            PdJobOutput out;
            out.stream = open_memstream(&buffer, &size);
            WriteReplacedFeature(out, feature.second, feature.first, Ppd(), flags);
            std::fclose(out.stream);
            std::string result(buffer, size);
            std::free(buffer);
            return result;
        };
        Written_t written{text(ReplacedFeatureBegin | ReplacedFeatureComment),
                          text(ReplacedFeatureBegin | ReplacedFeatureEnd | ReplacedFeatureComment),
                          text(ReplacedFeatureBegin | ReplacedFeatureEnd | ReplacedFeatureStopped)};
        std::string const begin = written.inPlace.substr(kChanged.size());
        texts.emplace(begin.substr(0, begin.find('\n') + 1), std::move(written));
    }
    return texts;
}

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// The position after the line at `at` and its line-end character.
std::size_t LineAfter(std::string const& text, std::size_t at) {
    std::size_t const end = text.find_first_of("\r\n", at);
    return end == std::string::npos ? text.size() : end + 1;
}

bool StartsAt(std::string const& text, std::size_t at, std::string_view part) {
    return text.compare(at, part.size(), part) == 0;
}

// Whether the output, read from `i`, is the job read from `j` with the filter's additions: the
// fragments it inserts, and the features it replaced. Every way of reading it is tried once.
// What the filter adds to a job of the default record, built once.
struct Additions_t {
    std::map<std::string, Written_t, std::less<>> features;
    std::vector<std::string> fragments;
};

Additions_t const& AdditionsOf(PdCoreData const& record) {
    static Additions_t const s_additions = [&] {
        // Without per-page settings every page gets the same page setup code.
        if (MakePageSetupCode(record, 2, false) != MakePageSetupCode(record, 1, false))
            std::abort();
        return Additions_t{RecordFeatureTexts(record),
                           {WriteJobSettingsComments(record) + "\n", MakeSetupCode(record) + "\n",
                            MakeEndSetupCode(record, false) + "\n", MakePageTrailerCode() + "\n",
                            MakeTrailerCode() + "\n", MakePageSetupCode(record, 1, false) + "\n"}};
    }();
    return s_additions;
}

class Reading {
public:
    Reading(std::string const& output, std::string const& job) : m_out(output), m_job(job) {}

    bool Matches() {
        std::vector<std::pair<std::size_t, std::size_t>> open = {{0, 0}};
        std::set<std::pair<std::size_t, std::size_t>> seen;
        while (!open.empty()) {
            auto [i, j] = open.back();
            open.pop_back();
            if (!seen.insert({i, j}).second) continue;
            for (;;) {
                if (i == m_out.size() && j == m_job.size()) return true;
                std::size_t const before = open.size();
                Additions(i, j, open);
                bool const same = i < m_out.size() && j < m_job.size() && m_out[i] == m_job[j];
                if (!same) break;
                ++i;
                ++j;
                if (open.size() == before) continue;
                open.emplace_back(i, j);
                break;
            }
        }
        return false;
    }

private:
    // The ways the filter's additions may start at `i` with the job at `j`.
    void Additions(std::size_t i, std::size_t j,
                   std::vector<std::pair<std::size_t, std::size_t>>& open) const {
        char const first = m_out[i];
        if (first != '\r' && first != '%' && first != '(' && first != 'm') return;
        for (std::string const& fragment : m_fragments)
            if (StartsAt(m_out, i, fragment)) open.emplace_back(i + fragment.size(), j);
        std::size_t const ended = PageEndedAt(i);
        if (ended > 0) open.emplace_back(i + ended, j);
        if (StartsAt(m_out, i, kWholeBegin)) {
            Written_t const* written = FeatureAt(i + kWholeBegin.size());
            if (written != nullptr && StartsAt(m_out, i, written->whole))
                open.emplace_back(i + written->whole.size(), j);
        }
        if (!StartsAt(m_out, i, kChanged)) return;
        Written_t const* written = FeatureAt(i + kChanged.size());
        if (written == nullptr) return;
        if (StartsAt(m_job, j, "%%IncludeFeature:") && StartsAt(m_out, i, written->named))
            open.emplace_back(i + written->named.size(), LineAfter(m_job, j));
        if (!StartsAt(m_job, j, "%%BeginFeature:") || !StartsAt(m_out, i, written->inPlace)) return;
        // The job's own code is dropped up to an end of the feature, or kept when none ends it.
        std::size_t const next = i + written->inPlace.size();
        std::size_t const body = LineAfter(m_job, j);
        open.emplace_back(next, body);
        for (std::size_t end = m_job.find("%%EndFeature", body); end != std::string::npos;
             end = m_job.find("%%EndFeature", end + 1))
            if (end == body || IsLineEnd(m_job[end - 1])) open.emplace_back(next, end);
    }

    Written_t const* FeatureAt(std::size_t at) const {
        std::string const begin = m_out.substr(at, LineAfter(m_out, at) - at);
        auto const found = m_features.find(begin);
        return found != m_features.end() ? &found->second : nullptr;
    }

    // The length of the page-end statement "(%%[Page <n>]%%) = " at `at`, or 0.
    std::size_t PageEndedAt(std::size_t at) const {
        constexpr std::string_view kStart = "(%%[Page ";
        constexpr std::string_view kEnd = "]%%) = \n%%PageTrailer\n";
        if (!StartsAt(m_out, at, kStart)) return 0;
        std::size_t const digits = at + kStart.size();
        std::size_t const end = m_out.find_first_not_of("0123456789", digits);
        if (end == digits || end == std::string::npos || !StartsAt(m_out, end, kEnd)) return 0;
        return end + kEnd.size() - at;
    }

    std::string const& m_out;
    std::string const& m_job;
    std::map<std::string, Written_t, std::less<>> const& m_features =
        AdditionsOf(PdGetCoreDefaults()).features;
    std::vector<std::string> const& m_fragments = AdditionsOf(PdGetCoreDefaults()).fragments;
};

PdJobLine LineAt(std::string const& text, std::size_t at) {
    return {text.data() + at, LineAfter(text, at) - at};
}

// Every feature outside the job's nested sections says the record's choice where the PPD can
// say that; the sections are followed as the structuring comments nest them, and a feature the
// filter replaced ends, closed or not, where a setup, page setup, page or trailer ends.
bool FeaturesSayTheRecord(std::string const& output, PdCoreData const& record) {
    static auto const s_stated = StatedChoices(record);
    constexpr std::string_view kBounds[] = {"%%EndSetup", "%%EndPageSetup", "%%Page:", "%%Trailer",
                                            "%%EOF"};
    auto rules = MakeDscSectionRules();
    DscSectionRule* section = nullptr;
    bool replaced = false;
    std::string_view previous;
    for (std::size_t at = 0; at < output.size(); at = LineAfter(output, at)) {
        PdJobLine const line = LineAt(output, at);
        bool const afterChange = previous == kChanged;
        previous = std::string_view(line.bytes, line.length);
        if (section != nullptr) {
            bool const bound = replaced && std::any_of(std::begin(kBounds), std::end(kBounds),
                                                       [&](std::string_view b) {
                                                           return LineHasDscKeyword(line, b);
                                                       });
            if (!bound) {
                MatchDscSection(*section, line);
                if (section->depth == 0) section = nullptr;
                continue;
            }
            section->depth = 0;
            section = nullptr;
        }
        bool const named = LineHasDscKeyword(line, "%%IncludeFeature:");
        for (auto& rule : rules) {
            if (MatchDscSection(rule, line) != 1) continue;
            section = &rule;
            replaced = section == &rules[0] && afterChange;
            break;
        }
        if (section != &rules[0] && !named) continue;
        std::string const keyword = GetFeatureKeyword(line);
        auto const stated = s_stated.find(keyword);
        if (stated != s_stated.end() &&
            stated->second != std::pair(keyword, GetFeatureChoice(line)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    // Beyond this size nested UEL sequences may reach the filter's limit of held bytes.
    if (size == 0 || size > UelFilter::kHeldLimit) return 0;
    PdCoreData const& record = PdGetCoreDefaults();
    // The last byte picks whether every choice of the record counts as one the filter changed.
    PdPpdCodePairs_t codes;
    if ((data[size - 1] & 1) != 0) PdConvertToPpdCode(record, codes, nullptr);
    std::string const bytes(reinterpret_cast<char const*>(data), size);
    std::uint64_t uels = 0;
    std::string const job = WithoutUels(bytes, uels);
    std::uint64_t dropped = 0;
    std::string output = Written(codes, record, bytes, dropped);
    if (dropped != uels) std::abort();

    std::string const head = std::string(kUel) + "@PJL\n" +
                             MakePjlHeaderBody(record, "job", "user").value_or("") +
                             "@PJL ENTER LANGUAGE = POSTSCRIPT\n";
    std::string const tail = "\n" + std::string(kUel);
    if (!output.starts_with(head) || !output.ends_with(tail) || Count(output, kUel) != 2)
        std::abort();
    output = output.substr(head.size(), output.size() - head.size() - tail.size());
    if (!Reading(output, job).Matches()) std::abort();
    if (!FeaturesSayTheRecord(output, record)) std::abort();
    return 0;
}
