#include "wxUI/testing/tool_tips.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include "wxUI/testing/case_end.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/window_description.h"

namespace guitest {
namespace {

// The labels below the widget, the tooltip window's internal children included.
void CollectLabels(GtkWidget* widget, std::string& text) {
    if (GTK_IS_LABEL(widget) && gtk_widget_get_visible(widget)) {
        if (!text.empty()) text += "\n";
        text += gtk_label_get_text(GTK_LABEL(widget));
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                CollectLabels(child, *static_cast<std::string*>(data));
            },
            &text);
}

}  // namespace

std::string ShownToolTip() {
    std::string text;
    GList* const toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr; t = t->next) {
        GtkWidget* const window = GTK_WIDGET(t->data);
        if (gtk_window_get_type_hint(GTK_WINDOW(window)) != GDK_WINDOW_TYPE_HINT_TOOLTIP ||
            !gtk_widget_get_mapped(window))
            continue;
        CollectLabels(window, text);
    }
    g_list_free(toplevels);
    return text;
}

std::string HoverToolTip(wxWindow* window, CallSite where) {
    wxPoint const centre = CentreOf(window);
    std::string text;
    // On a loaded machine the toolkit can miss the pointer's arrival and never start its tooltip
    // timer; a move within the widget starts it anew.
    for (int attempt = 0; attempt < 5 && text.empty(); ++attempt) {
        MoveMouse(window, centre + wxPoint(attempt % 2, 0), where);
        // No tooltip in time: the next attempt moves the pointer again.
        (void)CameWithin(
            [&text] {
                text = ShownToolTip();
                return !text.empty();
            },
            kTimeout / 5);
    }
    if (text.empty() && !CaseEnded())
        FailFatally("gave up after 5 moves of the pointer waiting for the tooltip of " +
                        DescribeWindow(window),
                    where);
    return text;
}

}  // namespace guitest
