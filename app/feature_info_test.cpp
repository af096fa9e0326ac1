// The feature-info entries of the application's record against a baseline: each kind of step
// with its include test and the UI state, with the real definitions, localisation table and
// UI-state rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/feature_info.h"
#include "app/feature_info_steps.h"
#include "app/feature_info_texts.h"
#include "app/size_texts.h"
#include "app/stored_printer_records.h"
#include "app/testing/app_fixture.h"
#include "app/testing/every_setting_differs.h"
#include "core/features/feature_definitions.h"
#include "core/model/core_data_members.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/setting_enums.h"
#include "core/model/testing/case_value.h"
#include "core/model/tray_lists.h"
#include "util/hex.h"

namespace {

constexpr PdLanguage_e kEnglish = PdLanguage_USEnglish;
// The UTF-8 bytes of the two marks. In the encoded string they reappear as hexadecimal digits,
// E29C94 for the check mark and E29C98 for the cross.
constexpr char kCheck[] = "\xE2\x9C\x94";
constexpr char kCross[] = "\xE2\x9C\x98";

// An unknown name records a failure but still returns a valid reference, to the first member,
// because a reference cannot be null. The rest of that test then works on the wrong setting, so
// its later failures mean little.
PdCoreDataMember const& Member(std::string_view name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    if (member == nullptr) ADD_FAILURE() << "no setting " << name;
    return member != nullptr ? *member : PdGetCoreDataMembers().front();
}

// The case value carries its own member, so a test names the setting once and the number cannot
// land in another field.
void Set(PdCoreData& record, PdCaseValue const& value) {
    PdSetMemberNumber(record, value.Member(), value.Number());
}

// The whole field is cleared before the copy, so nothing of an earlier, longer text stays behind
// the new one; that matters where whole fields are compared. Bytes beyond the field's size are cut
// off, and a text that fills the field is left without a terminator.
void SetBytes(PdCoreData& record, std::string_view name, std::string const& bytes) {
    PdCoreDataMember const& member = Member(name);
    unsigned char* field = PdGetMemberBytes(record, member);
    std::memset(field, 0, member.size);
    std::memcpy(field, bytes.data(), std::min<std::size_t>(bytes.size(), member.size));
}

// Every setting at its definition's default, whatever the locale.
PdCoreData FeatureDefaults() {
    PdCoreData record = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        PdSetFeatureDefault(record, member);
    return record;
}

// Builds a list entry whose one range starts and ends at the same page, so PerPage(kTab, 9) covers
// page 9 alone.
PdRangeOf<PdTrayData> PerPage(PdPPSPrintType_e printType, unsigned short page) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nPrintType = printType;
    entry.m_ranges.emplace_back(page, page);
    return entry;
}

// The application's record and the baseline start out equal, with nothing disabled or hidden and
// metric units. Whatever entries a test sees therefore come from the changes it made itself, on
// either side of the comparison.
class FeatureInfo : public ::testing::Test, protected PdConfiguredApp {
protected:
    void SetUp() override {
        baseline = FeatureDefaults();
        record() = baseline;
        app.GetUiState().Clear();
        // Size and range texts depend on this preference, and the expected texts are mostly in
        // millimetres. Tests that want inches switch it themselves.
        app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
    }

    // Gives the application's own record by reference, so a write through it is what the next
    // Entries() call reports. The baseline is a separate copy and does not follow.
    PdCoreData& record() { return app.GetCoreData(); }

    PdFeatureInfoEntries Entries(PdLanguage_e language = kEnglish) {
        // The list goes in with an entry already in it, so each call also tests that the
        // conversion empties its output first. If it appended instead, the leftover would turn up
        // in the exact comparisons.
        PdFeatureInfoEntries entries = {{"left over", "from before"}};
        ConvertToFeatureInfo(app, language, baseline, entries);
        return entries;
    }
    std::string String() { return EncodeFeatureInfoString(Entries()); }

    // The real UI-state rules for the current record.
    void ApplyUiStateRules() {
        // The rules are worked out from the record as it stands now, so this must be called after
        // the record is set up. Later changes to the record do not reach the UI state until it is
        // called again.
        app.GetUiState().Clear();
        app.GetUiState().Update(record(), app.GetInstallableOptions(),
                                app.MakeUiStateParams().Get());
    }

    // The side that the record is compared with. Tests move it as freely as the record, for
    // instance to make a setting differ whose default is already the wanted value, or to absorb
    // earlier changes.
    PdCoreData baseline;
};

// Entries hold UTF-8 in std::string while the labels and value texts come as wxString, so expected
// texts pass through here before they are compared.
std::string Utf8(wxString const& text) { return text.utf8_string(); }

TEST_F(FeatureInfo, EqualRecordGivesTheBareHeader) {
    EXPECT_TRUE(Entries().empty()) << "the list is emptied first";
    EXPECT_EQ(String(), "JSIV=10;");
}

// The mark shows the record's value and not the baseline's: on in the baseline and off in the
// record gives the cross, the reverse gives the check mark. Both sides are set each time, since
// equal values would give no entry at all.
TEST_F(FeatureInfo, DuplexAsCheckMarkOrCross) {
    Set(baseline, PdV<DtDuplex>(PdDuplex_e::kTrue));
    Set(record(), PdV<DtDuplex>(PdDuplex_e::kFalse));
    EXPECT_EQ(String(), "JSIV=10;322D5369646564=E29C98");
    Set(baseline, PdV<DtDuplex>(PdDuplex_e::kFalse));
    Set(record(), PdV<DtDuplex>(PdDuplex_e::kTrue));
    EXPECT_EQ(String(), "JSIV=10;322D5369646564=E29C94");
}

