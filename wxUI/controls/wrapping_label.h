#pragma once
// The label that check boxes and radio buttons wrap to the width the layout gives them: the
// full label, as the program set it, is held apart from the wrapped text shown, and the best size
// is always that of the full label.

#include <wx/event.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <string>

typedef struct _PangoFontDescription PangoFontDescription;

template <class Base>
class TvCcWrappingLabel : public Base {
public:
    TvCcWrappingLabel();
    ~TvCcWrappingLabel() override;

    // The full label; the control shows it wrapped at the next size event.
    void SetLabel(const wxString& label) override;
    // The shown label while wrapping runs, else the full label.
    wxString GetLabel() const override;
    bool SetFont(const wxFont& font) override;

protected:
    wxSize DoGetBestSize() const override;
    // Whether the size handler wraps; the radio button can turn it off.
    virtual bool WrapsLabel() const { return true; }

private:
    // A label given only at creation counts as the full label.
    const wxString& FullLabel() const;
    // The font the label is measured in, made again only when SetFont or the widget's style gave
    // another: wx's font asks the toolkit for the colours too and costs more than the wrap.
    const wxFont& LabelFont();
    void OnSize(wxSizeEvent& event);

    // The last wrap and what it was made of: layouts size the control again and again at the
    // same width, and measuring in a device context costs more than the rest of the layout.
    struct Wrap {
        wxString label;
        int width = 0;
        wxFont font;
        wxString text;
        int height = 0;
    };
    // The label wrapped to the width and its height, from the last wrap when nothing changed.
    const Wrap& WrapTo(int width);
    // The control's minimum width as the toolkit measures it with the text shown.
    int NativeWidth(const wxString& text);

    std::optional<Wrap> m_lastWrap;
    std::optional<wxFont> m_labelFont;
    // The style's font that m_labelFont was made for.
    PangoFontDescription* m_styledFont = nullptr;
    mutable wxString m_fullLabel;
    mutable bool m_hasFullLabel = false;
    bool m_wrapping = false;
};
