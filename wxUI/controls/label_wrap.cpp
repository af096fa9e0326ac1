#include "wxUI/controls/label_wrap.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMarkHeight = 18;
constexpr int kCheckBoxMarkWidth = 18;
constexpr int kRadioButtonMarkWidth = 22;
constexpr wxChar kZeroWidthSpace = 0x200B;

struct Word {
    wxString text;
    bool endsLine;  // the character right after the word is a line feed
};

// A piece of a word that whole-word wrapping never breaks; `hyphen` when it ends at a zero-width
// space, so that a line ending after it shows a hyphen.
struct Piece {
    wxString text;
    bool hyphen;
};

// Katakana spell loanwords, which read as one word: they break only at a zero-width space.
bool IsKatakana(std::uint32_t v) {
    return (v >= 0x30A0 && v <= 0x30FF) || (v >= 0x31F0 && v <= 0x31FF) ||
           (v >= 0xFF65 && v <= 0xFF9F);
}

// Ideographs, hiragana, Hangul and full-width forms, beside which a line may break.
bool IsBreakableScript(wxUniChar c) {
    const auto v = static_cast<std::uint32_t>(c.GetValue());
    if (IsKatakana(v)) return false;
    return (v >= 0x1100 && v <= 0x11FF) || (v >= 0x2E80 && v <= 0x9FFF) ||
           (v >= 0xAC00 && v <= 0xD7AF) || (v >= 0xF900 && v <= 0xFAFF) ||
           (v >= 0xFF00 && v <= 0xFFEF) || (v >= 0x20000 && v <= 0x3FFFF);
}

// A break after kana or an ideograph shows no hyphen, as those scripts write none.
bool BreaksWithHyphen(const wxString& before) {
    if (before.empty()) return true;
    const wxUniChar last = before.Last();
    return !IsBreakableScript(last) && !IsKatakana(static_cast<std::uint32_t>(last.GetValue()));
}

// The full stop, comma, closing brackets and marks of these scripts never begin a line.
bool ClosesText(wxUniChar c) {
    constexpr std::uint32_t kClosing[] = {0x3001, 0x3002, 0x300D, 0x300F, 0x3011, 0x3015, 0xFF01,
                                          0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D};
    const auto v = static_cast<std::uint32_t>(c.GetValue());
    return std::find(std::begin(kClosing), std::end(kClosing), v) != std::end(kClosing);
}

std::vector<Piece> SplitPieces(const wxString& word) {
    std::vector<Piece> pieces;
    wxString current;
    for (wxUniChar c : word) {
        if (ClosesText(c) && current.empty() && !pieces.empty() && !pieces.back().hyphen) {
            pieces.back().text += c;
            continue;
        }
        const bool script = IsBreakableScript(c);
        if (script && !current.empty()) pieces.push_back({current, false});
        if (script) current.clear();
        const bool hyphen = c == kZeroWidthSpace && BreaksWithHyphen(current);
        current += c;
        if (c == kZeroWidthSpace || script) {
            pieces.push_back({current, hyphen});
            current.clear();
        }
    }
    if (!current.empty()) pieces.push_back({current, false});
    return pieces;
}

bool IsHiragana(std::uint32_t v) { return v >= 0x3041 && v <= 0x309F; }

// An opening bracket of these scripts never ends a line.
bool OpensText(wxUniChar c) {
    constexpr std::uint32_t kOpening[] = {0x300C, 0x300E, 0x3010, 0x3014, 0xFF08, 0xFF3B};
    const auto v = static_cast<std::uint32_t>(c.GetValue());
    return std::find(std::begin(kOpening), std::end(kOpening), v) != std::end(kOpening);
}

// The word's word boundaries, as character indices, from the toolkit's dictionaries: text
// without spaces (Chinese, Japanese) has no other mark of where its words end.
// Made once a thread: making one loads the break rules and dictionaries.
icu::BreakIterator* WordIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> s_words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> words(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) words.reset();
        return words;
    }();
    return s_words.get();
}

std::vector<bool> WordBoundaries(const wxString& word) {
    std::vector<bool> boundaries(word.length() + 1, false);
    icu::BreakIterator* const words = WordIterator();
    if (words == nullptr) return boundaries;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word.utf8_str().data());
    words->setText(text);
    for (std::int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) {
        const auto index = static_cast<std::size_t>(text.countChar32(0, at));
        if (index < boundaries.size()) boundaries[index] = true;
    }
    return boundaries;
}

// Whether a line may break between the piece before and the character next, at a word boundary
// or not: after a zero-width space, or at a word boundary beside kana or an ideograph. Hiragana
// carries the endings and particles of the word before it, so that Japanese breaks between phrases
// ("入力してください" never before "ださい").
bool BreaksBetween(const Piece& before, wxUniChar next, bool boundary) {
    if (before.text.EndsWith(wxString(kZeroWidthSpace))) return true;
    if (!boundary || before.text.empty()) return false;
    const wxUniChar last = before.text.Last();
    if (OpensText(last)) return false;
    if (ClosesText(last)) return true;
    const auto v = static_cast<std::uint32_t>(next.GetValue());
    if (IsHiragana(v)) return false;
    const auto l = static_cast<std::uint32_t>(last.GetValue());
    return IsBreakableScript(last) || IsBreakableScript(next) || IsKatakana(l) || IsKatakana(v);
}

