#include "wxUI/panels/stand_in_panels.h"

#include <array>
#include <utility>

#include "wxUI/panels/main_dialog.h"

wxIMPLEMENT_ABSTRACT_CLASS(PdStandInPanel, Base4Panels);

namespace {

// Makes the argument part of the recorded call, as in "RefreshPanel(true)".
char const* Flag(bool value) { return value ? "(true)" : "(false)"; }

}  // namespace

void PdStandInPanel::PreInitialize() {
    // Recorded before the base runs, here and in the other overrides, so calls the base makes in
    // turn are listed after the one that caused them.
    m_calls.push_back("PreInitialize");
    Base4Panels::PreInitialize();
}

void PdStandInPanel::Initialize() {
    m_calls.push_back("Initialize");
    Base4Panels::Initialize();
}

void PdStandInPanel::OnPanelLeave() {
    m_calls.push_back("OnPanelLeave");
    Base4Panels::OnPanelLeave();
}

void PdStandInPanel::RefreshPanel(bool firstTime) {
    m_calls.push_back(std::string("RefreshPanel") + Flag(firstTime));
    Base4Panels::RefreshPanel(firstTime);
}

void PdStandInPanel::OnCoreDataLoaded(bool loaded) {
    m_calls.push_back(std::string("OnCoreDataLoaded") + Flag(loaded));
    Base4Panels::OnCoreDataLoaded(loaded);
}

void PdStandInPanel::OnDialogClose() {
    m_calls.push_back("OnDialogClose");
    Base4Panels::OnDialogClose();
}

namespace {

// The stand-ins' class records by the row of the main dialog's table; null for a panel with a
// class of its own. Never freed: wx keeps them in its class table until the end.
std::array<wxClassInfo*, MainDialog::sc_nPanels> s_standIns{};

// A stand-in that answers to its panel's class name.
class NamedStandIn final : public PdStandInPanel {
public:
    explicit NamedStandIn(wxClassInfo* classInfo) : m_classInfo(classInfo) {}
    // Overridden so that wx's run-time type checks see the panel's own name, not PdStandInPanel.
    wxClassInfo* GetClassInfo() const override { return m_classInfo; }

private:
    wxClassInfo* m_classInfo;
};

// wx's constructor function takes no arguments, so the row is compiled into the function: each row
// has its own instance. It reads s_standIns when called, by which time the slot must be filled.
template <std::size_t Row>
wxObject* MakeStandIn() {
    return new NamedStandIn(s_standIns[Row]);
}

template <std::size_t... Rows>
constexpr std::array<wxObjectConstructorFn, sizeof...(Rows)> MakeConstructors(
    std::index_sequence<Rows...>) {
    // For three rows this gives MakeStandIn<0>, MakeStandIn<1> and MakeStandIn<2>, so the index
    // into the array equals the table row.
    return {&MakeStandIn<Rows>...};
}

}  // namespace

std::size_t PdRegisterStandInPanels() {
    // The static's initializer runs once; later calls return the same count and register nothing
    // again.
    static std::size_t const s_count = [] {
        constexpr auto kConstructors =
            MakeConstructors(std::make_index_sequence<MainDialog::sc_nPanels>());
        std::size_t count = 0;
        for (std::size_t row = 0; row < MainDialog::sc_nPanels; ++row) {
            wchar_t const* const name = MainDialog::kMainDialogPanels[row].szClassName;
            // A name wx already knows belongs to a real panel class, which keeps its row; the slot
            // stays null.
            if (wxClassInfo::FindClass(name) != nullptr) continue;
            // Constructing the record enters it in wx's class table, with PdStandInPanel as its
            // base class.
            s_standIns[row] = new wxClassInfo(name, wxCLASSINFO(PdStandInPanel), nullptr,
                                              sizeof(PdStandInPanel), kConstructors[row]);
            ++count;
        }
        return count;
    }();
    return s_count;
}
