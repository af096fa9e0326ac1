// corvalith-print: prints a file on a queue with the driver's print-dialog extension.
//   corvalith-print [-d queue] [-o name=value]... [-t title] [-n copies] [--settings] [--summary]
//                   [file]
// Options: media, orientation-requested (or landscape), copies, InputSlot, sides,
// print-color-mode and every option of the queue's PPD, as lp takes them, for this job only. The
// extension's panel restores the settings the settings window's OK kept for the queue (without
// them: the defaults and the queue's defaults, its paper and tray included), the options go into
// them as the filter takes a job's options, with --settings the settings application edits them
// (OK keeps its settings for the queue, Cancel prints nothing), --summary shows its summary, the
// panel commits, and the settings go with the job. With --summary or --settings and no file,
// nothing is printed.

#include <cups/cups.h>
#include <cups/ppd.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "config/kept_installed_options.h"
#include "core/features/configured_defaults.h"
#include "core/model/printer_ppd.h"
#include "core/model/system_lookups.h"
#include "core/model/unchecked_queue.h"
#include "pde/core_data_parts.h"
#include "pde/front_end_choices.h"
#include "pde/front_end_host.h"
#include "pde/front_end_installed_options.h"
#include "pde/front_end_interrupt.h"
#include "pde/front_end_job.h"
#include "pde/front_end_page_format.h"
#include "pde/front_end_queues.h"
#include "pde/front_end_summary.h"
#include "pde/front_end_ticket.h"
#include "pde/print_exit.h"
#include "pde/settings_panel.h"
#include "util/exit_status.h"
#include "util/sealed_box.h"
#include "util/string_convert.h"

namespace {

struct Arguments {
    std::string queue;
    std::string file;
    std::optional<std::string> media;
    std::optional<int> orientation;
    std::string orientationRequested;
    std::optional<unsigned> copies;
    std::optional<std::string> inputSlot;
    PdeJobOptions choices;  // the standard attributes and PPD options, checked with the PPD
    std::string title;
    bool summary = false;
    bool settings = false;
};

int Fail(std::string const& message) {
    std::fprintf(stderr, "corvalith-print: %s\n", message.c_str());
    return TvExitCode(PdePrintExit_e::kFailed);
}

constexpr char kHelpUse[] =
    "Usage: corvalith-print [-d QUEUE] [-o NAME=VALUE]... [-t TITLE] [-n COPIES] [--settings]\n"
    "                       [--summary] [FILE]\n"
    "Prints FILE (PostScript or PDF) on a queue of the Corvalith 4080 driver with the driver's\n"
    "settings: those kept for the queue (else its defaults), changed by the options given.\n"
    "-o options are for this job only; only OK in the settings window keeps settings.\n"
    "\n"
    "  -d QUEUE        the CUPS queue to print on; without it, the default destination\n"
    "                  (as lp takes it: LPDEST, PRINTER, lpoptions -d, the server's default)\n"
    "  -o NAME=VALUE   media (A4, Letter, Custom.200x250mm, ...), orientation-requested\n"
    "                  (3 portrait, 4 landscape, 5, 6) or landscape, copies (1 to 65535),\n"
    "                  InputSlot (a tray of the queue's PPD, e.g. Tray2), sides\n"
    "                  (one-sided, two-sided-long-edge, two-sided-short-edge),\n"
    "                  print-color-mode (color, monochrome) or any option of the queue's PPD\n"
    "  -t TITLE        the job's title\n"
    "  -n COPIES       the number of copies, as -o copies=COPIES\n"
    "  --settings      opens the settings window first: OK keeps its settings for this and\n"
    "                  the next jobs, Cancel prints nothing and changes no settings\n"
    "  --summary       shows the settings the job would carry\n"
    "  -h, --help      shows this text\n"
    "With --settings or --summary and no FILE, nothing is printed.\n";
constexpr char kHelpExample[] =
    "\n"
    "Example:\n"
    "  corvalith-print -d Corvalith4080 -o media=A4 -o landscape report.ps\n";

// Wrong use: one line saying what was wrong.
int UsageError(std::string const& message) {
    std::fprintf(stderr, "corvalith-print: %s (see corvalith-print --help)\n", message.c_str());
    return TvExitCode(PdePrintExit_e::kRefused);
}

// Why the queue's PPD could not be had: the server is unreachable, the queue does not exist,
// or it has no PPD.
std::string QueueError(std::string const& queue) {
    if (std::string const unreachable = PdeCupsUnreachable(); !unreachable.empty())
        return unreachable;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (dest == nullptr)
        return "the queue " + queue + " does not exist on the CUPS server " + cupsServer() + "; " +
               PdeDriverQueuesText(PdeDriverQueues());
    cupsFreeDests(1, dest);
    return "the queue " + queue + " has no PPD (it is not a queue of the driver)";
}

// Without the driver's defaults file (readable by the lp group) the shipped passwords and the
// printer's SNMP community stay blank.
void WarnOfUnreadableDefaults() {
    char const* const path = PdConfiguredDefaultsPath();
    if (access(path, R_OK) == 0) return;
    std::fprintf(stderr,
                 "corvalith-print: warning: cannot read the driver's defaults %s (%s), so the "
                 "default passwords and the printer's SNMP community are left blank; an "
                 "administrator lets you read it with sudo adduser %s lp (then log in again)\n",
                 path, std::strerror(errno), cupsUser());
}

// Why the file cannot be printed, in the user's terms; empty when it can be read and holds
// something.
std::string FileError(std::string const& file) {
    int const fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) return "cannot read " + file + ": " + std::strerror(errno);
    struct stat info {};
    bool const known = fstat(fd, &info) == 0;
    close(fd);
    if (known && S_ISDIR(info.st_mode)) return "cannot print " + file + ": it is a folder";
    if (known && S_ISREG(info.st_mode) && info.st_size == 0)
        return "cannot print " + file + ": the file is empty";
    return {};
}