// The pieces grouped into the runs that whole-word wrapping keeps together while a run fits
// the width: words, and in Japanese phrases.
std::vector<std::vector<Piece>> SplitPhrases(const wxString& word) {
    const std::vector<Piece> pieces = SplitPieces(word);
    std::vector<std::vector<Piece>> phrases;
    if (pieces.empty()) return phrases;
    const std::vector<bool> boundaries = WordBoundaries(word);
    std::size_t at = 0;
    for (const Piece& piece : pieces) {
        if (phrases.empty() || BreaksBetween(phrases.back().back(), piece.text[0], boundaries[at]))
            phrases.emplace_back();
        phrases.back().push_back(piece);
        at += piece.text.length();
    }
    return phrases;
}

// The text as a line ending after it shows it.
wxString LineEnd(wxString text, bool hyphen) {
    if (text.EndsWith(wxString(kZeroWidthSpace))) text.RemoveLast();
    if (hyphen && !text.EndsWith("-")) text += '-';
    return text;
}

std::vector<Word> SplitWords(const wxString& text) {
    std::vector<Word> words;
    wxString current;
    for (wxUniChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!current.empty()) words.push_back({current, c == '\n'});
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) words.push_back({current, false});
    return words;
}

wxString Normalised(const wxString& text) {
    wxString normalised = text;
    normalised.Replace("\r\n", "\n");
    normalised.Replace("\r", "\n");
    return normalised;
}

class Wrapper {
public:
    Wrapper(std::uint64_t width, std::function<long(const wxString&)> measure)
        : m_width(width), m_measure(std::move(measure)) {}

    wxString Wrap(const wxString& text, TvCcWrapFlags flags) {
        const bool whole = flags.IsSet(TvCcWrapFlags_e::kWholeWords);
        const bool breakWithinLine = !whole && flags.IsSet(TvCcWrapFlags_e::kBreakWithinLine);
        for (const Word& word : SplitWords(Normalised(text))) {
            const bool placed = whole ? PlaceWhole(word.text) : Place(word.text, breakWithinLine);
            if (!placed) continue;
            if (word.endsLine) Flush();
        }
        Flush();
        return m_output;
    }

private:
    bool Fits(long width) const {
        return width >= 0 && static_cast<std::uint64_t>(width) <= m_width;
    }

    void Flush() {
        if (m_line.empty()) return;
        if (!m_output.empty()) m_output += '\n';
        m_output += m_line;
        m_line.clear();
    }

    void Append(const wxString& piece) {
        if (piece.empty()) return;  // no lone space at a line's end
        if (!m_line.empty()) m_line += ' ';
        m_line += piece;
    }

    // Puts the word on the current or new lines, broken only between its pieces; false when it
    // is ignored.
    bool PlaceWhole(const wxString& word) {
        const long width = m_measure(word);
        if (width <= 0) return false;
        if (Fits(width)) return Place(word, false);
        Flush();
        wxString line;
        bool hyphen = false;
        const auto add = [&](const wxString& text, bool endsInHyphen) {
            if (!line.empty() && !Fits(m_measure(LineEnd(line + text, endsInHyphen)))) {
                m_line = LineEnd(line, hyphen);
                Flush();
                line.clear();
            }
            line += text;
            hyphen = endsInHyphen;
        };
        for (const std::vector<Piece>& phrase : SplitPhrases(word)) {
            wxString text;
            for (const Piece& piece : phrase) text += piece.text;
            const bool endsInHyphen = phrase.back().hyphen;
            // A run wider than a line of its own breaks between its pieces.
            if (Fits(m_measure(LineEnd(text, endsInHyphen)))) {
                add(text, endsInHyphen);
                continue;
            }
            for (const Piece& piece : phrase) add(piece.text, piece.hyphen);
        }
        m_line = line;
        return true;
    }

    // Puts the word on the current or new lines; false when it is ignored.
    bool Place(const wxString& word, bool breakWithinLine) {
        const long width = m_measure(word);
        if (width <= 0) return false;
        if (Fits(width)) {
            if (m_line.empty()) {
                m_line = word;
                return true;
            }
            const long joined = m_measure(m_line + ' ' + word);
            if (joined <= 0) return false;
            if (Fits(joined)) {
                Append(word);
                return true;
            }
            if (!breakWithinLine) {
                Flush();
                m_line = word;
                return true;
            }
        } else if (!breakWithinLine) {
            Flush();
        }
        BreakCharacters(word);
        return true;
    }

