/*
 * Runs the pass over small records and checks which settings it reports, in which order, and what
 * it leaves alone. The fixture supplies printer data and turns the reported traits into names, so
 * that expectations read as plain lists. Which settings take part is steered through a PdUiState,
 * left as constructed, computed from the record or with chosen settings switched off. Two pairs
 * recur: NUpCount brings CutMarkScope along, and SlitPositionTop brings SlitPositionBottom.
 */
#include "core/uistate/constrained_set_all.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"

namespace {

using TraitList = std::list<PdDataTraitReference>;

class ConstrainedSetAll : public ::testing::Test {
protected:
    // Runs the pass over `core` with no installed options.
    void Pass(PdCoreData& core, PdUiState const& state, TraitList& changed) {
        PdConstrainedSetAll(core, nullptr, Printer(), state, changed);
    }
    // Makes a new copy on each call, owned by the returned pointer, so that no pass is handed the
    // fixture's own object.
    TvSharedPointer<BruFoPrinterData> Printer() {
        return TvSharedPointer<BruFoPrinterData>(new BruFoPrinterData(*m_printer.Get()));
    }
    // The names of the settings of `core` that `list` holds, in its order.
    static std::string Names(PdCoreData const& core, TraitList const& list) {
        std::string names;
        for (PdDataTraitReference const& entry : list) {
            // Looks the trait up in core, so give it the record the pass ran on; an entry not
            // found shows as a question mark.
            PdCoreDataMember const* member = PdFindCoreDataMember(core, entry.Trait());
            names += (names.empty() ? "" : " ") + std::string(member ? member->name : "?");
        }
        return names;
    }

    PdPrinterDataBuilder m_printer;
};

bool SameBytes(PdCoreData const& a, PdCoreData const& b) {
    // Covers the whole object, parts outside the settings table included, such as the schema word.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(ConstrainedSetAll, TheDefaultsComeOutUnchangedUnderTheirOwnUiState) {
    PdCoreData core = PdGetCoreDefaults();
    PdUiState state;
    PdUiStateParams const params;
    state.Update(core, PdInstallableOptionsBuilder().Build(), &params);
    // Two entries are there beforehand, so the check at the end catches both a cleared list and an
    // added entry.
    TraitList changed{core.Member<DtStaple>(), core.Member<DtPunch>()};
    Pass(core, state, changed);
    EXPECT_TRUE(SameBytes(core, PdGetCoreDefaults()))
        << PdDescribeDifferences(PdGetCoreDefaults(), core);
    EXPECT_EQ(Names(core, changed), "Staple Punch");
}

// NUpCount (enumerated, 2-up) and SlitPositionTop (a range) each bring a later setting in line;
// the UI state decides whether they take part. The later settings themselves never take part,
// so that their own rules do not answer back.
TEST_F(ConstrainedSetAll, TheUiStateDecidesWhoTakesPart) {
    // The function off changes the UI state before the pass; the two flags say whether each rule
    // is then expected to run.
    struct Case {
        char const* what;
        std::function<void(PdUiState&, PdCoreData const&)> off;
        bool nUpRuns;
        bool slitRuns;
    };
    // The written return type keeps this a reference to the record's own member; deduced, it would
    // be a copy.
    auto const& nUp = [](PdCoreData const& c) -> PdDataTrait const& {
        return c.Member<DtNUpCount>();
    };
    auto const& slit = [](PdCoreData const& c) -> PdDataTrait const& {
        return c.Member<DtSlitPositionTop>();
    };
    auto const nUp2 = static_cast<unsigned long>(PdNUpCount_e::k2);
    Case const cases[] = {
        {"nothing off", [](PdUiState&, PdCoreData const&) {}, true, true},
        {"both disabled whole",
         [&](PdUiState& s, PdCoreData const& c) {
             s.Disable(nUp(c));
             s.Disable(slit(c));
         },
         false, false},
        {"both hidden whole",
         [&](PdUiState& s, PdCoreData const& c) {
             s.Hide(nUp(c));
             s.Hide(slit(c));
         },
         false, false},
        {"their values disabled",
         [&](PdUiState& s, PdCoreData const& c) {
             // Switching off the value stops only the enumerated setting. For the range, IsOffered
             // asks about the setting as a whole, so 260000 runs all the same.
             s.DisableValueIf(nUp(c), nUp2, true);
             s.DisableValueIf(slit(c), 260000, true);
         },
         false, true},
        {"their values hidden",
         [&](PdUiState& s, PdCoreData const& c) {
             s.HideValueIf(nUp(c), nUp2, true);
             s.HideValueIf(slit(c), 260000, true);
         },
         false, true},
        {"other values disabled and hidden",
         [&](PdUiState& s, PdCoreData const& c) {
             s.DisableValueIf(nUp(c), nUp2 + 1, true);
             s.HideValueIf(nUp(c), nUp2 + 2, true);
             s.DisableValueIf(slit(c), 1, true);
         },
         true, true},
    };
    for (Case const& c : cases) {
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtNUpCount>(PdNUpCount_e::k2)
                              .Set<DtSlitPositionTop>(260000u)
                              .Build();
        PdCoreData const before = core;
        PdUiState state;
        state.Disable(core.Member<DtCutMarkScope>());
        state.Disable(core.Member<DtSlitPositionBottom>());
        c.off(state, core);
        TraitList changed;
        Pass(core, state, changed);
        std::string expected;
        if (c.nUpRuns) expected = "CutMarkScope";
        // NUpCount takes its turn before SlitPositionTop, so its dependant is named first and a
        // space is added only after it.
        if (c.slitRuns) expected += expected.empty() ? "SlitPositionBottom" : " SlitPositionBottom";
        EXPECT_EQ(Names(core, changed), expected) << c.what;
        EXPECT_EQ(core.Member<DtNUpCount>().Enum(), PdNUpCount_e::k2) << c.what;
        EXPECT_EQ(core.Member<DtSlitPositionTop>().Val(), 260000u) << c.what;
        EXPECT_EQ(core.Member<DtCutMarkScope>() == before.Member<DtCutMarkScope>(), !c.nUpRuns)
            << c.what;
    }
}

TEST_F(ConstrainedSetAll, EarlierEntriesStayInFrontAndTheSettingItselfIsNotReported) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtNUpCount>(PdNUpCount_e::k2)
                          .Set<DtSlitPositionTop>(260000u)
                          .Build();
    TraitList changed{core.Member<DtSlitPositionBottom>(), core.Member<DtNUpCount>()};
    PdUiState const state;
    Pass(core, state, changed);
    // The list is not freed of duplicates: SlitPositionBottom stands once from before and once
    // from the pass, while NUpCount appears only as the entry put in by hand.
    EXPECT_EQ(Names(core, changed), "SlitPositionBottom NUpCount CutMarkScope SlitPositionBottom");
}

