// Job processing for a plug-in host, one call at a time: the PJL header first, then the job's
// body, either as one range or, for a PostScript job that carries this driver's settings
// comments, piece by piece up to the comments and the page-size feature, which are replaced.

#include "app/job_data.h"

#include <cstdio>
#include <cwctype>
#include <optional>
#include <string_view>
#include <vector>

#include "app/job_lines.h"
#include "app/job_stream.h"
#include "app/plugin_operations.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/verify.h"
#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_header.h"
#include "core/pdl/pjl_job_header.h"
#include "core/serial/job_settings_comments.h"
#include "core/text/core_data_text.h"
#include "util/user_name.h"
#include "util/utf8_converter.h"

namespace {

constexpr std::string_view kPostScriptStart = "%!PS-Adobe";
constexpr std::string_view kSettingsComment = "%%TAVRO-JobSettings";
constexpr std::string_view kDescriptionComment = "%%TAVRO-JobSettingsDescription";
constexpr std::string_view kContinuation = "%%+";
constexpr std::string_view kOverwritesBegin = "%%Begin Plugin - Overwrites";
constexpr std::string_view kOverwritesEnd = "%%End Plugin - Overwrites";
constexpr std::string_view kPageSizeFeature = "%%BeginFeature: *PageSize";

enum Phase_e : std::uint32_t { PhaseNew = 0, PhasePrepared = 1, PhaseBody = 2, PhaseFinishing = 3 };
enum PjlMode_e : std::uint32_t { PjlModeSettingsComments = 1, PjlModeOther = 2 };
constexpr std::uint32_t kJobTypePostScript = 1;

// The job type of a file name's extension (after its last "."), ignoring case.
std::uint32_t JobTypeOfExtension(wchar_t const* path) {
    std::wstring_view const name = path != nullptr ? path : L"";
    std::size_t const dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos) return 0;
    std::wstring extension(name.substr(dot + 1));
    for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    struct Row {
        wchar_t const* extension;
        std::uint32_t type;
    };
    static constexpr Row kTypes[] = {{L"ps", 1},   {L"eps", 1}, {L"tif", 3},
                                     {L"tiff", 3}, {L"jpg", 4}, {L"jpeg", 4},
                                     {L"pdf", 2},  {L"pcl", 5}, {L"zip", 7}};
    for (Row const& row : kTypes)
        if (extension == row.extension) return row.type;
    return 0;
}

bool IsKnownJobType(std::uint32_t type) { return type <= 5 || type == 7; }

// Bytes [first, end) of the file; an empty range has its last byte one before its first, never
// below zero.
ProcessJobDataPrintRange RangeUpTo(std::uint64_t first, std::uint64_t end) {
    if (end > first) return {first, end - 1};
    return first == 0 ? ProcessJobDataPrintRange{1, 0} : ProcessJobDataPrintRange{first, first - 1};
}

class JobCall {
public:
    JobCall(ProcessJobDataPrintRange* range, VaskCall::WritableBufferParameter& dataToSend,
            VaskCall::WritableBufferParameter& stateOut, VaskCallData const* data,
            ProcessJobDataState& state, PdJobStream& stream)
        : m_range(range),
          m_dataToSend(dataToSend),
          m_stateOut(stateOut),
          m_data(data),
          m_state(state),
          m_stream(stream) {}

    ProcessJobDataStatus_e Header(wchar_t const* path);
    ProcessJobDataStatus_e Body();
    ProcessJobDataStatus_e Finish();

private:
    ProcessJobDataStatus_e Refuse(std::string const& why);
    ProcessJobDataStatus_e ScanPostScript();
    ProcessJobDataStatus_e SendRangeUpTo(std::uint64_t lineStart);
    ProcessJobDataStatus_e ReplaceSettingsComments();
    ProcessJobDataStatus_e SendOverwrites(bool oldBlock, std::uint64_t lineStart);
    bool IsPostScriptWithComments(bool& postScript);
    void SetRange(ProcessJobDataPrintRange range) {
        if (m_range != nullptr) *m_range = range;
    }
    void Send(std::string_view bytes) { m_dataToSend.Set(bytes.data(), bytes.size()); }
    ProcessJobDataStatus_e Continue() {
        std::string const bytes = WriteProcessJobDataState(m_state);
        m_stateOut.Set(bytes.data(), bytes.size());
        return ProcessJobDataContinue;
    }