    void BreakCharacters(const wxString& word) {
        std::size_t start = 0;
        std::size_t fitEnd = 0;  // one past the last character that fits; 0: none yet
        std::size_t hyphen = 0;  // one past the last zero-width space; 0: none
        long widest = 0;
        for (std::size_t i = 0; i < word.length(); ++i) {
            const wxString head = m_line.empty() ? wxString() : m_line + ' ';
            const wxString candidate = head + word.Mid(start, i - start + 1);
            if (word[i] == kZeroWidthSpace) hyphen = i + 1;
            const long width = m_measure(candidate);
            if (Fits(width)) {
                // A character that adds no width (a mark, a joiner) still belongs to the line.
                if (width >= widest) {
                    widest = width;
                    fitEnd = i + 1;
                }
                continue;
            }
            if (fitEnd == 0 && m_line.empty()) continue;
            const std::size_t end = hyphen != 0 ? hyphen - 1 : fitEnd;
            Append(word.Mid(start, end > start ? end - start : 0));
            if (hyphen != 0 && !m_line.EndsWith("-")) m_line += '-';
            Flush();
            start = hyphen != 0 ? hyphen : i;
            const long single = m_measure(wxString(word[i]));
            widest = single > 0 ? single : 0;
            fitEnd = single > 0 ? i + 1 : 0;
            hyphen = 0;
        }
        if (fitEnd != 0 && widest != 0) Append(word.Mid(start, fitEnd - start));
    }

    const std::uint64_t m_width;
    const std::function<long(const wxString&)> m_measure;
    wxString m_output;
    wxString m_line;
};

long MeasureInContext(wxDC& dc, const wxString& text) {
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(text, &w, &h);
    return static_cast<long>(w);
}

wxString WrapInContext(wxDC& dc, const wxString& text, std::uint64_t width, TvCcWrapFlags flags) {
    const auto measure = [&dc](const wxString& piece) { return MeasureInContext(dc, piece); };
    return Wrapper(width, measure).Wrap(text, flags);
}

// The room a GTK check box or radio button takes beside its label (indicator, margins and
// spacing): the best width of the control with a one-character label less that of a static text
// with the same label, measured once per kind; -1 when there is no parent to measure in.
int MeasureMark(wxWindow* control, bool radio) {
    wxWindow* parent = control->GetParent();
    if (!parent) return -1;
    auto* text =
        new wxStaticText(parent, wxID_ANY, ".", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    wxControl* mark = radio ? static_cast<wxControl*>(new wxRadioButton(
                                  parent, wxID_ANY, ".", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "radioButton"))
                            : new wxCheckBox(parent, wxID_ANY, ".", wxDefaultPosition,
                                             wxDefaultSize, 0, wxDefaultValidator, "check");
    const int width = mark->GetBestSize().x - text->GetBestSize().x;
    delete mark;
    delete text;
    return width;
}

}  // namespace

bool TvCcUsesNativeLabelMetrics() { return false; }

int TvCcGetMarkHeight(wxWindow* window) {
    const bool marked = dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window);
    return marked ? kMarkHeight : 0;
}

int TvCcGetMarkWidth(wxWindow* window) {
    if (dynamic_cast<wxCheckBox*>(window)) {
        static const int s_width = MeasureMark(window, false);
        return s_width > 0 ? s_width : kCheckBoxMarkWidth;
    }
    if (dynamic_cast<wxRadioButton*>(window)) {
        static const int s_width = MeasureMark(window, true);
        return s_width > 0 ? s_width : kRadioButtonMarkWidth;
    }
    return 0;
}

wxString TvCcWrapText(wxDC* dc, const wxString& text, unsigned width, TvCcWrapFlags flags) {
    return dc ? WrapInContext(*dc, text, width, flags) : text;
}

wxString TvCcEllipsizeLines(wxDC* dc, const wxString& text, int width) {
    if (dc == nullptr) return text;
    wxString shown;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        if (!shown.empty()) shown += '\n';
        if (dc->GetTextExtent(line).x <= width) {
            shown += line;
            continue;
        }
        // The ellipsis ends the text: what follows it would read as what was left out.
        return shown + wxControl::Ellipsize(line, *dc, wxELLIPSIZE_END, std::max(width, 0));
    }
    return shown;
}

unsigned TvCcGetWidestWordWidth(wxDC* dc, const wxString& text) {
    if (!dc) return 0;
    long widest = 0;
    for (const Word& word : SplitWords(Normalised(text))) {
        const std::vector<Piece> pieces = SplitPieces(word.text);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool broken = pieces[i].hyphen && i + 1 < pieces.size();
            widest = std::max(widest, MeasureInContext(*dc, LineEnd(pieces[i].text, broken)));
        }
    }
    return static_cast<unsigned>(widest);
}

wxString TvCcWrapLabel(wxWindow* control, const wxString& text, unsigned width,
                       TvCcWrapFlags flags) {
    if (!control) return text;
    flags.Unset(TvCcWrapFlags_e::kMarkWidthReserved);
    wxClientDC dc(control);
    dc.SetFont(control->GetFont());
    // Taken as unsigned 64 bits: a width below the mark's lets everything fit on one line.
    const std::uint64_t available =
        static_cast<std::uint64_t>(width) - static_cast<std::uint64_t>(TvCcGetMarkWidth(control));
    return WrapInContext(dc, text, available, flags);
}
