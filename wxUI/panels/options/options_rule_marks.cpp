/*
 * Decides whether an accessory row of the Options panel shows its constraint icon, and with which
 * text, by comparing remembered values with current ones. PdAttachOptionsRuleIcon puts two
 * handlers on a row's control: the front one reads the pick and has BeginPick record the options,
 * the back one calls EndPick. Icons asked in between reach MarkOf through RuleIconFunctor. Icons
 * and handlers share one marks object, so a pick in one row can change the answer for another.
 */
#include "wxUI/panels/options/options_rule_marks.h"

#include <optional>

#include "app/printer_driver_app.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/ordered_handlers.h"
#include "wxUI/panels/options/options_rows.h"

namespace {

class RuleIconFunctor final : public PdCcConstraintIcon::PreShowFunctor {
public:
    RuleIconFunctor(TvSharedPointer<PdOptionsRuleMarks> const& marks, PdDataTrait const& setting)
        : m_marks(marks), m_setting(setting) {}

    unsigned long GetInfoTextId(unsigned long, PdFeatureState, PdRelatedChanges) override {
        return m_marks->MarkOf(m_setting) == PdOptionsRuleMarks::Mark::kChangedOthers
                   ? kPdConstraintInfoForInitialFeature
                   : kPdConstraintInfoForFeature;
    }
    bool ShouldShow(bool, PdUpdateFlags, PdFeatureStateMap const&, PdRelatedChanges) override {
        return m_marks->MarkOf(m_setting) != PdOptionsRuleMarks::Mark::kNone;
    }

private:
    TvSharedPointer<PdOptionsRuleMarks> m_marks;
    // Held by reference, so the trait must outlive the icon; its address is also the key MarkOf
    // looks up.
    PdDataTrait const& m_setting;
};

// What the control's event asks the setting to take, read before the binding stores it; none
// for a greyed item, which the binding refuses.
std::optional<unsigned long> PickedValue(wxWindow& control, PdBoundSetting const& setting) {
    if (auto* const box = dynamic_cast<PdCcCheckBox*>(&control))
        return box->CheckedToValue(box->GetValue(), PdBoundEnumFeature(setting));
    auto* const choice = dynamic_cast<PdCcChoice*>(&control);
    int const selection = choice != nullptr ? choice->GetSelection() : wxNOT_FOUND;
    // A control that is no choice leaves selection at wxNOT_FOUND, so this returns before choice
    // is dereferenced.
    if (selection == wxNOT_FOUND || !choice->HasItemData(static_cast<unsigned>(selection)))
        return std::nullopt;
    std::uint64_t const value = choice->GetItemValue(static_cast<unsigned>(selection));
    if (choice->IsValueDisabled(value)) return std::nullopt;
    return static_cast<unsigned long>(value);
}

}  // namespace

void PdOptionsRuleMarks::BeginPick(PdDataTrait const& picked, unsigned long value) {
    // The snapshot covers one pick only, while m_picks is kept and a second pick of the same
    // setting overwrites its entry.
    m_before.clear();
    for (PdOptionsRow const& row : PdOptionsRows()) {
        PdBoundSetting const setting = row.setting();
        if (setting.GetKind() != PdBoundSetting::Kind::Option) continue;
        m_before[&setting.Trait(m_app)] = static_cast<unsigned long>(setting.GetNumber(m_app));
    }
    m_picks[&picked] = value;
    m_pPicked = &picked;
    m_bPicking = true;
}

unsigned long PdOptionsRuleMarks::Current(PdDataTrait const& setting) const {
    PdBoundSetting const bound = PdBoundSetting::Find(&m_app, setting);
    return static_cast<unsigned long>(bound.GetNumber(m_app));
}

PdOptionsRuleMarks::Mark PdOptionsRuleMarks::MarkOf(PdDataTrait const& setting) const {
    auto const pick = m_picks.find(&setting);
    // Tested before m_bPicking, so it holds after EndPick too: if the user picked 2 and the
    // setting now reads 0, the row is marked until it reads 2 again.
    if (pick != m_picks.end() && Current(setting) != pick->second) return Mark::kChangedByRules;
    if (!m_bPicking || m_pPicked == nullptr) return Mark::kNone;
    // The pick itself stands here, or the test above would have returned. If picking A moves B
    // from 3 to 0, A gets kChangedOthers and B, compared with its snapshot below, gets
    // kChangedByRules.
    if (&setting == m_pPicked) {
        for (auto const& [other, before] : m_before)
            if (other != m_pPicked && Current(*other) != before) return Mark::kChangedOthers;
        return Mark::kNone;
    }
    auto const found = m_before.find(&setting);
    return found != m_before.end() && Current(setting) != found->second ? Mark::kChangedByRules
                                                                        : Mark::kNone;
}

void PdAttachOptionsRuleIcon(Base4Panels& panel, PdPanelRow const& row, wxWindow* control,
                             TvSharedPointer<PdOptionsRuleMarks> const& marks) {
    PrinterDriverApp* const app = panel.GetApp();
    PdBoundSetting const setting = row.setting();
    bool const pickable =
        row.control == PdPanelControl::kChoice || row.control == PdPanelControl::kCheckBox;
    if (control == nullptr || app == nullptr || marks.Get() == nullptr || !pickable ||
        setting.GetKind() != PdBoundSetting::Kind::Option)
        return;
    // The functor and the front handler both keep this reference beyond the call.
    PdDataTrait const& trait = setting.Trait(*app);
    // After the row's label, as on every other page: right of a check box, left of a choice.
    PdCcConstraintIcon* const icon = PdAttachPageIcon(
        panel, control, trait,
        row.control == PdPanelControl::kCheckBox ? kIconRightCentred : kIconLeftCentred);
    if (icon == nullptr) return;
    icon->SetPreShowFunctor(
        TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(new RuleIconFunctor(marks, trait)));
    wxEventType const type = row.control == PdPanelControl::kChoice ? wxEVT_CHOICE : wxEVT_CHECKBOX;
    // The pick's set and its dispatch run between the two, within the event: its end does not
    // wait for an event loop, where the next pick may already be queued.
    TvCcOrderedHandlers::Add(
        *control, type,
        [control, marks, &trait, setting](wxEvent& event) {
            // Skip lets the event travel on; without it the handlers after this one would not get
            // the pick to store.
            event.Skip();
            // Without a value no pick begins and the earlier picks stay; the back handler's
            // EndPick then merely clears the flag again.
            if (std::optional<unsigned long> const value = PickedValue(*control, setting))
                marks->BeginPick(trait, *value);
        },
        TvCcOrderedHandlers::kFront);
    TvCcOrderedHandlers::Add(
        *control, type,
        [marks](wxEvent& event) {
            event.Skip();
            marks->EndPick();
        },
        TvCcOrderedHandlers::kBack);
}
