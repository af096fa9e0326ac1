#include "wxUI/testing/typing.h"

#include <gtest/gtest.h>

#include "wxUI/testing/gui_harness.h"

namespace guitest {

bool FocusAndSelectAll(wxWindow* field) {
    Click(field);
    if (!WaitUntil([field] { return field->HasFocus(); }, "the keyboard focus in the field"))
        return false;
    PressKey('A', wxMOD_CONTROL);
    return true;
}

void TypeOver(wxWindow* field, const char* text) {
    EXPECT_TRUE(FocusAndSelectAll(field)) << field->GetName();
    if (*text == '\0')
        PressKey(WXK_DELETE);
    else
        TypeText(text);
}

}  // namespace guitest
