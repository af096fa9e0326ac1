// The labels and value texts of the feature-info entries, with the real definitions and
// localisation table.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "app/feature_info_texts.h"
#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/defaults.h"
#include "core/model/member_by_name.h"
#include "core/model/testing/case_value.h"

namespace {

// The expected texts in the tables below are US English, so this default of Label and Value must
// stay in step with them.
constexpr PdLanguage_e kTextsLanguage = PdLanguage_USEnglish;
// The UTF-8 form of U+2714, the character GetCheckMarkText(0) builds. The cross below is U+2718,
// so the two differ in the last byte alone.
constexpr char kCheckMark[] = "\xE2\x9C\x94";
constexpr char kCrossMark[] = "\xE2\x9C\x98";

// Looks a setting up by its name. ADD_FAILURE records the failure without leaving the test, so an
// unknown name still needs a valid reference to return. The first member serves for that, and
// later mismatches in the same case then concern that setting and not the one named.
PdCoreDataMember const& SettingNamed(char const* name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    if (member == nullptr) ADD_FAILURE() << "no setting " << name;
    return member != nullptr ? *member : PdGetCoreDataMembers().front();
}

// Converts to UTF-8 so that a label compares directly with a plain char literal and prints
// readably in a failure message.
std::string Label(char const* name, PdLanguage_e language = kTextsLanguage) {
    return GetFeatureInfoLabel(SettingNamed(name), language).utf8_string();
}

// The record comes first because the other arguments mostly keep their defaults. The unit only
// makes a difference for numeric settings, as the other kinds of value never look at it.
std::string Value(PdCoreData const& record, char const* name,
                  PdMeasureUnit_e unit = PdMeasureUnit_e::kMetric,
                  PdLanguage_e language = kTextsLanguage) {
    return GetFeatureInfoValueText(SettingNamed(name), language, unit, record).utf8_string();
}

// The record with one numeric or enumerated setting set.
PdCoreData With(PdCaseValue const& value, PdCoreData record = PdGetCoreDefaults()) {
    // The record is a copy, so the shared defaults stay untouched and calls can be nested: With(a,
    // With(b)) holds both settings. The number is stored without a check against the options here,
    // which lets cases store values such as 255 for an input slot.
    PdSetMemberNumber(record, value.Member(), value.Number());
    return record;
}

// The record with one text or block setting holding `bytes`, zero behind.
PdCoreData WithBytes(char const* name, std::string const& bytes,
                     PdCoreData record = PdGetCoreDefaults()) {
    // The field's width comes from the member, and both the clearing and the copying are bounded
    // by it.
    PdCoreDataMember const& member = SettingNamed(name);
    unsigned char* field = PdGetMemberBytes(record, member);
    // Without clearing the whole field first, a short text could be followed by what the default
    // record held there.
    std::memset(field, 0, member.size);
    // Bytes beyond the field are cut off. Text as long as the field or longer leaves no zero byte
    // behind, the state TextFillingItsField relies on.
    std::memcpy(field, bytes.data(), std::min<std::size_t>(bytes.size(), member.size));
    return record;
}

// Covers the three outcomes of the lookup: a counterpart exists, none exists, and there is no text
// id to start from. Checking the key as well as the inequality makes sure the id found belongs to
// the same setting.
TEST(FeatureInfoTexts, CustomizedTextIds) {
    unsigned long const frequency = gc_dfScreenFreqCyan.labelId;
    unsigned long const customized = GetCustomizedTextId(frequency);
    EXPECT_NE(customized, frequency);
    EXPECT_STREQ(GetLocalizationKey(customized), L"L10N_CUSTOMIZED_LBL_SCREENFREQCYAN");
    EXPECT_EQ(GetCustomizedTextId(gc_dfDuplex.labelId), gc_dfDuplex.labelId) << "none: the id";
    EXPECT_EQ(GetCustomizedTextId(kPdNoLocalizationId), kPdNoLocalizationId);
}

// The argument selects a mark and is not a truth value: 0 gives the check mark. Callers that hold
// a setting's value therefore swap it, so a stored 1 asks for mark 0.
TEST(FeatureInfoTexts, CheckMarks) {
    EXPECT_EQ(GetCheckMarkText(0).utf8_string(), kCheckMark);
    EXPECT_EQ(GetCheckMarkText(1).utf8_string(), kCrossMark);
    EXPECT_TRUE(GetCheckMarkText(2).empty());
    EXPECT_TRUE(GetCheckMarkText(UINT_MAX).empty());
}

// Pins text ids written as numbers to their keys. If the localisation table were renumbered, such
// a number would quietly pick another text, and this test would name the id concerned.
TEST(FeatureInfoTexts, TextIdsOfTheFixedTexts) {
    struct Case {
        unsigned long id;
        wchar_t const* key;
    };
    Case const kCases[] = {
        {814, L"L10N_LBL_PAGESPECIFICTRAYS"},
        {955, L"L10N_LBL_PAGESPECIFICTABS"},
        {1029, L"L10N_LBL_GUTTERUNIT"},
        {1030, L"L10N_LBL_GUTTERUNITINCH"},
        {1008, L"L10N_LBL_CREEPUNIT"},
        {1014, L"L10N_LBL_CREEPUNITINCH"},
        {1009, L"L10N_LBL_CREEPUNITHP"},
        {1015, L"L10N_LBL_CREEPUNITINCHHP"},
        {1097, L"L10N_LBL_PERFECTBINDPAPERSIZE"},
    };
    // EXPECT_STREQ compares the characters of the wide strings. EXPECT_EQ would compare the two
    // pointers.
    for (Case const& c : kCases) EXPECT_STREQ(GetLocalizationKey(c.id), c.key) << c.id;
    // The definitions of the page interval and the creep must name the same unit texts as the
    // table above, separately for metric and imperial.
    EXPECT_EQ(gc_dfGutter.control.metric.unitLabelId, 1029u);
    EXPECT_EQ(gc_dfGutter.control.imperial.unitLabelId, 1030u);
    EXPECT_EQ(gc_dfCreep.control.metric.unitLabelId, 1008u);
    EXPECT_EQ(gc_dfCreep.control.imperial.unitLabelId, 1014u);
}

// Checks the finished label, after the customised text and the group in parentheses have been
// applied, for settings with a group, without one and without any label.
TEST(FeatureInfoTexts, Labels) {
    struct Case {
        char const* setting;
        char const* label;
    };
    // "Crease Position (1)" is a customised text that already says everything, so no group is put
    // in front of it. "(Front Cover Tray) Print" shows why the group matters: the back cover has a
    // "Print" of its own. The last rows expect an empty label.
    Case const kCases[] = {
        {"InputSlot", "Paper Tray"},
        {"Duplex", "2-Sided"},
        {"ScreenFreqCyan", "(Screen Frequency) Cyan"},
        {"CyanMapping", "(2-Color Printing) Cyan"},
        {"PIJobName", "(Printed Items) Job Name"},
        {"CreasePosition1Value", "Crease Position (1)"},
        {"WaitModePassword", "(Secure Print) Password"},
        {"FrontCoverPrinted", "(Front Cover Tray) Print"},
        {"FrontCoverGlossy", "(Front Cover Tray) Glossy"},
        {"BackCoverPrinted", "(Back Cover Tray) Print"},
        {"BackCoverGlossy", "(Back Cover Tray) Glossy"},
        {"PerfectBindGlossy", "(Cover Print Mode) Glossy"},
        {"CreepInputUnit", "Creep Adjustment"},
        {"PerfectBindPaperSize", "Cover Size"},
        {"HorizontalShift", "Right"},
        {"Zoom", "Zoom"},
        {"TrimLineWidth", "Line Width"},
        {"PageNumberingStartPage", "Starting Page"},
        {"Gutter", "Page Interval"},
        {"RGBDeviceLinkProfileImage", "(RGB Device Link) Image"},
        {"ToneCurveTextGraphics", "(Tone Curve) Text/Graphics"},
        {"RGBSourceProfile", "RGB Source Profile"},
        {"DestinationProfile", "Printer Profile"},
        {"SendEMailAddress", "to"},
        {"WeightUnitPITray1", "Weight Unit"},
        {"AccountTrackPassword", "Password"},
        {"PageSpecificRepeatMode", "Repeat Pages"},
        {"MainPaperProfileIndex", "Paper Profile"},
        {"TargetPaperSize", "Paper Size"},
        {"PageSizeType", ""},
        {"CustomPageSizeWidth", ""},
        {"PageSpecificRepeatToPage", ""},
        {"CoreDataLoadedFromPdUi", ""},
    };
    for (Case const& c : kCases) EXPECT_EQ(Label(c.setting), c.label) << c.setting;
}

// Shows that the language reaches both the label and the group in front of it, as in "(Linéature)
// Cyan".
TEST(FeatureInfoTexts, LabelsInOtherLanguages) {
    EXPECT_EQ(Label("Duplex", PdLanguage_French), "Recto verso");
    EXPECT_EQ(Label("ScreenFreqCyan", PdLanguage_French), "(Linéature) Cyan");
    EXPECT_EQ(Label("Duplex", PdLanguage_Japanese), "両面");
    std::string const group = Label("FrontCoverPrinted", PdLanguage_German);
    EXPECT_EQ(group.front(), '(') << "the group's label in front in every language: " << group;
    // The German text has to differ from the US English one, which rules out that the language was
    // ignored. The German wording itself is not fixed here.
    EXPECT_NE(group, Label("FrontCoverPrinted"));
}

// Every setting's label is there in all nine languages or in none, so every language reports
// the same settings.
TEST(FeatureInfoTexts, LabelsInAllLanguagesOrNone) {
    // Walks the members themselves and not a list of names, so a newly added setting is covered
    // without a change here.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        // US English is the reference, and only the presence of a label is compared. A setting
        // without a label in any language passes.
        bool const english = !GetFeatureInfoLabel(member, kTextsLanguage).empty();
        // Languages are walked as numbers up to PdLanguage_Japanese, so one numbered after it
        // would need this bound raised.
        for (int language = 1; language <= PdLanguage_Japanese; ++language)
            EXPECT_EQ(!GetFeatureInfoLabel(member, static_cast<PdLanguage_e>(language)).empty(),
                      english)
                << member.name << " in language " << language;
    }
}

