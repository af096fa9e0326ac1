/*
 * Changes the X screen's size through RandR and then waits for wxWidgets to see it. SetScreenSize
 * takes the first output and the first controller, has ModeOfSize find or make the mode, and
 * orders the steps so that the monitor fits the screen throughout. The X requests run inside a GDK
 * error trap, so a refusal becomes a false result.
 */
#include "wxUI/testing/screen_size.h"

// Before the X headers, whose macros (None) clash with GoogleTest's names.
#include "wxUI/testing/gui_harness.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <gdk/gdkx.h>
#include <wx/display.h>

#include <algorithm>
#include <string>

namespace guitest {
namespace {

// The output's mode of the size, made when the server has none.
RRMode ModeOfSize(Display* display, Window root, XRRScreenResources const& resources, wxSize size) {
    for (int i = 0; i < resources.nmode; ++i)
        if (static_cast<int>(resources.modes[i].width) == size.x &&
            static_cast<int>(resources.modes[i].height) == size.y)
            return resources.modes[i].id;
    std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
    XRRModeInfo info{};
    info.width = static_cast<unsigned int>(size.x);
    info.height = static_cast<unsigned int>(size.y);
    info.hTotal = info.width;
    info.vTotal = info.height;
    // The totals equal the visible size, with no blanking, so this clock gives 60 frames a second:
    // 1024 x 768 x 60 = 47185920.
    info.dotClock = static_cast<unsigned long>(info.hTotal) * info.vTotal * 60;
    // The mode info only borrows the string's buffer, so name has to outlive the XRRCreateMode
    // call.
    info.name = name.data();
    info.nameLength = static_cast<unsigned int>(name.size());
    RRMode const mode = XRRCreateMode(display, root, &info);
    XRRAddOutputMode(display, resources.outputs[0], mode);
    return mode;
}

}  // namespace

bool SetScreenSize(wxSize size, CallSite where) {
    Display* const display = gdk_x11_get_default_xdisplay();
    GdkDisplay* const gdk = gdk_display_get_default();
    if (display == nullptr || gdk == nullptr || size.x <= 0 || size.y <= 0) return false;
    Window const root = DefaultRootWindow(display);
    XRRScreenResources* const resources = XRRGetScreenResources(display, root);
    if (resources == nullptr) return false;
    // 96 dots an inch, as the server was started.
    auto const screenSize = [display, root](wxSize to) {
        // Millimetres from pixels in whole numbers, 25.4 / 96 written as 254 / 960: 1024 px give
        // 270 mm.
        XRRSetScreenSize(display, root, to.x, to.y, to.x * 254 / 960, to.y * 254 / 960);
    };
    // Without the trap an X error would end the program. Each push needs its pop, so no return may
    // come between them.
    gdk_x11_display_error_trap_push(gdk);
    if (resources->noutput > 0 && resources->ncrtc > 0) {
        RRCrtc crtc = resources->crtcs[0];
        RROutput output = resources->outputs[0];
        // The monitor always lies inside the screen it is shown on: the screen grows before it
        // and shrinks after it.
        Window parent = 0;
        int x = 0, y = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, root, &parent, &x, &y, &width, &height, &border, &depth);
        wxSize const current(static_cast<int>(width), static_cast<int>(height));
        wxSize const larger(std::max(size.x, current.x), std::max(size.y, current.y));
        // Going from 1024x768 to 1280x720, the screen first grows to 1280x768, which holds both
        // the old and the new monitor, and is trimmed to 1280x720 after the mode is set.
        if (larger != current) screenSize(larger);
        XRRSetCrtcConfig(display, resources, crtc, CurrentTime, 0, 0,
                         ModeOfSize(display, root, *resources, size), RR_Rotate_0, &output, 1);
        screenSize(size);
    }
    XRRFreeScreenResources(resources);
    // The pop waits for the server's answers to the requests above, so late errors are counted
    // too.
    bool const refused = gdk_x11_display_error_trap_pop(gdk) != 0;
    if (refused) return false;
    return WaitUntil(
        [size] {
            // wxDisplay keeps what it read before, so each try has to drop that or it would
            // compare the old size.
            wxDisplay::InvalidateCache();
            return wxDisplay(0u).GetGeometry().GetSize() == size;
        },
        "the screen to take its new size", kTimeout, where);
}

}  // namespace guitest
