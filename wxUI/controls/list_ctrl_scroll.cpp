// The list's scroll bars (vertical by rows, horizontal by pixels), their events, the wheel, and
// the update lock that defers refreshes and scroll-bar calls.
#include <algorithm>
#include <limits>

#include "wxUI/controls/list_ctrl.h"

namespace {

// Unlike the geometry code's clamp this one stops at 0, since the results serve as scroll-bar
// widths and ranges.
int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Update lock

void TvCcListCtrl::UpdateLock::Lock(TvCcListCtrl* list) {
    // Locking the same list again changes nothing, so one lock object counts at most once per
    // list. Another list, or null, first releases the one held.
    if (list == m_list) return;
    Release();
    m_list = list;
    if (m_list != nullptr) ++m_list->m_deferred.lockCount;
}

void TvCcListCtrl::UpdateLock::Release() {
    if (m_list == nullptr) return;
    TvCcListCtrl* list = m_list;
    // Cleared before any call into the list, so a nested or repeated Release finds nothing to do.
    m_list = nullptr;
    // Runs while this lock still counts, so the scroll-bar change is recorded and applied together
    // with the rest.
    list->UpdateVerticalScrollbar();
    // Locks nest: with two held, the first release takes the count from 2 to 1 and applies
    // nothing; the second reaches 0 and replays.
    if (list->m_deferred.lockCount > 0 && --list->m_deferred.lockCount == 0) {
        list->ApplyDeferredUpdates();
    }
}

void TvCcListCtrl::ApplyDeferredUpdates() {
    // The record is copied and reset before the replay, so calls made during it do not mix with
    // the old entries.
    const DeferredUpdate deferred = m_deferred;
    m_deferred = DeferredUpdate();
    // Kind 0 means nothing was recorded, 1 a full scroll-bar call, 2 a position alone.
    const auto perform = [this](int orientation, const PendingScrollbar& call) {
        if (call.kind == 1) SetScrollbar(orientation, call.position, call.thumb, call.range);
        if (call.kind == 2) SetScrollPos(orientation, call.position);
    };
    perform(wxHORIZONTAL, deferred.horizontal);
    std::uint64_t target = 0;
    // A pending target row takes precedence over the recorded vertical bar values, which are then
    // dropped.
    if (GetTopRowTarget(target)) {
        SetTopRow(target);
    } else {
        perform(wxVERTICAL, deferred.vertical);
    }
    if (deferred.refresh) Refresh(deferred.erase);
}

// Returns null for any other orientation; the setters and getters then go straight to the panel.
TvCcListCtrl::PendingScrollbar* TvCcListCtrl::Pending(int orientation) {
    if (orientation == wxHORIZONTAL) return &m_deferred.horizontal;
    if (orientation == wxVERTICAL) return &m_deferred.vertical;
    return nullptr;
}

const TvCcListCtrl::PendingScrollbar* TvCcListCtrl::Pending(int orientation) const {
    return const_cast<TvCcListCtrl*>(this)->Pending(orientation);
}

void TvCcListCtrl::Refresh(bool eraseBackground, const wxRect* rect) {
    if (!IsUpdateLocked()) {
        wxPanel::Refresh(eraseBackground, rect);
        return;
    }
    // The whole window is repainted once the lock goes.
    m_deferred.refresh = true;
    // Once one caller has asked for erasing, later calls without it do not take that back.
    m_deferred.erase = m_deferred.erase || eraseBackground;
}

void TvCcListCtrl::SetScrollbar(int orientation, int position, int thumb, int range, bool refresh) {
    PendingScrollbar* pending = Pending(orientation);
    // A later full call replaces what was recorded for this bar, but a refresh asked for earlier
    // is kept.
    if (IsUpdateLocked() && pending != nullptr) {
        *pending = {1, position, thumb, range};
        m_deferred.refresh = m_deferred.refresh || refresh;
        return;
    }
    // Updated only when the call really reaches the bar; a deferred call leaves the flags alone
    // until the replay.
    if (orientation == wxHORIZONTAL) m_horizontalShown = thumb < range;
    if (orientation == wxVERTICAL) m_verticalShown = thumb < range;
    wxPanel::SetScrollbar(orientation, position, thumb, range, refresh);
}

void TvCcListCtrl::SetScrollPos(int orientation, int position, bool refresh) {
    PendingScrollbar* pending = Pending(orientation);
    if (IsUpdateLocked() && pending != nullptr) {
        // After a recorded full call only its position changes: position 5, thumb 10, range 100
        // followed by SetScrollPos(8) replays as 8, 10, 100. Otherwise the entry becomes
        // position-only.
        pending->position = position;
        if (pending->kind == 0) pending->kind = 2;
        m_deferred.refresh = m_deferred.refresh || refresh;
        return;
    }
    wxPanel::SetScrollPos(orientation, position, refresh);
}

int TvCcListCtrl::GetScrollPos(int orientation) const {
    const PendingScrollbar* pending = Pending(orientation);
    // Under the lock the requested position is reported, so geometry computed meanwhile agrees
    // with what the replay will set.
    if (IsUpdateLocked() && pending != nullptr && pending->kind != 0) return pending->position;
    return GetHandle() != nullptr ? wxPanel::GetScrollPos(orientation) : 0;
}

int TvCcListCtrl::GetScrollThumb(int orientation) const {
    const PendingScrollbar* pending = Pending(orientation);
    // A position-only entry has no thumb or range, so for it the real bar is asked.
    if (IsUpdateLocked() && pending != nullptr && pending->kind == 1) return pending->thumb;
    return GetHandle() != nullptr ? wxPanel::GetScrollThumb(orientation) : 0;
}

int TvCcListCtrl::GetScrollRange(int orientation) const {
    const PendingScrollbar* pending = Pending(orientation);
    if (IsUpdateLocked() && pending != nullptr && pending->kind == 1) return pending->range;
    return GetHandle() != nullptr ? wxPanel::GetScrollRange(orientation) : 0;
}

// ---------------------------------------------------------------------------------------------
// Scroll-bar maintenance

void TvCcListCtrl::ApplyVerticalScrollbar(const ScrollbarValues& values) {
    if (GetHandle() == nullptr) return;
    SetScrollbar(wxVERTICAL, values.position, values.thumb, values.range, true);
    Refresh();
}

void TvCcListCtrl::UpdateHorizontalScrollbar() {
    if (GetHandle() == nullptr) return;
    const int client = GetClientSize().x;
    const int width = ToInt(GetShownColumnsWidth());
    // The offset asked for, not the bar's: a passing narrower layout must not lose it.
    const int position = std::clamp(m_horizontalOffset, 0, std::max(0, width - client));
    SetScrollbar(wxHORIZONTAL, position, client, width, true);
    Refresh();
}

void TvCcListCtrl::SetHorizontalOffset(int offset) {
    // Only the lower bound is applied to the stored offset; the upper one depends on the current
    // layout and is applied when the bar is updated.
    m_horizontalOffset = std::max(offset, 0);
    UpdateHorizontalScrollbar();
}

bool TvCcListCtrl::ScrollLines(int lines) { return ScrollRowLines(lines); }

bool TvCcListCtrl::ScrollPages(int pages) { return ScrollRowPages(pages); }

// ---------------------------------------------------------------------------------------------
// Events

void TvCcListCtrl::OnScroll(wxScrollWinEvent& event) {
    // An editor is placed at fixed client coordinates, so it is ended before the cells move under
    // it.
    EndEdit(EditEnd::kAsOnFocusLoss);
    if (event.GetOrientation() == wxVERTICAL) {
        ScrollVertically(event.GetEventType(), event.GetPosition());
    } else {
        ScrollHorizontally(event.GetEventType(), event.GetPosition());
    }
    // Repaints at once instead of waiting for the next paint event, so the rows follow a dragged
    // thumb.
    Update();
}

// Turns the scroll event into a new top row; the unit is a row, not a pixel. Event types not
// listed leave the view alone.
void TvCcListCtrl::ScrollVertically(wxEventType type, int position) {
    std::uint64_t row = GetTopRow();
    if (type == wxEVT_SCROLLWIN_TOP) {
        row = 0;
    } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
        row = GetLastRow(kAllRowsAndAppendRow);
    } else if (type == wxEVT_SCROLLWIN_LINEUP) {
        // At the first row the view stays.
        (void)GetPreviousRow(row, kShownRowsAndAppendRow);
    } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
        // At the last row the view stays.
        (void)GetNextRow(row, kShownRowsAndAppendRow);
    } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
        // The test for 0 keeps the unsigned row - 1 from wrapping round.
        row = row == 0 ? 0 : GetPageTop(row - 1);
    } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
        const std::uint64_t last = GetLastRowOnScreen();
        if (last == kNone) return;
        // The next page starts right after the last row on screen: with rows 10 to 19 showing, it
        // starts at 20.
        row = last + 1;
    } else if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) {
        const std::uint64_t shown = static_cast<std::uint64_t>(std::max(position, 0));
        // Without hidden rows the thumb position is the row index itself, which saves the walk.
        if (GetRowCount(kHiddenRows) == 0) {
            row = shown;
        } else {
            // The position counts shown rows.
            row = GetFirstRow(kShownRowsAndAppendRow);
            // With rows 1 and 2 hidden, position 2 goes from row 0 to 3 and then to 4. The walk
            // stops early when no further row is shown.
            for (std::uint64_t i = 0; i < shown && GetNextRow(row, kShownRowsAndAppendRow);) ++i;
        }
    } else {
        return;
    }
    SetTopRow(row);
}

