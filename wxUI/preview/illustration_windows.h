#pragma once
// Which image window of which panel shows which illustration, how it is painted and which
// settings repaint it; and the paint handler's body that draws a window's picture from the
// record being edited.

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <span>
#include <string_view>

#include "core/model/core_data.h"
#include "wxUI/preview/illustration_traits.h"

// Every illustration as it is painted: the box is the window's area for the picture, which the
// pictures drawn at their own size ignore.
using PdIllustrationImage = wxImage (*)(const PdCoreData& core, const wxSize& box);
using PdIllustrationTraits = void (*)(const PdCoreData& core, PdTraitList& traits);

struct PdIllustrationWindow {
    const char* window;  // the image window's name in its panel's layout
    PdIllustrationImage image;
    PdIllustrationTraits traits;  // a change of one of these repaints the window
    bool withCaption;             // painted with a caption line (TvCcPaintImageWithCaption)
    unsigned flags;               // the caption's alignment
    wxPoint offset;               // of the caption and of its icon
    // Also repainted when a setting the paper size is chosen by changes.
    bool followsPageSize = false;
};

// The image windows of the panels, each panel's in layout order.
std::span<const PdIllustrationWindow> PdIllustrationWindows();
// The row of the window name; null when no panel shows an illustration there.
const PdIllustrationWindow* PdFindIllustrationWindow(std::string_view window);

// The size of the row's picture of the record where it is drawn at its own size, else (0, 0):
// its window needs that room. A picture fitted into its window's area has none of its own.
wxSize PdIllustrationOwnSize(const PdIllustrationWindow& row, const PdCoreData& core);

// The caption the panel puts under a picture painted with one; empty for the others.
struct PdIllustrationCaption {
    wxString text;
    const wxImage* icon = nullptr;
};

// What the window of the row shows for the record in its room: the picture, reduced to the room
// when it is larger, so that none is cut.
wxImage PdIllustrationPicture(const PdIllustrationWindow& row, const PdCoreData& core,
                              const wxSize& room);

// Paints the event's window white with the row's picture of the record centred, above the
// caption when the row has one; returns what the painter returned.
wxSize PdPaintIllustration(wxPaintEvent& event, const PdIllustrationWindow& row,
                           const PdCoreData& core, const PdIllustrationCaption& caption = {});
