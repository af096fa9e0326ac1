// The forms and their companions: choosing a form, or learning what a chosen one was made with,
// brings the job's resolution, screening mode and colour mode in line; an overlay form of more
// pages than it can repeat is printed once.

#include "core/constraints/rules/forms.h"

#include <array>

#include "core/constraints/rules/rule_body.h"
#include "core/model/tray_lists.h"

namespace {

// The most pages an overlay form may have to be repeated on every page.
constexpr unsigned int kMaxRepeatedFormPages = 2;

// Choosing a form: the job follows it. Choosing none changes nothing else.
template <typename Kind>
void FormRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdIsFormChosen<Kind>(core)) PdFollowForm<Kind>(core, params);
}

// A chosen form's colour mode.
template <typename Kind>
void FormColorModeRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdIsFormChosen<Kind>(core)) PdFollowFormColorMode<Kind>(core, params);
}

// A chosen form's resolution or screening mode (Job names the job's setting).
template <typename Kind, typename Job>
void FormValueRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdIsFormChosen<Kind>(core)) PdFollowFormValue<Kind, Job>(core, params);
}

void PageRangeFormsRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    FormRules<PdPageRangeForms>(core, params);
    if (!PdHasPageRangeForms(core.Member<DtPageSpecificForms>())) {
        PdChangeRule<DtFormRepeatMode>(core, params, PdFormRepeatMode_e::kOn,
                                       PdFormRepeatMode_e::kOff);
    }
}

}  // namespace

bool PdHasPageRangeForms(DtPageSpecificForms const& member) {
    if (PdGetCount(member) == 0) return false;
    PdFormRanges_t forms;
    return PdDecodeToList(member.Val(), DtPageSpecificForms::kSize, forms) && !forms.empty();
}

void PdClearPageRangeForms(PdCoreData& core, PdConstrainedSetExParams& params) {
    std::array<unsigned char, DtPageSpecificForms::kSize> cleared{};
    // An empty list always fits.
    (void)PdEncodeFromList(PdFormRanges_t{}, cleared.data(), cleared.size(), nullptr);
    PdRuleSet<DtPageSpecificForms>(core, params, cleared.data());
}

PD_RULES_BODY(DtJobForm, FormRules<PdOverlayForm>)
PD_RULES_BODY(DtPrepend, FormRules<PdPrependForm>)
PD_RULES_BODY(DtAppend, FormRules<PdAppendForm>)
PD_RULES_BODY(DtPageSpecificForms, PageRangeFormsRules)

PD_RULES_BODY(DtJobFormColorMode, FormColorModeRules<PdOverlayForm>)
PD_RULES_BODY(DtPrependColorMode, FormColorModeRules<PdPrependForm>)
PD_RULES_BODY(DtAppendColorMode, FormColorModeRules<PdAppendForm>)
PD_RULES_BODY(DtPageSpecificFormsColorMode, FormColorModeRules<PdPageRangeForms>)

PD_RULES_BODY(DtJobFormScreeningMode, FormValueRules<PdOverlayForm, DtScreeningMode>)
PD_RULES_BODY(DtPrependScreeningMode, FormValueRules<PdPrependForm, DtScreeningMode>)
PD_RULES_BODY(DtAppendScreeningMode, FormValueRules<PdAppendForm, DtScreeningMode>)
PD_RULES_BODY(DtPageSpecificFormsScreeningMode, FormValueRules<PdPageRangeForms, DtScreeningMode>)

PD_RULES_BODY(DtJobFormResolution, FormValueRules<PdOverlayForm, DtResolution>)
PD_RULES_BODY(DtPrependResolution, FormValueRules<PdPrependForm, DtResolution>)
PD_RULES_BODY(DtAppendResolution, FormValueRules<PdAppendForm, DtResolution>)
PD_RULES_BODY(DtPageSpecificFormsResolution, FormValueRules<PdPageRangeForms, DtResolution>)

template <>
void ConstrainedSetEx<DtFormPrintPattern>(PdCoreData& core, DtFormPrintPattern::ConstMember_t value,
                                          PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFormPrintPattern>(core, value, params, [&] {
        if (PdRuleIs<DtFormPrintPattern>(core, params, PdFormPrintPattern_e::kRepeated) &&
            core.Member<DtJobFormPageCount>().Val() > kMaxRepeatedFormPages &&
            params.IsTouchable<DtJobForm>(core)) {
            PdSetFixed<DtJobForm>(core, params);
        }
    });
}

template <>
void ConstrainedSetEx<DtJobFormPageCount>(PdCoreData& core, DtJobFormPageCount::ConstMember_t value,
                                          PdConstrainedSetExParams& params) {
    PdRuleFrame<DtJobFormPageCount>(core, value, params, [&] {
        if (core.Member<DtJobFormPageCount>().Val() > kMaxRepeatedFormPages) {
            PdChangeRule<DtFormPrintPattern>(core, params, PdFormPrintPattern_e::kRepeated,
                                             PdFormPrintPattern_e::kOnce);
        }
    });
}
