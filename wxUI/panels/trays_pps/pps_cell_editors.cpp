// The page list's in-place editors: which values each choice offers for a row, how a finished
// edit changes the row's entry, and the commit with the per-page check, the page overlaps with
// the other rows and the write of the whole list.

#include <wx/textctrl.h>

#include <algorithm>

#include "app/printer_driver_app.h"
#include "core/constraints/accessory_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/size_catalogue.h"
#include "core/constraints/tray_size_lists.h"
#include "core/constraints/unavailable_paper_sizes.h"
#include "core/features/feature_definitions.h"
#include "core/model/final_page_size.h"
#include "core/model/media_data.h"
#include "core/model/paper_conversions.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"
#include "core/uistate/paper_profile_checks.h"
#include "util/string_convert.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/binding/size_items.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/trays_pps/trays_pps_panel.h"

namespace {

// Greys out option `value` of a per-page setting in its choice.
template <typename E>
void DisableOption(PdCcChoice* editor, E value) {
    editor->DisableValue(PdNumberOf(value));
}

// One page for a tab row, any number otherwise.
unsigned long PageLimitOf(PdTrayData const& data) { return data.IsTab() ? 1 : kNoPageLimit; }

// The ranges come back through the parser's output argument. A tab row passes a page limit of 1,
// so the same text can give different ranges for a tab row and for another row.
PdPageRanges_t PagesOfText(wxString const& text, PdTrayData const& data) {
    PdPageRanges_t ranges;
    PdNormalizePageRangeText(text.ToStdString(), &ranges, PageLimitOf(data), 65535, 1);
    return ranges;
}

// The size list that limits the tray's sizes (none for the post inserter's trays).
int SizeListOfTray(PdCoreData const& core, PdPPSInputSlot_e tray) {
    auto const slot = PdSiblingValueIfAny<PdInputSlot_e>(tray);
    // A negative result tells FillPaperSizeEditor that no list applies, and it then greys out no
    // sizes. A real constraint number must therefore stay at 0 or above.
    if (!slot) return -1;
    return static_cast<int>(PdInputSlotConstraint(core, *slot));
}

}  // namespace

// True only when both the row's own media and the media of the automatic tray fail the constraint;
// if either one allows it, the option stays on offer. The application pointer is used unchecked,
// so callers test GetApp() first, as the fillers below do.
bool TraysPpsPanel::MediaForbids(PdRangeOf<PdTrayData> const& entry, unsigned kind) {
    PrinterDriverApp* const app = GetApp();
    PdCoreData const& core = app->GetCoreData();
    PdInstallableOptions const* const options = &app->GetInstallableOptions();
    auto const constraint = static_cast<PdMediaDataConstraint_e>(kind);
    return !PdIsMediaDataAllowed(PdGetCurrentMediaData(core, entry), constraint, options) &&
           !PdIsMediaDataAllowed(PdGetMediaData(PdInputSlot_e::kAuto, core), constraint, options);
}

// Loads the feature's options and preselects the row's current value. Fillers that use it call it
// before they disable or hide values, since those marks belong to the options loaded here.
void TraysPpsPanel::FillFromFeature(PdCcChoice* editor, PdEnumFeature const& feature,
                                    std::uint64_t row, PdPpsColumn_e column) {
    long const value = GetColumnValue(GetRowData(row), m_columns[column]);
    // A negative column value selects option 0. Cast directly, -1 would wrap to the largest
    // unsigned long and match no sensible option.
    editor->SetOptions(feature, GetApp(), value < 0 ? 0 : static_cast<unsigned long>(value));
}

