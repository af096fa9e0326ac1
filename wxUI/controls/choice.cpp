#include "wxUI/controls/choice.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcChoice, wxChoice);

void TvCcChoice::SetLabelWindow(wxWindow* window) {
    m_labelWindow = window;
    if (!window) return;
    window->Enable(IsEnabled());
    window->Show(IsShown());
}

const TvCcValueContainer* TvCcChoice::GetItemContainer(unsigned index) const {
    if (!HasClientObjectData() || index >= GetItemCount()) return nullptr;
    return dynamic_cast<const TvCcValueContainer*>(static_cast<wxClientData*>(m_clientData[index]));
}

std::string TvCcChoice::GetItemKeyword(unsigned index) const {
    const TvCcValueContainer* data = ItemData(index);
    return data ? data->GetKeyword() : std::string();
}

wxString TvCcChoice::GetItemToolTip(unsigned index) const {
    const TvCcValueContainer* data = ItemData(index);
    return data ? data->GetText() : wxString();
}

const char* TvCcChoice::GetSelectedKeyword() const {
    const int selected = GetSelection();
    const TvCcValueContainer* data = selected < 0 ? nullptr : ItemData(unsigned(selected));
    return data ? data->GetKeyword().c_str() : nullptr;
}
