/*
 * Checks the exported header text and the order of converter calls behind it. The export tests
 * derive their expected text from the golden default lines: all of them for kind 2, those without
 * a key in kOtherJobKeys for kind 1, and just the kKindFreeKeys lines for other kinds, with the
 * head lines in front. The order tests look at the steps themselves: place, kind, converter name
 * and storage type. The last test passes a call through the two adapter templates to converters
 * that store their arguments in file-wide variables, which it then reads.
 */
#include "core/pdl/pjl_export.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/pdl/pjl_export_order.h"
#include "core/pdl/pjl_golden_test_util.h"

namespace {

// Ends each line with CR LF, the last one too, so results can be joined by plain concatenation. An
// empty list gives an empty text.
std::string Lines(std::vector<std::string> const& lines) {
    std::string text;
    for (auto const& line : lines) text += line + "\r\n";
    return text;
}

// The setting lines of the default record for a job of another kind, in export order.
const std::vector<std::string> kDefaultOtherJobLines = PjlDefaultOtherJobLines();

// The keys that only jobs of another kind than PostScript get.
const std::set<std::string> kOtherJobKeys = {"MEDIASOURCE",
                                             "ROTATE180",
                                             "OUTBIN",
                                             "RINGBINDMODE",
                                             "NTO1",
                                             "PILEMODE",
                                             "TRIM",
                                             "SQUAREFOLD",
                                             "SQUAREFOLDSTRENGTH",
                                             "QRCOLORSELECT",
                                             "CMYKSEPARATION",
                                             "USEPDFXOUTPUTINTENT",
                                             "RESOLUTION",
                                             "OUTLINEPROCESSINGAREA",
                                             "THINNING",
                                             "SMOOTHING",
                                             "OUTLINEENHANCE",
                                             "AUTOTRAPPING",
                                             "PREVENTINGBLUR",
                                             "SLIMLINEEMPHASIS",
                                             "USECIECOLOR",
                                             "GLOSSYMODE",
                                             "USEAPPE",
                                             "PRINTPOSITION",
                                             "EXTFILESEARCH",
                                             "PDFPASSWDRQ",
                                             "QRADDSHOWPAGE",
                                             "MEDIATABTYPE",
                                             "FINISH",
                                             "PUNCH",
                                             "QTY",
                                             "JOBOFFSET",
                                             "FOLDING",
                                             "MEDIATYPE",
                                             "MEDIAWEIGHT",
                                             "MEDIACOLOR",
                                             "MEDIAPREPUNCHED",
                                             "CBCOLORPATCHPRINT",
                                             "CBJOBINFOPRINT",
                                             "DTSTPMODE",
                                             "EXTFILESEARCHDIR"};

// The keys that are written whatever the job kind.
const std::set<std::string> kKindFreeKeys = {"ORIENTATION",
                                             "OUTPUTPAPER",
                                             "FITTOPAPER",
                                             "SLIT",
                                             "SLITPOSITION1",
                                             "SLITPOSITION2",
                                             "BODYSLITPOSITIONOFFSET",
                                             "CREASE",
                                             "MEDIAWEIGHTUNIT",
                                             "HEADERPAGE",
                                             "PERFECTBINDTRAY",
                                             "PERFECTBINDPAPERSIZE",
                                             "TABIMAGESHIFT",
                                             "TWOCLRMAPPING",
                                             "COLORCONFIG",
                                             "SCREEN2",
                                             "SCREEN1",
                                             "IMAGESHIFT",
                                             "PRINTTRIMBOX",
                                             "PAGESTAMP",
                                             "NUMBERING",
                                             "SENDEMAIL",
                                             "TAVROFORMSAVE",
                                             "SPOOL",
                                             "QRCERTSERVTYPE"};

// Skips the nine characters of "@PJL SET " and stops before the first equals sign. In "@PJL SET
// QTY=1" that sign is at index 12, so 12 - 9 = 3 characters are taken: "QTY". The line must be at
// least nine characters long, or substr throws.
std::string KeyOf(std::string const& line) { return line.substr(9, line.find('=') - 9); }

// The default record's lines for a job of any other kind than 1 and 2.
std::string KindFreeLines() {
    std::vector<std::string> lines;
    // Filtering the golden list, not walking the key set, keeps the lines in export order; the set
    // is sorted by name.
    for (auto const& line : kDefaultOtherJobLines)
        if (kKindFreeKeys.contains(KeyOf(line))) lines.push_back(line);
    return Lines(lines);
}

// Fits only exports that are given the job name "job", the user name "user" and no driver job id.
const std::string kHead = Lines(kPjlGoldenHeadLines);

TEST(ExportCoreDataAsPjl, DefaultRecordForEachJobKind) {
    // With an empty golden list the expected texts would shrink to the head lines, and the
    // failures below would hide the real cause.
    ASSERT_FALSE(kDefaultOtherJobLines.empty()) << "the golden file is missing";
    const PdCoreData& defaults = PdGetCoreDefaults();
    EXPECT_EQ(ExportCoreDataAsPjl(defaults, "job", "user", nullptr, 2, 0),
              kHead + Lines(kDefaultOtherJobLines));

    std::vector<std::string> postScript;
    // Kind 1 gets the same lines in the same order, less those for other jobs. A key in neither
    // set is thus expected for kinds 1 and 2 but not for the rest.
    for (auto const& line : kDefaultOtherJobLines) {
        if (!kOtherJobKeys.contains(KeyOf(line))) postScript.push_back(line);
    }
    EXPECT_EQ(ExportCoreDataAsPjl(defaults, "job", "user", nullptr, 1, 0),
              kHead + Lines(postScript));

    // Values on both sides of 1 and 2, one of them negative: an unknown kind must still give the
    // lines that do not depend on it.
    for (PjlJobKind kind : {0, 3, -1})
        EXPECT_EQ(ExportCoreDataAsPjl(defaults, "job", "user", nullptr, kind, 0),
                  kHead + KindFreeLines());
}

TEST(ExportCoreDataAsPjl, PostScriptOnlyKeyForPostScriptJobs) {
    PdCoreData record = PdGetCoreDefaults();
    // The default record cannot show this line, as its PostScript header is a mere subset of the
    // kind 2 lines. The stored value 3 is expected as N4.
    record.Member<DtNUpCount>().SetVal(3);
    // The leading CR LF makes the match start at the beginning of a line, and the line after it
    // pins the place where INFONIN1 is written.
    EXPECT_NE(ExportCoreDataAsPjl(record, nullptr, nullptr, nullptr, 1, 0)
                  .value()
                  .find("\r\n@PJL SET INFONIN1=N4\r\n@PJL SET LARGESIZEOUTPUTMODE=OFF\r\n"),
              std::string::npos);
    // Searches for the bare key, so the line is found whatever value it might carry.
    EXPECT_EQ(ExportCoreDataAsPjl(record, nullptr, nullptr, nullptr, 2, 0).value().find("INFONIN1"),
              std::string::npos);
}

TEST(ExportCoreDataAsPjl, HeadLines) {
    // One export with its expected head lines. The file name goes into the record, while the other
    // three are arguments of the export.
    struct Case {
        char const* name;
        char const* fileName;
        // Null and empty differ here: null leaves the JOBNAME line out, while an empty text writes
        // JOBNAME="". A file name that is not empty wins over both.
        char const* jobName;
        // Follows the same rule: null gives no USERNAME line, an empty text gives USERNAME="".
        char const* userName;
        // Unlike the names, an empty id is treated like null and gives no line.
        char const* driverJobId;
        std::string expected;
    };
    // These two lines are expected in every case. Only DRIVERJOBID comes before them; the names
    // follow.
    const std::string codeSet = "@PJL SET STRINGCODESET=UTF8\r\n@PJL SET QRCOETYPE=2\r\n";
    // A named variable, because the case table keeps only the pointer from c_str(), which has to
    // stay valid until the loop is done.
    const std::string name300(300, 'n');
    // 239 bytes plus a character of two bytes make 241, one over the limit of 240. Cutting at 240
    // would leave half a character, so the whole character is dropped and 239 bytes remain.
    const std::string cutInCharacter = std::string(239, 'a') + "\xc3\xa9";
    // Each byte that is not valid UTF-8 is expected as one question mark. Quotes, escape, CR and
    // LF vanish from a name, since any of them could end the quoted value or the line; the rest of
    // the text stays inside the quotes. When adding cases, note that a hex escape in a literal
    // swallows all hex digits after it, so the next character must not be one.
    const Case kCases[] = {
        {"nothing given", "", nullptr, nullptr, nullptr, codeSet},
        {"driver job id first, always quoted", "", nullptr, nullptr, "42",
         "@PJL SET DRIVERJOBID=\"42\"\r\n" + codeSet},
        {"empty driver job id", "", nullptr, nullptr, "", codeSet},
        {"empty user name", "", nullptr, "", nullptr, codeSet + "@PJL SET USERNAME=\"\"\r\n"},
        {"user name not UTF-8", "", nullptr, "\xe9t\xe9", nullptr,
         codeSet + "@PJL SET USERNAME=\"?t?\"\r\n"},
        {"UTF-8 user name", "", nullptr, "J\xc3\xb6rg", nullptr,
         codeSet + "@PJL SET USERNAME=\"J\xc3\xb6rg\"\r\n"},
        {"job name", "", "Report", nullptr, nullptr, codeSet + "@PJL SET JOBNAME=\"Report\"\r\n"},
        {"empty job name", "", "", nullptr, nullptr, codeSet + "@PJL SET JOBNAME=\"\"\r\n"},
        {"file name before job name", "file.ps", "Report", nullptr, nullptr,
         codeSet + "@PJL SET JOBNAME=\"file.ps\"\r\n"},
        {"file name without job name", "file.ps", nullptr, nullptr, nullptr,
         codeSet + "@PJL SET JOBNAME=\"file.ps\"\r\n"},
        {"long job name cut to 240 bytes", "", name300.c_str(), nullptr, nullptr,
         codeSet + "@PJL SET JOBNAME=\"" + std::string(240, 'n') + "\"\r\n"},
        {"cut before a character that does not fit", "", cutInCharacter.c_str(), nullptr, nullptr,
         codeSet + "@PJL SET JOBNAME=\"" + std::string(239, 'a') + "\"\r\n"},
        {"a title cannot end the PJL stream", "", "a\"b\x1b%-12345X\r\n@PJL ENTER LANGUAGE=PCL",
         "u\x1b\n", nullptr,
         codeSet + "@PJL SET USERNAME=\"u\"\r\n@PJL SET JOBNAME=\"ab%-12345X@PJL ENTER "
                   "LANGUAGE=PCL\"\r\n"},
        {"order of all head lines", "", "j", "u", "7",
         "@PJL SET DRIVERJOBID=\"7\"\r\n" + codeSet +
             "@PJL SET USERNAME=\"u\"\r\n@PJL SET JOBNAME=\"j\"\r\n"},
    };
    for (auto const& c : kCases) {
        // Adds the case name to a failure message, as all cases share the same check.
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that no file name carries over to the next.
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtFileName>().SetVal(c.fileName);
        // Kind 0 keeps the part after the head lines short. It must stay the default one in every
        // case, so the file name may show up in JOBNAME alone.
        EXPECT_EQ(ExportCoreDataAsPjl(record, c.jobName, c.userName, c.driverJobId, 0, 0),
                  c.expected + KindFreeLines());
    }
}

TEST(PjlGetExportOrder, ConvertersStandAtTheirPlaces) {
    const auto order = PjlGetExportOrder();
    // Has to be an ASSERT: the checks below index into the span, which does not test its bounds.
    ASSERT_EQ(order.size(), 421u);
    struct Case {
        std::size_t place;  // counted from 1
        char const* setting;
        char const* special;  // null: the setting's own converter
    };
    // Samples spread over the whole list, so a step added or lost shows up at the next sample
    // after it. Settings without a step take no place and are not counted.
    const Case kCases[] = {
        {6, "Orientation", "ConvertPjlOrientation"},
        {7, "InputSlot", nullptr},
        {8, "MainPaperProfileIndex", "ConvertPjlMainPaperProfileIndex"},
        {18, "Layout", nullptr},
        {26, "BookletSplittingPages", "ConvertPjlBookletSplittingPages"},
        {28, "NUpCount", nullptr},
        {43, "Staple", "ConvertPjlStaple"},
        {55, "OffsetCopies", "ConvertPjlOffset"},
        {77, "MediaTypeAuto", "ConvertPjlMediaType"},
        {82, "WeightUnitAuto", "ConvertPjlWeightUnit"},
        {147, "HeaderPage", "ConvertPjlHeaderPage"},
        {185, "PIBackCoverTray", "ConvertPjlPIBackCover"},
        {199, "PerfectBindTrimSpine", nullptr},
        {221, "PageSpecificTrays", "ConvertPjlPageSpecificTrays"},
        {224, "TabEject", nullptr},
        {260, "JobInfo", "ConvertPjlJobInfo"},
        {281, "PIComment", "ConvertPjlJobComment"},
        {282, "ColorManagement", "ConvertPjlColorConfiguration"},
        {304, "Resolution", nullptr},
        {339, "PageSpecificForms", "ConvertPjlPageSpecificForms"},
        {366, "TrimLine", "ConvertPjlTrimBox"},
        {404, "OutputMethod", "ConvertPjlOutputMethod"},
        {414, "PdfPassword", "ConvertPjlPdfPassword"},
        {415, "AddShowpage", nullptr},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.place);
        // Places count from 1, the span from 0.
        auto const& step = order[c.place - 1];
        EXPECT_STREQ(step.member->name, c.setting);
        if (c.special == nullptr) {
            // A setting that gains a converter of its own fails here even if its place is
            // unchanged.
            EXPECT_EQ(step.kind, PjlStep_e::Setting);
        } else {
            EXPECT_EQ(step.kind, PjlStep_e::Special);
            // Compares the characters; EXPECT_EQ would compare two pointers.
            EXPECT_STREQ(step.text, c.special);
        }
    }
    const char* const kDefaultWordSettings[] = {"ToneCurveImage",
                                                "ToneCurveTextGraphics",
                                                "PureBlack",
                                                "GrayReplacementRgb",
                                                "GrayReplacementCmyk",
                                                "BlackOverprint",
                                                "CompositeOverprint",
                                                "SpotColor",
                                                "AlternativeColor",
                                                "UseEmbeddedProfileRgb",
                                                "UseEmbeddedProfileCmyk",
                                                "RGBSimulation",
                                                "PdfxOutputIntent"};
    // The thirteen steps stand in one unbroken run. Index 290 is place 291, and the last, 290 + 12
    // = 302, is place 303, just before Resolution at 304.
    for (std::size_t i = 0; i < std::size(kDefaultWordSettings); ++i) {
        SCOPED_TRACE(kDefaultWordSettings[i]);
        EXPECT_EQ(order[290 + i].kind, PjlStep_e::DefaultWord);
        EXPECT_STREQ(order[290 + i].member->name, kDefaultWordSettings[i]);
    }
}

