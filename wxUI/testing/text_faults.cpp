/*
 * Looks through the shown windows for texts a user cannot read whole or that stayed in English.
 * Three finders share the walk of ForShownWindows: one compares controls with their best sizes,
 * one inspects the GTK labels and Pango layouts behind them, and one picks Latin words out of the
 * texts. The label checks read allocations and finished layouts, so the window has to be mapped
 * and laid out before they run. BreaksInsideAWord and ShownTextFault work on characters and
 * strings alone and need no window; the first serves both the Pango line check and the second.
 */
#include "wxUI/testing/text_faults.h"

#include <gtk/gtk.h>
#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>

#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/testing/window_description.h"

namespace guitest {
namespace {

// Antialiased glyph edges may touch the pixel beside the room.
constexpr double kTextSlack = 1;

// Visits a window before its children and skips a hidden one with all below it. Child dialogs and
// frames are left out, as they are top-level windows of their own.
void ForShownWindows(wxWindow* window, const std::function<void(wxWindow*)>& visit) {
    if (!window->IsShown()) return;
    visit(window);
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsTopLevel()) ForShownWindows(child, visit);
    }
}

// Windows that hold others and take the room their sizer gives them.
bool IsContainer(wxWindow* window) {
    // The last test makes a container of whatever has child windows, so a control built of several
    // parts is not judged itself, but the walk still reaches its parts.
    return window->IsTopLevel() || wxDynamicCast(window, wxPanel) != nullptr ||
           wxDynamicCast(window, wxScrolledWindow) != nullptr ||
           wxDynamicCast(window, wxBookCtrlBase) != nullptr ||
           wxDynamicCast(window, wxStaticBox) != nullptr ||
           wxDynamicCast(window, wxStaticLine) != nullptr || !window->GetChildren().empty();
}

// The second range holds the accented letters; 0xD7 and 0xF7 inside it are the multiplication and
// division signs.
bool IsLatinLetter(std::uint32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// 0x30FB, the middle dot, stands between words, so a line may break beside it. 0x30FC, the long
// vowel mark, belongs to its word.
bool IsKatakana(std::uint32_t c) { return c >= 0x30A1 && c <= 0x30FC && c != 0x30FB; }

// Whole syllables only; single jamo lie outside the range.
bool IsHangul(std::uint32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// A label may spill past its own allocation into its control's padding, as a button's does
// when the button is narrower than the toolkit would make it: its text is cut only where it
// leaves the control.
bool TextInside(GtkLabel* label, GtkWidget* owner, int width, int height) {
    GtkAllocation own;
    GtkAllocation room;
    gtk_widget_get_allocation(GTK_WIDGET(label), &own);
    gtk_widget_get_allocation(owner, &room);
    // A control with a window of its own places its children in that window's coordinates.
    if (owner != GTK_WIDGET(label) && gtk_widget_get_has_window(owner)) {
        room.x = 0;
        room.y = 0;
    }
    // The alignment shares out the spare room, which is negative when the text is wider than its
    // label. A label at x 10, 40 wide and centred, with a text of 60, starts at 10 - 20 * 0.5 = 0
    // and ends at 60: that passes in a control 60 wide at 0, and fails in one 58 wide, even with
    // the slack.
    const double left =
        own.x + static_cast<double>(own.width - width) * double{gtk_label_get_xalign(label)};
    const double top =
        own.y + static_cast<double>(own.height - height) * double{gtk_label_get_yalign(label)};
    return left >= room.x - kTextSlack && top >= room.y - kTextSlack &&
           left + width <= room.x + room.width + kTextSlack &&
           top + height <= room.y + room.height + kTextSlack;
}

void CheckLabel(GtkLabel* label, wxWindow* owner, std::vector<std::string>& findings) {
    GtkWidget* const widget = GTK_WIDGET(label);
    const char* const text = gtk_label_get_text(label);
    // An unmapped label, such as one on a notebook page that is not in front, is not on screen and
    // its allocation may be out of date.
    if (!gtk_widget_get_mapped(widget) || text == nullptr || *text == '\0') return;
    PangoLayout* const layout = gtk_label_get_layout(label);
    const std::string shown = "\"" + std::string(text) + "\" of " + DescribeWindow(owner);
    // Comes before the measuring, because an ellipsized layout has already been shortened to its
    // room and would pass as fitting.
    if (pango_layout_is_ellipsized(layout)) {
        findings.push_back(shown + ": ellipsized");
        return;
    }
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    auto* const ownerWidget = static_cast<GtkWidget*>(owner->GetHandle());
    if (!TextInside(label, ownerWidget, width, height)) {
        findings.push_back(shown + ": cut, " + SizeText(owner->GetSize()) + " for " +
                           SizeText(wxSize(width, height)));
    }
    // Pango gives line starts as byte offsets in the UTF-8 text, so they can be added to the
    // pointer. "Printer" broken as "Print" and "er" has a line start at 5, with "t" before and "e"
    // after, and is reported. A line that follows a real newline has that newline before it and
    // passes.
    for (GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr;
         line = line->next) {
        const int start = static_cast<PangoLayoutLine*>(line->data)->start_index;
        if (start <= 0) continue;
        const char* const at = text + start;
        const gunichar after = g_utf8_get_char(at);
        const gunichar before = g_utf8_get_char(g_utf8_prev_char(at));
        if (BreaksInsideAWord(wxUniChar(before), wxUniChar(after))) {
            findings.push_back(shown + ": broken inside a word before \"" + std::string(at) + "\"");
        }
    }
}

// Carries two values through the single data pointer of a GTK callback. It owns neither, and may
// live on the caller's stack because the walk ends before the caller returns.
struct LabelWalk {
    wxWindow* owner;
    std::vector<std::string>* findings;
};

void VisitWidget(GtkWidget* widget, gpointer data) {
    auto* const walk = static_cast<LabelWalk*>(data);
    if (GTK_IS_LABEL(widget)) CheckLabel(GTK_LABEL(widget), walk->owner, *walk->findings);
    // forall, unlike foreach, also reaches a container's internal children, where a composite
    // widget can keep its label.
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), VisitWidget, data);
}

