#include "filter/process_postscript.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/serial/job_settings_comments.h"
#include "filter/dsc_section.h"
#include "filter/job_code.h"
#include "filter/job_sources.h"
#include "filter/line_reader.h"
#include "filter/record_features.h"
#include "filter/replaced_feature.h"

namespace {

constexpr std::size_t kFeatureRow = 0;

// Lines that cannot belong to a feature: a feature being replaced ends at the first of them.
constexpr std::string_view kFeatureBounds[] = {"%%EndSetup", "%%EndPageSetup",
                                               "%%Page:", "%%Trailer", "%%EOF"};

class JobRewriter {
public:
    JobRewriter(PdJobOutput& out, PdCoreData const& record, PdPpdCodePairs_t codes, PdJobPpd& ppd,
                std::FILE* input)
        : m_out(out),
          m_record(record),
          m_codes(std::move(codes)),
          m_ppd(ppd),
          m_reader(input, out),
          m_pageSetup(record, false),
          m_pageEndCode(MakePageTrailerCode() + "\n"),
          m_trailerCode(MakeTrailerCode() + "\n") {}

    std::uint64_t Run() {
        for (PdJobLine line = m_reader.NextCommentLine(!m_bReplacing); line.bytes != nullptr;
             line = m_reader.NextCommentLine(!m_bReplacing)) {
            m_bFinished = false;
            if (m_section != nullptr)
                InSection(line);
            else
                TopLevel(line);
            if (!m_bFinished) m_reader.FinishLine(true);
        }
        if (m_bReplacing) KeepOpenFeature("the end of the job");
        ReportOpenFeatures();
        return m_reader.DroppedUels();
    }

private:
    using Handler = void (JobRewriter::*)(PdJobLine const&);
    struct TopLevelComment {
        std::string_view tag;
        Handler handle;
    };
    // The top-level comments where the filter adds code, in the order they are examined.
    static TopLevelComment const kTopLevel[8];

    // The line goes out now, before the code that follows it; its bytes are gone afterwards.
    void WriteLineNow() {
        m_reader.FinishLine(true);
        m_bFinished = true;
    }
    void SuppressLine() {
        m_reader.FinishLine(false);
        m_bFinished = true;
    }
    void WriteCode(std::string const& code) {
        m_piece.assign(code) += '\n';
        WriteOut(m_out, m_piece);
    }

    void TopLevel(PdJobLine const& line) {
        if (OpenSection(line)) return;
        for (auto const& comment : kTopLevel) {
            if (LineHasDscKeyword(line, comment.tag)) return (this->*comment.handle)(line);
        }
    }

    // Inside a section only its own begin and end comments count.
    void InSection(PdJobLine const& line) {
        if (m_bReplacing) {
            // A feature left open must not swallow the rest of the job: what it held goes out
            // where the job can be followed again.
            std::string_view const bound = FeatureBound(line);
            if (m_reader.HoldSpilled())
                KeepOpenFeature("1 MiB of the job had passed");
            else if (!bound.empty())
                KeepOpenFeature(bound);
            if (!m_bReplacing) {
                EndSection();
                return TopLevel(line);
            }
        }
        MatchDscSection(*m_section, line);
        if (m_section->depth == 0) {
            // The job's own code of the replaced feature is dropped.
            if (m_bReplacing) m_reader.EndHold(false);
            m_bReplacing = false;
            EndSection();
        } else if (m_bReplacing) {
            SuppressLine();
        }
    }

    void EndSection() {
        m_section->depth = 0;
        m_section = nullptr;
    }

    // The job's bytes after the begin comment of a replaced feature that nothing ends go out
    // after all: without an end the feature's code cannot be told from the job's.
    void KeepOpenFeature(std::string_view where) {
        m_reader.EndHold(true);
        m_bReplacing = false;
        if (m_nOpenFeatures++ > 0) return;
        std::string const message = "WARNING: the job's feature *" + m_replacedKeyword +
                                    " has no %%EndFeature before " + std::string(where) +
                                    " (the filter wrote the record's choice for it and kept the "
                                    "job's own code after its begin comment)\n";
        std::fputs(message.c_str(), stderr);
    }

    void ReportOpenFeatures() const {
        if (m_nOpenFeatures < 2) return;
        std::fprintf(stderr,
                     "WARNING: %u more features the filter replaced have no %%%%EndFeature; the "
                     "job's own code after each is kept\n",
                     m_nOpenFeatures - 1);
    }

