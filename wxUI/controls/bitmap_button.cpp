/*
 * Renders the button's faces into bitmaps and passes them to the native GTK button. Setters store
 * their change and call UpdateFaces, which puts the work off while an UpdateLock is held and skips
 * it when nothing the faces depend on has changed. Two sets of images must stay apart: those that
 * callers give, kept in m_givenImages by the overridden DoSetBitmap, and the rendered faces, which
 * go to the base class's DoSetBitmap. Selecting swaps the given images and saves the old ones for
 * Deselect.
 */
#include "wxUI/controls/bitmap_button.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/native_glue.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcBitmapButton, wxBitmapButton);

namespace {

// Room around the image in the best size, where the native button would keep its padding.
constexpr int kFacePadding = 4;

// The native button shows the faces as they are: no padding, border, outline or minimum size.
void StyleNativeButton(GtkWidget* widget) {
    // The static's initialiser runs once, at the first button styled, so the screen gets the rule
    // a single time. The style class added below limits it to these buttons.
    static const bool s_installed = [] {
        TvCcAddScreenStyle(
            "button.tvcc-face { padding: 0; border-width: 0; margin: 0; min-width: 0; "
            "min-height: 0; outline-width: 0; box-shadow: none; background: none; }");
        return true;
    }();
    static_cast<void>(s_installed);
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), "tvcc-face");
    gtk_button_set_relief(GTK_BUTTON(widget), GTK_RELIEF_NONE);
}

// Calls the end hook when the drawing leaves by any path.
class PaintScope {
public:
    explicit PaintScope(TvCcBitmapButton& button) : m_button(button) { m_button.OnBeginPaint(); }
    ~PaintScope() { m_button.OnEndPaint(); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

private:
    TvCcBitmapButton& m_button;
};

}  // namespace

TvCcBitmapButton::UpdateLock::UpdateLock(TvCcBitmapButton& button) : m_button(button) {
    ++m_button.m_updateLocks;
}

// Locks nest, and just the last to go draws, provided that a change asked for it meanwhile.
// Select, for example, sets three bitmaps under its lock and the faces are drawn once.
TvCcBitmapButton::UpdateLock::~UpdateLock() {
    if (--m_button.m_updateLocks == 0 && m_button.m_facesPending) m_button.UpdateFaces();
}

TvCcBitmapButton::TvCcBitmapButton() {
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    Bind(wxEVT_SIZE, &TvCcBitmapButton::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &TvCcBitmapButton::OnSysColourChanged, this);
}

void TvCcBitmapButton::SetExtraText(int flags, const wxString& text) {
    if (flags == m_extraTextFlags && text == m_extraText) return;
    m_extraTextFlags = flags;
    m_extraText = text;
    UpdateFaces();
}

wxBitmap TvCcBitmapButton::GetGivenBitmap(State state) const {
    const auto given = m_givenImages.find(state);
    return given == m_givenImages.end() ? wxBitmap() : given->second;
}

void TvCcBitmapButton::SetLabel(const wxString& label) {
    // An empty label counts as a label too: the flag is never turned off again.
    m_hasLabel = true;
    if (GetWindowStyleFlag() & wxBU_NOTEXT) {
        SetWindowStyleFlag(GetWindowStyleFlag() & ~static_cast<long>(wxBU_NOTEXT));
    }
    // The label is drawn into the faces; the native button gets none beside them.
    wxControl::SetLabel(label);
    UpdateBitmapPosition();
    UpdateFaces();
}

bool TvCcBitmapButton::Enable(bool enable) {
    const bool changed = wxBitmapButton::Enable(enable);
    // A repaint is enough, as the native button already holds the disabled face.
    if (changed) Refresh();
    return changed;
}

void TvCcBitmapButton::SetWindowStyleFlag(long style) {
    wxBitmapButton::SetWindowStyleFlag(style);
    UpdateBitmapPosition();
    UpdateFaces();
}

void TvCcBitmapButton::UpdateBitmapPosition() {
    // GTK knows no centred position (wxALL); the faces place the image themselves anyway.
    const long alignment = GetWindowStyleFlag() & kAlignment;
    // The tests are for equality: with no alignment bit, or with two such as left and top, the
    // native position stays as it was.
    if (alignment == wxBU_LEFT) DoSetBitmapPosition(wxLEFT);
    if (alignment == wxBU_TOP) DoSetBitmapPosition(wxTOP);
    if (alignment == wxBU_RIGHT) DoSetBitmapPosition(wxRIGHT);
    if (alignment == wxBU_BOTTOM) DoSetBitmapPosition(wxBOTTOM);
}

void TvCcBitmapButton::DoSetBitmap(const wxBitmapBundle& bundle, State state) {
    const wxBitmap bitmap = bundle.IsOk() ? bundle.GetBitmap(wxDefaultSize) : wxBitmap();
    m_givenImages[state] = bitmap;
    if (state == State_Normal) {
        // The grey, washed image stands in when no disabled image was given. It is made from the
        // normal image, so it changes with that one alone.
        m_disabledImage = bitmap.IsOk() ? wxBitmap(bitmap.ConvertToImage()
                                                       .ConvertToGreyscale(0.299, 0.587, 0.114)
                                                       .ConvertToDisabled(225))
                                        : bitmap;
    }
    UpdateFaces();
}