// The window's own widgets: a child window's are its own walk's.
void CheckOwnLabels(wxWindow* window, std::vector<std::string>& findings) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    // A window with children is left out whole, otherwise a child's label would be found twice,
    // once under the parent's name.
    if (widget == nullptr || !window->GetChildren().empty()) return;
    LabelWalk walk{window, &findings};
    VisitWidget(widget, &walk);
}

// A notebook's tabs and a box's title are the toolkit's labels outside its child windows.
void CheckFrameLabels(wxWindow* window, std::vector<std::string>& findings) {
    if (auto* box = wxDynamicCast(window, wxStaticBox)) {
        auto* const frame = static_cast<GtkWidget*>(box->GetHandle());
        GtkWidget* const title =
            GTK_IS_FRAME(frame) ? gtk_frame_get_label_widget(GTK_FRAME(frame)) : nullptr;
        LabelWalk walk{window, &findings};
        if (title != nullptr) VisitWidget(title, &walk);
        return;
    }
    auto* const book = wxDynamicCast(window, wxNotebook);
    if (book == nullptr) return;
    auto* const notebook = GTK_NOTEBOOK(book->GetHandle());
    for (int i = 0; i < gtk_notebook_get_n_pages(notebook); ++i) {
        GtkWidget* const tab =
            gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, i));
        if (tab == nullptr) continue;
        LabelWalk walk{window, &findings};
        // A tab's widget may be a box with a picture beside the label, so it is walked rather than
        // taken for a label.
        VisitWidget(tab, &walk);
    }
}

// The texts shown apart from the whole the program gave: a check box's or radio button's
// wrapped label, a preview's drawn caption.
void CheckShownText(wxWindow* window, std::vector<std::string>& findings) {
    wxString shown;
    wxString whole;
    if (auto* panel = wxDynamicCast(window, TvCcParentDrawnPanel)) {
        shown = panel->GetShownCaption();
        whole = panel->GetWholeCaption();
        // A preview's caption is a paper and its size: cut at its end it reads as another size.
        if (shown != whole &&
            (shown.EndsWith("...") || shown.EndsWith(wxString(wxUniChar(0x2026))))) {
            findings.push_back(DescribeWindow(window) + ": its caption shown as \"" +
                               shown.utf8_string() + "\", not the whole \"" + whole.utf8_string() +
                               "\"");
            return;
        }
    } else if (wxDynamicCast(window, wxCheckBox) != nullptr ||
               wxDynamicCast(window, wxRadioButton) != nullptr) {
        auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
        GtkWidget* const label =
            widget != nullptr && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
        // A control whose child is no label has no text to compare here.
        if (label == nullptr || !GTK_IS_LABEL(label)) return;
        shown = wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label)));
        whole = window->GetLabel();
    }
    // Windows of other kinds leave both strings empty and end here, as does a text shown
    // unchanged.
    if (whole.empty() || shown == whole) return;
    // No fault still allows a text ended by an ellipsis or wrapped between words. The width test
    // that follows questions only a text on one line, since a wrapped one may have been given a
    // narrower room on purpose.
    const std::string fault = ShownTextFault(shown, whole);
    if (!fault.empty()) findings.push_back(DescribeWindow(window) + ": " + fault);
    // The best width is that of the whole text: given it, the control has no reason to cut it.
    else if (window->GetSize().x >= window->GetBestSize().x && !shown.Contains("\n"))
        findings.push_back(DescribeWindow(window) + ": shown as \"" + shown.utf8_string() +
                           "\" at its best width, which holds the whole");
}

