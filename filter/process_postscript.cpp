#include "filter/process_postscript.h"

#include <optional>
#include <set>

#include "core/serial/job_settings_comments.h"
#include "filter/dsc_section.h"
#include "filter/job_code.h"
#include "filter/job_sources.h"
#include "filter/line_reader.h"
#include "filter/replaced_feature.h"
#include "util/string_convert.h"

namespace {

constexpr std::size_t sc_nFeatureRow = 0;

class JobRewriter {
public:
    JobRewriter(PdJobOutput& out, PdCoreData const& record, PdPpdCodePairs_t codes, ppd_file_t* ppd)
        : m_out(out), m_record(record), m_codes(std::move(codes)), m_ppd(ppd) {}

    void Run(std::FILE* input) {
        LineReader reader(input, m_out);
        for (PdJobLine line = reader.ReadLine(false); line.bytes != nullptr;
             line = reader.ReadLine(false)) {
            m_line = line;
            m_bWritten = false;
            ProcessLine();
            if (!m_bWritten) WriteOut(m_out, m_line.bytes, m_line.length);
        }
    }

private:
    void WriteLineNow() {
        WriteOut(m_out, m_line.bytes, m_line.length);
        m_bWritten = true;
    }
    void SuppressLine() { m_bWritten = true; }
    void WriteCode(std::string const& code) {
        WriteOut(m_out, code);
        WriteOut(m_out, "\n", 1);
    }

    void ProcessLine() {
        if (m_section != nullptr) return InSection();
        for (std::size_t row = 0; row < m_rules.size(); ++row) {
            if (MatchDscSection(m_rules[row], m_line) == 1) return OpenSection(row);
        }
        if (!m_bEndComments && LineStartsWith(m_line, "%%EndComment", 12)) {
            WriteOut(m_out, WriteJobSettingsComments(m_record));
            WriteOut(m_out, "\n", 1);
            m_bEndComments = true;
        } else if (!m_bSetupBegun && LineStartsWith(m_line, "%%BeginSetup", 12)) {
            WriteLineNow();
            WriteCode(MakeSetupCode(m_record));
            m_bSetupBegun = true;
        } else if (!m_bSetupEnded && LineStartsWith(m_line, "%%EndSetup", 10)) {
            WriteCode(MakeEndSetupCode(m_record, false));
            m_bSetupEnded = true;
        } else if (!m_bPageTrailerSeen && LineStartsWith(m_line, "%%PageTrailer", 13)) {
            m_bPageTrailerSeen = true;
        } else if (LineStartsWith(m_line, "%%Page:", 7)) {
            EndPreviousPage();
            WriteLineNow();
            ++m_nPages;
            if (!m_pageContext) m_pageContext = MakePageSetupContext(m_record, false);
            WriteCode(MakePageSetupCode(m_record, m_nPages, *m_pageContext));
        } else if (LineStartsWith(m_line, "%%Trailer", 9)) {
            EndPreviousPage();
            WriteLineNow();
            WriteCode(MakeTrailerCode());
        }
    }

    void InSection() {
        MatchDscSection(*m_section, m_line);
        if (m_section->depth == 0) {
            m_section = nullptr;
            m_bReplacing = false;
        } else if (m_bReplacing) {
            SuppressLine();
        }
    }

    void OpenSection(std::size_t row) {
        m_section = &m_rules[row];
        if (!m_bSetupBegun || m_bSetupEnded || row != sc_nFeatureRow || m_codes.empty()) return;
        if (m_ppd == nullptr) {
            m_section->depth = 0;
            m_section = nullptr;
            return;
        }
        std::string const keyword = GetFeatureKeyword(m_line);
        if (keyword == "PageSize") {
            for (auto const& [key, choice] : m_codes)
                WriteReplacedFeature(
                    m_out, choice, key, m_ppd,
                    ReplacedFeatureBegin | ReplacedFeatureEnd | ReplacedFeatureStopped);
            m_codes.clear();
            return;
        }
        for (auto pair = m_codes.begin(); pair != m_codes.end(); ++pair) {
            if (pair->first != keyword) continue;
            // A pair the PPD cannot express leaves the job's own feature in place.
            if (!HasPpdChoice(m_ppd, keyword, pair->second)) return;
            WriteReplacedFeature(m_out, pair->second, keyword, m_ppd,
                                 ReplacedFeatureBegin | ReplacedFeatureComment);
            m_codes.erase(pair);
            SuppressLine();
            m_bReplacing = true;
            return;
        }
    }

    void EndPreviousPage() {
        if (m_nPages == 0 || m_endedPages.count(m_nPages) != 0) return;
        m_endedPages.insert(m_nPages);
        if (!m_bPageTrailerSeen) {
            WriteOut(m_out, "(%%[Page " + TvConvertToString(m_nPages) + "]%%) = \n%%PageTrailer\n");
        }
        WriteCode(MakePageTrailerCode());
    }

    PdJobOutput& m_out;
    PdCoreData const& m_record;
    PdPpdCodePairs_t m_codes;
    ppd_file_t* m_ppd;
    std::array<DscSectionRule, 10> m_rules = MakeDscSectionRules();
    DscSectionRule* m_section = nullptr;
    PdJobLine m_line;
    bool m_bWritten = false;
    bool m_bEndComments = false;
    bool m_bSetupBegun = false;
    bool m_bSetupEnded = false;
    bool m_bPageTrailerSeen = false;
    bool m_bReplacing = false;
    unsigned int m_nPages = 0;
    std::set<unsigned int> m_endedPages;
    std::optional<PdPageSetupContext> m_pageContext;  // built at the first page
};

}  // namespace

void ProcessPostScript(PdJobOutput& out, PdCoreData const& record, std::FILE* input,
                       std::string const& jobName, std::string const& jobOwner,
                       PdPpdCodePairs_t codes, ppd_file_t* ppd) {
    std::string const pjl = MakePjlHeaderBody(record, jobName, jobOwner);
    if (!pjl.empty()) WritePjlJobHeader(out, pjl);
    JobRewriter(out, record, std::move(codes), ppd).Run(input);
    if (!pjl.empty()) WritePjlJobEnd(out);
}
