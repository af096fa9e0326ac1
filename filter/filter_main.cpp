// pstoCorvalith_4080: the CUPS filter that turns a PostScript job and its options into the
// printer's job on standard output.
//   pstoCorvalith_4080 job-id user title copies options [file]

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/constraints/ppd_sync.h"
#include "core/model/defaults.h"
#include "core/model/system_lookups.h"
#include "filter/job_choices.h"
#include "filter/job_options.h"
#include "filter/media_option.h"
#include "filter/process_postscript.h"
#include "filter/wake_up_printer.h"
#include "util/utf8_converter.h"

namespace {

constexpr int sc_nStatusDone = 0;
constexpr int sc_nStatusWriteFailed = 1;
constexpr int sc_nStatusNoJob = 2;
// The job goes out in writes of this size.
constexpr std::size_t sc_nOutputBuffer = 131072;

// The job's input: the named file, standard input, or none. The program name alone asks for
// the version.
std::FILE* OpenJobInput(int argc, char* argv[]) {
    if (argc == 7) return std::fopen(argv[6], "rb");
    if (argc == 6) return stdin;
    if (argc == 1) std::fputs("R1.0.96\n", stdout);
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    static char s_outputBuffer[sc_nOutputBuffer];
    std::setvbuf(stdout, s_outputBuffer, _IOFBF, sc_nOutputBuffer);
    PdUseFilterLocale();
    cups_option_t* options = nullptr;
    int const count = argc > 5 ? cupsParseOptions(argv[5], 0, &options) : 0;
    if (count == 0) {
        if (argc == 1) OpenJobInput(argc, argv);
        cupsFreeOptions(count, options);
        return sc_nStatusNoJob;
    }
    std::FILE* input = OpenJobInput(argc, argv);
    if (input == nullptr) {
        cupsFreeOptions(count, options);
        return sc_nStatusNoJob;
    }

    PdFilterJobOptions job = ReadJobOptions(count, options);
    // The job belongs to the user CUPS names; a name in the options may be anyone's.
    if (argv[2] != nullptr && argv[2][0] != 0) job.jobOwner = argv[2];
    // Without a name of its own, the job is called by its title.
    if (job.jobName.empty() && argv[3] != nullptr) job.jobName = argv[3];
    PdJobSecrets_e secrets = PdJobSecrets_e::None;
    std::optional<PdCoreData> const settings =
        DecodeJobSettings(job.settingsParts, job.secretsParts, &secrets);
    if (secrets == PdJobSecrets_e::NoKey)
        std::fputs(
            "WARNING: the driver's secrets key cannot be read; the job's passwords are "
            "left blank\n",
            stderr);
    if (secrets == PdJobSecrets_e::NotOpened)
        std::fputs(
            "WARNING: the job's sealed passwords do not open with this driver's key; they "
            "are left blank\n",
            stderr);
    PdCoreData record = settings.value_or(PdGetCoreDefaults());

    char const* printer = std::getenv("PRINTER");
    if (printer != nullptr) PdWakeUpPrinter(TvUtf8Converter(printer));

    char const* ppdPath = std::getenv("PPD");
    ppd_file_t* ppd = ppdPath != nullptr ? ppdOpenFile(ppdPath) : nullptr;
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, count, options);

    std::list<PdDataTraitReference> changed;
    PdSyncWithPpdFile(record, nullptr, PdPpdSyncMode_e::DuplexOnly, ppd, &changed);
    ApplyMediaOption(job.orientation, job.media, record, changed);
    if (!settings) ApplyJobChoices(record, ppd, count, options, changed);
    PdPpdCodePairs_t codes;
    PdConvertToPpdCode(record, codes, &changed);

    PdJobOutput out;
    std::uint64_t const dropped =
        ProcessPostScript(out, record, input, job.jobName, job.jobOwner, std::move(codes), ppd);
    if (dropped > 0)
        std::fprintf(stderr, "WARNING: %llu printer-language exits (UEL) removed from the job\n",
                     static_cast<unsigned long long>(dropped));
    if (ppd != nullptr) ppdClose(ppd);
    cupsFreeOptions(count, options);
    if (std::fflush(stdout) != 0) out.failed = true;
    return out.failed ? sc_nStatusWriteFailed : sc_nStatusDone;
}
