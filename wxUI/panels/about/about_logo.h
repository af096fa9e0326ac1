#pragma once
// The About panel's band and logo: the band's height from the labels below it, and the logo
// scaled to the band, kept per size so that a repaint at the same size rescales nothing.

#include <wx/gdicmn.h>
#include <wx/image.h>

class PdAboutLogo {
public:
    // The logo fitted to the width and no taller than the height, its aspect kept; the last
    // result again for the same size. An empty image for a target or scaled size of 0, or
    // without logo.
    wxImage const& ScaledTo(wxImage const& logo, wxSize target);
    // How often the logo was rescaled.
    int Rescales() const { return m_rescales; }

private:
    wxSize m_size{0, 0};
    wxImage m_scaled;
    int m_rescales = 0;
};
