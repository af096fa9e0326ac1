// The stack of tab sheets and the tab under the mouse.

#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>

#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "util/tv_math.h"
#include "util/unit_factors.h"
#include "wxUI/preview/tab_preview.h"
#include "wxUI/preview/tab_shape.h"

// Draws the overlapping tab sheets and finds the tab under a point. Both tasks get the stack's
// scale and offset from PlaceStack and each tab's outline from PlacedTab, so with equal arguments
// a click meets the tab where it was painted; only the shape mode differs. Drawing runs from the
// last tab to the first, hit testing from the first to the last.
const wxBrush kTabPreviewBrushes[11] = {
    wxBrush(wxColour(255, 251, 240)), wxBrush(wxColour(253, 255, 0)),
    wxBrush(wxColour(0, 0, 255)),     wxBrush(wxColour(237, 219, 211)),
    wxBrush(wxColour(153, 51, 51)),   wxBrush(wxColour(255, 255, 153)),
    wxBrush(wxColour(51, 51, 204)),   wxBrush(wxColour(237, 219, 211)),
    wxBrush(wxColour(255, 0, 0)),     wxBrush(wxColour(153, 51, 204)),
    wxBrush(wxColour(204, 153, 0)),
};

namespace {

// The tab paper and its body in units of the factor, and where the stack lies in the window.
struct StackPlacement {
    // Both sizes are in units of 1/factor mm, unlike the scale, which is per micrometre.
    TvDimension tabPaper;
    TvDimension body;
    double scale = 0;  // pixels per micrometre
    wxPoint offset;
};

bool PlaceStack(wxSize windowSize, PdPageSize_e pageSize, unsigned int factor,
                StackPlacement& placement) {
    if (!PdIsTabPaper(pageSize)) return false;
    const auto accuracy = PdGetPaperSizeAccuracy_Exact;
    placement.tabPaper = PdGetPaperSizeExtensions(pageSize, factor, accuracy);
    placement.body = PdGetPaperSizeExtensions(PdUnTabbifyPageSize(pageSize), factor, accuracy);
    if (placement.tabPaper.IsZero() || placement.body.IsZero()) return false;
    const int margin = pageSize == PdPageSize_e::kQRLetterTab ? 14 : 10;
    const int drawHeight = windowSize.y - margin;
    const TvDimension paper = TvConvertFactor(placement.tabPaper, factor, sc_nMicrometres);
    // In a window 250 high with a margin of 10, A4's 297 mm get 240 pixels, about 0.0008 per
    // micrometre. The lower bound of 1 keeps the division defined.
    placement.scale = drawHeight / static_cast<double>(std::max(1u, paper.height));
    // The tab paper's right edge lies at a third of the window's width, so the offset is often
    // negative and the sheets' left part is cut off. A width of 200 with 222.7 mm of paper gives
    // 66 - 179 = -113.
    placement.offset =
        wxPoint(windowSize.x / 3 - math::Truncate<int>(paper.width * placement.scale),
                (windowSize.y - drawHeight) / 2);
    return true;
}

TabShape PlacedTab(const StackPlacement& placement, unsigned int factor, unsigned int spaceAbove,
                   unsigned int spaceBelow, unsigned int tabHeight, unsigned int numberOfTabs,
                   unsigned int index, TabShapeMode mode) {
    return ComputeTabShape(factor, placement.tabPaper.width, placement.tabPaper.height,
                           placement.body.width, placement.body.height, spaceAbove, spaceBelow,
                           tabHeight, numberOfTabs, index, mode)
        .Placed(placement.scale, placement.scale, placement.offset);
}

// The double-click distance widens the hit box; a platform without an answer (-1) counts as 2.
wxSize HitTolerance() {
    return wxSize(std::max(2, wxSystemSettings::GetMetric(wxSYS_DCLICK_X)),
                  std::max(2, wxSystemSettings::GetMetric(wxSYS_DCLICK_Y)));
}

}  // namespace

void DrawTabPreviewGeneric(wxDC& dc, wxSize windowSize, const wxFont& font, PdPageSize_e pageSize,
                           unsigned int factor, unsigned int spaceAbove, unsigned int spaceBelow,
                           unsigned int tabHeight, unsigned int numberOfTabs,
                           unsigned int currentTab) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    StackPlacement placement;
    if (!font.IsOk() || numberOfTabs == 0 || !PlaceStack(windowSize, pageSize, factor, placement))
        return;
    const wxPen shadowPen(*wxLIGHT_GREY, 1);
    const wxPen outlinePen(*wxBLACK, 1);
    // The brush of the last tab, (numberOfTabs - 1) mod 11: 5 tabs start at 4, 11 at 10 and 12 at
    // 0. It then steps back with i, from 0 round to 10.
    unsigned int brush = numberOfTabs % 11 == 0 ? 10 : numberOfTabs % 11 - 1;
    // Last sheet first, so that the first lies on top.
    for (unsigned int i = numberOfTabs; i-- > 0;) {
        // A currentTab of 0 or beyond the count matches no sheet, so none is pulled out.
        const TabShapeMode mode = i + 1 == currentTab ? kTabShapePulledOut : kTabShapeInStack;
        TabShape shape =
            PlacedTab(placement, factor, spaceAbove, spaceBelow, tabHeight, numberOfTabs, i, mode);
        // Points 3 and 4 move one pixel towards each other if they are more than 2 apart. The
        // subtraction is done in long long so that extreme coordinates can't overflow it.
        if (static_cast<long long>(shape.p[3].y) - shape.p[4].y > 2) {
            ++shape.p[4].y;
            --shape.p[3].y;
        }
        dc.SetPen(shadowPen);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        // The shadow is the same shape one pixel right and down, painted first so that the tab
        // covers all but its rim.
        shape.Moved(wxPoint(1, 1)).Draw(dc);
        dc.SetPen(outlinePen);
        dc.SetBrush(kTabPreviewBrushes[brush]);
        shape.Draw(dc);
        brush = brush == 0 ? 10 : brush - 1;
    }
}

unsigned int HitTestTabPreview(wxSize windowSize, PdPageSize_e pageSize, unsigned int factor,
                               unsigned int spaceAbove, unsigned int spaceBelow,
                               unsigned int tabHeight, unsigned int numberOfTabs, wxPoint point,
                               unsigned int currentTab) {
    StackPlacement placement;
    if (numberOfTabs == 0 || !PlaceStack(windowSize, pageSize, factor, placement)) return 0;
    const wxSize tolerance = HitTolerance();
    unsigned int first = 0;
    bool afterCurrent = false;
    for (unsigned int i = 0; i < numberOfTabs; ++i) {
        const TabShape shape = PlacedTab(placement, factor, spaceAbove, spaceBelow, tabHeight,
                                         numberOfTabs, i, kTabShapeHitBox);
        if (!shape.TabContains(point, tolerance)) continue;
        const unsigned int position = i + 1;
        // The first hit after the current tab wins. With tabs 1 and 2 under the point, current 1
        // gives 2; current 2 finds nothing later and falls back to the first hit, 1. A current tab
        // that isn't under the point gives the first hit too.
        if (afterCurrent) return position;
        if (first == 0) first = position;
        afterCurrent = position == currentTab;
    }
    return first;
}
