/*
 * Checks that one changed option pulls the others into an existing combination, by writing raw
 * option bytes by position and passing the address of one byte as the changed option. The
 * resulting bytes, the order of the reported changes and the row chosen last are then compared
 * with expected values. That row is kept for the whole process and decides where the next search
 * starts, so tests and table cases reset it before they rely on it. The checks that depend on the
 * measurement system run in child processes, each started with its own LANG.
 */
#include "core/constraints/installable_options_derive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/model/child_process_test_util.h"
#include "core/model/installable_options.h"

namespace {

// One option byte by position; unused entries {0, 0} leave byte 0 as it is.
struct Byte {
    int position;
    int value;
};

// Option bytes by name, as the record lays them out.
enum : int {
    // Offsets from the start of PdInstallableOptions. The tests index the raw object with them, so
    // they must follow any change in the record's layout.
    kMultiFolder = 1,
    kStacker = 2,
    kSaddleStitcher = 3,
    kCreasingUnit = 4,
    kTrimUnit = 5,
    kSquareFoldUnit = 6,
    kStapler = 7,
    kBinder = 8,
    kRingBinder = 9,
    kMultiHolePunch = 10,
    kPunchUnit = 11,
    kPaperSources = 12,
    kPostInserter = 13,
    kSaddleUnit = 14,
    kThirdPartyFinisher = 25,
};

// Raw access lets a test store values no accessory has, such as 200 for the ring binder, and form
// a member's address as base plus position.
unsigned char* InstallableOptionsDeriveBytes(PdInstallableOptions& options) {
    return reinterpret_cast<unsigned char*>(&options);
}

// The byte positions of the listed members of `options`, in list order.
std::vector<int> Positions(std::list<PdDataTraitReference> const& list,
                           PdInstallableOptions& options) {
    std::vector<int> positions;
    // Each reference points into the options object, so its distance from the object's start is
    // the position. The list must therefore come from this very object; a copy has other
    // addresses.
    for (const auto& reference : list)
        positions.push_back(
            static_cast<int>(reinterpret_cast<unsigned char const*>(&reference.Trait()) -
                             InstallableOptionsDeriveBytes(options)));
    return positions;
}

// The value is written after the bytes set beforehand and wins where both name the same option: a
// stacker preset to 1 and then changed to 0 starts the derivation as 0.
struct Derivation {
    Byte before[3];  // option bytes set beforehand
    int option;      // the option changed, then derived
    int value;
};

// Holds copies and positions instead of references, because the options object they come from ends
// with Derive.
struct Outcome {
    std::vector<unsigned char> bytes;
    std::vector<int> listed;
    int lastCombination;
};

Outcome Derive(Derivation const& d, PdInstallableOptions options = {}) {
    for (const auto& [position, value] : d.before)
        InstallableOptionsDeriveBytes(options)[position] = static_cast<unsigned char>(value);
    InstallableOptionsDeriveBytes(options)[d.option] = static_cast<unsigned char>(d.value);
    std::list<PdDataTraitReference> changed;
    // The address has to lie inside this same object; that is how the derivation recognises which
    // option was changed.
    PdDeriveInstallableOptionCombination(options, InstallableOptionsDeriveBytes(options) + d.option,
                                         &changed);
    return {{InstallableOptionsDeriveBytes(options),
             InstallableOptionsDeriveBytes(options) + sizeof options},
            Positions(changed, options),
            PdGetLastInstallableOptionCombination()};
}

std::vector<unsigned char> Expected(std::span<Byte const> values) {
    // The record has 27 bytes, and a different size would fail the comparison by length. Bytes not
    // named stay 0, so comparing whole vectors also shows that no other option was touched.
    std::vector<unsigned char> bytes(27, 0);
    for (const auto& [position, value] : values)
        bytes[static_cast<std::size_t>(position)] = static_cast<unsigned char>(value);
    return bytes;
}

// The array behind the braced list lives until the call ends, which is long enough because the
// span is read only while the bytes are filled.
std::vector<unsigned char> Expected(std::initializer_list<Byte> values) {
    return Expected(std::span<Byte const>(values.begin(), values.size()));
}

// The listed positions up to the first 0.
std::vector<int> Listed(std::span<int const> positions) {
    std::vector<int> listed;
    for (int position : positions) {
        // Zero can end the list because byte 0 is not among the options a derivation changes.
        if (position == 0) break;
        listed.push_back(position);
    }
    return listed;
}

class InstallableOptionsDerive : public testing::Test {
protected:
    // The remembered row outlives a test. Without this, a test that ended on row 159 would make
    // the next search for an external finisher start at 160.
    void SetUp() override { PdResetLastInstallableOptionCombination(); }
};

TEST_F(InstallableOptionsDerive, BringsTheOptionsIntoACombination) {
    struct Case {
        char const* name;
        Derivation derivation;
        // Every byte not listed here must end as 0, so a preset option that is absent from this
        // list is expected to be taken away.
        Byte after[4];
        int listed[4];  // up to the first 0
        int lastCombination;
    };
    // In the third case stapler 1 and punch unit 6 fit no row together. The changed option keeps
    // its value, row 72 supplies stapler 2, and only the stapler is listed because the punch unit
    // was set by the caller. A last row of 0 stands for a full match, or for a case where no other
    // row was remembered.
    const Case kCases[] = {
        {"stapler 2 alone is row 71", {{}, kStapler, 2}, {{kStapler, 2}}, {}, 0},
        {"an external finisher needs a stacker: row 159",
         {{}, kThirdPartyFinisher, 1},
         {{kThirdPartyFinisher, 1}, {kStacker, 1}},
         {kStacker},
         159},
        {"a punch unit of stapler 2 replaces stapler 1: row 72",
         {{{kStapler, 1}}, kPunchUnit, 6},
         {{kStapler, 2}, {kPunchUnit, 6}},
         {kStapler},
         72},
        {"a punch unit of staplers 1 and 3 brings stapler 1: row 153",
         {{}, kPunchUnit, 1},
         {{kStapler, 1}, {kPunchUnit, 1}},
         {kStapler},
         153},
        {"a creasing unit brings the second saddle stitcher",
         {{{kSaddleStitcher, 1}}, kCreasingUnit, 1},
         {{kSaddleStitcher, 2}, {kCreasingUnit, 1}},
         {kSaddleStitcher},
         0},
        {"the first saddle stitcher drops the creasing unit",
         {{{kCreasingUnit, 1}}, kSaddleStitcher, 1},
         {{kSaddleStitcher, 1}},
         {kCreasingUnit},
         0},
        {"removing the stacker takes the external finisher away: row 0",
         {{{kStacker, 1}, {kThirdPartyFinisher, 1}, {kPaperSources, 2}}, kStacker, 0},
         {{kPaperSources, 2}},
         {kThirdPartyFinisher},
         0},
        {"changed options are listed in the order they are taken over: row 159",
         {{{kStapler, 2}, {kBinder, 1}, {kPostInserter, 1}}, kThirdPartyFinisher, 1},
         {{kThirdPartyFinisher, 1}, {kStacker, 1}},
         {kBinder, kStacker, kStapler, kPostInserter},
         159},
        {"an accessory that already fits changes nothing: row 69",
         {{{kStapler, 2}, {kPostInserter, 1}, {kSaddleUnit, 1}}, kBinder, 1},
         {{kStapler, 2}, {kBinder, 1}, {kPostInserter, 1}, {kSaddleUnit, 1}},
         {},
         0},
        {"out-of-range bytes are replaced by the row's values",
         {{{kStacker, 7}, {kPunchUnit, 9}, {kRingBinder, 200}}, kStapler, 2},
         {{kStapler, 2}},
         {kPunchUnit, kStacker, kRingBinder},
         71},
    };
    for (const auto& c : kCases) {
        // The fixture resets once per test, while the rows expected here assume a search from the
        // top for each case.
        PdResetLastInstallableOptionCombination();
        const Outcome outcome = Derive(c.derivation);
        EXPECT_EQ(outcome.bytes, Expected(c.after)) << c.name;
        // The order counts and is not that of the positions: one case expects the binder (8)
        // before the stacker (2).
        EXPECT_EQ(outcome.listed, Listed(c.listed)) << c.name;
        EXPECT_EQ(outcome.lastCombination, c.lastCombination) << c.name;
    }
}

TEST_F(InstallableOptionsDerive, SearchStartsAfterTheRowChosenLast) {
    // Rows 159 and 160 agree equally; each search takes the first after the last choice.
    const int kStackers[] = {1, 2, 1};
    const int kRows[] = {159, 160, 159};
    // Derive begins with fresh options each time, so only the remembered row moves the stacker
    // from 1 to 2. After row 160 the search wraps round and finds 159 again.
    for (int i = 0; i < 3; ++i) {
        const Outcome outcome = Derive({{}, kThirdPartyFinisher, 1});
        EXPECT_EQ(outcome.bytes, Expected({{kThirdPartyFinisher, 1}, {kStacker, kStackers[i]}}))
            << i;
        EXPECT_EQ(outcome.lastCombination, kRows[i]) << i;
    }
    // A full match starts the next search from the top again.
    EXPECT_EQ(Derive({{}, kStapler, 2}).lastCombination, 0);
    EXPECT_EQ(Derive({{}, kThirdPartyFinisher, 1}).lastCombination, 159);
}

TEST_F(InstallableOptionsDerive, AnAddressOutsideTheOptionsChoosesNoRow) {
    // Creasing unit, binder and stacker 2 form no combination, yet nothing is taken over;
    // only the creasing unit goes, as it lacks the second saddle stitcher.
    for (bool nullAddress : {false, true}) {
        // Fresh for each pass, since the derivation clears the creasing unit and the second
        // address needs the same starting state.
        PdInstallableOptions options;
        InstallableOptionsDeriveBytes(options)[kCreasingUnit] = 1;
        InstallableOptionsDeriveBytes(options)[kBinder] = 1;
        InstallableOptionsDeriveBytes(options)[kStacker] = 2;
        unsigned char elsewhere = 0;
        std::list<PdDataTraitReference> changed;
        PdDeriveInstallableOptionCombination(options, nullAddress ? nullptr : &elsewhere, &changed);
        EXPECT_EQ(std::vector<unsigned char>(InstallableOptionsDeriveBytes(options),
                                             InstallableOptionsDeriveBytes(options) + 27),
                  Expected({{kBinder, 1}, {kStacker, 2}}));
        EXPECT_EQ(Positions(changed, options), std::vector<int>{kCreasingUnit});
        EXPECT_EQ(PdGetLastInstallableOptionCombination(), 0);
    }
}

TEST_F(InstallableOptionsDerive, ANullListRecordsNothing) {
    PdInstallableOptions options;
    InstallableOptionsDeriveBytes(options)[kThirdPartyFinisher] = 1;
    // The same change as row 159 above: stacker 1 must still arrive although nothing collects the
    // changes.
    PdDeriveInstallableOptionCombination(
        options, InstallableOptionsDeriveBytes(options) + kThirdPartyFinisher, nullptr);
    EXPECT_EQ(InstallableOptionsDeriveBytes(options)[kStacker], 1);
}

TEST_F(InstallableOptionsDerive, RandomBytesChangeOnlyTheFinishingOptions) {
    // Paper sources (12) and the bytes without a name above. The other 14 positions are those a
    // derivation may alter.
    const std::vector<int> kUntouched = {0, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26};
    // The fixed seed gives the same sequence on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(4080);
    for (int round = 0; round < 2000; ++round) {
        PdInstallableOptions options;
        // Even rounds draw values 0 to 3, which form real combinations more often; odd rounds draw
        // the full byte range.
        for (int i = 0; i < 27; ++i)
            InstallableOptionsDeriveBytes(options)[i] =
                static_cast<unsigned char>(random() % (round % 2 ? 256 : 4));
        const PdInstallableOptions before = options;
        const int changedOption = static_cast<int>(random() % 27);
        std::list<PdDataTraitReference> changed;
        PdDeriveInstallableOptionCombination(
            options, InstallableOptionsDeriveBytes(options) + changedOption, &changed);
        const auto* original = reinterpret_cast<unsigned char const*>(&before);
        for (int i : kUntouched)
            EXPECT_EQ(InstallableOptionsDeriveBytes(options)[i], original[i]) << round;
        // A changed option must hold a value of at most 7 afterwards, even if it was 200 before.
        // Bytes that were not listed are left out of this bound, as they may keep any random
        // value.
        for (int position : Positions(changed, options)) {
            EXPECT_TRUE(position >= 1 && position <= 25) << round;
            EXPECT_LE(InstallableOptionsDeriveBytes(options)[position], 7) << round;
        }
        // The row is not reset between rounds, so the searches also start from rows in the middle
        // of the table.
        EXPECT_LT(PdGetLastInstallableOptionCombination(), 163);
    }
}

// In a child process: the variants of the multi folder and of the punch unit follow the
// measurement system the parent chose.
void ExpectVariantsFollowTheLocale() {
    // The parent must set CHILD_UNIT, because a std::string cannot be built from the null that
    // getenv returns for an unset variable.
    const bool metric = std::string(std::getenv("CHILD_UNIT")) == "metric";
    PdResetLastInstallableOptionCombination();
    Outcome outcome = Derive({{}, kRingBinder, 2});
    EXPECT_EQ(outcome.bytes,
              Expected({{kRingBinder, 2}, {kMultiFolder, metric ? 2 : 1}, {kStapler, 2}}));
    EXPECT_EQ(outcome.listed, (std::vector<int>{kMultiFolder, kStapler}));
    EXPECT_EQ(outcome.lastCombination, 115);

    // An installed multi folder keeps its variant.
    PdResetLastInstallableOptionCombination();
    // Presets the variant of the other measurement system, so keeping it can be told apart from
    // choosing it anew.
    outcome = Derive({{{kMultiFolder, metric ? 1 : 2}}, kRingBinder, 2});
    EXPECT_EQ(outcome.bytes[kMultiFolder], metric ? 1 : 2);

    // Row 75 has the punch units of stapler 2; unit 1 belongs to the other group.
    PdResetLastInstallableOptionCombination();
    // Punch unit 1 goes with staplers 1 and 3, so next to stapler 2 it is replaced: by 7 under
    // metric, by 6 under inch.
    outcome = Derive({{{kStapler, 2}, {kPunchUnit, 1}}, kPostInserter, 1});
    EXPECT_EQ(outcome.bytes,
              Expected({{kStapler, 2}, {kPunchUnit, metric ? 7 : 6}, {kPostInserter, 1}}));
    EXPECT_EQ(outcome.lastCombination, 75);
}

TEST(InstallableOptionsDeriveLocale, VariantsFollowTheLocale) {
    // The child runs this same test, so it has to branch off before the loop; otherwise it would
    // start children of its own.
    if (InTestChild()) return ExpectVariantsFollowTheLocale();
    const std::vector<std::pair<std::string, std::string>> kEnvironments[] = {
        {{"LANG", "de_DE.UTF-8"}, {"CHILD_UNIT", "metric"}},
        {{"LANG", "en_US.UTF-8"}, {"CHILD_UNIT", "inch"}},
    };
    for (const auto& environment : kEnvironments) {
        std::string output;
        // Expectations that fail in the child are recorded in that process, so its captured output
        // is shown here.
        EXPECT_TRUE(RunThisTestInChild(environment, output)) << output;
    }
}

}  // namespace
