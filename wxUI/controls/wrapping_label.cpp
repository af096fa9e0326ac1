#include "wxUI/controls/wrapping_label.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/dc.h>
#include <wx/fontutil.h>
#include <wx/radiobut.h>

#include <algorithm>
#include <string>
#include <utility>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/measuring_dc.h"
#include "wxUI/controls/native_glue.h"
#include "wxUI/controls/style_key.h"
#include "wxUI/controls/window_helpers.h"

namespace {

// Clears a flag when the scope ends, by any path.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

}  // namespace

template <class Base>
TvCcWrappingLabel<Base>::TvCcWrappingLabel() {
    this->Bind(wxEVT_SIZE, &TvCcWrappingLabel::OnSize, this);
}

template <class Base>
const wxString& TvCcWrappingLabel<Base>::FullLabel() const {
    if (!m_hasFullLabel) {
        m_fullLabel = Base::GetLabel();
        m_hasFullLabel = true;
    }
    return m_fullLabel;
}

template <class Base>
void TvCcWrappingLabel<Base>::SetLabel(const wxString& label) {
    m_fullLabel = label;
    m_hasFullLabel = true;
    Base::SetLabel(label);
}

template <class Base>
wxString TvCcWrappingLabel<Base>::GetLabel() const {
    return m_wrapping ? Base::GetLabel() : FullLabel();
}

template <class Base>
bool TvCcWrappingLabel<Base>::SetFont(const wxFont& font) {
    m_labelFont.reset();
    const bool changed = Base::SetFont(font);
    TvCcForgetStyleFonts(this->GetHandle());
    return changed;
}

template <class Base>
const wxFont& TvCcWrappingLabel<Base>::LabelFont() {
    auto* const widget = static_cast<GtkWidget*>(this->GetHandle());
    if (widget == nullptr) return m_labelFont.emplace(this->GetFont());
    const PangoFontDescription* const styled = TvCcGetStyleFont(widget);
    if (m_labelFont && m_styledFont != nullptr && styled != nullptr &&
        pango_font_description_equal(styled, m_styledFont))
        return *m_labelFont;
    if (m_styledFont != nullptr) pango_font_description_free(m_styledFont);
    m_styledFont = styled != nullptr ? pango_font_description_copy(styled) : nullptr;
    if (this->m_font.IsOk() || styled == nullptr) return m_labelFont.emplace(this->GetFont());
    // The style's font, which wx's own default is: wx would compute the control's whole style
    // anew for it, the indicator's pictures too.
    wxNativeFontInfo info;
    info.description = pango_font_description_copy(styled);
    return m_labelFont.emplace(info);
}

template <class Base>
TvCcWrappingLabel<Base>::~TvCcWrappingLabel() {
    if (m_styledFont != nullptr) pango_font_description_free(m_styledFont);
}

template <class Base>
wxSize TvCcWrappingLabel<Base>::DoGetBestSize() const {
    if (m_wrapping) return Base::DoGetBestSize();
    auto* self = const_cast<TvCcWrappingLabel*>(this);
    const wxString shown = Base::GetLabel();
    const wxString full = FullLabel();
    if (shown == full) return Base::DoGetBestSize();
    // Measured anew each time (wx keeps the result until the next wrap): a width kept from
    // before the control took its place is a pixel or two short, and a layout given it wraps
    // the label inside its last word.
    self->Base::SetLabel(full);
    const wxSize best = Base::DoGetBestSize();
    self->Base::SetLabel(shown);
    return best;
}

template <class Base>
const typename TvCcWrappingLabel<Base>::Wrap& TvCcWrappingLabel<Base>::WrapTo(int width) {
    const wxFont& font = LabelFont();
    const wxString& label = FullLabel();
    if (m_lastWrap && m_lastWrap->width == width && m_lastWrap->label == label &&
        m_lastWrap->font == font)
        return *m_lastWrap;
    // The window's context for the wrap and its height; the size handler keeps the width past
    // the mark's. One of the control would take the control's colours and font, for each of
    // which wx computes the control's whole style anew.
    wxDC& dc = TvCcMeasuringDC(this);
    dc.SetFont(font);
    // The toolkit measures the shown lines in its own layout, at times a pixel wider than the
    // context does: the label is wrapped narrower by what the toolkit finds too wide.
    // Lines break between words only: a word wider than the room ends with an ellipsis instead
    // of going on, broken, on the next line.
    int room = width - TvCcGetMarkWidth(this);
    const auto wrap = [&] {
        return TvCcEllipsizeLines(
            &dc,
            TvCcWrapText(&dc, label, static_cast<unsigned>(room), TvCcWrapFlags_e::kWholeWords),
            room);
    };
    // A label the toolkit lays out within the room stays whole, whatever the context measures.
    wxString text =
        TvCcGetTextCellSize(this, label).x + TvCcGetMarkWidth(this) <= width ? label : wrap();
    for (int excess = NativeWidth(text) - width; excess > 0 && room > excess;
         excess = NativeWidth(text) - width) {
        room -= excess;
        const wxString narrower = wrap();
        if (narrower == text) break;
        text = narrower;
    }
    const int height = std::max(dc.GetMultiLineTextExtent(text).y, TvCcGetMarkHeight(this));
    return m_lastWrap.emplace(Wrap{label, width, font, text, height});
}

template <class Base>
int TvCcWrappingLabel<Base>::NativeWidth(const wxString& text) {
    auto* const widget = static_cast<GtkWidget*>(this->GetHandle());
    if (widget == nullptr) return 0;
    if (Base::GetLabel() != text) Base::SetLabel(text);
    int minimum = 0;
    gtk_widget_get_preferred_width(widget, &minimum, nullptr);
    return minimum;
}

template <class Base>
void TvCcWrappingLabel<Base>::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (m_wrapping || !WrapsLabel()) return;
    FlagScope scope(m_wrapping);
    const int width = this->GetSize().x;
    if (width <= TvCcGetMarkWidth(this)) return;
    // Wrapping measures in the widget, which then shows the last text it measured.
    const wxString shown = Base::GetLabel();
    const Wrap& wrap = WrapTo(width);
    const wxString& wrapped = wrap.text;
    const bool changed = shown != wrapped;
    if (Base::GetLabel() != wrapped) Base::SetLabel(wrapped);
    // The toolkit's height for the wrapped label holds its padding, which the text's lines lack;
    // a label left on one line keeps the toolkit's own height, which follows its font.
    const int height =
        wrapped == FullLabel() ? wxDefaultCoord : std::max(wrap.height, Base::DoGetBestSize().y);
    const wxSize minimum = this->GetMinSize();
    const bool relayout = changed || minimum.y != height;
    if (minimum.y != height) this->SetMinSize(wxSize(minimum.x, height));
    // From the event loop: a layout within this handler would size the control again inside
    // its own size event, which wx does not allow once a handler of it was unbound.
    if (relayout) this->CallAfter([this] { TvCcRelayout(this); });
    // The layout measured the wrapped label; later layouts ask for the full one again.
    if (changed) this->InvalidateBestSize();
}

template class TvCcWrappingLabel<wxCheckBox>;
template class TvCcWrappingLabel<wxRadioButton>;
