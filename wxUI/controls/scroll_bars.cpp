#include "wxUI/controls/scroll_bars.h"

#include <gtk/gtk.h>

namespace {

gboolean DrawBars(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    auto* const widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (GTK_IS_SCROLLED_WINDOW(widget) &&
        gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(widget)))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
    return TRUE;  // stays for the next window
}

}  // namespace

void TvCcKeepScrollBarsDrawn() {
    static const bool s_installed = [] {
        // Before the first size request: the bars take their room in the first layout.
        g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, DrawBars,
                                   nullptr, nullptr);
        return true;
    }();
    static_cast<void>(s_installed);
}