// The entry's text lies within its text area.
void CheckEntryText(wxTextCtrl* entry, std::vector<std::string>& findings) {
    auto* const widget = static_cast<GtkWidget*>(entry->GetHandle());
    // A multi-line text control is not a GtkEntry and can wrap or scroll its text, so it is passed
    // over.
    if (widget == nullptr || !GTK_IS_ENTRY(widget) || entry->GetValue().empty()) return;
    GdkRectangle area;
    gtk_entry_get_text_area(GTK_ENTRY(widget), &area);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(GTK_ENTRY(widget)), &width, &height);
    if (width > area.width) {
        findings.push_back(DescribeWindow(entry) + ": its text \"" +
                           entry->GetValue().utf8_string() + "\" cut, " +
                           std::to_string(area.width) + " px for " + std::to_string(width));
    }
}

std::vector<wxString> ShownTexts(wxWindow* window) {
    std::vector<wxString> texts;
    // This test has to come first: what the user typed is not for translation and must not reach
    // the word check.
    if (wxDynamicCast(window, wxTextCtrl) != nullptr) return texts;  // the user's own text
    // Only the tab titles are taken, as the pages are child windows that the walk visits by
    // themselves.
    if (auto* book = wxDynamicCast(window, wxBookCtrlBase)) {
        for (std::size_t i = 0; i < book->GetPageCount(); ++i)
            texts.push_back(book->GetPageText(i));
        return texts;
    }
    // A picture panel labels itself with the program's own text it draws (a preview's sample).
    if (!IsContainer(window) || wxDynamicCast(window, wxStaticBox) != nullptr ||
        (wxDynamicCast(window, wxPanel) != nullptr && window->GetChildren().empty())) {
        texts.push_back(window->GetLabel());
    }
    // The item interface is no base of wxWindow, so this casts across to it. All items count, not
    // just the selected one.
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window)) {
        for (unsigned int i = 0; i < items->GetCount(); ++i) texts.push_back(items->GetString(i));
    }
    return texts;
}

}  // namespace

// Both sides have to belong to the same group. Latin letters and digits form one group, so "A" and
// "4" may not be parted, while a break after a hyphen, or between Latin and Katakana, is allowed.
bool BreaksInsideAWord(wxUniChar before, wxUniChar after) {
    const auto b = static_cast<std::uint32_t>(before.GetValue());
    const auto a = static_cast<std::uint32_t>(after.GetValue());
    const auto latin = [](std::uint32_t c) { return IsLatinLetter(c) || (c >= '0' && c <= '9'); };
    return (latin(b) && latin(a)) || (IsKatakana(b) && IsKatakana(a)) ||
           (IsHangul(b) && IsHangul(a));
}

