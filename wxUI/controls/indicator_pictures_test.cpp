/*
 * Checks that moving the marks of check boxes and radio buttons to the icon theme changes no
 * pixel. One frame holds enabled, disabled and red-marked controls. Each is captured as the theme
 * draws it, then TvCcDrawIndicatorsOnce runs and each is captured again and compared with its
 * first picture. The captures must come in that order, because the switch lasts for the life of
 * the process.
 */
#include "wxUI/controls/indicator_pictures.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobut.h>

#include <algorithm>
#include <vector>

#include "wxUI/controls/settled_styles.h"
#include "wxUI/testing/gui_harness.h"

namespace {

class IndicatorPicturesTest : public guitest::FrameTest {};

// A colour of its own for one control's mark, from a style above the program's.
constexpr char kRedMarkClass[] = "tvcc-test-red-mark";

void AddRedMarkStyle() {
    GtkCssProvider* const provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        provider, ".tvcc-test-red-mark check, .tvcc-test-red-mark radio { color: #ff0000; }", -1,
        nullptr);
    // USER priority ranks above the APPLICATION priority of the marks' provider. The two set
    // different properties, colour here and icon source there, so both apply to a red control.
    gtk_style_context_add_provider_for_screen(
        gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_USER);
    // The screen holds its own reference, so the style outlives this function.
    g_object_unref(provider);
}

bool SamePixels(const wxImage& a, const wxImage& b) {
    // Equal sizes are a precondition of the comparison below, which reads as many bytes from b as
    // a has.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
    // A wxImage keeps three bytes per pixel: a 20 by 10 image compares 600 bytes. Alpha is stored
    // apart and not compared.
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth() * a.GetHeight()) * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// The control's pixels once no transition changes them between two frames.
wxImage SettledPixels(wxWindow* window) {
    wxImage last = guitest::CaptureWindow(window);
    wxImage now;
    // Each round repaints, captures and compares with the round before. An invalid capture never
    // equals another, so it cannot end the wait. If the wait fails, the test records it and the
    // latest capture is still returned.
    EXPECT_TRUE(guitest::WaitUntil([&] {
        if (!guitest::WaitForPaint(window)) return false;
        now = guitest::CaptureWindow(window);
        const bool same = SamePixels(now, last);
        last = now;
        return same;
    }));
    return last;
}

// Pure #ff0000 passes, while an edge pixel blended half with white, about (255, 128, 128), does
// not.
bool IsRed(const wxColour& colour) {
    return colour.Red() > 200 && colour.Green() < 90 && colour.Blue() < 90;
}

TEST_F(IndicatorPicturesTest, MarksLookAsTheThemeDrawsThemInTheControlsColours) {
    // The pointer keeps off the controls: no hover look.
    guitest::MovePointerAway();
    wxPanel* const panel = Panel();
    // The controls show their states at once, the theme's pictures and ours alike.
    TvCcSettleStyles(Frame());
    struct Control {
        wxWindow* window;
        bool red;
    };
    std::vector<Control> controls;
    int y = 10;
    // Stacks the controls 30 pixels apart, at y 10, 40, 70 and so on, and records them in the
    // order that later pairs each with its first capture.
    const auto place = [&](wxWindow* window, bool red = false) {
        window->SetPosition(wxPoint(10, y));
        y += 30;
        if (red)
            gtk_style_context_add_class(gtk_widget_get_style_context(window->GetHandle()),
                                        kRedMarkClass);
        controls.push_back({window, red});
    };
    for (const bool enabled : {true, false}) {
        auto* const checked = new wxCheckBox(panel, wxID_ANY, "Checked");
        checked->SetValue(true);
        place(checked);
        auto* const mixed = new wxCheckBox(panel, wxID_ANY, "Mixed", wxDefaultPosition,
                                           wxDefaultSize, wxCHK_3STATE);
        mixed->Set3StateValue(wxCHK_UNDETERMINED);
        place(mixed);
        place(new wxCheckBox(panel, wxID_ANY, "Clear"));
        // wxRB_GROUP starts a new group in each pass, so choosing this button leaves the other
        // pass's choice alone.
        auto* const chosen = new wxRadioButton(panel, wxID_ANY, "Chosen", wxDefaultPosition,
                                               wxDefaultSize, wxRB_GROUP);
        place(chosen);
        place(new wxRadioButton(panel, wxID_ANY, "Other"));
        chosen->SetValue(true);
        // The last five entries are the ones this pass placed; the 5 must follow the number of
        // place calls above.
        for (auto it = controls.end() - 5; it != controls.end(); ++it) it->window->Enable(enabled);
    }
    auto* const redBox = new wxCheckBox(panel, wxID_ANY, "Red");
    redBox->SetValue(true);
    place(redBox, true);
    auto* const redRadio =
        new wxRadioButton(panel, wxID_ANY, "Red", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    redRadio->SetValue(true);
    place(redRadio, true);
    AddRedMarkStyle();
    ASSERT_TRUE(guitest::WaitForPaint(Frame()));
    std::vector<wxImage> theirs;
    for (const Control& control : controls) theirs.push_back(SettledPixels(control.window));

    // The new style applies to the shown controls at once, as to a new panel's.
    TvCcDrawIndicatorsOnce();
    // Without this lookup the test could pass with nothing switched, since an unchanged drawing
    // also gives equal pixels.
    GtkIconInfo* const found = gtk_icon_theme_lookup_icon(
        gtk_icon_theme_get_default(), "corvalith-Adwaita-check-symbolic", 14, GtkIconLookupFlags{});
    ASSERT_NE(found, nullptr) << "the icon theme finds the theme's pictures";
    g_object_unref(found);
    Frame()->Refresh();
    ASSERT_TRUE(guitest::WaitForPaint(Frame()));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const wxWindow* const window = controls[i].window;
        SCOPED_TRACE(window->GetLabel() + (window->IsEnabled() ? "" : ", disabled"));
        const wxImage ours = SettledPixels(controls[i].window);
        ASSERT_TRUE(ours.IsOk());
        EXPECT_TRUE(SamePixels(ours, theirs[i])) << "the pixels the theme drew";
        // Equal pixels alone would not show that the red style took effect: both captures could
        // lack it.
        if (controls[i].red) {
            const wxRect all(wxPoint(0, 0), ours.GetSize());
            EXPECT_GT(guitest::CountPixels(ours, all, IsRed), 4)
                << "the mark in the control's colour";
        }
    }
}

}  // namespace
