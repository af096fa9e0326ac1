#pragma once
// The About panel: the logo over a two-coloured band, the driver's version with the language
// table's, two copyright lines and, when the printer's address is known, a link to the
// printer's web pages. It binds no setting.

#include <wx/image.h>

#include <vector>

#include "wxUI/binding/panel_base.h"
#include "wxUI/panels/about/about_logo.h"

class wxMouseEvent;

class AboutPanel : public Base4Panels {
public:
    AboutPanel() = default;

    // Labels the texts, follows the language with the version line, makes the links and, with
    // a logo, paints the band.
    void Initialize() override;

    // The band's height: from the three lower labels' tops, 0 when one is missing.
    int GetBandHeight() const;
    PdAboutLogo const& GetLogo() const { return m_logo; }

private:
    // The band, the logo, white below, and the labels' texts.
    void OnPaintBackground(wxPaintEvent& event);
    void PaintLabel(wxPaintEvent& event);
    // The hand while the pointer is over a link's text, else the standard arrow.
    void OnPointerMotion(wxMouseEvent& event);
    // Makes the label a link that opens what `address` gives at click time.
    void MakeLink(wxWindow* label, wxString (*address)(AboutPanel&));

    wxWindow* m_pPicture = nullptr;
    wxWindow* m_pVersion = nullptr;
    wxWindow* m_pCopyright = nullptr;
    wxWindow* m_pCopyright2 = nullptr;
    wxWindow* m_pLink = nullptr;  // only with the printer's address
    std::vector<wxWindow*> m_links;
    wxImage m_logoImage;
    PdAboutLogo m_logo;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AboutPanel);
};
