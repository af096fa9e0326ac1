#pragma once
// Texts that come from the printer or the user in fixed fields: read up to the field's end when
// no terminator comes first, and shown even when their bytes are not valid UTF-8.

#include <wx/string.h>

#include <cstddef>

// The field's text up to its first NUL or its `size` bytes; every byte that starts no valid
// UTF-8 sequence (overlong, surrogate, past U+10FFFF, cut short) becomes U+FFFD.
wxString PdFieldText(char const* field, std::size_t size);
