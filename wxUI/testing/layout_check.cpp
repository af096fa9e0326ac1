#include "wxUI/testing/layout_check.h"

#include <gtk/gtk.h>
#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/statbmpg.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <sstream>

#include "wxUI/controls/work_area.h"
#include "wxUI/testing/scroll_axes.h"
#include "wxUI/testing/window_description.h"

namespace guitest {
namespace {

// A control may lie on its box's frame line.
constexpr int kFrameTolerance = 1;
// The least room beside a button's text.
constexpr int kButtonTextMargin = 2;
// The least room between a box's side and a control in it, so that no text runs into the line.
constexpr int kBoxSideMargin = 3;
// The least room between two texts on a line.
constexpr int kTextGap = 2;

wxScrollHelperBase* AsScroller(wxWindow* window) {
    return dynamic_cast<wxScrollHelperBase*>(window);
}

// Text the toolkit lays out in full: labels, buttons, check boxes and radio buttons.
bool ShowsWholeText(wxWindow* window) {
    return wxDynamicCast(window, wxStaticText) != nullptr ||
           wxDynamicCast(window, wxCheckBox) != nullptr ||
           wxDynamicCast(window, wxRadioButton) != nullptr ||
           wxDynamicCast(window, wxToggleButton) != nullptr ||
           (wxDynamicCast(window, wxButton) != nullptr &&
            wxDynamicCast(window, wxBitmapButton) == nullptr);
}

// The room the text needs at the window's width, as the toolkit measures it (a wrapped label's
// lines, a button's padding); a text that ellipsizes itself needs little.
wxSize NeededForText(wxWindow* window) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    if (widget == nullptr) return wxSize(0, 0);
    int minWidth = 0;
    int naturalWidth = 0;
    gtk_widget_get_preferred_width(widget, &minWidth, &naturalWidth);
    int minHeight = 0;
    int naturalHeight = 0;
    gtk_widget_get_preferred_height_for_width(widget, std::max(window->GetSize().x, minWidth),
                                              &minHeight, &naturalHeight);
    return wxSize(minWidth, minHeight);
}

// A choice shows whichever item the user picks, in the cell GTK gives its text (the choice less
// its arrow and padding), and ellipsizes an item wider than that cell. The cell holds its widest
// item when it gets its natural width; the widest item, named in the choice's font, when it
// does not.
struct CutItem {
    wxString text;
    int room = 0;
    int needed = 0;
};

CutItem FindCutItem(wxChoice* choice) {
    auto* const widget = static_cast<GtkWidget*>(choice->GetHandle());
    GtkWidget* const cell =
        widget != nullptr && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (cell == nullptr || !GTK_IS_CELL_VIEW(cell) || choice->GetCount() == 0) return {};
    int minWidth = 0;
    int naturalWidth = 0;
    gtk_widget_get_preferred_width(cell, &minWidth, &naturalWidth);
    CutItem cut{wxString(), gtk_widget_get_allocated_width(cell), naturalWidth};
    if (cut.room >= cut.needed) return {};
    int widest = -1;
    for (unsigned int i = 0; i < choice->GetCount(); ++i) {
        int const width = choice->GetTextExtent(choice->GetString(i)).x;
        if (width <= widest) continue;
        widest = width;
        cut.text = choice->GetString(i);
    }
    return cut;
}

// The text a button shows, without the padding the toolkit gives up first.
int NeededForButtonText(wxWindow* window) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    GtkWidget* const child =
        widget != nullptr && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (child == nullptr) return 0;
    int minWidth = 0;
    int naturalWidth = 0;
    gtk_widget_get_preferred_width(child, &minWidth, &naturalWidth);
    return minWidth + 2 * kButtonTextMargin;
}

