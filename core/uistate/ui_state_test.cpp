#include "core/uistate/ui_state.h"

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"

namespace {

class UiStatePrimitives : public ::testing::Test {
protected:
    // An entry as text: "Fold" for the whole setting, "Fold:5,6" for values.
    std::string Describe(std::list<PdUiStateEntry> const& list) const {
        std::string text;
        for (PdUiStateEntry const& entry : list) {
            if (!text.empty()) text += " ";
            text += Name(entry.setting.Trait());
            char separator = ':';
            for (unsigned long value : entry.values) {
                text += separator + std::to_string(value);
                separator = ',';
            }
        }
        return text;
    }
    std::string Name(PdDataTrait const& trait) const {
        if (&trait == &m_record.Member<DtFold>()) return "Fold";
        if (&trait == &m_record.Member<DtStaple>()) return "Staple";
        return "?";
    }

    PdCoreData m_record = PdGetCoreDefaults();
    PdDataTrait const& m_fold = m_record.Member<DtFold>();
    PdDataTrait const& m_staple = m_record.Member<DtStaple>();
    PdUiState m_state;
};

// Each case runs the four forms in order on Fold and shows the enable and disable lists.
TEST_F(UiStatePrimitives, DisablingWinsWhateverTheOrder) {
    struct Step {
        long value;  // -1: the whole setting
        bool condition;
    };
    struct Case {
        char const* name;
        std::vector<Step> steps;
        char const* enabled;
        char const* disabled;
    };
    Case const cases[] = {
        {"disabled, then marked enabled", {{-1, true}, {-1, false}}, "", "Fold"},
        {"marked enabled, then disabled", {{-1, false}, {-1, true}}, "", "Fold"},
        {"values 5 and 6 disabled", {{5, true}, {6, true}, {5, true}}, "", "Fold:5,6"},
        {"a value of a disabled setting", {{-1, true}, {3, true}}, "", "Fold"},
        {"a later whole disable swallows values", {{5, true}, {-1, true}}, "", "Fold"},
        {"enabled values merge", {{4, false}, {5, false}, {4, false}}, "Fold:4,5", ""},
        {"an enabled value, then disabled", {{4, false}, {4, true}}, "Fold", "Fold:4"},
        {"a disabled value stays disabled", {{4, true}, {4, false}}, "", "Fold:4"},
        {"a whole enable after a value", {{4, false}, {-1, false}}, "Fold", ""},
        {"a value enabled of an enabled setting", {{-1, false}, {4, false}}, "Fold", ""},
        {"enabled value of a disabled setting", {{-1, true}, {4, false}}, "", "Fold"},
    };
    for (Case const& c : cases) {
        m_state.Clear();
        for (Step const& step : c.steps) {
            if (step.value < 0) {
                m_state.DisableIf(m_fold, step.condition);
            } else {
                m_state.DisableValueIf(m_fold, static_cast<unsigned long>(step.value),
                                       step.condition);
            }
        }
        EXPECT_EQ(Describe(m_state.GetEnableList()), c.enabled) << c.name;
        EXPECT_EQ(Describe(m_state.GetDisableList()), c.disabled) << c.name;
        EXPECT_TRUE(m_state.GetShowList().empty() && m_state.GetHideList().empty()) << c.name;
    }
}

TEST_F(UiStatePrimitives, QueriesReadWholeEntriesAndValues) {
    m_state.DisableValueIf(m_fold, 5, true);
    m_state.DisableValueIf(m_fold, 6, true);
    EXPECT_TRUE(m_state.IsEnabled(m_fold));
    EXPECT_FALSE(m_state.IsOptionEnabled(m_fold, 5));
    EXPECT_TRUE(m_state.IsOptionEnabled(m_fold, 4));
    EXPECT_TRUE(m_state.IsOptionEnabled(m_staple, 5));

    m_state.Disable(m_staple);
    m_state.DisableValueIf(m_staple, 3, true);
    EXPECT_EQ(Describe(m_state.GetDisableList()), "Fold:5,6 Staple");
    EXPECT_FALSE(m_state.IsEnabled(m_staple));
    EXPECT_FALSE(m_state.IsOptionEnabled(m_staple, 3));

    m_state.HideValueIf(m_fold, 2, true);
    m_state.Hide(m_staple);
    EXPECT_TRUE(m_state.IsShown(m_fold));
    EXPECT_FALSE(m_state.IsOptionShown(m_fold, 2));
    EXPECT_FALSE(m_state.IsShown(m_staple));
    EXPECT_TRUE(m_state.IsAnyShown({m_staple, m_fold}));
    EXPECT_FALSE(m_state.IsAnyShown({m_staple}));
    EXPECT_FALSE(m_state.IsAnyShown({}));
}

// An enabled value entry emptied by a later disable of its only value stays, standing for the
// whole setting, so that the dispatch enables the control before it disables the value.
TEST_F(UiStatePrimitives, AnEmptiedOffEntryStaysAsAWholeEntry) {
    m_state.HideValueIf(m_fold, 4, false);
    m_state.HideValueIf(m_fold, 4, true);
    EXPECT_EQ(Describe(m_state.GetShowList()), "Fold");
    EXPECT_EQ(Describe(m_state.GetHideList()), "Fold:4");
}

// Entries match the member of one record object; the same setting of another record is
// another setting.
TEST_F(UiStatePrimitives, EntriesMatchOnlyTheRecordTheyWereMadeFor) {
    PdCoreData const other = m_record;
    m_state.Disable(m_fold);
    EXPECT_FALSE(m_state.IsEnabled(m_fold));
    EXPECT_TRUE(m_state.IsEnabled(other.Member<DtFold>()));
    EXPECT_TRUE(m_state.IsOptionEnabled(other.Member<DtFold>(), 2));
}

TEST(UiStateUpdate, NullParametersChangeNothingAndUpdatesAccumulate) {
    PdCoreData const record = PdGetCoreDefaults();
    PdInstallableOptions const options = PdInstallableOptionsBuilder().Build();
    PdUiState state;
    state.Update(record, options, nullptr);
    EXPECT_TRUE(state.GetEnableList().empty() && state.GetDisableList().empty() &&
                state.GetShowList().empty() && state.GetHideList().empty());

    PdUiStateParams const params;
    PdCoreData const booklet = PdCoreDataBuilder().Set<DtLayout>(PdLayout_e::kBooklet).Build();
    // One record object for all updates, as the application's.
    PdCoreData current = booklet;
    state.Update(current, options, &params);
    EXPECT_FALSE(state.IsEnabled(current.Member<DtStaple>()));
    current = record;
    state.Update(current, options, &params);
    EXPECT_FALSE(state.IsEnabled(current.Member<DtStaple>()));
    state.Clear();
    state.Update(current, options, &params);
    EXPECT_TRUE(state.IsEnabled(current.Member<DtStaple>()));
}

// The locked settings come first in the disable list, the installed-option rules last in the
// hide list.
TEST(UiStateUpdate, LocksFirstOptionRulesLast) {
    PdCoreData const record = PdGetCoreDefaults();
    PdUiStateParams const params;
    PdUiState state;
    state.Update(record, PdInstallableOptionsBuilder().Build(), &params);
    ASSERT_FALSE(state.GetDisableList().empty());
    EXPECT_TRUE(state.GetDisableList().front().setting ==
                PdDataTraitReference(record.Member<DtOrientation>()));
    ASSERT_FALSE(state.GetHideList().empty());
    EXPECT_TRUE(state.GetHideList().front().setting ==
                PdDataTraitReference(record.Member<DtPosterPrint>()));
    EXPECT_TRUE(state.GetHideList().back().setting ==
                PdDataTraitReference(record.Member<DtTab2Tray>()));
}

}  // namespace