// Disabling or hiding a whole setting keeps it out of the list even though its value changed.
// 2-sided printing is the exception: it stays listed when disabled and drops out when hidden.
TEST_F(FeatureInfo, UiStateOfTheWholeSetting) {
    PdCoreDataMember const& duplex = Member("Duplex");
    PdCoreDataMember const& slot = Member("InputSlot");
    Set(baseline, PdV<DtDuplex>(PdDuplex_e::kTrue));
    Set(record(), PdV<DtDuplex>(PdDuplex_e::kFalse));
    Set(record(), PdV<DtInputSlot>(PdInputSlot_e::kTray1));
    struct Case {
        char const* name;
        // This is a plain function pointer, which a lambda converts to only if it captures
        // nothing. That is why the state and both traits are handed in as parameters.
        void (*apply)(PdUiState&, PdDataTrait const& duplex, PdDataTrait const& slot);
        std::vector<std::string> labels;
    };
    Case const kCases[] = {
        {"nothing disabled or hidden",
         [](PdUiState&, PdDataTrait const&, PdDataTrait const&) {},
         {"Paper Tray", "2-Sided"}},
        {"2-sided disabled: still listed",
         [](PdUiState& s, PdDataTrait const& d, PdDataTrait const&) { s.Disable(d); },
         {"Paper Tray", "2-Sided"}},
        {"2-sided hidden",
         [](PdUiState& s, PdDataTrait const& d, PdDataTrait const&) { s.Hide(d); },
         {"Paper Tray"}},
        {"another setting disabled",
         [](PdUiState& s, PdDataTrait const&, PdDataTrait const& t) { s.Disable(t); },
         {"2-Sided"}},
        {"another setting hidden",
         [](PdUiState& s, PdDataTrait const&, PdDataTrait const& t) { s.Hide(t); },
         {"2-Sided"}},
        {"only some options disabled and hidden",
         [](PdUiState& s, PdDataTrait const& d, PdDataTrait const& t) {
             // These calls touch single options and not the setting itself. Both settings stay
             // enabled and shown as a whole, so both are still expected in the list.
             s.DisableValueIf(t, 1, true);
             s.HideValueIf(t, 2, true);
             s.HideValueIf(d, 0, true);
         },
         {"Paper Tray", "2-Sided"}},
    };
    for (Case const& c : kCases) {
        // Cleared for each case, or the disabling of one row would still be in force in the next.
        app.GetUiState().Clear();
        c.apply(app.GetUiState(), duplex.trait(record()), slot.trait(record()));
        std::vector<std::string> labels;
        for (PdFeatureInfoEntry const& entry : Entries()) labels.push_back(entry.first);
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}

// Settings that the real rules disable or hide as a whole are left out when they change.
TEST_F(FeatureInfo, RealUiStateRules) {
    ApplyUiStateRules();
    // The state is computed once from the default record and kept through the loop. Changing a
    // setting below does not rerun the rules, so all settings are judged by the same state.
    PdUiState const& state = app.GetUiState();
    std::size_t checked = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
        // The remaining settings have a step that stands alone, a label and at least two options.
        // Without a label the list would be empty for another reason and the check would prove
        // nothing; with one option the new value would equal the old, and with none the remainder
        // below would divide by zero.
        if (PdGetFeatureInfoSteps()[member.index - kPdFirstMemberIndex].kind !=
                PdFeatureInfoStep_e::Single ||
            feature == nullptr || feature->optionCount < 2 ||
            GetFeatureInfoLabel(member, kEnglish).empty())
            continue;
        PdDataTrait const& trait = member.trait(record());
        // 2-sided printing is listed even when disabled, so being disabled does not qualify it
        // here; being hidden still does.
        bool const disabled = !state.IsEnabled(trait) && member.name != std::string("Duplex");
        if (!disabled && state.IsShown(trait)) continue;
        PdCoreData const before = record();
        long long const value = PdGetMemberNumber(record(), member);
        // Moves to the next option and wraps round: with three options, value 2 becomes 0. The new
        // value names a real option, so an empty list is not owed to a number out of range.
        PdSetMemberNumber(record(), member, (value + 1) % feature->optionCount);
        EXPECT_TRUE(Entries().empty()) << member.name;
        // Undone before the next setting, so that each check sees a single change.
        record() = before;
        ++checked;
    }
    // Guards against a loop that skips everything: if the rules disabled or hid next to nothing,
    // the test would otherwise pass without having checked anything.
    EXPECT_GT(checked, 10u) << "the default record has settings the rules disable or hide";
}

// The numbers are stored as they are, past the options of their settings. The record differs from
// the baseline, yet a value without an option text gives no entry, not even one with an empty
// value.
TEST_F(FeatureInfo, ValueBeyondTheOptionsGivesNoEntry) {
    Set(record(), PdCaseValue::OfStoredNumber<DtInputSlot>(200));
    Set(record(), PdCaseValue::OfStoredNumber<DtOrientation>(2));
    Set(record(), PdCaseValue::OfStoredNumber<DtDuplex>(2));
    EXPECT_TRUE(Entries().empty());
}