    static std::string_view FeatureBound(PdJobLine const& line) {
        for (std::string_view const bound : kFeatureBounds) {
            if (LineHasDscKeyword(line, bound)) return bound;
        }
        return {};
    }

    // The job's feature lines from here to its end are replaced by what the filter wrote.
    void BeginReplacing(std::string const& keyword) {
        SuppressLine();
        m_reader.BeginHold();
        m_bReplacing = true;
        m_replacedKeyword = keyword;
    }

    bool OpenSection(PdJobLine const& line) {
        if (!LineStartsWith(line, kDscSectionBegin)) return false;
        for (std::size_t row = 0; row < m_rules.size(); ++row) {
            if (MatchDscSection(m_rules[row], line) != 1) continue;
            m_section = &m_rules[row];
            if (row == kFeatureRow) BeginFeature(line);
            return true;
        }
        return false;
    }

    void BeginFeature(PdJobLine const& line) {
        std::string const keyword = GetFeatureKeyword(line);
        if (ReplaceChangedFeature(keyword)) return;
        ReplaceDifferingFeature(line, keyword);
    }

    // A feature of the setup whose setting the filter changed is replaced by the record's choice.
    // True when the line is dealt with.
    bool ReplaceChangedFeature(std::string const& keyword) {
        if (!m_bSetupBegun || m_bSetupEnded || m_codes.empty()) return false;
        if (m_ppd.Get() == nullptr) {
            EndSection();
            return true;
        }
        if (keyword == "PageSize") {
            for (auto const& [key, choice] : m_codes)
                WriteReplacedFeature(
                    m_out, choice, key, m_ppd.Get(),
                    ReplacedFeatureBegin | ReplacedFeatureEnd | ReplacedFeatureStopped);
            m_codes.clear();
            return false;
        }
        for (auto pair = m_codes.begin(); pair != m_codes.end(); ++pair) {
            if (pair->first != keyword) continue;
            // A pair the PPD cannot express leaves the job's own feature in place.
            if (!HasPpdChoice(m_ppd.Get(), keyword, pair->second)) return false;
            WriteReplacedFeature(m_out, pair->second, keyword, m_ppd.Get(),
                                 ReplacedFeatureBegin | ReplacedFeatureComment);
            m_codes.erase(pair);
            BeginReplacing(keyword);
            return true;
        }
        return false;
    }

    // The record's choice of a PPD option that differs from the feature's, when the PPD has it;
    // null otherwise. The PPD is read only for a choice that differs.
    PdRecordFeature const* DifferingChoice(PdJobLine const& line, std::string const& keyword) {
        if (!m_recordFeatures) m_recordFeatures.emplace(m_record);
        PdRecordFeature const* feature =
            m_recordFeatures->Differing(keyword, GetFeatureChoice(line));
        if (feature == nullptr) return nullptr;
        return HasPpdChoice(m_ppd.Get(), feature->keyword, feature->choice) ? feature : nullptr;
    }

    // Any feature of the job, in the setup or a page, says the record's choice: a default an
    // earlier filter wrote must not contradict the PJL header.
    void ReplaceDifferingFeature(PdJobLine const& line, std::string const& keyword) {
        PdRecordFeature const* feature = DifferingChoice(line, keyword);
        if (feature == nullptr) return;
        WriteReplacedFeature(m_out, feature->choice, feature->keyword, m_ppd.Get(),
                             ReplacedFeatureBegin | ReplacedFeatureComment);
        BeginReplacing(keyword);
    }

    // A feature the job only names is written whole with the record's choice where that differs.
    void IncludeFeature(PdJobLine const& line) {
        std::string const keyword = GetFeatureKeyword(line);
        PdRecordFeature const* feature = DifferingChoice(line, keyword);
        if (feature == nullptr) return;
        WriteReplacedFeature(m_out, feature->choice, feature->keyword, m_ppd.Get(),
                             ReplacedFeatureBegin | ReplacedFeatureEnd | ReplacedFeatureComment);
        SuppressLine();
    }

    // The settings record goes into the header comments, before their end.
    void EndOfComments(PdJobLine const&) {
        if (m_bCommentsEnded) return;
        m_bCommentsEnded = true;
        WriteCode(WriteJobSettingsComments(m_record));
    }

