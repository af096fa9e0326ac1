// The printer's paper profiles: the list with its Show boxes, the use-as-main-paper command and
// the registration of a profile's size as a custom paper.

#include <wx/button.h>

#include "app/custom_papers_added.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/setting_markers.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/panels/paper/custom_size_name.h"
#include "wxUI/panels/paper/paper_panel.h"
#include "wxUI/panels/paper/paper_texts.h"

namespace {

using SortItem = TvCcListModel::SortItem;

// The data is the address FillProfileList gave to AppendRow, so the cast holds only for rows of
// the profile list.
PdPaperProfileData const* ProfileOf(SortItem const& item) {
    return static_cast<PdPaperProfileData const*>(item.data);
}

// Rows without a profile come first.
class ProfileSort : public TvCcListModel::UserSort {
public:
    // Deals with rows lacking a profile once for all the sorters, so that Less can take
    // references. The last argument is not used.
    bool IsLess(SortItem const& a, SortItem const& b, bool) final {
        PdPaperProfileData const* const pa = ProfileOf(a);
        PdPaperProfileData const* const pb = ProfileOf(b);
        // Testing b first makes two rows without a profile equal: neither is less than the other,
        // as a consistent order requires.
        if (pb == nullptr) return false;
        if (pa == nullptr) return true;
        return Less(*pa, *pb);
    }

private:
    virtual bool Less(PdPaperProfileData const& a, PdPaperProfileData const& b) const = 0;
};

// The field's option values, signed.
template <auto Field>
class ProfileFieldSort final : public ProfileSort {
    // The option codes are compared, not the translated labels, so the order is the same in each
    // language. A code that is negative as an int, such as -1, comes before 0.
    bool Less(PdPaperProfileData const& a, PdPaperProfileData const& b) const override {
        return static_cast<int>(a.*Field) < static_cast<int>(b.*Field);
    }
};

// Within one feed direction the larger page-size codes first.
class FeedDirSorter final : public ProfileSort {
    bool Less(PdPaperProfileData const& a, PdPaperProfileData const& b) const override {
        if (a.m_nFeedDir != b.m_nFeedDir)
            return static_cast<int>(a.m_nFeedDir) < static_cast<int>(b.m_nFeedDir);
        return static_cast<int>(a.m_nPageSize) >= static_cast<int>(b.m_nPageSize);
    }
};

// The length is bounded by the array, so a name that fills it without a terminator is still read
// correctly. The view points into the profile and must not outlive it.
std::string_view ColorName(PdPaperProfileData const& profile) {
    return {profile.m_szCustomMediaColorName,
            strnlen(profile.m_szCustomMediaColorName, sizeof profile.m_szCustomMediaColorName)};
}

// By the names' bytes, so that the order does not depend on the language.
class CustomMediaColorNameSorter final : public ProfileSort {
    bool Less(PdPaperProfileData const& a, PdPaperProfileData const& b) const override {
        // Bytes compare as unsigned values, so capitals precede small letters: "Red" comes before
        // "blue", because 0x52 is less than 0x62. An empty name comes before the others.
        return ColorName(a) < ColorName(b);
    }
};

// Describes how one column is titled, aligned and sorted. CreateProfileColumns reads sortMode only
// where sorter is null; otherwise the sorter decides.
struct ProfileColumnEntry {
    unsigned long titleId;
    int alignment;
    // A function that makes the sorter rather than the sorter itself, so that the table can be
    // constexpr and the object is created only when the column is set up.
    TvCcListModel::UserSort* (*sorter)();
    std::int32_t sortMode;
};

template <typename S>
TvCcListModel::UserSort* Make() {
    // Each call returns a new object, which goes straight to SetColumnUserSort; no pointer to it
    // is kept here.
    return new S;
}

constexpr std::int32_t kText = TvCcListModel::kSortText;
constexpr std::int32_t kNumeric = TvCcListModel::kSortNumeric;
constexpr std::int32_t kUser = TvCcListModel::kSortUser;

// By ProfileColumn_e.
constexpr ProfileColumnEntry kProfileColumns[] = {
    {L10N_PAPER_LIST_PAPERPROFILES_NUMBER, 0, nullptr, kNumeric},
    {L10N_PAPER_LIST_PAPERPROFILES_NAME, 0, nullptr, kText},
    {L10N_PAPER_LIST_PAPERPROFILES_SIZE, 0,
     Make<ProfileFieldSort<&PdPaperProfileData::m_nPageSize>>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_DIRECTION, 0, Make<FeedDirSorter>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_WIDTHMM, 2, nullptr, kNumeric},
    {L10N_PAPER_LIST_PAPERPROFILES_HEIGHTMM, 2, nullptr, kNumeric},
    {L10N_PAPER_LIST_PAPERPROFILES_WIDTHINCH, 2, nullptr, kNumeric},
    {L10N_PAPER_LIST_PAPERPROFILES_HEIGHTINCH, 2, nullptr, kNumeric},
    {L10N_PAPER_LIST_PAPERPROFILES_TYPE, 0,
     Make<ProfileFieldSort<&PdPaperProfileData::m_nMediaType>>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_WEIGHT, 2,
     Make<ProfileFieldSort<&PdPaperProfileData::m_nMediaWeight>>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_UNIT, 0,
     Make<ProfileFieldSort<&PdPaperProfileData::m_nWeightUnit>>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_COLOR, 0,
     Make<ProfileFieldSort<&PdPaperProfileData::m_nMediaColor>>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_CUSTOMMEDIACOLORNAME, 0, Make<CustomMediaColorNameSorter>,
     kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_PREPUNCHED, 0,
     Make<ProfileFieldSort<&PdPaperProfileData::m_nPrepunched>>, kUser},
    {L10N_PAPER_LIST_PAPERPROFILES_SHOW, 0, nullptr, kText},
};
// The table is indexed by ProfileColumn_e, so a missing or extra entry stops the build. Two
// entries in the wrong order would still pass, so a new column needs the same place in both.
static_assert(std::size(kProfileColumns) == PaperPanel::kProfileColumnCount);

// The row holds the address of a profile in the application's list, not a copy. Once that list has
// been replaced, the rows must be refilled before this is used again, as Gather does after reading
// profiles.
PdPaperProfileData* RowProfile(PdCcListCtrl* list, std::uint64_t row) {
    return static_cast<PdPaperProfileData*>(list->GetRowData(row));
}

}  // namespace

