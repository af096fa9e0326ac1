#pragma once
// The main dialog's scrolled strip of panel buttons under the application's own class name, so
// that its layout can name it and the application can tell it apart.

#include "wxUI/controls/tools_scroller.h"

class PdCcToolsScroller : public TvCcToolsScroller {
public:
    PdCcToolsScroller() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcToolsScroller);
    wxDECLARE_EVENT_TABLE();
};
