/*
 * Works a field through clicks and key presses alone, each step building on the focus and
 * selection the last one left.
 */
#include "wxUI/testing/typing.h"

#include <gtest/gtest.h>

#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/window_description.h"

namespace guitest {

bool FocusAndSelectAll(wxWindow* field, CallSite where) {
    Click(field, where);
    if (!WaitUntil([field] { return field->HasFocus(); },
                   "the keyboard focus in " + DescribeWindow(field), kTimeout, where))
        return false;
    PressKey('A', wxMOD_CONTROL);
    return true;
}

void TypeOver(wxWindow* field, const char* text, CallSite where) {
    if (!FocusAndSelectAll(field, where)) return;
    // With no characters to type, nothing would replace the selection, so Delete removes it.
    if (*text == '\0')
        PressKey(WXK_DELETE);
    else
        TypeText(text);
}

}  // namespace guitest
