#pragma once
// What the tests of the perfect binding, cover tray and per-page rules share: a record with no
// finishing a bound book gives back, and row cases that check the rule's own expectations only in
// unit runs (under the hold) and what every change leaves behind in every run.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/constraints/rules/finishing_test_support.h"
#include "core/model/testing/case_value.h"

// Perfect binding off, its companions at their neutral values, none of the finishing, covers or
// output a bound book takes back, A4 from the automatic tray.
inline PdCoreData PdUnboundRecord() {
    return PdCoreDataBuilder()
        .Set<DtPageSize>(PdPageSize_e::kA4)
        .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)
        .Set<DtInputSlot>(PdInputSlot_e::kAuto)
        .Set<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)
        .Set<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)
        .Set<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)
        .Set<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)
        .Set<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kFalse)
        .Set<DtPerfectBindDuplex>(PdPerfectBindDuplex_e::kFalse)
        .Set<DtPerfectBindTrimSpine>(PdFixedRuleValue<DtPerfectBindTrimSpine>::sc_value)
        .Set<DtFaceUp>(PdFaceUp_e::kFalse)
        .Set<DtCollate>(PdCollate_e::kSort)
        .Set<DtOffsetCopies>(PdOffsetCopies_e::kFalse)
        .Set<DtOffsetPages>(PdOffsetPages_e::kFalse)
        .Set<DtSeparation>(PdSeparation_e::kFalse)
        .Set<DtStaple>(PdStaple_e::kNone)
        .Set<DtPunch>(PdPunch_e::kNone)
        .Set<DtFold>(PdFold_e::kNone)
        .Set<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)
        .Set<DtBackCoverTray>(PdBackCoverTray_e::kNone)
        .Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)
        .Set<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)
        .Set<DtRingBinding>(PdRingBinding_e::kFalse)
        .Set<DtOutputBin>(PdOutputBin_e::kAuto)
        .Set<DtLayout>(PdLayout_e::kNone)
        .Set<DtCrease>(PdCrease_e::kOff)
        .Set<DtSlit>(PdSlit_e::kOff)
        .Set<DtPosterPrint>(PdPosterPrint_e::kOff)
        .Set<DtDuplex>(PdDuplex_e::kFalse)
        .Set<DtStaple>(PdStaple_e::kNone)
        .Build();
}

// Dt := value on `start` in `context`; in a unit run the record ends as `start` with Dt := value
// and then the settings of `expected` at their values. Every run is checked as
// every change must be.
template <typename Dt, typename V>
void PdExpectChange(bool unit, PdCoreData const& start, V value,
                    std::vector<PdCaseValue> const& expected,
                    PdFinishingContext const& context = {}) {
    PdCoreData const after = PdRunFinishingChange<Dt>(start, value, context);
    if (!unit) return;
    PdCoreData wanted = start;
    wanted.Member<Dt>().Set(PdCaseRuleValue<Dt>(value));
    wanted = PdWithValues(wanted, expected);
    EXPECT_EQ(PdDescribeDifferences(wanted, after), "");
}