    ProcessJobDataPrintRange* m_range;
    VaskCall::WritableBufferParameter& m_dataToSend;
    VaskCall::WritableBufferParameter& m_stateOut;
    VaskCallData const* m_data;
    ProcessJobDataState& m_state;
    PdJobStream& m_stream;
    std::vector<unsigned char> m_line;
};

// Whether the body (from the stream's position) is PostScript, and whether it carries the
// settings comments within the first MiB.
bool JobCall::IsPostScriptWithComments(bool& postScript) {
    postScript = false;
    while (m_stream.Good() && !m_stream.AtEnd() && m_stream.Position() < kJobHeaderScanLimit) {
        ReadJobLine(m_line, m_stream);
        if (!postScript) {
            if (!LineStartsWith(m_line, kPostScriptStart)) return false;
            postScript = true;
        } else if (LineStartsWith(m_line, kSettingsComment)) {
            return true;
        }
    }
    return false;
}

// A host shows its user no text of ours: the reason goes to the error output, which the host's
// log keeps.
ProcessJobDataStatus_e JobCall::Refuse(std::string const& why) {
    std::fprintf(stderr, "ProcessJobData: %s\n", why.c_str());
    return ProcessJobDataFailed;
}

ProcessJobDataStatus_e JobCall::Header(wchar_t const* path) {
    if (PdJobSecret const* lacked = PdJobLackedSecret(m_state.record))
        return Refuse("the job was not sent to the printer: " + PdLackedSecretText(*lacked));
    std::string const header = ReadPjlHeader(m_stream);
    if (header.empty()) (void)m_stream.Seek(0);  // offset 0 lies in every file
    std::uint64_t const bodyStart = m_stream.Position();
    bool postScript = false;
    bool const comments = IsPostScriptWithComments(postScript);
    m_state.hasHeader = header.empty() ? 0 : 1;
    m_state.jobType = postScript ? kJobTypePostScript : JobTypeOfExtension(path);
    m_state.pjlMode = postScript && comments ? PjlModeSettingsComments : PjlModeOther;

    std::string const jobName = m_data != nullptr && m_data->jobName != nullptr
                                    ? TvUtf8Converter(m_data->jobName).c_str()
                                    : "";
    std::string const userName = TvGetUserName();
    std::optional<std::string> const pjl = BuildPjlJobHeader(
        m_state.record, header, userName.c_str(), jobName.c_str(), nullptr,
        static_cast<PjlJobKind>(m_state.pjlMode), static_cast<int>(m_state.jobType), 1);
    if (!pjl) return Refuse(PjlUnencryptedText(m_state.record));
    Send(*pjl);
    m_state.phase = PhaseBody;
    m_state.position = bodyStart;
    return Continue();
}

ProcessJobDataStatus_e JobCall::Body() {
    if (m_state.jobType == kJobTypePostScript && m_state.pjlMode == PjlModeSettingsComments)
        return m_data != nullptr ? ScanPostScript() : ProcessJobDataFailed;
    SetRange(RangeUpTo(m_state.position, m_stream.Length()));
    m_state.position = m_stream.Length();
    m_state.phase = PhaseFinishing;
    bool const hasHeader = m_state.hasHeader != 0;
    Continue();
    return hasHeader ? ProcessJobDataDone : ProcessJobDataContinue;
}

// Up to the next settings comment, overrides block or page-size feature.
ProcessJobDataStatus_e JobCall::ScanPostScript() {
    while (m_stream.Good() && !m_stream.AtEnd()) {
        std::uint64_t const lineStart = m_stream.Position();
        ReadJobLine(m_line, m_stream);
        if (LineStartsWith(m_line, kSettingsComment)) {
            return m_state.position < lineStart ? SendRangeUpTo(lineStart)
                                                : ReplaceSettingsComments();
        }
        bool const oldBlock = LineStartsWith(m_line, kOverwritesBegin);
        if (oldBlock || LineStartsWith(m_line, kPageSizeFeature)) {
            return m_state.position < lineStart ? SendRangeUpTo(lineStart)
                                                : SendOverwrites(oldBlock, lineStart);
        }
    }
    return Finish();
}

