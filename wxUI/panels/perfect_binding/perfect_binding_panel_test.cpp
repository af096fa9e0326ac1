// The Perfect binding panel on a test host beside the Cover panel: its lists, its rows against
// the record and their twins on the Cover panel, the refused values of the binder's slit and
// crease, the cover paper profile's choice, the custom-size button and the preview's caption.

#include <gmock/gmock.h>
#include <wx/button.h>

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/panels/shared/perfect_binding_rows.h"
#include "wxUI/panels/testing/cover_panels_fixture.h"
#include "wxUI/panels/testing/followed_settings.h"

namespace {

using PerfectBindingPanelTest = CoverPanelsTest;

// BindFeature with a parent other than the page asks for a copy of a row's control. For an id that
// is not among this panel's rows it must hand back a null control, even when another panel or the
// size choice uses that setting.
TEST_F(PerfectBindingPanelTest, BindsNoIdOutsideItsTable) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(900, 40));
    // The custom size is the cover size choice's, the header page the Cover panel's; the last
    // names no setting.
    for (unsigned long id : {PdFeatureIdOf<DtPerfectBindCustomPageSizeWidth>(),
                             PdFeatureIdOf<DtPerfectBindCustomPageSizeHeight>(),
                             PdFeatureIdOf<DtHeaderPage>(), kPdLastFeatureId + 1})
        EXPECT_EQ(PdSizedCopy(m_binding->BindFeature(id, other, {})).control, nullptr) << id;
    // A null control alone would not be enough: a label, icon or button made before the id was
    // found missing would stay behind here as a child of the other parent.
    EXPECT_TRUE(other->GetChildren().empty()) << "nothing made for an id the panel lacks";
}

// Both panels move perfect binding on the same six settings; the button also on the mode,
// shown exactly while a binder is installed, so that a binder without the units of the
// six still offers its page.
TEST_F(PerfectBindingPanelTest,
       BothPanelsMovePerfectBindingOnTheSixSettingsTheButtonAlsoOnTheMode) {
    // Only the Cover page is opened, yet the button's listener is expected as well, because the
    // panel sets it up in PreInitialize and not with its rows.
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    // The ids are sorted because ElementsAre compares in order; the test then does not depend on
    // the order in which a panel names its settings.
    std::vector<unsigned long> const kSix = PdSortedIds({
        PdFeatureIdOf<DtPerfectBindSlit>(),
        PdFeatureIdOf<DtPerfectBindSlitPositionTop>(),
        PdFeatureIdOf<DtPerfectBindSlitPositionBottom>(),
        PdFeatureIdOf<DtPerfectBindCrease>(),
        PdFeatureIdOf<DtPIFrontCoverTray>(),
        PdFeatureIdOf<DtPIBackCoverTray>(),
    });
    // The mode goes on the end of the sorted six, so the longer list has to be sorted again before
    // it can be compared.
    std::vector<unsigned long> withMode = kSix;
    withMode.push_back(PdFeatureIdOf<DtPerfectBindMode>());
    std::vector<unsigned long> const kSixAndMode = PdSortedIds(withMode);
    using Button = SecondaryCoreDataMemberListener<PerfectBindingPanel,
                                                   void (PerfectBindingPanel::*)(PdUpdateFlags)>;
    using Group = SecondaryCoreDataMemberListener<CoverPanel, void (CoverPanel::*)(PdUpdateFlags)>;
    // The listener's template arguments name the panel class, so the casts below tell the two
    // panels' listeners apart. ElementsAre with a single list demands exactly one such listener,
    // watching exactly these ids: a second listener fails the test just as a missing id does.
    EXPECT_THAT(PdSecondaryWatches(app,
                                   [](SecondaryCoreDataListener const& listener) {
                                       return dynamic_cast<Button const*>(&listener) != nullptr;
                                   }),
                testing::ElementsAre(kSixAndMode))
        << "the Perfect binding button";
    EXPECT_THAT(PdSecondaryWatches(app,
                                   [](SecondaryCoreDataListener const& listener) {
                                       return dynamic_cast<Group const*>(&listener) != nullptr;
                                   }),
                testing::ElementsAre(kSix))
        << "the Cover page's perfect-binding group";
}

