/*
 * Keeps the queue's printer and closes a non-null PPD on destruction.
 */
#include "pde/front_end_host.h"

#include <cups/ppd.h>

PdeFrontEndHost::PdeFrontEndHost(std::string const& queue, ppd_file_t* ppd)
    : m_ppd(ppd), m_printer(queue) {}

PdeFrontEndHost::~PdeFrontEndHost() {
    if (m_ppd != nullptr) ppdClose(m_ppd);
}