// Works in pixels: a line step is one pixel and a page is the client width. With width 500 and
// client 400 the end is 100, so a page right from 50 stops at 100.
void TvCcListCtrl::ScrollHorizontally(wxEventType type, int position) {
    const int current = GetScrollPos(wxHORIZONTAL);
    const int client = GetClientSize().x;
    const int width = ToInt(GetShownColumnsWidth());
    const int end = std::max(0, width - client);
    int target = current;
    if (type == wxEVT_SCROLLWIN_TOP) {
        target = 0;
    } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
        target = end;
    } else if (type == wxEVT_SCROLLWIN_LINEUP) {
        target = std::max(current - 1, 0);
    } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
        target = std::min(current + 1, end);
    } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
        target = std::max(current - client, 0);
    } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
        target = std::min(current + client, end);
    } else if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) {
        target = std::clamp(position, 0, end);
    } else {
        return;
    }
    // The target starts from the bar's actual position and becomes the new remembered offset,
    // replacing one that the layout had cut short.
    SetHorizontalOffset(target);
}

void TvCcListCtrl::OnMouseWheel(wxMouseEvent& event) {
    EndEdit(EditEnd::kAsOnFocusLoss);
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        // Wheel movement on the other axis is left to further handlers, though the edit has
        // already been ended.
        event.Skip();
        return;
    }
    const int delta = event.GetWheelDelta();
    // Guards the division below.
    if (delta == 0) return;
    const int notches = event.GetWheelRotation() / delta;
    if (notches == 0) return;
    if (event.IsPageScroll()) {
        ScrollPages(-notches);
    } else {
        // Positive rotation means scrolling up, hence the sign: rotation 240 with delta 120 and 3
        // lines per action gives -6 lines. The product is formed in 64 bits so that it cannot
        // overflow before the clamp.
        const std::int64_t lines = std::int64_t{-notches} * event.GetLinesPerAction();
        // The lower bound is one above the smallest int, so the line count can still be negated
        // without overflow.
        ScrollLines(static_cast<int>(std::clamp<std::int64_t>(
            lines, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max())));
    }
}

void TvCcListCtrl::OnSize(wxSizeEvent& event) {
    UpdateScroll();
    // The client width limits the horizontal position, so it is clamped again here; a wider window
    // may lower it and a narrower one may restore the remembered offset.
    UpdateHorizontalScrollbar();
    event.Skip();
}