// The row is kNone when the append row is being edited, so a null entry is a normal case here and
// counts as a default one further down.
void TraysPpsPanel::FillPrintTypeEditor(std::uint64_t row, PdCcChoice* editor) {
    PdRangeOf<PdTrayData> const* data = GetRowData(row);
    PrinterDriverApp* const app = GetApp();
    // A tab row leaves before any options are set, so its editor gets nothing from this method.
    if ((data != nullptr && data->m_value.IsTab()) || app == nullptr) return;
    FillFromFeature(editor, gc_dfPPSPrintType, row, kPpsColumnType);
    // An envelope body greys out values 0, 3 and 4, and also 1 and 2 when there is no post
    // inserter. With 5 to 7 hidden below for all rows, 0 to 7 are then all unavailable.
    if (IsEnvelopeBody()) {
        for (unsigned long value : {0ul, 3ul, 4ul}) editor->DisableValue(value);
        if (!HasPostInserter())
            for (unsigned long value : {1ul, 2ul}) editor->DisableValue(value);
    }
    for (unsigned long value : {5ul, 6ul, 7ul}) editor->HideValue(value);
    PdCcListCtrl* const list = m_pList.get();
    // With two or more rows selected the flag starts out true: the option is greyed out at once
    // and the loop over the other rows never runs.
    bool blankFirstTaken = list->GetRowCount(TvCcListModel::kSelectedRows) >= 2;
    // Looks for another row that already puts something before the first page. The edited row is
    // skipped, so it doesn't block its own current value.
    for (std::uint64_t other = 0; other < list->GetRowCount() && !blankFirstTaken; ++other) {
        PdRangeOf<PdTrayData> const* entry = GetRowData(other);
        if (other == row || entry == nullptr) continue;
        // In Vask mode a tab inserted before page 1 counts as well. Only the entry's first range
        // is compared, and the empty test must come before front().
        blankFirstTaken =
            entry->m_value.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage ||
            (app->IsVaskMode() &&
             entry->m_value.m_nPrintType == PdPPSPrintType_e::kInsertTabBefore &&
             !entry->m_ranges.empty() && entry->m_ranges.front() == PdPageRange(1, 1));
    }
    if (blankFirstTaken) DisableOption(editor, PdPPSPrintType_e::kInsertBlankBeforeFstPage);
    PdRangeOf<PdTrayData> const entry = data != nullptr ? *data : PdRangeOf<PdTrayData>{};
    // Same as body is greyed out too when the body is duplex, because it would bring back the
    // double-sided printing that the media refuses.
    if (MediaForbids(entry, PdMediaDataConstraintDuplex)) {
        DisableOption(editor, PdPPSPrintType_e::kPrintDoubleSided);
        if (app->GetCoreData().Member<DtDuplex>() == PdDuplex_e::kTrue)
            DisableOption(editor, PdPPSPrintType_e::kSameAsBody);
    }
}

void TraysPpsPanel::FillTrayEditor(std::uint64_t row, PdCcChoice* editor) {
    PdRangeOf<PdTrayData> const* data = GetRowData(row);
    PrinterDriverApp* const app = GetApp();
    // Only a tab row whose page mode is kTab is left without options; a tab row in another page
    // mode still gets its trays.
    if (app == nullptr || (data != nullptr && data->m_value.IsTab() &&
                           data->m_value.m_tabData.PageMode() == PdTPPSPageMode_e::kTab))
        return;
    FillFromFeature(editor, gc_dfPPSInputSlot, row, kPpsColumnTray);
    if (IsEnvelopeBody())
        for (PdPPSInputSlot_e value : PdEnumRange(PdPPSInputSlot_e::kAuto, PdPPSInputSlot_e::kMBT))
            DisableOption(editor, value);
    // In a booklet, a blank sheet before the first page can't be fed from the automatic tray, so
    // the user has to name one.
    if (data != nullptr &&
        data->m_value.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage &&
        app->GetCoreData().Member<DtLayout>() == PdLayout_e::kBooklet)
        DisableOption(editor, PdPPSInputSlot_e::kAuto);
    // Both calls are given the same list, and the loop below hides whatever they leave in it. The
    // return value of the second call is not used.
    std::list<PdUniversalTray_e> hidden;
    PdGetInstallableOptionsConstrainedInputSlots(app->GetInstallableOptions(), hidden);
    PdGetFirstAvailablePostInserter(app->GetInstallableOptions(), &hidden);
    for (PdUniversalTray_e tray : hidden) {
        // Reset for each tray, so the slot found for one tray can't carry over to the next.
        auto slot = kNoPPSInputSlot;
        PdConvertTray(tray, slot);
        editor->HideValue(static_cast<unsigned long>(slot));
    }
}