// Covers option lookup inside, at and beyond the end of a setting's options, and the step from a
// missing option label to a mark.
TEST(FeatureInfoTexts, EnumeratedValues) {
    struct Case {
        char const* name;
        // Carries the setting together with its number, so a row cannot set one setting and read
        // another.
        PdCaseValue value;
        char const* text;
    };
    // The duplex setting has two options: a stored 1 gives the check mark, 0 the cross, and 2
    // fails the test against the option count and gives an empty text. The date style's kNone has
    // no label either, but with six options it stays empty, since marks are reserved for settings
    // with exactly two.
    Case const kCases[] = {
        {"an option's label", PdV<DtInputSlot>(PdInputSlot_e::kTray1), "Tray 1"},
        {"two options without labels: 1 checked", PdV<DtDuplex>(PdDuplex_e::kTrue), kCheckMark},
        {"two options without labels: 0 crossed", PdV<DtDuplex>(PdDuplex_e::kFalse), kCrossMark},
        {"a two-option setting holding 2", PdCaseValue::OfStoredNumber<DtDuplex>(2), ""},
        {"at the option count", PdCaseValue::OfStoredNumber<DtOrientation>(2), ""},
        {"an option without a label among six", PdV<DtDateStyle>(PdDateStyle_e::kNone), ""},
        {"far beyond the options", PdCaseValue::OfStoredNumber<DtInputSlot>(255), ""},
        {"the paper-profile index names only 0",
         PdV<DtMainPaperProfileIndex>(PdMainPaperProfileIndex_e::kNone), "No Setting"},
        {"a profile's index has no option text",
         PdCaseValue::OfStoredNumber<DtMainPaperProfileIndex>(7), ""},
        {"the creep's input unit", PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets),
         "Whole Offset"},
        {"repetition to a page", PdV<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_e::kOn),
         "1 to"},
        {"the target size's custom value has no option",
         PdV<DtTargetPaperSize>(kCustomTargetPaperSize), ""},
    };
    // Each row starts from the default record again, so no row sees a value set by an earlier one.
    for (Case const& c : kCases) EXPECT_EQ(Value(With(c.value), c.value.Name()), c.text) << c.name;
}

