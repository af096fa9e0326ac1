#pragma once
// A release build's terminal: the toolkits' chatter stays off it (wx debug and trace messages,
// GTK's and GLib's warnings and notes), while errors still reach standard error (wx errors and
// warnings, GTK criticals). A user who starts the program from a terminal sees only what went
// wrong.

#include <glib.h>
#include <wx/log.h>

// wx's part: its messages go to standard error, debug and trace messages nowhere; undone when
// the object goes.
class PdReleaseLog {
public:
    PdReleaseLog();
    ~PdReleaseLog();
    PdReleaseLog(PdReleaseLog const&) = delete;
    PdReleaseLog& operator=(PdReleaseLog const&) = delete;

private:
    wxLog* m_pPrevious = nullptr;
    wxLogLevel m_previousLevel = wxLOG_Max;
};

// The toolkits' part, GLib's log writer of the process (g_log_set_writer_func, which a process
// may call once): warnings, notes, info and debug messages go nowhere, the rest to GLib's
// default writer.
GLogWriterOutput PdReleaseLogWriter(GLogLevelFlags level, GLogField const* fields, gsize count,
                                    gpointer data);