void TraysPpsPanel::FillPaperProfileEditor(std::uint64_t row, PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // Loads the fixed options first; the user's profiles are appended behind them in the loop.
    editor->SetOptions(gc_dfPPSPaperProfile, app, 0);
    PdRangeOf<PdTrayData> const* data = GetRowData(row);
    std::vector<PdPaperSizeConstraint> unavailable;
    PdGetTargetPaperSizesUnavailableInAllTrays(unavailable, &app->GetInstallableOptions());
    // Item 0 fits a missing row or profile number 0. Otherwise the selection stays at -1 until the
    // loop meets the row's profile, so a row whose profile is hidden, refused or gone from the
    // list shows no selection.
    int selection = data == nullptr || data->m_value.m_nPaperProfile == 0 ? 0 : -1;
    for (PdPaperProfileData const& profile : app->GetPaperProfiles()) {
        // Index 0 is skipped because a row uses 0 to say that it has no profile.
        if (profile.m_nHidden != 0 || profile.m_nIndex == 0) continue;
        int const item = editor->AppendItem(
            wxString::FromUTF8(profile.m_szName),
            editor->CreateItemData(profile.m_nIndex, static_cast<char const*>(nullptr),
                                   PdCcPaperProfileChoice::MakeProfileDescription(&profile, app)));
        auto const target =
            static_cast<std::uint32_t>(PdPageSizeToTargetPaperSize(profile.m_nPageSize));
        // A constraint with forbidden feed 0 refuses the size in either direction. Any other
        // number refuses only profiles with that feed: a constraint of 2 blocks a profile with
        // feed direction 2 and leaves one with 1 alone.
        bool const refused = std::any_of(
            unavailable.begin(), unavailable.end(), [&](PdPaperSizeConstraint const& c) {
                return c.m_nTargetPaperSize == target &&
                       (c.m_nForbiddenFeed == 0 ||
                        c.m_nForbiddenFeed == static_cast<std::uint32_t>(profile.m_nFeedDir));
            });
        if (refused)
            editor->DisableValue(profile.m_nIndex);
        else if (data != nullptr && profile.m_nIndex == data->m_value.m_nPaperProfile)
            selection = item;
    }
    // Done after the loop, since the item number of the row's profile is known only once that
    // profile has been appended.
    editor->SetSelection(selection, false);
}

void TraysPpsPanel::FillPaperSizeEditor(std::uint64_t row, PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // A default entry stands in for a row without data, so the checks below need no null tests.
    PdRangeOf<PdTrayData> const entry =
        GetRowData(row) != nullptr ? *GetRowData(row) : PdRangeOf<PdTrayData>{};
    PdTrayData const& data = entry.m_value;
    // The cast succeeds for the editor that OnChoiceEditorEvent creates for this column. It is
    // told the row's size code and dimensions before the options are loaded.
    if (auto* sizes = dynamic_cast<PdCcPpsPaperSizeChoice*>(editor))
        sizes->SetCurrentSize(data.m_paperCode, static_cast<int>(data.m_nWidth),
                              static_cast<int>(data.m_nHeight));
    editor->SetOptions(gc_dfPPSPaperSize, app, 0);
    // Item 1 takes the size from the paper profile, so it is greyed out when the row has no
    // profile, or has one without a page size while such a size isn't required.
    if (data.m_nPaperProfile == 0 ||
        (!PdIsPageSizeInPaperProfileRequired() && data.IsPaperProfileWithNoPageSize()))
        editor->DisableValue(1);
    int const list = SizeListOfTray(app->GetCoreData(), data.m_nTray);
    if (list < 0) return;
    // The list ends at an entry whose target size is 0, and a null list ends the loop at once.
    // Only entries with forbidden feed 0 grey out a size; a size refused in just one feed
    // direction can still be chosen.
    for (PdPaperSizeConstraint const* size = GetPaperSizeConstraintsList(
             &app->GetInstallableOptions(), static_cast<PdPaperSizeConstraint_e>(list));
         size != nullptr && size->m_nTargetPaperSize != 0; ++size)
        // Values 0 and 1 are the two fixed items, never a size.
        if (size->m_nForbiddenFeed == 0 && size->m_nTargetPaperSize > 1)
            editor->DisableValue(size->m_nTargetPaperSize);
}

void TraysPpsPanel::FillFeedDirEditor(std::uint64_t row, PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    FillFromFeature(editor, gc_dfPPSFeedDir, row, kPpsColumnFeedDir);
    PdRangeOf<PdTrayData> const entry =
        GetRowData(row) != nullptr ? *GetRowData(row) : PdRangeOf<PdTrayData>{};
    // The size the row ends up with, whatever its source. The feed directions are tested against
    // this size and not against the row's own fields, which may defer to the body or a profile.
    PdFinalPageSize const final = PdGetFinalPageSize(app->GetCoreData(), entry);
    // The profile matters only when the final size really comes from it; for other sources the
    // pointer stays null and no direction is refused on its account.
    PdPaperProfileData const* profile =
        final.m_nSource == PdFinalPageSizeFromPerPagePaperProfile
            ? app->GetPaperProfiles().find(entry.m_value.m_nPaperProfile)
            : nullptr;
    // Tries each direction on a copy of the final size that differs only in its feed.
    for (unsigned direction : {2u, 1u}) {
        PdFinalPageSize fed = final;
        fed.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(direction);
        unsigned const other = direction == 2 ? 1 : 2;
        // A profile fixed to one direction rules out the other: with feed direction 1, the pass
        // for 2 has other equal to 1 and is refused, while the pass for 1 is not. A profile with
        // neither number refuses nothing here.
        bool const profileRefuses =
            profile != nullptr && static_cast<unsigned>(profile->m_nFeedDir) == other;
        if (profileRefuses || !PdIsPageSizeAllowed(fed, PdPaperSizeConstraintPerPageFeedDirection,
                                                   &app->GetInstallableOptions()))
            editor->DisableValue(direction);
    }
}

