/*
 * Turns the settings application's exit status into the outcome of its run and, when no window
 * came, a reason to print. Known statuses come from kPdeSettingsExits; any other counts as not
 * started, and a negative one as an end by signal.
 */
#include "pde/settings_exit.h"

#include <cstdlib>

#include "util/exit_status.h"

namespace {

std::string Variable(char const* name) {
    // A null pointer must not reach std::string, so an unset variable reads as an empty one.
    char const* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Why the settings program found no display: none is named, or the one named does not open.
std::string NoDisplayReason() {
    std::string const x11 = Variable("DISPLAY");
    std::string const wayland = Variable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    // When both are set, the X display is the one named.
    return "no display (the display " + (x11.empty() ? wayland : x11) + " does not open)";
}

}  // namespace

PdeSettingsEnd PdeSettingsEndOfExit(int status, std::string const& program) {
    for (auto const& row : kPdeSettingsExits) {
        if (TvExitCode(row.status) != status) continue;
        if (row.status == PdeSettingsExit_e::kNoDisplay) return {row.outcome, NoDisplayReason()};
        return {row.outcome, {}};
    }
    if (status < 0)
        return {PdeSettingsRun_e::NotStarted,
                "the settings program " + program + " was ended by a signal"};
    return {PdeSettingsRun_e::NotStarted,
            "the settings program " + program + " ended with status " + std::to_string(status)};
}
