#include "wxUI/controls/style_key.h"

#include <gtk/gtk.h>
#include <wx/window.h>

std::string TvCcGetStyleKey(const wxWindow* window) {
    auto* const widget = window != nullptr ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    if (widget == nullptr) return {};
    GtkStyleContext* const context = gtk_widget_get_style_context(widget);
    GtkStateFlags const state = gtk_style_context_get_state(context);
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(context, state, "font", &font, nullptr);
    std::string key = std::to_string(static_cast<unsigned>(state));
    if (font != nullptr) {
        char* const name = pango_font_description_to_string(font);
        key.append(1, ' ').append(name);
        g_free(name);
        pango_font_description_free(font);
    }
    return key;
}
