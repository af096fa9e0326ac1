#include "wxUI/controls/choice_dialog.h"

#include <gtk/gtk.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// The height of a row of the list as its tree view draws it: its cell with the first item, and
// the theme's gap between rows. 0 for an empty list.
int RowHeight(wxListBox* list) {
    GtkTreeView* const view = list->m_treeview;
    GtkTreeViewColumn* const column = gtk_tree_view_get_column(view, 0);
    GtkTreeModel* const model = gtk_tree_view_get_model(view);
    GtkTreeIter first;
    if (column == nullptr || model == nullptr || !gtk_tree_model_get_iter_first(model, &first))
        return 0;
    gtk_tree_view_column_cell_set_cell_data(column, model, &first, FALSE, FALSE);
    gint cell = 0;
    gtk_tree_view_column_cell_get_size(column, nullptr, nullptr, nullptr, nullptr, &cell);
    gint gap = 0;
    gtk_widget_style_get(GTK_WIDGET(view), "vertical-separator", &gap, nullptr);
    return cell + gap;
}

}  // namespace

TvCcChoiceDialog::TvCcChoiceDialog(wxWindow* parent, const wxString& message,
                                   const wxString& caption, const wxArrayString& choices)
    : wxSingleChoiceDialog(parent, message, caption, choices) {
    auto* const list = wxDynamicCast(m_listbox, wxListBox);
    if (list == nullptr) return;
    // Three rows at least, as wx's own measure of a list has it: with fewer, GTK's scroll bar,
    // which it lays out however few the rows, has too little room. Half a row more leaves room
    // for the list's frame and, where more rows follow, shows that the list scrolls.
    const int rows = std::clamp(static_cast<int>(choices.size()), kLeastRows, kShownRows);
    const int rowHeight = RowHeight(list);
    list->SetMinSize(wxSize(list->GetMinSize().x, rows * rowHeight + rowHeight / 2));
    GetSizer()->SetSizeHints(this);
}
