/*
 * Fills a tab font choice, binds it to the record's font name and keeps the two in step. The
 * binding fills the list, selects the stored name or a fallback, and only then connects the
 * listeners, one of which leads to the panel's update method. That method selects the font by its
 * keyword, writes a fallback to the record when the list lacks the name, and has the preview text
 * rebuilt for the set whose font it was. A flag held by the panel stops the write from setting off
 * another one.
 */
#include "wxUI/panels/tab_settings/tab_font_choice.h"

#include <algorithm>

#include "app/printer_driver_app.h"
#include "core/constraints/printer_fonts.h"
#include "core/model/defaults.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/tab_set_settings.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/tab_settings/tab_settings_panel.h"

namespace {

// Offered first where the language's default font is not in the list.
constexpr char kPreferredFontLabel[] = "Arial";

}  // namespace

void PdFillTabFontChoice(PdCcChoice& choice) {
    // Both the panel's FillFixedLists and the binding call this, so the later call must not append
    // the fonts again.
    if (choice.GetItemCount() > 0) return;
    bool const events = choice.BeginFill(1);
    std::uint64_t value = 0;
    for (TabPreviewFontInfo const& font : GetTabPreviewFonts()) {
        if (font.label == nullptr || font.name == nullptr) continue;
        // The value counts up only for items really added, so a refused font leaves no gap in the
        // numbering.
        if (choice.AppendItem(wxString::FromUTF8(font.label),
                              choice.CreateItemData(value, font.name, {})) >= 0)
            ++value;
    }
    choice.EndFill(0, events);
    // Measured now, while the window is idle: each font's name is shaped for the cell size.
    static_cast<void>(choice.GetBestSize());
}

PanelControlData PdBindTabFontChoice(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    auto* const tabs = dynamic_cast<TabSettingsPanel*>(&panel);
    if (otherParent != nullptr || app == nullptr || member == nullptr || tabs == nullptr) return {};
    auto* const choice = dynamic_cast<PdCcChoice*>(
        TvCcFindWindow(PdPanelRowControlName(panel, row), &panel, nullptr));
    if (choice == nullptr) return {};
    PdBoundSetting const setting = PdBoundSetting::Record(*member);
    std::string const stored = setting.GetText(*app);
    std::string const fallback = PdGetDefaultTabFont(app->GetLanguage());
    PdFillTabFontChoice(*choice);
    int const current = choice->FindIndexByKeyword(stored.c_str());
    int preferred = choice->FindIndexByKeyword(fallback.c_str());
    if (preferred < 0) preferred = choice->FindString(kPreferredFontLabel, true);
    // The stored font wins, then the preferred one, then the first item: with current and
    // preferred both -1, max(-1, 0) selects index 0.
    choice->SetSelection(current >= 0 ? current : std::max(preferred, 0), false);
    // An empty list has no keyword to write, so the stored name is left alone then.
    if (current < 0 && choice->GetCount() > 0) {
        // The stored name is not offered: the shown default becomes the record's too, as a
        // repair that adds no undo step.
        setting.SetText(*app, choice->GetItemKeyword(static_cast<unsigned>(choice->GetSelection())),
                        PdSetMode_e::Everywhere);
    }
    // Cuts two prefixes off the control's name: "TABSETTINGS_CH_TAB1FONTNAME" gives
    // "TAB1FONTNAME".
    wxWindow* const label = GetOrCreatePanelLabel(
        &panel, PdPanelRowControlName(panel, row).AfterFirst('_').AfterFirst('_'), nullptr);
    choice->SetLabelWindow(label, app, setting.GetLabelId());
    TvSharedPointer<BindablePrivateDataEx> const eventData(
        new BindablePrivateDataEx(app, choice, setting));
    // Bound after the selection and the repair above, so that this binding's listeners do not take
    // part in the setup.
    static_cast<PdCcBindable&>(*choice).Bind(
        app, setting.Trait(*app),
        MakeCoreDataMemberListenerWithData(tabs, &TabSettingsPanel::OnFontNameCoreDataUpdate,
                                           BindablePrivateDataEx(app, choice, setting)),
        MakeConnectAllEventsFunctorWithData(choice, &PdCcChoice::OnBoundEvent, eventData));
    PanelControlData data;
    data.control = choice;
    data.bindable = choice;
    data.sizerFlags = GetDefaultSizerFlags<PdCcChoice>();
    PdAttachRowIcon(panel, row, choice, setting.Trait(*app), nullptr);
    return data;
}

void TabSettingsPanel::SelectFontByKeyword(PdCcChoice* choice, char const* keyword,
                                           BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    if (choice == nullptr || app == nullptr) return;
    std::string const wanted = keyword != nullptr ? keyword : "";
    int const selection = choice->GetSelection();
    // The wanted font is already shown, so neither the selection nor the record is touched.
    if (selection >= 0 && choice->GetItemKeyword(static_cast<unsigned>(selection)) == wanted)
        return;
    if (int const index = choice->FindIndexByKeyword(wanted.c_str()); index >= 0) {
        choice->SetSelection(index, false);
        return;
    }
    if (choice->GetItemCount() == 0) return;
    // A default font that the list lacks gives -1, which max turns into the first item.
    int const fallback =
        std::max(choice->FindIndexByKeyword(PdGetDefaultTabFont(app->GetLanguage()).c_str()), 0);
    choice->SetSelection(fallback, false);
    // SetText can lead back here through the core data listener. The flag lets such an inner call
    // select a font but not write once more.
    if (m_bWritingFontName) return;
    m_bWritingFontName = true;
    // Inside another change it joins that change's undo step; alone (a record loaded) it is a
    // repair with no undo step of its own.
    data.GetSetting().SetText(
        *app, choice->GetItemKeyword(static_cast<unsigned>(fallback)),
        app->GetSetValueContext().first ? PdSetMode_e::SameAction : PdSetMode_e::Everywhere);
    m_bWritingFontName = false;
}

void TabSettingsPanel::OnFontNameCoreDataUpdate(PdUpdateFlags flags,
                                                std::list<unsigned long> const& values,
                                                BindablePrivateDataEx const& data) {
    auto* const choice = dynamic_cast<PdCcChoice*>(data.GetControl());
    PrinterDriverApp* const app = PdBoundApp(&data);
    if (choice == nullptr || app == nullptr) return;
    // Updates other than a changed value go to the choice's ordinary handling.
    if (flags.Get() != kCoreDataValueChanged) {
        choice->OnBoundCoreDataUpdate(flags, values, data);
        return;
    }
    // Comes before the preview text is rebuilt, because it may replace the font name in the
    // record.
    SelectFontByKeyword(choice, data.GetSetting().GetText(*app).c_str(), data);
    // Without a tab chosen the sample's language depends on the font.
    for (unsigned int s = 0; s < 2; ++s) {
        PdBoundSetting const fontName = s == 0
                                            ? PdBoundSetting::Of<PdTabSetSettings<0>::FontName>()
                                            : PdBoundSetting::Of<PdTabSetSettings<1>::FontName>();
        if (data.GetSetting() == fontName) RebuildPreviewText(s);
    }
}