TEST_F(ConstrainedSetAll, SkippedSettingsRunNoRules) {
    PdCoreData core = PdGetCoreDefaults();
    PdUiState offered;
    PdUiState nothingOffered;
    // Disabling a setting as a whole also rules out its current value, so enumerated settings are
    // skipped too.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        nothingOffered.Disable(member.trait(core));
    TraitList changed;
    // The counter runs on across calls, so only differences from this start mean anything.
    std::size_t const start = PdGetConstrainedSetExCount();
    Pass(core, nothingOffered, changed);
    EXPECT_EQ(PdGetConstrainedSetExCount(), start);
    Pass(core, offered, changed);
    EXPECT_GE(PdGetConstrainedSetExCount() - start, PdGetCoreDataMembers().size());
    EXPECT_TRUE(changed.empty());
}

TEST_F(ConstrainedSetAll, LeavesTheSchemaWordTheFavouriteAndOwnTextsAlone) {
    PdCoreData core = PdGetCoreDefaults();
    core.SetCoreDataVersion(0xDEADBEEF);
    core.GetFavoriteSettingsData() = {7, 0x12345678};
    core.Member<DtPIComment>().Set("Insert after chapter 3");
    core.Member<DtFileName>().Set("quarterly.pdf");
    unsigned char relay[DtRelayServerSettings::kSize];
    // Multiples of 7, cut to a byte, give neighbouring bytes different values, so that a shift or
    // a blank would show.
    for (std::size_t i = 0; i < sizeof relay; ++i) relay[i] = static_cast<unsigned char>(i * 7);
    core.Member<DtRelayServerSettings>().Set(relay);
    PdCoreData const before = core;
    TraitList changed;
    PdUiState const state;
    Pass(core, state, changed);
    EXPECT_TRUE(SameBytes(core, before)) << PdDescribeDifferences(before, core);
    EXPECT_EQ(core.CoreDataVersion(), 0xDEADBEEFu);
    EXPECT_TRUE(changed.empty()) << Names(core, changed);
}

TEST_F(ConstrainedSetAll, AValueTheInstalledOptionsForbidIsNotApplied) {
    // Passing an options object, unlike the null pointer in Pass, makes the pass ask whether each
    // value is allowed.
    PdInstallableOptions const none = PdInstallableOptionsBuilder().Build();
    PdCoreData core = PdCoreDataBuilder().Set<DtNUpCount>(PdNUpCount_e::k2).Build();
    PdCoreData stapled = PdCoreDataBuilder().Set<DtStaple>(PdStaple_e::k2Staples).Build();
    PdUiState const state;
    TraitList changed;
    PdConstrainedSetAll(stapled, &none, Printer(), state, changed);
    EXPECT_EQ(stapled.Member<DtStaple>().Enum(), PdStaple_e::k2Staples)
        << "left for the reset to the installed options";
    // Reuses the list: the result names CutMarkScope alone, so the pass over the stapled record
    // added nothing.
    PdConstrainedSetAll(core, &none, Printer(), state, changed);
    EXPECT_EQ(Names(core, changed), "CutMarkScope");
}

}  // namespace
