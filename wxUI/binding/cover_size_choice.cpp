/*
 * Keeps the cover's size setting, its width and height and its paper profile in step with the
 * selected item. A picked item reaches the record through ApplyCoverItem; ShowRecordSize goes the
 * other way, selecting the item that matches the record or, failing that, changing the record.
 * Setting a profile index in turn calls OnCoverProfileChange, which copies the profile's size into
 * the record. Sizes are compared in micrometres, whatever unit the record uses. The per-page
 * choice at the end is separate: it writes nothing to the record and only finds the item for the
 * size it was given.
 */
#include "wxUI/binding/cover_size_choice.h"
#include "util/unit_factors.h"

#include <cstring>

#include "core/features/feature_definitions.h"
#include "core/features/option_label.h"
#include "core/uistate/paper_profile_checks.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPerfectBindPaperSizeChoice, PdCcBoundSizeChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPpsPaperSizeChoice, PdCcChoice);

namespace {

// A size of the paper list: one past the cover's options, which the list's items follow.
constexpr auto kCoverListSize = pd_enum_PerfectBindPaperSize::kOnePastTheOptions;
constexpr unsigned long kPpsSameAsBody = 0;
// Also serves as an index into the feature's options array, so it has to keep to the order of that
// definition.
constexpr unsigned long kPpsPaperProfile = 1;

DtPerfectBindPaperProfileIndex::ConstMember_t ProfileIndex(unsigned short index) {
    return static_cast<DtPerfectBindPaperProfileIndex::ConstMember_t>(index);
}

// The cover's size in micrometres, the lengths of the size list's entries.
PdRecordSizeSetting CoverRecordSize(PdCoreData const& record) {
    PdRecordSizeSetting size;
    PdPerfectBindPaperSize_e const value = record.Member<DtPerfectBindPaperSize>().Enum();
    size.value = PdNumberOf(value);
    size.customValue = PdNumberOf(kCoverListSize);
    size.fixedValue = value != kCoverListSize;
    // Has to be set before the two lengths, whose conversions read it as their target unit.
    size.factor = sc_nMicrometres;
    size.width =
        math::ConvertFactorWide(record.Member<DtPerfectBindCustomPageSizeWidth>().Val(),
                                gc_dfPerfectBindCustomPageSizeWidth.unitFactor, size.factor);
    size.height =
        math::ConvertFactorWide(record.Member<DtPerfectBindCustomPageSizeHeight>().Val(),
                                gc_dfPerfectBindCustomPageSizeHeight.unitFactor, size.factor);
    return size;
}

// Items such as the custom size have no entry and never match. A cover of 210 x 297 mm matches
// only an entry of 210000 x 297000; the turned sheet does not count.
bool IsCover(PdPageSizeData const* entry, PdRecordSizeSetting const& cover) {
    return entry != nullptr && entry->width == cover.width && entry->height == cover.height;
}

// The mode of the second set of a change: joining the first.
PdSetMode_e FollowUpMode(PdSetMode_e mode) {
    // With a new action for both sets, undo would take back only the second half of the user's
    // choice. Other modes pass through unchanged.
    return mode == PdSetMode_e::NewAction ? PdSetMode_e::SameAction : mode;
}

// The profile the cover takes when "Use Paper Profile" is chosen without one: the first of the
// cover's size, else the first that fits a cover.
PdPaperProfileData const* CoverProfile(PrinterDriverApp& app, PdRecordSizeSetting const& cover) {
    PdPaperProfiles_t const& profiles = app.GetPaperProfiles();
    // An exact match comes first, so that switching to a profile leaves the cover's size as it is.
    // Index 0 is passed over in both loops.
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

// Sets what the item stands for, as one change of the given mode.
void ApplyCoverItem(PdCcChoice const& choice, PrinterDriverApp& app, unsigned index,
                    PdSetMode_e mode) {
    PdPerfectBindPaperSize_e const value =
        PdEnumOfNumber<PdPerfectBindPaperSize_e>(choice.GetItemValue(index));
    if (value == kCoverListSize) {
        PdPageSizeData const* const entry = PdGetSizeItemEntry(choice, index);
        // A list item without its entry has no lengths to set, so the record stays as it is.
        if (entry == nullptr) return;
        PdPerfectBindSizeGroup_t const values(
            kCoverListSize, PdEntryLength(entry->width, gc_dfPerfectBindCustomPageSizeWidth),
            PdEntryLength(entry->height, gc_dfPerfectBindCustomPageSizeHeight), nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        app.SetValuesWithUndo(mode, values);
        return;
    }
    // The fixed options end at the paper profile; a value beyond them that is not the list value
    // is ignored.
    if (value > PdPerfectBindPaperSize_e::kPaperProfile) return;
    app.SetValueWithUndo<DtPerfectBindPaperSize>(value, mode);
    PdCoreData const& record = app.GetCoreData();
    // A custom size drops the profile. OnCoverProfileChange returns at once for kNone, so the
    // lengths in the record are not overwritten.
    if (value == PdPerfectBindPaperSize_e::kCustomSize) {
        app.SetValueWithUndo<DtPerfectBindPaperProfileIndex>(
            PdPerfectBindPaperProfileIndex_e::kNone, FollowUpMode(mode));
        return;
    }
    // A profile already in the record is kept; one is looked up only when there is none.
    if (record.Member<DtPerfectBindPaperProfileIndex>() != PdPerfectBindPaperProfileIndex_e::kNone)
        return;
    // Only the index is set here; the listener on it then brings in the profile's size. If no
    // profile fits, the index stays at none.
    if (PdPaperProfileData const* profile = CoverProfile(app, CoverRecordSize(record)))
        app.SetValueWithUndo<DtPerfectBindPaperProfileIndex>(ProfileIndex(profile->m_nIndex),
                                                             FollowUpMode(mode));
}

// The fixed options run from custom size to paper profile with both ends counted, hence the + 1.
// Every list entry gets the same value, one past the options, so items of the list can be told
// apart only by their lengths. A pick by the user starts a new action.
PdSizeChoiceDescriptor const kCover{
    &PdBoundSetting::Of<DtPerfectBindPaperSize>,
    &gc_dfPerfectBindPaperSize,
    &PdRecordMembers<DtPerfectBindCustomPageSizeWidth, DtPerfectBindCustomPageSizeHeight>,
    CoverRecordSize,
    PdNumberOf(PdPerfectBindPaperSize_e::kCustomSize),
    PdNumberOf(PdPerfectBindPaperSize_e::kPaperProfile) -
        PdNumberOf(PdPerfectBindPaperSize_e::kCustomSize) + 1,
    [](PdPageSizeData const&) -> unsigned long { return PdNumberOf(kCoverListSize); },
    IsCoverSize,
    [](PdCcChoice const& choice, PrinterDriverApp& app, unsigned index) {
        ApplyCoverItem(choice, app, index, PdSetMode_e::NewAction);
    }};

}  // namespace

PdCcPerfectBindPaperSizeChoice::PdCcPerfectBindPaperSizeChoice() : PdCcBoundSizeChoice(kCover) {}

void PdCcPerfectBindPaperSizeChoice::ShowRecordSize(PrinterDriverApp& app) {
    // Comes first because the selection and the indices below have to refer to the current list.
    RefreshSizes(app, false);
    PdRecordSizeSetting const cover = ReadRecordSize(app);
    PdPerfectBindPaperSize_e const value = PdEnumOfNumber<PdPerfectBindPaperSize_e>(cover.value);
    int const selection = GetSelection();
    if (selection >= 0) {
        auto const at = static_cast<unsigned>(selection);
        // A fixed option is recognised by its value, a list size by its lengths, since all list
        // items share one value. If the selection already fits, nothing is touched.
        if (value <= PdPerfectBindPaperSize_e::kPaperProfile
                ? GetItemValue(at) == cover.value
                : IsCover(PdGetSizeItemEntry(*this, at), cover))
            return;
    }
    int index = -1;
    if (value <= PdPerfectBindPaperSize_e::kPaperProfile) {
        index = FindIndexByValue(cover.value);
    } else {
        // The loop stops at the first entry of the cover's size.
        for (unsigned k = 0; k < GetItemCount() && index < 0; ++k)
            if (IsCover(PdGetSizeItemEntry(*this, k), cover)) index = static_cast<int>(k);
    }
    if (index >= 0) {
        // Selecting without an event keeps the display from writing back to the record it was just
        // read from.
        SetSelection(index, false);
        return;
    }
    // The record's cover is not on offer: the record follows the first item.
    if (GetCount() == 0) return;
    SetSelection(0, false);
    // The silent selection does not reach the record, so the item has to be applied explicitly.
    // With an empty list the record was left alone above.
    ApplyCoverItem(*this, app, 0, PdRepairSetMode(app));
}

void PdCcPerfectBindPaperSizeChoice::BindMore(PrinterDriverApp& app,
                                              BindablePrivateDataEx const& data) {
    using Member =
        void (PdCcPerfectBindPaperSizeChoice::*)(PdUpdateFlags, BindablePrivateDataEx const&);
    using Listener = SecondaryCoreDataMemberListenerWithData<PdCcPerfectBindPaperSizeChoice, Member,
                                                             BindablePrivateDataEx>;
    // The descriptor names only the size setting and its two lengths, so the profile index needs a
    // listener of its own.
    app.AddSecondaryCoreDataListener(
        app.GetCoreData().Member<DtPerfectBindPaperProfileIndex>(),
        TvSharedPointer<SecondaryCoreDataListener>(
            new Listener(this, &PdCcPerfectBindPaperSizeChoice::OnCoverProfileChange, data)));
}

void PdCcPerfectBindPaperSizeChoice::OnCoverProfileChange(PdUpdateFlags flags,
                                                          BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    // Updates that leave the index's value alone must not overwrite the cover's size.
    if (app == nullptr || !flags.IsSet(kCoreDataValueChanged)) return;
    auto const& index = app->GetCoreData().Member<DtPerfectBindPaperProfileIndex>();
    if (index == PdPerfectBindPaperProfileIndex_e::kNone) return;
    // The size joins the action that set the index, so that undo takes both back together.
    PdSetMode_e const mode = FollowUpMode(PdRepairSetMode(*app));
    PdPaperProfileData const* const profile = app->GetPaperProfiles().find(index.Val());
    // The index names a profile that is not in the list: the cover becomes a custom size, and no
    // new lengths are set here.
    if (profile == nullptr) {
        app->SetValueWithUndo<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kCustomSize, mode);
        return;
    }
    // Size and setting in one set: a cover size alone matches no item for a moment.
    PdPerfectBindSizeGroup_t const values(
        PdPerfectBindPaperSize_e::kPaperProfile,
        PdEntryLength(profile->m_nWidth, gc_dfPerfectBindCustomPageSizeWidth),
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
    // The feature is compared by address, so only this one definition gets the special list.
    // Without an application or page sizes the base class fills the choice. The list built below
    // does not use `value`; its selection comes from SetCurrentSize.
    if (app == nullptr || &feature != &gc_dfPPSPaperSize || app->GetPageSizes().empty())
        return PdCcChoice::AppendFeatureOptions(feature, app, value);
    auto const appendOption = [&](unsigned long option) {
        return AppendItem(app->LocalizeFeature(PdGetOptionLabelId(feature, option)),
                          CreateItemData(option, PdGetOptionKeyword(feature, option), wxString()));
    };
    // "Same as body" is the selection that remains when neither the profile nor a size matches.
    int selection = appendOption(kPpsSameAsBody);
    PdPaperProfiles_t const& profiles = app->GetPaperProfiles();
    // As in CoverProfile, index 0 does not count: a list with nothing else offers no profile
    // option.
    bool const anyProfile =
        std::any_of(profiles.begin(), profiles.end(),
                    [](PdPaperProfileData const& p) { return p.m_nIndex != 0; });
    if (anyProfile) {
        int const index = appendOption(kPpsPaperProfile);
        // The entry's name is compared with the option's code, as no lengths identify a profile
        // here.
        char const* code = feature.options[kPpsPaperProfile].entries.GetFirstAvailablePdlCode();
        if (code != nullptr && m_name == code) selection = index;
    }
    for (PdPageSizeData const& entry : app->GetPageSizes()) {
        int const index = PdAppendSizeItem(*this, *app, entry,
                                           PdNumberOf(PdPageSizeToTargetPaperSize(entry.pageSize)));
        // A negative index means that no item was added. Name and both lengths have to agree, so
        // an entry of the same name but another size is not selected. If several agree, the last
        // one wins.
        if (index >= 0 && m_name == PdEntryName(entry) &&
            static_cast<long long>(entry.width) == m_nWidth &&
            static_cast<long long>(entry.height) == m_nHeight)
            selection = index;
    }
    return selection;
}
