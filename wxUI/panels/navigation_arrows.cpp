#include "wxUI/panels/navigation_arrows.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <cstring>

namespace {

// The theme's size for an arrow in a button, which the 18-pixel-wide faces hold.
constexpr int kArrowSide = 16;

wxImage Centred(const wxImage& arrow, const wxSize& size) {
    wxImage face(size);
    face.InitAlpha();
    std::memset(face.GetAlpha(), 0,
                static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    wxImage source = arrow;
    if (!source.HasAlpha()) source.InitAlpha();
    face.Paste(source, (size.x - source.GetWidth()) / 2, (size.y - source.GetHeight()) / 2,
               wxIMAGE_ALPHA_BLEND_COMPOSE);
    return face;
}

// The theme's arrow is a symbolic icon drawn in a light grey meant to be recoloured; painted
// as it is, it reads as a faint blob. Its shape (alpha) is kept, in the button's text colour.
wxImage InTextColour(const wxImage& arrow, const wxColour& colour) {
    wxImage image = arrow;
    if (!image.HasAlpha()) image.InitAlpha();
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    for (int i = 0; i < pixels; ++i) {
        rgb[3 * i] = colour.Red();
        rgb[3 * i + 1] = colour.Green();
        rgb[3 * i + 2] = colour.Blue();
    }
    return image;
}

// The disabled arrow: greyed and half as opaque, so that it cannot be taken for an enabled one.
wxImage Disabled(const wxImage& face) {
    wxImage image = face.ConvertToDisabled();
    if (!image.HasAlpha()) return image;
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < pixels; ++i) alpha[i] = static_cast<unsigned char>(alpha[i] / 2);
    return image;
}

void UseThemeArrow(wxBitmapButton& button, const wxArtID& id) {
    const wxBitmap arrow =
        wxArtProvider::GetBitmap(id, wxART_BUTTON, wxSize(kArrowSide, kArrowSide));
    if (!arrow.IsOk()) return;
    const wxImage image =
        InTextColour(arrow.ConvertToImage(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    button.SetBitmapLabel(wxBitmap(Centred(image, button.GetBitmapLabel().GetSize())));
    const wxSize disabled = button.GetBitmapDisabled().IsOk() ? button.GetBitmapDisabled().GetSize()
                                                              : button.GetBitmapLabel().GetSize();
    button.SetBitmapDisabled(wxBitmap(Disabled(Centred(image, disabled))));
}

}  // namespace

void PdUseThemeNavigationArrows(wxBitmapButton& prev, wxBitmapButton& next) {
    UseThemeArrow(prev, wxART_GO_BACK);
    UseThemeArrow(next, wxART_GO_FORWARD);
}