wxBitmap TvCcBitmapButton::DoGetBitmap(State state) const {
    const wxBitmap given = GetGivenBitmap(state);
    if (state == State_Disabled && !given.IsOk()) return m_disabledImage;
    return given;
}

void TvCcBitmapButton::Select() {
    // A second call would save the selected look as the original images, and Deselect could not
    // bring those back.
    if (m_selected) return;
    UpdateLock lock(*this);
    m_selected = true;
    m_savedNormal = GetGivenBitmap(State_Normal);
    m_savedFocused = GetGivenBitmap(State_Focused);
    m_savedPressed = GetGivenBitmap(State_Pressed);
    m_savedCurrent = GetGivenBitmap(State_Current);
    // Without a pressed image the normal one stays, so the selection does not change the picture.
    const wxBitmap shown = m_savedPressed.IsOk() ? m_savedPressed : m_savedNormal;
    DoSetBitmap(shown, State_Normal);
    DoSetBitmap(shown, State_Focused);
    DoSetBitmap(shown, State_Current);
    Refresh();
}

void TvCcBitmapButton::Deselect() {
    if (!m_selected) return;
    UpdateLock lock(*this);
    m_selected = false;
    // The pressed image needs no restoring, because Select did not replace it.
    DoSetBitmap(m_savedNormal, State_Normal);
    DoSetBitmap(m_savedFocused, State_Focused);
    DoSetBitmap(m_savedCurrent, State_Current);
    Refresh();
}

void TvCcBitmapButton::SetBoldLabel(bool bold) {
    if (bold == m_boldLabel) return;
    m_boldLabel = bold;
    UpdateFaces();
}

void TvCcBitmapButton::SetWholeWordLabel(bool whole) {
    if (whole == m_wholeWordLabel) return;
    m_wholeWordLabel = whole;
    UpdateFaces();
}

bool TvCcBitmapButton::SetFont(const wxFont& font) {
    const bool changed = wxBitmapButton::SetFont(font);
    if (changed) UpdateFaces();
    return changed;
}

wxString TvCcBitmapButton::WrapLabel(wxDC& dc, int width) const {
    const TvCcWrapFlags flags =
        m_wholeWordLabel ? TvCcWrapFlags_e::kWholeWords : TvCcWrapFlags_e::kNone;
    // A negative width would turn into a huge unsigned one and the text would not wrap at all.
    return TvCcWrapText(&dc, GetLabel(), static_cast<unsigned>(std::max(width, 0)), flags);
}

wxSize TvCcBitmapButton::GetFaceSize() const {
    const long alignment = GetWindowStyleFlag() & kAlignment;
    return alignment == wxBU_LEFT || alignment == wxBU_RIGHT ? GetBestSize() : GetSize();
}

wxString TvCcBitmapButton::GetShownLabel() const {
    if (!m_hasLabel) return wxString();
    wxClientDC dc(const_cast<TvCcBitmapButton*>(this));
    dc.SetFont(GetLabelFont(0));
    const wxSize size = GetFaceSize();
    // Whether one line fits is measured in the font shown, but the wrapping is done in bold. The
    // line breaks of a wrapped label thus stay put when the bold label is switched.
    if (dc.GetTextExtent(GetLabel()).x <= size.x) return GetLabel();
    dc.SetFont(GetLabelFont(2));
    return WrapLabel(dc, size.x);
}

wxSize TvCcBitmapButton::GetLabelSize() const {
    if (!m_hasLabel) return wxSize(0, 0);
    wxClientDC dc(const_cast<TvCcBitmapButton*>(this));
    dc.SetFont(GetFont());
    return dc.GetMultiLineTextExtent(GetLabel()) + wxSize(0, 10);
}

