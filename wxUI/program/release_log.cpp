/*
 * Swaps wx's log target and level for the life of one object, and filters GLib messages by their
 * level bits before they reach GLib's default writer.
 */
#include "wxUI/program/release_log.h"

namespace {

constexpr auto kChatterLevels = static_cast<GLogLevelFlags>(
    G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG);

}  // namespace

PdReleaseLog::PdReleaseLog()
    : m_pPrevious(wxLog::SetActiveTarget(new wxLogStderr)), m_previousLevel(wxLog::GetLogLevel()) {
    wxLog::SetLogLevel(wxLOG_Warning);
}

PdReleaseLog::~PdReleaseLog() {
    wxLog::SetLogLevel(m_previousLevel);
    // SetActiveTarget returns the target it replaces, so the delete frees the constructor's
    // wxLogStderr once m_pPrevious is active again.
    delete wxLog::SetActiveTarget(m_pPrevious);
}

GLogWriterOutput PdReleaseLogWriter(GLogLevelFlags level, GLogField const* fields, gsize count,
                                    gpointer data) {
    // A critical or an error beside a warning bit still counts as the error it is.
    bool const error = (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) != 0;
    if (!error && (level & kChatterLevels) != 0) return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, data);
}
