#include "wxUI/controls/choice.h"

#include <gtk/gtk.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TvCcChoice, wxChoice);

void TvCcChoice::FitWidestItem() { m_fitsWidestItem = true; }

wxSize TvCcChoice::GetMinSize() const {
    wxSize size = TvCcValueItems<wxChoice>::GetMinSize();
    auto* const widget = static_cast<GtkWidget*>(GetHandle());
    if (!m_fitsWidestItem || widget == nullptr) return size;
    // The toolkit's own width for the widest item: wx's estimate falls a few pixels short.
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_width(widget, &minimum, &natural);
    size.x = std::max(size.x, natural);
    return size;
}

wxSize TvCcChoice::GetMaxSize() const {
    wxSize size = TvCcValueItems<wxChoice>::GetMaxSize();
    if (m_fitsWidestItem && size.x != wxDefaultCoord) size.x = std::max(size.x, GetMinSize().x);
    return size;
}

void TvCcChoice::GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) {
    auto* const combo = GTK_COMBO_BOX(GetHandle());
    auto* const store = GTK_LIST_STORE(gtk_combo_box_get_model(combo));
    const int column = std::max(gtk_combo_box_get_entry_text_column(combo), 0);
    GtkTreeIter row;
    gtk_list_store_insert_with_values(store, &row, static_cast<int>(n), column,
                                      static_cast<const char*>(text.utf8_str()), -1);
}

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
