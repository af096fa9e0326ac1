#pragma once

// Whether the path names an existing regular file (symbolic links followed); false for null or a
// path that has no UTF-8 form.
bool PdIsRegularFile(wchar_t const* path);