// The steps by setting type give what the builder gives at their place.
TEST_F(FeatureInfo, StepsBySettingType) {
    Set(record(), PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets));
    // Lengths are stored in units of 1/10000 mm, so 15000 stands for the 1.5 mm expected below.
    Set(record(), PdV<DtCreep>(15000));
    Set(record(), PdV<DtInputSlot>(PdInputSlot_e::kTray1));
    PdFeatureInfoEntries entries;
    ConvertToFeatureInfoSingle<DtInputSlot>(kEnglish, baseline, record(), app, entries);
    ConvertToFeatureInfoPair<DtCreepInputUnit, DtCreep>(kEnglish, baseline, record(), app, entries);
    EXPECT_EQ(entries, Entries());
}

TEST_F(FeatureInfo, CreepPairWithContinuation) {
    Set(record(), PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets));
    Set(record(), PdV<DtCreep>(15000));
    // In the first round only the unit differs from the baseline, in the second only the amount,
    // 15000 against 0. Either difference must report both halves of the pair.
    for (bool const firstDiffers : {true, false}) {
        Set(baseline, PdV<DtCreepInputUnit>(firstDiffers ? PdCreepInputUnit_e::kPerSheet
                                                         : PdCreepInputUnit_e::kAllSheets));
        Set(baseline, PdV<DtCreep>(firstDiffers ? 15000 : 0));
        PdFeatureInfoEntries const entries = Entries();
        ASSERT_EQ(entries.size(), 2u) << firstDiffers;
        EXPECT_EQ(entries.front(), PdFeatureInfoEntry("Creep Adjustment", "Whole Offset"));
        // The empty label marks the entry as a continuation of the one before it. The range in
        // brackets follows the chosen unit, here up to 50.0 per side.
        EXPECT_EQ(entries.back(), PdFeatureInfoEntry("", "1.5 mm / Side [0.0…50.0]"));
        std::string const text = EncodeFeatureInfoString(entries);
        // In the encoded string a continuation has nothing between the semicolon and the equals
        // sign. The search uses only the first six bytes of the value, enough to find the amount
        // without the rest of the text.
        EXPECT_NE(text.find(";=" + TvConvertToHexString("1.5 mm", 6)), std::string::npos);
    }
    // The stored number is still 15000, but per sheet it is shown with two decimals and a limit of
    // 5.00 instead of 50.0. The entries still appear because the baseline has the other unit and
    // an amount of 0.
    Set(record(), PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet));
    EXPECT_EQ(Entries().back().second, "1.50 mm / Side [0.00…5.00]");
    app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kImperial);
    // 1.5 mm divided by 25.4 is 0.059 inch. The preference is read anew on each conversion, so
    // switching it between two calls is enough.
    EXPECT_EQ(Entries().back().second,
              "0.059 " + Utf8(LocalizeFeature(kEnglish, 1015)));  // per sheet, inches
}

// Each pair is reported under its first setting's label when either setting changed; an empty
// first value text leaves out the pair.
TEST_F(FeatureInfo, EveryPair) {
    struct Case {
        PdCaseValue first;
        PdCaseValue second;
    };
    Case const kCases[] = {
        {PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), PdV<DtCreep>(20000)},
        {PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue), PdV<DtBookletSplittingPages>(12)},
        {PdV<DtDivideOutput>(PdDivideOutput_e::kTrue), PdV<DtDivideOutputPages>(12)},
        {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopiesCount>(3)},
        {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue), PdV<DtOffsetPagesCount>(3)},
        {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1), PdV<DtPIFrontSheets>(2)},
        {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1), PdV<DtFrontSheets>(2)},
        {PdV<DtBackCoverTray>(PdBackCoverTray_e::kTray1), PdV<DtBackSheets>(2)},
        {PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1), PdV<DtPIBackSheets>(2)},
        {PdV<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue), PdV<DtPdfVt2FilePath>(0)},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.first.Name());
        PdCoreDataMember const& first = c.first.Member();
        // The record is copied from the baseline, which keeps the first settings of earlier cases.
        // As they are then equal on both sides, they add no entries to this case.
        record() = baseline;
        Set(record(), c.first);
        // The file path is a text, so its bytes are written directly; the number in its row serves
        // only to name the setting.
        if (c.second.Is<DtPdfVt2FilePath>())
            SetBytes(record(), c.second.Name(), "/srv/vt");
        else
            Set(record(), c.second);
        // The first setting is now equal on both sides while the second still differs from its
        // default, so the two entries below come from the second alone.
        Set(baseline, c.first);  // only the second differs
        PdFeatureInfoEntries const entries = Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries.front().first, Utf8(GetFeatureInfoLabel(first, kEnglish)));
        EXPECT_EQ(
            entries.front().second,
            Utf8(GetFeatureInfoValueText(first, kEnglish, PdMeasureUnit_e::kMetric, record())));
        EXPECT_EQ(entries.back().first, "");
        EXPECT_EQ(entries.back().second,
                  Utf8(GetFeatureInfoValueText(c.second.Member(), kEnglish,
                                               PdMeasureUnit_e::kMetric, record())));
        // Stored numbers that name no option of the first setting.
        Set(record(), PdCaseValue::OfWalked(first, first.storage == PdStorage_e::E8 ? 200 : 0));
        // For one-byte enumerations both sides now hold 200, so the first setting is equal and the
        // pair counts as changed through its second. For other storage the record holds 0 against
        // 200. In both cases the missing first text must suppress the second entry too, or a
        // continuation would stand without its head.
        Set(baseline, PdCaseValue::OfWalked(first, 200));
        EXPECT_TRUE(Entries().empty()) << "the first's value names no option";
        Set(baseline, c.first);
    }
}

