#include "wxUI/preview/illustration_binding.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "app/printer_driver_app.h"
#include "wxUI/controls/image_painting.h"
#include "wxUI/controls/window_helpers.h"

namespace {

// The window is as wide as its caption needs to be read whole, as a paper size cut at its end
// reads as another size; the page is laid out again after the paint when the need changed.
void KeepCaptionRoom(wxWindow& window, const PdIllustrationWindow& row,
                     const PdIllustrationCaption& caption, wxSize room) {
    if (!row.withCaption) return;
    const int needed = TvCcCaptionWidth(&window, row.flags, caption.text,
                                        caption.icon ? *caption.icon : wxNullImage);
    if (needed > 0) room.x = std::max(room.x, needed);
    if (room == window.GetMinClientSize()) return;
    window.SetMinClientSize(room);
    window.CallAfter([&window] { TvCcRelayout(&window); });
}

}  // namespace

wxWindow* PdBindIllustrationWindow(Base4Panels& panel, const char* name,
                                   PdIllustrationCaptionFunction caption) {
    const PdIllustrationWindow* row = PdFindIllustrationWindow(name);
    wxWindow* window = row ? TvCcFindWindow(name, &panel, nullptr) : nullptr;
    if (!window) return nullptr;
    window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // A picture drawn at its own size is cut in a smaller window: the layout keeps its room.
    wxSize room = window->GetMinClientSize();
    if (PrinterDriverApp* app = panel.GetApp()) {
        const wxSize own = PdIllustrationOwnSize(*row, app->GetCoreData());
        if (own.x > 0 && own.y > 0) {
            room.IncTo(own);
            window->SetMinClientSize(room);
        }
    }
    Base4Panels* owner = &panel;
    window->Bind(wxEVT_PAINT, [owner, row, caption, window, room](wxPaintEvent& event) {
        PrinterDriverApp* app = owner->GetApp();
        if (!app) {
            wxPaintDC unpainted(window);
            return;
        }
        const PdCoreData& core = app->GetCoreData();
        const PdIllustrationCaption shown = caption ? caption(core) : PdIllustrationCaption{};
        KeepCaptionRoom(*window, *row, shown, room);
        PdPaintIllustration(event, *row, core, shown);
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