void CheckRoom(wxWindow* window, std::vector<std::string>& findings) {
    wxSize const size = window->GetSize();
    if (ShowsWholeText(window)) {
        wxSize needed = NeededForText(window);
        // A check mark's own padding may go, and a button's; their text may not.
        if (wxDynamicCast(window, wxCheckBox) != nullptr ||
            wxDynamicCast(window, wxRadioButton) != nullptr)
            needed.y = 0;
        if (wxDynamicCast(window, wxButton) != nullptr ||
            wxDynamicCast(window, wxToggleButton) != nullptr)
            needed = wxSize(NeededForButtonText(window), 0);
        if (size.x < needed.x || size.y < needed.y)
            findings.push_back(DescribeWindow(window) + ": clipped, " + SizeText(size) + " for " +
                               SizeText(needed));
        return;
    }
    // A combo box is a choice here too; the entry it shows has no cell.
    auto* const choice = wxDynamicCast(window, wxChoice);
    if (choice == nullptr) return;
    if (CutItem const cut = FindCutItem(choice); cut.room < cut.needed)
        findings.push_back(DescribeWindow(window) + ": its item \"" + cut.text.utf8_string() +
                           "\" cut, " + std::to_string(cut.room) + " px of text room for " +
                           std::to_string(cut.needed));
}

// The window's rectangle on its parent. The toolkit places a notebook's pages itself and gives
// their place on the notebook's own parent: a page is measured from its notebook.
wxRect RectOnParent(wxWindow* window, wxWindow* parent) {
    wxRect rect = window->GetRect();
    if (wxDynamicCast(parent, wxBookCtrlBase) == nullptr) return rect;
    int x = 0;
    int y = 0;
    if (gtk_widget_translate_coordinates(static_cast<GtkWidget*>(window->GetHandle()),
                                         static_cast<GtkWidget*>(parent->GetHandle()), 0, 0, &x,
                                         &y))
        rect.SetPosition(wxPoint(x, y));
    return rect;
}

// What a window shows of its children: what it scrolls over, but only the width it shows when it
// scrolls only up and down (its scroll bar takes from that width).
wxSize RoomForChildren(wxWindow* window) {
    wxSize room = window->GetVirtualSize();
    if (AsScroller(window) != nullptr && !ScrollsAlong(window, wxHORIZONTAL))
        room.x = window->GetClientSize().x;
    return room;
}

// Inside the window it lies on, or inside what that window scrolls: each window is checked
// against its own parent, so the whole chain is.
void CheckInside(wxWindow* window, std::vector<std::string>& findings) {
    wxWindow* const parent = window->GetParent();
    if (parent == nullptr || window->IsTopLevel()) return;
    wxRect rect = RectOnParent(window, parent);
    wxRect const area(RoomForChildren(parent));
    if (wxScrollHelperBase* const scroller = AsScroller(parent))
        rect.SetPosition(scroller->CalcUnscrolledPosition(rect.GetPosition()));
    int const outside =
        std::max({area.x - rect.x, area.y - rect.y, rect.GetRight() - area.GetRight(),
                  rect.GetBottom() - area.GetBottom()});
    if (outside > kFrameTolerance)
        findings.push_back(DescribeWindow(window) + ": off " + DescribeWindow(parent) + " by " +
                           std::to_string(outside) + " px");
}

// A box's frame lies around the controls in it, which may be its siblings.
bool MayOverlap(wxWindow* window) { return wxDynamicCast(window, wxStaticBox) != nullptr; }

bool IsReadOnly(wxWindow* window);

void CheckSiblings(wxWindow* parent, std::vector<std::string>& findings) {
    std::vector<wxWindow*> shown;
    for (wxWindow* child : parent->GetChildren())
        if (child->IsShown() && !child->IsTopLevel() && !MayOverlap(child) &&
            child->GetSize().x > 0 && child->GetSize().y > 0)
            shown.push_back(child);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            // A text or icon over a panel of controls is judged by the controls it meets.
            if (!(IsReadOnly(shown[i]) && !shown[j]->GetChildren().empty()) &&
                !(IsReadOnly(shown[j]) && !shown[i]->GetChildren().empty()) &&
                shown[i]->GetRect().Intersects(shown[j]->GetRect()))
                findings.push_back(DescribeWindow(shown[i]) + ": overlaps " +
                                   DescribeWindow(shown[j]));
}

// The controls a user reads or works, as opposed to the plain panels that hold them.
bool IsControl(wxWindow* window) {
    return window->GetChildren().empty() && wxDynamicCast(window, wxStaticBox) == nullptr &&
           window->GetSize().x > 0 && window->GetSize().y > 0;
}

