#pragma once
// The per-page tab panel's list of tab pages, drawn as a small tree: each row is a page that
// involves tab paper or a tab sheet inserted before or after it, with the page's number, a
// trunk joining the pages, and a sheet icon under the column of its tab tray. Several rows can
// be selected. The list has no data of its own: it reads what it draws from its parent (a
// PdCcTabListParent) at every paint. While the settings do not allow tabs at all, every row that
// is not selected is painted red.

#include <wx/vlbox.h>
#include <wx/xrc/xmlres.h>

class PdCcTabListBox : public wxVListBox {
public:
    PdCcTabListBox();

    // Takes effect at the next paint.
    void SetTabsAllowed(bool allowed) { m_tabsAllowed = allowed; }
    // The list's own keys (current row, selection by Space, Home, End, arrows and page keys)
    // for a key event that the parent received.
    void ProcessKeyDown(wxKeyEvent& event) { OnKeyDown(event); }

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }

    static constexpr int kRowHeight = 31;

protected:
    // Reads the parent's tray columns into the list's client coordinates for the rows drawn
    // next; every paint starts with it.
    void ReadTabColumns() const;

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t) const override { return kRowHeight; }
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;

private:
    void OnPaintStart(wxPaintEvent& event);

    bool m_tabsAllowed = false;
    // The two tray columns' x, read once per paint: each read asks the X server.
    mutable int m_column1 = 0;
    mutable int m_column2 = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcTabListBox);
};

// Creates "PdCcTabListBox" nodes (or their subclass) with a themed border in place of the
// layout's; knows the style "wxLB_MULTIPLE".
class PdCcTabListBoxXmlHandler : public wxXmlResourceHandler {
public:
    PdCcTabListBoxXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcTabListBoxXmlHandler);
};
