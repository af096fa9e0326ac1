/*
 * Builds the print preview's cache key and classifies a cut-marks key by its pages per sheet. The
 * preview key copies its settings through its base class and then derives the paper's sides from
 * the same record, so both parts describe one state. The three pages-per-sheet tests share one
 * helper and differ only in the values they pass.
 */
#include "wxUI/preview/illustration_keys.h"

#include <algorithm>
#include <initializer_list>

#include "core/model/final_page_size.h"

namespace {

// One match is enough, so the callers' answers can overlap: layout k2in1 with count k4 is both
// two-up and four-up.
bool LayoutOrNUpIs(const CutMarksImageKey& key, std::initializer_list<PdLayout_e> layouts,
                   std::initializer_list<PdNUpCount_e> counts) {
    const PdLayout_e layout = key.Get<DtLayout>().Enum();
    const PdNUpCount_e count = key.Get<DtNUpCount>().Enum();
    return std::find(layouts.begin(), layouts.end(), layout) != layouts.end() ||
           std::find(counts.begin(), counts.end(), count) != counts.end();
}

}  // namespace

PrintPreviewImageKey::PrintPreviewImageKey(const PdCoreData& record)
    : PrintPreviewSettingsKey(record) {
    const PdFinalPageSize paper = PdGetFinalPageSize(record);
    paperWidth = paper.m_nWidth;
    paperHeight = paper.m_nHeight;
}

// The base operator is called by its qualified name; a plain == on these two keys would call this
// function again without end.
bool PrintPreviewImageKey::operator==(const PrintPreviewImageKey& other) const {
    return PrintPreviewSettingsKey::operator==(other) && paperWidth == other.paperWidth &&
           paperHeight == other.paperHeight;
}

bool IsTwoUpLayout(const CutMarksImageKey& key) {
    return LayoutOrNUpIs(
        key,
        {PdLayout_e::kAdhBinding, PdLayout_e::kBooklet, PdLayout_e::k2in1, PdLayout_e::k2Repeat,
         PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
         PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom},
        {PdNUpCount_e::k2, PdNUpCount_e::k2Reverse});
}

bool IsFourUpLayout(const CutMarksImageKey& key) {
    return LayoutOrNUpIs(
        key, {PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical, PdLayout_e::k4Repeat},
        {PdNUpCount_e::k4, PdNUpCount_e::k4Reverse});
}

bool IsEightUpLayout(const CutMarksImageKey& key) {
    return LayoutOrNUpIs(key, {PdLayout_e::k8Repeat}, {PdNUpCount_e::k8, PdNUpCount_e::k8Reverse});
}
