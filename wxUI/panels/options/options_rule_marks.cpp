#include "wxUI/panels/options/options_rule_marks.h"

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/controls/ordered_handlers.h"
#include "wxUI/panels/options/options_rows.h"

namespace {

// Left of the control, centred on it.
constexpr PdIconPlacement kRuleIconPlacement(
    static_cast<ConstraintIconPlacement_e>(kConstraintIconLeft | kConstraintIconCentred));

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
    PdDataTrait const& m_setting;
};

}  // namespace

void PdOptionsRuleMarks::BeginPick(PdDataTrait const& picked) {
    m_before.clear();
    for (PdOptionsRow const& row : PdOptionsRows()) {
        PdBoundSetting const setting = row.setting();
        if (setting.GetKind() != PdBoundSetting::Kind::Option) continue;
        m_before[&setting.Trait(m_app)] = static_cast<unsigned long>(setting.GetNumber(m_app));
    }
    m_pPicked = &picked;
    m_bPicking = true;
}

unsigned long PdOptionsRuleMarks::Current(PdDataTrait const& setting) const {
    PdBoundSetting const bound = PdBoundSetting::Find(&m_app, setting);
    return static_cast<unsigned long>(bound.GetNumber(m_app));
}

PdOptionsRuleMarks::Mark PdOptionsRuleMarks::MarkOf(PdDataTrait const& setting) const {
    if (!m_bPicking || m_pPicked == nullptr) return Mark::kNone;
    if (&setting == m_pPicked) {
        for (auto const& [other, before] : m_before)
            if (other != m_pPicked && Current(*other) != before) return Mark::kChangedOthers;
        return Mark::kNone;
    }
    auto const found = m_before.find(&setting);
    return found != m_before.end() && Current(setting) != found->second ? Mark::kChangedByRules
                                                                        : Mark::kNone;
}

void PdAttachOptionsRuleIcon(Base4Panels& panel, PdOptionsRow const& row, wxWindow* control,
                             TvSharedPointer<PdOptionsRuleMarks> const& marks) {
    PrinterDriverApp* const app = panel.GetApp();
    PdBoundSetting const setting = row.setting();
    bool const pickable =
        row.control == PdPanelControl::kChoice || row.control == PdPanelControl::kCheckBox;
    if (control == nullptr || app == nullptr || marks.Get() == nullptr || !pickable ||
        setting.GetKind() != PdBoundSetting::Kind::Option)
        return;
    PanelBindOptionsBase options;
    options.panel = &panel;
    options.ownPlacement = kRuleIconPlacement;
    PdDataTrait const& trait = setting.Trait(*app);
    PdCcConstraintIcon* const icon = AttachConstraintIcon(options, control, trait, nullptr);
    if (icon == nullptr) return;
    icon->SetPreShowFunctor(
        TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(new RuleIconFunctor(marks, trait)));
    wxEventType const type = row.control == PdPanelControl::kChoice ? wxEVT_CHOICE : wxEVT_CHECKBOX;
    wxWeakRef<wxWindow> const watched(control);
    TvCcOrderedHandlers::Add(
        *control, type,
        [watched, marks, &trait](wxEvent& event) {
            event.Skip();
            wxWindow* const window = watched.get();
            if (window == nullptr) return;
            marks->BeginPick(trait);
            // The pick's dispatch runs within the event; what follows it is another change.
            window->CallAfter([marks] { marks->EndPick(); });
        },
        TvCcOrderedHandlers::kFront);
}
