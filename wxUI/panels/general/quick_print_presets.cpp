/*
 * Applies one of three fixed groups of settings to a print record or through the application, and
 * tests whether a record holds such a group. Each public call builds a PresetContext from the
 * installed options and, where there is an application, its printer data; the helpers that apply
 * and test take their decisions from it. In the combined call the target is written first, then
 * the application, and the test comes last, so a record passed as both target and test is judged
 * after the change. Applying to a target and testing use the same conditions, so a finishing value
 * the options forbid is neither set nor demanded.
 */
#include "wxUI/panels/general/quick_print_presets.h"

#include "app/printer_driver_app.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/installable_option_limits.h"

namespace {

template <typename Dt>
bool Holds(PdCoreData const& record, typename Dt::ConstMember_t value) {
    return record.Member<Dt>() == value;
}

// Meant for the 1-sided and 2-sided presets. A booklet would come out as 1-sided here, so the
// callers deal with it and return before they get this far.
PdDuplex_e DuplexOf(PdQuickPrintPreset_e preset) {
    return preset == PdQuickPrintPreset_e::kDuplex ? PdDuplex_e::kTrue : PdDuplex_e::kFalse;
}

// The installed options and printer of one preset call.
class PresetContext {
public:
    // Keeps a plain pointer to the options, which must outlive the context; the callers below use
    // it within a single call. Without an application the printer data stays empty and SetOn
    // passes null for it.
    PresetContext(PdInstallableOptions const* options, PrinterDriverApp* app) : m_options(options) {
        if (app != nullptr) m_printer = app->MakePrinterData();
    }

    // Without an application nothing is forbidden.
    template <typename Dt>
    bool Allowed(typename Dt::ConstMember_t value) const {
        return m_options == nullptr || !IsConstrainedToInstallableOptions<Dt>(value, *m_options);
    }
    // One allowed value among fold, stitch and trim is enough. If stitching alone is allowed, the
    // result is true, and the fold and trim steps are then dropped one by one by their own checks.
    // The fold direction has no say here.
    bool BookletFinishingAllowed() const {
        return Allowed<DtFold>(PdFold_e::kMultiCenterFold) ||
               Allowed<DtStitch>(PdStitch_e::k2Positions) || Allowed<DtTrim>(PdTrim_e::kTrue);
    }
    template <typename Dt>
    void SetOn(PdCoreData& target, typename Dt::ConstMember_t value) const {
        PdConstrainedSet<Dt>(target, value, nullptr, m_options, PdConstrainedSetFlagsNone,
                             m_printer.Get());
    }
    template <typename Dt>
    void SetOnTargetIfAllowed(PdCoreData& target, typename Dt::ConstMember_t value) const {
        if (Allowed<Dt>(value)) SetOn<Dt>(target, value);
    }

private:
    PdInstallableOptions const* m_options;
    TvSharedPointer<BruFoPrinterData> m_printer;
};

// Duplex and layout, and N-up for the flat presets, are set without asking Allowed first; the
// finishing values ask before each one. A booklet leaves N-up as it is, and Matches does not look
// at it for a booklet either.
void ApplyToTarget(PdQuickPrintPreset_e preset, PresetContext const& context, PdCoreData& target) {
    if (preset == PdQuickPrintPreset_e::kBooklet) {
        context.SetOn<DtLayout>(target, PdLayout_e::kBooklet);
        context.SetOn<DtDuplex>(target, PdDuplex_e::kTrue);
        // Leaves fold, direction, stitch and trim as the record had them, not reset to none.
        if (!context.BookletFinishingAllowed()) return;
        context.SetOnTargetIfAllowed<DtFold>(target, PdFold_e::kMultiCenterFold);
        context.SetOnTargetIfAllowed<DtFoldDirection>(target, PdFoldDirection_e::kOutside);
        context.SetOnTargetIfAllowed<DtStitch>(target, PdStitch_e::k2Positions);
        context.SetOnTargetIfAllowed<DtTrim>(target, PdTrim_e::kTrue);
        return;
    }
    context.SetOn<DtDuplex>(target, DuplexOf(preset));
    context.SetOnTargetIfAllowed<DtFold>(target, PdFold_e::kNone);
    context.SetOn<DtLayout>(target, PdLayout_e::kNone);
    context.SetOn<DtNUpCount>(target, PdNUpCount_e::k1);
}

// Each setting its own undo step, without the per-value checks.
void ApplyThroughApp(PdQuickPrintPreset_e preset, PresetContext const& context,
                     PrinterDriverApp& app) {
    if (preset == PdQuickPrintPreset_e::kBooklet) {
        app.SetValueWithUndo<DtLayout>(PdLayout_e::kBooklet);
        app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
        // The same gate as for a target, but past it all four finishing values are set. A booklet
        // therefore makes two calls or six, and the flat presets make four.
        if (!context.BookletFinishingAllowed()) return;
        app.SetValueWithUndo<DtFold>(PdFold_e::kMultiCenterFold);
        app.SetValueWithUndo<DtFoldDirection>(PdFoldDirection_e::kOutside);
        app.SetValueWithUndo<DtStitch>(PdStitch_e::k2Positions);
        app.SetValueWithUndo<DtTrim>(PdTrim_e::kTrue);
        return;
    }
    app.SetValueWithUndo<DtDuplex>(DuplexOf(preset));
    app.SetValueWithUndo<DtFold>(PdFold_e::kNone);
    app.SetValueWithUndo<DtLayout>(PdLayout_e::kNone);
    app.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k1);
}

