#include "wxUI/preview/illustration_binding.h"

#include <wx/dcclient.h>

#include "app/printer_driver_app.h"
#include "wxUI/controls/window_helpers.h"

wxWindow* PdBindIllustrationWindow(Base4Panels& panel, const char* name,
                                   PdIllustrationCaptionFunction caption) {
    const PdIllustrationWindow* row = PdFindIllustrationWindow(name);
    wxWindow* window = row ? TvCcFindWindow(name, &panel, nullptr) : nullptr;
    if (!window) return nullptr;
    window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // A picture drawn at its own size is cut in a smaller window: the layout keeps its room.
    if (PrinterDriverApp* app = panel.GetApp()) {
        wxSize room = PdIllustrationOwnSize(*row, app->GetCoreData());
        if (room.x > 0 && room.y > 0) {
            room.IncTo(window->GetMinClientSize());
            window->SetMinClientSize(room);
        }
    }
    Base4Panels* owner = &panel;
    window->Bind(wxEVT_PAINT, [owner, row, caption](wxPaintEvent& event) {
        PrinterDriverApp* app = owner->GetApp();
        if (!app) {
            wxPaintDC unpainted(dynamic_cast<wxWindow*>(event.GetEventObject()));
            return;
        }
        const PdCoreData& core = app->GetCoreData();
        PdPaintIllustration(event, *row, core, caption ? caption(core) : PdIllustrationCaption{});
    });
    panel.RefreshWindowOnFeatures(
        [row, owner](const PdCoreData& core, PdTraitList& settings, wxWindow*) {
            row->traits(core, settings);
            PrinterDriverApp* app = owner->GetApp();
            if (row->followsPageSize && app) app->AddPageSizeTraits(core, settings);
        },
        window);
    return window;
}