TEST(PjlGetExportOrder, EachSettingStepHasTheDefinitionItsStorageNeeds) {
    // Indexed by the numeric value of PjlStep_e: Setting 0, DefaultWord 1, Special 2. A new kind
    // would need a longer array.
    std::size_t counts[3] = {};
    for (auto const& step : PjlGetExportOrder()) {
        // Counted before the filter below, so that the totals cover all three kinds.
        ++counts[static_cast<int>(step.kind)];
        if (step.kind != PjlStep_e::Setting) continue;
        SCOPED_TRACE(step.member->name);
        const PdFeatureRef feature = PdGetFeatureOf(*step.member);
        // A Setting step is driven by its definition alone, so the kind of definition has to suit
        // the way the member is stored.
        switch (step.member->storage) {
            case PdStorage_e::E8:
            case PdStorage_e::E16:
            case PdStorage_e::E32:
                EXPECT_EQ(feature.GetKind(), PdFeatureRef::Enum);
                break;
            case PdStorage_e::U16:
            case PdStorage_e::U32:
                EXPECT_EQ(feature.GetKind(), PdFeatureRef::Unsigned);
                break;
            case PdStorage_e::I32:
                EXPECT_EQ(feature.GetKind(), PdFeatureRef::Signed);
                break;
            case PdStorage_e::T:
                EXPECT_EQ(feature.GetKind(), PdFeatureRef::String);
                break;
            case PdStorage_e::B:
                // A member stored this way therefore needs an entry in kOwnSteps, as
                // DtPageSpecificTrays has.
                ADD_FAILURE() << "a byte block has no converter of its own definition";
                break;
        }
    }
    // The three totals add up to the 421 steps: 344 + 13 + 64. A new setting or a changed entry in
    // kOwnSteps calls for new numbers here and perhaps new places in the test above.
    EXPECT_EQ(counts[static_cast<int>(PjlStep_e::Setting)], 344u);
    EXPECT_EQ(counts[static_cast<int>(PjlStep_e::DefaultWord)], 13u);
    EXPECT_EQ(counts[static_cast<int>(PjlStep_e::Special)], 64u);
}

}  // namespace

