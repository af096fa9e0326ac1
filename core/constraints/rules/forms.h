#pragma once
// The forms a job is combined with: an overlay form, stored jobs printed before and after it,
// and forms for page ranges. Each chosen form carries the resolution, screening mode and colour
// mode it was made with; the job follows a form when it is chosen, and a form that no longer
// fits the job is dropped.

#include <type_traits>

#include "core/constraints/rule_frame.h"
#include "core/model/tray_data.h"

// The colour modes a form is made with; any other value counts as neither.
inline constexpr unsigned int kColorForm = 1;
inline constexpr unsigned int kGrayScaleForm = 2;

// Each kind of form with its companions.
struct PdOverlayForm {
    using Form = DtJobForm;
    using Resolution = DtJobFormResolution;
    using ScreeningMode = DtJobFormScreeningMode;
    using ColorMode = DtJobFormColorMode;
};
struct PdPrependForm {
    using Form = DtPrepend;
    using Resolution = DtPrependResolution;
    using ScreeningMode = DtPrependScreeningMode;
    using ColorMode = DtPrependColorMode;
};
struct PdAppendForm {
    using Form = DtAppend;
    using Resolution = DtAppendResolution;
    using ScreeningMode = DtAppendScreeningMode;
    using ColorMode = DtAppendColorMode;
};
struct PdPageRangeForms {
    using Form = DtPageSpecificForms;
    using Resolution = DtPageSpecificFormsResolution;
    using ScreeningMode = DtPageSpecificFormsScreeningMode;
    using ColorMode = DtPageSpecificFormsColorMode;
};

// The companion of a form kind that describes job setting Job (DtResolution, DtScreeningMode or
// DtColorMode).
template <typename Kind, typename Job>
using PdFormCompanion_t =
    std::conditional_t<std::is_same_v<Job, DtResolution>, typename Kind::Resolution,
                       std::conditional_t<std::is_same_v<Job, DtScreeningMode>,
                                          typename Kind::ScreeningMode, typename Kind::ColorMode>>;

// Whether the stored page-range forms name at least one form: a block that does not decode
// names none.
bool PdHasPageRangeForms(DtPageSpecificForms const& member);

// Whether a form of this kind is chosen: any form number but "none", or page-range forms.
template <typename Kind>
bool PdIsFormChosen(PdCoreData const& core) {
    if constexpr (std::is_same_v<Kind, PdPageRangeForms>) {
        return PdHasPageRangeForms(core.Member<DtPageSpecificForms>());
    } else {
        return core.Member<typename Kind::Form>().Val() != kNoForm;
    }
}

// Whether the form's companion of job setting Job holds other bytes than the job's setting.
template <typename Kind, typename Job>
bool PdFormDiffers(PdCoreData const& core) {
    return core.Member<PdFormCompanion_t<Kind, Job>>().Val() != core.Member<Job>().Val();
}

// Whether the form's colour mode rules out the job's: a colour form for a grayscale job, a
// grayscale form for any other.
template <typename Kind>
bool PdFormColorModeClashes(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    bool const bGrayJob = PdRuleIs<DtColorMode>(core, params, PdColorMode_e::kGrayScale);
    unsigned int const form = core.Member<typename Kind::ColorMode>().Val();
    return (form == kColorForm && bGrayJob) || (form == kGrayScaleForm && !bGrayJob);
}

// Sets the page-range forms to the empty list.
void PdClearPageRangeForms(PdCoreData& core, PdConstrainedSetExParams& params);

// Chooses no form of this kind: "none", or the page-range forms cleared.
template <typename Kind>
void PdSetNoForm(PdCoreData& core, PdConstrainedSetExParams& params) {
    if constexpr (std::is_same_v<Kind, PdPageRangeForms>) {
        PdClearPageRangeForms(core, params);
    } else {
        PdSetFixed<typename Kind::Form>(core, params);
    }
}

// The four kinds in the order in which the rules drop them: overlay, appended, prepended, page
// ranges. `visit` is called with a value of each kind.
template <typename Visit>
void PdForEachFormInDropOrder(Visit&& visit) {
    visit(PdOverlayForm{});
    visit(PdAppendForm{});
    visit(PdPrependForm{});
    visit(PdPageRangeForms{});
}

// Drops, in that order, every chosen form for which `unfit(Kind{})` holds, where the form may
// change.
template <typename Unfit>
void PdDropUnfitForms(PdCoreData& core, PdConstrainedSetExParams& params, Unfit&& unfit) {
    PdForEachFormInDropOrder([&]<typename Kind>(Kind kind) {
        if (PdIsFormChosen<Kind>(core) && unfit(kind) &&
            params.IsTouchable<typename Kind::Form>(core)) {
            PdSetNoForm<Kind>(core, params);
        }
    });
}

// Drops every chosen form whose companion of job setting Job (resolution or screening mode)
// differs from the job's value.
template <typename Job>
void PdDropFormsMadeOtherwise(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdDropUnfitForms(core, params,
                     [&]<typename Kind>(Kind) { return PdFormDiffers<Kind, Job>(core); });
}

// Switches job setting Dt to its other value: `to` when it holds `from`, otherwise `from`. A
// form's value outside the two options thus switches the job's once per rule call.
template <typename Dt>
void PdSwitchToOtherValue(PdCoreData& core, PdConstrainedSetExParams& params,
                          typename Dt::ConstMember_t from, typename Dt::ConstMember_t to) {
    PdRuleSet<Dt>(core, params, PdRuleIs<Dt>(core, params, from) ? to : from);
}

// The job's resolution or screening mode (Job) follows the form of this kind: when they differ
// and the job's setting may change, it switches.
template <typename Kind, typename Job>
void PdFollowFormValue(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdFormDiffers<Kind, Job>(core) || !params.IsTouchable<Job>(core)) return;
    if constexpr (std::is_same_v<Job, DtResolution>) {
        PdSwitchToOtherValue<DtResolution>(core, params, PdResolution_e::k600dpi,
                                           PdResolution_e::k1200dpi);
    } else {
        PdSwitchToOtherValue<DtScreeningMode>(core, params, PdScreeningMode_e::kCustom,
                                              PdScreeningMode_e::kFixed);
    }
}

// The job's colour mode follows the form's: grayscale for a grayscale form, and a grayscale job
// back to "Auto" for any other.
template <typename Kind>
void PdFollowFormColorMode(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!params.IsTouchable<DtColorMode>(core)) return;
    auto const grayForm = [&] {
        return core.Member<typename Kind::ColorMode>().Val() == kGrayScaleForm;
    };
    if (!PdRuleIs<DtColorMode>(core, params, PdColorMode_e::kGrayScale) && grayForm()) {
        PdRuleSet<DtColorMode>(core, params, PdColorMode_e::kGrayScale);
    }
    if (PdRuleIs<DtColorMode>(core, params, PdColorMode_e::kGrayScale) && !grayForm()) {
        PdRuleSet<DtColorMode>(core, params, PdColorMode_e::kAuto);
    }
}

// The job follows a form just chosen: resolution, screening mode, then colour mode.
template <typename Kind>
void PdFollowForm(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdFollowFormValue<Kind, DtResolution>(core, params);
    PdFollowFormValue<Kind, DtScreeningMode>(core, params);
    PdFollowFormColorMode<Kind>(core, params);
}