// Expects the list and the application to be there; Initialize checks both before calling. The
// columns are all added first, then given their sorting and cell kind.
void PaperPanel::CreateProfileColumns() {
    PrinterDriverApp* const app = GetApp();
    for (std::size_t c = 0; c < kProfileColumnCount; ++c) {
        long const column = app->AddLocalizedListCtrlColumn(
            m_pProfileList, kProfileColumns[c].titleId, kProfileColumns[c].alignment);
        // The index the control returns is kept, so other code goes through m_profileColumns
        // instead of using the enumerator as a column number. A negative result means the column
        // was not added and is stored as kNone.
        m_profileColumns[c] =
            column < 0 ? TvCcListModel::kNone : static_cast<std::uint64_t>(column);
    }
    m_pProfileList->SetSelectionMode(1);
    m_pProfileList->ShowHeader(true);
    for (std::size_t c = 0; c < kProfileColumnCount; ++c) {
        if (m_profileColumns[c] == TvCcListModel::kNone) continue;
        // Either a sorter object or one of the built-in modes is set for a column, not both.
        if (kProfileColumns[c].sorter != nullptr)
            m_pProfileList->SetColumnUserSort(m_profileColumns[c], kProfileColumns[c].sorter());
        else
            m_pProfileList->SetColumnSortMode(m_profileColumns[c], kProfileColumns[c].sortMode);
    }
    // FillProfileList sets only the check state of these cells, so their being check boxes has to
    // be arranged here.
    if (m_profileColumns[kProfileShow] != TvCcListModel::kNone)
        m_pProfileList->SetColumnDefaultKind(m_profileColumns[kProfileShow],
                                             TvCcListModel::kCellCheckBox);
    m_pProfileList->Bind(TVCC_EVT_LIST_SELECTION_CHANGED, &PaperPanel::OnProfileSelectionChanged,
                         this);
    m_pProfileList->Bind(TVCC_EVT_LIST_TOGGLED, &PaperPanel::OnProfileShowToggled, this);
}

