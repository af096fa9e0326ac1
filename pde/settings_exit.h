#pragma once
// How the settings application ends: its exit status, which its help prints, and how the
// extension's run of it ended, which the extension tells from that status.

#include <string>

#include "util/exit_status.h"

// How a run of the settings application ended: it could not be started or open its window
// (said on standard error), its window ended without sending settings back (Cancel, or it went
// away), the same after it stored a change of the installed options, or it sent them (OK).
enum class PdeSettingsRun_e {
    NotStarted,
    Cancelled,
    CancelledKeepingInstallableOptions,
    Confirmed
};

// The settings application's exit statuses; any other means it failed before its window.
enum class PdeSettingsExit_e : int {
    kWindowClosed = 0,
    kNoDisplay = 4,
    kInstallableOptionsKept = 5,
};

// Each status's outcome: how the extension's run ended when the application exited so without
// sending settings.
inline constexpr TvExitStatusRow<PdeSettingsExit_e, PdeSettingsRun_e> kPdeSettingsExits[] = {
    {PdeSettingsExit_e::kWindowClosed, "its window showed and was closed (OK or Cancel)",
     PdeSettingsRun_e::Cancelled},
    {PdeSettingsExit_e::kInstallableOptionsKept,
     "the same after a change of the installed options, which it keeps",
     PdeSettingsRun_e::CancelledKeepingInstallableOptions},
    {PdeSettingsExit_e::kNoDisplay, "no display to open it on", PdeSettingsRun_e::NotStarted},
};

// What every other status means, as the help says it.
inline constexpr char kPdeSettingsOtherExits[] = "another when it could not start";

// A run that sent no settings back, from the application's exit status (negative: it was ended
// by a signal): how it ended and, when its window never came, why.
struct PdeSettingsEnd {
    PdeSettingsRun_e run;
    std::string reason;
};
[[nodiscard]] PdeSettingsEnd PdeSettingsEndOfExit(int status, std::string const& program);