// The settings whose definitions have a label and two options without option labels.
TEST(FeatureInfoTexts, CheckMarkSettings) {
    // The names are written out and not derived from the definitions. A listed setting that gains
    // an option label or a third option therefore fails here, where a derived list would just
    // leave it out.
    char const* const kSettings[] = {"Duplex",
                                     "MixedSize",
                                     "ScaleToFit",
                                     "FullBleed",
                                     "Rotate180",
                                     "BookletBlankInsertion",
                                     "RingBinding",
                                     "FaceUp",
                                     "NTo1",
                                     "Pile",
                                     "ThirdPartyFinisherMode",
                                     "Trim",
                                     "SquareFold",
                                     "FrontCoverPrinted",
                                     "FrontCoverGlossy",
                                     "BackCoverPrinted",
                                     "BackCoverGlossy",
                                     "PerfectBindGlossy",
                                     "PerfectBindTrim",
                                     "PerfectBindDuplex",
                                     "PerfectBindSlit",
                                     "ChapterMode",
                                     "CyanMapping",
                                     "MagentaMapping",
                                     "YellowMapping",
                                     "BlackMapping",
                                     "Separation",
                                     "BackgroundTransparency",
                                     "PIDateTime",
                                     "PIJobName",
                                     "PIUserName",
                                     "PILastCalDate",
                                     "PIPrinterAndDeviceName",
                                     "PIRGBProcess",
                                     "PICMYKProcess",
                                     "PIToneCurve",
                                     "PISpotColor",
                                     "PIAltColor",
                                     "PIPureBlack",
                                     "PIBlackOverprint",
                                     "PIRomVersion",
                                     "PIScreen",
                                     "PITonerSave",
                                     "PIDocumentId",
                                     "PIPdfCreationDate",
                                     "PaperSimulation",
                                     "PaperTypeLink",
                                     "UseColorConfigurationSettings",
                                     "BlackOverprint",
                                     "SpotColor",
                                     "AlternativeColor",
                                     "UseEmbeddedProfileRgb",
                                     "UseEmbeddedProfileCmyk",
                                     "RGBSimulation",
                                     "PdfxOutputIntent",
                                     "Thinning",
                                     "Smoothing",
                                     "Enhancement",
                                     "AutoTrapping",
                                     "BlurPrevention",
                                     "DotLineEmphasis",
                                     "UseCieColor",
                                     "Glossy",
                                     "CutMarkDuplex",
                                     "TrimUsePdfTrimBox",
                                     "DatePrintOnOutside",
                                     "PageNumberingPrintOnOutside",
                                     "SetNumberingPrintOnOutside",
                                     "AccountTrack",
                                     "EncryptPdf",
                                     "AddShowpage",
                                     "UserAuthenticationPublic",
                                     "BookletSplitting",
                                     "DivideOutput",
                                     "OffsetCopies",
                                     "OffsetPages",
                                     "UsePdfVt2FilePath"};
    for (char const* setting : kSettings) {
        // Names the setting in each failure of this pass, as the assertions below do not mention
        // it.
        SCOPED_TRACE(setting);
        EXPECT_FALSE(Label(setting).empty());
        PdCoreDataMember const& member = SettingNamed(setting);
        EXPECT_EQ(Value(With(PdCaseValue::OfWalked(member, 1)), setting), kCheckMark);
        EXPECT_EQ(Value(With(PdCaseValue::OfWalked(member, 0)), setting), kCrossMark);
        // With two options, the valid values are 0 and 1. A stored 2 must give no mark at all,
        // because either mark would pass it off as on or off.
        EXPECT_EQ(Value(With(PdCaseValue::OfWalked(member, 2)), setting), "");
    }
}

