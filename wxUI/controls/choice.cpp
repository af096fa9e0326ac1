/*
 * Works out the size of a drop-down choice from its items and looks up the data kept with each
 * item. A request for the best size, or for the minimum size of a choice that fits its widest
 * item, first settles the cell, taking item measures from a table shared by the choices and adding
 * those it lacks. Signals from the list, the cell's style and the measuring context undo this
 * until the next request. The table has no lock, so this code belongs on the GUI thread.
 */
#include "wxUI/controls/choice.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <string>

#include "wxUI/controls/style_key.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcChoice, wxChoice);

namespace {

// What a choice fitting its widest item leaves free before its arrow where the row has room: the
// toolkit's width for the item ends its text a few pixels from the arrow, which reads as touching.
constexpr int kArrowGap = 5;

// The font the cell's style gives it in its present state.
std::string CellFont(GtkWidget* cell) {
    const PangoFontDescription* const font = TvCcGetStyleFont(cell);
    if (font == nullptr) return {};
    char* const name = pango_font_description_to_string(font);
    std::string text(name);
    g_free(name);
    return text;
}

int TextColumn(WXWidget combo) {
    return std::max(gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(combo)), 0);
}

// What GTK measures of one item's cell, kept under the style and the item's text: the same
// texts come back in the choices of many pages.
struct RowSize {
    int minimum = 0;
    int natural = 0;
    int height = 0;
};

RowSize MeasureRow(GtkWidget* cell, GtkCellArea* area, GtkCellAreaContext* context,
                   GtkTreeModel* model, GtkTreeIter* row) {
    // Loads the row into the cell renderers before they are measured. Measuring through the
    // context also records the width there, which is why the caller counts a row measured here as
    // already in the context.
    gtk_cell_area_apply_attributes(area, model, row, FALSE, FALSE);
    RowSize size;
    gtk_cell_area_get_preferred_width(area, context, cell, &size.minimum, &size.natural);
    int minimumHeight = 0;
    gtk_cell_area_get_preferred_height(area, context, cell, &minimumHeight, &size.height);
    return size;
}

GtkWidget* CellOf(const wxWindow* window) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    GtkWidget* const cell = widget != nullptr ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    return cell != nullptr && GTK_IS_CELL_VIEW(cell) ? cell : nullptr;
}

}  // namespace

TvCcChoice::~TvCcChoice() {
    // A null model means that nothing was ever connected. The widget still exists here, since wx's
    // base destructors run later, and the handlers must go before the object they would call does.
    if (m_watchedModel == nullptr) return;
    g_signal_handlers_disconnect_by_data(m_watchedModel, this);
    g_signal_handlers_disconnect_by_data(m_watchedContext, this);
    if (GtkWidget* const cell = CellOf(this)) g_signal_handlers_disconnect_by_data(cell, this);
}

void TvCcChoice::FitWidestItem() { m_fitsWidestItem = true; }

void TvCcChoice::SettleCellSize() const {
    GtkWidget* const cell = CellOf(this);
    if (m_cellSizeSettled || cell == nullptr) return;
    GtkTreeModel* const model = gtk_combo_box_get_model(GTK_COMBO_BOX(GetHandle()));
    GtkCellArea* const area = gtk_cell_layout_get_area(GTK_CELL_LAYOUT(cell));
    GtkCellAreaContext* context = nullptr;
    g_object_get(cell, "cell-area-context", &context, nullptr);
    if (context == nullptr) return;
    // The cell view holds its own reference.
    g_object_unref(context);
    if (model == nullptr || area == nullptr || gtk_tree_model_iter_n_children(model, nullptr) == 0)
        return;
    if (m_watchedModel == nullptr) {
        // Connected once, at the first settling, and kept through later ones. The cast is needed
        // because sizes are asked for through const methods.
        auto* const self = const_cast<TvCcChoice*>(this);
        for (const char* signal : {"row-inserted", "row-deleted", "row-changed"})
            g_signal_connect_swapped(model, signal, G_CALLBACK(&TvCcChoice::OnRowsChanged), self);
        g_signal_connect(cell, "style-updated", G_CALLBACK(&TvCcChoice::OnCellStyleUpdated), self);
        g_signal_connect(context, "notify::natural-width",
                         G_CALLBACK(&TvCcChoice::OnContextWidthChanged), self);
        m_watchedModel = model;
        m_watchedContext = context;
    }
    // Each item's widths go into the context, as GTK's fit measures them. An item measured
    // before in the same style is not measured again, and of those only the ones with the
    // largest widths go into the context.
    gtk_cell_view_set_fit_model(GTK_CELL_VIEW(cell), FALSE);
    static std::map<std::string, RowSize> s_rows;
    // The zero byte keeps style and text apart: without it style "a" with text "bc" and style "ab"
    // with text "c" would share one entry.
    const std::string style = TvCcGetStyleKey(this) + '\0';
    // Tracks the widest item for one of the two widths. Starting at -1 lets an item of width 0
    // count, so in a list with rows the index is set after the loop.
    struct Largest {
        int size = -1;
        int index = -1;
        bool inContext = false;
    } minimum, natural;
    const auto keep = [](Largest& largest, int size, int index, bool inContext) {
        if (size <= largest.size) return;
        largest = Largest{size, index, inContext};
    };
    int height = 0;
    int index = 0;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more;
         more = gtk_tree_model_iter_next(model, &row), ++index) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &row, TextColumn(GetHandle()), &text, -1);
        std::string key = style + (text != nullptr ? text : "");
        g_free(text);
        auto known = s_rows.find(key);
        const bool measured = known == s_rows.end();
        if (measured)
            known =
                s_rows.emplace(std::move(key), MeasureRow(cell, area, context, model, &row)).first;
        keep(minimum, known->second.minimum, index, measured);
        keep(natural, known->second.natural, index, measured);
        height = std::max(height, known->second.height);
    }
    // The widest minimum and the widest natural width can belong to different items. With known
    // items of 30/80 and 50/60, minimum first, the second is measured for its 50 and the first for
    // its 80, and the context ends with 50/80.
    for (const Largest& largest : {minimum, natural}) {
        if (largest.inContext ||
            gtk_tree_model_iter_nth_child(model, &row, nullptr, largest.index) == FALSE)
            continue;
        gtk_cell_area_apply_attributes(area, model, &row, FALSE, FALSE);
        gtk_cell_area_get_preferred_width(area, context, cell, nullptr, nullptr);
    }
    gtk_cell_area_context_get_preferred_width(context, nullptr, &m_settledWidth);
    m_settledFont = CellFont(cell);
    gtk_widget_set_size_request(cell, -1, height);
    // Set last: measuring changes the context's width, and the handler for that signal does
    // nothing while this is false.
    m_cellSizeSettled = true;
}