// The application's paper profiles as the configuration store keeps them.
TEST_F(FeatureInfo, PaperProfileSteps) {
    // The list goes through the configuration store and back, so the names looked up below are in
    // the form in which loading delivers them.
    PdPaperProfiles_t stored;
    PdPaperProfileData profile;
    profile.m_nIndex = 3;
    std::strcpy(profile.m_szName, "Heavy 200 g");
    stored.push_back(profile);
    PdSavePaperProfiles(app.GetConfig(0), stored);
    app.GetPaperProfiles() = PdLoadPaperProfiles(app.GetConfig(0));
    ASSERT_EQ(app.GetPaperProfiles().size(), 1u);
    // A name that is not UTF-8, as only a damaged list in memory could hold it.
    profile.m_nIndex = 4;
    std::strcpy(profile.m_szName, "Bad \xFF");
    app.GetPaperProfiles().push_back(profile);
    char const* const kSettings[] = {
        "MainPaperProfileIndex",        "PIFrontCoverPaperProfileIndex",
        "FrontCoverPaperProfileIndex",  "BackCoverPaperProfileIndex",
        "PIBackCoverPaperProfileIndex", "PerfectBindPaperProfileIndex"};
    struct Case {
        char const* name;
        long long baseline;
        long long value;
        std::vector<PdFeatureInfoEntry> entries;
    };
    // Index 0 means no profile and shows the option's text; its row needs a baseline of 3 so that
    // 0 is a change. The last row, 0x103, is 259, whose low byte is 3: a lookup that cut the index
    // to 8 bits would wrongly report "Heavy 200 g".
    Case const kCases[] = {
        {"index 0: the option's text", 3, 0, {{"", "No Setting"}}},
        {"a profile the application holds", 0, 3, {{"", "Heavy 200 g"}}},
        {"a profile it does not hold", 0, 9, {}},
        {"a profile whose name is not UTF-8", 0, 4, {}},
        {"beyond 8 bits", 0, 0x103, {}},
    };
    EXPECT_EQ(Utf8(GetFeatureInfoLabel(Member(kSettings[0]), kEnglish)), "Paper Profile");
    for (char const* setting : kSettings) {
        for (Case const& c : kCases) {
            record() = baseline;
            Set(baseline, PdCaseValue::OfWalked(Member(setting), c.baseline));
            Set(record(), PdCaseValue::OfWalked(Member(setting), c.value));
            std::vector<PdFeatureInfoEntry> expected = c.entries;
            // The rows leave the label empty because they are shared by all six settings; it is
            // filled in from the setting under test.
            for (PdFeatureInfoEntry& entry : expected)
                entry.first = Utf8(GetFeatureInfoLabel(Member(setting), kEnglish));
            PdFeatureInfoEntries const entries = Entries();
            EXPECT_EQ(std::vector<PdFeatureInfoEntry>(entries.begin(), entries.end()), expected)
                << setting << ": " << c.name;
        }
        Set(baseline, PdCaseValue::OfWalked(Member(setting), 0));
    }
}

TEST_F(FeatureInfo, CustomTargetPaperSize) {
    Set(record(), PdV<DtTargetPaperSize>(kCustomTargetPaperSize));
    Set(record(), PdV<DtTargetPaperSizeType>(PdTargetPaperSizeType_e::kFromEngine));
    Set(record(), PdV<DtCustomTargetPaperSizeWidth>(1500000));
    Set(record(), PdV<DtCustomTargetPaperSizeHeight>(2500000));
    // The expected text joins part 1 and, in brackets, part 2 of the page size as the application
    // itself words it. Because that uses the application's own functions, the literal size is
    // searched for as well: 1500000 by 2500000 units is 150.0 by 250.0 mm.
    std::string const expected =
        Utf8(app.GetPageSizeText(&record(), 1) + " (" + app.GetPageSizeText(&record(), 2) + ")");
    PdFeatureInfoEntries const entries = Entries();
    // Four settings were written, but the custom width, height and size type give no entries of
    // their own; the dimensions appear inside the paper size's text.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front(), PdFeatureInfoEntry("Paper Size", expected));
    EXPECT_NE(expected.find("150.0x250.0 mm"), std::string::npos) << expected;
    // With a standard size the custom width and height are still in the record, but the entry
    // shows just the option's label.
    Set(record(), PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3));
    EXPECT_EQ(Entries().front().second,
              Utf8(LocalizeFeature(kEnglish, gc_dfTargetPaperSize.options[2].labelId)));
    Set(record(), PdCaseValue::OfStoredNumber<DtTargetPaperSize>(29));
    EXPECT_TRUE(Entries().empty()) << "past the custom size";
}