// The innermost box around the control's centre, on screen: a control that runs past a side of
// its box still lies in it. A notebook's frame lies between a box around the notebook and the
// controls on its pages.
wxStaticBox* BoxAround(wxWindow* control, wxRect const& rect) {
    wxPoint const centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    wxStaticBox* around = nullptr;
    for (wxWindow* holder = control->GetParent(); holder != nullptr && !holder->IsTopLevel() &&
                                                  wxDynamicCast(holder, wxBookCtrlBase) == nullptr;
         holder = holder->GetParent())
        for (wxWindow* sibling : holder->GetChildren()) {
            auto* const box = wxDynamicCast(sibling, wxStaticBox);
            if (box == nullptr || !box->IsShown() || !box->GetScreenRect().Contains(centre))
                continue;
            if (around == nullptr || around->GetScreenRect().Contains(box->GetScreenRect()))
                around = box;
        }
    return around;
}

void CheckBoxSides(wxWindow* control, std::vector<std::string>& findings) {
    if (!IsControl(control)) return;
    wxRect const rect = control->GetScreenRect();
    wxStaticBox* const box = BoxAround(control, rect);
    if (box == nullptr) return;
    wxRect const frame = box->GetScreenRect();
    int const room = std::min(rect.x - frame.x, frame.GetRight() - rect.GetRight());
    if (room < kBoxSideMargin)
        findings.push_back(DescribeWindow(control) + ": " + std::to_string(room) +
                           " px from the side of " + DescribeWindow(box));
}

// The lowest edge of the shown controls on the page, in its client coordinates; a page inside it
// scrolls its own. Boxes are left out: GTK gives a box's screen position below its label, and
// its frame lies around the controls in it.
int ContentBottom(wxWindow* page, wxWindow* window, int bottom) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel() || AsScroller(child) != nullptr) continue;
        if (IsControl(child))
            bottom =
                std::max(bottom, page->ScreenToClient(child->GetScreenRect().GetBottomLeft()).y);
        bottom = ContentBottom(page, child, bottom);
    }
    return bottom;
}

// A page whose content is taller than its view shows a scroll bar that reaches all of it.
void CheckScrolledContent(wxWindow* window, std::vector<std::string>& findings) {
    wxScrollHelperBase* const scroller = AsScroller(window);
    if (scroller == nullptr) return;
    // What its controls take, and what its layout asks for, which a page held to its view
    // squeezes.
    int bottom = scroller->CalcUnscrolledPosition(wxPoint(0, ContentBottom(window, window, 0))).y;
    if (wxSizer* const sizer = window->GetSizer())
        bottom = std::max(bottom, sizer->CalcMin().y - 1);
    int const reach = ScrollsAlong(window, wxVERTICAL)
                          ? std::max(window->GetVirtualSize().y, window->GetClientSize().y)
                          : window->GetClientSize().y;
    if (bottom + 1 - reach > kFrameTolerance)
        findings.push_back(DescribeWindow(window) + ": content " + std::to_string(bottom + 1) +
                           " px tall in a view of " + std::to_string(reach) +
                           " px without a scroll bar that reaches it");
}

// A scroll bar the user sees: a page that shows one has more to scroll to than its view.
void CheckIdleScrollBar(wxWindow* window, std::vector<std::string>& findings) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    if (AsScroller(window) == nullptr || widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget))
        return;
    auto* const scrolled = GTK_SCROLLED_WINDOW(widget);
    for (GtkWidget* const bar : {gtk_scrolled_window_get_vscrollbar(scrolled),
                                 gtk_scrolled_window_get_hscrollbar(scrolled)}) {
        if (bar == nullptr || !gtk_widget_get_mapped(bar)) continue;
        GtkAdjustment* const adjustment = gtk_range_get_adjustment(GTK_RANGE(bar));
        double const reach =
            gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_lower(adjustment);
        if (reach > gtk_adjustment_get_page_size(adjustment)) continue;
        findings.push_back(DescribeWindow(window) + ": shows a scroll bar with nothing to scroll");
    }
}

// A text or a picture the user reads, as opposed to a control worked.
bool IsReadOnly(wxWindow* window) {
    return wxDynamicCast(window, wxStaticText) != nullptr ||
           wxDynamicCast(window, wxStaticBitmap) != nullptr ||
           wxDynamicCast(window, wxGenericStaticBitmap) != nullptr;
}

