/*
 * Opens the PPD at most once, on the first Get, and keeps the pointer or the null for later calls.
 */
#include "filter/job_ppd.h"

PdJobPpd::PdJobPpd(char const* path, int count, cups_option_t* options)
    : m_nOptions(count), m_options(options), m_bOwned(true) {
    if (path != nullptr) m_path = path;
}

PdJobPpd::PdJobPpd(ppd_file_t* opened) : m_ppd(opened), m_bRead(true) {}

PdJobPpd::~PdJobPpd() {
    if (m_bOwned && m_ppd != nullptr) ppdClose(m_ppd);
}

ppd_file_t* PdJobPpd::Get() {
    if (m_bRead) return m_ppd;
    // Set before the open, so a file that cannot be read is tried only once.
    m_bRead = true;
    if (!m_path) return nullptr;
    m_ppd = ppdOpenFile(m_path->c_str());
    if (m_ppd == nullptr) return nullptr;
    ppdMarkDefaults(m_ppd);
    cupsMarkOptions(m_ppd, m_nOptions, m_options);
    return m_ppd;
}
