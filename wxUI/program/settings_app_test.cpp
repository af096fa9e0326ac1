/*
 * Checks the application's traits object and which log messages reach standard error. The log test
 * holds a PdReleaseLog for the wx messages and calls PdReleaseLogWriter directly for the GLib
 * ones, so it needs no process-wide GLib writer. Each message is logged while the standard error
 * descriptor points at a temporary file, whose text is then compared.
 */
#include "wxUI/program/settings_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// The program's application object makes its own traits, which are the toolkit's GUI traits.
TEST(SettingsApp, MakesItsOwnGuiTraits) {
    // A new application object makes itself the running one; the test's stays in charge.
    wxAppConsole* const running = wxApp::GetInstance();
    {
        PdSettingsApp app;
        wxAppTraits* const traits = app.GetTraits();
        EXPECT_NE(dynamic_cast<PdSettingsApp::PrinterDriverTraits*>(traits), nullptr);
        EXPECT_NE(dynamic_cast<wxGUIAppTraits*>(traits), nullptr);
        if (traits != nullptr) {
            EXPECT_EQ(traits->GetToolkitVersion(), wxPORT_GTK) << "the GUI toolkit's";
        }
        EXPECT_EQ(app.GetTraits(), traits) << "made once";
    }
    // Done after the block, when app is already destroyed, so the instance pointer never stays on
    // a dead object.
    wxApp::SetInstance(running);
}

// What the call writes to standard error.
std::string StandardErrorOf(std::function<void()> const& call) {
    // Text buffered before the call goes to the real standard error, not into the file.
    std::fflush(stderr);
    std::FILE* const file = std::tmpfile();
    int const saved = dup(STDERR_FILENO);
    dup2(fileno(file), STDERR_FILENO);
    call();
    // Flushed before the descriptor is put back, or buffered output of the call would miss the
    // file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text(4096, '\0');
    std::rewind(file);
    // Reads at most 4096 bytes; the count read trims the string, so a silent call gives an empty
    // one.
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

// A message as GLib's default handler hands it to the writer.
void Write(char const* domain, GLogLevelFlags level, char const* message) {
    // A length of -1 marks a null-terminated value. PRIORITY is the same for every level because
    // the filter decides by the level argument, not by the fields.
    GLogField const fields[] = {
        {"GLIB_DOMAIN", domain, -1},
        {"MESSAGE", message, -1},
        {"PRIORITY", "4", -1},
    };
    static_cast<void>(PdReleaseLogWriter(level, fields, std::size(fields), nullptr));
}

TEST(ReleaseLog, KeepsTheToolkitsChatterOffTheTerminalAndLetsErrorsThrough) {
    struct Case {
        char const* name;
        std::function<void()> log;
        char const* printed;  // null: nothing
    };
    Case const kCases[] = {
        {"a wx debug message", [] { wxLogDebug("window lost focus"); }, nullptr},
        {"a GTK warning", [] { Write("Gtk", G_LOG_LEVEL_WARNING, "widget warned"); }, nullptr},
        {"a GDK note", [] { Write("Gdk", G_LOG_LEVEL_MESSAGE, "noted"); }, nullptr},
        {"a GTK critical", [] { Write("Gtk", G_LOG_LEVEL_CRITICAL, "assertion failed"); },
         "assertion failed"},
        {"a wx error", [] { wxLogError("the file is gone"); }, "the file is gone"},
        {"a wx warning", [] { wxLogWarning("kept as it was"); }, "kept as it was"},
    };
    PdReleaseLog const log;
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string const printed = StandardErrorOf(c.log);
        if (c.printed == nullptr)
            EXPECT_EQ(printed, "");
        else
            EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
    }
}

}  // namespace
