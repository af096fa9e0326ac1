#pragma once
// The shared text converters, one per converter kind, that text, password and spin controls
// install as validators, and the conversions through which texts pass before they are shown or
// stored.

#include <wx/string.h>

#include <string>

class TvExtendedTextValidator;
class wxValidator;

// The shared converter of the kind, made on first use; never null, not owned by the caller.
// Kinds 0 to 4 refuse characters, 5 to 15 allow a set of characters after folding, 16 and above
// pass every text (two distinct converters: one for 16, one for any kind above).
TvExtendedTextValidator* TvCcGetTextConverter(unsigned kind);
// Deletes the converters of kinds 0 to 15 (at exit). A window's validator is its own copy and
// stays.
void TvCcFreeTextConverters();

// The text converted by the validator when it is a TvExtendedTextValidator, else unchanged.
wxString TvCcConvertText(const wxString& text, wxValidator* validator);
// The same on UTF-8 text, decoded strictly (invalid UTF-8 and a null text count as empty).
wxString TvCcConvertText(const std::string& text, wxValidator* validator);
wxString TvCcConvertText(const char* text, wxValidator* validator);

// Full-width ASCII, the ideographic space, the right quotation marks and the digits and
// punctuation of other scripts folded to ASCII; the length stays the same.
wxString TvCcFoldToSingleWidth(const wxString& text);
