/*
 * Pins down the content and order of the mode lists, then checks what PdUiState::Update makes of
 * them. The first two tests turn the lists into strings of member names and compare whole strings,
 * so a missing, extra or moved setting fails. The last two run Update on the default record and
 * look at the resulting state.
 */
#include "core/uistate/mode_traits.h"

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/uistate/ui_state.h"

namespace {

// Puts a space after every name, the last one too, so the strings of two lists can simply be
// joined. A trait that is no known member shows up as "?" and fails the comparison without a null
// being read.
std::string Names(PdCoreData const& record, std::list<PdDataTraitReference> const& traits) {
    std::string names;
    for (PdDataTraitReference const& trait : traits) {
        PdCoreDataMember const* member = PdFindCoreDataMember(record, trait.Trait());
        names += std::string(member ? member->name : "?") + " ";
    }
    return names;
}

TEST(ModeTraits, ListsPerKindAndMode) {
    PdCoreData const record = PdGetCoreDefaults();
    // Ends in a space like the output of Names, so it fits into the middle of an expected string
    // as well as at its end.
    std::string const pageSizeGroup =
        "PageSize PageSizeName PageSizeType CustomPageSizeWidth CustomPageSizeHeight ";
    EXPECT_EQ(Names(record, PdGetModeTraits(record, 0, false)),
              "Orientation NumCopies " + pageSizeGroup);
    EXPECT_EQ(Names(record, PdGetModeTraits(record, 0, true)),
              "Tab1SpaceAbove Tab1Height Tab1SpaceBelow Tab1FontName Tab1FontBold Tab1FontItalic "
              "Tab1FontSize Tab1LineSpacing Tab1Orientation Tab1Position Tab1TextPosition "
              "Tab2SpaceAbove Tab2Height Tab2SpaceBelow Tab2FontName Tab2FontBold Tab2FontItalic "
              "Tab2FontSize Tab2LineSpacing Tab2Orientation Tab2Position Tab2TextPosition " +
                  pageSizeGroup);
    EXPECT_EQ(Names(record, PdGetModeTraits(record, 1, false)),
              "PosterPrint HorizontalOverlap VerticalOverlap PIDocumentId PIPdfCreationDate "
              "PdfxOutputIntent PdfRip TrimUsePdfTrimBox UsePdfVt2FilePath PdfVt2FilePath "
              "EncryptPdf PdfPassword AddShowpage ");
    EXPECT_EQ(Names(record, PdGetModeTraits(record, 1, true)),
              "BookletBlankInsertion NUpCount " + pageSizeGroup +
                  "JobForm FormPrintPattern FormRepeatMode FormRepeatToPage Prepend Append ");
    // Numbers on both sides of the valid kinds 0 and 1 give an empty list.
    EXPECT_TRUE(PdGetModeTraits(record, 2, false).empty());
    EXPECT_TRUE(PdGetModeTraits(record, -1, true).empty());
}

TEST(ModeTraits, LockedIsReadOnlyThenHidden) {
    PdCoreData const record = PdGetCoreDefaults();
    for (bool plugIn : {false, true}) {
        PdUiStateParams const params{.bPlugInMode = plugIn};
        // The expected string keeps duplicates, so in plug-in mode the page size group has to
        // appear once from each list.
        EXPECT_EQ(Names(record, PdGetLockedTraits(record, &params)),
                  Names(record, PdGetModeTraits(record, 0, plugIn)) +
                      Names(record, PdGetModeTraits(record, 1, plugIn)));
    }
    EXPECT_TRUE(PdGetLockedTraits(record, nullptr).empty());
}

// The locks run first in Update and win over every later rule.
TEST(ModeTraits, UpdateDisablesTheLockedAndHidesTheHidden) {
    PdCoreData const record = PdGetCoreDefaults();
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    struct Case {
        bool plugIn;
        // Refers to a member of `record`, which therefore has to outlive the cases.
        PdDataTrait const& setting;
        bool enabled;
        bool shown;
    };
    // Read-only settings are disabled but stay shown; hidden ones are both disabled and not shown.
    // Orientation and the N-up count swap roles between the modes, and the page size, which is in
    // both plug-in lists, ends up hidden.
    Case const cases[] = {
        {false, record.Member<DtOrientation>(), false, true},
        {false, record.Member<DtNumCopies>(), false, true},
        {false, record.Member<DtPosterPrint>(), false, false},
        {false, record.Member<DtNUpCount>(), true, true},
        {true, record.Member<DtOrientation>(), true, true},
        {true, record.Member<DtNUpCount>(), false, false},
        {true, record.Member<DtPageSize>(), false, false},
        {true, record.Member<DtTab2Position>(), false, true},
    };
    for (Case const& c : cases) {
        PdUiStateParams const params{.bPlugInMode = c.plugIn};
        PdUiState state;
        state.Update(record, options, &params);
        // The lookup result is used without a check, so a new case must name a setting that is a
        // known member.
        std::string const name = PdFindCoreDataMember(record, c.setting)->name;
        EXPECT_EQ(state.IsEnabled(c.setting), c.enabled) << name << " plug-in " << c.plugIn;
        EXPECT_EQ(state.IsShown(c.setting), c.shown) << name << " plug-in " << c.plugIn;
    }
}

// In plug-in mode the page size is locked twice; the state holds it once.
TEST(ModeTraits, ASettingInBothListsMakesOneEntry) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params{.bPlugInMode = true};
    PdUiState state;
    state.Update(record, PdInstallableOptionsBuilder().Build(), &params);
    int count = 0;
    // Adds 0 or 1 per entry, since the comparison yields a bool.
    for (PdUiStateEntry const& entry : state.GetDisableList())
        count += entry.setting == PdDataTraitReference(record.Member<DtPageSize>());
    EXPECT_EQ(count, 1);
}

}  // namespace
