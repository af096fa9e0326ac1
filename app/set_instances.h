#pragma once
// The instances of the set with undo: which settings it takes alone and in which forms
// (app/set_instances.def), and the groups of settings that callers set together. A group's first
// setting is its key: the undo step of the change is made and looked up under it.
//
//   PdPageSizeGroup_t const values(name, type, width, height, size, nullptr, ...);
//   app.SetValuesWithUndo(PdSetMode_e::NewAction, values);

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/constraints/multi_vals.h"

// The one-setting forms of a setting.
enum PdSetForms_e : unsigned char {
    kSetFormsNone = 0,  // set only within a group, or never
    kSetFormsUser = 1,  // SetValueWithUndo<Dt>(value): a user's change
    kSetFormsMode = 2,  // SetValueWithUndo<Dt>(value, mode)
    kSetFormsUserAndMode = 3,
};

namespace pd_detail {

constexpr std::size_t kSetFormsEntries = 453;

constexpr std::array<PdSetForms_e, kSetFormsEntries> MakeSetForms() {
    std::array<PdSetForms_e, kSetFormsEntries> forms{};
#define PD_SET_FORMS(Name, Forms) forms[PdCoreDataMemberOf<Dt##Name>::sc_nIndex] = kSetForms##Forms;
#include "app/set_instances.def"
    return forms;
}

inline constexpr std::array<PdSetForms_e, kSetFormsEntries> sc_setForms = MakeSetForms();

}  // namespace pd_detail

// The forms of the setting at `index` among the record's members; none for any other index.
constexpr PdSetForms_e PdGetSetForms(unsigned index) {
    return index < pd_detail::sc_setForms.size() ? pd_detail::sc_setForms[index] : kSetFormsNone;
}

template <typename Dt>
constexpr bool PdHasSetForm(PdSetForms_e form) {
    return (PdGetSetForms(PdCoreDataMemberOf<Dt>::sc_nIndex) & form) != 0;
}

// The groups.
using PdPageSizeGroup_t = PdMultiVals<DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth,
                                      DtCustomPageSizeHeight, DtPageSize>;
using PdTargetPaperSizeGroup_t =
    PdMultiVals<DtTargetPaperSizeName, DtTargetPaperSizeType, DtCustomTargetPaperSizeWidth,
                DtCustomTargetPaperSizeHeight, DtTargetPaperSize>;

#define PD_PAPER_PROFILE_GROUP(P)                                                       \
    PdMultiVals<Dt##P##Index, Dt##P##FeedDir, Dt##P##MediaType, Dt##P##MediaWeight,     \
                Dt##P##MediaColor, Dt##P##CustomMediaColorName, Dt##P##MediaPrepunched, \
                Dt##P##Width, Dt##P##Height, Dt##P##Size>
using PdMainPaperProfileGroup_t = PD_PAPER_PROFILE_GROUP(MainPaperProfile);
using PdPIFrontCoverPaperProfileGroup_t = PD_PAPER_PROFILE_GROUP(PIFrontCoverPaperProfile);
using PdFrontCoverPaperProfileGroup_t = PD_PAPER_PROFILE_GROUP(FrontCoverPaperProfile);
using PdBackCoverPaperProfileGroup_t = PD_PAPER_PROFILE_GROUP(BackCoverPaperProfile);
using PdPIBackCoverPaperProfileGroup_t = PD_PAPER_PROFILE_GROUP(PIBackCoverPaperProfile);
using PdPerfectBindPaperProfileGroup_t = PD_PAPER_PROFILE_GROUP(PerfectBindPaperProfile);
#undef PD_PAPER_PROFILE_GROUP

// A tray's paper setting with the tray's paper-profile index, as the paper panel's tray list
// sets them.
template <typename Dt, typename IndexDt>
using PdTrayPaperGroup_t = PdMultiVals<Dt, IndexDt>;

using PdFoldGroup_t = PdMultiVals<DtFold, DtFoldDirection, DtStitch, DtTrim>;
using PdPerfectBindSizeGroup_t =
    PdMultiVals<DtPerfectBindPaperSize, DtPerfectBindCustomPageSizeWidth,
                DtPerfectBindCustomPageSizeHeight>;
using PdTrimLineSizeGroup_t =
    PdMultiVals<DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>;
using PdTrimLineCustomSizeGroup_t =
    PdMultiVals<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>;
using PdTrimLineCustomSizeFirstGroup_t =
    PdMultiVals<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight, DtTrimLineSize>;
using PdColorProfileSettingsGroup_t =
    PdMultiVals<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtBlackOverprint,
                DtGrayReplacementRgb, DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor,
                DtAlternativeColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk,
                DtRGBSimulation, DtPdfxOutputIntent>;
using PdJobFormGroup_t = PdMultiVals<DtJobForm, DtJobFormPageCount, DtJobFormResolution,
                                     DtJobFormScreeningMode, DtJobFormColorMode>;