// A queue whose PPD is another driver's gets none of this driver's settings: lp prints on it.
std::string OtherDriverError(std::string const& queue, ppd_file_t const* ppd) {
    char const* const driver = ppd->nickname != nullptr    ? ppd->nickname
                               : ppd->modelname != nullptr ? ppd->modelname
                                                           : "an unnamed driver";
    return "the queue " + queue + " uses another driver (" + driver +
           "), not the Corvalith 4080 driver, so none of its settings would go with the job; " +
           "print on it with lp -d " + queue + " instead";
}

// Reads one "-o name=value"; false with the error naming the option, never its value.
bool TakeOption(std::string const& option, Arguments& arguments, std::string& error) {
    auto const equals = option.find('=');
    std::string const name = option.substr(0, equals);
    std::string const value = equals == std::string::npos ? "" : option.substr(equals + 1);
    if (name == "landscape" && equals == std::string::npos) {
        arguments.orientation = PdeLandscape;
        arguments.orientationRequested = "4";
        return true;
    }
    if (equals == std::string::npos) {
        error = "option " + name + " needs a value";
        return false;
    }
    if (name == "media") {
        arguments.media = value;
    } else if (name == "orientation-requested") {
        arguments.orientation = PdeOrientationFromRequested(value);
        arguments.orientationRequested = value;
        if (!arguments.orientation)
            error =
                "orientation-requested takes 3 (portrait), 4 (landscape), 5 (reverse "
                "landscape) or 6 (reverse portrait)";
    } else if (name == "copies") {
        unsigned copies = 0;
        if (value.find_first_not_of("0123456789") != std::string::npos ||
            !TvConvertFromString(value, copies) || copies == 0 || copies > 65535)
            error = "copies takes a number from 1 to 65535";
        arguments.copies = copies;
    } else if (name == "InputSlot") {
        arguments.inputSlot = value;
    } else {
        arguments.choices.emplace_back(name, value);
    }
    return error.empty();
}

