#include "wxUI/binding/notebook.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcNotebook, TvCcNotebook);
