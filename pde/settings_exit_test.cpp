// How the extension tells from the settings application's exit status how its run ended.

#include "pde/settings_exit.h"

#include <gtest/gtest.h>

#include <optional>

#include "pde/pde_test_support.h"
#include "util/testing/scoped_env.h"

namespace {

// Appears only in the expected reasons; no program is started from this path.
constexpr char kProgram[] = "/usr/libexec/corvalith/Corvalith_4080_ui";

// An empty reason matters as much as the outcome: clickedSettings prints any reason that is not
// empty, so a run whose window was merely closed must give none.
TEST(SettingsExit, EachStatusEndsTheRunAsTheApplicationMeantIt) {
    struct Case {
        char const* what;
        int status;
        std::optional<std::string> x11, wayland;
        PdeSettingsRun_e run;
        char const* reason;
    };
    // Status 4 comes three times because its reason depends on which display variable is set.
    // Statuses 1, 2 and 3 have no row in kPdeSettingsExits and share the text that ends with the
    // number, while -1 takes the signal text, which has no number.
    Case const cases[] = {
        {"its window showed and was closed", 0, ":5", {}, PdeSettingsRun_e::Cancelled, ""},
        {"closed after a change of the installed options",
         5,
         ":5",
         {},
         PdeSettingsRun_e::CancelledKeepingInstallableOptions,
         ""},
        {"no display named",
         4,
         {},
         {},
         PdeSettingsRun_e::NotStarted,
         "no display (DISPLAY and WAYLAND_DISPLAY are not set)"},
        {"an X display that does not open",
         4,
         ":5",
         {},
         PdeSettingsRun_e::NotStarted,
         "no display (the display :5 does not open)"},
        {"a Wayland display that does not open",
         4,
         {},
         "wayland-3",
         PdeSettingsRun_e::NotStarted,
         "no display (the display wayland-3 does not open)"},
        {"failed before its window",
         1,
         ":5",
         {},
         PdeSettingsRun_e::NotStarted,
         "the settings program /usr/libexec/corvalith/Corvalith_4080_ui ended with status 1"},
        {"wrong use",
         2,
         ":5",
         {},
         PdeSettingsRun_e::NotStarted,
         "the settings program /usr/libexec/corvalith/Corvalith_4080_ui ended with status 2"},
        {"the front-end's own cancel status",
         3,
         ":5",
         {},
         PdeSettingsRun_e::NotStarted,
         "the settings program /usr/libexec/corvalith/Corvalith_4080_ui ended with status 3"},
        {"ended by a signal",
         -1,
         ":5",
         {},
         PdeSettingsRun_e::NotStarted,
         "the settings program /usr/libexec/corvalith/Corvalith_4080_ui was ended by a signal"},
    };
    for (Case const& c : cases) {
        // Both variables are set up for every case, so the display of the session that runs the
        // tests cannot slip into a reason. They must be in place before the call below, which
        // reads the environment for status 4.
        TvTestScopedEnv const x11("DISPLAY", c.x11);
        TvTestScopedEnv const wayland("WAYLAND_DISPLAY", c.wayland);
        PdeSettingsEnd const end = PdeSettingsEndOfExit(c.status, kProgram);
        // The loop goes on after a mismatch, so the message names the case and its status.
        EXPECT_EQ(end.run, c.run) << c.what << ": status " << c.status;
        EXPECT_EQ(end.reason, c.reason) << c.what << ": status " << c.status;
    }
}

}  // namespace
