#include "app/feature_info_steps.h"

#include <array>
#include <iterator>
#include <utility>

namespace {

using Kind = PdFeatureInfoStep_e;
using Special = PdFeatureInfoSpecial_e;

constexpr unsigned kMemberIndexes[] = {
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) Index,
#include "core/model/core_data_members.def"
};
constexpr std::size_t kMemberCount = std::size(kMemberIndexes);

// The place of setting Dt in the member table.
template <typename Dt>
constexpr unsigned At() {
    return PdCoreDataMemberOf<Dt>::sc_nIndex - kPdFirstMemberIndex;
}

constexpr Kind ByStorage(PdStorage_e storage) {
    switch (storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32:
            return Kind::Single;
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            return Kind::Range;
        case PdStorage_e::T:
        case PdStorage_e::B:
            return Kind::Array;
    }
    return Kind::Nothing;
}

// Settings the host is never told about: the trays' media (the paper profiles and per-page
// settings say it), the tab details, the forms and cover pages, the relay server.
constexpr unsigned sc_nothing[] = {
    At<DtPageSize>(),
    At<DtMediaTypeAuto>(),
    At<DtMediaWeightAuto>(),
    At<DtMediaColorAuto>(),
    At<DtCustomMediaColorNameAuto>(),
    At<DtMediaPrepunchedAuto>(),
    At<DtWeightUnitAuto>(),
    At<DtMediaTypeTray1>(),
    At<DtMediaWeightTray1>(),
    At<DtMediaColorTray1>(),
    At<DtCustomMediaColorNameTray1>(),
    At<DtMediaPrepunchedTray1>(),
    At<DtWeightUnitTray1>(),
    At<DtMediaTypeTray2>(),
    At<DtMediaWeightTray2>(),
    At<DtMediaColorTray2>(),
    At<DtCustomMediaColorNameTray2>(),
    At<DtMediaPrepunchedTray2>(),
    At<DtWeightUnitTray2>(),
    At<DtMediaTypeTray3>(),
    At<DtMediaWeightTray3>(),
    At<DtMediaColorTray3>(),
    At<DtCustomMediaColorNameTray3>(),
    At<DtMediaPrepunchedTray3>(),
    At<DtWeightUnitTray3>(),
    At<DtMediaTypeTray4>(),
    At<DtMediaWeightTray4>(),
    At<DtMediaColorTray4>(),
    At<DtCustomMediaColorNameTray4>(),
    At<DtMediaPrepunchedTray4>(),
    At<DtWeightUnitTray4>(),
    At<DtMediaTypeTray5>(),
    At<DtMediaWeightTray5>(),
    At<DtMediaColorTray5>(),
    At<DtCustomMediaColorNameTray5>(),
    At<DtMediaPrepunchedTray5>(),
    At<DtWeightUnitTray5>(),
    At<DtMediaTypeMBT>(),
    At<DtMediaWeightMBT>(),
    At<DtMediaColorMBT>(),
    At<DtCustomMediaColorNameMBT>(),
    At<DtMediaPrepunchedMBT>(),
    At<DtWeightUnitMBT>(),
    At<DtTabImageShift>(),
    At<DtTabImageShiftRange>(),
    At<DtTabEject>(),
    At<DtTab1Tray>(),
    At<DtTab2Tray>(),
    At<DtTab1PageSize>(),
    At<DtTab2PageSize>(),
    At<DtTab1NumOfTabs>(),
    At<DtTab2NumOfTabs>(),
    At<DtTab1SpaceAbove>(),
    At<DtTab2SpaceAbove>(),
    At<DtTab1Height>(),
    At<DtTab2Height>(),
    At<DtTab1SpaceBelow>(),
    At<DtTab2SpaceBelow>(),
    At<DtTab1FontName>(),
    At<DtTab2FontName>(),
    At<DtTab1FontBold>(),
    At<DtTab2FontBold>(),
    At<DtTab1FontItalic>(),
    At<DtTab2FontItalic>(),
    At<DtTab1FontSize>(),
    At<DtTab2FontSize>(),
    At<DtTab1LineSpacing>(),
    At<DtTab2LineSpacing>(),
    At<DtTab1Orientation>(),
    At<DtTab2Orientation>(),
    At<DtTab1Position>(),
    At<DtTab2Position>(),
    At<DtTab1TextPosition>(),
    At<DtTab2TextPosition>(),
    At<DtJobForm>(),
    At<DtJobFormPageCount>(),
    At<DtJobFormResolution>(),
    At<DtJobFormScreeningMode>(),
    At<DtJobFormColorMode>(),
    At<DtFormPrintPattern>(),
    At<DtFormRepeatMode>(),
    At<DtFormRepeatToPage>(),
    At<DtPageSpecificForms>(),
    At<DtPageSpecificFormsResolution>(),
    At<DtPageSpecificFormsScreeningMode>(),
    At<DtPageSpecificFormsColorMode>(),
    At<DtPrepend>(),
    At<DtPrependPageCount>(),
    At<DtPrependResolution>(),
    At<DtPrependScreeningMode>(),
    At<DtPrependColorMode>(),
    At<DtAppend>(),
    At<DtAppendPageCount>(),
    At<DtAppendResolution>(),
    At<DtAppendScreeningMode>(),
    At<DtAppendColorMode>(),
    At<DtRelayServerSettings>(),
};

