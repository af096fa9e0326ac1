#pragma once
// Typing over a field's text as a user does: a click into it, its text selected, then the keys.

#include <wx/window.h>

#include "wxUI/testing/call_site.h"

namespace guitest {

// Clicks into the field and selects its text once it has the focus; false when it never gets it.
[[nodiscard]] bool FocusAndSelectAll(wxWindow* field, CallSite where = {});

// Replaces the field's text by typing; an empty text deletes it.
void TypeOver(wxWindow* field, const char* text, CallSite where = {});

}  // namespace guitest
