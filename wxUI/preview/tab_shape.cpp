/*
 * Computes a tab sheet's outline in micrometres, then scales, shifts, hit-tests and draws it.
 * ComputeTabShape builds eight points with the sheet's top-left corner at the origin; Placed turns
 * them into target coordinates, and TabContains and Draw work on whatever coordinates the shape
 * then holds. Sums run in 64 bits and are narrowed to int when a point is built.
 */
#include "wxUI/preview/tab_shape.h"
#include "util/unit_factors.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "util/tv_math.h"

namespace {

// The cap at the largest int leaves room to add and subtract several lengths in 64 bits.
std::int64_t ToMicrometres(unsigned int value, unsigned int factor) {
    const std::uint64_t wide = math::ConvertFactorWide(value, factor, sc_nMicrometres);
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(wide, std::numeric_limits<int>::max()));
}

int NearestInt(double value) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    return TvRound<int>(std::clamp(value, -kLimit, kLimit));
}

wxPoint Point(std::int64_t x, std::int64_t y) {
    return wxPoint(TvSaturateToInt(x), TvSaturateToInt(y));
}

}  // namespace

TabShape TabShape::Placed(double sx, double sy, wxPoint offset) const {
    TabShape placed = *this;
    for (wxPoint& point : placed.p) {
        // Scaling is rounded before the offset is added, so shifting a shape never changes its
        // size: x = 7 at scale 0.4 gives 3, and offset 10 makes it 13.
        point = Point(std::int64_t{NearestInt(point.x * sx)} + offset.x,
                      std::int64_t{NearestInt(point.y * sy)} + offset.y);
    }
    return placed;
}

TabShape TabShape::Moved(wxPoint vector) const { return Placed(1.0, 1.0, vector); }

bool TabShape::TabContains(wxPoint point, wxSize tolerance) const {
    // Taking the extremes of the corners keeps the test right when a negative scale has mirrored
    // the shape.
    const auto [left, right] = std::minmax({p[2].x, p[3].x, p[4].x, p[5].x});
    const auto [top, bottom] = std::minmax({p[2].y, p[3].y, p[4].y, p[5].y});
    const std::int64_t x = point.x;
    const std::int64_t y = point.y;
    return x >= std::int64_t{left} - tolerance.x && x <= std::int64_t{right} + tolerance.x &&
           y >= std::int64_t{top} - tolerance.y && y <= std::int64_t{bottom} + tolerance.y;
}

void TabShape::Draw(wxDC& dc) const {
    wxPoint points[8];
    std::copy(p.begin(), p.end(), points);
    // DrawPolygon closes the outline itself, from p7 back to p0.
    dc.DrawPolygon(8, points, 0, 0, wxODDEVEN_RULE);
}

TabShape ComputeTabShape(unsigned int factor, unsigned int tabPaperWidth,
                         unsigned int tabPaperLength, unsigned int bodyWidth,
                         unsigned int /*bodyLength: the body is as long as the tab paper*/,
                         unsigned int spaceAbove, unsigned int spaceBelow, unsigned int tabHeight,
                         unsigned int numberOfTabs, unsigned int tabIndex, TabShapeMode mode) {
    TabShape shape;
    const std::int64_t W = ToMicrometres(tabPaperWidth, factor);
    const std::int64_t H = ToMicrometres(tabPaperLength, factor);
    const std::int64_t w = ToMicrometres(bodyWidth, factor);
    if (H == 0) return shape;
    std::int64_t above = ToMicrometres(spaceAbove, factor);
    std::int64_t below = ToMicrometres(spaceBelow, factor);
    // Spaces that use up the whole edge are both dropped, so avail stays above zero.
    if (above + below >= H) above = below = 0;
    above = std::min(above, H);
    below = std::min(below, H);
    const std::int64_t avail = H - above - below;
    const std::int64_t th = std::min(ToMicrometres(tabHeight, factor), avail);
    const std::int64_t n = std::max(numberOfTabs, 1u);
    const std::int64_t i = tabIndex;

    // With W = 225000 and w = 210000, half is 7500. Pulled out, the whole sheet moves right by
    // that much; the hit box leaves the body at 0 and stretches the tab, so both end at 232500.
    const std::int64_t half = (W - w) / 2;
    const std::int64_t dx = mode == kTabShapePulledOut ? half : 0;
    const std::int64_t ext = mode == kTabShapeHitBox ? half : 0;

    std::int64_t top = above;
    std::int64_t bottom = H - below;
    if (n >= 2) {
        // Saturated: 65,535 tabs at a large index overflow 64 bits otherwise.
        const std::int64_t gap = TvSaturatingAdd(avail, -TvSaturatingMultiply(th, n));
        // The gap is multiplied before dividing so that the last tab ends exactly at the space
        // below. With avail 297000, five tabs of 80000 and no spaces, gap is -103000: tab 1 starts
        // at 54250, and tab 4 at 217000, ending at 297000.
        top = TvSaturatingAdd(TvSaturatingAdd(above, TvSaturatingMultiply(th, i)),
                              TvSaturatingMultiply(gap, i) / (n - 1));
        bottom = TvSaturatingAdd(top, th);
    }

    shape.p[7] = Point(dx, 0);
    shape.p[6] = Point(dx + w, 0);
    shape.p[0] = Point(dx, H);
    shape.p[1] = Point(dx + w, H);
    shape.p[5] = Point(dx + w, top);
    shape.p[2] = Point(dx + w, bottom);
    shape.p[4] = Point(W + dx + ext, top);
    shape.p[3] = Point(W + dx + ext, bottom);
    shape.valid = true;
    return shape;
}
