#pragma once
// The secure-print prompt that OK raises: the ID and the password, each 1 to 8 characters. Until
// the password dialog exists a needed prompt is not accepted; tests answer it themselves.

#include <functional>
#include <string>

class wxWindow;

struct PdSecurePrintAnswer {
    bool accepted = false;
    std::string id;  // UTF-8
    std::string password;
};

using PdSecurePrintPrompt = std::function<PdSecurePrintAnswer(wxWindow* parent)>;

PdSecurePrintAnswer PdAskSecurePrintPassword(wxWindow* parent);
// Replaces the prompt; an empty function restores the built-in one.
void PdSetSecurePrintPrompt(PdSecurePrintPrompt prompt);