// The cover size is reported along with a change of the binding mode and never by itself. The four
// parts cover the mode switched on, the mode switched off, a changed width under an unchanged
// mode, and the mode switched on with the literal text checked.
TEST_F(FeatureInfo, CoverSize) {
    Set(record(), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port));
    Set(record(), PdV<DtPerfectBindCustomPageSizeWidth>(2200000));
    Set(record(), PdV<DtPerfectBindCustomPageSizeHeight>(3100000));
    PdFeatureInfoEntries entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().first, "Cover Print Mode");
    EXPECT_EQ(entries.back().first, "Cover Size");
    std::string const name = Utf8(GetPerfectBindCoverSizeText(&app, 1));
    std::string const size = Utf8(GetPerfectBindCoverSizeText(&app, 2));
    EXPECT_EQ(entries.back().second, name + " (" + size + ")");

    record() = baseline;
    // The record keeps the default mode while the baseline now has binding on, so the mode changes
    // from on to off.
    Set(baseline, PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port));
    entries = Entries();
    ASSERT_EQ(entries.size(), 1u) << "binding off: the mode alone";
    EXPECT_EQ(entries.front().first, "Cover Print Mode");

    // The record is copied after the baseline was given its mode, so binding is on in both and the
    // width is the one difference.
    record() = baseline;
    Set(record(), PdV<DtPerfectBindCustomPageSizeWidth>(2000000));
    EXPECT_TRUE(Entries().empty()) << "the cover changed, the mode not";

    // The baseline goes back to no binding before it is copied, so that setting the mode in the
    // record counts as a change again.
    Set(baseline, PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone));
    record() = baseline;
    Set(record(), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port));
    Set(record(), PdV<DtPerfectBindCustomPageSizeWidth>(2200000));
    Set(record(), PdV<DtPerfectBindCustomPageSizeHeight>(3100000));
    entries = Entries();
    ASSERT_FALSE(entries.empty());
    // 2200000 and 3100000 units are 220.0 and 310.0 mm. The literal text keeps this check
    // independent of the function that words the cover size.
    EXPECT_EQ(entries.back().second, "Cover Size (220.0x310.0 mm)");
}

// With the size at kNoTrimLineSize the text is taken from the custom width and height, which are
// folded into the one entry. A changed width alone gives nothing, because the step looks at the
// size setting to decide whether there is a change.
TEST_F(FeatureInfo, TrimLineSize) {
    Set(record(), PdV<DtTrimLineSize>(kNoTrimLineSize));
    Set(record(), PdV<DtTrimLineCustomPageSizeWidth>(1000000));
    Set(record(), PdV<DtTrimLineCustomPageSizeHeight>(1500000));
    PdFeatureInfoEntries const entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().first, Utf8(GetFeatureInfoLabel(Member("TrimLineSize"), kEnglish)));
    EXPECT_EQ(entries.front().second,
              Utf8(GetTrimLineSizeText(&app, 1) + " (" + GetTrimLineSizeText(&app, 2) + ")"));
    record() = baseline;
    Set(record(), PdV<DtTrimLineCustomPageSizeWidth>(1000000));
    EXPECT_TRUE(Entries().empty()) << "only the size itself is tested";

    // The width is still changed from the step before; now that the size differs too, both
    // dimensions show up in the text.
    Set(record(), PdV<DtTrimLineSize>(kNoTrimLineSize));
    Set(record(), PdV<DtTrimLineCustomPageSizeHeight>(1500000));
    PdFeatureInfoEntries const custom = Entries();
    ASSERT_FALSE(custom.empty());
    EXPECT_EQ(custom.front().second, "Custom (100.0x150.0 mm)");
}

TEST_F(FeatureInfo, PerPageSettingsAndTabs) {
    PdCoreDataMember const& member = Member("PageSpecificTrays");
    struct Case {
        char const* name;
        PdTrayRanges_t list;
        std::vector<PdFeatureInfoEntry> entries;
    };
    // One list can give two entries, and the print type of its elements decides which. A kind is
    // reported once however often it occurs, and Page Settings comes before Tab Insertion even
    // where, as in the third row, a tab entry opens the list.
    Case const kCases[] = {
        {"tabs only",
         {PerPage(PdPPSPrintType_e::kTab, 2), PerPage(PdPPSPrintType_e::kInsertTabBefore, 4)},
         {{"Tab Insertion", kCheck}}},
        {"per-page settings only",
         {PerPage(PdPPSPrintType_e::kSameAsBody, 2)},
         {{"Page Settings", kCheck}}},
        {"both, per-page settings first",
         {PerPage(PdPPSPrintType_e::kInsertTabAfter, 3),
          PerPage(PdPPSPrintType_e::kInsertBlankBeforeFstPage, 5),
          PerPage(PdPPSPrintType_e::kTab, 9)},
         {{"Page Settings", kCheck}, {"Tab Insertion", kCheck}}},
        {"an empty list", {}, {}},
    };
    for (Case const& c : kCases) {
        record() = baseline;
        unsigned char* field = PdGetMemberBytes(record(), member);
        // Stops the test if the list does not fit the field, since the comparison below would then
        // run on a record that was not properly filled.
        ASSERT_TRUE(PdEncodeFromList(c.list, field, member.size, nullptr)) << c.name;
        // Arrays are compared over the whole field, so a last byte of 1 makes the setting count as
        // changed while the list stays empty. That way the case tests a changed list without
        // entries and not merely an unchanged setting.
        if (c.list.empty()) field[member.size - 1] = 1;  // differs, yet holds no entry
        PdFeatureInfoEntries const entries = Entries();
        EXPECT_EQ(std::vector<PdFeatureInfoEntry>(entries.begin(), entries.end()), c.entries)
            << c.name;
    }
}

