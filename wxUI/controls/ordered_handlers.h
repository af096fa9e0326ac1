#pragma once
// The ordered handlers of a window's events. wx runs a window's dynamic handlers in the order it
// keeps them, which callers cannot change; here one wx handler per (window, event type) feeds a
// list of our own, where a handler can go first or last and leaves again by its token. Between
// the entries wx's own rule holds: each runs with the event not skipped, and one that does not
// skip it stops the rest. The skip state of the last entry that ran goes back to wx, so the
// window's other handlers run when every entry skipped.
//
// A handler may add and remove handlers, or destroy other windows, while the event runs: the
// entries of one event are fixed when it arrives, and one removed meanwhile no longer runs.
// The list goes with the window.

#include <wx/event.h>

#include <cstdint>
#include <functional>

class TvCcOrderedHandlers {
public:
    using Token = std::uint64_t;  // 0 names no handler
    using Handler = std::function<void(wxEvent&)>;
    enum Placement { kFront, kBack };

    // Adds the handler of the window's events of the type (any id); its token.
    static Token Add(wxEvtHandler& window, wxEventType type, Handler handler, Placement placement);
    // Removes the handler; false when the window holds no handler of the token for the type.
    [[nodiscard]] static bool Remove(wxEvtHandler& window, wxEventType type, Token token);
    // The handlers the window holds for the type.
    static std::size_t Count(wxEvtHandler& window, wxEventType type);
};