// Covers lengths, which follow the measure unit, and counts, which ignore it, together with
// settings that have no unit text or no control.
TEST(FeatureInfoTexts, NumericValues) {
    struct Case {
        char const* name;
        PdCaseValue value;
        PdMeasureUnit_e unit;
        char const* text;
    };
    // Lengths are stored in ten-thousandths of a millimetre: 70000 / 10000 gives "7.0", and 7.0 /
    // 25.4 = 0.2756 is rounded to "0.28" inch. The line width is a count in tenths, so 3 gives
    // "0.3". The range in brackets belongs to the unit text, so a setting without unit text shows
    // the bare number.
    Case const kCases[] = {
        {"metric length", PdV<DtCreasePosition1Value>(70000), PdMeasureUnit_e::kMetric,
         "7.0 mm [7.0…290.0]"},
        {"inch length, rounded", PdV<DtCreasePosition1Value>(70000), PdMeasureUnit_e::kImperial,
         "0.28 inch [0.28…11.41]"},
        {"negative length", PdV<DtHorizontalShift>(-125000), PdMeasureUnit_e::kMetric,
         "-12.5 mm [-250…250]"},
        {"count, metric", PdV<DtZoom>(100), PdMeasureUnit_e::kMetric, "100 % [1…1000]"},
        {"count, never in inches", PdV<DtZoom>(100), PdMeasureUnit_e::kImperial, "100 % [1…1000]"},
        {"count with a decimal", PdV<DtTrimLineWidth>(3), PdMeasureUnit_e::kMetric,
         "0.3 pt [0.1…0.5]"},
        {"count without unit text", PdV<DtPageNumberingStartPage>(12), PdMeasureUnit_e::kMetric,
         "12"},
        {"count without unit text, inches", PdV<DtPageNumberingStartPage>(12),
         PdMeasureUnit_e::kImperial, "12"},
        {"repeat-to page", PdV<DtPageSpecificRepeatToPage>(7), PdMeasureUnit_e::kMetric, "7"},
        {"no control", PdV<DtCustomPageSizeWidth>(2100000), PdMeasureUnit_e::kMetric, ""},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(Value(With(c.value), c.value.Name(), c.unit), c.text) << c.name;
}

// Decimals and unit texts of the page interval and the creep follow other settings.
TEST(FeatureInfoTexts, GutterAndCreep) {
    // `other` is the setting that decides the decimals: the imposition quality for the page
    // interval, the input unit for the creep.
    struct Case {
        char const* name;
        PdCaseValue value;
        PdCaseValue other;
        PdMeasureUnit_e unit;
        char const* text;
    };
    // High precision and creep per sheet each add one decimal. 15000 is 1.5 mm, shown as "1.5" or
    // "1.50". In inches it is 0.05906, shown as "0.06" or "0.059". The sign survives the
    // conversion: -254000 is -25.4 mm and gives "-1.00".
    Case const kCases[] = {
        {"gutter, normal quality", PdV<DtGutter>(15000),
         PdV<DtImposQuality>(PdImposQuality_e::kNormal), PdMeasureUnit_e::kMetric,
         "1.5 mm / Sheet [-250.0…250.0]"},
        {"gutter, high precision", PdV<DtGutter>(15000),
         PdV<DtImposQuality>(PdImposQuality_e::kHigh), PdMeasureUnit_e::kMetric, "1.50 "},
        {"gutter, negative, inches", PdV<DtGutter>(-254000),
         PdV<DtImposQuality>(PdImposQuality_e::kNormal), PdMeasureUnit_e::kImperial, "-1.00 "},
        {"gutter, high precision inches", PdV<DtGutter>(254000),
         PdV<DtImposQuality>(PdImposQuality_e::kHigh), PdMeasureUnit_e::kImperial, "1.000 "},
        {"creep over all sheets", PdV<DtCreep>(15000),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), PdMeasureUnit_e::kMetric,
         "1.5 mm / Side [0.0…50.0]"},
        {"creep per sheet", PdV<DtCreep>(15000),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet), PdMeasureUnit_e::kMetric,
         "1.50 mm / Side [0.00…5.00]"},
        {"creep over all sheets, inches", PdV<DtCreep>(15000),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets), PdMeasureUnit_e::kImperial,
         "0.06 "},
        {"creep per sheet, inches", PdV<DtCreep>(15000),
         PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet), PdMeasureUnit_e::kImperial,
         "0.059 "},
    };
    for (Case const& c : kCases) {
        // The inner call sets the value under test and the outer one the setting that governs it.
        // Both have to be in the same record, because the formatting reads them together.
        std::string const text = Value(With(c.other, With(c.value)), c.value.Name(), c.unit);
        // Only the beginning is compared, so some rows can leave the unit text open. The blank
        // that ends those rows matters: "1.50 " does not match "1.500", so the number of decimals
        // is still fixed.
        EXPECT_EQ(text.substr(0, std::strlen(c.text)), c.text) << c.name << ": " << text;
    }
    // 254000 is 25.4 mm, exactly one inch, so the three decimals of the creep per sheet come out
    // as "1.000" with no rounding involved.
    PdCoreData const perSheet =
        With(PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet), With(PdV<DtCreep>(254000)));
    std::string const inches = Value(perSheet, "Creep", PdMeasureUnit_e::kImperial);
    // Read from the table and not written out, so the case checks which unit text is chosen
    // whatever its wording. Per sheet it is text 1015, not the 1014 that the creep's definition
    // names.
    std::string const unit =
        wxString(LocalizeFeature(kTextsLanguage, 1015)).utf8_string();  // L10N_LBL_CREEPUNITINCHHP
    EXPECT_EQ(inches, "1.000 " + unit);
}