// No password, nor any byte of it in hexadecimal, reaches the string.
TEST_F(FeatureInfo, PasswordsShowOnlyWhetherTheyAreSet) {
    char const* const kPasswords[] = {"AccountTrackPassword", "OutputMethodFolderNamePassword",
                                      "WaitModePassword", "PdfPassword",
                                      "UserAuthenticationPassword"};
    std::vector<std::string> secrets;
    for (char const* setting : kPasswords) {
        // Each secret is distinct, the first being Zq0#x followed by the two bytes of an accented
        // letter, so a hit below tells which password leaked.
        secrets.push_back(std::string("Zq") + std::to_string(secrets.size()) + "#x\xC3\xA9");
        SetBytes(record(), setting, secrets.back());
    }
    PdFeatureInfoEntries const entries = Entries();
    ASSERT_EQ(entries.size(), 5u);
    std::vector<std::string> const labels = {"Password", "Password", "(Secure Print) Password",
                                             "Password", "Password"};
    // Counts along with the entries to name the setting in a failure message. This works because
    // kPasswords is in the order in which the entries are listed.
    std::size_t i = 0;
    for (PdFeatureInfoEntry const& entry : entries) {
        EXPECT_EQ(entry.second, kCheck) << kPasswords[i];
        EXPECT_FALSE(entry.first.empty()) << kPasswords[i];
        ++i;
    }
    EXPECT_EQ(std::next(entries.begin(), 2)->first, labels[2]);
    std::string const text = EncodeFeatureInfoString(entries);
    for (std::string const& secret : secrets) {
        EXPECT_EQ(text.find(secret), std::string::npos);
        // Slides a window of three bytes over the secret, so a leaked fragment is found as well as
        // the whole. A seven-byte secret gives five windows of six hexadecimal digits; shorter
        // windows could more easily match a label by chance.
        for (std::size_t at = 0; at + 3 <= secret.size(); ++at) {
            std::string const part = TvConvertToHexString(secret.data() + at, 3);
            EXPECT_EQ(text.find(part), std::string::npos) << part;
        }
    }
    // The baseline takes over the set passwords before the record's are cleared, so each counts as
    // changed and must now show the cross.
    baseline = record();
    for (char const* setting : kPasswords) SetBytes(record(), setting, "");
    for (PdFeatureInfoEntry const& entry : Entries()) EXPECT_EQ(entry.second, kCross);
}

TEST_F(FeatureInfo, TextSettings) {
    SetBytes(baseline, "SendEMailAddress", "old@example.org");
    SetBytes(record(), "SendEMailAddress", "");
    // A cleared text is still listed, with its label and an empty value, unlike an option without
    // a text, which drops the entry.
    EXPECT_EQ(String(), "JSIV=10;" + TvConvertToHexString("to", 2) + "=") << "cleared: empty";
    SetBytes(record(), "SendEMailAddress", "new@example.org");
    EXPECT_EQ(Entries().front(), PdFeatureInfoEntry("to", "new@example.org"));
    SetBytes(record(), "SendEMailAddress", "bad\xFF");
    EXPECT_EQ(Entries().front(), PdFeatureInfoEntry("to", "")) << "not UTF-8: listed empty";
    // The explicit length of 8 keeps the bytes behind the embedded terminator: four letters, the
    // zero and three more letters. The fields differ in those last three bytes, but the texts are
    // equal.
    SetBytes(baseline, "SendEMailAddress", std::string("same\0old", 8));
    SetBytes(record(), "SendEMailAddress", std::string("same\0new", 8));
    EXPECT_TRUE(Entries().empty()) << "texts compare up to their terminator";
    // The literal is split after the zero because an octal escape takes up to three digits:
    // written in one piece, the zero and the 5 would become a single character. The length of 5
    // counts the three visible characters, the zero and the digit behind it.
    SetBytes(baseline, "ChapterPages",
             std::string("1-3\0"
                         "5",
                         5));
    SetBytes(record(), "ChapterPages",
             std::string("1-3\0"
                         "6",
                         5));
    // The field as a whole does differ, and IsFeatureInfoChanged compares this setting over its
    // full length, as ByteArraysCompareWholeFields shows. Even so, a difference behind the
    // terminator must not reach the list.
    EXPECT_TRUE(Entries().empty()) << "the chapter pages differ only behind the text";
    ApplyUiStateRules();
    app.GetUiState().Clear();
    Set(record(), PdV<DtChapterMode>(PdChapterMode_e::kTrue));
    // Absorbs the chapter mode into the baseline, so the comment is the only change left and
    // stands at the front of the list.
    baseline = record();
    SetBytes(record(), "PIComment", "Proof");
    EXPECT_EQ(Entries().front().second, "Proof");
}

