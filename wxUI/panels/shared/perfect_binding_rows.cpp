/*
 * Supplies the parts of the shared perfect-binding rows that need run-time code: the custom-size
 * button, the preview's caption and the settings that trigger its repaint. The button takes its
 * text from the page it stands on but opens the same dialog from either. The caption is rebuilt
 * from the application object on request, so the preview keeps no copy of the size.
 */
#include "wxUI/panels/shared/perfect_binding_rows.h"

#include "app/printer_driver_app.h"
#include "app/size_texts.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/binding/permission_icons.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/preview/illustration_binding.h"

namespace {

// The button's text on each page.
unsigned long CustomSizeTextId(Base4Panels const& panel) {
    // Any key other than "COVER" gets the Perfect binding page's text.
    return panel.GetPanelKey() == "COVER" ? L10N_COVER_BTN_PERFECTBINDCUSTOMSIZE
                                          : L10N_PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE;
}

void OnCustomSize(Base4Panels& panel, wxCommandEvent& event) {
    event.Skip();
    ShowPaperExtensionsDialog(panel.GetApp(), PaperExtensions_PerfectBindCover);
}

}  // namespace

PdRowButton const kPdPerfectBindCustomSizeButton{"PERFECTBINDCUSTOMSIZE", CustomSizeTextId,
                                                 OnCustomSize};

wxString PdPerfectBindingPreviewCaption(PrinterDriverApp* app) {
    return GetPerfectBindCoverSizeText(app, 0);
}

std::list<PdDataTraitReference> PdPerfectBindingPlaceSettings(PdCoreData const& core) {
    return {core.Member<DtPerfectBindSlit>(),
            core.Member<DtPerfectBindSlitPositionTop>(),
            core.Member<DtPerfectBindSlitPositionBottom>(),
            core.Member<DtPerfectBindCrease>(),
            core.Member<DtPIFrontCoverTray>(),
            core.Member<DtPIBackCoverTray>()};
}

wxWindow* PdBindPerfectBindingPreview(Base4Panels& panel, char const* window) {
    PrinterDriverApp* const app = panel.GetApp();
    // Without an application object there is neither a caption source nor core data to watch, so
    // nothing is bound.
    if (app == nullptr) return nullptr;
    // The lambda holds the bare pointer, so the application object must outlive the preview's
    // binding.
    wxWindow* const preview = PdBindIllustrationWindow(panel, window, [app](PdCoreData const&) {
        return PdIllustrationCaption{PdPerfectBindingPreviewCaption(app)};
    });
    if (preview == nullptr) return nullptr;
    PdCoreData const& core = app->GetCoreData();
    // The caption names the custom cover size and is empty while the mode is off, so a change to
    // the size, the profile or the mode has to refresh the window too.
    panel.RefreshWindowOnFeatures(
        {core.Member<DtPerfectBindPaperSize>(), core.Member<DtPerfectBindPaperProfileIndex>(),
         core.Member<DtPerfectBindPaperProfileSize>(),
         core.Member<DtPerfectBindCustomPageSizeWidth>(),
         core.Member<DtPerfectBindCustomPageSizeHeight>(), core.Member<DtPerfectBindMode>()},
        preview);
    return preview;
}