// Each row is changed through its own control as a user would do it, then compared in four places:
// the record, the Cover panel's twin, a copy on another parent, and the snapshot in the undo step.
// Both pages have to be opened first, since the twins are looked up on the Cover page.
TEST_F(PerfectBindingPanelTest, EveryRowReachesTheRecordWithOneUndoStepAndShowsOnItsTwins) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kPerfectBinding));
    // The binder on, trimming and slitting, so that every other setting is enabled.
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    app.SetValueWithUndo<DtPerfectBindTrim>(PdPerfectBindTrim_e::kTrue);
    app.SetValueWithUndo<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue);
    // A plain parent for the copies. Each round adds one more copy here, and the window destroys
    // them together with itself.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(900, 40));
    for (PdPanelRow const& row : m_binding->GetPanelRows()) {
        // Tested below.
        if (row.featureId == PdFeatureIdOf<DtPerfectBindPaperSize>() ||
            row.featureId == PdFeatureIdOf<DtPerfectBindPaperProfileIndex>())
            continue;
        // The name is built from the panel and the row, so the same row gives a PERFECTBINDING_
        // name here and a COVER_ name for its twin below.
        wxString const name = PdPanelRowControlName(*m_binding, row);
        SCOPED_TRACE(name.ToStdString());
        wxWindow* const control = Named(m_binding, name);
        ASSERT_NE(control, nullptr);
        wxWindow* const twin =
            row.shared ? Named(m_cover, PdPanelRowControlName(*m_cover, row)) : nullptr;
        // An unshared row has a null twin from the line above, so what this demands is that a
        // shared row really is found on the Cover page.
        EXPECT_EQ(row.shared, twin != nullptr) << "the Cover panel binds the shared rows";
        PanelControlData copy = PdSizedCopy(m_binding->BindFeature(row.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        // No sizer takes the copy's extra items here, so nothing else would delete them. Deleting
        // a sizer item leaves the window it holds alive; that one belongs to the other parent.
        for (wxSizerItem* item : copy.extraItems) delete item;

        // Cleared in every round, so that the count of one below covers this change alone and not
        // the steps left by putting the previous row back.
        app.ClearUndoSteps();
        unsigned long long const before = Stored(row.featureId);
        // The new value must differ from the stored one or no step would be made. A choice at
        // position 2 goes to 1, and from anywhere else it goes to 2. Lengths are stored in
        // ten-thousandths of a millimetre: a record already at 125000 is 12.5 mm, so 13.5 is typed
        // instead.
        if (auto* choice = dynamic_cast<PdCcChoice*>(control))
            choice->SetSelection(choice->GetSelection() == 2 ? 1 : 2, true);
        else if (auto* box = dynamic_cast<PdCcCheckBox*>(control))
            Click(box);
        else if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(control))
            TypeNumber(spin, before == 125000 ? "13.5" : "12.5");
        EXPECT_NE(Stored(row.featureId), before);
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        // The changed control, its twin and the copy must all show the record. The twin and the
        // copy were not touched, so they can only be right if the change reached them through the
        // setting. The twin is null for an unshared row and is skipped.
        for (wxWindow* shown : {control, twin, copy.control}) {
            if (shown == nullptr) continue;
            EXPECT_EQ(Shown(shown), Stored(row.featureId)) << shown->GetName();
        }
        ASSERT_FALSE(app.GetUndoSteps().empty());
        // The snapshot is the whole record as it stood before the change, so undoing the step
        // brings this value back.
        EXPECT_EQ(static_cast<unsigned long long>(PdGetMemberNumber(
                      app.GetUndoSteps().back().snapshot, *PdFindFeatureMember(row.featureId))),
                  before)
            << "the step keeps the value before";
        // A box or choice goes back, so that the settings it enables stay enabled for the rows
        // after it.
        if (auto* box = dynamic_cast<PdCcCheckBox*>(control)) Click(box);
        if (auto* choice = dynamic_cast<PdCcChoice*>(control)) Pick(choice, before);
        // A spin control keeps the number typed into it; only boxes and choices are put back and
        // checked here.
        if (dynamic_cast<PdCcSpinCtrl*>(control) == nullptr) {
            EXPECT_EQ(Stored(row.featureId), before) << "put back";
        }
    }
}

