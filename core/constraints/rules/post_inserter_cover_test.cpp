#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/cover_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/value_text.h"

namespace {

// A post inserter beside a saddle stitcher and a ring binder of the given models.
PdInstallableOptions Inserter(PdSaddleStitcher_e saddle, PdRingBinder_e ringBinder) {
    return PdInstallableOptionsBuilder()
        .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
        .Set<DtSaddleStitcher>(saddle)
        .Set<DtRingBinder>(ringBinder)
        .Build();
}

// The rows that act whatever is installed.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Tray>> AnyOptionsCases() {
    using PostInserterCoverTray = typename Cover::Tray;
    using TrayValue = typename PostInserterCoverTray::ConstEnumMember_t;
    using Index = typename Cover::ProfileIndex;
    using Sheets = typename Cover::Sheets;
    std::vector<PdCoverCase<PostInserterCoverTray>> cases;
    for (PdLayout_e const layout : PdEnumRange(PdLayout_e::kAdhBinding, PdLayout_e::k8Repeat)) {
        if (layout == PdLayout_e::kBooklet) continue;
        cases.push_back({"layout " + PdEnumText(layout) + " goes",
                         {PdV<DtLayout>(layout)},
                         TrayValue::kPITray2,
                         {PdV<DtLayout>(PdLayout_e::kNone)},
                         PdM<DtLayout>()});
    }
    cases.push_back(
        {"a booklet stays", {PdV<DtLayout>(PdLayout_e::kBooklet)}, TrayValue::kPITray1, {}});
    cases.push_back({"separation ends",
                     {PdV<DtSeparation>(PdSeparation_e::kTrue)},
                     TrayValue::kPITray1,
                     {PdV<DtSeparation>(PdSeparation_e::kFalse)},
                     PdM<DtSeparation>()});
    cases.push_back({"the GBC punch ends",
                     {PdV<DtPunch>(PdPunch_e::kGBCStreampunch)},
                     TrayValue::kPITray2,
                     {PdV<DtPunch>(PdPunch_e::kNone)},
                     PdM<DtPunch>()});
    cases.push_back(
        {"other holes stay", {PdV<DtPunch>(PdPunch_e::k2Holes)}, TrayValue::kPITray2, {}});
    cases.push_back({"poster ends",
                     {PdV<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)},
                     TrayValue::kPITray1,
                     {PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
                     PdM<DtPosterPrint>()});
    PdValues const inserted = {PdV<PostInserterCoverTray>(TrayValue::kPITray1), PdV<Sheets>(3),
                               PdV<Index>(PdValueOfNumber<Index>(6))};
    PdValues const reset = {PdV<Sheets>(1), PdV<Index>(PdEnum_t<Index>::kNone)};
    cases.push_back({"no cover: one sheet, also while the sheets are being set", inserted,
                     TrayValue::kNone, reset, PdM<Sheets>(), reset});
    cases.push_back({"no cover: no profile, also while the index is being set", inserted,
                     TrayValue::kNone, reset, PdM<Index>(), reset});
    cases.push_back({"tray 3 matches no row",
                     {PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtSeparation>(PdSeparation_e::kTrue),
                      PdV<Sheets>(3)},
                     PdValueOfNumber<PostInserterCoverTray>(3),
                     {}});
    return cases;
}

// Without a post inserter a printed perfect-binding cover becomes a blank one from the binder.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Tray>> NoInserterCases() {
    using TrayValue = typename Cover::Tray::ConstEnumMember_t;
    std::vector<PdCoverCase<typename Cover::Tray>> cases = AnyOptionsCases<Cover>();
    for (PdPerfectBindMode_e const mode :
         {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1}) {
        cases.push_back(
            {"perfect-binding mode " + PdEnumText(mode),
             {PdV<DtPerfectBindMode>(mode), PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)},
             TrayValue::kPITray2,
             {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
              PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)},
             PdM<DtPerfectBindMode>(),
             PdValues{}});
    }
    PdValues const finishing = {PdV<DtTrim>(PdTrim_e::kTrue),
                                PdV<DtSquareFold>(PdSquareFold_e::kTrue),
                                PdV<DtCrease>(PdCrease_e::k2Pieces),
                                PdV<DtSlit>(PdSlit_e::kAll),
                                PdV<DtOutputBin>(PdOutputBin_e::kSaddleSub),
                                PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                PdV<DtRingBinding>(PdRingBinding_e::kTrue)};
    cases.push_back({"finishing stays", finishing, TrayValue::kPITray1, {}});
    return cases;
}

