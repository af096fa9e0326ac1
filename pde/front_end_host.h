#pragma once
// The print front-end's side of the extension interface: the queue's PPD, the job's print
// settings, page format and copies, held in memory.

#include <memory>
#include <optional>
#include <string>

#include "pde/pde_plugin.h"
#include "util/printer.h"

class PdeFrontEndHost final : public PdePluginCallback {
public:
    // Takes over the open PPD (closed with the host; may be null).
    PdeFrontEndHost(std::string const& queue, ppd_file_t* ppd);
    ~PdeFrontEndHost() override;
    PdeFrontEndHost(PdeFrontEndHost const&) = delete;
    PdeFrontEndHost& operator=(PdeFrontEndHost const&) = delete;

    ppd_file_t* ppdFile() override { return m_ppd; }
    PdePrintSettings& printSettings() override { return m_settings; }
    PdePageFormat const& pageFormat() override { return m_pageFormat; }
    std::optional<unsigned> copies() override { return m_copies; }
    TvPrinter const* PMPrinter() override { return &m_printer; }
    int interruptFd() override { return m_interruptFd; }

    void SetPageFormat(PdePageFormat format) { m_pageFormat = std::move(format); }
    void SetCopies(std::optional<unsigned> copies) { m_copies = copies; }
    void SetInterruptFd(int fd) { m_interruptFd = fd; }

private:
    ppd_file_t* m_ppd;
    TvPrinter m_printer;
    PdePrintSettings m_settings;
    PdePageFormat m_pageFormat;
    std::optional<unsigned> m_copies;
    int m_interruptFd = -1;
};