// The queue's own defaults of PPD options ("lpadmin -o NAME-default=VALUE", lpoptions), which
// lp adds to every job that names no other value.
PdeJobOptions QueueDefaults(std::string const& queue, ppd_file_t* ppd) {
    PdeJobOptions defaults;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (dest == nullptr) return defaults;
    for (int i = 0; i < dest->num_options; ++i)
        if (ppdFindOption(ppd, dest->options[i].name) != nullptr)
            defaults.emplace_back(dest->options[i].name, dest->options[i].value);
    cupsFreeDests(1, dest);
    return defaults;
}

// The tray a job of the queue takes when it names none, as lp's job does: the queue's default
// InputSlot; empty for a PPD without trays.
std::string QueueTray(ppd_file_t* ppd, PdeJobOptions const& queueDefaults) {
    for (auto const& [name, value] : queueDefaults)
        if (name == "InputSlot") return value;
    ppd_option_t const* option = ppdFindOption(ppd, "InputSlot");
    return option != nullptr ? option->defchoice : "";
}

// The extension's library: a setting of the installation, CORVALITH_PDE_LIBRARY in tests.
std::string LibraryPath() {
    if (char const* path = std::getenv("CORVALITH_PDE_LIBRARY"); path && path[0] != '\0')
        return path;
    return CORVALITH_PDE_LIBRARY;
}

struct LibraryCloser {
    void operator()(void* handle) const { dlclose(handle); }
};

ppd_file_t* OpenQueuePpd(std::string const& queue) {
    char const* file = cupsGetPPD(queue.c_str());
    if (file == nullptr) return nullptr;
    ppd_file_t* ppd = ppdOpenFile(file);
    unlink(file);
    if (ppd != nullptr) ppdMarkDefaults(ppd);
    return ppd;
}

void PrintPanel(PdePanel& panel, PdePrintSettings const& settings) {
    PdePanelTexts const& texts = panel.panelTexts();
    std::printf("%s %s\n%s\n%s\n", panel.panelName().c_str(), texts.versionString.c_str(),
                texts.copyRight.c_str(), texts.copyRight2.c_str());
    // The panel's summary has stored the record it shows.
    PdeSummary const lines = panel.summaryInfo();
    PdCoreData const record = PdeDecodeCoreData(PdeJoinCoreDataParts(settings).value_or(""));
    for (auto const& [title, value] : PdeJobSummary(lines, record, PdGetAutoDetectedLanguage()))
        std::printf("%s: %s\n", title.c_str(), value.c_str());
}

// Why a job cannot go: it carries secrets and the driver's public key, which seals them, cannot
// be read; empty when it can go.
std::string MissingKeyError(PdePrintSettings const& settings) {
    std::string const carried = PdeCarriedSecrets(settings);
    if (carried.empty()) return {};
    std::string const path = TvSecretsPublicKeyFilePath();
    if (TvLoadPublicKey(path)) return {};
    return "the job carries secrets (" + carried + "), but the driver's public key " + path +
           " cannot be read, so they cannot be sent; install the driver "
           "(sudo cmake --install build/release, or the Debian package), which makes the key "
           "pair";
}

// Why the job's settings cannot go as they are: they ask for a password that they do not carry,
// since kept settings never keep one; empty when they carry what they ask for.
std::string LackedSecretError(PdePanel const& panel) {
    std::string const lacked = panel.lackedSecret();
    if (lacked.empty()) return {};
    return "the job's settings ask for " + lacked +
           " (passwords are never kept with the settings); print it with --settings and type it "
           "in the settings window; nothing was printed";
}