void TraysPpsPanel::FillPunchEditor(std::uint64_t row, PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    FillFromFeature(editor, gc_dfPPSPunch, row, kPpsColumnPunch);
    std::list<PdPPSPunch_e> hidden;
    PdGetInstallableOptionsConstrainedPunch(app->GetInstallableOptions(), hidden);
    for (PdPPSPunch_e value : hidden) editor->HideValue(static_cast<unsigned long>(value));
    PdRangeOf<PdTrayData> const entry =
        GetRowData(row) != nullptr ? *GetRowData(row) : PdRangeOf<PdTrayData>{};
    // Ties a media constraint to the per-page punch it forbids and to the body punch that "same as
    // body" would stand for.
    struct Pair {
        PdMediaDataConstraint_e kind;
        PdPPSPunch_e perPage;
        PdPunch_e body;
    };
    constexpr Pair kPairs[] = {
        {PdMediaDataConstraintPunch2Holes, PdPPSPunch_e::k2Holes, PdPunch_e::k2Holes},
        {PdMediaDataConstraintPunch3Holes, PdPPSPunch_e::k3Holes, PdPunch_e::k3Holes},
        {PdMediaDataConstraintPunch4Holes, PdPPSPunch_e::k4Holes, PdPunch_e::k4Holes},
        {PdMediaDataConstraintGBCStreampunch, PdPPSPunch_e::kGBCStreampunch,
         PdPunch_e::kGBCStreampunch}};
    PdPunch_e const body = app->GetCoreData().Member<DtPunch>().Enum();
    // Each punch is tested by itself. If the media refuses three holes and the body has three,
    // both k3Holes and kSameAsBody are greyed out; with a two-hole body, kSameAsBody survives that
    // pass.
    for (Pair const& pair : kPairs) {
        if (!MediaForbids(entry, pair.kind)) continue;
        DisableOption(editor, pair.perPage);
        if (body == pair.body) DisableOption(editor, PdPPSPunch_e::kSameAsBody);
    }
}

void TraysPpsPanel::FillStapleEditor(std::uint64_t row, PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    FillFromFeature(editor, gc_dfPPSStaple, row, kPpsColumnStaple);
    // For an envelope body values 0 to 6 are greyed out whatever the media allows; the media check
    // below can only add to them.
    if (IsEnvelopeBody())
        for (unsigned long value = 0; value <= 6; ++value) editor->DisableValue(value);
    std::list<PdPPSStaple_e> hidden;
    PdGetInstallableOptionsConstrainedStaple(app->GetInstallableOptions(), app->GetCoreData(),
                                             hidden);
    for (PdPPSStaple_e value : hidden) editor->HideValue(static_cast<unsigned long>(value));
    PdRangeOf<PdTrayData> const entry =
        GetRowData(row) != nullptr ? *GetRowData(row) : PdRangeOf<PdTrayData>{};
    // One constraint covers stapling as a whole, unlike punching, so the media either refuses all
    // the pairs below or none of them.
    if (!MediaForbids(entry, PdMediaDataConstraintStaple)) return;
    constexpr std::pair<PdPPSStaple_e, PdStaple_e> kPairs[] = {
        {PdPPSStaple_e::k1Staple, PdStaple_e::k1Staple},
        {PdPPSStaple_e::k1StapleLeft, PdStaple_e::k1StapleLeft},
        {PdPPSStaple_e::k1StapleRight, PdStaple_e::k1StapleRight},
        {PdPPSStaple_e::k2Staples, PdStaple_e::k2Staples},
        {PdPPSStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNarrow},
        {PdPPSStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesNormal},
        {PdPPSStaple_e::k2StaplesWide, PdStaple_e::k2StaplesWide}};
    PdStaple_e const body = app->GetCoreData().Member<DtStaple>().Enum();
    for (auto const& [perPage, staple] : kPairs) {
        DisableOption(editor, perPage);
        // Matches at most one pair, so same as body is lost only when the body itself is stapled
        // in one of the listed ways.
        if (body == staple) DisableOption(editor, PdPPSStaple_e::kSameAsBody);
    }
}

