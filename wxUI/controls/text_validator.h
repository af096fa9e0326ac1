#pragma once
// Validators that filter what is typed or pasted into a text field against an include list
// (allowed characters) or an exclude list (refused characters), and turn a text into its
// acceptable form. A refused character or paste rings the bell (unless wx's validator bells are
// suppressed) and is dropped.

#include <wx/string.h>
#include <wx/validate.h>

#include <vector>

class wxClipboardTextEvent;
class wxKeyEvent;

// Keys that insert no character (editing, movement, control characters): never filtered. GTK
// gives characters beyond Latin-1 no key code, only their Unicode character.
bool TvCcKeyInsertsNothing(const wxKeyEvent& event);

class TvExtendedTextValidator : public wxValidator {
public:
    // The filter bits of the style (wx's values).
    static constexpr long kIncludeList = 0x80;
    static constexpr long kExcludeList = 0x200;

    TvExtendedTextValidator() = default;
    TvExtendedTextValidator(long style, const wxString& includeList, const wxString& excludeList);
    TvExtendedTextValidator(const TvExtendedTextValidator& other);
    TvExtendedTextValidator& operator=(const TvExtendedTextValidator&) = delete;

    // A copy, also of a plain validator: a window keeps its own copy of the validator it is
    // given, and a null clone would leave the window unfiltered.
    wxObject* Clone() const override;
    // True for a disabled window; otherwise whether the window's text passes the lists. No
    // message is shown.
    bool Validate(wxWindow* parent) override;
    // Nothing is transferred; a dialog's data transfer must not fail because of the filter.
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // The text in the form the filter accepts; the base leaves it unchanged.
    virtual wxString ConvertText(const wxString& text) const;
    // A plain validator with this one's style and lists.
    virtual TvExtendedTextValidator* CreatePlainCopy() const;
    // Every character is in the include list (true for an empty text).
    virtual bool HasOnlyIncludedChars(const wxString& text) const;
    // No character is in the exclude list.
    virtual bool HasNoExcludedChars(const wxString& text) const;

    long GetStyle() const { return m_style; }
    const wxString& GetIncludeList() const { return m_includeList; }
    const wxString& GetExcludeList() const { return m_excludeList; }

    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

protected:
    // Style bits other than the two filters make the validator let everything pass.
    bool FiltersNothing() const {
        return m_style != 0 && (m_style & (kIncludeList | kExcludeList)) == 0;
    }
    void SetStyle(long style) { m_style = style; }
    void SetIncludeList(const wxString& list);
    void SetExcludeList(const wxString& list);
    bool IsIncluded(wxUniChar c) const;
    bool IsExcluded(wxUniChar c) const;
    // Whether a typed character passes; the lists' test here, converters add their own.
    virtual bool AcceptsTypedChar(const wxString& character) const;
    // Rings the bell unless wx's validator bells are suppressed.
    static void Refuse();

private:
    long m_style = 0;
    wxString m_includeList;
    wxString m_excludeList;
    // The lists' code points, sorted, for the per-character tests.
    std::vector<wxUint32> m_included;
    std::vector<wxUint32> m_excluded;

    wxDECLARE_DYNAMIC_CLASS(TvExtendedTextValidator);
    wxDECLARE_EVENT_TABLE();
};

// Allows the characters of its include list after folding full-width and foreign digits and
// punctuation to ASCII (TvCcFoldToSingleWidth).
class PositiveSingleWidthConverter : public TvExtendedTextValidator {
public:
    // The UTF-8 strings (each may be null) make the include list, in order.
    explicit PositiveSingleWidthConverter(const char* chars1, const char* chars2 = nullptr,
                                          const char* chars3 = nullptr,
                                          const char* chars4 = nullptr,
                                          const char* chars5 = nullptr);
    PositiveSingleWidthConverter(const PositiveSingleWidthConverter& other) = default;

    wxObject* Clone() const override;
    // The text folded, without the characters that are not in the include list.
    wxString ConvertText(const wxString& text) const override;
    bool HasOnlyIncludedChars(const wxString& text) const override;
};

// Removes the characters of its exclude list and, when asked, every character above U+FFFF.
class NegativeConverter : public TvExtendedTextValidator {
public:
    // A null list leaves the exclude list empty.
    NegativeConverter(const wchar_t* excluded, bool stripOutsideBmp);
    NegativeConverter(const NegativeConverter& other) = default;

    wxObject* Clone() const override;
    wxString ConvertText(const wxString& text) const override;

    bool StripsOutsideBmp() const { return m_stripOutsideBmp; }

protected:
    bool AcceptsTypedChar(const wxString& character) const override;

private:
    bool m_stripOutsideBmp = false;
};