// Rebuilds the list from the application's profiles rather than updating single rows, so it serves
// a new language, another unit and a fresh gather alike. The previous selection goes with the old
// rows, which is why the buttons are updated at the end.
void PaperPanel::FillProfileList() {
    PrinterDriverApp* const app = GetApp();
    if (m_pProfileList == nullptr || app == nullptr) return;
    {
        // The lock covers deleting, refilling and switching columns, so the half-built list is not
        // redrawn for each step. The inner block releases it before the widths are updated and the
        // rows sorted.
        TvCcListCtrl::UpdateLock const lock(m_pProfileList);
        m_pProfileList->DeleteAllRows();
        // Taken by reference because the address becomes the row's data; the address of a loop
        // copy would be invalid after the iteration.
        for (PdPaperProfileData& profile : app->GetPaperProfiles()) {
            std::uint64_t const row = m_pProfileList->AppendRow(&profile);
            auto const set = [this, row](ProfileColumn_e column, wxString const& text) {
                m_pProfileList->SetCellText(row, m_profileColumns[column], text);
            };
            // The test decides below between real measures and the "no setting" texts for size,
            // feed direction, width and height.
            bool const sized = !profile.IsPaperProfileWithNoPageSize();
            set(kProfileNumber, wxString::Format("%u", profile.m_nIndex));
            set(kProfileName, PdPaperFieldText(profile.m_szName, sizeof profile.m_szName));
            // Without a page-size code there are two cases: a profile that still has a size is
            // shown as custom, and one without is shown as having no setting. A profile with a
            // code gets that code's label.
            if (profile.m_nPageSize == kNoPageSize)
                set(kProfileSize, app->LocalizeFeature(sized ? L10N_OPT_PAGESIZE_CUSTOM
                                                             : L10N_OPT_PAGESIZE_NOSETTING));
            else
                set(kProfileSize,
                    PdPaperOptionLabel(*app, gc_dfPageSize,
                                       static_cast<unsigned long>(profile.m_nPageSize)));
            // A profile with a size but no feed direction matches neither branch, and its cell
            // stays empty.
            if (!sized)
                set(kProfileFeedDir, app->LocalizeFeature(L10N_OPT_FEEDDIR_NOSETTING));
            else if (profile.m_nFeedDir != kNoFeedDir)
                set(kProfileFeedDir,
                    PdPaperOptionLabel(*app, gc_dfFeedDir,
                                       static_cast<unsigned long>(profile.m_nFeedDir)));
            // Both units are filled for each row whatever the current setting; which pair of
            // columns is visible is decided after the loop.
            for (bool const inches : {false, true}) {
                ProfileColumn_e const width = inches ? kProfileWidthInch : kProfileWidthMm;
                ProfileColumn_e const height = inches ? kProfileHeightInch : kProfileHeightMm;
                set(width, sized ? PdPaperLengthText(profile.m_nWidth, inches)
                                 : app->LocalizeFeature(L10N_OPT_PAPERWIDTH_NOSETTING));
                set(height, sized ? PdPaperLengthText(profile.m_nHeight, inches)
                                  : app->LocalizeFeature(L10N_OPT_PAPERHEIGHT_NOSETTING));
            }
            set(kProfileMediaType,
                PdPaperOptionLabel(*app, gc_dfMediaTypeAuto,
                                   static_cast<unsigned long>(profile.m_nMediaType)));
            set(kProfileMediaWeight,
                PdPaperWeightText(
                    *app, gc_dfMediaWeightAuto, static_cast<unsigned long>(profile.m_nMediaWeight),
                    gc_dfWeightUnitAuto, static_cast<unsigned long>(profile.m_nWeightUnit)));
            set(kProfileWeightUnit,
                PdPaperOptionLabel(*app, gc_dfWeightUnitAuto,
                                   static_cast<unsigned long>(profile.m_nWeightUnit)));
            set(kProfileMediaColor,
                PdPaperOptionLabel(*app, gc_dfMediaColorAuto,
                                   static_cast<unsigned long>(profile.m_nMediaColor)));
            set(kProfileColorName, PdPaperFieldText(profile.m_szCustomMediaColorName,
                                                    sizeof profile.m_szCustomMediaColorName));
            set(kProfilePrepunched,
                app->LocalizeFeature(profile.m_nPrepunched == PdMediaPrepunchedAuto_e::kTrue
                                         ? L10N_PAPER_LIST_PAPERPROFILES_PREPUNCHED_YES
                                         : L10N_PAPER_LIST_PAPERPROFILES_PREPUNCHED_NO));
            std::uint64_t const show = m_profileColumns[kProfileShow];
            // The box is the inverse of the field: m_nHidden of 0 gives a checked box, any other
            // value an unchecked one.
            m_pProfileList->SetCellCheck(row, show, profile.m_nHidden == 0);
            if (app->IsReadOnly()) m_pProfileList->EnableCell(row, show, false);
        }
        // With kImperial the two inch columns are shown and the two millimetre columns hidden;
        // with any other setting it is the reverse.
        bool const imperial = app->GetMeasureUnitSetting() == PdMeasureUnit_e::kImperial;
        for (ProfileColumn_e column : {kProfileWidthMm, kProfileHeightMm})
            m_pProfileList->ShowColumn(m_profileColumns[column], !imperial);
        for (ProfileColumn_e column : {kProfileWidthInch, kProfileHeightInch})
            m_pProfileList->ShowColumn(m_profileColumns[column], imperial);
    }
    m_pProfileList->UpdateColumnWidths();
    // Rows were appended in the application's order, so the sorting in force has to be applied
    // again after each rebuild.
    m_pProfileList->Resort();
    UpdateProfileButtons();
}