void TraysPpsPanel::FillGlossyEditor(std::uint64_t row, PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    FillFromFeature(editor, gc_dfPPSGlossy, row, kPpsColumnGlossy);
    PdRangeOf<PdTrayData> const entry =
        GetRowData(row) != nullptr ? *GetRowData(row) : PdRangeOf<PdTrayData>{};
    // Gloss follows the pattern of the other media checks: the explicit setting goes first, and
    // same as body goes too if the body is glossy.
    if (!MediaForbids(entry, PdMediaDataConstraintGlossy)) return;
    DisableOption(editor, PdPPSGlossy_e::kOn);
    if (app->GetCoreData().Member<DtGlossy>() == PdGlossy_e::kTrue)
        DisableOption(editor, PdPPSGlossy_e::kSameAsBody);
}

// Handles the whole life of a text edit: start sets the validator, each key up checks a draft,
// cancel drops the draft, and whatever event type is left counts as a finished edit and is
// committed.
void TraysPpsPanel::OnTextEditorEvent(TvCcListCtrlEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr || event.GetEventObject() != list) return;
    auto* const editor = dynamic_cast<wxTextCtrl*>(event.GetTextEditor());
    std::uint64_t row = event.GetRow();
    // The append row has no entry to edit, and its choice editor is what creates a new row, so
    // text events on it end here.
    if (editor == nullptr || list->IsAppendRow(row)) return;
    PdRangeOf<PdTrayData>* const entry = GetRowData(row);
    if (entry == nullptr) return;
    std::uint64_t const column = ColumnOf(static_cast<long>(event.GetColumn()));
    wxEventType const type = event.GetEventType();
    if (type == TVCC_EVT_LIST_TEXT_EDIT_STARTED) {
        // A tab row takes a single page, so its field accepts digits only; other rows accept page
        // ranges.
        if (column == kPpsColumnPages)
            editor->SetValidator(*TvCcGetTextConverter(
                entry->m_value.IsTab() ? kTvCcTextDigits : kTvCcTextPageRanges));
        if (column == kPpsColumnSheets)
            editor->SetValidator(*TvCcGetTextConverter(kTvCcTextDigits));
        return;
    }
    // Validates a copy holding the text typed so far, so the stored row stays untouched until the
    // edit ends. In the sheets column the copy equals the stored row, because only page text is
    // carried over.
    if (type == TVCC_EVT_LIST_TEXT_EDIT_KEY_UP) {
        PdRangeOf<PdTrayData> copy = *entry;
        if (column == kPpsColumnPages)
            copy.m_ranges = PagesOfText(editor->GetValue(), copy.m_value);
        ValidateRows(row, &copy);
        return;
    }
    if (type == TVCC_EVT_LIST_TEXT_EDIT_CANCELLED) {
        // No row and no draft: the list is validated again as stored, which clears what the typed
        // text had caused.
        ValidateRows(TvCcListModel::kNone, nullptr);
        return;
    }
    if (column == kPpsColumnPages) {
        // Kept before the overwrite, because the sheet rows that belong to the tab are found by
        // its old page.
        PdPageRanges_t const old = entry->m_ranges;
        entry->m_ranges = PagesOfText(editor->GetValue(), entry->m_value);
        // When a tab moves, its sheet rows move with it: for a tab going from page 5 to 8, sheet
        // rows whose first range equals the old one get the new pages. The test for an empty old
        // list also protects old.front() in the loop.
        if (entry->m_value.IsTab() && !PdAreRangesEqual(old, entry->m_ranges) && !old.empty()) {
            for (std::uint64_t other = 0; other < list->GetRowCount(); ++other) {
                PdRangeOf<PdTrayData>* sheet = GetRowData(other);
                if (sheet == nullptr || !PdIsPpsSheetRow(sheet->m_value) ||
                    sheet->m_ranges.empty() || sheet->m_ranges.front() != old.front())
                    continue;
                sheet->m_ranges = entry->m_ranges;
                UpdateRow(other);
            }
        }
        // Lives until the return, so the cleared sort and all row changes of the commit fall under
        // one lock.
        TvCcListCtrl::UpdateLock const lock(list);
        list->ClearSort();
        CommitRow(entry, PdCheckPpsPageRanges, row, false);
        return;
    }
    if (column != kPpsColumnSheets) return;
    unsigned short sheets = 0;
    std::string const text = editor->GetValue().ToStdString();
    // Empty text leaves 0 and unreadable text is set to 0; the clamp below then brings the number
    // into the feature's range, so a bad entry ends up at the minimum.
    if (!text.empty() && !TvConvertFromString(text, sheets)) sheets = 0;
    entry->m_value.m_nSheets = static_cast<unsigned short>(std::clamp<unsigned>(
        sheets, gc_dfPPSMultipleInsertions.minimum, gc_dfPPSMultipleInsertions.maximum));
    TvCcListCtrl::UpdateLock const lock(list);
    list->ClearSort();
    CommitRow(entry, PdCheckPpsMultipleInsertions, row, false);
}