using PdPageSpecificFormsGroup_t =
    PdMultiVals<DtPageSpecificForms, DtPageSpecificFormsResolution,
                DtPageSpecificFormsScreeningMode, DtPageSpecificFormsColorMode>;
using PdPrependGroup_t = PdMultiVals<DtPrepend, DtPrependPageCount, DtPrependResolution,
                                     DtPrependScreeningMode, DtPrependColorMode>;
using PdAppendGroup_t = PdMultiVals<DtAppend, DtAppendPageCount, DtAppendResolution,
                                    DtAppendScreeningMode, DtAppendColorMode>;
using PdOutputMethodGroup_t =
    PdMultiVals<DtOutputMethod, DtPrintMode, DtWaitModeSecurePrintId, DtWaitModePassword>;
using PdAuthenticationServerGroup_t =
    PdMultiVals<DtRelayServerSettings, DtRelayServerScreenId, DtUserAuthentication,
                DtUserAuthenticationPublic, DtAccountTrack>;

#define PD_TRAY_PAPER_GROUPS(Tray)                                                   \
    PdTrayPaperGroup_t<DtMediaType##Tray, DtPaperProfileIndex##Tray>,                \
        PdTrayPaperGroup_t<DtMediaWeight##Tray, DtPaperProfileIndex##Tray>,          \
        PdTrayPaperGroup_t<DtMediaColor##Tray, DtPaperProfileIndex##Tray>,           \
        PdTrayPaperGroup_t<DtCustomMediaColorName##Tray, DtPaperProfileIndex##Tray>, \
        PdTrayPaperGroup_t<DtMediaPrepunched##Tray, DtPaperProfileIndex##Tray>,      \
        PdTrayPaperGroup_t<DtWeightUnit##Tray, DtPaperProfileIndex##Tray>

// Every group, for whoever walks them all.
using PdSetGroups_t = std::tuple<
    PdPageSizeGroup_t, PdTargetPaperSizeGroup_t, PdMainPaperProfileGroup_t,
    PdPIFrontCoverPaperProfileGroup_t, PdFrontCoverPaperProfileGroup_t,
    PdBackCoverPaperProfileGroup_t, PdPIBackCoverPaperProfileGroup_t,
    PdPerfectBindPaperProfileGroup_t, PD_TRAY_PAPER_GROUPS(Tray1), PD_TRAY_PAPER_GROUPS(Tray2),
    PD_TRAY_PAPER_GROUPS(Tray3), PD_TRAY_PAPER_GROUPS(Tray4), PD_TRAY_PAPER_GROUPS(Tray5),
    PD_TRAY_PAPER_GROUPS(PITray1), PD_TRAY_PAPER_GROUPS(PITray2), PD_TRAY_PAPER_GROUPS(MBT),
    PdFoldGroup_t, PdPerfectBindSizeGroup_t, PdTrimLineSizeGroup_t, PdTrimLineCustomSizeGroup_t,
    PdTrimLineCustomSizeFirstGroup_t, PdColorProfileSettingsGroup_t, PdJobFormGroup_t,
    PdPageSpecificFormsGroup_t, PdPrependGroup_t, PdAppendGroup_t, PdOutputMethodGroup_t,
    PdAuthenticationServerGroup_t>;
#undef PD_TRAY_PAPER_GROUPS

namespace pd_detail {

template <typename Dt>
constexpr unsigned MemberIndexOrZero() {
    if constexpr (std::is_same_v<Dt, DtInvalidCoreData>)
        return 0;
    else
        return PdCoreDataMemberOf<Dt>::sc_nIndex;
}

template <typename MV, std::size_t... K>
constexpr void MarkGroup(std::array<bool, kSetFormsEntries>& marks, std::index_sequence<K...>) {
    ((marks[MemberIndexOrZero<typename MV::template Setting_t<K>>()] = true), ...);
}

template <typename... G>
constexpr std::array<bool, kSetFormsEntries> MarkGroups(std::tuple<G...> const*) {
    std::array<bool, kSetFormsEntries> marks{};
    (MarkGroup<G>(marks, std::make_index_sequence<13>()), ...);
    marks[0] = false;
    return marks;
}

inline constexpr std::array<bool, kSetFormsEntries> kInSetGroup =
    MarkGroups(static_cast<PdSetGroups_t const*>(nullptr));

}  // namespace pd_detail

// Whether some set with undo changes the setting at `index`: alone or within a group.
constexpr bool PdIsSetWithUndo(unsigned index) {
    return PdGetSetForms(index) != kSetFormsNone ||
           (index < pd_detail::kInSetGroup.size() && pd_detail::kInSetGroup[index]);
}

// Whether every setting of the values record is one that a set with undo changes.
template <typename MV>
constexpr bool PdAreSetWithUndo() {
    return []<std::size_t... K>(std::index_sequence<K...>) {
        return (
            (std::is_same_v<typename MV::template Setting_t<K>, DtInvalidCoreData> ||
             PdIsSetWithUndo(pd_detail::MemberIndexOrZero<typename MV::template Setting_t<K>>())) &&
            ...);
    }
    (std::make_index_sequence<13>());
}