// Runs after each refill, selection change and successful registration, since each of these can
// alter what the buttons may do.
void PaperPanel::UpdateProfileButtons() {
    PrinterDriverApp* const app = GetApp();
    if (m_pProfileList == nullptr || app == nullptr) return;
    std::vector<std::uint64_t> selected;
    m_pProfileList->GetRows(selected, TvCcListModel::kSelectedRows);
    if (m_pSelectButton != nullptr) m_pSelectButton->Enable(!selected.empty());
    bool registrable = false;
    // Selected rows with a page-size code of their own are passed over; the first profile without
    // one decides, and the loop ends there. If none is found, the register button is disabled.
    for (std::uint64_t row : selected) {
        PdPaperProfileData const* const profile = RowProfile(m_pProfileList, row);
        if (profile == nullptr || profile->m_nPageSize != kNoPageSize) continue;
        std::string name;
        // The name has to be made first, because the last condition tests what the call wrote into
        // it; && keeps that order. A true result from the call rules registration out.
        registrable = !MakeUniqueCustomSizeName(profile, app->GetPageSizes(), name) &&
                      !profile->IsPaperProfileWithNoPageSize() && !name.empty();
        break;
    }
    if (m_pRegisterButton != nullptr) m_pRegisterButton->Enable(registrable);
}

void PaperPanel::OnProfileSelectionChanged(wxCommandEvent& event) {
    event.Skip();
    UpdateProfileButtons();
}

// Passes the new state of the box on to the application. The read-only test repeats in the handler
// what FillProfileList does by disabling the cells.
void PaperPanel::OnProfileShowToggled(TvCcListCtrlEvent& event) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (m_pProfileList == nullptr || app == nullptr || app->IsReadOnly()) return;
    PdPaperProfileData const* const profile = RowProfile(m_pProfileList, event.GetRow());
    if (profile == nullptr) return;
    // The profile is named by its own number, not by its row, because sorting moves rows: profile
    // 12 may stand in row 0, and 12 is what is passed.
    app->SetPaperProfileShown(
        profile->m_nIndex,
        m_pProfileList->GetCellCheck(event.GetRow(), m_profileColumns[kProfileShow]));
}

void PaperPanel::OnUseSelectedProfile(wxCommandEvent&) {
    PrinterDriverApp* const app = GetApp();
    if (m_pProfileList == nullptr || app == nullptr) return;
    std::vector<std::uint64_t> selected;
    m_pProfileList->GetRows(selected, TvCcListModel::kSelectedRows);
    for (std::uint64_t row : selected) {
        // The box is checked here directly, so the row agrees with the state set below without
        // refilling the list.
        m_pProfileList->SetCellCheck(row, m_profileColumns[kProfileShow], true);
        PdPaperProfileData const* const profile = RowProfile(m_pProfileList, row);
        if (profile == nullptr) continue;
        // The profile lives in the application's list, which the calls below leave in place.
        app->SetPaperProfileShown(profile->m_nIndex, true);
        // Comes after the profile has been made visible, since a hidden one is not offered in the
        // profile choices. With several rows selected, each is set in turn and the last call
        // decides.
        app->SetMainPaperProfile(profile->m_nIndex, profile, PdSetMode_e::NewAction);
    }
}

// Turns each selected profile that has no page-size code into a custom paper. Unlike
// UpdateProfileButtons, it does not stop at the first match.
void PaperPanel::OnRegisterAsCustomSize(wxCommandEvent&) {
    PrinterDriverApp* const app = GetApp();
    if (m_pProfileList == nullptr || app == nullptr) return;
    std::vector<std::uint64_t> selected;
    m_pProfileList->GetRows(selected, TvCcListModel::kSelectedRows);
    bool registered = false;
    for (std::uint64_t row : selected) {
        PdPaperProfileData const* const profile = RowProfile(m_pProfileList, row);
        if (profile == nullptr || profile->m_nPageSize != kNoPageSize) continue;
        std::string name;
        MakeUniqueCustomSizeName(profile, app->GetPageSizes(), name);
        // No usable name means no paper for this profile; the remaining selected rows are still
        // tried.
        if (name.empty()) continue;
        PdPageSizeData paper;
        paper.type = PdPageSizeType_e::kFromEngine;
        // After the test above this is always kNoPageSize; the paper is described by its width and
        // height instead.
        paper.pageSize = profile->m_nPageSize;
        paper.height = profile->m_nHeight;
        paper.width = profile->m_nWidth;
        // Copies at most one byte less than the field holds, so a longer name is cut. No
        // terminator is written, so the end of the name depends on how PdPageSizeData initialises
        // the field.
        std::memcpy(paper.name, name.data(), std::min(name.size(), sizeof paper.name - 1));
        if (AddCustomPaper(app, paper)) {
            registered = true;
            // The next profile's name is checked against this one too.
            app->ResetPageSizes();
        }
    }
    // The selection has not changed, so no event would update the buttons, yet the new paper can
    // alter whether the selected profile may be registered.
    if (registered) UpdateProfileButtons();
}
