#include "wxUI/preview/rectangle_outline.h"

namespace {

class Pen {
public:
    Pen(wxImage& image, unsigned char red, unsigned char green, unsigned char blue)
        : m_image(image), m_red(red), m_green(green), m_blue(blue) {}

    void Dot(int x, int y) {
        if (x < 0 || y < 0 || x >= m_image.GetWidth() || y >= m_image.GetHeight()) return;
        m_image.SetRGB(x, y, m_red, m_green, m_blue);
        if (m_image.HasAlpha()) m_image.SetAlpha(x, y, 255);
    }

private:
    wxImage& m_image;
    unsigned char m_red;
    unsigned char m_green;
    unsigned char m_blue;
};

// Calls draw(c) for each coordinate from first to last that the line style leaves on: a dashed
// run flips its flag at every even coordinate and draws while the flag is clear.
template <typename Draw>
void Run(int first, int last, bool solid, Draw draw) {
    bool skip = true;
    for (long long c = first; c <= last; ++c) {
        if (c % 2 == 0) skip = !skip;
        if (solid || !skip) draw(static_cast<int>(c));
    }
}

}  // namespace

void DrawRectangleOutline(wxImage& image, bool solid, const wxPoint& from, const wxPoint& to,
                          unsigned char red, unsigned char green, unsigned char blue) {
    if (!image.IsOk()) return;
    Pen pen(image, red, green, blue);
    Run(from.x, to.x, solid, [&](int x) {
        pen.Dot(x, from.y);
        pen.Dot(x, to.y);
    });
    Run(from.y, to.y, solid, [&](int y) {
        pen.Dot(from.x, y);
        pen.Dot(to.x, y);
    });
}