// Removing a unit hides its rows, but the settings can still be set through the application. Such
// a set must end at the default and not at the value asked for.
TEST_F(PerfectBindingPanelTest, SlitAndCreaseTakeOnlyTheirDefaultsWithoutTheirUnits) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    // The controls are looked up while the units are still installed; the pointers stay usable
    // afterwards because the rows are hidden, not destroyed.
    auto* top = Named<PdCcSpinCtrl>(m_binding, "PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONTOP");
    auto* crease = Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDCREASE");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(crease, nullptr);
    PdCoreData& core = Record();
    unsigned int const topDefault = gc_dfPerfectBindSlitPositionTop.defaultValue;

    // The wait after both removals lets pending events run, so that the visibility checks see the
    // settled page.
    app.SetInstallableOption<DtTrimUnit>(PdTrimUnit_e::kNone, 0);
    app.SetInstallableOption<DtCreasingUnit>(PdCreasingUnit_e::kNone, 0);
    guitest::WaitForIdle();
    EXPECT_FALSE(top->IsShown()) << "the slit without trim unit";
    EXPECT_FALSE(crease->IsShown()) << "the crease without creaser";
    // The user's number still in the field when the set is refused: the field shows the record.
    app.ClearUndoSteps();
    // The field now differs from the record, and the refused set leaves the record as it was. The
    // field must therefore be reread even though the stored value did not change, or it would go
    // on showing 200.
    top->SetValue(200);
    app.SetValueWithUndo<DtPerfectBindSlitPositionTop>(200);
    EXPECT_EQ(core.Member<DtPerfectBindSlitPositionTop>().Val(), topDefault);
    EXPECT_EQ(top->GetValue(), static_cast<int>(topDefault)) << "the stored value";
    app.SetValueWithUndo<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine);
    EXPECT_EQ(core.Member<DtPerfectBindCrease>().Enum(),
              PdValueOfNumber<DtPerfectBindCrease>(gc_dfPerfectBindCrease.defaultOption));
    app.SetValueWithUndo<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue);
    // Asking for the slit is refused and leaves it off. Asking for it to be off is the default
    // itself and must go through without a trim unit.
    EXPECT_EQ(core.Member<DtPerfectBindSlit>(), PdPerfectBindSlit_e::kFalse);
    app.SetValueWithUndo<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse);
    EXPECT_EQ(core.Member<DtPerfectBindSlit>(), PdPerfectBindSlit_e::kFalse) << "the default";
}

// The refusal has to come from the choice here, as the option is greyed in the control alone and
// no unit is removed.
TEST_F(PerfectBindingPanelTest, AGreyedCreaseOptionSnapsBack) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    auto* crease = Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDCREASE");
    unsigned long long const before = Stored<DtPerfectBindCrease>();
    // An option other than the stored one, so that an accepted pick would show: a stored 1 gives
    // 2, anything else gives 1.
    unsigned long const other = before == 1 ? 2 : 1;
    crease->DisableValue(other);
    app.ClearUndoSteps();
    Pick(crease, other);
    // The value, the display and the undo list are checked separately: a refused pick must not
    // leave the greyed option on screen, nor an undo step that undoes nothing.
    EXPECT_EQ(Stored<DtPerfectBindCrease>(), before);
    EXPECT_EQ(Shown(crease), before);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

