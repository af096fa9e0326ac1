/*
 * Checks the conversion of a settings record into pairs of PPD keyword and option, along with the
 * keyword validity check and the page size choice. Tests of the conversion start from the default
 * record, change a few members and compare either the sequence of keywords or the options given
 * for one keyword. The expected sequence comes from a text file that is read into a
 * namespace-scope constant before the tests run. Tables of cases build a new record for each row,
 * so no row sees the settings of another.
 */
#include "core/pdl/ppd_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "util/testing/line_diff.h"

namespace {

// Every PPD keyword the converters can produce, in converter order.
std::vector<std::string> const kKeywordOrder =
    TvReadSourceLines("core/pdl/testdata/ppd_keyword_order.txt");

// Drops the options but keeps order and repeats, so a comparison with the result notices a
// missing, doubled or misplaced keyword.
std::vector<std::string> Keywords(PdPpdCodePairs_t const& pairs) {
    std::vector<std::string> keywords;
    for (auto const& pair : pairs) keywords.push_back(pair.first);
    return keywords;
}

// The options the record gives for one keyword, in output order.
std::vector<std::string> OptionsOf(PdCoreData const& record, std::string const& keyword) {
    PdPpdCodePairs_t pairs;
    // A null list means no restriction: the whole record is converted, unlike with an empty list,
    // which selects nothing.
    PdConvertToPpdCode(record, pairs, nullptr);
    std::vector<std::string> options;
    for (auto const& [key, option] : pairs) {
        // Every match is kept, so comparing with a list of one element also proves that the
        // keyword was not produced twice.
        if (key == keyword) options.push_back(option);
    }
    return options;
}

using Options = std::vector<std::string>;

}  // namespace

TEST(PdConvertToPpdCode, DefaultsGiveEveryKeywordOnceInConverterOrder) {
    // The pair put in beforehand must be gone afterwards: the conversion replaces the contents of
    // the vector and does not append to them.
    PdPpdCodePairs_t pairs = {{"stale", "pair"}};
    PdConvertToPpdCode(PdGetCoreDefaults(), pairs, nullptr);
    // Stops here when the list is empty, since a comparison with an empty list would say nothing
    // useful about the converter.
    ASSERT_FALSE(kKeywordOrder.empty()) << "the golden file is missing";
    EXPECT_EQ(Keywords(pairs), kKeywordOrder);
    for (auto const& [keyword, option] : pairs) {
        EXPECT_FALSE(option.empty()) << keyword;
    }
}

// The same vector serves every call, so each step that expects no pairs after a step that produced
// some also shows that old results are cleared.
TEST(PdConvertToPpdCode, TraitListRestrictsToItsOwnRecordsMembers) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(1);
    // The copy holds equal values but has members of its own, which lets the test tell matching by
    // identity from matching by value.
    PdCoreData other = record;
    PdPpdCodePairs_t pairs;

    // An empty list is a restriction to nothing, not a request for the whole record.
    std::list<PdDataTraitReference> const empty;
    PdConvertToPpdCode(record, pairs, &empty);
    EXPECT_TRUE(pairs.empty());

    std::list<PdDataTraitReference> const duplex = {record.Member<DtDuplex>()};
    PdConvertToPpdCode(record, pairs, &duplex);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, "VUDuplex");

    // The list refers to the duplex member of the first record. The copy has the same duplex
    // value, yet gives no pair, because its own member is not in the list.
    PdConvertToPpdCode(other, pairs, &duplex);
    EXPECT_TRUE(pairs.empty()) << "a list of another record matches nothing";

    // Listing a setting does not force a pair: the number of copies and the page size produce none
    // even when named.
    std::list<PdDataTraitReference> const noPpd = {record.Member<DtNumCopies>(),
                                                   record.Member<DtPageSize>()};
    PdConvertToPpdCode(record, pairs, &noPpd);
    EXPECT_TRUE(pairs.empty());

    // The offset pair is made from two settings, copies and pages; naming only one of them is
    // enough to get it.
    std::list<PdDataTraitReference> const offset = {record.Member<DtOffsetPages>()};
    PdConvertToPpdCode(record, pairs, &offset);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, "VUOffset");

    // One setting can feed two keywords. Both pairs appear, printer name first, so callers must
    // not assume one pair for each listed setting.
    std::list<PdDataTraitReference> const names = {record.Member<DtPIPrinterAndDeviceName>()};
    PdConvertToPpdCode(record, pairs, &names);
    EXPECT_EQ(Keywords(pairs), (std::vector<std::string>{"VUCbSwPrinterName", "VUCbSwModelName"}));
}

