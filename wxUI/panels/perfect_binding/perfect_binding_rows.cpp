/*
 * Binds the perfect-binding rows that need more than the plain row binding: the mode, the cover
 * paper size with its custom-size button, the paper profile choices and the preview. A row binder
 * given no other parent works on the controls the page already has. Given one, it makes a copy
 * there and returns the copy's windows in PanelControlData for the caller to place. Settings are
 * bound through the application's record, so without an application the functions stop early and
 * return what they have.
 */
#include "wxUI/panels/perfect_binding/perfect_binding_rows.h"

#include <wx/button.h>

#include "app/printer_driver_app.h"
#include "app/size_texts.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/panels/finishing/permission_icons.h"
#include "wxUI/panels/paper_extensions/paper_extensions_dialog.h"
#include "wxUI/preview/illustration_binding.h"

namespace {

// Beside the General panel's other controls a choice is exactly this wide.
constexpr int kOtherParentChoiceWidth = 200;

// The row's choice as class C: the page's own (found as any choice, bound through C's own
// binding) or a new C on the other parent, with its label and constraint icon.
template <typename C>
PanelControlData BindChoiceAs(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    if (otherParent == nullptr) return PdBindPanelRowControl(panel, row, nullptr);
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    // Tested before anything is created, so a failed binding leaves no stray child on the other
    // parent.
    if (app == nullptr || member == nullptr) return {};
    auto* choice = new C;
    choice->Create(otherParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                   wxDefaultValidator, wxChoiceNameStr);
    // Equal minimum and maximum fix the width; -1 leaves the height to the control.
    choice->SetMinSize(wxSize(kOtherParentChoiceWidth, -1));
    choice->SetMaxSize(wxSize(kOtherParentChoiceWidth, -1));
    // The label has to exist before the choice is bound, because BindToSetting takes it along.
    wxWindow* const label = GetOrCreatePanelLabel(&panel, wxEmptyString, otherParent);
    PdDataTrait const& setting = member->trait(app->GetCoreData());
    PanelControlData data;
    data.control = choice;
    data.bindable = choice;
    data.label = label;
    data.sizerFlags = GetDefaultSizerFlags<PdCcChoice>();
    choice->BindToSetting(setting, app, label);
    PanelBindOptionsBase options;
    options.panel = &panel;
    options.ownPlacement = row.ownIcon;
    options.otherParentPlacement = row.otherIcon;
    // The icon is added only if one was attached, and it goes into the data so that the caller
    // places it with the choice.
    if (PdCcConstraintIcon* icon = AttachConstraintIcon(options, choice, setting, otherParent))
        data.AddWindow(icon);
    return data;
}

// The button's text on each page.
unsigned long CustomSizeTextId(Base4Panels const& panel) {
    return panel.GetPanelKey() == "COVER" ? L10N_COVER_BTN_PERFECTBINDCUSTOMSIZE
                                          : L10N_PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE;
}

}  // namespace

PanelControlData PdBindPerfectBindMode(Base4Panels& panel, PdPanelRow const& row,
                                       wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return data;
    // Only a copy brings the glossy box with it, bound to its own setting beside the mode.
    if (otherParent != nullptr && data.control != nullptr) {
        PdCcCheckBox* const glossy = PdPanelControlTraits<PdCcCheckBox>::Create(otherParent);
        glossy->BindToSetting(app->GetCoreData().Member<DtPerfectBindGlossy>(), app, nullptr);
        data.AddSizerItem(glossy);
    }
    // Installed for the page's own control and for a copy alike; the shared pointer owns the
    // functor.
    PdInstallIconPreShowFunctor(data, TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(
                                          new TabsAllowedIconPreShowFunctor(app)));
    return data;
}

PanelControlData PdBindPerfectBindPaperSize(Base4Panels& panel, PdPanelRow const& row,
                                            wxWindow* otherParent) {
    PanelControlData data = BindChoiceAs<PdCcPerfectBindPaperSizeChoice>(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return data;
    wxButton* button = nullptr;
    if (otherParent != nullptr) {
        button = new wxButton(otherParent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, "button");
    } else {
        // The page's button is found by its name, the panel key plus a fixed ending, for example
        // PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE.
        button = dynamic_cast<wxButton*>(TvCcFindWindow(
            panel.GetPanelKey() + "_BTN_PERFECTBINDCUSTOMSIZE", &panel, wxCLASSINFO(wxButton)));
    }
    // A page without the button still gets its bound choice.
    if (button == nullptr) return data;
    app->LocalizeWindow(button, CustomSizeTextId(panel));
    Base4Panels* const owner = &panel;
    // The handler keeps a pointer to the panel and asks it for the application at each click, so
    // the panel must outlive the button.
    button->Bind(wxEVT_BUTTON, [owner](wxCommandEvent& event) {
        event.Skip();
        ShowPaperExtensionsDialog(owner->GetApp(), PaperExtensions_PerfectBindCover);
    });
    // Ties the button to the paper size setting, whose state it then follows like the choice
    // beside it.
    panel.BindWindowToFeatures({app->GetCoreData().Member<DtPerfectBindPaperSize>()}, button);
    if (otherParent != nullptr) {
        // The copy starts as its choice stands; from then on it follows the size's state.
        if (data.control != nullptr) {
            button->Enable(data.control->IsThisEnabled());
            button->Show(data.control->IsShown());
        }
        data.AddSizerItem(button);
    }
    return data;
}

PanelControlData PdBindPaperProfileChoice(Base4Panels& panel, PdPanelRow const& row,
                                          wxWindow* otherParent) {
    return BindChoiceAs<PdCcPaperProfileChoice>(panel, row, otherParent);
}

wxString PdPerfectBindingPreviewCaption(PrinterDriverApp* app) {
    return GetPerfectBindCoverSizeText(app, 0);
}

wxWindow* PdBindPerfectBindingPreview(Base4Panels& panel, char const* window) {
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return nullptr;
    // The caption is built anew by this callback from the application, so the record passed in is
    // not used.
    wxWindow* const preview = PdBindIllustrationWindow(panel, window, [app](PdCoreData const&) {
        return PdIllustrationCaption{PdPerfectBindingPreviewCaption(app)};
    });
    if (preview == nullptr) return nullptr;
    PdCoreData const& core = app->GetCoreData();
    // A change to one of these repaints the preview. A setting missing here would leave an old
    // caption standing, for example the size after the mode went off.
    panel.RefreshWindowOnFeatures(
        {core.Member<DtPerfectBindPaperSize>(), core.Member<DtPerfectBindPaperProfileIndex>(),
         core.Member<DtPerfectBindPaperProfileSize>(),
         core.Member<DtPerfectBindCustomPageSizeWidth>(),
         core.Member<DtPerfectBindCustomPageSizeHeight>(), core.Member<DtPerfectBindMode>()},
        preview);
    return preview;
}
