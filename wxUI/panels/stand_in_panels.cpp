#include "wxUI/panels/stand_in_panels.h"

wxIMPLEMENT_ABSTRACT_CLASS(PdStandInPanel, Base4Panels);

namespace {

char const* Flag(bool value) { return value ? "(true)" : "(false)"; }

}  // namespace

void PdStandInPanel::PreInitialize() {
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

// Each in a namespace of its own, so that the panel's real class can take the global name.
namespace pd_stand_in {

#define PD_STAND_IN_PANEL(Name)                \
    class Name final : public PdStandInPanel { \
        wxDECLARE_DYNAMIC_CLASS_NO_COPY(Name); \
                                               \
    public:                                    \
        Name() = default;                      \
    };                                         \
    wxIMPLEMENT_DYNAMIC_CLASS(Name, PdStandInPanel);
#include "wxUI/panels/stand_in_panels.def"
#undef PD_STAND_IN_PANEL

}  // namespace pd_stand_in

std::size_t PdStandInPanelCount() {
    std::size_t count = 0;
#define PD_STAND_IN_PANEL(Name) ++count;
#include "wxUI/panels/stand_in_panels.def"
#undef PD_STAND_IN_PANEL
    return count;
}
