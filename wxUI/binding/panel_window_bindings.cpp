// Windows of a panel that follow the state of settings without being bound to one: group boxes,
// buttons, pictures.

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/controls/window_helpers.h"

namespace {

bool IsUsable(wxWindow* window) { return window != nullptr && !window->IsBeingDeleted(); }

}  // namespace

Base4Panels::NeedUiUpdateData::NeedUiUpdateData(PrinterDriverApp* app,
                                                std::list<wxWindow*> const& windows)
    : BindablePrivateData(app), m_windows(windows.begin(), windows.end()) {}

Base4Panels::NeedUiUpdateData::NeedUiUpdateData(PrinterDriverApp* app, wxWindow* window)
    : BindablePrivateData(app) {
    if (window != nullptr) m_windows.emplace_back(window);
}

Base4Panels::NeedUiUpdateData::NeedUiUpdateData(PrinterDriverApp* app, wxWindow* window,
                                                TvSharedPointer<UiFunctor> const& functor)
    : NeedUiUpdateData(app, window) {
    m_functor = functor;
}

void Base4Panels::NeedUiUpdateData::GetTargetObjects(std::list<void const*>& targets) const {
    for (wxWeakRef<wxWindow> const& window : m_windows)
        if (window.get() != nullptr) targets.push_back(window.get());
}

void Base4Panels::AddWindowListener(std::list<PdDataTraitReference> const& settings,
                                    NeedUiUpdateData const& data, Handler handler) {
    PrinterDriverApp* const app = data.GetApp();
    if (app == nullptr) return;
    using Listener =
        SecondaryCoreDataMemberListenerWithData<Base4Panels, Handler, NeedUiUpdateData>;
    app->AddSecondaryCoreDataListener(
        settings, TvSharedPointer<SecondaryCoreDataListener>(new Listener(this, handler, data)));
}

template <typename W>
void Base4Panels::AddWindowListener(std::list<PdDataTraitReference> const& settings,
                                    W const& windows, Handler handler) {
    AddWindowListener(settings, NeedUiUpdateData(GetApp(), windows), handler);
}

void Base4Panels::BindWindowsToFeatures(std::list<PdDataTraitReference> const& settings,
                                        std::list<wxWindow*> const& windows) {
    AddWindowListener(settings, windows, &Base4Panels::OnNeedUiUpdate);
}

void Base4Panels::BindWindowToFeatures(std::list<PdDataTraitReference> const& settings,
                                       wxWindow* window) {
    AddWindowListener(settings, window, &Base4Panels::OnNeedUiUpdate);
}

void Base4Panels::BindWindowToFeatures(std::list<PdDataTraitReference> const& settings,
                                       wxWindow* window,
                                       TvSharedPointer<UiFunctor> const& functor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    NeedUiUpdateData const data(app, window, functor);
    AddWindowListener(settings, data, &Base4Panels::OnNeedUiUpdateWithFunctor);
    OnNeedUiUpdateWithFunctor(app->GetLastUpdateFlags(settings), data);
}

void Base4Panels::RefreshWindowsOnFeatures(std::list<PdDataTraitReference> const& settings,
                                           std::list<wxWindow*> const& windows) {
    AddWindowListener(settings, windows, &Base4Panels::OnRefreshWindows);
}

void Base4Panels::RefreshWindowOnFeatures(std::list<PdDataTraitReference> const& settings,
                                          wxWindow* window) {
    AddWindowListener(settings, window, &Base4Panels::OnRefreshWindows);
}

void Base4Panels::RefreshWindowOnFeatures(CollectFunction const& collect, wxWindow* window) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || !collect) return;
    std::list<PdDataTraitReference> settings;
    collect(app->GetCoreData(), settings, window);
    RefreshWindowOnFeatures(settings, window);
}

void Base4Panels::OnNeedUiUpdate(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    if (data.m_windows.empty()) return;
    unsigned int const bits = flags.Get();
    bool const updateEnabled = (bits & (kCoreDataDisabled | kCoreDataEnabled |
                                        kCoreDataOptionsDisabled | kCoreDataOptionsEnabled)) != 0;
    bool const enabled = !((bits & kCoreDataDisabled) != 0 && (bits & kCoreDataEnabled) == 0);
    bool const updateShown = (bits & (kCoreDataHidden | kCoreDataShown | kCoreDataOptionsHidden |
                                      kCoreDataOptionsShown)) != 0;
    bool const shown = !((bits & kCoreDataHidden) != 0 && (bits & kCoreDataShown) == 0);
    if (!updateEnabled && !updateShown) return;
    for (wxWeakRef<wxWindow> const& weak : data.m_windows) {
        wxWindow* const window = weak.get();
        if (!IsUsable(window)) continue;
        if (updateEnabled && window->IsThisEnabled() != enabled) window->Enable(enabled);
        if (updateShown && window->IsShown() != shown) {
            window->Show(shown);
            TvCcRelayout(window);
        }
    }
}

void Base4Panels::OnNeedUiUpdateWithFunctor(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    if (data.m_functor.Get() == nullptr || data.m_windows.empty()) return;
    PrinterDriverApp* const app = data.GetApp();
    if (app == nullptr) return;
    OnNeedUiUpdate(
        data.m_functor->GetUiFlags(app->GetCoreData(), app->GetInstallableOptions(), app, flags),
        data);
}

void Base4Panels::OnRefreshWindows(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    if (!flags.IsSet(kCoreDataValueChanged)) return;
    for (wxWeakRef<wxWindow> const& weak : data.m_windows)
        if (IsUsable(weak.get())) weak->Refresh(true);
}