// Runs a choice edit in three stages: begin may supply a special editor, started fills it, and any
// other event type applies the selected value and commits the row.
void TraysPpsPanel::OnChoiceEditorEvent(TvCcListCtrlEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr || event.GetEventObject() != list) return;
    std::uint64_t const column = ColumnOf(static_cast<long>(event.GetColumn()));
    std::uint64_t row = event.GetRow();
    // Remembered now, because row is replaced by a real index once the new row has been appended.
    bool const appendRow = list->IsAppendRow(row);
    if (event.GetEventType() == TVCC_EVT_LIST_CHOICE_EDIT_BEGIN) {
        // The size column needs the editor that can show the row's own size. The append row is
        // left out because its choice always sets the print type, whichever column was clicked.
        if (column == kPpsColumnSize && !appendRow)
            event.SetChoiceEditor(new PdCcPpsPaperSizeChoice);
        return;
    }
    auto* const editor = dynamic_cast<PdCcChoice*>(event.GetChoiceEditor());
    if (editor == nullptr) return;
    if (event.GetEventType() == TVCC_EVT_LIST_CHOICE_EDIT_STARTED) {
        using Filler = void (TraysPpsPanel::*)(std::uint64_t, PdCcChoice*);
        // Stays null for a column without a filler, and the editor is then left as it is.
        Filler filler = nullptr;
        switch (appendRow ? static_cast<std::uint64_t>(kPpsColumnType) : column) {
            case kPpsColumnType:
                filler = &TraysPpsPanel::FillPrintTypeEditor;
                break;
            case kPpsColumnPunch:
                filler = &TraysPpsPanel::FillPunchEditor;
                break;
            case kPpsColumnTray:
                filler = &TraysPpsPanel::FillTrayEditor;
                break;
            case kPpsColumnProfile:
                filler = &TraysPpsPanel::FillPaperProfileEditor;
                break;
            case kPpsColumnStaple:
                filler = &TraysPpsPanel::FillStapleEditor;
                break;
            case kPpsColumnSize:
                filler = &TraysPpsPanel::FillPaperSizeEditor;
                break;
            case kPpsColumnFeedDir:
                filler = &TraysPpsPanel::FillFeedDirEditor;
                break;
            case kPpsColumnGlossy:
                filler = &TraysPpsPanel::FillGlossyEditor;
                break;
            default:
                break;
        }
        // The append row is passed as kNone, so the fillers work without an existing entry.
        if (filler != nullptr) (this->*filler)(appendRow ? TvCcListModel::kNone : row, editor);
        return;
    }
    int const selection = editor->GetSelection();
    std::uint64_t const value = selection < 0
                                    ? TvCcValueItems<wxChoice>::kNoValue
                                    : editor->GetItemValue(static_cast<unsigned>(selection));
    // Must come before a row is created: a greyed-out choice then changes nothing and leaves no
    // empty row behind.
    if (editor->IsValueDisabled(value)) return;
    bool isNew = false;
    if (appendRow) {
        row = list->AppendRow(new PdRangeOf<PdTrayData>);
        isNew = true;
    } else if (GetRowData(row) == nullptr) {
        // A row that exists but has no data gets a default entry first, so the choice has
        // something to change.
        list->SetRowData(row, new PdRangeOf<PdTrayData>);
    }
    PdRangeOf<PdTrayData>* const entry = GetRowData(row);
    if (entry == nullptr) return;
    PdCheckPpsConstraints_e const kind = ApplyChoice(
        *entry, appendRow ? static_cast<std::uint64_t>(kPpsColumnType) : column, value, editor);
    // Reached only for an existing row's column that ApplyChoice doesn't handle. A new row goes in
    // as the type column, which always yields a check, so it is always committed.
    if (kind == PdCheckPpsNone) return;
    TvCcListCtrl::UpdateLock const lock(list);
    list->ClearSort();
    CommitRow(entry, kind, row, isNew);
}

