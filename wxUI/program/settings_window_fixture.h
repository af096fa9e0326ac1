#pragma once
// The settings program's window made in the test's process: the application prepared for a CUPS
// queue as the program's start-up prepares it for a print dialog that sends the default record,
// the program's wx UI, the embedded layouts, and the main dialog shown as the program shows it.

#include <wx/stattext.h>

#include <string>

#include "app/printer_driver_app.h"
#include "core/model/defaults.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/testing/gui_harness.h"

class PdSettingsWindowOnQueue {
public:
    PdSettingsWindowOnQueue() { ui.SetApp(&app); }
    ~PdSettingsWindowOnQueue() {
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
        ui.SetApp(nullptr);
    }
    PdSettingsWindowOnQueue(PdSettingsWindowOnQueue const&) = delete;
    PdSettingsWindowOnQueue& operator=(PdSettingsWindowOnQueue const&) = delete;

    // The window on the queue, shown and painted; null when it could not be made.
    MainDialog* Open(std::string const& queue) {
        app.InitForPrinter(queue, PdGetCoreDefaults(), nullptr);
        PdInitSettingsResources();
        ui.CreateMainDialog();
        MainDialog* const dialog = ui.GetMainDialog();
        if (dialog == nullptr || !guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }))
            return nullptr;
        guitest::WaitForPaint(dialog);
        return dialog;
    }

    // The General page while it is the current page; null otherwise.
    GenericPanel* General() {
        MainDialog* const dialog = ui.GetMainDialog();
        return dialog != nullptr ? dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel()) : nullptr;
    }

    // The control of the General page's row of the feature: on the row of the user area's label
    // that names it. Null while the page or the row is missing.
    template <typename C>
    C* AreaControl(unsigned long featureId) {
        GenericPanel* const general = General();
        wxPanel* const area = general != nullptr ? general->GetCustomControlsPanel() : nullptr;
        if (area == nullptr) return nullptr;
        wxString const label =
            app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(featureId)));
        for (wxWindow* child : area->GetChildren()) {
            auto const* text = wxDynamicCast(child, wxStaticText);
            if (text == nullptr || !text->IsShown() || text->GetLabel() != label) continue;
            int const row = text->GetRect().GetTop() + text->GetRect().GetHeight() / 2;
            for (wxWindow* other : area->GetChildren())
                if (auto* control = wxDynamicCast(other, C);
                    control != nullptr && control->IsShown() &&
                    control->GetRect().GetTop() <= row && control->GetRect().GetBottom() >= row)
                    return control;
        }
        return nullptr;
    }

    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};