// A finishing setting passes when the record holds the preset's value or when the options forbid
// that value. With stitching as the one allowed value, a record needs the booklet layout, 2-sided
// and two stitches, and its fold, direction and trim may be anything.
bool Matches(PdQuickPrintPreset_e preset, PresetContext const& context, PdCoreData const& test) {
    if (preset == PdQuickPrintPreset_e::kBooklet) {
        if (!Holds<DtLayout>(test, PdLayout_e::kBooklet) ||
            !Holds<DtDuplex>(test, PdDuplex_e::kTrue))
            return false;
        if (!context.BookletFinishingAllowed()) return true;
        return (Holds<DtFoldDirection>(test, PdFoldDirection_e::kOutside) ||
                !context.Allowed<DtFoldDirection>(PdFoldDirection_e::kOutside)) &&
               (Holds<DtFold>(test, PdFold_e::kMultiCenterFold) ||
                !context.Allowed<DtFold>(PdFold_e::kMultiCenterFold)) &&
               (Holds<DtStitch>(test, PdStitch_e::k2Positions) ||
                !context.Allowed<DtStitch>(PdStitch_e::k2Positions)) &&
               (Holds<DtTrim>(test, PdTrim_e::kTrue) || !context.Allowed<DtTrim>(PdTrim_e::kTrue));
    }
    // Fold is the one setting here that may differ, and then only if the options forbid "no fold";
    // duplex, layout and N-up must match exactly.
    return Holds<DtDuplex>(test, DuplexOf(preset)) &&
           (Holds<DtFold>(test, PdFold_e::kNone) || !context.Allowed<DtFold>(PdFold_e::kNone)) &&
           Holds<DtLayout>(test, PdLayout_e::kNone) && Holds<DtNUpCount>(test, PdNUpCount_e::k1);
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
    // The temporary context lives until the call has returned, so passing it by reference is
    // sound.
    ApplyToTarget(preset, PresetContext(&app.GetInstallableOptions(), &app), target);
}

bool PdMatchesQuickPrintPreset(PdQuickPrintPreset_e preset, PdCoreData const& record,
                               PdInstallableOptions const& options) {
    // No printer data is needed, because testing asks the context about the options alone.
    return Matches(preset, PresetContext(&options, nullptr), record);
}
