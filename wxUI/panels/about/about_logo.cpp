/*
 * Fits an image into a box by width first and then by height, and keeps one scaled copy for the
 * last computed size.
 */
#include "wxUI/panels/about/about_logo.h"

wxImage const& PdAboutLogo::ScaledTo(wxImage const& logo, wxSize target) {
    static wxImage const s_none;
    if (!logo.IsOk() || logo.GetWidth() <= 0 || logo.GetHeight() <= 0 || target.x <= 0 ||
        target.y <= 0)
        return s_none;
    double width = logo.GetWidth();
    double height = logo.GetHeight();
    if (logo.GetWidth() != target.x) {
        height = height * target.x / width;
        width = target.x;
    }
    // For a 200x100 logo and a 100x30 target, the width step gives 100x50, then this step gives
    // 60x30.
    if (target.y < height) {
        width = width * target.y / height;
        height = target.y;
    }
    wxSize const size(static_cast<int>(width), static_cast<int>(height));
    if (size.x <= 0 || size.y <= 0) return s_none;
    if (size == m_size && m_scaled.IsOk()) return m_scaled;
    m_size = size;
    ++m_rescales;
    m_scaled = size == logo.GetSize() ? logo : logo.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    return m_scaled;
}
