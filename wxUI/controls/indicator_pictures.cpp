#include "wxUI/controls/indicator_pictures.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// The themes whose marks are known: the folder of their pictures among GTK's resources. The
// dark variant draws from the same pictures.
struct KnownTheme {
    const char* name;
    const char* pictures;
};
constexpr KnownTheme kKnownThemes[] = {
    {"Adwaita", "/org/gtk/libgtk/theme/Adwaita/assets/"},
};

// The theme's rules for the marks of check boxes and radio buttons, in its order (a checked box
// shown as mixed takes the dash): the control's mark and the picture the rule names.
struct Mark {
    const char* selector;
    const char* picture;
};
constexpr Mark kMarks[] = {
    {"checkbutton > check:checked", "check-symbolic"},
    {"checkbutton > check:indeterminate", "dash-symbolic"},
    {"radiobutton > radio:checked", "bullet-symbolic"},
    {"radiobutton > radio:indeterminate", "dash-symbolic"},
};

// The icon theme finds a picture of the folder by its file's name: the SVG alone, as the theme
// draws it (in GTK's resource folder it would take the pre-rendered PNG beside it).
constexpr char kFolder[] = "corvalith-indicators";

std::string ThemeName() {
    // GTK_THEME, "name[:variant]", overrides the desktop's setting.
    if (const char* forced = std::getenv("GTK_THEME"); forced != nullptr && *forced != '\0') {
        std::string name(forced);
        return name.substr(0, name.find(':'));
    }
    gchar* setting = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &setting, nullptr);
    std::string name(setting != nullptr ? setting : "");
    g_free(setting);
    return name;
}

const KnownTheme* CurrentTheme() {
    const std::string name = ThemeName();
    for (const KnownTheme& theme : kKnownThemes)
        if (name == theme.name) return &theme;
    return nullptr;
}

// The icon's name for the theme's picture; "-symbolic" at its end has it drawn in the colour.
std::string IconName(const KnownTheme& theme, const char* picture) {
    return std::string("corvalith-") + theme.name + "-" + picture;
}

// The picture's file in the folder holds the theme's bytes.
bool CopyPicture(const std::string& folder, const KnownTheme& theme, const char* picture) {
    const std::string resource = std::string(theme.pictures) + picture + ".svg";
    GBytes* const bytes =
        g_resources_lookup_data(resource.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (bytes == nullptr) return false;
    gsize size = 0;
    const auto* const data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    const std::string path = folder + "/" + IconName(theme, picture) + ".svg";
    gchar* held = nullptr;
    gsize heldSize = 0;
    bool done = g_file_get_contents(path.c_str(), &held, &heldSize, nullptr) && heldSize == size &&
                std::memcmp(held, data, size) == 0;
    g_free(held);
    // Written whole or not at all: other instances of the program read the same folder.
    if (!done) done = g_file_set_contents(path.c_str(), data, static_cast<gssize>(size), nullptr);
    g_bytes_unref(bytes);
    return done;
}

// The folder with the theme's pictures; empty when it cannot hold them.
std::string PictureFolder(const KnownTheme& theme) {
    const std::string folder = std::string(g_get_user_runtime_dir()) + "/" + kFolder;
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return {};
    for (auto mark = std::begin(kMarks); mark != std::end(kMarks); ++mark) {
        // Two marks may share a picture: it is copied once.
        const bool copied = std::any_of(std::begin(kMarks), mark, [mark](const Mark& earlier) {
            return std::strcmp(earlier.picture, mark->picture) == 0;
        });
        if (!copied && !CopyPicture(folder, theme, mark->picture)) return {};
    }
    return folder;
}

GtkCssProvider* MarksStyle(const KnownTheme& theme) {
    std::string css;
    for (const Mark& mark : kMarks)
        css += std::string(mark.selector) + " { -gtk-icon-source: -gtk-icontheme(\"" +
               IconName(theme, mark.picture) + "\"); }\n";
    GtkCssProvider* const provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    return provider;
}

// The style holds while the theme is a known one; a change of the desktop's theme takes it away
// or brings the new theme's.
class MarksThroughIconTheme {
public:
    MarksThroughIconTheme() {
        g_signal_connect(gtk_settings_get_default(), "notify::gtk-theme-name",
                         G_CALLBACK(&MarksThroughIconTheme::OnThemeChanged), this);
        Follow();
    }

private:
    static void OnThemeChanged(GtkSettings*, GParamSpec*, MarksThroughIconTheme* self) {
        self->Follow();
    }

    void Follow() {
        const KnownTheme* const theme = CurrentTheme();
        if (theme == m_theme) return;
        m_theme = theme;
        GdkScreen* const screen = gdk_screen_get_default();
        if (m_provider != nullptr) {
            gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(m_provider));
            g_clear_object(&m_provider);
        }
        if (theme == nullptr) return;
        const std::string folder = PictureFolder(*theme);
        if (folder.empty()) return;
        if (!m_searched)
            gtk_icon_theme_append_search_path(gtk_icon_theme_get_default(), folder.c_str());
        m_searched = true;
        m_provider = MarksStyle(*theme);
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(m_provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }

    const KnownTheme* m_theme = nullptr;
    GtkCssProvider* m_provider = nullptr;
    bool m_searched = false;
};

}  // namespace

void TvCcDrawIndicatorsOnce() {
    if (gdk_screen_get_default() == nullptr) return;
    // For the process's life: the screen's style keeps it.
    static MarksThroughIconTheme* const s_marks = new MarksThroughIconTheme;
    static_cast<void>(s_marks);
}