// The extremes of every storage type, far outside every range, never overflow.
TEST(FeatureInfoTexts, RangeValueTextAtTheExtremes) {
    // These options give one decimal in millimetres, two in inches and no unit text, so each
    // expected text below ends with its last digit.
    PdRangeOptions const options =
        PdRangeOptions::Measuring(PdNoLabelId, 1, 1, 1, PdNoLabelId, 1, 2, 2);
    struct Case {
        char const* name;
        // Formatted while the table is built, since the rows use different instantiations of the
        // template. USHRT_MAX has type int after promotion, so the unsigned short rows must name
        // their type, while UINT_MAX, INT_MIN and INT_MAX deduce the right one.
        wxString text;
        char const* expected;
    };
    // UINT_MAX / 10000 is 429496.7295, shown as "429496.7", and divided by 25.4 it gives
    // "16909.32". For the unsigned short, 65535 / 25.4 is 2580.118, yet "2580.00" is expected: the
    // inch value is a whole number again before the value factor divides it. With a factor of 1,
    // no fraction is left to show.
    Case const kCases[] = {
        {"unsigned int, largest",
         FormatRangeValueText(kTextsLanguage, false, UINT_MAX, 10000, options), "429496.7"},
        {"unsigned int, largest, inches",
         FormatRangeValueText(kTextsLanguage, true, UINT_MAX, 10000, options), "16909.32"},
        {"unsigned short, largest",
         FormatRangeValueText<unsigned short>(kTextsLanguage, false, USHRT_MAX, 1, options),
         "65535.0"},
        {"unsigned short, largest, inches",
         FormatRangeValueText<unsigned short>(kTextsLanguage, true, USHRT_MAX, 1, options),
         "2580.00"},
        {"int, smallest", FormatRangeValueText(kTextsLanguage, false, INT_MIN, 10000, options),
         "-214748.4"},
        {"int, smallest, inches",
         FormatRangeValueText(kTextsLanguage, true, INT_MIN, 10000, options), "-8454.66"},
        {"int, largest", FormatRangeValueText(kTextsLanguage, false, INT_MAX, 10000, options),
         "214748.4"},
        {"int, largest, inches",
         FormatRangeValueText(kTextsLanguage, true, INT_MAX, 10000, options), "8454.66"},
        {"a value factor of 0 counts as 1",
         FormatRangeValueText(kTextsLanguage, false, 5u, 0, options), "5.0"},
    };
    for (Case const& c : kCases) EXPECT_EQ(c.text.utf8_string(), c.expected) << c.name;
}

