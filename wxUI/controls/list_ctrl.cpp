/*
 * Implements the window side of the list: creation, font, text measuring, the events it sends and
 * its reaction to changed rows and columns, together with the XRC handler that creates lists from
 * resources. The model calls the virtual methods here when it needs a text width, has an event to
 * report or has changed its rows or columns. Since several of them can run before the window
 * exists, they test GetHandle() before they measure or scroll.
 */
#include "wxUI/controls/list_ctrl.h"

#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <algorithm>

#include "wxUI/controls/list_editor.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcListCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcListCtrlXmlHandler, wxXmlResourceHandler);

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcListCtrl, wxPanel)
    EVT_PAINT(TvCcListCtrl::OnPaint)
    EVT_LEFT_DOWN(TvCcListCtrl::OnLeftDown)
    EVT_LEFT_UP(TvCcListCtrl::OnLeftUp)
    EVT_LEFT_DCLICK(TvCcListCtrl::OnLeftDoubleClick)
    EVT_MOTION(TvCcListCtrl::OnMotion)
    EVT_LEAVE_WINDOW(TvCcListCtrl::OnLeaveWindow)
    EVT_MOUSE_CAPTURE_LOST(TvCcListCtrl::OnCaptureLost)
    EVT_SET_FOCUS(TvCcListCtrl::OnFocusChange)
    EVT_KILL_FOCUS(TvCcListCtrl::OnFocusChange)
    EVT_KEY_DOWN(TvCcListCtrl::OnKeyDown)
    EVT_SCROLLWIN(TvCcListCtrl::OnScroll)
    EVT_MOUSEWHEEL(TvCcListCtrl::OnMouseWheel)
    EVT_SIZE(TvCcListCtrl::OnSize)
wxEND_EVENT_TABLE()
    // clang-format on

    TvCcListCtrl::TvCcListCtrl() = default;

TvCcListCtrl::~TvCcListCtrl() {
    // Marks the list as going, so that an open edit ends without events.
    SendDestroyEvent();
    if (m_currentEditor != nullptr) m_currentEditor->Finish();
    // This pointer owns nothing; the wrappers belong to m_editors. It is cleared first so that it
    // never points to a deleted wrapper.
    m_currentEditor = nullptr;
    m_editors.clear();
}

bool TvCcListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name) {
    constexpr long kForced = wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS;
    style = (style & ~(wxBORDER_MASK | kForced)) | kForced | wxBORDER_THEME;
    const bool created = wxPanel::Create(parent, id, position, size, style, name);
    if (!created) return false;
    for (const auto& type : {TVCC_EVT_LIST_TEXT_EDIT_STARTED, TVCC_EVT_LIST_TEXT_EDIT_KEY_UP,
                             TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, TVCC_EVT_LIST_TEXT_EDIT_DONE}) {
        Bind(type, &TvCcListCtrl::OnAutoTextEditEvent, this);
    }
    Bind(TVCC_EVT_LIST_DELETE_LATER, &TvCcListCtrl::OnDeleteLater, this);
    SetBackgroundColour(GetBackgroundColour());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxFont font = wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT);
    // The system font's face in the parent's point size, or 12 points without a parent. If there
    // is no valid system font, the next line takes the parent's font whole.
    if (font.IsOk()) font.SetPointSize(parent != nullptr ? parent->GetFont().GetPointSize() : 12);
    SetFont(font.IsOk() || parent == nullptr ? font : parent->GetFont());
    OnRowsChanged();
    OnColumnsChanged();
    ShowHeader(true);
    SetGridLines(true);
    return created;
}

bool TvCcListCtrl::SetFont(const wxFont& font) {
    // False from the base class means that the font was not changed, so the heights derived from
    // it still hold.
    if (!wxPanel::SetFont(font)) return false;
    SetFontPixelHeight(GetFont().GetPixelSize().GetHeight());
    if (GetHandle() != nullptr) UpdateScroll();
    return true;
}

std::int64_t TvCcListCtrl::MeasureTextWidth(const wxString& text, bool bold, bool italic) const {
    if (GetHandle() == nullptr || text.empty()) return 0;
    wxFont font = GetFont();
    if (bold) font.MakeBold();
    if (italic) font.MakeItalic();
    // Each line is drawn on its own, so the widest one counts. A very long line is measured in
    // pieces: the toolkit's extents overflow past about two million pixels.
    constexpr std::size_t kPiece = 4096;
    std::int64_t widest = 0;
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        std::int64_t width = 0;
        // Ends early once the line is wider than kMaxColumnWidth, so the result for such a line
        // can be less than its full width. A line of 10000 characters is measured as 4096, 4096
        // and 1808.
        for (std::size_t start = 0; start < line.length() && width <= kMaxColumnWidth;
             start += kPiece) {
            int pieceWidth = 0;
            int pieceHeight = 0;
            GetTextExtent(line.Mid(start, kPiece), &pieceWidth, &pieceHeight, nullptr, nullptr,
                          &font);
            width += pieceWidth;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

// Queued, so handlers run later from the event loop and not inside the change of selection. The
// sorted and toggled events below are processed at once, before their senders return.
void TvCcListCtrl::PostSelectionChanged() {
    wxCommandEvent event(TVCC_EVT_LIST_SELECTION_CHANGED, GetId());
    event.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(event);
}

void TvCcListCtrl::SendSorted(std::uint64_t column) {
    TvCcListCtrlEvent event(TVCC_EVT_LIST_SORTED, kNone, static_cast<std::uintptr_t>(column));
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void TvCcListCtrl::SendToggled(std::uint64_t row, std::uint64_t column) {
    TvCcListCtrlEvent event(TVCC_EVT_LIST_TOGGLED, row, static_cast<std::uintptr_t>(column));
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void TvCcListCtrl::OnRowsChanged() {
    // Comes before the model's own update, so that the editor is gone, its text dropped, before
    // anything is laid out for the new rows.
    EndEdit(EditEnd::kCancel);
    TvCcListModel::OnRowsChanged();
}

void TvCcListCtrl::OnColumnsChanged() {
    TvCcListModel::OnColumnsChanged();
    // Narrower columns end an offset for good; a size event only passes it by.
    if (GetHandle() != nullptr) {
        const std::int64_t end = GetShownColumnsWidth() - GetClientSize().x;
        // Lowers the offset to the new end but never raises it. With 500 pixels of columns in a
        // client width of 300 the end is 200: an offset of 250 becomes 200, one of 120 stays.
        // Columns that all fit give a negative end and so 0. The inner max keeps the upper bound
        // from falling below the lower one, which std::clamp requires.
        m_horizontalOffset =
            static_cast<int>(std::clamp<std::int64_t>(end, 0, std::max(m_horizontalOffset, 0)));
    }
    UpdateHorizontalScrollbar();
}

// ---------------------------------------------------------------------------------------------
// TvCcListCtrlXmlHandler

TvCcListCtrlXmlHandler::TvCcListCtrlXmlHandler() { AddWindowStyles(); }

bool TvCcListCtrlXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "TvCcListCtrl"); }

wxObject* TvCcListCtrlXmlHandler::DoCreateResource() {
    // Uses the instance the loader passes in, if there is one, and creates a TvCcListCtrl
    // otherwise; this is how a subclass gets its own object.
    XRC_MAKE_INSTANCE(list, TvCcListCtrl)
    // Fails only without a parent, which the loader gives every child.
    (void)list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style", 0),
                       GetName());
    // Applies the standard window properties, which need the window that Create has made.
    SetupWindow(list);
    return list;
}
