#pragma once
// The success/failure indicator beside a button that reads from the printer: a failure says in
// its tooltip what went wrong and what the user can do about it.

#include <wx/string.h>

class PdCcSuccessFailurePanel;
class PrinterDriverApp;

// Why reading from the printer failed, in the window's language: no printer address is known
// (and where to enter one), or the address that gave no answer.
wxString PdPrinterReadFailureText(PrinterDriverApp& app);

// Shows success or failure; a failure carries PdPrinterReadFailureText as its tooltip, a
// success none. A null indicator is skipped.
void PdShowPrinterReadResult(PdCcSuccessFailurePanel* indicator, PrinterDriverApp& app, bool read);