// Covers options that depend on a second setting or do not simply follow the stored number. Each
// row sets every member its result depends on when the default might hide the effect, and looks at
// one keyword only.
TEST(PdConvertToPpdCode, SettingsThatDifferFromThePattern) {
    using SetUpRecord = void (*)(PdCoreData&);
    struct Case {
        char const* name;
        SetUpRecord setup;
        char const* keyword;
        Options expected;
    };
    // Numbers past a setting's options are accepted by the record and settled in the conversion:
    // layout 200 comes out as "None", and 7 for the printer and device name switch comes out as
    // "False".
    Case const kCases[] = {
        {"layout beyond its options gives the default",
         [](PdCoreData& r) { r.Member<DtLayout>().SetVal(200); },
         "VULayout",
         {"None"}},
        {"target auto",
         [](PdCoreData& r) { r.Member<DtTargetPaperSize>().SetVal(0); },
         "VUTargetPaperSize",
         {"None"}},
        {"target paper profile without a profile",
         [](PdCoreData& r) {
             // Size 1 asks for the size of the main paper profile, but profile index 0 stands for
             // no profile, so there is no size to name.
             r.Member<DtTargetPaperSize>().SetVal(1);
             r.Member<DtMainPaperProfileIndex>().SetVal(0);
         },
         "VUTargetPaperSize",
         {"None"}},
        {"target paper profile of a custom size",
         [](PdCoreData& r) {
             // A profile is chosen here, so its size counts; 26 is the custom size, which has no
             // named choice for this keyword and gives "None".
             r.Member<DtTargetPaperSize>().SetVal(1);
             r.Member<DtMainPaperProfileIndex>().SetVal(3);
             r.Member<DtMainPaperProfileSize>().SetVal(26);
         },
         "VUTargetPaperSize",
         {"None"}},
        {"target paper profile of A4",
         [](PdCoreData& r) {
             // Differs from the row before only in the profile's size, 1 in place of 26, which
             // shows that the name is taken from the profile.
             r.Member<DtTargetPaperSize>().SetVal(1);
             r.Member<DtMainPaperProfileIndex>().SetVal(3);
             r.Member<DtMainPaperProfileSize>().SetVal(1);
         },
         "VUTargetPaperSize",
         {"A4"}},
        {"one staple with right binding",
         [](PdCoreData& r) {
             // Staple value 3 is a single staple whose side is not stored with it; the binding
             // decides between "1Staple(Right)" for 1 and "1Staple(Left)" for 0.
             r.Member<DtStaple>().SetVal(3);
             r.Member<DtBinding>().SetVal(1);
         },
         "VUStaple",
         {"1Staple(Right)"}},
        {"one staple with left binding",
         [](PdCoreData& r) {
             r.Member<DtStaple>().SetVal(3);
             r.Member<DtBinding>().SetVal(0);
         },
         "VUStaple",
         {"1Staple(Left)"}},
        {"two staples unchanged",
         [](PdCoreData& r) { r.Member<DtStaple>().SetVal(4); },
         "VUStaple",
         {"2Staple"}},
        {"output to a box prints",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().SetVal(4); },
         "VUOutputMethod",
         {"Print"}},
        {"hold unchanged",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().SetVal(2); },
         "VUOutputMethod",
         {"Hold"}},
        {"date style without stamp",
         [](PdCoreData& r) {
             // The style stays stored as 2 while the stamp is off, but the option must be "None".
             // The next row turns the stamp on and the same 2 becomes "Style3".
             r.Member<DtDateStamp>().SetVal(0);
             r.Member<DtDateStyle>().SetVal(2);
         },
         "VUDateStyle",
         {"None"}},
        {"date style with stamp",
         [](PdCoreData& r) {
             r.Member<DtDateStamp>().SetVal(1);
             r.Member<DtDateStyle>().SetVal(2);
         },
         "VUDateStyle",
         {"Style3"}},
        {"custom colour without name",
         [](PdCoreData& r) {
             // Colour 13 is the custom one and is only worth naming together with a colour name;
             // with an empty name the option falls back to "NoSet".
             r.Member<DtMediaColorAuto>().SetVal(13);
             r.Member<DtCustomMediaColorNameAuto>().Set("");
         },
         "VUMediaColor",
         {"NoSet"}},
        {"custom colour with name",
         [](PdCoreData& r) {
             r.Member<DtMediaColorAuto>().SetVal(13);
             r.Member<DtCustomMediaColorNameAuto>().Set("Teal");
         },
         "VUMediaColor",
         {"Custom"}},
        {"profile colour and name",
         [](PdCoreData& r) {
             // With a profile chosen and colour 1, both the colour and its custom name come from
             // the profile. The record's own name "Teal" is set on purpose: if it were used, the
             // result would be "Custom" and not "NoSet".
             r.Member<DtMainPaperProfileIndex>().SetVal(2);
             r.Member<DtMediaColorAuto>().SetVal(1);
             r.Member<DtMainPaperProfileMediaColor>().SetVal(13);
             r.Member<DtMainPaperProfileCustomMediaColorName>().Set("");
             r.Member<DtCustomMediaColorNameAuto>().Set("Teal");
         },
         "VUMediaColor",
         {"NoSet"}},
        {"profile media type",
         [](PdCoreData& r) {
             // Media type 1 defers to the chosen profile, whose type 3 gives "Fine".
             r.Member<DtMainPaperProfileIndex>().SetVal(2);
             r.Member<DtMediaTypeAuto>().SetVal(1);
             r.Member<DtMainPaperProfileMediaType>().SetVal(3);
         },
         "VUMediaType",
         {"Fine"}},
        {"own media type without profile",
         [](PdCoreData& r) {
             // The same type 1 with profile index 0 has no profile to defer to. The profile's
             // leftover type 3 must be ignored, so the option is "Plain" and not "Fine".
             r.Member<DtMainPaperProfileIndex>().SetVal(0);
             r.Member<DtMediaTypeAuto>().SetVal(1);
             r.Member<DtMainPaperProfileMediaType>().SetVal(3);
         },
         "VUMediaType",
         {"Plain"}},
        {"printer and device name on",
         [](PdCoreData& r) { r.Member<DtPIPrinterAndDeviceName>().SetVal(1); },
         "VUCbSwModelName",
         {"True"}},
        {"printer and device name beyond its options",
         [](PdCoreData& r) { r.Member<DtPIPrinterAndDeviceName>().SetVal(7); },
         "VUCbSwPrinterName",
         {"False"}},
        {"offset by copies",
         [](PdCoreData& r) {
             // Either of the two offset settings turns the one option on. Both are set in these
             // three rows, so the result does not hang on a default.
             r.Member<DtOffsetCopies>().SetVal(1);
             r.Member<DtOffsetPages>().SetVal(0);
         },
         "VUOffset",
         {"True"}},
        {"offset by pages",
         [](PdCoreData& r) {
             r.Member<DtOffsetCopies>().SetVal(0);
             r.Member<DtOffsetPages>().SetVal(1);
         },
         "VUOffset",
         {"True"}},
        {"no offset",
         [](PdCoreData& r) {
             r.Member<DtOffsetCopies>().SetVal(0);
             r.Member<DtOffsetPages>().SetVal(0);
         },
         "VUOffset",
         {"False"}},
    };
    for (auto const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        c.setup(record);
        EXPECT_EQ(OptionsOf(record, c.keyword), c.expected) << c.name;
    }
}