// A choice and the number or path that belongs to it, reported as one entry and its
// continuation.
constexpr std::pair<unsigned, unsigned> sc_pairs[] = {
    {At<DtCreepInputUnit>(), At<DtCreep>()},
    {At<DtBookletSplitting>(), At<DtBookletSplittingPages>()},
    {At<DtDivideOutput>(), At<DtDivideOutputPages>()},
    {At<DtOffsetCopies>(), At<DtOffsetCopiesCount>()},
    {At<DtOffsetPages>(), At<DtOffsetPagesCount>()},
    {At<DtPIFrontCoverTray>(), At<DtPIFrontSheets>()},
    {At<DtFrontCoverTray>(), At<DtFrontSheets>()},
    {At<DtBackCoverTray>(), At<DtBackSheets>()},
    {At<DtPIBackCoverTray>(), At<DtPIBackSheets>()},
    {At<DtUsePdfVt2FilePath>(), At<DtPdfVt2FilePath>()},
};

constexpr std::pair<unsigned, Special> kSpecials[] = {
    {At<DtMainPaperProfileIndex>(), Special::PaperProfile},
    {At<DtTargetPaperSize>(), Special::TargetPaperSize},
    {At<DtPIFrontCoverPaperProfileIndex>(), Special::PaperProfile},
    {At<DtFrontCoverPaperProfileIndex>(), Special::PaperProfile},
    {At<DtBackCoverPaperProfileIndex>(), Special::PaperProfile},
    {At<DtPIBackCoverPaperProfileIndex>(), Special::PaperProfile},
    {At<DtPerfectBindPaperSize>(), Special::CoverSize},
    {At<DtPerfectBindPaperProfileIndex>(), Special::PaperProfile},
    {At<DtPageSpecificRepeatMode>(), Special::PageRepeat},
    {At<DtPageSpecificTrays>(), Special::PageSpecificTrays},
    {At<DtColorConfigurationPresets>(), Special::ColorConfiguration},
    {At<DtTrimLineSize>(), Special::TrimLineSize},
};

constexpr std::array<PdFeatureInfoStep, kMemberCount> MakeSteps() {
    std::array<PdFeatureInfoStep, kMemberCount> steps{};
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    steps[Index - kPdFirstMemberIndex].kind = ByStorage(PdStorage_e::Storage);
#include "core/model/core_data_members.def"
#include "core/model/core_data_members.h"
    for (unsigned const at : sc_nothing) steps[at].kind = Kind::Nothing;
    for (auto const& [first, second] : sc_pairs) {
        steps[first].kind = Kind::Pair;
        steps[second].kind = Kind::PairSecond;
    }
    for (auto const& [at, special] : kSpecials) steps[at] = {Kind::Special, special};
    return steps;
}

constexpr std::array<PdFeatureInfoStep, kMemberCount> sc_steps = MakeSteps();

constexpr std::size_t CountOf(Kind kind) {
    std::size_t count = 0;
    for (PdFeatureInfoStep const& step : sc_steps) count += step.kind == kind ? 1 : 0;
    return count;
}

constexpr bool PairsAreNeighbours() {
    for (auto const& [first, second] : sc_pairs)
        if (second != first + 1) return false;
    return true;
}

static_assert(PairsAreNeighbours(), "a pair step covers the setting after its own");
static_assert(kMemberCount - CountOf(Kind::PairSecond) == 441, "441 steps");
static_assert(CountOf(Kind::Nothing) == 97);
static_assert(CountOf(Kind::Range) == 50);
static_assert(CountOf(Kind::Array) == 41);
static_assert(CountOf(Kind::Pair) == 10);
static_assert(CountOf(Kind::Special) == 12);
static_assert(CountOf(Kind::Single) == 231);

}  // namespace

std::span<PdFeatureInfoStep const> PdGetFeatureInfoSteps() { return sc_steps; }
