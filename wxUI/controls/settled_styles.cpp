#include "wxUI/controls/settled_styles.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include "wxUI/controls/native_glue.h"

namespace {

constexpr char kSettlingClass[] = "tvcc-settling";
constexpr char kSettlingKey[] = "tvcc-settling";
// Two frame intervals without a frame: nothing asked for one after the last.
constexpr guint kQuietMs = 35;

void InstallSettlingStyle() {
    static const bool s_installed = [] {
        TvCcAddScreenStyle(
            ".tvcc-settling, .tvcc-settling * { transition-duration: 0s; transition-delay: 0s; }");
        return true;
    }();
    static_cast<void>(s_installed);
}

// The pointer entering a control counts: a button asks for no motion events.
bool IsUserInput(const GdkEvent* event) {
    switch (event->type) {
        case GDK_ENTER_NOTIFY:
        case GDK_MOTION_NOTIFY:
        case GDK_BUTTON_PRESS:
        case GDK_KEY_PRESS:
        case GDK_SCROLL:
        case GDK_TOUCH_BEGIN:
            return true;
        default:
            return false;
    }
}

// The class held on one widget; it goes with the widget.
class Settling {
public:
    Settling(GtkWidget* widget, GdkFrameClock* clock)
        : m_widget(widget), m_clock(GDK_FRAME_CLOCK(g_object_ref(clock))) {
        gtk_style_context_add_class(gtk_widget_get_style_context(m_widget), kSettlingClass);
        m_painted =
            g_signal_connect(m_clock, "after-paint", G_CALLBACK(&Settling::OnPainted), this);
        m_destroyed =
            g_signal_connect(m_widget, "destroy", G_CALLBACK(&Settling::OnDestroyed), this);
        m_hook = g_signal_add_emission_hook(EventSignal(), 0, &Settling::OnEvent, this, nullptr);
        g_object_set_data(G_OBJECT(m_widget), kSettlingKey, this);
        WaitForQuiet();
    }
    ~Settling() {
        g_object_set_data(G_OBJECT(m_widget), kSettlingKey, nullptr);
        gtk_style_context_remove_class(gtk_widget_get_style_context(m_widget), kSettlingClass);
        if (m_quietTimer != 0) g_source_remove(m_quietTimer);
        if (m_hook != 0) g_signal_remove_emission_hook(EventSignal(), m_hook);
        // A top-level window that goes disposes of its frame clock's handlers first.
        if (g_signal_handler_is_connected(m_clock, m_painted))
            g_signal_handler_disconnect(m_clock, m_painted);
        g_signal_handler_disconnect(m_widget, m_destroyed);
        g_object_unref(m_clock);
    }
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;

    // A new change of the contents: the display settles again.
    void WaitForQuiet() {
        if (m_quietTimer != 0) g_source_remove(m_quietTimer);
        m_quiet = false;
        // Below the toolkit's frames and wx's idle work, so that pending work runs first.
        m_quietTimer =
            g_timeout_add_full(G_PRIORITY_LOW, kQuietMs, &Settling::OnQuiet, this, nullptr);
    }

private:
    static guint EventSignal() {
        static const guint s_signal = g_signal_lookup("event", GTK_TYPE_WIDGET);
        return s_signal;
    }

    static void OnPainted(GdkFrameClock*, Settling* self) { self->WaitForQuiet(); }

    static gboolean OnQuiet(gpointer data) {
        auto* const self = static_cast<Settling*>(data);
        self->m_quietTimer = 0;
        self->m_quiet = true;
        return G_SOURCE_REMOVE;
    }

    // The input that ends the settling is drawn in the same frame as the class's removal, so
    // that its own transitions, a hover's or a press's, run.
    static gboolean OnEvent(GSignalInvocationHint*, guint count, const GValue* values,
                            gpointer data) {
        auto* const self = static_cast<Settling*>(data);
        if (!self->m_quiet || count < 2) return TRUE;
        const auto* const event = static_cast<const GdkEvent*>(g_value_get_boxed(&values[1]));
        if (event == nullptr || !IsUserInput(event)) return TRUE;
        // Input elsewhere leaves a hidden window settled: it is shown later, with the look its
        // states came to meanwhile.
        if (!gtk_widget_get_mapped(self->m_widget)) return TRUE;
        self->m_hook = 0;  // returning false removes the hook
        delete self;
        return FALSE;
    }

    static void OnDestroyed(GtkWidget*, Settling* self) { delete self; }

    GtkWidget* m_widget;
    GdkFrameClock* m_clock;
    gulong m_painted = 0;
    gulong m_destroyed = 0;
    gulong m_hook = 0;
    guint m_quietTimer = 0;
    bool m_quiet = false;
};

}  // namespace

void TvCcSettleStyles(wxWindow* window) {
    GtkWidget* const widget = window != nullptr ? window->GetHandle() : nullptr;
    if (widget == nullptr) return;
    // Installed before the window's first frame, whose styles it would otherwise all recompute.
    InstallSettlingStyle();
    // Transitions take their start from the top-level window's frame clock; without one GTK
    // starts none.
    GdkFrameClock* const clock = gtk_widget_get_frame_clock(gtk_widget_get_toplevel(widget));
    if (clock == nullptr) return;
    if (auto* const settling =
            static_cast<Settling*>(g_object_get_data(G_OBJECT(widget), kSettlingKey)))
        settling->WaitForQuiet();
    else
        new Settling(widget, clock);
}
