#include "wxUI/binding/panel_key.h"

#include <string>

wxString PdPanelKeyOf(wxString const& className) {
    std::wstring const name = className.ToStdWstring();
    std::size_t const length = PdPanelKeyLength(name);
    wxString key;
    for (std::size_t k = 0; k < length; ++k) key += PdPanelKeyCharacter(name[k]);
    return key;
}
