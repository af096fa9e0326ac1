#pragma once
// The outline of one tab sheet: a body with one tab sticking out of its right edge.

#include <wx/gdicmn.h>

#include <array>

class wxDC;

// How a tab's sheet is placed: as it lies in the stack, pulled out by half the tab extension
// (the current tab), or as the hit box that reaches as far as a pulled-out tab.
enum TabShapeMode { kTabShapeInStack = 0, kTabShapePulledOut = 1, kTabShapeHitBox = 2 };

// With the sheet's top-left corner at the origin, x right and y down, the outline runs p0
// (bottom left), p1 (bottom right of the body), p2 (body edge at the tab's lower end), p3 (tab's
// outer lower corner), p4 (tab's outer upper corner), p5 (body edge at the tab's upper end), p6
// (top right of the body), p7 (top left); p2 to p5 are the tab.
struct TabShape {
    std::array<wxPoint, 8> p{};
    bool valid = false;

    // Each point becomes (nint(x * sx) + offset.x, nint(y * sy) + offset.y).
    TabShape Placed(double sx, double sy, wxPoint offset) const;
    TabShape Moved(wxPoint vector) const;
    // Whether the point lies in the box spanned by p2 to p5, widened by `tolerance` on each side.
    bool TabContains(wxPoint point, wxSize tolerance) const;
    // The outline as a filled polygon (odd-even fill) with the DC's pen and brush.
    void Draw(wxDC& dc) const;
};

// The shape of tab `tabIndex` (0-based) of `numberOfTabs` in micrometres; lengths come in units
// of 1/`factor` mm. The tabs spread evenly from the space above to the space below and overlap
// when they do not fit; one tab spans the whole usable edge. Invalid for a zero tab paper length.
TabShape ComputeTabShape(unsigned int factor, unsigned int tabPaperWidth,
                         unsigned int tabPaperLength, unsigned int bodyWidth,
                         unsigned int bodyLength, unsigned int spaceAbove, unsigned int spaceBelow,
                         unsigned int tabHeight, unsigned int numberOfTabs, unsigned int tabIndex,
                         TabShapeMode mode);