namespace {

// Converters of both forms record the arguments they were called with.
PjlConverterCall s_seen;
// Kept as a pointer so that the test can check for the very same object, not an equal one. Only
// DefinitionFirstConverter sets it.
PdStringFeature const* s_seenDefinition = nullptr;

// This form receives no index-information flag, so it stores -1, a value that differs from the 1
// in the test's call. Its void result takes the adapter's branch that returns true by itself.
void PlainConverter(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite, PjlJobKind kind) {
    s_seen = {pairs, recordToSet, out, recordToWrite, kind, -1};
}

void DefinitionFirstConverter(PdStringFeature const& definition, PjlPairs const* pairs,
                              PdCoreData* recordToSet, std::string* out,
                              PdCoreData const* recordToWrite, PjlJobKind kind, int indexInfoFlag) {
    // The parameter is a reference, so this is the address of the object named in the template
    // argument.
    s_seenDefinition = &definition;
    s_seen = {pairs, recordToSet, out, recordToWrite, kind, indexInfoFlag};
}

TEST(PjlExportStep, AdaptersHandTheCallOnInOrder) {
    PjlPairs pairs;
    PdCoreData toSet;
    std::string out;
    const PdCoreData toWrite;
    // Kind and flag are different numbers, so an adapter that swapped them would be noticed.
    const PjlConverterCall call{&pairs, &toSet, &out, &toWrite, 2, 1};

    PjlPlainStep<PlainConverter>(call);
    EXPECT_EQ(s_seen.pairs, &pairs);
    EXPECT_EQ(s_seen.recordToSet, &toSet);
    EXPECT_EQ(s_seen.out, &out);
    EXPECT_EQ(s_seen.recordToWrite, &toWrite);
    EXPECT_EQ(s_seen.kind, 2);
    // The call holds 1, so -1 shows that PlainConverter filled the record.
    EXPECT_EQ(s_seen.indexInfoFlag, -1);

    // The definition is a template argument, not part of the call, so it is fixed at compile time
    // for each adapter.
    PjlDefinitionFirstStep<DefinitionFirstConverter, gc_dfFileName>(call);
    EXPECT_EQ(s_seenDefinition, &gc_dfFileName);
    EXPECT_EQ(s_seen.out, &out);
    EXPECT_EQ(s_seen.kind, 2);
    // The first converter left -1 here, so 1 proves both that the second one ran and that the flag
    // reached it.
    EXPECT_EQ(s_seen.indexInfoFlag, 1);
}

}  // namespace
