#pragma once
// The image button: a frame, the image of its state and a label beside, above, below or over
// the image, wrapped and washed when wider than the button. It can show a selected look (its
// pressed image as the normal one) and a bold label.
//
// A native GTK button gets no paint events, so the button draws each face (normal, pressed,
// disabled) into a bitmap and gives those to the native button, which shows them without
// relief, padding or frame of its own.

#include <wx/bmpbuttn.h>

#include <map>
#include <optional>

class wxDC;

class TvCcBitmapButton : public wxBitmapButton {
public:
    // The style bits that place the label against the image.
    static constexpr long kAlignment = wxBU_LEFT | wxBU_TOP | wxBU_RIGHT | wxBU_BOTTOM;

    // While one is held the button draws its faces at most once, when the last one goes: for
    // several changes in a row.
    class UpdateLock {
    public:
        explicit UpdateLock(TvCcBitmapButton& button);
        ~UpdateLock();
        UpdateLock(const UpdateLock&) = delete;
        UpdateLock& operator=(const UpdateLock&) = delete;

    private:
        TvCcBitmapButton& m_button;
    };

    TvCcBitmapButton();

    // A text drawn over the image, at the image's edges that the flags' wxALIGN_* bits name;
    // drawn again only when text or flags differ.
    virtual void SetExtraText(int flags, const wxString& text);
    const wxString& GetExtraText() const { return m_extraText; }
    // The room the extra text takes at the image's edge, its inset included; (0, 0) without one.
    wxSize GetExtraTextSize() const;
    // The image last given for the state; an invalid image when none was given.
    virtual wxBitmap GetGivenBitmap(State state) const;
    // Called around each drawing of the faces.
    virtual void OnBeginPaint() {}
    virtual void OnEndPaint() {}

    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override { return wxControl::GetLabel(); }
    bool Enable(bool enable = true) override;
    void SetWindowStyleFlag(long style) override;

    void UpdateBitmapPosition();
    void Select();
    void Deselect();
    bool IsSelected() const { return m_selected; }
    void SetBoldLabel(bool bold);
    // Whether a wrapped label breaks only between words (see TvCcWrapFlags_e::kWholeWords).
    void SetWholeWordLabel(bool whole);
    bool SetFont(const wxFont& font) override;
    // The label as the faces show it: one line when it fits the width, else wrapped.
    wxString GetShownLabel() const;

    // The label's multi-line extent plus 10 in height; (0, 0) without label.
    wxSize GetLabelSize() const;
    // The margin callers keep around a generated image.
    wxSize GetImageMargin() const { return wxSize(0, 0); }
    // Mode 2 is bold, mode 1 never, mode 0 when the bold label is on.
    wxFont GetLabelFont(int mode) const;
    // The label wrapped to the button's client width in the bold font, measured in the mode's.
    wxSize GetWrappedLabelSize(wxWindow* button, int mode) const;

    // The face shown in the state, as the native button gets it.
    wxBitmap RenderFace(bool pressed, bool enabled) const;
    // The disabled face last handed to the native button; drawn again only when the image, size,
    // label, fonts, colours or style it was drawn from change.
    const wxBitmap& GetDisabledFace() const { return m_disabledFace; }

    // GTK works a button's default colours and font out anew on every call, and every drawing of
    // the faces asks for them: kept until the button's style or the theme changes.
    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    wxSize DoGetBestSize() const override;
    wxBitmap DoGetBitmap(State state) const override;
    void DoSetBitmap(const wxBitmapBundle& bitmap, State state) override;

private:
    void DrawExtraText(wxDC& dc, const wxRect& image, bool enabled) const;
    // The size of the faces: the best size for an image beside the label, else the button's.
    wxSize GetFaceSize() const;
    // The label wrapped to the width in the bold label font, which the caller selects.
    wxString WrapLabel(wxDC& dc, int width) const;
    // Draws the faces again and hands them to the native button.
    void UpdateFaces();
    void OnSize(wxSizeEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    bool m_hasLabel = false;
    bool m_selected = false;
    bool m_boldLabel = false;
    bool m_wholeWordLabel = false;
    bool m_styled = false;
    int m_updateLocks = 0;
    bool m_facesPending = false;
    mutable std::optional<wxVisualAttributes> m_defaultAttributes;
    wxBitmap m_savedNormal;
    wxBitmap m_savedPressed;
    wxBitmap m_savedFocused;
    wxBitmap m_savedCurrent;
    wxBitmap m_disabledImage;
    int m_extraTextFlags = 0;
    wxString m_extraText;
    std::map<State, wxBitmap> m_givenImages;
    // What the disabled face was drawn from.
    struct FaceSource {
        wxBitmap image;
        wxSize size;
        wxString label;
        wxString extraText;
        int extraTextFlags = 0;
        long style = 0;
        wxFont font;
        wxColour background;
        bool hasLabel = false;
        bool boldLabel = false;
        bool wholeWordLabel = false;
        bool operator==(const FaceSource& other) const;
    };
    FaceSource m_disabledFaceSource;
    wxBitmap m_disabledFace;
    // What the normal and pressed faces the native button holds were drawn from: layouts size
    // the button again and again at the same size.
    struct ShownFaces {
        FaceSource source;
        wxBitmap pressedImage;
        bool selected = false;
    };
    std::optional<ShownFaces> m_shownFaces;

    wxDECLARE_DYNAMIC_CLASS(TvCcBitmapButton);
};
