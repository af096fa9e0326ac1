#include "wxUI/controls/notebook.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcNotebook, wxNotebook);
