#include "wxUI/binding/panels.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcParentDrawnPanel, TvCcParentDrawnPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSuccessFailurePanel, TvCcSuccessFailurePanel);