    void BeginSetup(PdJobLine const&) {
        if (m_bSetupBegun) return;
        m_bSetupBegun = true;
        WriteLineNow();
        WriteCode(MakeSetupCode(m_record));
    }

    void EndSetup(PdJobLine const&) {
        if (m_bSetupEnded) return;
        m_bSetupEnded = true;
        WriteCode(MakeEndSetupCode(m_record, false));
    }

    // A job with page trailers of its own gets no page-end statements.
    void PageTrailer(PdJobLine const&) { m_bPageTrailerSeen = true; }

    void Page(PdJobLine const&) {
        EndPage();
        WriteLineNow();
        ++m_nPages;
        WriteCode(m_pageSetup.ForPage(m_nPages));
    }

    void Trailer(PdJobLine const&) {
        EndPage();
        WriteLineNow();
        WriteOut(m_out, m_trailerCode);
    }

    // Ends the last page begun, once.
    void EndPage() {
        if (m_nPages == 0 || m_nEndedPage == m_nPages) return;
        m_nEndedPage = m_nPages;
        m_piece.clear();
        if (!m_bPageTrailerSeen) {
            char number[16];
            auto const written = std::to_chars(number, number + sizeof(number), m_nPages);
            m_piece += "(%%[Page ";
            m_piece.append(number, written.ptr);
            m_piece += "]%%) = \n%%PageTrailer\n";
        }
        m_piece += m_pageEndCode;
        WriteOut(m_out, m_piece);
    }

    PdJobOutput& m_out;
    PdCoreData const& m_record;
    PdPpdCodePairs_t m_codes;
    PdJobPpd& m_ppd;
    std::optional<PdRecordFeatures> m_recordFeatures;
    LineReader m_reader;
    PdPageSetupCodes m_pageSetup;
    std::string const m_pageEndCode;
    // The code the filter adds at one point of the job, written in one call: a job of many short
    // pages spends its time in the writes' calls.
    std::string m_piece;
    std::string const m_trailerCode;
    std::array<DscSectionRule, 10> m_rules = MakeDscSectionRules();
    DscSectionRule* m_section = nullptr;
    bool m_bFinished = false;
    bool m_bCommentsEnded = false;
    bool m_bSetupBegun = false;
    bool m_bSetupEnded = false;
    bool m_bPageTrailerSeen = false;
    bool m_bReplacing = false;
    std::string m_replacedKeyword;
    unsigned int m_nOpenFeatures = 0;
    unsigned int m_nPages = 0;
    unsigned int m_nEndedPage = 0;
};

constexpr JobRewriter::TopLevelComment JobRewriter::kTopLevel[] = {
    {"%%EndComments", &JobRewriter::EndOfComments},
    {"%%EndComment", &JobRewriter::EndOfComments},
    {"%%BeginSetup", &JobRewriter::BeginSetup},
    {"%%EndSetup", &JobRewriter::EndSetup},
    {"%%PageTrailer", &JobRewriter::PageTrailer},
    {"%%Page:", &JobRewriter::Page},
    {"%%Trailer", &JobRewriter::Trailer},
    {"%%IncludeFeature:", &JobRewriter::IncludeFeature},
};

}  // namespace

std::optional<std::uint64_t> ProcessPostScript(PdJobOutput& out, PdCoreData const& record,
                                               std::FILE* input, std::string const& jobName,
                                               std::string const& jobOwner, PdPpdCodePairs_t codes,
                                               PdJobPpd& ppd) {
    std::optional<std::string> const pjl = MakePjlHeaderBody(record, jobName, jobOwner);
    if (!pjl) return std::nullopt;
    if (!pjl->empty()) WritePjlJobHeader(out, *pjl);
    std::uint64_t const dropped = JobRewriter(out, record, std::move(codes), ppd, input).Run();
    if (!pjl->empty()) WritePjlJobEnd(out);
    return dropped;
}

std::optional<std::uint64_t> ProcessPostScript(PdJobOutput& out, PdCoreData const& record,
                                               std::FILE* input, std::string const& jobName,
                                               std::string const& jobOwner, PdPpdCodePairs_t codes,
                                               ppd_file_t* ppd) {
    PdJobPpd opened(ppd);
    return ProcessPostScript(out, record, input, jobName, jobOwner, std::move(codes), opened);
}
