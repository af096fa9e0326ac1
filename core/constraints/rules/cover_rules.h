#pragma once
// The rules the covers share: a cover property turns its cover on, the covers from the printer's
// trays take back what cannot have a cover and keep sheets, printing and gloss in step, and a
// cover's paper profile must have a size its tray can feed.

#include "core/constraints/media_resolution.h"
#include "core/constraints/rules/cover.h"
#include "core/constraints/rules/finishing_rows.h"

// A cover property (sheets, printing, gloss, a paper profile) on a cover without tray: the cover
// takes its first tray.
template <typename Cover>
void PdCoverTakesFirstTray(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Tray = typename Cover::Tray;
    PdChangeRule<Tray>(core, params, PdEnum_t<Tray>::kNone, Cover::kFirstTray);
}

// The body of a paper-profile index: a profile turns the cover on.
template <typename Cover>
void PdCoverProfileIndexRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Index = typename Cover::ProfileIndex;
    if (!PdRuleIs<Index>(core, params, PdEnum_t<Index>::kNone)) {
        PdCoverTakesFirstTray<Cover>(core, params);
    }
}

// While a cover is chosen: for each of `froms` in turn, Dt := to by its change rule.
template <typename Cover, typename Dt>
void PdCoverTakesBack(PdCoreData& core, PdConstrainedSetExParams& params,
                      PdValuesOf<Dt> const& froms, PdEnum_t<Dt> to) {
    for (PdEnum_t<Dt> const from : froms) {
        if (PdIsCoverChosen<Cover>(core)) PdChangeRule<Dt>(core, params, from, to);
    }
}

// A perfect-binding cover left blank comes from the binder's own cover tray.
template <typename Cover>
void PdBlankPerfectBindCoverFromBinder(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdIsCoverChosen<Cover>(core) &&
        PdRuleIs<DtPerfectBindMode>(core, params, PdPerfectBindMode_e::kBlank)) {
        PdForceSet<DtPerfectBindTray>(core, params, PdPerfectBindTray_e::kPBTray);
    }
}

// The rules of a cover tray of the printer (front or back), up to its closing check.
template <typename Cover>
void PdMainTrayCoverRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Tray = typename Cover::Tray;
    using Printed = typename Cover::Printed;
    using Glossy = typename Cover::Glossy;
    using Index = typename Cover::ProfileIndex;
    PdCoverTakesBack<Cover, DtLayout>(core, params, kCoverLayouts, PdLayout_e::kNone);
    PdCoverTakesBack<Cover, DtSeparation>(core, params, {PdSeparation_e::kTrue},
                                          PdSeparation_e::kFalse);
    PdCoverTakesBack<Cover, DtCollate>(core, params, {PdCollate_e::kGroup}, PdCollate_e::kSort);
    PdCoverTakesBack<Cover, DtPerfectBindMode>(core, params, kPrintedPerfectBindCovers,
                                               PdPerfectBindMode_e::kBlank);
    PdCoverTakesBack<Cover, DtPosterPrint>(core, params, kPosterModes, PdPosterPrint_e::kOff);
    ResolveMediaDataConstraint<Tray>(core, params, PdIsCoverChosen<Cover>(core), Cover::kBodyMedia,
                                     PdEnum_t<Tray>::kNone);
    PdBlankPerfectBindCoverFromBinder<Cover>(core, params);
    if (PdRuleIs<Tray>(core, params, PdEnum_t<Tray>::kNone)) {
        PdForceSet<typename Cover::Sheets>(core, params, 1);
        PdChangeRule<Printed>(core, params, PdEnum_t<Printed>::kTrue, PdEnum_t<Printed>::kFalse);
        PdChangeRule<Glossy>(core, params, PdEnum_t<Glossy>::kTrue, PdEnum_t<Glossy>::kFalse);
        PdForceSet<Index>(core, params, PdEnum_t<Index>::kNone);
    }
    if (PdRuleIs<Tray>(core, params, PdEnum_t<Tray>::kMBT) &&
        core.Member<typename Cover::Sheets>().Val() > kBypassTrayCoverSheets) {
        PdSetIfTouchable<typename Cover::Sheets>(core, params, kBypassTrayCoverSheets);
    }
    ResolvePaperProfileForTray<Cover>(core, params);
}

// The body of the sheets of a cover of the printer's trays: more than one sheet cannot be
// printed, a bypass-tray cover moves to tray 1 above its limit, and a booklet has one cover sheet.
template <typename Cover>
void PdMainTrayCoverSheetsRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Tray = typename Cover::Tray;
    using Printed = typename Cover::Printed;
    auto const bOneSheet = [&] { return PdRuleIs<typename Cover::Sheets>(core, params, 1); };
    if (!bOneSheet()) PdCoverTakesFirstTray<Cover>(core, params);
    if (!bOneSheet()) {
        PdChangeRule<Printed>(core, params, PdEnum_t<Printed>::kTrue, PdEnum_t<Printed>::kFalse);
    }
    if (PdRuleIs<Tray>(core, params, PdEnum_t<Tray>::kMBT) &&
        core.Member<typename Cover::Sheets>().Val() > kBypassTrayCoverSheets) {
        PdSetIfTouchable<Tray>(core, params, Cover::kFirstTray);
    }
    if (!bOneSheet()) PdChangeRule<DtLayout>(core, params, PdLayout_e::kBooklet, PdLayout_e::kNone);
}

// The body of a cover's printing: a printed cover is one sheet; a blank one is not glossy.
template <typename Cover>
void PdCoverPrintedRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Printed = typename Cover::Printed;
    using Glossy = typename Cover::Glossy;
    auto const printedIs = [&](PdEnum_t<Printed> value) {
        return PdRuleIs<Printed>(core, params, value);
    };
    if (printedIs(PdEnum_t<Printed>::kTrue)) PdCoverTakesFirstTray<Cover>(core, params);
    if (printedIs(PdEnum_t<Printed>::kTrue)) PdForceSet<typename Cover::Sheets>(core, params, 1);
    if (printedIs(PdEnum_t<Printed>::kFalse)) {
        PdChangeRule<Glossy>(core, params, PdEnum_t<Glossy>::kTrue, PdEnum_t<Glossy>::kFalse);
    }
}

// The body of a cover's gloss: a glossy cover is printed.
template <typename Cover>
void PdCoverGlossyRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Glossy = typename Cover::Glossy;
    using Printed = typename Cover::Printed;
    if (PdRuleIs<Glossy>(core, params, PdEnum_t<Glossy>::kTrue)) {
        PdCoverTakesFirstTray<Cover>(core, params);
    }
    if (PdRuleIs<Glossy>(core, params, PdEnum_t<Glossy>::kTrue)) {
        PdChangeRule<Printed>(core, params, PdEnum_t<Printed>::kFalse, PdEnum_t<Printed>::kTrue);
    }
}

// The rule body of setting Dt<Name>: the frame around `rules(core, params)`, no closing check.
#define PD_COVER_RULE_BODY(Name, rules)                                               \
    template <>                                                                       \
    void ConstrainedSetEx<Dt##Name>(PdCoreData & core, Dt##Name::ConstMember_t value, \
                                    PdConstrainedSetExParams & params) {              \
        PdRuleFrame<Dt##Name>(core, value, params, [&] { rules(core, params); });     \
    }
