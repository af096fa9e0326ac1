/*
 * Keeps exactly one reference to the held printer: Open creates it, the pointer constructor
 * retains it, and Close releases it and nulls the pointer, so a second Close or the destructor
 * does nothing more.
 */
#include "util/printer.h"

#include "util/utf8_converter.h"

TvPrinter::TvPrinter(const std::string& printerId) { Open(printerId); }

TvPrinter::TvPrinter(PMPrinter printer) : m_printer(printer) {
    if (m_printer) PMRetain(m_printer);
}

TvPrinter::~TvPrinter() { Close(); }

void TvPrinter::Open(const std::string& printerId) {
    Close();
    const TvUtf8Converter id(printerId);
    m_printer = PMPrinterCreateFromPrinterID(id);
}

void TvPrinter::Close() {
    if (m_printer) PMRelease(m_printer);
    m_printer = nullptr;
}

std::string TvPrinter::GetName() const {
    if (!IsValid()) return {};
    return TvUtf8Converter(PMPrinterGetName(m_printer)).c_str();
}

std::string TvPrinter::GetId() const {
    if (!IsValid()) return {};
    return TvUtf8Converter(PMPrinterGetID(m_printer)).c_str();
}
