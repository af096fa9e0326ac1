#pragma once
// The application of the panel tests: the real PrinterDriverApp on the wx test UI, with its
// configuration in a temporary home and a main window (so that constraint icons follow
// changes), and the pictures the icons draw.

#include "app/printer_driver_app.h"
#include "wxUI/binding/wx_app_ui.h"

// The wx test UI that also has a main window, as the settings program has while panels live.
class PdPanelTestUi final : public PdAppUi {
public:
    void SetApp(PrinterDriverApp* app) { m_wx.SetApp(app); }
    std::size_t GetWatchedCount() const { return m_wx.GetWatchedCount(); }

    bool HasMainWindow() const override { return m_bMainWindow; }
    void UpdateFavoriteSelection(bool select) override { m_wx.UpdateFavoriteSelection(select); }
    void WatchWindowDestroy(void const* window) override { m_wx.WatchWindowDestroy(window); }
    bool IsWindowAlive(void const* window) const override { return m_wx.IsWindowAlive(window); }
    void SetWindowLabel(void const* window, wxString const& label) override {
        m_wx.SetWindowLabel(window, label);
    }
    void RelayoutWindow(void const* window) override { m_wx.RelayoutWindow(window); }
    bool IsListCtrl(void const* window) const override { return m_wx.IsListCtrl(window); }
    void SetListCtrlTitle(void const* list, wxString const& title) override {
        m_wx.SetListCtrlTitle(list, title);
    }
    void SetListCtrlTitleStyle(void const* list, int style) override {
        m_wx.SetListCtrlTitleStyle(list, style);
    }
    long AddListCtrlColumn(void const* list, wxString const& header, int style) override {
        return m_wx.AddListCtrlColumn(list, header, style);
    }
    bool SetListCtrlColumnHeader(void const* list, long column, wxString const& header) override {
        return m_wx.SetListCtrlColumnHeader(list, column, header);
    }
    void UpdateListCtrlColumnWidths(void const* list) override {
        m_wx.UpdateListCtrlColumnWidths(list);
    }
    void ApplyControlUnit(void const* control, PdUnitValues const& values) override {
        m_wx.ApplyControlUnit(control, values);
    }
    bool BeginLanguageChange() override { return m_wx.BeginLanguageChange(); }
    void EndLanguageChange() override { m_wx.EndLanguageChange(); }

    bool m_bMainWindow = true;

private:
    PdWxAppUi m_wx;
};

struct PdPanelTestApp {
    PdPanelTestApp();
    ~PdPanelTestApp() { ui.SetApp(nullptr); }
    PdPanelTestApp(PdPanelTestApp const&) = delete;
    PdPanelTestApp& operator=(PdPanelTestApp const&) = delete;

    PdPanelTestUi ui;
    PrinterDriverApp app{ui};
};

// The window's tooltip text; empty without tooltip.
wxString PdToolTipText(wxWindow* window);

// The image handlers and the panels' pictures ("MISC_IMG_EXCLAMATION"...), once per process.
void PdInitPanelTestResources();