void TvCcChoice::UnsettleCellSize() const {
    GtkWidget* const cell = CellOf(this);
    if (!m_cellSizeSettled || cell == nullptr) return;
    // Cleared before the two calls below, so that a signal they raise finds nothing left to undo.
    m_cellSizeSettled = false;
    gtk_widget_set_size_request(cell, -1, -1);
    gtk_cell_view_set_fit_model(GTK_CELL_VIEW(cell), TRUE);
}

// While the cell is unsettled this does nothing, so filling a list undoes the settling once at
// most between two size requests.
void TvCcChoice::OnRowsChanged(TvCcChoice* self) { self->UnsettleCellSize(); }

void TvCcChoice::OnCellStyleUpdated(GtkWidget* cell, TvCcChoice* self) {
    if (self->m_cellSizeSettled && CellFont(cell) != self->m_settledFont) self->UnsettleCellSize();
}

// A reset context has forgotten the items' widths.
void TvCcChoice::OnContextWidthChanged(void* context, void*, TvCcChoice* self) {
    if (!self->m_cellSizeSettled) return;
    int natural = 0;
    gtk_cell_area_context_get_preferred_width(GTK_CELL_AREA_CONTEXT(context), nullptr, &natural);
    // Growth keeps the settled state, a loss ends it: with 80 settled, a reading of 95 changes
    // nothing and one of 30 unsettles.
    if (natural < self->m_settledWidth) self->UnsettleCellSize();
}

wxSize TvCcChoice::DoGetBestSize() const {
    SettleCellSize();
    return TvCcValueItems<wxChoice>::DoGetBestSize();
}

wxSize TvCcChoice::GetMinSize() const {
    wxSize size = TvCcValueItems<wxChoice>::GetMinSize();
    auto* const widget = static_cast<GtkWidget*>(GetHandle());
    if (!m_fitsWidestItem || widget == nullptr) return size;
    SettleCellSize();
    // The toolkit's own width for the widest item: wx's estimate falls a few pixels short. GTK
    // takes the width the layout set as its least: a choice given more room would keep it.
    int minimum = 0;
    int natural = 0;
    int requestedWidth = 0;
    int requestedHeight = 0;
    // The request is taken off, the widget measured and the request put back. With 200 set by the
    // layout and 120 needed by the items, measuring without this would give 200.
    gtk_widget_get_size_request(widget, &requestedWidth, &requestedHeight);
    gtk_widget_set_size_request(widget, -1, -1);
    gtk_widget_get_preferred_width(widget, &minimum, &natural);
    gtk_widget_set_size_request(widget, requestedWidth, requestedHeight);
    size.x = std::max(size.x, natural);
    return size;
}

wxSize TvCcChoice::GetMaxSize() const {
    wxSize size = TvCcValueItems<wxChoice>::GetMaxSize();
    if (!m_fitsWidestItem) return size;
    // The inherited minimum stands in for a missing maximum; with neither set the choice stays
    // unlimited.
    const int layoutWidth =
        size.x != wxDefaultCoord ? size.x : TvCcValueItems<wxChoice>::GetMinSize().x;
    if (layoutWidth == wxDefaultCoord) return size;
    const int widest = GetMinSize().x;
    // With a layout width of 100, a widest item of 130 gives 135, gap included, while one of 90
    // gives 100.
    size.x = widest > layoutWidth ? widest + kArrowGap : layoutWidth;
    return size;
}

void TvCcChoice::GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) {
    auto* const store = GTK_LIST_STORE(gtk_combo_box_get_model(GTK_COMBO_BOX(GetHandle())));
    const int column = TextColumn(GetHandle());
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
    // Without object data the entries may be plain pointers, so the cast below needs this check
    // first.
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
    // No selection is negative and must be caught before the conversion, which would turn -1 into
    // a huge index.
    const TvCcValueContainer* data = selected < 0 ? nullptr : ItemData(unsigned(selected));
    return data ? data->GetKeyword().c_str() : nullptr;
}