TEST_F(FeatureInfo, ByteArraysCompareWholeFields) {
    for (char const* setting : {"ChapterPages", "PageSpecificTrays"}) {
        PdCoreDataMember const& member = Member(setting);
        record() = baseline;
        // Flipping one bit makes the last byte differ from the baseline whatever it held, so a
        // comparison that stopped short of the field's end would miss it.
        PdGetMemberBytes(record(), member)[member.size - 1] ^= 1;
        EXPECT_TRUE(
            IsFeatureInfoChanged(member, member.trait(record()), baseline, app.GetUiState()))
            << setting;
        app.GetUiState().Hide(member.trait(record()));
        EXPECT_FALSE(
            IsFeatureInfoChanged(member, member.trait(record()), baseline, app.GetUiState()))
            << setting;
        // The setting hidden in this round must not stay hidden for the checks that follow.
        app.GetUiState().Clear();
    }
    record() = baseline;
    // This overload takes the typed member from the record and needs no member description. It is
    // tried once with equal records and once with a changed value.
    EXPECT_FALSE(IsFeatureInfoChanged(record().Member<DtDuplex>(), baseline, app.GetUiState()));
    Set(record(), PdV<DtDuplex>(PdDuplex_e::kFalse));
    EXPECT_TRUE(IsFeatureInfoChanged(record().Member<DtDuplex>(), baseline, app.GetUiState()));
}

TEST_F(FeatureInfo, ColorConfigurationPresets) {
    PdColorProfileData preset;
    preset.InitColorPreset(3, 0, "Studio");
    app.GetColorProfiles().push_back(preset);
    // The baseline holds a value that none of the rows uses, so each row counts as a change and an
    // empty result is due to the stored text itself.
    SetBytes(baseline, "ColorConfigurationPresets", "7");
    struct Case {
        char const* stored;
        std::vector<PdFeatureInfoEntry> entries;
    };
    // The field holds either the name of an option or the number of a preset. "3" finds the preset
    // added above and shows its name, "4" finds none, and an empty text is dropped, where an
    // emptied e-mail address would be listed.
    Case const kCases[] = {
        {"NoSet", {{"Color Configuration", "No Setting"}}},
        {"OFF", {{"Color Configuration", "No Setting"}}},
        {"DEVICE", {{"Color Configuration", "Image Controller Default"}}},
        {"PrinterDefault", {}},  // the option's name does not fit the field
        {"3", {{"Color Configuration", "Studio"}}},
        {"4", {}},
        {"", {}},
    };
    std::string const label =
        Utf8(GetFeatureInfoLabel(Member("ColorConfigurationPresets"), kEnglish));
    for (Case const& c : kCases) {
        SetBytes(record(), "ColorConfigurationPresets", c.stored);
        std::vector<PdFeatureInfoEntry> expected = c.entries;
        for (PdFeatureInfoEntry& entry : expected) entry.first = label;
        PdFeatureInfoEntries const entries = Entries();
        EXPECT_EQ(std::vector<PdFeatureInfoEntry>(entries.begin(), entries.end()), expected)
            << c.stored;
    }
}

TEST_F(FeatureInfo, PageRepetition) {
    Set(record(), PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn));
    Set(record(), PdV<DtPageSpecificRepeatToPage>(7));
    EXPECT_EQ(Entries(), PdFeatureInfoEntries({{"Repeat Pages", "1 to 7"}}));
    // From here on the mode is on in both records, so the next change concerns the last page
    // alone.
    baseline = record();
    Set(record(), PdV<DtPageSpecificRepeatToPage>(9));
    EXPECT_TRUE(Entries().empty()) << "the last page alone has no label";
    // With the mode off the entry shows the option's text and no page range, although the last
    // page still differs, 9 against 7.
    Set(record(), PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOff));
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries().front().second,
              Utf8(LocalizeFeature(kEnglish, gc_dfPageSpecificRepeatMode.options[0].labelId)));
}

// Settings whose step does nothing or whose definition has no label never give an entry.
TEST_F(FeatureInfo, SettingsNeverListed) {
    std::size_t checked = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdFeatureInfoStep const& step = PdGetFeatureInfoSteps()[member.index - kPdFirstMemberIndex];
        bool const nothing = step.kind == PdFeatureInfoStep_e::Nothing;
        // An empty label does not by itself silence special steps and the second halves of pairs:
        // a second half is listed with an empty label as a continuation. They are therefore not
        // counted as unlabelled here.
        bool const noLabel = GetFeatureInfoLabel(member, kEnglish).empty() &&
                             step.kind != PdFeatureInfoStep_e::Special &&
                             step.kind != PdFeatureInfoStep_e::PairSecond;
        // UserAuthenticationServer is included by name, whatever its step and label say.
        if (!nothing && !noLabel && member.name != std::string("UserAuthenticationServer"))
            continue;
        // Two changed values are tried per setting. Numbers move 1 and 2 away from the baseline
        // and may go past the options; texts and byte arrays become "1" and then "Zz".
        for (long long const delta : {1, 2}) {
            record() = baseline;
            if (member.storage == PdStorage_e::T || member.storage == PdStorage_e::B)
                SetBytes(record(), member.name, delta == 1 ? "1" : "Zz");
            else
                PdSetMemberNumber(record(), member, PdGetMemberNumber(baseline, member) + delta);
            EXPECT_TRUE(Entries().empty()) << member.name << " +" << delta;
        }
        ++checked;
    }
    // The exact total, 208, keeps the loop from silently skipping settings. It has to be adjusted
    // when a change of steps or labels alters how many settings can never be listed.
    EXPECT_EQ(checked, 97u + 110u + 1u);
}