// Walks both strings together, with i in the shown text and j in the whole, and returns an empty
// string when the shown text is a fair rendering. "Page\nsetup" matches "Page setup", the newline
// using up the space at j 4. "Prin\nter" against "Printer" meets the newline between "n" and "t"
// and is reported as broken before "ter".
std::string ShownTextFault(const wxString& shown, const wxString& whole) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < shown.length(); ++i) {
        const wxString rest = shown.Mid(i);
        // Comparing all that remains lets an ellipsis count only at the very end; whatever is left
        // of the whole is then accepted as cut openly. It has to precede the character comparison,
        // which would report the first dot as a mismatch.
        if (rest == "..." || rest == wxString(wxUniChar(0x2026))) return {};
        if (shown[i] == '\n') {
            // A newline stands for at most one white space of the whole, so a second one has to
            // appear in the shown text.
            if (j < whole.length() && wxIsspace(whole[j])) {
                ++j;
            } else if (j > 0 && j < whole.length() && BreaksInsideAWord(whole[j - 1], whole[j])) {
                return "broken inside a word before \"" + whole.Mid(j).utf8_string() + "\"";
            }
            continue;
        }
        if (j >= whole.length() || shown[i] != whole[j])
            return "shown as \"" + shown.utf8_string() + "\", not the start of \"" +
                   whole.utf8_string() + "\"";
        ++j;
    }
    // The shown text ran out early: "Pap" for "Paper" stops with j at 3 of 5.
    if (j < whole.length())
        return "shown as \"" + shown.utf8_string() + "\", cut without an ellipsis";
    return {};
}

std::vector<std::string> FindUndersizedControls(wxWindow* top) {
    std::vector<std::string> findings;
    ForShownWindows(top, [&](wxWindow* window) {
        // Picture buttons are drawn at the layout's size; a label's best size is its text on one
        // line, which the toolkit wraps, and an entry's best width and a slider's best length are
        // the toolkit's defaults, not what they show: their texts are checked instead.
        if (IsContainer(window) || wxDynamicCast(window, wxBitmapButton) != nullptr ||
            wxDynamicCast(window, wxStaticText) != nullptr ||
            wxDynamicCast(window, wxSlider) != nullptr)
            return;
        // An entry is judged by its text and leaves before the best size is asked for.
        if (auto* entry = wxDynamicCast(window, wxTextCtrl)) {
            CheckEntryText(entry, findings);
            return;
        }
        const wxSize size = window->GetSize();
        const wxSize best = window->GetBestSize();
        // One short side is enough: 80 x 24 against a best of 90 x 20 is reported.
        if (size.x < best.x || size.y < best.y) {
            findings.push_back(DescribeWindow(window) + ": " + SizeText(size) +
                               ", smaller than its best " + SizeText(best));
        }
    });
    return findings;
}

std::vector<std::string> FindCutLabels(wxWindow* top) {
    std::vector<std::string> findings;
    // The checks overlap on purpose of none: a check box passes through the first and the third,
    // so it can give a line from each.
    ForShownWindows(top, [&](wxWindow* window) {
        CheckOwnLabels(window, findings);
        CheckFrameLabels(window, findings);
        CheckShownText(window, findings);
    });
    return findings;
}

// Gathers runs of Latin letters, in which a digit counts only after a letter. "A4 300dpi x" gives
// "A4" and "dpi": the leading digits are dropped, and so is the single letter.
std::vector<wxString> LatinWords(const wxString& text) {
    std::vector<wxString> words;
    wxString word;
    const auto flush = [&] {
        if (word.length() >= 2) words.push_back(word);
        word.clear();
    };
    for (const wxUniChar c : text) {
        const auto v = static_cast<std::uint32_t>(c.GetValue());
        if (IsLatinLetter(v) || (!word.empty() && v >= '0' && v <= '9')) {
            word += c;
        } else {
            flush();
        }
    }
    // A word that reaches the end of the text has no character after it to close it.
    flush();
    return words;
}

std::vector<std::string> FindUntranslatedTexts(wxWindow* top, const std::set<wxString>& english,
                                               const AcceptedWords& accepted, bool latinScript) {
    std::vector<std::string> findings;
    std::set<wxString> reported;
    ForShownWindows(top, [&](wxWindow* window) {
        for (const wxString& text : ShownTexts(window)) {
            // Where the language itself is written in Latin script, its words cannot be told from
            // English by their letters, so only a text equal to a whole entry of the English set
            // is examined. For other scripts each Latin word is suspect.
            if (!latinScript || english.contains(text)) {
                for (const wxString& word : LatinWords(text)) {
                    // The reported set spans the whole call, so a word is named once, at the first
                    // window that shows it. Accepted words are tested first and do not enter the
                    // set. Both comparisons heed case.
                    if (accepted.words.contains(word) || !reported.insert(word).second) continue;
                    findings.push_back(DescribeWindow(window) + ": \"" + word.utf8_string() +
                                       "\" left in English in \"" + text.utf8_string() + "\"");
                }
            }
        }
    });
    return findings;
}

}  // namespace guitest
