#include "wxUI/panels/secure_print_prompt.h"

#include <utility>

namespace {

PdSecurePrintPrompt& Prompt() {
    static PdSecurePrintPrompt s_prompt;
    return s_prompt;
}

}  // namespace

PdSecurePrintAnswer PdAskSecurePrintPassword(wxWindow* parent) {
    return Prompt() ? Prompt()(parent) : PdSecurePrintAnswer{};
}

void PdSetSecurePrintPrompt(PdSecurePrintPrompt prompt) { Prompt() = std::move(prompt); }
