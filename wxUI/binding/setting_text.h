#pragma once
// The texts of text settings as controls show them and write them back. A setting's field may
// come from outside (a record of a job, a peer or a file): it is read within its capacity, and
// bytes that form no UTF-8 character are shown as U+FFFD, so that nothing is written back until
// the user edits the text.

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

class wxKeyEvent;
class wxTextCtrl;

class PdBoundSetting;
class PrinterDriverApp;

// The text of the bytes: at most `capacity` bytes, a longer text cut before the character that
// would not fit whole; every byte that starts no valid UTF-8 character reads as U+FFFD.
wxString PdDecodeSettingText(std::string const& bytes, std::size_t capacity);

// The setting's text as decoded above; empty for a setting that is no text.
wxString PdGetSettingText(PrinterDriverApp& app, PdBoundSetting const& setting);

// The number of bytes of the text in UTF-8.
std::size_t PdUtf8Size(wxString const& text);

// Whether the character the key event types into the field (converted by the field's validator,
// in place of its selection) would take the field's UTF-8 form past `maxBytes`.
bool PdKeyOverflowsBytes(wxTextCtrl& field, wxKeyEvent const& event, std::uint64_t maxBytes);
