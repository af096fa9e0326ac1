#include "wxUI/panels/tab_settings/tab_font_choice.h"

#include "app/printer_driver_app.h"
#include "core/constraints/multi_vals.h"
#include "core/constraints/printer_fonts.h"
#include "core/model/defaults.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/controls/window_helpers.h"

PanelControlData PdBindTabFontChoiceOf(Base4Panels& panel, PdPanelRow const& row,
                                       wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    if (otherParent != nullptr || app == nullptr || member == nullptr) return {};
    auto* const choice = dynamic_cast<PdCcChoice*>(
        TvCcFindWindow(PdPanelRowControlName(panel, row), &panel, nullptr));
    if (choice == nullptr) return {};
    PdBoundSetting const setting = PdBoundSetting::Record(*member);
    std::string const stored = setting.GetText(*app);
    std::string const fallback = PdGetDefaultTabFont(app->GetLanguage());
    bool const events = choice->BeginFill(1);
    int current = -1;
    int preferred = -1;
    std::uint64_t value = 0;
    for (TabPreviewFontInfo const& font : GetTabPreviewFonts()) {
        if (font.label == nullptr || font.name == nullptr) continue;
        int const index = choice->AppendItem(wxString::FromUTF8(font.label),
                                             choice->CreateItemData(value, font.name, {}));
        if (index < 0) continue;
        ++value;
        if (stored == font.name) current = index;
        if (preferred < 0 && std::string_view(font.label) == "Arial") preferred = index;
        if (fallback == font.name) preferred = index;
    }
    choice->EndFill(current >= 0 ? current : std::max(preferred, 0), events);
    if (current < 0 && choice->GetCount() > 0) {
        // The stored name is not offered: the shown default becomes the record's too, as a
        // repair that adds no undo step.
        std::string const keyword =
            choice->GetItemKeyword(static_cast<unsigned>(choice->GetSelection()));
        PdConstrainedSlots slots;
        slots.slots[0] = PdConstrainedSlot{member, {0, keyword.c_str()}};
        slots.nCount = 1;
        app->SetSlotsWithUndo(PdSetMode_e::Everywhere, *member, slots);
    }
    wxWindow* const label = GetOrCreatePanelLabel(
        &panel, PdPanelRowControlName(panel, row).AfterFirst('_').AfterFirst('_'), nullptr);
    choice->SetLabelWindow(label, app, setting.GetLabelId());
    PdBindControl(choice, app, setting, &PdCcChoice::OnBoundEvent);
    PanelControlData data;
    data.control = choice;
    data.bindable = choice;
    data.sizerFlags = GetDefaultSizerFlags<PdCcChoice>();
    PanelBindOptionsBase options;
    options.panel = &panel;
    options.ownPlacement = row.ownIcon;
    options.otherParentPlacement = row.otherIcon;
    AttachConstraintIcon(options, choice, setting.Trait(*app), nullptr);
    return data;
}