// Two number settings with different lists of choices. A listed number is kept, as 20 is for the
// character size; others move to a neighbour in the list, so 7 lines become "5" and 0 lines become
// "1". Beyond the end the last choice holds: 40 and 65535 both give "36".
TEST(PdConvertToPpdCode, NumbersTakeTheNearestListedChoice) {
    struct Case {
        bool jobCharSize;
        unsigned short value;
        char const* expected;
    };
    Case const kCases[] = {
        {false, 7, "5"},  {false, 0, "1"},  {false, 3, "3"},     {true, 3, "4"},
        {true, 40, "36"}, {true, 20, "20"}, {true, 65535, "36"},
    };
    for (auto const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        // The flag picks both the member to set here and the keyword to read below; the two
        // selections must stay in step.
        if (c.jobCharSize) {
            record.Member<DtJobCharSize>().SetVal(c.value);
        } else {
            record.Member<DtNumLines>().SetVal(c.value);
        }
        char const* keyword = c.jobCharSize ? "VUCbJobCharSize" : "VUCbJobInfoLines";
        EXPECT_EQ(OptionsOf(record, keyword), Options{c.expected}) << keyword << " " << c.value;
    }
}

// Sets numbers and texts that have no PPD keyword to values of their own, a negative gutter among
// them. The keyword sequence must stay exactly that of the defaults, so none of them may add,
// remove or move a pair.
TEST(PdConvertToPpdCode, NumbersAndTextsWithoutKeywordGiveNoPair) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    record.Member<DtNumCopies>().SetVal(5);
    record.Member<DtGutter>().SetVal(-30000);
    record.Member<DtRGBSourceProfile>().Set("sRGB");
    record.Member<DtToneCurveImage>().Set("Curve1");
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    EXPECT_EQ(Keywords(pairs), kKeywordOrder);
}

