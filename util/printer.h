#pragma once
// One print-manager printer, owned.

#include <string>

#include "platform/print_manager.h"

class TvPrinter {
public:
    // Opens the printer of a queue.
    explicit TvPrinter(const std::string& printerId);
    // Keeps a printer the caller holds, with a reference of its own.
    explicit TvPrinter(PMPrinter printer);
    ~TvPrinter();
    TvPrinter(const TvPrinter&) = delete;
    TvPrinter& operator=(const TvPrinter&) = delete;

    // Closes the held printer and opens the one of the ID; none when there is no such printer.
    void Open(const std::string& printerId);
    void Close();
    bool IsValid() const { return m_printer != nullptr; }
    // The held printer, which stays the object's; null when none is held.
    PMPrinter Get() const { return m_printer; }

    // The printer's name and ID as UTF-8; empty when no printer is held.
    std::string GetName() const;
    std::string GetId() const;

private:
    PMPrinter m_printer = nullptr;
};
