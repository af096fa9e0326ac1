#pragma once
// What a user would find wrong in a shown window's texts and sizes, beside the layout faults: a
// control given less than its best size, a label the toolkit cuts or ellipsizes, a line broken
// inside a word, and text left in English in another language. Each finding is a line naming
// the control by class, label and name.

#include <wx/string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// The shown controls below `top` smaller than their best size in either direction.
std::vector<std::string> FindUndersizedControls(wxWindow* top);

// Every label the toolkit shows below `top` (its own labels inside buttons, check boxes and
// notebook tabs included) that it ellipsizes, that lacks the room of its text, or whose wrapped
// lines break inside a word.
std::vector<std::string> FindCutLabels(wxWindow* top);

// Whether a line that ends with `before` and goes on with `after` breaks inside a word: between
// two Latin letters or digits, two katakana or two Hangul syllables.
bool BreaksInsideAWord(wxUniChar before, wxUniChar after);

// What is wrong with a text shown for a whole one, empty when nothing is: a user reads the
// whole, or its start ending with an ellipsis, its lines broken where the whole has a space or
// between characters no word joins; never a text cut at its start or broken inside a word.
std::string ShownTextFault(const wxString& shown, const wxString& whole);

// The words a language keeps from English, each with its reason.
struct AcceptedWords {
    std::map<wxString, std::string> words;
};

// The texts shown below `top` (labels, buttons, boxes, choices' items, notebook tabs) that are
// left in English: a text equal to one of `english` whose Latin words are not all accepted, and,
// where the language writes no Latin (`latinScript` false), any Latin word not accepted.
std::vector<std::string> FindUntranslatedTexts(wxWindow* top, const std::set<wxString>& english,
                                               const AcceptedWords& accepted, bool latinScript);

// The Latin words of a text: runs of two or more letters (digits may follow, "A4" is one).
std::vector<wxString> LatinWords(const wxString& text);

}  // namespace guitest
