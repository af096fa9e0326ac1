#pragma once
// The queue's PPD as the filter needs it: read, with its defaults and the job's options marked,
// the first time a step asks for it. A job whose record and PostScript need nothing of the PPD
// never pays for reading it, which costs more than the rest of a small job.

#include <cups/cups.h>
#include <cups/ppd.h>

#include <optional>
#include <string>

class PdJobPpd {
public:
    // The PPD file at `path` (none when null; copied, as the environment may change before the
    // first Get), marked with the job's `options`, which must outlive the first Get.
    PdJobPpd(char const* path, int count, cups_option_t* options);
    // A PPD the caller opened, marked and closes; null for none.
    explicit PdJobPpd(ppd_file_t* opened);
    ~PdJobPpd();
    PdJobPpd(PdJobPpd const&) = delete;
    PdJobPpd& operator=(PdJobPpd const&) = delete;

    // The PPD; null when there is none or it cannot be read.
    ppd_file_t* Get();
    // Whether it has been read (or was given).
    bool IsRead() const { return m_bRead; }

private:
    std::optional<std::string> m_path;
    int m_nOptions = 0;
    cups_option_t* m_options = nullptr;
    ppd_file_t* m_ppd = nullptr;
    bool m_bRead = false;
    bool m_bOwned = false;
};