// Picking a profile copies its data into the record beside its index. The list is filtered first,
// so a profile that cannot serve as a cover is never offered.
TEST_F(PerfectBindingPanelTest, TheCoverProfileChoiceOffersCustomCoverSizesAndSetsThePlaceAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kPerfectBinding));
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    auto* choice =
        Named<PdCcPaperProfileChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDPAPERPROFILEINDEX");
    auto* twin = Named<PdCcPaperProfileChoice>(m_cover, "COVER_CH_PERFECTBINDPAPERPROFILEINDEX");
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(twin, nullptr);
    // Two items mean that the fixture's other profiles were filtered out. FindIndexByValue gives a
    // negative number for a value that is not in the list, as for 8 and 3 below.
    ASSERT_EQ(choice->GetCount(), 2u) << "No Setting and the one custom profile within limits";
    EXPECT_EQ(choice->GetString(1), "Cover board");
    EXPECT_LT(choice->FindIndexByValue(8), 0) << "331 mm wide";
    EXPECT_LT(choice->FindIndexByValue(3), 0) << "a standard size";

    app.ClearUndoSteps();
    // Pick takes the item's value, not its position: profile 7 stands at position 1.
    Pick(choice, 7);
    PdCoreData const& core = Record();
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileIndex>(7));
    // 3302000 by 4720000 is 330.2 by 472 mm, just inside the width limit that kept out the 331 mm
    // profile.
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileWidth>().Val(), 3302000u);
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileHeight>().Val(), 4720000u);
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileFeedDir>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileFeedDir>(1));
    EXPECT_STREQ(core.Member<DtPerfectBindPaperProfileCustomMediaColorName>().Val(), "Sand");
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "the ten settings in one step";
    // The pick was made on the Perfect binding page, and the Cover page's choice has to follow it.
    EXPECT_EQ(Shown(twin), 7u);
    // The snapshot holds the place from before the pick, without a profile and with zero width.
    // Undoing the step therefore takes away the copied data along with the index.
    PdCoreData const& before = app.GetUndoSteps().back().snapshot;
    EXPECT_EQ(before.Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdPerfectBindPaperProfileIndex_e::kNone);
    EXPECT_EQ(before.Member<DtPerfectBindPaperProfileWidth>().Val(), 0u);
}

// Two ways for an item to be on the list and still not be allowed to set anything: it is greyed,
// or its profile has gone since the list was filled.
TEST_F(PerfectBindingPanelTest, AProfileChoiceRefusesAGreyedItemAndOneWhoseProfileWent) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    auto* choice =
        Named<PdCcPaperProfileChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDPAPERPROFILEINDEX");
    ASSERT_NE(choice, nullptr);
    PdCoreData const& core = Record();
    app.ClearUndoSteps();

    choice->DisableValue(7);
    Pick(choice, 7);
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdPerfectBindPaperProfileIndex_e::kNone);
    // The width is checked beside the index because a pick writes several settings; a refusal must
    // come before the first of them.
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileWidth>().Val(), 0u);
    EXPECT_EQ(choice->GetSelection(), 0) << "snapped back";
    EXPECT_TRUE(app.GetUndoSteps().empty());

    // The profile goes without the list hearing of it: the stale item sets nothing and the
    // list catches up.
    choice->EnableValue(7);
    app.GetPaperProfiles().remove_if(
        [](PdPaperProfileData const& profile) { return profile.m_nIndex == 7; });
    // A pointer kept from the time the list was filled would no longer lead to the profile, so the
    // pick has to look number 7 up again and cope with finding nothing.
    Pick(choice, 7);
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdPerfectBindPaperProfileIndex_e::kNone);
    EXPECT_EQ(core.Member<DtPerfectBindPaperProfileFeedDir>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileFeedDir>(0));
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // With profile 7 gone only No Setting is left, so the count falls from two to one.
    EXPECT_EQ(choice->GetCount(), 1u) << "refilled";
    EXPECT_EQ(choice->GetSelection(), 0);
}

