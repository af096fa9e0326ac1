/*
 * Turns windows into text: one window's short name for a finding, or a subtree's state for
 * comparison. The walk visits a parent before its children and appends to one string.
 */
#include "wxUI/testing/window_description.h"

#include <wx/ctrlsub.h>
#include <wx/listctrl.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace guitest {

namespace {

// What the window shows of its value.
wxString ShownValue(wxWindow* window) {
    // Asked first because a wxComboBox is both a text entry and an item container, and its typed
    // text need not match an item.
    if (auto* const entry = dynamic_cast<wxTextEntry*>(window)) return entry->GetValue();
    if (auto* const items = dynamic_cast<wxItemContainerImmutable*>(window))
        return items->GetStringSelection();
    wxString cells;
    if (auto* const list = wxDynamicCast(window, wxListCtrl)) {
        // Widths join the cells, so resizing a column changes the result even when the texts stay
        // equal.
        for (int column = 0; column < list->GetColumnCount(); ++column)
            cells << list->GetColumnWidth(column) << "|";
        for (long row = 0; row < list->GetItemCount(); ++row)
            for (int column = 0; column < list->GetColumnCount(); ++column)
                cells << list->GetItemText(row, column) << "|";
    }
    return cells;
}

void DescribeShown(wxWindow* window, wxPoint origin, std::string& description) {
    // A hidden window ends the walk here, so its children are left out too.
    if (!window->IsShown()) return;
    wxRect const rect(window->GetScreenPosition() - origin, window->GetSize());
    description += wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
                   window->GetLabel().utf8_string() + "\" (" + window->GetName().utf8_string() +
                   ") " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                   SizeText(rect.GetSize()) + (window->IsEnabled() ? "" : " disabled") + " [" +
                   ShownValue(window).utf8_string() + "]\n";
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) DescribeShown(child, origin, description);
}

}  // namespace

std::string DescribeWindow(wxWindow* window) {
    wxString label = window->GetLabel();
    label.Replace("\n", " ");
    // At most 40 characters remain: a label of 41 becomes its first 39 and the ellipsis.
    if (label.length() > 40) label = label.Left(39) + wxString::FromUTF8("…");
    return wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
           label.utf8_string() + "\" (" + window->GetName().utf8_string() + ")";
}

std::string DescribeShownWindows(wxWindow* root) {
    std::string description;
    // With the root's own position as origin, the root reads 0,0 and moving the whole window
    // changes nothing.
    DescribeShown(root, root->GetScreenPosition(), description);
    return description;
}

std::string SizeText(wxSize size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

}  // namespace guitest
