/*
 * Builds a CUPS option list from the settings and the extra options, submits one file with it over
 * the default connection, and frees the list whether or not the job was accepted.
 */
#include "pde/front_end_job.h"

#include <cups/cups.h>

int PdeSubmitJob(std::string const& queue, std::string const& file, std::string const& title,
                 PdePrintSettings const& settings, PdeJobOptions const& extra, std::string& error) {
    int count = 0;
    cups_option_t* options = nullptr;
    // Values that are not text are left out of the job.
    for (auto const& [key, value] : settings.Entries())
        if (value.isText) count = cupsAddOption(key.c_str(), value.text.c_str(), count, &options);
    for (auto const& [key, value] : extra)
        count = cupsAddOption(key.c_str(), value.c_str(), count, &options);
    int const job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), file.c_str(), title.c_str(),
                                   count, options);
    cupsFreeOptions(count, options);
    // The server's own message may quote a value; only the status is passed on.
    if (job == 0) error = std::string("CUPS refused the job: ") + ippErrorString(cupsLastError());
    // On success error keeps whatever the caller had in it.
    return job;
}
