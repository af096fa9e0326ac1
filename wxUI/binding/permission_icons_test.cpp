/*
 * Checks the three permission functors against real constraint rules and an encoded per-page list.
 * A test writes the list and a starting state into the record, creates the functor, which
 * remembers that state's permissions, then applies a second state and calls ShouldShow. This order
 * matters, because a functor created after the second state would see no flip. The decode counter
 * shows whether the cheap tests ended a call before the list was read. Besides ordinary flips, the
 * tests cover refreshes, rule-made changes, a null application and damaged list fields.
 */
#include "wxUI/binding/permission_icons.h"

#include <array>
#include <memory>
#include <vector>

#include "core/constraints/per_page_availability.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/binding_test_support.h"

namespace {

// Record states by their permissions (per-page P, only blank before the first page B, tabs T).
enum class Perm {
    kAll,             // 1 0 1
    kNoTabs,          // 1 0 0: a punch tab sheets cannot take
    kBooklet,         // 1 1 0
    kGrouped,         // 0 0 0
    kBookletGrouped,  // 0 1 0
};

// Sets all three settings each time, so nothing of an earlier state survives when the tests reuse
// one record. The permissions are not written directly; they follow from layout, collate and punch
// through the constraint functions.
void Apply(PdCoreData& core, Perm perm) {
    bool const booklet = perm == Perm::kBooklet || perm == Perm::kBookletGrouped;
    bool const grouped = perm == Perm::kGrouped || perm == Perm::kBookletGrouped;
    core.Member<DtLayout>().Set(booklet ? PdLayout_e::kBooklet : PdLayout_e::kNone);
    core.Member<DtCollate>().Set(grouped ? PdCollate_e::kGroup : PdCollate_e::kSort);
    core.Member<DtPunch>().Set(perm == Perm::kNoTabs ? PdPunch_e::kGBCStreampunch
                                                     : PdPunch_e::kNone);
}

// The per-page lists, in the order of the expectation strings below.
enum class List { kEmpty, kOneBlankFirst, kTwoBlankFirst, kTabsOnly, kMixed };
// The index into this array also picks the character of an expectation string: list 3, tabs only,
// is judged by expected[3]. A sixth list without a sixth character would read the string's
// terminator, which counts as not shown.
constexpr std::array kLists = {List::kEmpty, List::kOneBlankFirst, List::kTwoBlankFirst,
                               List::kTabsOnly, List::kMixed};

// Print types of the per-page entries.
constexpr PdPPSPrintType_e kBlankFirst = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
// Stands for the entries that are neither a tab nor a blank before the first page, which the scan
// records as other.
constexpr PdPPSPrintType_e kSingleSided = PdPPSPrintType_e::kPrintSingleSided;
constexpr PdPPSPrintType_e kTab = PdPPSPrintType_e::kTab;
// Has to count as a tab as well. From kNoTabs to kBooklet an entry taken as other would light the
// combined icon for the tabs-only list, where the table expects 0.
constexpr PdPPSPrintType_e kTabAfter = PdPPSPrintType_e::kInsertTabAfter;

// Gives each entry a one-page range of its own, counting up from 1: three print types land on
// pages 1, 2 and 3. The rules look at the print type and ignore the pages.
PdTrayRanges_t Entries(std::vector<PdPPSPrintType_e> const& printTypes) {
    PdTrayRanges_t list;
    unsigned short page = 1;
    for (PdPPSPrintType_e const type : printTypes) {
        PdRangeOf<PdTrayData> entry;
        entry.m_value.m_nPrintType = type;
        PdPageRange range;
        range.m_nFrom = page;
        range.m_nTo = page;
        entry.m_ranges.push_back(range);
        list.push_back(entry);
        ++page;
    }
    return list;
}

PdTrayRanges_t ListOf(List list) {
    switch (list) {
        case List::kEmpty:
            return {};
        case List::kOneBlankFirst:
            return Entries({kBlankFirst});
        case List::kTwoBlankFirst:
            return Entries({kBlankFirst, kBlankFirst});
        case List::kTabsOnly:
            return Entries({kTab, kTabAfter});
        case List::kMixed:
            return Entries({kSingleSided, kBlankFirst, kTab});
    }
    return {};
}

void Store(PdCoreData& core, PdTrayRanges_t const& list) {
    std::array<unsigned char, DtPageSpecificTrays::kSize> field{};
    // A fatal assertion needs a function that returns void, and it leaves only this function: on
    // failure the record keeps its former list and the calling test runs on.
    ASSERT_TRUE(PdEncodeFromList(list, field.data(), field.size(), nullptr));
    core.Member<DtPageSpecificTrays>().SetVal(field.data());
}

enum class Kind { kTabs, kPps, kPpsOrTabs };

// The constructor reads the permissions at once, so the record must already be in the starting
// state when this is called with an application.
std::unique_ptr<PdPermissionIconPreShowFunctor> Make(Kind kind, PrinterDriverApp* app) {
    switch (kind) {
        case Kind::kTabs:
            return std::make_unique<TabsAllowedIconPreShowFunctor>(app);
        case Kind::kPps:
            return std::make_unique<PpsAllowedIconPreShowFunctor>(app);
        case Kind::kPpsOrTabs:
            return std::make_unique<PpsOrTabsAllowedIconPreShowFunctor>(app);
    }
    return nullptr;
}

class PermissionIconsTest : public BoundFrameTest {
protected:
    // The functors look only at the state of the first element, not at its key, so the collate
    // setting can stand for the bound setting of each kind, even where layout or punch is what
    // changed.
    PdFeatureStateMap StatesOf(PdFeatureState state) {
        PdFeatureStateMap states;
        states.emplace(PdDataTraitReference(Record().Member<DtCollate>()), state);
        return states;
    }
    PdFeatureStateMap ByUser() { return StatesOf(PdFeatureState(kFeatureStateDirect)); }
    PdFeatureStateMap ByRules() { return StatesOf(PdFeatureState(kFeatureStateConsequence)); }

