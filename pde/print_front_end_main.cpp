// corvalith-print: prints a file on a queue with the driver's print-dialog extension.
//   corvalith-print -d queue [-o name=value]... [--settings] [--summary] [file]
// Options: media, orientation-requested (or landscape), copies, InputSlot. The extension's
// panel restores the queue's last settings, with --settings lets the settings application edit
// them, shows its summary with --summary, commits, and the settings go with the job. With
// --summary or --settings and no file, nothing is printed.

#include <cups/cups.h>
#include <cups/ppd.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "pde/core_data_parts.h"
#include "pde/front_end_host.h"
#include "pde/front_end_interrupt.h"
#include "pde/front_end_job.h"
#include "pde/front_end_page_format.h"
#include "pde/front_end_ticket.h"
#include "util/string_convert.h"

namespace {

struct Arguments {
    std::string queue;
    std::string file;
    std::string media;
    std::optional<int> orientation;
    std::string orientationRequested;
    std::optional<unsigned> copies;
    std::optional<std::string> inputSlot;
    bool summary = false;
    bool settings = false;
};

int Fail(std::string const& message) {
    std::fprintf(stderr, "corvalith-print: %s\n", message.c_str());
    return 1;
}

int Usage() {
    return Fail(
        "usage: corvalith-print -d queue [-o name=value]... [--settings] [--summary] [file]");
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
        if (!arguments.orientation) error = "orientation-requested takes 3, 4, 5 or 6";
    } else if (name == "copies") {
        unsigned copies = 0;
        if (value.find_first_not_of("0123456789") != std::string::npos ||
            !TvConvertFromString(value, copies) || copies == 0 || copies > 65535)
            error = "copies takes a number from 1 to 65535";
        arguments.copies = copies;
    } else if (name == "InputSlot") {
        arguments.inputSlot = value;
    } else {
        error = "unknown option " + name;
    }
    return error.empty();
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

void PrintPanel(PdePanel& panel) {
    PdePanelTexts const& texts = panel.panelTexts();
    std::printf("%s %s\n%s\n%s\n", panel.panelName().c_str(), texts.versionString.c_str(),
                texts.copyRight.c_str(), texts.copyRight2.c_str());
    for (auto const& [title, value] : panel.summaryInfo())
        std::printf("%s: %s\n", title.c_str(), value.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        std::string error;
        if (argument == "-d" && i + 1 < argc) {
            arguments.queue = argv[++i];
        } else if (argument == "-o" && i + 1 < argc) {
            if (!TakeOption(argv[++i], arguments, error)) return Fail(error);
        } else if (argument == "--summary") {
            arguments.summary = true;
        } else if (argument == "--settings") {
            arguments.settings = true;
        } else if (!argument.starts_with("-") && arguments.file.empty()) {
            arguments.file = argument;
        } else {
            return Usage();
        }
    }
    if (arguments.queue.empty() ||
        (arguments.file.empty() && !arguments.summary && !arguments.settings))
        return Usage();

    PdeFrontEndHost host(arguments.queue, OpenQueuePpd(arguments.queue));
    if (host.ppdFile() == nullptr) return Fail("the queue " + arguments.queue + " has no PPD");
    PdePageFormatResult paper = PdePageFormatFromMedia(host.ppdFile(), arguments.media);
    if (!paper.format) return Fail(paper.error);
    paper.format->orientation = arguments.orientation;
    host.SetPageFormat(*paper.format);
    host.SetCopies(arguments.copies);

    std::unique_ptr<void, LibraryCloser> library(dlopen(LibraryPath().c_str(), RTLD_NOW));
    if (!library) return Fail(std::string("cannot load the extension: ") + dlerror());
    auto const factory =
        reinterpret_cast<PdePanelsForType_t>(dlsym(library.get(), kPdeFactorySymbol));
    if (factory == nullptr) return Fail("the extension has no panel factory");
    std::unique_ptr<PdePanel> panel(factory(kPdePrinterModuleType, &host));

    if (panel) {
        host.printSettings() = PdeLoadTicket(arguments.queue);
        if (arguments.inputSlot) host.printSettings().SetText("InputSlot", *arguments.inputSlot);
        panel->willShow();
        panel->restoreValuesAndReturnError();
        if (arguments.settings) {
            PdeInterruptWatch const interrupt;
            host.SetInterruptFd(interrupt.Fd());
            bool const ran = panel->clickedSettings();
            host.SetInterruptFd(-1);
            if (interrupt.Interrupted()) return Fail("interrupted");
            if (!ran) return Fail("the settings application could not be started");
        }
        if (arguments.summary) PrintPanel(*panel);
        panel->saveValuesAndReturnError();
        // The job keeps its passwords; the ticket kept for the next job does not.
        PdePrintSettings kept = host.printSettings();
        PdeBlankCoreDataPartSecrets(kept);
        if (!PdeStoreTicket(arguments.queue, kept))
            std::fprintf(stderr, "corvalith-print: the settings could not be kept\n");
    } else if (arguments.inputSlot) {
        host.printSettings().SetText("InputSlot", *arguments.inputSlot);
    }
    if (arguments.file.empty()) return 0;

    PdeJobOptions extra;
    if (!arguments.media.empty()) extra.emplace_back("media", arguments.media);
    if (arguments.orientation)
        extra.emplace_back("orientation-requested", arguments.orientationRequested);
    if (arguments.copies) extra.emplace_back("copies", std::to_string(*arguments.copies));
    // Every local user can read a job's options: its secrets go sealed to the filter's key.
    PdePrintSettings jobSettings = host.printSettings();
    if (!PdeSealCoreDataPartSecrets(jobSettings))
        std::fprintf(stderr,
                     "corvalith-print: the driver's public key cannot be read; the job's "
                     "passwords are left blank\n");
    std::string error;
    std::string const title = std::filesystem::path(arguments.file).filename().string();
    int const job = PdeSubmitJob(arguments.queue, arguments.file, title, jobSettings, extra, error);
    if (job == 0) return Fail(error);
    std::printf("request id is %s-%d\n", arguments.queue.c_str(), job);
    return 0;
}
