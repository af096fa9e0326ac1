/*
 * Checks that the style key and the font kept for a control follow a change of its style. The
 * table's cases each get a fresh choice control: the test reads the key and the kept font, applies
 * one change and reads both again. The cases differ in how the change arrives, through wxWidgets'
 * SetFont or through a GTK style provider, which needs another paint in between.
 */
#include "wxUI/controls/style_key.h"

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "wxUI/controls/choice.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using StyleKeyTest = guitest::FrameTest;

// The font kept for a widget is the one its style gives it: a change of the style is seen at
// once when it comes through the control's own font, else once the style is next computed.
TEST_F(StyleKeyTest, TheKeptFontFollowsTheStyle) {
    struct Case {
        const char* name;
        std::function<void(TvCcChoice*)> change;
        // False makes the loop wait for a paint before reading the key again, since a provider's
        // rule reaches the font only once GTK computes the style anew.
        bool seenAtOnce;
    };
    const Case kCases[] = {
        {"the control's font", [](TvCcChoice* c) { c->SetFont(wxFont(wxFontInfo(27))); }, true},
        {"a style provider of the widget",
         [](TvCcChoice* c) {
             GtkCssProvider* const provider = gtk_css_provider_new();
             gtk_css_provider_load_from_data(provider, "* { font-size: 31px; }", -1, nullptr);
             gtk_style_context_add_provider(gtk_widget_get_style_context(c->GetHandle()),
                                            GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
             // The style context holds its own reference, so this drops just the one from
             // gtk_css_provider_new.
             g_object_unref(provider);
         },
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* const choice = new TvCcChoice;
        ASSERT_TRUE(choice->Create(Panel(), wxID_ANY));
        ASSERT_TRUE(guitest::WaitForPaint(choice));
        const std::string before = TvCcGetStyleKey(choice);
        const PangoFontDescription* const kept = TvCcGetStyleFont(choice->GetHandle());
        EXPECT_EQ(TvCcGetStyleFont(choice->GetHandle()), kept) << "kept, not asked of GTK again";
        c.change(choice);
        if (!c.seenAtOnce) {
            ASSERT_TRUE(guitest::WaitForPaint(choice));
        }
        const std::string after = TvCcGetStyleKey(choice);
        EXPECT_NE(after, before);
        const PangoFontDescription* const font = TvCcGetStyleFont(choice->GetHandle());
        ASSERT_NE(font, nullptr);
        // Pango allocates this string, so it has to be released with g_free.
        char* const name = pango_font_description_to_string(font);
        EXPECT_NE(after.find(name), std::string::npos) << after << " / " << name;
        g_free(name);
        choice->Destroy();
    }
}

}  // namespace