// The refusal comes from the installed options this time, not from the list. Index and media
// belong together: if only the index were refused, the record would keep a width and media type
// for a place that names no profile.
TEST_F(PerfectBindingPanelTest, AProfilePlaceTheOptionsRefuseLandsNotAtAllAndItsChoiceRereads) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    auto* choice = Named<PdCcPaperProfileChoice>(m_cover, "COVER_CH_PIFRONTCOVERPAPERPROFILEINDEX");
    ASSERT_NE(choice, nullptr);
    // Removed after the page is open and the choice found, so the pick meets options that changed
    // under an existing control.
    app.SetInstallableOption<DtPostInserter>(PdPostInserter_e::kNone, 0);
    app.ClearUndoSteps();
    Pick(choice, 3);
    PdCoreData const& core = Record();
    EXPECT_EQ(core.Member<DtPIFrontCoverPaperProfileIndex>().Enum(),
              PdPIFrontCoverPaperProfileIndex_e::kNone);
    EXPECT_EQ(core.Member<DtPIFrontCoverPaperProfileWidth>().Val(), 0u) << "no orphaned media";
    EXPECT_EQ(core.Member<DtPIFrontCoverPaperProfileMediaType>().Enum(),
              PdValueOfNumber<DtPIFrontCoverPaperProfileMediaType>(0));
    EXPECT_EQ(choice->GetSelection(), 0) << "the index control shows the record";
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

// Profile data is taken as it comes, so names may lack a terminator or hold invalid UTF-8, and
// sizes may be zero or enormous. Profiles 11 and 12 have a size within the cover limits and test
// the text; 13 and 14 test the size.
TEST_F(PerfectBindingPanelTest, ProfilesFromThePrinterWithOverlongOrBrokenFieldsAreCutNeverFatal) {
    PdPaperProfiles_t& profiles = app.GetPaperProfiles();
    PdPaperProfileData longName = CoverTestProfile(11, "", kNoPageSize, 300000, 400000);
    // 201 bytes with no terminator, a two-byte character across the end.
    std::memset(longName.m_szName, 'a', sizeof longName.m_szName);
    longName.m_szName[sizeof longName.m_szName - 1] = '\xC3';
    // This name has no terminator either. It is longer than the setting that receives it, so the
    // copy must stop at the shorter of the two lengths.
    std::memset(longName.m_szCustomMediaColorName, 'c', sizeof longName.m_szCustomMediaColorName);
    profiles.push_back(longName);
    // The bytes FF and FE never occur in valid UTF-8. A strict conversion would give an empty
    // name, and the item could be lost with it.
    PdPaperProfileData broken =
        CoverTestProfile(12, "Bad \xFF\xFE name", kNoPageSize, 300000, 400000);
    profiles.push_back(broken);
    // The two ends of the unsigned range: a size computed from the second would wrap around if it
    // were scaled up in 32 bits.
    profiles.push_back(CoverTestProfile(13, "Zero", kNoPageSize, 0, 0));
    profiles.push_back(CoverTestProfile(14, "Huge", kNoPageSize, 0xFFFFFFFFu, 0xFFFFFFFFu));
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    auto* choice =
        Named<PdCcPaperProfileChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDPAPERPROFILEINDEX");
    ASSERT_NE(choice, nullptr);
    // Looked up by value, since the position depends on which profiles pass the filter.
    int const at = choice->FindIndexByValue(11);
    ASSERT_GE(at, 0);
    // Reading must end with the array: 200 letters, then the lone first byte of a two-byte
    // character, which becomes the replacement character U+FFFD.
    EXPECT_EQ(choice->GetString(static_cast<unsigned>(at)), wxString(200, 'a') + wxUniChar(0xFFFD))
        << "the stray byte shown as such";
    EXPECT_GE(choice->FindIndexByValue(12), 0) << "shown, not dropped";
    EXPECT_LT(choice->FindIndexByValue(13), 0) << "outside the cover limits";
    EXPECT_LT(choice->FindIndexByValue(14), 0) << "outside the cover limits";
    Pick(choice, 11);
    // The setting has room for 20 characters, so the rest of the name is dropped.
    EXPECT_EQ(std::string(Record().Member<DtPerfectBindPaperProfileCustomMediaColorName>().Val()),
              std::string(20, 'c'))
        << "cut to the setting";
    Pick(choice, 12);
    EXPECT_EQ(Record().Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileIndex>(12));

    // The same profiles applied through the application reach every length's range.
    app.SetFrontCoverPaperProfile(14, profiles.find(14), PdSetMode_e::NewAction);
    // This call does not pass through the list and its cover limits, so the setting's own range
    // has to hold: 0xFFFFFFFF is cut to the maximum. Profile 14 goes first, so that the zero of
    // profile 13 must then replace a stored maximum.
    EXPECT_EQ(Record().Member<DtFrontCoverPaperProfileWidth>().Val(),
              gc_dfFrontCoverPaperProfileWidth.maximum);
    app.SetFrontCoverPaperProfile(13, profiles.find(13), PdSetMode_e::NewAction);
    EXPECT_EQ(Record().Member<DtFrontCoverPaperProfileWidth>().Val(), 0u);
}

