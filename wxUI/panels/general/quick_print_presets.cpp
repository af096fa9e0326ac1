#include "wxUI/panels/general/quick_print_presets.h"

#include "app/printer_driver_app.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/installable_option_limits.h"

namespace {

// The values of the presets, as the settings' enumerations number them.
constexpr int kFalse = 0;
constexpr int kTrue = 1;
constexpr int kNone = 0;
constexpr int kBookletLayout = 2;
constexpr int kMultiCenterFold = 8;
constexpr int kOutside = 1;
constexpr int kTwoPositions = 1;

template <typename Dt>
typename Dt::ConstMember_t Value(int value) {
    return static_cast<typename Dt::ConstMember_t>(value);
}

template <typename Dt>
bool Holds(PdCoreData const& record, int value) {
    return static_cast<int>(record.Member<Dt>().Val()) == value;
}

// The installed options and printer of one preset call.
class PresetContext {
public:
    PresetContext(PdInstallableOptions const* options, PrinterDriverApp* app) : m_options(options) {
        if (app != nullptr) m_printer = app->MakePrinterData();
    }

    // Without an application nothing is forbidden.
    template <typename Dt>
    bool Allowed(int value) const {
        return m_options == nullptr ||
               !IsConstrainedToInstallableOptions<Dt>(Value<Dt>(value), *m_options);
    }
    bool BookletFinishingAllowed() const {
        return Allowed<DtFold>(kMultiCenterFold) || Allowed<DtStitch>(kTwoPositions) ||
               Allowed<DtTrim>(kTrue);
    }
    template <typename Dt>
    void SetOn(PdCoreData& target, int value) const {
        PdConstrainedSet<Dt>(target, Value<Dt>(value), nullptr, m_options,
                             PdConstrainedSetFlagsNone, m_printer.Get());
    }
    template <typename Dt>
    void SetOnTargetIfAllowed(PdCoreData& target, int value) const {
        if (Allowed<Dt>(value)) SetOn<Dt>(target, value);
    }

private:
    PdInstallableOptions const* m_options;
    TvSharedPointer<BruFoPrinterData> m_printer;
};

void ApplyToTarget(PdQuickPrintPreset_e preset, PresetContext const& context, PdCoreData& target) {
    if (preset == PdQuickPrintPreset_e::kBooklet) {
        context.SetOn<DtLayout>(target, kBookletLayout);
        context.SetOn<DtDuplex>(target, kTrue);
        if (!context.BookletFinishingAllowed()) return;
        context.SetOnTargetIfAllowed<DtFold>(target, kMultiCenterFold);
        context.SetOnTargetIfAllowed<DtFoldDirection>(target, kOutside);
        context.SetOnTargetIfAllowed<DtStitch>(target, kTwoPositions);
        context.SetOnTargetIfAllowed<DtTrim>(target, kTrue);
        return;
    }
    context.SetOn<DtDuplex>(target, preset == PdQuickPrintPreset_e::kDuplex ? kTrue : kFalse);
    context.SetOnTargetIfAllowed<DtFold>(target, kNone);
    context.SetOn<DtLayout>(target, kNone);
    context.SetOn<DtNUpCount>(target, kNone);
}

// Each setting its own undo step, without the per-value checks.
void ApplyThroughApp(PdQuickPrintPreset_e preset, PresetContext const& context,
                     PrinterDriverApp& app) {
    if (preset == PdQuickPrintPreset_e::kBooklet) {
        app.SetValueWithUndo<DtLayout>(Value<DtLayout>(kBookletLayout));
        app.SetValueWithUndo<DtDuplex>(Value<DtDuplex>(kTrue));
        if (!context.BookletFinishingAllowed()) return;
        app.SetValueWithUndo<DtFold>(Value<DtFold>(kMultiCenterFold));
        app.SetValueWithUndo<DtFoldDirection>(Value<DtFoldDirection>(kOutside));
        app.SetValueWithUndo<DtStitch>(Value<DtStitch>(kTwoPositions));
        app.SetValueWithUndo<DtTrim>(Value<DtTrim>(kTrue));
        return;
    }
    app.SetValueWithUndo<DtDuplex>(
        Value<DtDuplex>(preset == PdQuickPrintPreset_e::kDuplex ? kTrue : kFalse));
    app.SetValueWithUndo<DtFold>(Value<DtFold>(kNone));
    app.SetValueWithUndo<DtLayout>(Value<DtLayout>(kNone));
    app.SetValueWithUndo<DtNUpCount>(Value<DtNUpCount>(kNone));
}

bool Matches(PdQuickPrintPreset_e preset, PresetContext const& context, PdCoreData const& test) {
    if (preset == PdQuickPrintPreset_e::kBooklet) {
        if (!Holds<DtLayout>(test, kBookletLayout) || !Holds<DtDuplex>(test, kTrue)) return false;
        if (!context.BookletFinishingAllowed()) return true;
        return (Holds<DtFoldDirection>(test, kOutside) ||
                !context.Allowed<DtFoldDirection>(kOutside)) &&
               (Holds<DtFold>(test, kMultiCenterFold) ||
                !context.Allowed<DtFold>(kMultiCenterFold)) &&
               (Holds<DtStitch>(test, kTwoPositions) ||
                !context.Allowed<DtStitch>(kTwoPositions)) &&
               (Holds<DtTrim>(test, kTrue) || !context.Allowed<DtTrim>(kTrue));
    }
    int const duplex = preset == PdQuickPrintPreset_e::kDuplex ? kTrue : kFalse;
    return Holds<DtDuplex>(test, duplex) &&
           (Holds<DtFold>(test, kNone) || !context.Allowed<DtFold>(kNone)) &&
           Holds<DtLayout>(test, kNone) && Holds<DtNUpCount>(test, kNone);
}

}  // namespace

bool PdApplyQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData* target,
                             PdCoreData const* test, PrinterDriverApp* app) {
    if (target == nullptr && test == nullptr && app == nullptr) return false;
    PresetContext const context(app != nullptr ? &app->GetInstallableOptions() : nullptr, app);
    if (target != nullptr) ApplyToTarget(preset, context, *target);
    if (app != nullptr) ApplyThroughApp(preset, context, *app);
    return test == nullptr || Matches(preset, context, *test);
}

void PdApplyQuickPrintPresetToRecord(PdQuickPrintPreset_e preset, PdCoreData& target,
                                     PrinterDriverApp& app) {
    ApplyToTarget(preset, PresetContext(&app.GetInstallableOptions(), &app), target);
}

bool PdMatchesQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData const& record,
                               PdInstallableOptions const& options) {
    return Matches(preset, PresetContext(&options, nullptr), record);
}
