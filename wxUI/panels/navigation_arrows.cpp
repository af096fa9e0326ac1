#include "wxUI/panels/navigation_arrows.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/image.h>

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

void UseThemeArrow(wxBitmapButton& button, const wxArtID& id) {
    const wxBitmap arrow =
        wxArtProvider::GetBitmap(id, wxART_BUTTON, wxSize(kArrowSide, kArrowSide));
    if (!arrow.IsOk()) return;
    const wxImage image = arrow.ConvertToImage();
    button.SetBitmapLabel(wxBitmap(Centred(image, button.GetBitmapLabel().GetSize())));
    const wxSize disabled = button.GetBitmapDisabled().IsOk() ? button.GetBitmapDisabled().GetSize()
                                                              : button.GetBitmapLabel().GetSize();
    button.SetBitmapDisabled(wxBitmap(Centred(image, disabled).ConvertToDisabled()));
}

}  // namespace

void PdUseThemeNavigationArrows(wxBitmapButton& prev, wxBitmapButton& next) {
    UseThemeArrow(prev, wxART_GO_BACK);
    UseThemeArrow(next, wxART_GO_FORWARD);
}
