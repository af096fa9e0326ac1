// The rules of the trim line: a line drawn around the page at its full size excludes cut marks,
// several pages per sheet, fitting to the paper, set numbering and any zoom; cutting on the PDF's
// trim box needs the line, and taking the line away takes the trim box with it.

#include "core/constraints/rules/switch_off_rows.h"

namespace {

// The zoom of a page at its full size.
constexpr unsigned int kFullZoom = 100;

constexpr PdSwitchOffRow kBeforeZoomRows[] = {
    {PdChangeRuleOf<DtCutMarks>,
     {PdCutMarks_e::kCorner, PdCutMarks_e::kCenter, PdCutMarks_e::kCornerCenter},
     PdCutMarks_e::kOff},
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
    {PdChangeRuleOf<DtScaleToFit>, {PdScaleToFit_e::kTrue}, PdScaleToFit_e::kFalse},
};

constexpr PdSwitchOffRow kAfterZoomRows[] = {
    {PdChangeRuleOf<DtSetNumberingMode>,
     {PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingMode_e::kStampFor1stPage},
     PdSetNumberingMode_e::kOff},
};

void TrimLineRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtTrimLine>(core, params, PdTrimLine_e::kOff)) {
        PdChangeRule<DtTrimUsePdfTrimBox>(core, params, PdTrimUsePdfTrimBox_e::kTrue,
                                          PdTrimUsePdfTrimBox_e::kFalse);
    }
    for (auto const line : {PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine}) {
        auto const drawn = [&] { return PdRuleIs<DtTrimLine>(core, params, line); };
        PdRunSwitchOffRows(core, params, kBeforeZoomRows, drawn);
        if (drawn()) PdForceSet<DtZoom>(core, params, kFullZoom);
        PdRunSwitchOffRows(core, params, kAfterZoomRows, drawn);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtTrimLine>(PdCoreData& core, DtTrimLine::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtTrimLine>(core, value, params, [&] { TrimLineRules(core, params); });
}

template <>
void ConstrainedSetEx<DtTrimUsePdfTrimBox>(PdCoreData& core,
                                           DtTrimUsePdfTrimBox::ConstMember_t value,
                                           PdConstrainedSetExParams& params) {
    PdRuleFrame<DtTrimUsePdfTrimBox>(core, value, params, [&] {
        if (PdRuleIs<DtTrimUsePdfTrimBox>(core, params, PdTrimUsePdfTrimBox_e::kTrue)) {
            PdChangeRule<DtTrimLine>(core, params, PdTrimLine_e::kOff, PdTrimLine_e::kSolidLine);
        }
    });
}
