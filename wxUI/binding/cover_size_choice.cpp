#include "wxUI/binding/cover_size_choice.h"
#include "util/unit_factors.h"

#include <cstring>

#include "core/features/feature_definitions.h"
#include "core/features/option_label.h"
#include "core/uistate/paper_profile_checks.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPerfectBindPaperSizeChoice, PdCcBoundSizeChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPpsPaperSizeChoice, PdCcChoice);

namespace {

using Cover = PdPerfectBindPaperSize_e;
// A size of the paper list: one past the cover's options, which the list's items follow.
constexpr auto kCoverListSize = pd_enum_PerfectBindPaperSize::sc_nOnePastTheOptions;
constexpr unsigned long kPpsSameAsBody = 0;
constexpr unsigned long kPpsPaperProfile = 1;

DtPerfectBindPaperProfileIndex::ConstMember_t ProfileIndex(unsigned short index) {
    return static_cast<DtPerfectBindPaperProfileIndex::ConstMember_t>(index);
}

struct CoverSize {
    std::uint64_t width;  // micrometres
    std::uint64_t height;
};

CoverSize CoverSizeOf(PdCoreData const& record) {
    return {
        math::ConvertFactorWide(record.Member<DtPerfectBindCustomPageSizeWidth>().Val(),
                                gc_dfPerfectBindCustomPageSizeWidth.unitFactor, sc_nMicrometres),
        math::ConvertFactorWide(record.Member<DtPerfectBindCustomPageSizeHeight>().Val(),
                                gc_dfPerfectBindCustomPageSizeHeight.unitFactor, sc_nMicrometres)};
}

bool IsCover(PdPageSizeData const* entry, CoverSize const& cover) {
    return entry != nullptr && entry->width == cover.width && entry->height == cover.height;
}

// The mode of the second set of a change: joining the first.
PdSetMode_e FollowUpMode(PdSetMode_e mode) {
    return mode == PdSetMode_e::NewAction ? PdSetMode_e::SameAction : mode;
}

// The profile the cover takes when "Use Paper Profile" is chosen without one: the first of the
// cover's size, else the first that fits a cover.
PdPaperProfileData const* CoverProfile(PrinterDriverApp& app, CoverSize const& cover) {
    PdPaperProfiles_t const& profiles = app.GetPaperProfiles();
    for (PdPaperProfileData const& profile : profiles)
        if (profile.m_nIndex != 0 && profile.m_nWidth == cover.width &&
            profile.m_nHeight == cover.height)
            return &profile;
    for (PdPaperProfileData const& profile : profiles)
        if (profile.m_nIndex != 0 &&
            IsPaperProfileSizeAllowed(gc_dfPerfectBindPaperProfileIndex, &profile))
            return &profile;
    return nullptr;
}

}  // namespace

int PdCcPerfectBindPaperSizeChoice::AppendFeatureOptions(PdEnumFeature const& feature,
                                                         PrinterDriverApp* app,
                                                         unsigned long value) {
    if (!IsOwnFill(feature, app)) return PdCcChoice::AppendFeatureOptions(feature, app, value);
    int const custom = InsertOptionItem(feature, Cover::kCustomSize, -1, *app, true);
    int const profile = InsertOptionItem(feature, Cover::kPaperProfile, -1, *app, true);
    int selection = value == Cover::kPaperProfile ? profile : custom;
    CoverSize const cover = CoverSizeOf(app->GetCoreData());
    for (PdPageSizeData const& entry : app->GetPageSizes()) {
        if (!IsCoverSize(entry)) continue;
        int const index = PdAppendSizeItem(*this, *app, entry, kCoverListSize);
        if (index >= 0 && value == kCoverListSize && IsCover(&entry, cover)) selection = index;
    }
    return selection;
}

PdBoundSetting PdCcPerfectBindPaperSizeChoice::GetSizeSetting() const {
    return PdBoundSetting::Of<DtPerfectBindPaperSize>();
}

PdEnumFeature const& PdCcPerfectBindPaperSizeChoice::GetSizeFeature() const {
    return gc_dfPerfectBindPaperSize;
}

PrinterDriverApp::TraitList PdCcPerfectBindPaperSizeChoice::GetSizeMembers(
    PrinterDriverApp& app) const {
    PdCoreData& record = app.GetCoreData();
    return {record.Member<DtPerfectBindCustomPageSizeWidth>(),
            record.Member<DtPerfectBindCustomPageSizeHeight>()};
}

void PdCcPerfectBindPaperSizeChoice::RefreshSizes(PrinterDriverApp& app, bool force) {
    RefreshSizeItems(
        this, &app, CountShownValues(Cover::kCustomSize, Cover::kPaperProfile), force,
        [](PdPageSizeData const&) { return kCoverListSize; }, IsCoverSize);
}

void PdCcPerfectBindPaperSizeChoice::ShowRecordSize(PrinterDriverApp& app) {
    RefreshSizes(app, false);
    PdCoreData const& record = app.GetCoreData();
    unsigned long const value = record.Member<DtPerfectBindPaperSize>().Val();
    CoverSize const cover = CoverSizeOf(record);
    int const selection = GetSelection();
    if (selection >= 0) {
        auto const at = static_cast<unsigned>(selection);
        if (value <= Cover::kPaperProfile ? GetItemValue(at) == value
                                          : IsCover(PdGetSizeItemEntry(*this, at), cover))
            return;
    }
    int index = -1;
    if (value <= Cover::kPaperProfile) {
        index = FindIndexByValue(value);
    } else {
        for (unsigned k = 0; k < GetItemCount() && index < 0; ++k)
            if (IsCover(PdGetSizeItemEntry(*this, k), cover)) index = static_cast<int>(k);
    }
    if (index >= 0) {
        SetSelection(index, false);
        return;
    }
    // The record's cover is not on offer: the record follows the first item.
    if (GetCount() == 0) return;
    SetSelection(0, false);
    ApplyItem(app, 0, PdRepairSetMode(app));
}

