/*
 * Builds a text key from a widget's style state and font, so that callers can tell whether a
 * cached measurement still holds. The font is looked up once and kept on the GTK widget itself; a
 * hook on the style-updated signal drops it, and the next request reads it again. The state is
 * read afresh for each key.
 */
#include "wxUI/controls/style_key.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

constexpr char kFontKey[] = "tvcc-style-font";

struct StyleFont {
    PangoFontDescription* font = nullptr;
    std::string name;
};

// GLib calls this when the entry is replaced or cleared, or when the widget goes away.
void FreeStyleFont(gpointer data) {
    auto* const kept = static_cast<StyleFont*>(data);
    if (kept->font != nullptr) pango_font_description_free(kept->font);
    delete kept;
}

// An emission hook runs before every handler of the signal: none of them reads the font the
// style had before.
gboolean ForgetStyleFont(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    // The first signal value is the widget that emitted it.
    if (count > 0)
        if (GObject* const widget = G_OBJECT(g_value_get_object(&values[0])))
            g_object_set_data(widget, kFontKey, nullptr);
    // TRUE keeps the hook installed; FALSE would remove it after one emission.
    return TRUE;
}

const StyleFont& KeptFont(GtkWidget* widget) {
    // One hook serves every widget, so it is added only on the first call.
    static const bool s_hooked = [] {
        g_signal_add_emission_hook(g_signal_lookup("style-updated", GTK_TYPE_WIDGET), 0,
                                   &ForgetStyleFont, nullptr, nullptr);
        return true;
    }();
    static_cast<void>(s_hooked);
    if (auto* const kept = static_cast<StyleFont*>(g_object_get_data(G_OBJECT(widget), kFontKey)))
        return *kept;
    GtkStyleContext* const context = gtk_widget_get_style_context(widget);
    auto* const kept = new StyleFont;
    // The style context hands out a copy of the font, which the entry then owns.
    gtk_style_context_get(context, gtk_style_context_get_state(context), "font", &kept->font,
                          nullptr);
    if (kept->font != nullptr) {
        char* const name = pango_font_description_to_string(kept->font);
        kept->name = name;
        g_free(name);
    }
    g_object_set_data_full(G_OBJECT(widget), kFontKey, kept, &FreeStyleFont);
    return *kept;
}

}  // namespace

// State 0 with the font "Sans 10" gives "0 Sans 10"; without a font the key is just "0".
std::string TvCcGetStyleKey(const wxWindow* window) {
    auto* const widget = window != nullptr ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    if (widget == nullptr) return {};
    const GtkStateFlags state = gtk_style_context_get_state(gtk_widget_get_style_context(widget));
    std::string key = std::to_string(static_cast<unsigned>(state));
    const StyleFont& kept = KeptFont(widget);
    if (kept.font != nullptr) key.append(1, ' ').append(kept.name);
    return key;
}

// The font stays owned by the widget's entry: callers must not free it or hold it past a style
// change.
const PangoFontDescription* TvCcGetStyleFont(GtkWidget* widget) {
    return widget != nullptr ? KeptFont(widget).font : nullptr;
}

void TvCcForgetStyleFonts(GtkWidget* widget) {
    if (widget == nullptr) return;
    g_object_set_data(G_OBJECT(widget), kFontKey, nullptr);
    // Forall also reaches internal children, which a plain foreach would leave out.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget), [](GtkWidget* child, gpointer) { TvCcForgetStyleFonts(child); },
            nullptr);
}
