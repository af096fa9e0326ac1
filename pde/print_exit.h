#pragma once
// corvalith-print's exit statuses, which its help prints and scripts rely on, and how it ends
// after the settings window.

#include <optional>

#include "pde/settings_exit.h"
#include "util/exit_status.h"

enum class PdePrintExit_e : int {
    kDone = 0,
    kFailed = 1,
    kRefused = 2,
    kCancelled = 3,
};

inline constexpr TvExitStatusRow<PdePrintExit_e> kPdePrintExits[] = {
    {PdePrintExit_e::kDone, "done"},
    {PdePrintExit_e::kRefused,
     "wrong use (an option or value it does not take, settings that ask for a password they do "
     "not carry)"},
    {PdePrintExit_e::kFailed,
     "the job or the settings could not be had (file, queue, CUPS, a settings window that could "
     "not open)"},
    {PdePrintExit_e::kCancelled, "cancelled in the settings window"},
};

// How corvalith-print ends after a run of the settings window: with a status and what it says on
// standard error (with and without a file to print; nothing when the panel has said why), or it
// goes on without a status.
struct PdePrintSettingsEnd {
    PdeSettingsRun_e run;
    std::optional<PdePrintExit_e> status;
    char const* saidWithFile;
    char const* saidWithoutFile;
};

inline constexpr PdePrintSettingsEnd kPdePrintSettingsEnds[] = {
    {PdeSettingsRun_e::NotStarted, PdePrintExit_e::kFailed, nullptr, nullptr},
    {PdeSettingsRun_e::Cancelled, PdePrintExit_e::kCancelled,
     "cancelled in the settings window: nothing was printed, and the settings stay as they were",
     "cancelled in the settings window: the settings stay as they were"},
    // Configure stores the installed options as they change; Cancel does not take them back.
    {PdeSettingsRun_e::CancelledKeepingInstallableOptions, PdePrintExit_e::kCancelled,
     "cancelled in the settings window: nothing was printed; the print settings are as they were, "
     "but the change of the installed options on Configure is kept",
     "cancelled in the settings window: the print settings are as they were, but the change of "
     "the installed options on Configure is kept"},
    {PdeSettingsRun_e::Confirmed, std::nullopt, nullptr, nullptr},
};
