#include "wxUI/controls/ordered_handlers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Entry {
    TvCcOrderedHandlers::Token token = 0;
    TvCcOrderedHandlers::Handler handler;
    bool removed = false;
};

class HandlerList;
using Key = std::pair<wxEvtHandler const*, wxEventType>;

// The lists by window and type. A list leaves with the wx handler that owns it, that is with
// its window's dynamic event table, before the window's memory can be reused.
// Never destroyed: windows may outlive the program's static objects.
std::map<Key, HandlerList*>& Lists() {
    static auto* const lists = new std::map<Key, HandlerList*>;
    return *lists;
}

class HandlerList : public std::enable_shared_from_this<HandlerList> {
public:
    explicit HandlerList(Key key) : m_key(key) { Lists()[key] = this; }
    ~HandlerList() { Lists().erase(m_key); }
    HandlerList(HandlerList const&) = delete;
    HandlerList& operator=(HandlerList const&) = delete;

    void Add(std::shared_ptr<Entry> entry, TvCcOrderedHandlers::Placement placement) {
        if (placement == TvCcOrderedHandlers::kFront)
            m_entries.insert(m_entries.begin(), std::move(entry));
        else
            m_entries.push_back(std::move(entry));
    }

    bool Remove(TvCcOrderedHandlers::Token token) {
        auto const found =
            std::find_if(m_entries.begin(), m_entries.end(),
                         [token](auto const& entry) { return entry->token == token; });
        if (found == m_entries.end()) return false;
        (*found)->removed = true;
        m_entries.erase(found);
        return true;
    }

    std::size_t Count() const { return m_entries.size(); }

    void Dispatch(wxEvent& event) {
        std::shared_ptr<HandlerList> const keep = shared_from_this();
        std::vector<std::shared_ptr<Entry>> const entries = m_entries;
        bool ran = false;
        for (auto const& entry : entries) {
            if (entry->removed) continue;
            ran = true;
            event.Skip(false);
            entry->handler(event);
            if (!event.GetSkipped()) return;
        }
        if (!ran) event.Skip();
    }

private:
    Key m_key;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

HandlerList* Find(wxEvtHandler& window, wxEventType type) {
    auto const found = Lists().find(Key(&window, type));
    return found != Lists().end() ? found->second : nullptr;
}

}  // namespace

TvCcOrderedHandlers::Token TvCcOrderedHandlers::Add(wxEvtHandler& window, wxEventType type,
                                                    Handler handler, Placement placement) {
    static Token lastToken = 0;
    HandlerList* list = Find(window, type);
    if (list == nullptr) {
        auto const made = std::make_shared<HandlerList>(Key(&window, type));
        window.Bind(wxEventTypeTag<wxEvent>(type),
                    [made](wxEvent& event) { made->Dispatch(event); });
        list = made.get();
    }
    auto entry = std::make_shared<Entry>();
    entry->token = ++lastToken;
    entry->handler = std::move(handler);
    list->Add(std::move(entry), placement);
    return lastToken;
}

bool TvCcOrderedHandlers::Remove(wxEvtHandler& window, wxEventType type, Token token) {
    HandlerList* const list = Find(window, type);
    return list != nullptr && list->Remove(token);
}

std::size_t TvCcOrderedHandlers::Count(wxEvtHandler& window, wxEventType type) {
    HandlerList const* const list = Find(window, type);
    return list != nullptr ? list->Count() : 0;
}