    // Lets a call get past the full-refresh test, unlike kRefresh.
    static constexpr PdUpdateFlags kValue{kCoreDataValueChanged};
    static constexpr PdUpdateFlags kRefresh{kCoreDataFullRefresh};
    static constexpr PdRelatedChanges kNone{kRelatedChangeNone};
};

// Secures the ground of the other tests: if a constraint rule changes what a state permits, this
// fails and shows that the expectation strings rest on a wrong premise.
TEST_F(PermissionIconsTest, TheRecordStatesGiveThePermissionsTheyAreNamedFor) {
    struct Case {
        Perm perm;
        bool pps, onlyBlank, tabs;
    };
    Case const kCases[] = {{Perm::kAll, true, false, true},
                           {Perm::kNoTabs, true, false, false},
                           {Perm::kBooklet, true, true, false},
                           {Perm::kGrouped, false, false, false},
                           {Perm::kBookletGrouped, false, true, false}};
    for (Case const& c : kCases) {
        Apply(Record(), c.perm);
        EXPECT_EQ(PdArePerPageSettingsGenerallyAllowed(Record()), c.pps);
        EXPECT_EQ(PdAllowOnlyInsertBlankBefore1stPage(Record()), c.onlyBlank);
        EXPECT_EQ(PdAreTabsGenerallyAllowed(Record()), c.tabs);
    }
}

TEST_F(PermissionIconsTest, AUsersChangeShowsWhenAPermissionFlipsForEntriesItConcerns) {
    // Per list (empty, one blank first, two blank first, tabs only, mixed): '1' shows.
    struct Case {
        char const* what;
        Perm before, after;
        char const* tabs;
        char const* pps;
        char const* ppsOrTabs;
    };
    // Two rows traced. Under "booklet restricts" the per-page functor gives 00111: a single blank
    // first sheet is still allowed, while two entries already count as more than that. Under
    // "booklet grouped" the combined functor gives 01101: per-page permission falls, which
    // concerns the blank sheets, but tabs were disallowed before and after, so the tabs-only list
    // stays dark and the mixed one lights through its blank sheet.
    Case const kCases[] = {
        {"tabs alone flip", Perm::kAll, Perm::kNoTabs, "00011", "00000", "00011"},
        {"per-page settings disallowed", Perm::kAll, Perm::kGrouped, "00011", "01111", "01111"},
        {"per-page settings allowed again", Perm::kGrouped, Perm::kAll, "00011", "01111", "01111"},
        {"booklet restricts", Perm::kAll, Perm::kBooklet, "00011", "00111", "00011"},
        {"booklet restricts without tabs", Perm::kNoTabs, Perm::kBooklet, "00000", "00111",
         "00001"},
        {"booklet grouped", Perm::kBooklet, Perm::kBookletGrouped, "00000", "01111", "01101"},
        {"disallowed before and after", Perm::kGrouped, Perm::kBookletGrouped, "00000", "00000",
         "00000"},
        {"nothing flips", Perm::kAll, Perm::kAll, "00000", "00000", "00000"},
    };
    for (Case const& c : kCases) {
        for (std::size_t l = 0; l < kLists.size(); ++l) {
            for (Kind kind : {Kind::kTabs, Kind::kPps, Kind::kPpsOrTabs}) {
                char const* const expected = kind == Kind::kTabs  ? c.tabs
                                             : kind == Kind::kPps ? c.pps
                                                                  : c.ppsOrTabs;
                SCOPED_TRACE(testing::Message()
                             << c.what << ", list " << l << ", functor " << static_cast<int>(kind));
                Store(Record(), ListOf(kLists[l]));
                Apply(Record(), c.before);
                auto const functor = Make(kind, &app);
                Apply(Record(), c.after);
                EXPECT_EQ(functor->ShouldShow(false, kValue, ByUser(), kNone), expected[l] == '1');
                // Zero where IsUnchanged ends the call, one where the list had to be scanned.
                EXPECT_LE(functor->GetDecodeCount(), 1u);
                EXPECT_FALSE(functor->ShouldShow(false, kValue, ByUser(), kNone))
                    << "the next evaluation compares against this one";
                EXPECT_TRUE(functor->ShouldShow(true, kValue, ByUser(), kNone))
                    << "the icon's own verdict stands";
                // Still at most one after three calls: the second finds equal permissions and the
                // third returns on the proposal, both before the scan.
                EXPECT_LE(functor->GetDecodeCount(), 1u);
            }
        }
    }
}

TEST_F(PermissionIconsTest, RefreshesAndRuleMadeChangesAddNothingDecodeNothingAndStillRemember) {
    struct Case {
        char const* what;
        PdUpdateFlags flags;
        bool byUser;
    };
    Case const kCases[] = {{"full refresh", kRefresh, true},
                           {"rule-made change", kValue, false},
                           {"no bound setting", kValue, true}};
    // Going from kAll to kGrouped with the mixed list would light all three kinds, so a false
    // below comes from the cheap tests and not from the list.
    Store(Record(), ListOf(List::kMixed));
    for (Case const& c : kCases) {
        for (Kind kind : {Kind::kTabs, Kind::kPps, Kind::kPpsOrTabs}) {
            SCOPED_TRACE(testing::Message() << c.what << ", functor " << static_cast<int>(kind));
            Apply(Record(), Perm::kAll);
            auto const functor = Make(kind, &app);
            Apply(Record(), Perm::kGrouped);
            PdFeatureStateMap const states = std::string_view(c.what) == "no bound setting"
                                                 ? PdFeatureStateMap{}
                                             : c.byUser ? ByUser()
                                                        : ByRules();
            EXPECT_FALSE(functor->ShouldShow(false, c.flags, states, kNone));
            EXPECT_EQ(functor->GetDecodeCount(), 0u) << "the cheap tests come first";
            // The record did not change since the suppressed call, so true here would mean that
            // call had failed to store what it saw.
            EXPECT_FALSE(functor->ShouldShow(false, kValue, ByUser(), kNone))
                << "remembered from the call before";
            Apply(Record(), Perm::kAll);
            EXPECT_TRUE(functor->ShouldShow(false, kValue, ByUser(), kNone));
            // Exactly one decode over three calls: only the last one got as far as the list.
            EXPECT_EQ(functor->GetDecodeCount(), 1u);
        }
    }
}

TEST_F(PermissionIconsTest, WithoutApplicationTheIconsOwnVerdictPasses) {
    for (Kind kind : {Kind::kTabs, Kind::kPps, Kind::kPpsOrTabs}) {
        auto const functor = Make(kind, nullptr);
        EXPECT_TRUE(functor->ShouldShow(true, kValue, ByUser(), kNone));
        EXPECT_FALSE(functor->ShouldShow(false, kValue, ByUser(), kNone));
        EXPECT_EQ(functor->GetInfoTextId(kPdConstraintInfoForInitialFeature,
                                         PdFeatureState(kFeatureStateDirect), kNone),
                  kPdConstraintInfoForInitialFeature);
        EXPECT_EQ(functor->GetDecodeCount(), 0u);
    }
}

TEST_F(PermissionIconsTest, ACorruptPerPageFieldIsExaminedAsFarAsItDecodes) {
    std::array<unsigned char, DtPageSpecificTrays::kSize> valid{};
    // The damaged fields start from a valid encoding of one tab entry, so that some of them may
    // still yield a tab.
    ASSERT_TRUE(PdEncodeFromList(Entries({kTab}), valid.data(), valid.size(), nullptr));
    struct Case {
        char const* what;
        std::array<unsigned char, DtPageSpecificTrays::kSize> field;
    };
    std::vector<Case> cases;
    Case ones{"every byte 0xFF", {}};
    ones.field.fill(0xFF);
    cases.push_back(ones);
    Case counted{"a tab entry, then a count that claims more", valid};
    counted.field[0] = 0xFF;
    counted.field[1] = 0xFF;
    cases.push_back(counted);
    Case noise{"noise", {}};
    // A fixed seed makes the noise the same in each run. The unsigned arithmetic wraps by
    // definition, and each byte takes bits 16 to 23 of the state.
    unsigned state = 12345;
    for (unsigned char& byte : noise.field) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    cases.push_back(noise);
    Case cut{"a tab entry cut short", valid};
    // The first six bytes stay as encoded and all later ones are overwritten.
    std::fill(cut.field.begin() + 6, cut.field.end(), 0xFF);
    cases.push_back(cut);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        Record().Member<DtPageSpecificTrays>().SetVal(c.field.data());
        PdTrayRanges_t decoded;
        // A field cut short decodes as far as it goes, as the icons read it.
        (void)PdDecodeToList(c.field.data(), c.field.size(), decoded, false, false);
        // The expectation is derived from the decoder, called with the same arguments as in the
        // functor, so the test does not fix how many entries a damaged field yields.
        bool const tab = std::any_of(decoded.begin(), decoded.end(),
                                     [](auto const& entry) { return entry.m_value.IsTab(); });
        for (Kind kind : {Kind::kTabs, Kind::kPps, Kind::kPpsOrTabs}) {
            Apply(Record(), Perm::kAll);
            auto const functor = Make(kind, &app);
            // Flips the tab permission alone, so the tab functor's answer depends only on whether
            // a tab entry was decoded.
            Apply(Record(), Perm::kNoTabs);
            bool const shown = functor->ShouldShow(false, kValue, ByUser(), kNone);
            if (kind == Kind::kTabs) {
                // Holds although the functor stops at the first tab, since later entries cannot
                // take that answer back.
                EXPECT_EQ(shown, tab);
            }
            if (kind == Kind::kPps) {
                EXPECT_FALSE(shown) << "only the tab permission flipped";
            }
        }
    }
}

}  // namespace
