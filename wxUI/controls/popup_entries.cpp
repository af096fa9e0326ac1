/*
 * Greys rows by hanging a copy of the caller's predicate on each cell renderer of the combo box.
 * GTK runs ApplyFilter whenever it prepares a cell, so answers are asked for afresh and not
 * stored; TvCcRefreshEntry only reports a row as changed to bring that about.
 */
#include "wxUI/controls/popup_entries.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include "wxUI/controls/native_glue.h"

namespace {

using Filter = std::function<bool(unsigned)>;

GtkComboBox* ComboBoxOf(wxWindow* control) {
    auto* widget = static_cast<GtkWidget*>(TvCcGetNativeView(control));
    return widget && GTK_IS_COMBO_BOX(widget) ? GTK_COMBO_BOX(widget) : nullptr;
}

// Top-level rows alone are put to the predicate: path 3 asks about row 3, while the nested path
// 3:1 has depth 2 and stays sensitive.
void ApplyFilter(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter,
                 gpointer data) {
    GtkTreePath* path = gtk_tree_model_get_path(model, iter);
    const int depth = gtk_tree_path_get_depth(path);
    const gint* indices = gtk_tree_path_get_indices(path);
    const bool enabled = depth != 1 || indices[0] < 0 ||
                         (*static_cast<Filter*>(data))(static_cast<unsigned>(indices[0]));
    // The indices belong to the path, so it is freed only after they are read.
    gtk_tree_path_free(path);
    gtk_cell_renderer_set_sensitive(cell, enabled ? TRUE : FALSE);
}

void DeleteFilter(gpointer data) { delete static_cast<Filter*>(data); }

}  // namespace

void TvCcSetEntryFilter(wxWindow* control, std::function<bool(unsigned row)> isEnabled) {
    GtkComboBox* combo = ComboBoxOf(control);
    if (!combo) return;
    GtkCellLayout* layout = GTK_CELL_LAYOUT(combo);
    GList* cells = gtk_cell_layout_get_cells(layout);
    for (GList* cell = cells; cell; cell = cell->next) {
        auto* renderer = static_cast<GtkCellRenderer*>(cell->data);
        if (isEnabled) {
            // One heap copy per renderer, because GTK calls DeleteFilter for each of them; a
            // shared copy would be deleted repeatedly.
            gtk_cell_layout_set_cell_data_func(layout, renderer, ApplyFilter, new Filter(isEnabled),
                                               DeleteFilter);
        } else {
            gtk_cell_layout_set_cell_data_func(layout, renderer, nullptr, nullptr, nullptr);
            // The renderer keeps the last sensitivity ApplyFilter gave it, possibly grey.
            gtk_cell_renderer_set_sensitive(renderer, TRUE);
        }
    }
    g_list_free(cells);
}

void TvCcRefreshEntry(wxWindow* control, unsigned row) {
    GtkComboBox* combo = ComboBoxOf(control);
    if (!combo) return;
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    GtkTreeIter iter;
    if (!model || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, static_cast<gint>(row))) {
        return;
    }
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    gtk_tree_model_row_changed(model, path, &iter);
    gtk_tree_path_free(path);
}