// With a post inserter, saddle stitcher model `saddle` and ring binder model `ringBinder`.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Tray>> InserterCases(bool bRingBindingGoes) {
    using TrayValue = typename Cover::Tray::ConstEnumMember_t;
    std::vector<PdCoverCase<typename Cover::Tray>> cases = AnyOptionsCases<Cover>();
    cases.push_back(
        {"ring binding",
         {PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
         TrayValue::kPITray1,
         bRingBindingGoes ? PdValues{PdV<DtRingBinding>(PdRingBinding_e::kFalse)} : PdValues{},
         PdM<DtRingBinding>()});
    cases.push_back({"perfect binding: blank, then off",
                     {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
                      PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)},
                     TrayValue::kPITray2,
                     {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
                     PdM<DtPerfectBindMode>(),
                     PdValues{}});
    cases.push_back({"trimming ends",
                     {PdV<DtTrim>(PdTrim_e::kTrue)},
                     TrayValue::kPITray1,
                     {PdV<DtTrim>(PdTrim_e::kFalse)},
                     PdM<DtTrim>()});
    cases.push_back({"square folding ends",
                     {PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
                     TrayValue::kPITray1,
                     {PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
                     PdM<DtSquareFold>()});
    for (PdFold_e const fold : {PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold}) {
        cases.push_back({"multi fold " + PdEnumText(fold) + " on the saddle stitcher ends",
                         {PdV<DtFold>(fold)},
                         TrayValue::kPITray2,
                         {PdV<DtFold>(PdFold_e::kNone)},
                         PdM<DtFold>()});
    }
    cases.push_back(
        {"a letter fold stays", {PdV<DtFold>(PdFold_e::kLetterFold)}, TrayValue::kPITray2, {}});
    for (PdCrease_e const crease : PdEnumRange(PdCrease_e::k1Piece, PdCrease_e::k4Pieces)) {
        cases.push_back({"crease " + PdEnumText(crease) + " ends",
                         {PdV<DtCrease>(crease)},
                         TrayValue::kPITray1,
                         {PdV<DtCrease>(PdCrease_e::kOff)},
                         PdM<DtCrease>()});
    }
    for (PdSlit_e const slit : {PdSlit_e::kAll, PdSlit_e::kFirstOnly}) {
        cases.push_back({"slit " + PdEnumText(slit) + " ends",
                         {PdV<DtSlit>(slit)},
                         TrayValue::kPITray1,
                         {PdV<DtSlit>(PdSlit_e::kOff)},
                         PdM<DtSlit>()});
    }
    for (PdOutputBin_e const bin :
         PdEnumRange(PdOutputBin_e::kAuto, PdOutputBin_e::kThirdPartyFinisher)) {
        bool const bKept =
            PdIsOneOf(bin, PdOutputBin_e::kAuto, PdOutputBin_e::kStaplerMain,
                      PdOutputBin_e::kStaplerSub, PdOutputBin_e::kThirdPartyFinisher);
        cases.push_back({"output bin " + PdEnumText(bin),
                         {PdV<DtOutputBin>(bin)},
                         TrayValue::kPITray2,
                         bKept ? PdValues{} : PdValues{PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
                         PdM<DtOutputBin>()});
    }
    return cases;
}

template <typename Cover>
void RunInsertedCoverTrayCases(bool unit) {
    using PostInserterCoverTray = typename Cover::Tray;
    SCOPED_TRACE("nothing known installed");
    PdRunCoverCases<PostInserterCoverTray>(NoInserterCases<Cover>(), unit);
    PdInstallableOptions const nothing = PdInstallableOptionsBuilder().Build();
    PdRunCoverCases<PostInserterCoverTray>(NoInserterCases<Cover>(), unit, &nothing);
    struct Options {
        char const* name;
        PdSaddleStitcher_e saddle;
        PdRingBinder_e ringBinder;
        bool bRingBindingGoes;
    };
    Options const options[] = {
        {"saddle stitcher 1, ring binder 1", PdSaddleStitcher_e::kCV_SD10, PdRingBinder_e::kCV_RB10,
         true},
        {"saddle stitcher 2, ring binder 2", PdSaddleStitcher_e::kCV_SD20,
         PdRingBinder_e::kCV_RB10_MF10, true},
        {"ring binder 3", PdSaddleStitcher_e::kCV_SD20, PdRingBinder_e::kCV_MF10_RB10, false},
    };
    for (Options const& o : options) {
        SCOPED_TRACE(o.name);
        PdInstallableOptions const installed = Inserter(o.saddle, o.ringBinder);
        PdRunCoverCases<PostInserterCoverTray>(InserterCases<Cover>(o.bRingBindingGoes), unit,
                                               &installed);
    }
}

PD_RULE_TEST(PIFrontCoverTrayRules, TakeBackWhatAnInsertedCoverCannotGoWith,
             PdHoldOtherRuleBodies<DtPIFrontCoverTray>) {
    RunInsertedCoverTrayCases<PdPIFrontCover>(unit);
}

PD_RULE_TEST(PIBackCoverTrayRules, TakeBackWhatAnInsertedCoverCannotGoWith,
             PdHoldOtherRuleBodies<DtPIBackCoverTray>) {
    RunInsertedCoverTrayCases<PdPIBackCover>(unit);
}

template <typename Cover>
std::vector<PdCoverCase<typename Cover::Sheets>> SheetsCases() {
    using PostInserterCoverTray = typename Cover::Tray;
    using TrayValue = typename PostInserterCoverTray::ConstEnumMember_t;
    PdValues const on = {PdV<PostInserterCoverTray>(TrayValue::kPITray1)};
    return {
        {"one sheet changes nothing", {}, 1, {}},
        {"no sheet turns the cover on", {}, 0, on, PdM<PostInserterCoverTray>()},
        {"two sheets turn the cover on", {}, 2, on, PdM<PostInserterCoverTray>()},
        {"the most sheets", {}, 65535, on},
        {"a chosen tray stays", {PdV<PostInserterCoverTray>(TrayValue::kPITray2)}, 9, {}},
    };
}

PD_RULE_TEST(PIFrontSheetsRules, Rows, PdHoldOtherRuleBodies<DtPIFrontSheets>) {
    PdRunCoverCases<DtPIFrontSheets>(SheetsCases<PdPIFrontCover>(), unit);
}

PD_RULE_TEST(PIBackSheetsRules, Rows, PdHoldOtherRuleBodies<DtPIBackSheets>) {
    PdRunCoverCases<DtPIBackSheets>(SheetsCases<PdPIBackCover>(), unit);
}

PD_RULE_TEST(PIFrontCoverPaperProfileIndexRules, Rows,
             PdHoldOtherRuleBodies<DtPIFrontCoverPaperProfileIndex>) {
    PdRunCoverCases<DtPIFrontCoverPaperProfileIndex>(PdCoverProfileIndexCases<PdPIFrontCover>(),
                                                     unit);
}

PD_RULE_TEST(PIBackCoverPaperProfileIndexRules, Rows,
             PdHoldOtherRuleBodies<DtPIBackCoverPaperProfileIndex>) {
    PdRunCoverCases<DtPIBackCoverPaperProfileIndex>(PdCoverProfileIndexCases<PdPIBackCover>(),
                                                    unit);
}

}  // namespace