wxFont TvCcBitmapButton::GetLabelFont(int mode) const {
    wxFont font = GetFont();
    if (mode == 2 || (mode == 0 && m_boldLabel)) font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

wxSize TvCcBitmapButton::GetWrappedLabelSize(wxWindow* button, int mode) const {
    if (!button) return wxSize(0, 0);
    wxClientDC dc(button);
    dc.SetFont(GetLabelFont(2));
    // The text and fonts are this button's; the width alone comes from the one passed in. Wrapping
    // comes before the mode's font is selected, so that the breaks follow the bold font in each
    // mode.
    const wxString wrapped = WrapLabel(dc, button->GetClientSize().x);
    dc.SetFont(GetLabelFont(mode));
    return dc.GetMultiLineTextExtent(wrapped);
}

// A 40 by 40 image gives 48 by 48. A label with a text of 50 by 16 counts as 50 by 26: above or
// below the image it makes 48 by 74, with the width not widened for the text, and beside it 98 by
// 48.
wxSize TvCcBitmapButton::DoGetBestSize() const {
    const wxBitmap normal = DoGetBitmap(State_Normal);
    wxSize best = normal.IsOk() ? normal.GetSize() : wxSize(0, 0);
    best += wxSize(2 * kFacePadding, 2 * kFacePadding);
    if (!m_hasLabel) return best;
    const long alignment = GetWindowStyleFlag() & kAlignment;
    const wxSize label = GetLabelSize();
    if (alignment == wxBU_TOP || alignment == wxBU_BOTTOM) best.y += label.y;
    if (alignment == wxBU_RIGHT || alignment == wxBU_LEFT) {
        best.x += label.x;
        best.y = std::max(best.y, label.y);
    }
    return best;
}

// A new property that alters the drawing must be added here and to the source built in
// UpdateFaces; otherwise changing it leaves the old faces on show.
bool TvCcBitmapButton::FaceSource::operator==(const FaceSource& other) const {
    // The image held here keeps its data alive, so the same data means the same image.
    return image.IsSameAs(other.image) && size == other.size && label == other.label &&
           extraText == other.extraText && extraTextFlags == other.extraTextFlags &&
           style == other.style && font == other.font && background == other.background &&
           hasLabel == other.hasLabel && boldLabel == other.boldLabel &&
           wholeWordLabel == other.wholeWordLabel;
}

wxVisualAttributes TvCcBitmapButton::GetDefaultAttributes() const {
    if (m_defaultAttributes) return *m_defaultAttributes;
    const wxVisualAttributes attributes = wxBitmapButton::GetDefaultAttributes();
    // Before the native button exists there is nothing of its own to keep.
    if (GetHandle() != nullptr) m_defaultAttributes = attributes;
    return attributes;
}

void TvCcBitmapButton::OnSysColourChanged(wxSysColourChangedEvent& event) {
    event.Skip();
    m_defaultAttributes.reset();
    // A new theme may leave the compared properties equal, and UpdateFaces would then return
    // early; forgetting the shown faces makes it draw.
    m_shownFaces.reset();
    UpdateFaces();
}

void TvCcBitmapButton::OnSize(wxSizeEvent& event) {
    event.Skip();
    UpdateFaces();
}

void TvCcBitmapButton::UpdateFaces() {
    // Also clears the flag when no lock is held, so that a later lock does not draw for a change
    // already shown.
    m_facesPending = m_updateLocks > 0;
    if (m_facesPending) return;
    GtkWidget* widget = static_cast<GtkWidget*>(GetHandle());
    // Before Create there is no widget. The setters' values stay in the members, and a later call
    // draws from them.
    if (!widget || !GTK_IS_BUTTON(widget)) return;
    if (!m_styled) {
        StyleNativeButton(widget);
        m_styled = true;
        // The native style has just changed, so attributes kept from before are stale. This comes
        // before the source is built, since the font and background read there can come from the
        // defaults.
        m_defaultAttributes.reset();
    }
    const FaceSource source{DoGetBitmap(State_Normal),
                            GetFaceSize(),
                            GetLabel(),
                            m_extraText,
                            m_extraTextFlags,
                            GetWindowStyleFlag(),
                            GetFont(),
                            GetBackgroundColour(),
                            m_hasLabel,
                            m_boldLabel,
                            m_wholeWordLabel};
    const wxBitmap pressedImage = DoGetBitmap(State_Pressed);
    // The selection and the pressed image are compared outside the source, which the disabled face
    // shares: a new pressed image alone does not make that face be drawn again.
    if (m_shownFaces && m_shownFaces->source == source && m_shownFaces->selected == m_selected &&
        m_shownFaces->pressedImage.IsSameAs(pressedImage))
        return;
    wxBitmap normal;
    wxBitmap pressed;
    wxBitmap disabled;
    {
        // The block ends before the faces are handed over, so OnEndPaint runs right after the
        // drawing.
        PaintScope scope(*this);
        normal = RenderFace(false, true);
        pressed = RenderFace(true, true);
        // Washing the image is pixel work: the face is drawn once per source.
        if (!m_disabledFace.IsOk() || !(source == m_disabledFaceSource)) {
            m_disabledFace = RenderFace(false, false);
            m_disabledFaceSource = source;
        }
        disabled = m_disabledFace;
    }
    if (normal.IsOk()) {
        for (State state : {State_Normal, State_Current, State_Focused}) {
            // The qualified call matters: the override would store the face as a given image and
            // call UpdateFaces again.
            wxBitmapButton::DoSetBitmap(normal, state);
        }
        wxBitmapButton::DoSetBitmap(pressed, State_Pressed);
        wxBitmapButton::DoSetBitmap(disabled, State_Disabled);
        // Recorded just for faces that were handed over; after a drawing without a valid result
        // the next call does not take these for shown.
        m_shownFaces = ShownFaces{source, pressedImage, m_selected};
    }
    Refresh();
}