// The settings are changed out of order to show that the list follows the record and not the order
// of writing. Seven changes give six entries, as the step of WeightUnitTray1 does nothing, and
// entries with the same label stay separate instead of being merged.
TEST_F(FeatureInfo, SameLabelTwiceAndRecordOrder) {
    Set(record(), PdV<DtZoom>(150));
    Set(record(), PdV<DtWeightUnitPITray2>(PdWeightUnitPITray2_e::kKg1));
    Set(record(), PdV<DtWeightUnitPITray1>(PdWeightUnitPITray1_e::kKg1));
    Set(record(), PdV<DtInputSlot>(PdInputSlot_e::kTray2));
    Set(record(), PdV<DtWeightUnitTray1>(PdWeightUnitTray1_e::kKg1));
    SetBytes(record(), "UserAuthenticationPassword", "a");
    SetBytes(record(), "AccountTrackPassword", "b");
    std::vector<std::string> labels;
    for (PdFeatureInfoEntry const& entry : Entries()) labels.push_back(entry.first);
    EXPECT_EQ(labels, (std::vector<std::string>{"Paper Tray", "Zoom", "Weight Unit", "Weight Unit",
                                                "Password", "Password"}));
}

TEST_F(FeatureInfo, MeasurementUnits) {
    Set(record(), PdV<DtCreasePosition1Value>(80000));
    // Both sides are set, so the zoom differs whatever its default is.
    Set(record(), PdV<DtZoom>(100));
    Set(baseline, PdV<DtZoom>(90));
    SetBytes(record(), "PIComment", "Note");
    PdFeatureInfoEntries const metric = Entries();
    app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kImperial);
    PdFeatureInfoEntries const imperial = Entries();
    EXPECT_EQ(metric, PdFeatureInfoEntries({{"Zoom", "100 % [1…1000]"},
                                            {"Crease Position (1)", "8.0 mm [7.0…290.0]"},
                                            {"Comment", "Note"}}));
    ASSERT_EQ(imperial.size(), 3u);
    EXPECT_EQ(imperial.front(), metric.front()) << "a count is never converted";
    // 8.0 mm is 0.315 inch and rounds to 0.32. The upper limit, 290.0 divided by 25.4, is 11.417
    // and is shown as 11.41 and not 11.42, so the printed limit does not exceed the real one.
    EXPECT_EQ(std::next(imperial.begin())->second, "0.32 inch [0.28…11.41]");
    EXPECT_EQ(imperial.back(), metric.back()) << "texts are the same in every unit";
}

// Every language reports the same settings; only the texts differ.
TEST_F(FeatureInfo, EveryLanguage) {
    // An index whose profile the application does not hold gives no entry, as PaperProfileSteps
    // shows, so the profiles are added before the list is built.
    PdAddDifferingProfiles(app);
    record() = PdEverySettingDiffers(baseline);
    PdFeatureInfoEntries const english = Entries();
    ASSERT_GT(english.size(), 200u);
    // English itself must not fall into this range: compared with itself it would match every
    // label and break the limit at the end of the loop.
    for (int language = 1; language <= PdLanguage_Japanese; ++language) {
        PdFeatureInfoEntries const other = Entries(static_cast<PdLanguage_e>(language));
        EXPECT_EQ(other.size(), english.size()) << language;
        std::size_t same = 0;
        auto at = english.begin();
        // Entries are paired by position, which is meaningful because the list follows the record
        // in every language. Some labels may be spelt alike in two languages, so up to a quarter
        // is tolerated: of 240 entries, fewer than 60 may agree.
        for (PdFeatureInfoEntry const& entry : other) same += (at++)->first == entry.first;
        EXPECT_LT(same, english.size() / 4) << "labels in language " << language;
    }
}

// The reviewed entries of a record in which every setting differs from the baseline, with
// nothing disabled or hidden: every labelled setting is listed, in record order.
TEST_F(FeatureInfo, EverySettingDiffersGolden) {
    PdAddDifferingProfiles(app);
    record() = PdEverySettingDiffers(baseline);
    PdFeatureInfoEntries const entries = Entries();
    // One line per entry, label and value parted by a tab. A continuation therefore starts with
    // the tab, since its label is empty.
    std::ostringstream actual;
    for (PdFeatureInfoEntry const& entry : entries)
        actual << entry.first << '\t' << entry.second << '\n';
    // The environment variable gives the root of the source tree; without it the path is taken
    // from the working directory, so the test must then be started at that root.
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    std::ifstream file(std::string(source != nullptr ? source : ".") +
                       "/app/testdata/feature_info_every_setting.txt");
    ASSERT_TRUE(file) << "golden file missing";
    std::ostringstream golden;
    golden << file.rdbuf();
    // Compares the whole text at once, so a changed order, a missing entry or different wording
    // all fail here.
    EXPECT_EQ(actual.str(), golden.str());

    PdFeatureInfoEntries fromGolden;
    std::istringstream lines(golden.str());
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first tab, so a label may not contain one while a value could. A line
        // without a tab, such as the rest of a value with a line break in it, stops the test.
        std::size_t const tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        fromGolden.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    std::string const text = EncodeFeatureInfoString(entries);
    // Encoding the entries read back from the golden text must give the same string, which
    // confirms that the line format loses nothing of them.
    EXPECT_EQ(text, EncodeFeatureInfoString(fromGolden));
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) {
        // The payload is upper-case hexadecimal, but the header JSIV needs letters beyond F, so
        // all of A to Z is allowed. The cast is needed because isdigit is undefined for negative
        // values, which a plain char can have.
        return ch == ';' || ch == '=' || std::isdigit(static_cast<unsigned char>(ch)) ||
               (ch >= 'A' && ch <= 'Z');
    }));
}

}  // namespace