// The length limit is inclusive: 40 characters pass and 41 do not. Slash and colon are refused
// because they separate keyword, translation and value in a PPD line. The last two rows stand just
// above the printable ASCII range, the DEL character and a text with UTF-8 bytes.
TEST(PdIsValidPpdOptionKeyword, OnlyPrintableTokensOfBoundedLength) {
    struct Case {
        std::string text;
        bool valid;
    };
    Case const kCases[] = {
        {"sRGB", true},
        {"Profile_1.icc", true},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {"", false},
        {"two words", false},
        {"a:b", false},
        {"a/b", false},
        {"tab\there", false},
        {"line\r\nbreak", false},
        {"\x7f", false},
        {"caf\xc3\xa9", false},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(PdIsValidPpdOptionKeyword(c.text), c.valid) << c.text;
    }
}

TEST(PdPageSizePpdChoice, TheSizesNameOrTheCustomSizeInPoints) {
    struct Case {
        char const* name;
        unsigned char size;
        unsigned int width;  // 1/10,000 mm
        unsigned int height;
        char const* choice;
    } const kCases[] = {
        {"A3, the first size", 0, 0, 0, "A3"},
        {"Letter", 19, 0, 0, "Letter"},
        {"a name of the PPD's own", 4, 0, 0, "QRB4"},
        {"custom, A4 in points", 26, 2099030, 2970390, "Custom.595.00x842.00"},
        {"custom, 200 x 250 mm", 26, 2000000, 2500000, "Custom.566.93x708.66"},
    };
    for (auto const& c : kCases) {
        // Width and height are set for every row, so a named size is tested with zeros and not
        // with whatever the defaults hold.
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtPageSize>().SetVal(c.size);
        record.Member<DtCustomPageSizeWidth>().SetVal(c.width);
        record.Member<DtCustomPageSizeHeight>().SetVal(c.height);
        EXPECT_EQ(PdPageSizePpdChoice(record), c.choice) << c.name;
    }
}
