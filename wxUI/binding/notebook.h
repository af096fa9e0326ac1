#pragma once
// The panels' and dialogs' notebook under the application's own class name, for the layouts.

#include "wxUI/controls/notebook.h"

class PdCcNotebook : public TvCcNotebook {
public:
    PdCcNotebook() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcNotebook);
};