// Writes the chosen value into the entry and returns which check CommitRow has to run for it;
// PdCheckPpsNone means that nothing was changed.
PdCheckPpsConstraints_e TraysPpsPanel::ApplyChoice(PdRangeOf<PdTrayData>& entry,
                                                   std::uint64_t column, std::uint64_t value,
                                                   PdCcChoice* editor) {
    PrinterDriverApp* const app = GetApp();
    PdTrayData& data = entry.m_value;
    auto const byte = static_cast<unsigned char>(value);
    switch (column) {
        case kPpsColumnType:
            data.m_nPrintType = PdEnumOfNumber<PdPPSPrintType_e>(byte);
            return PdCheckPpsPrintType;
        case kPpsColumnTray: {
            data.m_nTray = PdEnumOfNumber<PdPPSInputSlot_e>(byte);
            // The automatic tray names no single tray to take a profile from, so the row keeps its
            // profile and size.
            if (data.m_nTray == PdPPSInputSlot_e::kAuto) return PdCheckPpsInputSlot;
            PdPaperProfileData const* profile = nullptr;
            // Without a profile setting `profile` stays null.
            (void)GetTrayPaperProfile(app->GetCoreData(), app->GetPaperProfiles(),
                                      PdConvertTray(data.m_nTray), &profile);
            // A tray with its own profile passes it on to the row. Without one, a row whose size
            // came from a profile falls back to the body's size and loses the profile, while a row
            // with an explicitly chosen size keeps it.
            if (profile != nullptr)
                data.SetToPaperProfile(profile);
            else if (data.IsPageSizeByPaperProfile() ||
                     (!PdIsPageSizeInPaperProfileRequired() && data.IsPaperProfileWithNoPageSize()))
                data.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
            return PdCheckPpsInputSlot;
        }
        case kPpsColumnProfile:
            app->ApplyPaperProfileToTray(&data, static_cast<unsigned long>(value));
            // A profile can change the row's size, so the paper size check is the one to run.
            return PdCheckPpsPaperSize;
        case kPpsColumnSheets:
            data.m_nSheets = static_cast<unsigned short>(value);
            return PdCheckPpsMultipleInsertions;
        case kPpsColumnPunch:
            data.m_nPunch = PdEnumOfNumber<PdPPSPunch_e>(byte);
            return PdCheckPpsPunch;
        case kPpsColumnStaple:
            data.m_nStaple = PdEnumOfNumber<PdPPSStaple_e>(byte);
            return PdCheckPpsStaple;
        case kPpsColumnFeedDir:
            data.m_nFeedDir = PdEnumOfNumber<PdPPSFeedDir_e>(byte);
            return PdCheckPpsFeedDir;
        case kPpsColumnGlossy:
            data.m_nGlossy = PdEnumOfNumber<PdPPSGlossy_e>(byte);
            return PdCheckPpsGlossy;
        case kPpsColumnSize: {
            auto const [item, size] = GetSelectedSizeItem(editor);
            // Worked out before the entry is changed, since the setters below alter the fields it
            // reads.
            auto const deselect =
                !PdIsPageSizeInPaperProfileRequired() && data.IsPaperProfileWithNoPageSize()
                    ? PdTrayData::DeselectPaperProfile
                    : PdTrayData::KeepPaperProfile;
            PdPaperProfiles_t const& profiles = app->GetPaperProfiles();
            // A real size wins. Item 0, or having no profiles at all, means the body's size. The
            // other fixed item takes the size from a profile, and a row that already does so is
            // left as it is.
            if (size != nullptr) {
                data.SetToNormalPageSize(size);
            } else if (item == 0 || profiles.empty()) {
                data.SetPageSizeToSameAsBody(deselect);
            } else if (!data.IsPageSizeByPaperProfile()) {
                // The first profile that is neither hidden nor numbered 0, the same filter the
                // profile editor uses. If none is left, the row returns to the body's size.
                auto const shown =
                    std::find_if(profiles.begin(), profiles.end(),
                                 [](auto const& p) { return p.m_nHidden == 0 && p.m_nIndex != 0; });
                if (shown != profiles.end())
                    data.SetToPaperProfile(&*shown);
                else
                    data.SetPageSizeToSameAsBody(deselect);
            }
            return PdCheckPpsPaperSize;
        }
        default:
            return PdCheckPpsNone;
    }
}

void TraysPpsPanel::OnCheckCellEvent(TvCcListCtrlEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    // Only plain check box clicks get through; events that carry a choice or text editor belong to
    // the two handlers above.
    if (list == nullptr || event.GetEventObject() != list || event.GetChoiceEditor() != nullptr ||
        event.GetTextEditor() != nullptr)
        return;
    std::uint64_t const row = event.GetRow();
    PdRangeOf<PdTrayData>* const entry = GetRowData(row);
    if (entry == nullptr ||
        ColumnOf(static_cast<long>(event.GetColumn())) != kPpsColumnFinishStapling)
        return;
    // The list already holds the new check state, so it is read back from the cell and not toggled
    // here.
    entry->m_value.m_nFinishStapling = list->GetCellCheck(row, event.GetColumn())
                                           ? PdPPSFinishStapling_e::kOn
                                           : PdPPSFinishStapling_e::kOff;
    CommitRow(entry, PdCheckPpsFinishStapling, row, false);
}

