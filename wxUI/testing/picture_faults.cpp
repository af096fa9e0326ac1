#include "wxUI/testing/picture_faults.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>
#include <wx/window.h>

#include <algorithm>

#include "wxUI/controls/bitmap_button.h"
#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/testing/scroll_axes.h"
#include "wxUI/testing/window_description.h"

namespace guitest {
namespace {

// Antialiased edges may touch the pixel beside the room.
constexpr int kSlack = 1;

// A picture button draws its picture and label into faces of its own size: smaller than the
// two together it cuts them (the room around them may go). A line from a fallback font measures
// a pixel more in one device context than in another.
void CheckPictureButton(TvCcBitmapButton* button, std::vector<std::string>& findings) {
    const wxBitmap picture = button->GetGivenBitmap(wxAnyButton::State_Normal);
    if (!picture.IsOk()) return;
    const long alignment = button->GetWindowStyleFlag() & TvCcBitmapButton::kAlignment;
    // The label as the faces draw it, wrapped to the button.
    wxSize label(0, 0);
    if (!button->GetLabel().empty()) {
        wxClientDC dc(button);
        dc.SetFont(button->GetLabelFont(0));
        label = dc.GetMultiLineTextExtent(button->GetShownLabel());
    }
    wxSize needed = picture.GetSize();
    if (alignment == wxBU_LEFT || alignment == wxBU_RIGHT) {
        needed.x += label.x;
        needed.y = std::max(needed.y, label.y);
    } else if (alignment == wxBU_TOP || alignment == wxBU_BOTTOM) {
        needed.y += label.y;
    }
    const wxSize size = button->GetSize();
    if (size.x + kSlack < needed.x || size.y + kSlack < needed.y)
        findings.push_back(DescribeWindow(button) + ": its picture and label cut, " +
                           SizeText(size) + " for " + SizeText(needed));
}

void CheckDrawnPicture(TvCcParentDrawnPanel* panel, std::vector<std::string>& findings) {
    const wxRect drawn = panel->GetDrawnRect();
    if (drawn.IsEmpty()) return;
    if (!wxRect(panel->GetClientSize()).Inflate(kSlack).Contains(drawn))
        findings.push_back(DescribeWindow(panel) + ": its picture cut, " +
                           SizeText(panel->GetClientSize()) + " for " + SizeText(drawn.GetSize()) +
                           " at " + std::to_string(drawn.x) + "," + std::to_string(drawn.y));
}

// The toolkit gives a box's screen rectangle below its label, and places a notebook's pages
// itself: a box is placed from its parent.
wxRect ScreenRect(wxWindow* window) {
    wxWindow* const parent = window->GetParent();
    if (wxDynamicCast(window, wxStaticBox) == nullptr || parent == nullptr)
        return window->GetScreenRect();
    return wxRect(parent->ClientToScreen(window->GetPosition()), window->GetSize());
}

// Where the window shows its children, in screen coordinates: a box inside its frame.
wxRect Room(wxWindow* window) {
    auto* const box = wxDynamicCast(window, wxStaticBox);
    if (box == nullptr)
        return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    int top = 0;
    int other = 0;
    box->GetBordersForSizer(&top, &other);
    const wxRect frame = ScreenRect(window);
    return wxRect(frame.x + other, frame.y + top, frame.width - 2 * other,
                  frame.height - top - other);
}

// The window's part that shows through every window around it, in screen coordinates: along a
// direction a window scrolls, what it hides is reachable, and only the part it shows goes on to
// the windows further out. False when cut. A box's frame is drawn around its label, off its
// rectangle; the controls in it are checked.
bool CheckShownWhole(wxWindow* window, std::vector<std::string>& findings) {
    wxRect shown = ScreenRect(window);
    if (shown.IsEmpty()) return true;
    for (wxWindow* around = window->GetParent(); around != nullptr; around = around->GetParent()) {
        const wxRect room = Room(around);
        const bool across = ScrollsAlong(around, wxHORIZONTAL);
        const bool down = ScrollsAlong(around, wxVERTICAL);
        const int cut = std::max({across ? 0 : room.x - shown.x, down ? 0 : room.y - shown.y,
                                  across ? 0 : shown.GetRight() - room.GetRight(),
                                  down ? 0 : shown.GetBottom() - room.GetBottom()});
        if (cut > kSlack) {
            findings.push_back(DescribeWindow(window) + ": cut off by " + DescribeWindow(around) +
                               " by " + std::to_string(cut) + " px");
            return false;
        }
        shown.Intersect(room);
        if (around->IsTopLevel() || shown.IsEmpty()) break;
    }
    return true;
}

void CheckPictureTree(wxWindow* window, std::vector<std::string>& findings) {
    if (!window->IsShown()) return;
    if (auto* button = wxDynamicCast(window, TvCcBitmapButton))
        CheckPictureButton(button, findings);
    if (auto* panel = wxDynamicCast(window, TvCcParentDrawnPanel))
        CheckDrawnPicture(panel, findings);
    // The windows on a cut one are cut with it: it is the finding.
    if (!window->IsTopLevel() && !CheckShownWhole(window, findings)) return;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) CheckPictureTree(child, findings);
}

}  // namespace

std::vector<std::string> FindCutPictures(wxWindow* top) {
    std::vector<std::string> findings;
    if (top != nullptr) CheckPictureTree(top, findings);
    return findings;
}

}  // namespace guitest