// Opening a page only shows the record. A list that lacks the stored profile must not correct the
// index to No Setting, since that would change the user's settings without any action.
TEST_F(PerfectBindingPanelTest, ARecordNamingAMissingProfileWritesNothing) {
    Record().Member<DtPerfectBindPaperProfileIndex>().Set(
        static_cast<PdPerfectBindPaperProfileIndex_e>(42));
    Record().Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k2In1);
    // Copied before either page is opened, so a write made while rows are bound or lists are
    // filled shows up in the comparison of the whole record below.
    PdCoreData const before = Record();
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kCover));
    ASSERT_NO_FATAL_FAILURE(Show(PdPanelName::kPerfectBinding));
    EXPECT_EQ(Record().Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileIndex>(42));
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

// The whole path of the button: click, dialog, typed width, OK, and then the record, the undo list
// and the size choice back on the page.
TEST_F(PerfectBindingPanelTest, TheCustomSizeButtonOpensTheCoverPageAndItsOkSetsSizeAndLengths) {
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    Pick(Named<PdCcChoice>(m_binding, "PERFECTBINDING_CH_PERFECTBINDMODE"),
         PdNumberOf(PdPerfectBindMode_e::k2In1));
    auto* button = Named<wxButton>(m_binding, "PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(),
              app.LocalizeFeature(L10N_PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE));
    app.ClearUndoSteps();
    // The record's height, of the paper size of the defaults the process made first.
    unsigned long const height = Record().Member<DtPerfectBindCustomPageSizeHeight>().Val();
    int opened = 0;
    {
        // The dialog is modal and holds the click's handler until it closes, so the script that
        // drives it has to be in place before the button is clicked.
        guitest::ModalScript script([&](wxDialog* dialog) {
            ++opened;
            EXPECT_TRUE(guitest::WaitUntil([dialog] { return dialog->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
            EXPECT_NE(dialog->FindWindow("PERFECT_SPIN_WIDTH"), nullptr) << "the cover page";
            // A new width; the height stays as the page shows it.
            auto* width = dynamic_cast<TvCcSpinCtrl*>(dialog->FindWindow("PERFECT_SPIN_WIDTH"));
            ASSERT_NE(width, nullptr);
            // Keys go to the window with the focus, hence the wait after the click. The old number
            // is selected and deleted first, or 300 would be added to it.
            guitest::Click(width->GetTextCtrl());
            ASSERT_TRUE(guitest::WaitUntil(
                [width] { return wxWindow::FindFocus() == width->GetTextCtrl(); }));
            guitest::PressKey('A', wxMOD_CONTROL);
            guitest::PressKey(WXK_DELETE);
            guitest::TypeText("300");
            // A second click while it is open opens nothing.
            ShowPaperExtensionsDialog(&app, PaperExtensions_PerfectBindCover);
            guitest::SaveScreenshot("perfect-binding-custom-size", dialog);
            guitest::PressKey(WXK_RETURN);
            // If Return did not close the dialog it is ended here, so that the test goes on to its
            // checks and fails there instead of waiting for ever.
            if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
        });
        guitest::Click(button);
        // The click may be handled only after Click returns, so the script must stay alive until
        // the dialog has been seen.
        EXPECT_TRUE(guitest::WaitUntil([&] { return opened > 0; }));
    }
    // The second request, made inside the script, would have raised this count had it opened
    // another dialog.
    EXPECT_EQ(opened, 1);
    PdCoreData const& core = Record();
    EXPECT_EQ(core.Member<DtPerfectBindPaperSize>(), PdPerfectBindPaperSize_e::kCustomSize);
    // 300 mm at 10000 to the millimetre. The height was never typed, so it must come back from the
    // page exactly as it was stored.
    EXPECT_EQ(core.Member<DtPerfectBindCustomPageSizeWidth>().Val(), 3000000u);
    EXPECT_EQ(core.Member<DtPerfectBindCustomPageSizeHeight>().Val(), height);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "size and lengths in one step";
    EXPECT_EQ(Shown(Named(m_binding, "PERFECTBINDING_CH_PERFECTBINDPAPERSIZE")),
              PdNumberOf(PdPerfectBindPaperSize_e::kCustomSize));
}

// The caption is compared as text through the function that builds it; the painted window is only
// checked for having a picture.
TEST_F(PerfectBindingPanelTest, ThePreviewCaptionShowsTheCoverSizeInTheMeasuringUnit) {
    struct Case {
        PdPerfectBindMode_e mode;
        PdMeasureUnit_e unit;
        char const* caption;
    };
    // The stored 3000000 by 4200000 is 300.0 by 420.0 mm. An inch is 254000 of these units, which
    // gives 11.811 and 16.535, shown as 11.81 and 16.54. With the mode off the caption is empty
    // although the sizes are still stored.
    Case const kCases[] = {
        {PdPerfectBindMode_e::kNone, PdMeasureUnit_e::kMetric, ""},
        {PdPerfectBindMode_e::k2In1, PdMeasureUnit_e::kMetric, "Cover Size\n300.0x420.0 mm"},
        {PdPerfectBindMode_e::k2In1, PdMeasureUnit_e::kImperial, "Cover Size\n11.81x16.54 inch"},
    };
    Record().Member<DtPerfectBindCustomPageSizeWidth>().Set(3000000);
    Record().Member<DtPerfectBindCustomPageSizeHeight>().Set(4200000);
    ASSERT_NO_FATAL_FAILURE(Open(PdPanelName::kPerfectBinding));
    wxWindow* const preview = Named(m_binding, "PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(Named(m_binding, "PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW")->GetLabel(),
              app.LocalizeFeature(L10N_PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.caption);
        app.GetPreferences().measureUnit.Set(c.unit);
        // Unit and mode are written straight into their members and not through the application,
        // so the test asks for the repaint itself.
        Record().Member<DtPerfectBindMode>().Set(c.mode);
        EXPECT_EQ(PdPerfectBindingPreviewCaption(&app), wxString::FromUTF8(c.caption));
        preview->Refresh();
        EXPECT_TRUE(guitest::WaitForPaint(preview));
        wxImage const painted = guitest::CaptureWindow(preview);
        ASSERT_TRUE(painted.IsOk());
        // The middle third in each direction: of a 300 by 300 window, the square from 100 to 200.
        // A border or frame at the edge cannot pass for the picture.
        wxRect const middle(painted.GetWidth() / 3, painted.GetHeight() / 3, painted.GetWidth() / 3,
                            painted.GetHeight() / 3);
        // One pixel that is not white is enough. This holds for the first case too: the picture is
        // drawn even when the mode is off and there is no caption.
        EXPECT_GT(guitest::CountPixels(painted, middle,
                                       [](wxColour const& pixel) { return pixel != *wxWHITE; }),
                  0)
            << "the bound cover's picture";
    }
}

}  // namespace
