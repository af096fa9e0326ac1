#pragma once
// The shared text converters, one per converter kind, that text, password and spin controls
// install as validators, and the conversions through which texts pass before they are shown or
// stored.

#include <wx/string.h>

#include <string>

class TvExtendedTextValidator;
class wxValidator;

// What a text may hold: the shared converters' kinds. The first five refuse characters, the
// next eleven allow a set of characters after folding to single width ("ASCII" letters, digits,
// punctuation and the space), the last passes every text.
enum TvCcTextKind : unsigned {
    kTvCcTextNoQuotesOrBreaks,
    kTvCcTextNoListMarks,      // nor the brackets ( ) [ ] nor / : + | < > = ; , * ? \ '
    kTvCcTextPathCharacters,   // no : | < > * ? either
    kTvCcTextNoFileNameMarks,  // nor tab ' * , / : ; < > ? \ | ~, nor beyond the first plane
    kTvCcTextNoColonOrBreaks,
    kTvCcTextLettersDigits,
    kTvCcTextLettersDigitsSpace,
    kTvCcTextPageRanges,
    kTvCcTextPrintableAscii,
    kTvCcTextAsciiWithoutQuote,
    kTvCcTextAsciiWithoutSpace,
    kTvCcTextAsciiWithoutSpaceOrQuote,
    kTvCcTextDigits,
    kTvCcTextNumber,          // a spin control's: digits, sign and separators
    kTvCcTextNameCharacters,  // letters, digits, punctuation but the quote marks, # and \ itself
    kTvCcTextAsciiWithoutSpaceOrBackslash,
    kTvCcTextAnyCharacter,
};

// The shared converter of the kind, made on first use; never null, not owned by the caller. A
// number beyond the kinds passes every text as well, through a converter of its own.
TvExtendedTextValidator* TvCcGetTextConverter(unsigned kind);
// Deletes the converters that refuse or allow (at exit). A window's validator is its own copy
// and stays.
void TvCcFreeTextConverters();

// The text converted by the validator when it is a TvExtendedTextValidator, else unchanged.
wxString TvCcConvertText(const wxString& text, wxValidator* validator);
// The same on UTF-8 text, decoded strictly (invalid UTF-8 and a null text count as empty).
wxString TvCcConvertText(const std::string& text, wxValidator* validator);
wxString TvCcConvertText(const char* text, wxValidator* validator);

// Full-width ASCII, the ideographic space, the right quotation marks and the digits and
// punctuation of other scripts folded to ASCII; the length stays the same.
wxString TvCcFoldToSingleWidth(const wxString& text);
