#pragma once
// The secure-print prompt that OK raises: the password dialog asks for the ID and the password,
// each 1 to 8 letters, digits or spaces. Tests may answer it themselves.

#include <functional>
#include <string>

class PrinterDriverApp;
class wxWindow;

struct PdSecurePrintAnswer {
    bool accepted = false;
    std::string id;  // UTF-8
    std::string password;
};

using PdSecurePrintPrompt = std::function<PdSecurePrintAnswer(wxWindow* parent)>;

// The password dialog over the parent, its texts in the application's language; a prompt set
// by PdSetSecurePrintPrompt answers instead.
PdSecurePrintAnswer PdAskSecurePrintPassword(PrinterDriverApp* app, wxWindow* parent);
// Replaces the prompt; an empty function restores the password dialog.
void PdSetSecurePrintPrompt(PdSecurePrintPrompt prompt);
