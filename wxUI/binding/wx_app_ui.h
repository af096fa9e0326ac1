#pragma once
// The wx side of the application's UI interface: opaque windows are wxWindow addresses, and each
// watched window reports its destruction to the application before it goes (a bound control from
// its own destructor). The settings program derives its own from it.

#include <wx/window.h>

#include <memory>

#include "app/app_ui.h"

class PrinterDriverApp;

class PdWxAppUi : public PdAppUi {
public:
    PdWxAppUi();
    ~PdWxAppUi() override;
    PdWxAppUi(PdWxAppUi const&) = delete;
    PdWxAppUi& operator=(PdWxAppUi const&) = delete;

    // The application that hears of destroyed windows; it is made with this UI, so it comes
    // after it (null: nobody hears).
    void SetApp(PrinterDriverApp* app);

    bool HasMainWindow() const override { return false; }
    // The window that the application's dialogs open over; null without one.
    virtual wxWindow* GetMainWindow() const { return nullptr; }
    void UpdateFavoriteSelection(bool) override {}
    void WatchWindowDestroy(void const* window) override;
    bool IsWindowAlive(void const* window) const override;
    void SetWindowLabel(void const* window, wxString const& label) override;
    void RelayoutWindow(void const* window) override;
    bool IsListCtrl(void const* window) const override;
    void SetListCtrlTitle(void const*, wxString const&) override {}
    void SetListCtrlTitleStyle(void const*, int) override {}
    // A column of automatic width; the style is its alignment (0 left, 1 centred, 2 right).
    long AddListCtrlColumn(void const* list, wxString const& header, int style) override;
    bool SetListCtrlColumnHeader(void const* list, long column, wxString const& header) override;
    void UpdateListCtrlColumnWidths(void const* list) override;
    void ApplyControlUnit(void const* control, PdUnitValues const& values) override;
    bool BeginLanguageChange() override { return false; }
    void EndLanguageChange() override {}

    // The windows watched and not yet destroyed.
    std::size_t GetWatchedCount() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The main window of the application's wx UI; null without application, wx UI or window.
wxWindow* PdGetMainWindow(PrinterDriverApp* app);

// The window of an opaque target.
inline wxWindow* PdWindowOf(void const* target) {
    return static_cast<wxWindow*>(const_cast<void*>(target));
}