void PdCcPerfectBindPaperSizeChoice::ApplySelection(PrinterDriverApp& app, unsigned index) {
    ApplyItem(app, index, PdSetMode_e::NewAction);
}

void PdCcPerfectBindPaperSizeChoice::ApplyItem(PrinterDriverApp& app, unsigned index,
                                               PdSetMode_e mode) {
    unsigned long const value = static_cast<unsigned long>(GetItemValue(index));
    if (value == kCoverListSize) {
        PdPageSizeData const* const entry = PdGetSizeItemEntry(*this, index);
        if (entry == nullptr) return;
        PdPerfectBindSizeGroup_t const values(
            kCoverListSize, PdEntryLength(entry->width, gc_dfPerfectBindCustomPageSizeWidth),
            PdEntryLength(entry->height, gc_dfPerfectBindCustomPageSizeHeight), nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        app.SetValuesWithUndo(mode, values);
        return;
    }
    if (value > Cover::kPaperProfile) return;
    app.SetValueWithUndo<DtPerfectBindPaperSize>(
        static_cast<DtPerfectBindPaperSize::ConstMember_t>(value), mode);
    PdCoreData const& record = app.GetCoreData();
    if (value == Cover::kCustomSize) {
        app.SetValueWithUndo<DtPerfectBindPaperProfileIndex>(
            PdPerfectBindPaperProfileIndex_e::kNone, FollowUpMode(mode));
        return;
    }
    if (record.Member<DtPerfectBindPaperProfileIndex>() != PdPerfectBindPaperProfileIndex_e::kNone)
        return;
    if (PdPaperProfileData const* profile = CoverProfile(app, CoverSizeOf(record)))
        app.SetValueWithUndo<DtPerfectBindPaperProfileIndex>(ProfileIndex(profile->m_nIndex),
                                                             FollowUpMode(mode));
}

void PdCcPerfectBindPaperSizeChoice::BindMore(PrinterDriverApp& app,
                                              BindablePrivateDataEx const& data) {
    using Member =
        void (PdCcPerfectBindPaperSizeChoice::*)(PdUpdateFlags, BindablePrivateDataEx const&);
    using Listener = SecondaryCoreDataMemberListenerWithData<PdCcPerfectBindPaperSizeChoice, Member,
                                                             BindablePrivateDataEx>;
    app.AddSecondaryCoreDataListener(
        app.GetCoreData().Member<DtPerfectBindPaperProfileIndex>(),
        TvSharedPointer<SecondaryCoreDataListener>(
            new Listener(this, &PdCcPerfectBindPaperSizeChoice::OnCoverProfileChange, data)));
}

void PdCcPerfectBindPaperSizeChoice::OnCoverProfileChange(PdUpdateFlags flags,
                                                          BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    if (app == nullptr || !flags.IsSet(kCoreDataValueChanged)) return;
    unsigned short const index = app->GetCoreData().Member<DtPerfectBindPaperProfileIndex>().Val();
    if (index == PdPerfectBindPaperProfileIndex_e::kNone) return;
    PdSetMode_e const mode = FollowUpMode(PdRepairSetMode(*app));
    PdPaperProfileData const* const profile = app->GetPaperProfiles().find(index);
    if (profile == nullptr) {
        app->SetValueWithUndo<DtPerfectBindPaperSize>(Cover::kCustomSize, mode);
        return;
    }
    // Size and setting in one set: a cover size alone matches no item for a moment.
    PdPerfectBindSizeGroup_t const values(
        Cover::kPaperProfile, PdEntryLength(profile->m_nWidth, gc_dfPerfectBindCustomPageSizeWidth),
        PdEntryLength(profile->m_nHeight, gc_dfPerfectBindCustomPageSizeHeight), nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    app->SetValuesWithUndo(mode, values);
}

// The per-page size.

void PdCcPpsPaperSizeChoice::SetCurrentSize(std::string const& name, int width, int height) {
    m_name = name;
    m_nWidth = width;
    m_nHeight = height;
}

int PdCcPpsPaperSizeChoice::AppendFeatureOptions(PdEnumFeature const& feature,
                                                 PrinterDriverApp* app, unsigned long value) {
    if (app == nullptr || &feature != &gc_dfPPSPaperSize || app->GetPageSizes().empty())
        return PdCcChoice::AppendFeatureOptions(feature, app, value);
    auto const appendOption = [&](unsigned long option) {
        return AppendItem(app->LocalizeFeature(PdGetOptionLabelId(feature, option)),
                          CreateItemData(option, PdGetOptionKeyword(feature, option), wxString()));
    };
    int selection = appendOption(kPpsSameAsBody);
    PdPaperProfiles_t const& profiles = app->GetPaperProfiles();
    bool const anyProfile =
        std::any_of(profiles.begin(), profiles.end(),
                    [](PdPaperProfileData const& p) { return p.m_nIndex != 0; });
    if (anyProfile) {
        int const index = appendOption(kPpsPaperProfile);
        char const* code = feature.options[kPpsPaperProfile].entries.GetFirstAvailablePdlCode();
        if (code != nullptr && m_name == code) selection = index;
    }
    for (PdPageSizeData const& entry : app->GetPageSizes()) {
        int const index =
            PdAppendSizeItem(*this, *app, entry, PdPageSizeToTargetPaperSize(entry.pageSize));
        if (index >= 0 && m_name == PdEntryName(entry) &&
            static_cast<long long>(entry.width) == m_nWidth &&
            static_cast<long long>(entry.height) == m_nHeight)
            selection = index;
    }
    return selection;
}