ProcessJobDataStatus_e JobCall::SendRangeUpTo(std::uint64_t lineStart) {
    SetRange(RangeUpTo(m_state.position, lineStart));
    m_state.position = lineStart;
    m_dataToSend.Clear();
    return Continue();
}

// The comment at the position and its continuation lines are dropped; the new pair follows the
// old description comment, which the next call drops in turn.
ProcessJobDataStatus_e JobCall::ReplaceSettingsComments() {
    std::uint64_t firstAfter = m_stream.Position();
    m_line.clear();
    while (m_stream.Good() && !m_stream.AtEnd()) {
        firstAfter = m_stream.Position();
        ReadJobLine(m_line, m_stream);
        if (!LineStartsWith(m_line, kContinuation)) break;
        firstAfter = m_stream.Position();
        m_line.clear();
    }
    if (!LineStartsWith(m_line, kDescriptionComment))
        Send(WriteJobSettingsComments(m_state.record));
    m_state.position = firstAfter;
    return Continue();
}

// An old overrides block is dropped whole; a page-size feature stays, after the block.
ProcessJobDataStatus_e JobCall::SendOverwrites(bool oldBlock, std::uint64_t lineStart) {
    std::uint64_t resume = lineStart;
    if (oldBlock) {
        while (m_stream.Good() && !m_stream.AtEnd()) {
            ReadJobLine(m_line, m_stream);
            if (LineStartsWith(m_line, kOverwritesEnd)) break;
        }
        resume = m_stream.Position();
    }
    PdPluginPpdPath const ppd = FindPluginPpdPath(m_data->modelName, m_data->printerId);
    Send(MakePluginOverwrites(m_state.record, ppd.Path()));
    m_state.position = resume;
    m_state.phase = PhaseFinishing;
    return Continue();
}

ProcessJobDataStatus_e JobCall::Finish() {
    if (m_state.position < m_stream.Length()) {
        m_dataToSend.Clear();
        SetRange(RangeUpTo(m_state.position, m_stream.Length()));
    } else {
        Send(kPjlUel);
    }
    return ProcessJobDataDone;
}

// What the host brought back for a job under way names a known job and a place in the file.
bool IsUsableBodyState(ProcessJobDataState const& state) {
    return IsKnownJobType(state.jobType) &&
           (state.pjlMode == PjlModeSettingsComments || state.pjlMode == PjlModeOther) &&
           state.hasHeader <= 1;
}

}  // namespace

ProcessJobDataStatus_e ProcessJobData(VaskCall::ReadOnlyStringParameter const& path,
                                      VaskCall::ReadOnlyBufferParameter const& settingsText,
                                      ProcessJobDataPrintRange* range,
                                      VaskCall::WritableBufferParameter& dataToSend,
                                      VaskCall::WritableBufferParameter& state,
                                      VaskCallData const* data) {
    ProcessJobDataState current = InitProcessJobDataState();
    if (ReadProcessJobDataState(state.GetData(), state.GetLength(), current))
        (void)PdVerifyCoreData(current.record);  // goes on as repaired
    if (current.phase > PhaseFinishing) return ProcessJobDataFailed;
    if (current.phase >= PhaseBody && !IsUsableBodyState(current)) return ProcessJobDataFailed;
    if (current.phase == PhaseNew) {
        if (settingsText.GetLength() > 0) {
            std::string const text(reinterpret_cast<char const*>(settingsText.GetData()),
                                   settingsText.GetLength() - 1);
            // A text cut short or repaired still gives the record to print with.
            (void)ImportCoreDataFromText(text, current.record);
        }
        PreparePluginCoreData(data, current.record, 0);
        current.phase = PhasePrepared;
    }

    PdJobStream stream;
    if (!stream.Open(path.Get()) || !stream.Seek(current.position)) return ProcessJobDataFailed;
    JobCall call(range, dataToSend, state, data, current, stream);
    switch (current.phase) {
        case PhasePrepared:
            return call.Header(path.Get());
        case PhaseBody:
            return call.Body();
        default:
            return call.Finish();
    }
}
