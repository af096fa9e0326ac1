#pragma once
// What binding one feature on a panel gives: the control, its bindable part, its label, how it
// is placed, and further sizer items and windows that belong to it.

#include <wx/sizer.h>

#include <list>

class PdCcBindable;
class wxWindow;

// The width of a choice, radio buttons or a text beside the General panel's other controls.
inline constexpr int kPdOtherParentWidth = 200;
// A choice's width there: at least and at most (-1: free).
struct PdOtherParentWidth {
    int atLeast = kPdOtherParentWidth;
    int atMost = kPdOtherParentWidth;
};

struct PanelControlData {
    wxWindow* control = nullptr;  // null: nothing was found or created
    PdCcBindable* bindable = nullptr;
    wxWindow* label = nullptr;
    wxSizerFlags sizerFlags;
    // Placed after the control; whoever places the control adds them to its sizer, which then
    // owns them.
    std::list<wxSizerItem*> extraItems;
    std::list<wxWindow*> extraWindows;

    // Proportion 0, centred vertically, left border 5.
    static wxSizerFlags GetExtraItemSizerFlags();
    void AddWindow(wxWindow* window) { extraWindows.push_back(window); }
    // Appends a new sizer item for the window.
    void AddSizerItem(wxWindow* window);
};