// Where a label draws its text in its rectangle: a label the layout stretches draws only its
// text, aligned in it.
wxRect DrawnScreenRect(wxWindow* window) {
    wxRect const rect = window->GetScreenRect();
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    if (wxDynamicCast(window, wxStaticText) == nullptr || widget == nullptr ||
        !GTK_IS_LABEL(widget))
        return rect;
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(widget)), &width, &height);
    width = std::min(width, rect.width);
    height = std::min(height, rect.height);
    auto const offset = [](int room, int used, float align) {
        return static_cast<int>(static_cast<float>(room - used) * align);
    };
    return wxRect(rect.x + offset(rect.width, width, gtk_label_get_xalign(GTK_LABEL(widget))),
                  rect.y + offset(rect.height, height, gtk_label_get_yalign(GTK_LABEL(widget))),
                  width, height);
}

// What of the window shows through the windows around it, on the screen.
wxRect ShownScreenRect(wxWindow* window) {
    wxRect shown = DrawnScreenRect(window);
    for (wxWindow* around = window->GetParent(); around != nullptr && !around->IsTopLevel();
         around = around->GetParent()) {
        if (wxDynamicCast(around, wxStaticBox) != nullptr) continue;
        shown.Intersect(wxRect(around->ClientToScreen(wxPoint(0, 0)), around->GetClientSize()));
        if (shown.IsEmpty()) break;
    }
    return shown;
}

void CollectShownControls(wxWindow* window, std::vector<wxWindow*>& controls) {
    if (!window->IsShown()) return;
    if (IsControl(window)) controls.push_back(window);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) CollectShownControls(child, controls);
}

// A text or icon drawn over a control that is not its sibling (siblings are CheckSiblings'): the
// one reads as the other's, or hides it.
void CheckCovered(wxWindow* top, std::vector<std::string>& findings) {
    std::vector<wxWindow*> controls;
    CollectShownControls(top, controls);
    std::vector<wxRect> rects;
    for (wxWindow* control : controls) rects.push_back(ShownScreenRect(control));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!IsReadOnly(controls[i]) || rects[i].IsEmpty()) continue;
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (i == j || rects[j].IsEmpty() || (IsReadOnly(controls[j]) && j < i)) continue;
            // Two texts on a line with no room between them read as one.
            bool const texts = wxDynamicCast(controls[i], wxStaticText) != nullptr &&
                               wxDynamicCast(controls[j], wxStaticText) != nullptr;
            if (texts && wxRect(rects[i]).Inflate(kTextGap, 0).Intersects(rects[j]) &&
                !rects[i].Intersects(rects[j])) {
                findings.push_back(DescribeWindow(controls[i]) + ": runs into " +
                                   DescribeWindow(controls[j]));
                continue;
            }
            if (controls[i]->GetParent() == controls[j]->GetParent() ||
                !rects[i].Intersects(rects[j]))
                continue;
            findings.push_back(DescribeWindow(controls[i]) + ": drawn over " +
                               DescribeWindow(controls[j]));
        }
    }
}

void CheckTree(wxWindow* window, std::vector<std::string>& findings) {
    if (!window->IsShown()) return;
    CheckScrolledContent(window, findings);
    CheckIdleScrollBar(window, findings);
    if (auto* text = wxDynamicCast(window, wxStaticText);
        text != nullptr && text->GetLabel().Strip(wxString::both).empty())
        findings.push_back(DescribeWindow(window) + ": empty");
    CheckRoom(window, findings);
    CheckInside(window, findings);
    CheckSiblings(window, findings);
    CheckBoxSides(window, findings);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) CheckTree(child, findings);
}

}  // namespace

std::vector<std::string> FindLayoutFaults(wxWindow* top) {
    std::vector<std::string> findings;
    if (top == nullptr || !top->IsShownOnScreen()) return {"no window shown"};
    wxRect const area = TvCcGetWorkArea(top);
    if (!area.Contains(top->GetScreenRect()))
        findings.push_back(DescribeWindow(top) + ": outside the display's work area");
    CheckTree(top, findings);
    CheckCovered(top, findings);
    return findings;
}

}  // namespace guitest