// Covers plain texts, profile names and passwords, which share the same kind of storage but are
// shown in three different ways.
TEST(FeatureInfoTexts, TextValues) {
    struct Case {
        char const* name;
        char const* setting;
        // A std::string can hold zero bytes. The chapter pages use that: five characters, a zero
        // and "99" make the 8 bytes given. Without the length, the constructor would stop at the
        // zero and the bytes behind it would never be tested.
        std::string stored;
        char const* text;
    };
    // One bad byte empties the whole text, so "ab" followed by 0xFF 0xFE does not show "ab".
    // Profile keywords are compared whole and before any decoding: a single 0xFF is a keyword and
    // gives "No Setting", while 0xFF 0xFF matches none, counts as a name and is empty because it
    // is not UTF-8. "OF" is likewise a name, not a short "OFF".
    Case const kCases[] = {
        {"a text as it stands", "SendEMailAddress", "user@example.org", "user@example.org"},
        {"UTF-8 decoded", "PIComment", "Grüße", "Grüße"},
        {"a cleared text", "SendEMailAddress", "", ""},
        {"not UTF-8: empty, never raw bytes", "PIComment", "ab\xFF\xFE", ""},
        {"a cut character: empty", "PIComment", "ab\xC3", ""},
        {"the chapter pages up to the first zero byte", "ChapterPages",
         std::string("1,5-7\0"
                     "99",
                     8),
         "1,5-7"},
        {"profile: the first option's keyword", "RGBDeviceLinkProfileImage", "OFF", "No Setting"},
        {"profile: the second option's keyword", "RGBDeviceLinkProfileImage", "DEVICE",
         "Image Controller Default"},
        {"profile: any other name as itself", "RGBDeviceLinkProfileImage", "Proof 2", "Proof 2"},
        {"profile: a keyword's prefix is a name", "RGBDeviceLinkProfileImage", "OF", "OF"},
        {"profile: the same as the image", "ToneCurveTextGraphics", "_SAMEASIMAGE",
         "Same as Image"},
        {"profile: an empty source profile", "RGBSourceProfile", "", "No Setting"},
        {"profile: keyword byte 0xFF", "DestinationProfile", "\xFF", "No Setting"},
        {"profile: keyword byte 0xFE", "DestinationProfile", "\xFE", "Image Controller Default"},
        {"profile: a name that is not UTF-8", "DestinationProfile", "\xFF\xFF", ""},
        {"password set", "WaitModePassword", "1234", kCheckMark},
        {"password empty", "WaitModePassword", "", kCrossMark},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(Value(WithBytes(c.setting, c.stored), c.setting), c.text) << c.name;
}

// A field filled to its last byte has no terminator: its whole width is the text.
TEST(FeatureInfoTexts, TextFillingItsField) {
    PdCoreDataMember const& member = SettingNamed("SendEMailAddress");
    // Sized from the member, so the case keeps filling the field exactly if its width changes. A
    // read past the end would show up as extra characters.
    std::string const full(member.size, 'a');
    EXPECT_EQ(Value(WithBytes("SendEMailAddress", full), "SendEMailAddress"), full);
}

// Checks that option labels follow the language while marks do not depend on it.
TEST(FeatureInfoTexts, ValueTextsInOtherLanguages) {
    PdCoreData const record = With(PdV<DtInputSlot>(PdInputSlot_e::kTray1));
    std::string const english = Value(record, "InputSlot");
    for (int language = 1; language <= PdLanguage_Japanese; ++language) {
        std::string const text = Value(record, "InputSlot", PdMeasureUnit_e::kMetric,
                                       static_cast<PdLanguage_e>(language));
        // Wording is left open here; an option without a text in one of the languages would show
        // as an empty value.
        EXPECT_FALSE(text.empty()) << language;
    }
    // A non-empty text could still be the English one, so one language is required to differ.
    EXPECT_NE(Value(record, "InputSlot", PdMeasureUnit_e::kMetric, PdLanguage_Japanese), english);
    // Marks are fixed characters and not entries of the localisation table, hence the same check
    // mark in Korean.
    EXPECT_EQ(Value(With(PdV<DtDuplex>(PdDuplex_e::kTrue)), "Duplex", PdMeasureUnit_e::kMetric,
                    PdLanguage_Korean),
              kCheckMark);
}

}  // namespace