// True means that the two rows can stand side by side. On false, remaining receives the pages the
// other row may keep, and an empty result means it has none left.
bool TraysPpsPanel::CheckRowConflict(PdRangeOf<PdTrayData> const& edited,
                                     PdRangeOf<PdTrayData> const& other,
                                     PdPageRanges_t* remaining) const {
    PdTrayRanges_t stored;
    // The stored list is needed only to tell whether a tab prints on the body, so it is read only
    // when one of the rows is a tab.
    if (edited.m_value.IsTab() || other.m_value.IsTab()) ReadPageTrays(stored);
    auto const onBody = [&](PdRangeOf<PdTrayData> const& entry) {
        return entry.m_value.IsTab() && PdPpsTabPrintsOnBody(stored, entry.m_ranges);
    };
    std::optional<PdPageRanges_t> left =
        PdPpsRowConflict(edited, onBody(edited), other, onBody(other));
    if (!left) return true;
    if (remaining != nullptr) *remaining = std::move(*left);
    return false;
}

// The committed row wins: other rows give up the pages they share with it or are deleted. The
// index is passed by reference because deleting an earlier row moves the committed one.
void TraysPpsPanel::ResolveConflicts(std::uint64_t& row) {
    PdCcListCtrl* const list = m_pList.get();
    PdRangeOf<PdTrayData> const* committed = GetRowData(row);
    if (list == nullptr || committed == nullptr) return;
    // A copy, so that updates and deletions in the list can't disturb the values the other rows
    // are compared with.
    PdRangeOf<PdTrayData> const edited = *committed;
    PdPPSPunch_e const punch = edited.m_value.m_nPunch;
    // The header has no increment: after a deletion the next row slides into the same index and
    // must still be looked at.
    for (std::uint64_t other = 0; other < list->GetRowCount();) {
        PdRangeOf<PdTrayData>* entry = GetRowData(other);
        if (other == row || entry == nullptr) {
            ++other;
            continue;
        }
        bool punchChanged = false;
        // Every punching row punches the same holes.
        if (entry->m_value.m_nPunch > PdPPSPunch_e::kNone && punch > PdPPSPunch_e::kNone &&
            entry->m_value.m_nPunch != punch) {
            entry->m_value.m_nPunch = punch;
            punchChanged = true;
        }
        PdPageRanges_t remaining;
        if (CheckRowConflict(edited, *entry, &remaining)) {
            // Without a conflict the row is redrawn only if its punch was changed; the other paths
            // redraw or delete it anyway.
            if (punchChanged) UpdateRow(other);
            ++other;
            continue;
        }
        if (remaining.empty()) {
            DeleteRowAt(other);
            // With the committed row at 4, deleting row 1 makes it row 3. Without this step the
            // loop would compare the row with itself, and the caller would scroll to the wrong
            // one.
            if (other < row) --row;
            continue;
        }
        entry->m_ranges = remaining;
        UpdateRow(other);
        ++other;
    }
}

void TraysPpsPanel::CommitRow(PdRangeOf<PdTrayData>* entry, PdCheckPpsConstraints_e kind,
                              std::uint64_t row, bool isNew) {
    PdCcListCtrl* const list = m_pList.get();
    PrinterDriverApp* const app = GetApp();
    if (list == nullptr || app == nullptr || entry == nullptr) return;
    // Runs before the conflicts are resolved, because ResolveConflicts takes its copy of the row
    // from the list and should see the entry after this check.
    PdCheckInnerPpsConstraints(app->GetCoreData(), &app->GetInstallableOptions(),
                               app->GetPaperProfiles(), app->GetPageSizes(), *entry, kind);
    UpdateRow(row);
    ResolveConflicts(row);
    // Columns are fitted only when the very first row arrives, so later additions keep the widths.
    if (isNew && list->GetRowCount() == 1) list->AutoSizeColumns();
    PdTrayRanges_t entries;
    // Collected after the conflicts are resolved, so the written list holds the trimmed ranges and
    // no deleted rows.
    CollectRows(entries);
    // A row added from the hint row is one Clear All can clear.
    UpdateButtons();
    // If the write returns false, scrolling and validation are skipped; the changes already made
    // to the list's rows are not undone here.
    if (!WritePageTrays(entries)) return;
    // For a new row the target is the index just past the last row; otherwise it is the committed
    // row, already corrected for deletions.
    list->EnsureVisible(isNew ? list->GetRowCount() : row);
    ValidateRows(TvCcListModel::kNone, nullptr);
}
