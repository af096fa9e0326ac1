#pragma once
// The notebook of the settings panels: wx's own, registered under its name so that the layouts
// and the bindable layer can name it.

#include <wx/notebook.h>

class TvCcNotebook : public wxNotebook {
public:
    TvCcNotebook() = default;

private:
    wxDECLARE_DYNAMIC_CLASS(TvCcNotebook);
};