// A queue on which cupsd does not check who sends a job gets no sealed secrets, since anyone
// could claim the user's name there: a job that carries them cannot go (the reason), any other
// goes without them.
std::string KeepSecretsFromUncheckedQueue(std::string const& queue, PdePrintSettings& settings) {
    if (!settings.GetValue(PdeSecretsPartKey(1))) return {};
    if (PdeQueueOpPolicy(queue).value_or("") == kPdDriverPolicy) return {};
    if (!PdeCarriedSecrets(settings).empty()) return PdUncheckedQueueText(queue);
    PdeBlankCoreDataPartSecrets(settings);
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        std::string error;
        if (argument == "-h" || argument == "--help") {
            std::fputs((kHelpUse + TvExitStatusHelpOf(kPdePrintExits) + kHelpExample).c_str(),
                       stdout);
            return TvExitCode(PdePrintExit_e::kDone);
        }
        if (argument == "-d" || argument == "-o" || argument == "-t" || argument == "-n") {
            if (i + 1 == argc) return UsageError(argument + " needs a value");
            std::string const value = argv[++i];
            if (argument == "-d")
                arguments.queue = value;
            else if (argument == "-t")
                arguments.title = value;
            else if (!TakeOption(argument == "-n" ? "copies=" + value : value, arguments, error))
                return UsageError(error);
        } else if (argument == "--summary") {
            arguments.summary = true;
        } else if (argument == "--settings") {
            arguments.settings = true;
        } else if (argument.starts_with("-") && argument != "-") {
            return UsageError("unknown option " + argument +
                              " (it takes -d, -o, -t, -n, --settings, --summary and --help)");
        } else if (!arguments.file.empty()) {
            return UsageError("one file at a time, " + arguments.file + " and " + argument);
        } else {
            arguments.file = argument;
        }
    }
    if (arguments.queue.empty()) {
        std::optional<std::string> const queue = PdeDefaultQueue();
        if (!queue) {
            if (std::string const unreachable = PdeCupsUnreachable(); !unreachable.empty())
                return Fail(unreachable);
            return UsageError(
                "no queue given (-d QUEUE) and no default destination (lpoptions -d "
                "QUEUE sets one); " +
                PdeDriverQueuesText(PdeDriverQueues()));
        }
        arguments.queue = *queue;
    }
    if (arguments.file.empty() && !arguments.summary && !arguments.settings)
        return UsageError(
            "no file to print (give a PostScript or PDF file, or --settings or "
            "--summary alone)");
    if (!arguments.file.empty()) {
        if (std::string const error = FileError(arguments.file); !error.empty()) return Fail(error);
    }

    PdeFrontEndHost host(arguments.queue, OpenQueuePpd(arguments.queue));
    if (host.ppdFile() == nullptr) return Fail(QueueError(arguments.queue));
    if (!PdeIsDriverPpd(host.ppdFile()))
        return Fail(OtherDriverError(arguments.queue, host.ppdFile()));
    // New records take the queue's paper defaults, as the filter's do for lp's jobs.
    PdUseQueuePaperRegionOf(host.ppdFile());
    PdeJobOptions checked = arguments.choices;
    if (arguments.inputSlot) checked.emplace_back("InputSlot", *arguments.inputSlot);
    for (auto const& [name, value] : checked)
        if (std::string const error =
                PdeCheckJobChoice(host.ppdFile(), arguments.queue, name, value);
            !error.empty())
            return UsageError(error);
    PdePageFormatResult paper = PdePageFormatFromMedia(host.ppdFile(), arguments.media);
    if (!paper.format) return UsageError(paper.error);
    WarnOfUnreadableDefaults();
    paper.format->orientation = arguments.orientation;
    host.SetPageFormat(*paper.format);
    host.SetCopies(arguments.copies);

    std::unique_ptr<void, LibraryCloser> library(dlopen(LibraryPath().c_str(), RTLD_NOW));
    if (!library) return Fail(std::string("cannot load the extension: ") + dlerror());
    auto const factory =
        reinterpret_cast<PdePanelsForType_t>(dlsym(library.get(), kPdeFactorySymbol));
    if (factory == nullptr) return Fail("the extension has no panel factory");
    std::unique_ptr<PdePanel> panel(factory(kPdePrinterModuleType, &host));
    if (!panel) return Fail("the extension gave no settings for the queue " + arguments.queue);
    host.printSettings() = PdeLoadTicket(arguments.queue);
    // A kept record is what the settings window's OK left; the queue's defaults, its tray
    // included, only start a new one.
    bool const kept = !PdeJoinCoreDataParts(host.printSettings()).value_or("").empty();
    PdeJobOptions options;
    if (!kept) options = QueueDefaults(arguments.queue, host.ppdFile());
    std::string const tray = arguments.inputSlot ? *arguments.inputSlot
                             : kept              ? std::string()
                                                 : QueueTray(host.ppdFile(), options);
    if (!tray.empty()) host.printSettings().SetText("InputSlot", tray);
    if (arguments.media) options.emplace_back("media", *arguments.media);
    if (arguments.orientation)
        options.emplace_back("orientation-requested", arguments.orientationRequested);
    options.insert(options.end(), arguments.choices.begin(), arguments.choices.end());
    for (std::string const& refused :
         PdeApplyJobChoices(host.printSettings(), host.ppdFile(), options))
        std::fprintf(stderr, "corvalith-print: %s\n", refused.c_str());
    // The settings window fits kept settings to the installed options it keeps; a plain job
    // takes them as that window would give them.
    if (kept && !arguments.settings)
        if (std::optional<PdInstallableOptions> const installed =
                PdKeptInstalledOptions(arguments.queue))
            for (std::string const& change :
                 PdeFitToInstalledOptions(host.printSettings(), *installed))
                std::fprintf(stderr, "corvalith-print: %s\n", change.c_str());
    panel->willShow();
    panel->restoreValuesAndReturnError();
    bool confirmed = false;
    if (arguments.settings) {
        PdeInterruptWatch const interrupt;
        host.SetInterruptFd(interrupt.Fd());
        PdeSettingsRun_e const run = panel->clickedSettings();
        host.SetInterruptFd(-1);
        if (interrupt.Interrupted()) return Fail("interrupted");
        for (PdePrintSettingsEnd const& end : kPdePrintSettingsEnds) {
            if (end.run != run || !end.status) continue;
            char const* const said =
                arguments.file.empty() ? end.saidWithoutFile : end.saidWithFile;
            if (said != nullptr) std::fprintf(stderr, "corvalith-print: %s\n", said);
            return TvExitCode(*end.status);
        }
        confirmed = true;
    }
    if (arguments.summary) PrintPanel(*panel, host.printSettings());
    panel->saveValuesAndReturnError();
    if (confirmed) {
        // The job keeps its passwords; the settings kept for the next jobs do not.
        PdePrintSettings ticket = host.printSettings();
        PdeBlankCoreDataPartSecrets(ticket);
        if (std::string const error = PdeStoreTicket(arguments.queue, ticket); !error.empty()) {
            std::fprintf(stderr, "corvalith-print: the settings could not be kept: %s\n",
                         error.c_str());
            // Keeping them was all there was to do.
            if (arguments.file.empty()) return TvExitCode(PdePrintExit_e::kFailed);
        }
    }
    if (arguments.file.empty()) return TvExitCode(PdePrintExit_e::kDone);
    if (std::string const error = LackedSecretError(*panel); !error.empty()) {
        std::fprintf(stderr, "corvalith-print: %s\n", error.c_str());
        return TvExitCode(PdePrintExit_e::kRefused);
    }

    PdeJobOptions extra;
    if (arguments.media) extra.emplace_back("media", *arguments.media);
    if (arguments.orientation)
        extra.emplace_back("orientation-requested", arguments.orientationRequested);
    if (arguments.copies) extra.emplace_back("copies", std::to_string(*arguments.copies));
    // The extension has sealed the job's secrets; without the key they are gone, and a job
    // that needs them would print without its protection or be refused by the printer.
    if (std::string const error = MissingKeyError(host.printSettings()); !error.empty())
        return Fail(error);
    if (std::string const error =
            KeepSecretsFromUncheckedQueue(arguments.queue, host.printSettings());
        !error.empty())
        return Fail(error);
    std::string error;
    std::string const title = !arguments.title.empty()
                                  ? arguments.title
                                  : std::filesystem::path(arguments.file).filename().string();
    int const job =
        PdeSubmitJob(arguments.queue, arguments.file, title, host.printSettings(), extra, error);
    if (job == 0) {
        std::string const unreachable = PdeCupsUnreachable();
        return Fail(unreachable.empty() ? error : unreachable);
    }
    std::printf("request id is %s-%d\n", arguments.queue.c_str(), job);
    return TvExitCode(PdePrintExit_e::kDone);
}
