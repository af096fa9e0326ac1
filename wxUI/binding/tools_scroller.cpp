#include "wxUI/binding/tools_scroller.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcToolsScroller, TvCcToolsScroller);

// clang-format off
wxBEGIN_EVENT_TABLE(PdCcToolsScroller, TvCcToolsScroller)
wxEND_EVENT_TABLE();
// clang-format on
