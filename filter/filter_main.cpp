// pstoCorvalith_4080: the CUPS filter that turns a PostScript job and its options into the
// printer's job on standard output.
//   pstoCorvalith_4080 job-id user title copies options [file]

#include <cups/cups.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/constraints/ppd_sync.h"
#include "core/model/defaults.h"
#include "core/model/printer_ppd.h"
#include "core/model/system_lookups.h"
#include "core/pdl/pjl_export.h"
#include "filter/cups_checked_user.h"
#include "filter/job_choices.h"
#include "filter/job_input.h"
#include "filter/job_options.h"
#include "filter/job_ppd.h"
#include "filter/media_option.h"
#include "filter/offered_output.h"
#include "filter/process_postscript.h"
#include "filter/secrets_verdict.h"
#include "filter/status_read.h"
#include "filter/unknown_choices.h"
#include "filter/wake_up_printer.h"
#include "util/sealed_box.h"
#include "util/utf8_converter.h"

namespace {

constexpr int kStatusDone = 0;
constexpr int kStatusWriteFailed = 1;
constexpr int kStatusNoJob = 2;
// How long a failing filter waits for cupsd to read its reason.
constexpr std::chrono::seconds kStatusReadBound{2};
// The job goes out in writes of this size.
constexpr std::size_t kOutputBuffer = 131072;

constexpr char sc_sHelp[] =
    "Usage: pstoCorvalith_4080 job-id user title copies options [file]\n"
    "The CUPS filter of the Corvalith 4080 driver: turns a PostScript job (the file, or standard\n"
    "input) into the printer's job on standard output, with the settings of the job's options\n"
    "(the driver's record in T_PCD0001..., media, sides, the PPD's printer options) and of the\n"
    "queue's PPD, named by the variable PPD. CUPS runs it for the queues of the driver's PPD.\n"
    "Started without arguments it prints its version.\n"
    "\n"
    "Example:\n"
    "  PPD=LYN4080_.ppd pstoCorvalith_4080 1 $USER title 1 'media=A4 sides=one-sided' job.ps "
    ">job.prn\n";

// Why the filter stops, where CUPS shows it to the user.
int Stop(int status, char const* format, char const* what, char const* why = "") {
    std::fprintf(stderr, format, what, why);
    return status;
}

// Why the filter sends nothing to the printer for input that is no PostScript job to print.
struct Refusal {
    PdJobInputKind_e kind;
    char const* message;
};
constexpr Refusal kRefusals[] = {
    {PdJobInputKind_e::Empty, "ERROR: the print file is empty; nothing was sent to the printer\n"},
    {PdJobInputKind_e::OnlyComments,
     "ERROR: the print file has no pages, only comments; nothing was sent to the printer\n"},
    {PdJobInputKind_e::Pdf,
     "ERROR: the print file is PDF, not PostScript; nothing was sent to the printer (a CUPS "
     "queue of the driver converts PDF before this filter)\n"},
    {PdJobInputKind_e::Pcl,
     "ERROR: the print file is PCL, not PostScript; nothing was sent to the printer\n"},
    {PdJobInputKind_e::Binary,
     "ERROR: the print file is not PostScript (binary data at its start); nothing was sent to "
     "the printer\n"},
};

constexpr char kConvertedToNothing[] =
    "ERROR: the conversion of the print file to PostScript produced nothing (the file is "
    "probably damaged: open it in a viewer, or save or export it again); nothing was sent to the "
    "printer\n";

// The job's input: the named file, standard input, or none.
std::FILE* OpenJobInput(int argc, char* argv[]) {
    if (argc == 7) return std::fopen(argv[6], "rb");
    return stdin;
}

int RunFilter(int argc, char* argv[]) {
    static char s_outputBuffer[kOutputBuffer];
    std::setvbuf(stdout, s_outputBuffer, _IOFBF, kOutputBuffer);
    PdUseFilterLocale();
    if (argc == 1) {
        std::fputs("R1.0.96\n", stdout);
        return kStatusNoJob;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(sc_sHelp, stdout);
        return kStatusDone;
    }
    if (argc != 6 && argc != 7)
        return Stop(kStatusNoJob, "ERROR: %s takes 5 or 6 arguments (see --help)\n", argv[0]);
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions(argv[5], 0, &options);
    if (count == 0) {
        cupsFreeOptions(count, options);
        return Stop(kStatusNoJob, "ERROR: the job has no options (argument 5 is '%s')\n", argv[5]);
    }
    std::FILE* input = OpenJobInput(argc, argv);
    if (input == nullptr) {
        cupsFreeOptions(count, options);
        return Stop(kStatusNoJob, "ERROR: cannot read the job file %s: %s\n", argv[6],
                    std::strerror(errno));
    }

    PdJobInput jobInput(input);
    for (Refusal const& refusal : kRefusals) {
        if (refusal.kind != jobInput.Kind()) continue;
        cupsFreeOptions(count, options);
        // Standard input is what CUPS's conversion of the user's file wrote.
        bool const convertedToNothing = argc == 6 && refusal.kind == PdJobInputKind_e::Empty;
        std::fputs(convertedToNothing ? kConvertedToNothing : refusal.message, stderr);
        return kStatusNoJob;
    }
    std::FILE* const stream = jobInput.Stream();
    if (stream == nullptr) {
        cupsFreeOptions(count, options);
        return Stop(kStatusNoJob, "ERROR: cannot read the job: %s%s\n", std::strerror(errno));
    }

    PdFilterJobOptions job = ReadJobOptions(count, options);
    // The job belongs to the user CUPS names; a name in the options may be anyone's.
    if (argv[2] != nullptr && argv[2][0] != 0) job.jobOwner = argv[2];
    // Without a name of its own, the job is called by its title.
    if (job.jobName.empty() && argv[3] != nullptr) job.jobName = argv[3];
    bool const hasSecrets = !job.secretsParts.empty();
    if (hasSecrets) TvUseCryptoForSealedBoxesOnly();
    char const* const user = argv[2] != nullptr ? argv[2] : "";
    char const* const printer = std::getenv("PRINTER");
    PdCupsJobAuth const auth = PdCupsJobAuthFromEnvironment();
    bool const userChecked = PdCupsCheckedJobUser(user, auth);
    PdJobPpd ppd(std::getenv("PPD"), count, options);
    // A job without a record starts from the defaults, whose paper is then the queue's, as
    // corvalith-print's new records are.
    if (job.settingsParts.empty()) PdUseQueuePaperRegionOf(ppd.Get());
    PdJobSecrets_e secrets = PdJobSecrets_e::None;
    PdJobRecord_e state = PdJobRecord_e::None;
    // The secrets serve only the user cupsd checked, never a name in the options; for anyone
    // else the box stays shut.
    std::optional<PdCoreData> const settings = DecodeJobSettings(
        job.settingsParts, userChecked ? job.secretsParts : std::vector<cups_option_t>{}, user,
        &secrets, &state);
    // The first refusal is the job's one reason; the checks after it are not made.
    auto const said = [](PdSecretsVerdict const& verdict) {
        std::fputs(verdict.message.c_str(), stderr);
        return verdict.refused;
    };
    char const* const className = std::getenv("CLASS");
    // Looked up only for a job it decides: a lookup of the password database may be slow.
    std::string const serverUser = hasSecrets && !userChecked ? PdCupsServerUser() : std::string();
    PdJobRoute const route{printer != nullptr ? printer : "", className != nullptr ? className : "",
                           PdCupsTakesClientCredentials(auth), serverUser};
    if (said(PdJudgeOutputMethod(ppd, count, options, !settings)) ||
        said(PdJudgeJobUser(hasSecrets, userChecked, route)) ||
        said(PdJudgeJobRecord(state, hasSecrets)) ||
        said(PdJudgeJobSecrets(secrets, !job.carriedSecrets.empty(), TvSecretsKeyFilePath())) ||
        (settings && said(PdJudgeLackedSecret(*settings)))) {
        cupsFreeOptions(count, options);
        return kStatusNoJob;
    }
    PdCoreData record = settings.value_or(PdGetCoreDefaults());

    if (printer != nullptr) PdWakeUpPrinter(TvUtf8Converter(printer));

    std::list<PdDataTraitReference> changed;
    if (PdNeedsPpdSync(record))
        PdSyncWithPpdFile(record, nullptr, PdPpdSyncMode_e::DuplexOnly, ppd.Get(), &changed);
    ApplyMediaOption(job.orientation, job.media, record, changed);
    if (!settings) {
        ApplyJobCopies(record, argv[4], changed);
        for (std::string const& unknown : PdUnknownJobChoices(ppd.Get(), count, options))
            std::fprintf(stderr, "WARNING: %s\n", unknown.c_str());
        // Said once in the job's log, so that the user learns why the job prints otherwise.
        for (std::string const& refused :
             ApplyJobChoices(record, ppd.Get(), count, options, changed))
            std::fprintf(stderr, "WARNING: %s\n", refused.c_str());
    }
    PdPpdCodePairs_t codes;
    PdConvertToPpdCode(record, codes, &changed);

    PdJobOutput out;
    std::optional<std::uint64_t> const dropped =
        ProcessPostScript(out, record, stream, job.jobName, job.jobOwner, std::move(codes), ppd);
    cupsFreeOptions(count, options);
    if (!dropped) return Stop(kStatusNoJob, "ERROR: %s\n", PjlUnencryptedText(record).c_str());
    if (*dropped > 0)
        std::fprintf(stderr, "WARNING: %llu printer-language exits (UEL) removed from the job\n",
                     static_cast<unsigned long long>(*dropped));
    errno = 0;
    if (std::fflush(stdout) != 0) out.failed = true;
    if (out.failed)
        return Stop(kStatusWriteFailed, "ERROR: the printer's job could not be written: %s\n",
                    errno != 0 ? std::strerror(errno) : "standard output failed");
    return kStatusDone;
}

}  // namespace

int main(int argc, char* argv[]) {
    int const status = RunFilter(argc, argv);
    if (status != kStatusDone) {
        std::fflush(stderr);
        static_cast<void>(PdAwaitStatusRead(STDERR_FILENO, kStatusReadBound));
    }
    return status;
}
