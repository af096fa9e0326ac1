/*
 * Keeps one constexpr table that drives the finishing page and answers questions about its rows.
 * Each entry wraps a panel row with a button flag and a mask of page sections, set by chained
 * calls while the table is built. The plain rows are drawn from it for binding, while the query
 * functions go back to the full entries, by feature id or by walking the table in order. Since
 * they all read the same table, a row added or moved there changes the binding order and the
 * setting lists together.
 */
#include "wxUI/panels/finishing/finishing_rows.h"

#include <wx/sizer.h>

#include <array>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/shared_fold_rows.h"

namespace {

// A row of the page with what the panel does beside binding it.
struct FinishingRow {
    // The flags around this row stay private to this file; callers get only the plain row and ask
    // for the rest by its feature id.
    PdPanelRow row;
    bool keepsButton = false;
    unsigned sections = 0;

    // Returns a changed copy, so calls can be chained in a constant expression and the entry they
    // start from is left alone.
    constexpr FinishingRow KeepsButton() const {
        FinishingRow kept = *this;
        kept.keepsButton = true;
        return kept;
    }
    // Replaces the mask instead of adding to it, so a row in two sections needs both bits in one
    // call, as the last two fold rows do.
    constexpr FinishingRow In(unsigned pageSections) const {
        FinishingRow placed = *this;
        placed.sections = pageSections;
        return placed;
    }
};

// Starts an entry with the defaults: no hold on the button and no section.
constexpr FinishingRow Row(PdPanelRow row) { return {row}; }

constexpr PdSpinUnits kCopiesUnits = PdCountUnits(L10N_LBL_COPIESUNIT);
constexpr PdSpinUnits kOffsetCopiesUnits = PdCountUnits(L10N_LBL_OFFSETCOPIESCOUNTUNIT);
constexpr PdSpinUnits kOffsetPagesUnits = PdCountUnits(L10N_LBL_OFFSETPAGESCOUNTUNIT);

// The offset counts: rows of their own on the page.
constexpr PdPanelRow kOffsetCopiesCount =
    PdSpinRow<DtOffsetCopiesCount>(kOffsetCopiesUnits, kIconRightCentred)
        .Lists(kPanelFeaturesBound);
// Both count rows have to stay objects at namespace scope, because BindOffsetWithCount takes them
// as reference template arguments, which need static storage.
constexpr PdPanelRow kOffsetPagesCount =
    PdSpinRow<DtOffsetPagesCount>(kOffsetPagesUnits, kIconRightCentred).Lists(kPanelFeaturesBound);

// On another parent an offset box carries its count spin and unit behind it, bare, in a sizer
// of their own.
template <PdPanelRow const& kCount>
PanelControlData BindOffsetWithCount(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent) {
    // The box is bound first because its sizer flags are the pattern for the count's item further
    // down.
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    // Without another parent the count is bound through its own table row, so adding it here as
    // well would show it twice.
    if (otherParent == nullptr || data.control == nullptr) return data;
    PanelControlData const count = PdBindPanelRowControl(panel, kCount, otherParent, true);
    // The cast also gives null when no control was made, so one check below covers both a failed
    // binding and a control of another type.
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(count.control);
    // Placed here instead of as the binder's items.
    for (wxSizerItem* item : count.extraItems) delete item;
    // The count's items are already deleted here, on this path too, so none leak. Deleting a
    // wxSizerItem does not destroy a window it holds, but it does clear that window's link to its
    // sizer, so the deletion has to come before the Add calls below.
    if (spin == nullptr) return data;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(spin, wxSizerFlags().CentreVertical());
    sizer->Add(spin->GetUnitLabelWindow(), wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    // Takes over the box's alignment and expansion, then sets its own proportion and drops the
    // border, so the count sits directly behind the box.
    wxSizerFlags flags = data.sizerFlags;
    flags.Proportion(2).Border(wxALL, 0);
    // The item owns the new sizer, and whoever receives the returned data takes over the item.
    data.extraItems.push_back(new wxSizerItem(sizer, flags));
    return data;
}

constexpr PdSpinUnits kDivideOutputPagesUnits = PdCountUnits(L10N_LBL_DIVIDEOUTPUTPAGESUNIT);
// The divided output's pages per section come only with its box.
constexpr PdPanelRow kDivideOutputPages = PdSpinRow<DtDivideOutputPages>(kDivideOutputPagesUnits);

// In the order the panel lists them; the fold group is rows 7 to 10. Binding, feeding direction
// and copies leave the button in the bar whatever their state.
// Some translations of the binding, staple, punch, fold and output bin items are wider than the
// layout's choices.
constexpr FinishingRow kFinishingRows[] = {
    Row(PdChoiceRow<DtBinding>().Shared().FitWidestItem()),
    Row(PdChoiceRow<DtStaple>().FitWidestItem()).KeepsButton(),
    Row(PdCheckBoxRow<DtDivideOutput>().LabelsPartner(kDivideOutputPages)).KeepsButton(),
    Row(PdChoiceRow<DtPunch>()
            .IconFunctor(PdPermissionIcon<TabsAllowedIconPreShowFunctor>)
            .FitWidestItem())
        .KeepsButton(),
    Row(PdCheckBoxRow<DtRingBinding>()).KeepsButton().In(kFinishingRingBindingSection),
    Row(PdRadioRow<DtPrintedSideFirst>().ChoiceElsewhere())
        .KeepsButton()
        .In(kFinishingRingBindingSection),
    Row(PdRadioRow<DtPrintedSideLast>().ChoiceElsewhere())
        .KeepsButton()
        .In(kFinishingRingBindingSection),
    Row(kPdSharedFoldRows[0].FitWidestItem()).KeepsButton().In(kFinishingFoldSection),
    Row(kPdSharedFoldRows[1]).KeepsButton().In(kFinishingFoldSection),
    Row(kPdSharedFoldRows[2])
        .KeepsButton()
        .In(kFinishingFoldSection | kFinishingHalfFoldExtraSection),
    Row(kPdSharedFoldRows[3])
        .KeepsButton()
        .In(kFinishingFoldSection | kFinishingHalfFoldExtraSection),
    Row(PdChoiceRow<DtOutputBin>().FitWidestItem()).KeepsButton(),
    Row(PdChoiceRow<DtFeedDir>()),
    Row(PdCheckBoxRow<DtFaceUp>()).KeepsButton().In(kFinishingOutputOrderSection),
    Row(PdCheckBoxRow<DtNTo1>()).KeepsButton().In(kFinishingOutputOrderSection),
    Row(PdSpinRow<DtNumCopies>(kCopiesUnits, kIconLeftCentred)),
    Row(PdRadioRow<DtCollate>().IconFunctor(PdPermissionIcon<PpsAllowedIconPreShowFunctor>))
        .KeepsButton(),
    Row(PdCheckBoxRow<DtOffsetCopies>().Composite(BindOffsetWithCount<kOffsetCopiesCount>))
        .KeepsButton(),
    Row(kOffsetCopiesCount).KeepsButton(),
    Row(PdCheckBoxRow<DtOffsetPages>().Composite(BindOffsetWithCount<kOffsetPagesCount>))
        .KeepsButton(),
    Row(kOffsetPagesCount).KeepsButton(),
    Row(PdCheckBoxRow<DtPile>()).KeepsButton(),
    Row(PdCheckBoxRow<DtThirdPartyFinisherMode>()).KeepsButton(),
};
// Built from the table at compile time and in the same order, so the two cannot drift apart.
constexpr auto kRows = PdPanelRowsOf(kFinishingRows);

}  // namespace

// The span views a static array, so it stays valid for the whole run and callers may keep it.
std::span<PdPanelRow const> FinishingPanelRows() { return kRows; }

// Matches by feature id and not by address, so a copy of a row is recognised too. A row that is
// not in the table gives false. A half-fold row has the mask 1 | 2 = 3, and 3 & 1 is not zero, so
// it counts as a fold row.
bool IsFinishingFoldRow(PdPanelRow const& row) {
    FinishingRow const* const finishing = PdFindRowEntry(kFinishingRows, row.featureId);
    return finishing != nullptr && (finishing->sections & kFinishingFoldSection) != 0;
}

// One shared bit is enough: a mask of 2 yields the last two fold rows, 1 yields all four, and 3
// yields the same four once each. A mask of 0 gives an empty list. The core data must have a trait
// for each matching feature, as the lookup result is dereferenced directly.
std::list<PdDataTraitReference> FinishingSectionSettings(PdCoreData const& core,
                                                         unsigned sections) {
    std::list<PdDataTraitReference> settings;
    for (FinishingRow const& row : kFinishingRows)
        if ((row.sections & sections) != 0)
            settings.push_back(*PdFindFeatureTrait(core, row.row.featureId));
    return settings;
}

std::list<PdDataTraitReference> FinishingButtonSettings(PdCoreData const& core) {
    std::list<PdDataTraitReference> settings;
    for (FinishingRow const& row : kFinishingRows) {
        if (!row.keepsButton) continue;
        settings.push_back(*PdFindFeatureTrait(core, row.row.featureId));
        // A partner has no table entry of its own, so it is reached only through its row: the
        // divided output's pages come right after its box. The offset counts have entries of their
        // own and are added by those.
        if (row.row.partner != nullptr)
            settings.push_back(*PdFindFeatureTrait(core, row.row.partner->featureId));
    }
    return settings;
}
