/*
 * Ties each post-processing setting to one kind of control and hands that control out bound. One
 * constant table drives both public functions: the id list is computed from its rows and binding
 * searches the same rows, so an id and its kind of control cannot drift apart. A binding request
 * goes from the panel to its application and from the id to the record member, whose name locates
 * the control and whose trait gives the setting. The table row then picks the option type passed
 * to the panel binder.
 */
#include "wxUI/binding/post_processing_bindings.h"

#include <array>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_value_controls.h"

namespace {

enum class Control { kChoice, kCheckBox, kSpin };

struct Binding {
    unsigned long featureId;
    Control control;
};

constexpr Binding kBindings[] = {
    {PdFeatureIdOf<DtDateStamp>(), Control::kChoice},
    {PdFeatureIdOf<DtDateStyle>(), Control::kChoice},
    {PdFeatureIdOf<DtTimeStyle>(), Control::kChoice},
    {PdFeatureIdOf<DtDatePosition>(), Control::kChoice},
    {PdFeatureIdOf<DtDateFont>(), Control::kChoice},
    {PdFeatureIdOf<DtDatePrintOnOutside>(), Control::kCheckBox},
    {PdFeatureIdOf<DtDateColor>(), Control::kChoice},
    {PdFeatureIdOf<DtPageNumberingMode>(), Control::kChoice},
    {PdFeatureIdOf<DtPageNumberingStartPage>(), Control::kSpin},
    {PdFeatureIdOf<DtPageNumberingStartingNumber>(), Control::kSpin},
    {PdFeatureIdOf<DtPageNumberingStyle>(), Control::kChoice},
    {PdFeatureIdOf<DtPageNumberingPosition>(), Control::kChoice},
    {PdFeatureIdOf<DtPageNumberingFont>(), Control::kChoice},
    {PdFeatureIdOf<DtPageNumberingPrintOnOutside>(), Control::kCheckBox},
    {PdFeatureIdOf<DtPageNumberingColor>(), Control::kChoice},
    {PdFeatureIdOf<DtSetNumberingMode>(), Control::kChoice},
    {PdFeatureIdOf<DtSetNumberingStartingNumber>(), Control::kSpin},
    {PdFeatureIdOf<DtSetNumberingStyle>(), Control::kChoice},
    {PdFeatureIdOf<DtSetNumberingPosition>(), Control::kChoice},
    {PdFeatureIdOf<DtSetNumberingFontSize>(), Control::kChoice},
    {PdFeatureIdOf<DtSetNumberingPrintOnOutside>(), Control::kCheckBox},
    {PdFeatureIdOf<DtSetNumberingColor>(), Control::kChoice},
};

// Filled at compile time in table order. The array has static storage, so the span made from it
// stays valid for the whole run.
constexpr auto kIds = [] {
    std::array<unsigned long, std::size(kBindings)> ids{};
    for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = kBindings[k].featureId;
    return ids;
}();

template <typename C>
PanelControlData Bind(PanelBindOptions<C> options, Base4Panels* panel, wxString const& name,
                      PdDataTrait const& setting, wxWindow* otherParent) {
    // The options came by value, so the panel is set on this call's own copy.
    options.panel = panel;
    return BindPanelFeature(options, name, setting, otherParent);
}

}  // namespace

std::span<unsigned long const> PdPostProcessingFeatureIds() { return kIds; }

PanelControlData PdBindPostProcessingFeature(Base4Panels* panel, unsigned long featureId,
                                             wxWindow* otherParent) {
    PrinterDriverApp* const app = panel != nullptr ? panel->GetApp() : nullptr;
    PdCoreDataMember const* const member = PdFindFeatureMember(featureId);
    // Checked before the next lines dereference both pointers; an unknown id and a missing panel
    // end alike.
    if (app == nullptr || member == nullptr) return {};
    wxString const name = wxString::FromUTF8(member->name).Upper();
    PdDataTrait const& setting = member->trait(app->GetCoreData());
    for (Binding const& binding : kBindings) {
        if (binding.featureId != featureId) continue;
        switch (binding.control) {
            case Control::kChoice:
                return Bind(PanelBindOptions<PdCcChoice>{}, panel, name, setting, otherParent);
            case Control::kCheckBox:
                return Bind(PanelBindOptions<PdCcCheckBox>{}, panel, name, setting, otherParent);
            case Control::kSpin: {
                // Counts: one unit, no unit text.
                PanelBindOptions<PdCcSpinCtrl> spin;
                spin.millimetres = PdSpinUnitSpec{static_cast<unsigned long>(-1), 1, 0, 0};
                return Bind(spin, panel, name, setting, otherParent);
            }
        }
    }
    // Reached by an id that has a record member but no row in the table.
    return {};
}
