#pragma once
// The world of the bound controls' tests: a real application with its rules and localisation
// tables, on the wx side of its UI, in a temporary configuration home, and a shown frame.

#include <wx/stattext.h>

#include <list>
#include <memory>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/setting_values.h"
#include "wxUI/binding/bindable.h"
#include "wxUI/binding/wx_app_ui.h"
#include "wxUI/testing/gui_harness.h"

// UiT is the application's user interface: PdWxAppUi, or one that also has a main window.
template <typename UiT>
class PdBoundFrameTestOf : public guitest::FrameTest {
protected:
    PdBoundFrameTestOf() {
        ui.SetApp(&app);
        app.GetPrinterId() = "q";
        app.SetConfigNames("App", "Vendor", "", 1);
    }

    PdCoreData& Record() { return app.GetCoreData(); }
    // An enumerated setting gives its own enumerator, any other its number.
    template <typename Dt>
    auto ValueOf() {
        PdCoreData& record = Record();
        if constexpr (PdEnumerated<Dt>) {
            return record.Member<Dt>().Enum();
        } else {
            return static_cast<unsigned long>(record.Member<Dt>().Val());
        }
    }
    wxStaticText* NewLabel(wxPoint at) { return new wxStaticText(Panel(), wxID_ANY, "label", at); }
    // The core-data registrations whose listener names the window.
    std::size_t ListenersOf(wxWindow const* window) const {
        std::size_t count = 0;
        for (auto const& entry : app.GetCoreDataListenerEntries())
            if (entry.Valid() && entry.listener->HasTargetObject(window)) ++count;
        return count;
    }

    // Hands one update to every listener whose target is the window or one of its children, as
    // the dispatch would.
    void Announce(wxWindow* window, unsigned flags, std::list<unsigned long> const& values = {}) {
        std::vector<TvSharedPointer<CoreDataListener>> listeners;
        for (auto const& entry : app.GetCoreDataListenerEntries()) {
            if (!entry.Valid()) continue;
            bool inside = entry.listener->HasTargetObject(window);
            for (wxWindow* child : window->GetChildren())
                inside = inside || entry.listener->HasTargetObject(child);
            if (inside) listeners.push_back(entry.listener);
        }
        for (auto const& listener : listeners)
            listener->OnCoreDataUpdate(PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(flags)),
                                       values);
    }

    UiT ui;
    PrinterDriverApp app{ui};
};
using BoundFrameTest = PdBoundFrameTestOf<PdWxAppUi>;

// Counts the window's events of the type that reach a handler behind every other.
inline std::shared_ptr<int> CountEvents(wxEvtHandler& window, wxEventType type) {
    auto count = std::make_shared<int>(0);
    TvCcOrderedHandlers::Add(
        window, type,
        [count](wxEvent& event) {
            ++*count;
            event.Skip();
        },
        TvCcOrderedHandlers::kBack);
    return count;
}

// A listener that notes every update of its setting, for order checks.
class ProbeListener final : public CoreDataListener {
public:
    explicit ProbeListener(std::shared_ptr<std::vector<unsigned>> log) : m_log(std::move(log)) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
        m_log->push_back(flags.Get());
    }

private:
    std::shared_ptr<std::vector<unsigned>> m_log;
};
