/*
 * Checks the finishing converters against exact header text, and the per-page set value against
 * exact field lists. Small lambdas build setters that put raw numbers into a record; a table joins
 * each setter with a converter, a job kind and the expected lines, and PjlCheck runs the row. One
 * further test feeds the converters a header to read and expects no effect. The per-page cases
 * share one prepared record and run both the builder and its appending form.
 */
#include "core/pdl/pjl_finishing.h"

#include <gtest/gtest.h>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

// Covers how staple, binding and stitch combine in one converter. The expected text is compared
// whole, so the order of the lines counts as well as their content.
TEST(FinishingConverters, StapleAndStitch) {
    // The arguments are staple, binding and stitch. The inner lambda captures by copy because it
    // runs after the outer call has returned, when references to the arguments would dangle.
    auto staple = [](unsigned s, unsigned binding, unsigned stitch) {
        return [=](PdCoreData& r) {
            // The raw number is stored without going through the enum's names, which lets a case
            // use a value past the options, such as 8.
            r.Member<DtStaple>().SetVal(static_cast<unsigned char>(s));
            r.Member<DtBinding>().SetVal(static_cast<unsigned char>(binding));
            r.Member<DtStitch>().SetVal(static_cast<unsigned char>(stitch));
        };
    };
    // The third column is the job kind: 2 gets the lines and 1, a PostScript job, gets none. In
    // the four-stitch case the staple's ANY2POINT is gone but its pitch stays, which pins down
    // that a stitch replaces only the finish word.
    const PjlConverterCase kCases[] = {
        {"none", ConvertPjlStaple, 2, staple(0, 0, 0), PjlLines({"FINISH=NONE"})},
        {"single staple goes to the left binding side", ConvertPjlStaple, 2, staple(3, 0, 0),
         PjlLines({"FINISH=LEFT1POINT"})},
        {"single staple with top binding", ConvertPjlStaple, 2, staple(3, 2, 0),
         PjlLines({"FINISH=RIGHT1POINT"})},
        {"single staple with right binding", ConvertPjlStaple, 2, staple(3, 1, 0),
         PjlLines({"FINISH=RIGHT1POINT"})},
        {"wide pitch", ConvertPjlStaple, 2, staple(5, 0, 0),
         PjlLines({"FINISH=ANY2POINT", "STAPLEPITCH=LEVEL3"})},
        {"narrow pitch with four stitches", ConvertPjlStaple, 2, staple(7, 0, 2),
         PjlLines({"FINISH=CENTER4POINT", "STAPLEPITCH=LEVEL1", "STITCH=SADDLE", "STITCHNUM=4"})},
        {"two stitches", ConvertPjlStaple, 2, staple(0, 0, 1),
         PjlLines({"FINISH=CENTER", "STITCH=SADDLE", "STITCHNUM=2"})},
        {"a value past the options has no finish text", ConvertPjlStaple, 2, staple(8, 0, 0), ""},
        {"PostScript jobs get no staple", ConvertPjlStaple, 1, staple(4, 0, 1), ""},
    };
    // PjlCheck receives the whole row, so a new case needs only a new line in the table.
    for (auto const& c : kCases) PjlCheck(c);
}

// Three converters share this test, as each turns an option's code into a line that a second
// setting or table can extend or suppress.
TEST(FinishingConverters, PunchFacesAndFold) {
    // Value 1 means two holes and 4 means the ten-hole stream punch, so the number passed here is
    // not the hole count.
    auto punch = [](unsigned value) {
        return
            [=](PdCoreData& r) { r.Member<DtPunch>().SetVal(static_cast<unsigned char>(value)); };
    };
    // Direction 0 is inside and 1 is outside. It is set for each fold, including those that must
    // ignore it.
    auto fold = [](unsigned f, unsigned direction) {
        return [=](PdCoreData& r) {
            r.Member<DtFold>().SetVal(static_cast<unsigned char>(f));
            r.Member<DtFoldDirection>().SetVal(static_cast<unsigned char>(direction));
        };
    };
    // Ring binding comes first because it is the switch for both faces; side 1 reads OUT and side
    // 0 reads IN.
    auto faces = [](unsigned ring, unsigned first, unsigned last) {
        return [=](PdCoreData& r) {
            r.Member<DtRingBinding>().SetVal(static_cast<unsigned char>(ring));
            r.Member<DtPrintedSideFirst>().SetVal(static_cast<unsigned char>(first));
            r.Member<DtPrintedSideLast>().SetVal(static_cast<unsigned char>(last));
        };
    };
    // The face cases use different values for the two sides, so reading the wrong field would swap
    // OUT and IN. Last side 2 is past the options and gives no line even with ring binding on. The
    // no-fold and Z-fold cases pass direction 1 to show that no OUT is added.
    const PjlConverterCase kCases[] = {
        {"no punch", ConvertPjlPunch, 2, punch(0), PjlLines({"PUNCH=OFF"})},
        {"two holes", ConvertPjlPunch, 2, punch(1), PjlLines({"PUNCH=ON", "PUNCHNUM=2"})},
        {"stream punch", ConvertPjlPunch, 2, punch(4), PjlLines({"PUNCH=ON", "PUNCHNUM=10"})},
        {"punch for PostScript jobs", ConvertPjlPunch, 1, punch(1), ""},
        {"front face outside", ConvertPjlPrintedSideFirst, 2, faces(1, 1, 0),
         PjlLines({"RINGBINDFRONTFACE=OUT"})},
        {"back face inside", ConvertPjlPrintedSideLast, 2, faces(1, 1, 0),
         PjlLines({"RINGBINDBACKFACE=IN"})},
        {"no face without ring binding", ConvertPjlPrintedSideFirst, 2, faces(0, 1, 1), ""},
        {"a face past the options", ConvertPjlPrintedSideLast, 2, faces(1, 0, 2), ""},
        {"no fold", ConvertPjlFold, 2, fold(0, 1), PjlLines({"FOLDING=OFF"})},
        {"centre fold outside", ConvertPjlFold, 2, fold(1, 1), PjlLines({"FOLDING=CENTERFOLDOUT"})},
        {"letter fold inside", ConvertPjlFold, 2, fold(3, 0), PjlLines({"FOLDING=LETTERFOLDIN"})},
        {"z-fold has no direction", ConvertPjlFold, 2, fold(2, 1), PjlLines({"FOLDING=ZFOLD"})},
        {"multi centre fold inside", ConvertPjlFold, 2, fold(8, 0),
         PjlLines({"FOLDING=MULTICENTERFOLD"})},
        {"multi centre fold outside", ConvertPjlFold, 2, fold(8, 1),
         PjlLines({"FOLDING=MULTICENTERFOLDOUT"})},
        {"a fold past the options", ConvertPjlFold, 2, fold(9, 0), ""},
        {"fold for PostScript jobs", ConvertPjlFold, 1, fold(1, 0), ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

// These converters ignore the job kind, so the rows use kinds 0 to 3 and still expect lines from
// each.
TEST(FinishingConverters, CreaseSlitAndPerfectBindSize) {
    // All four positions are filled whatever the number of creases, so the two-crease case proves
    // that the converter stops at the count and not at the first unset position.
    auto crease = [](unsigned pieces) {
        return [=](PdCoreData& r) {
            r.Member<DtCrease>().SetVal(static_cast<unsigned char>(pieces));
            // Stored lengths are a thousand times the PJL unit: 1485000 is expected as 1485.
            r.Member<DtCreasePosition1Value>().SetVal(1485000);
            r.Member<DtCreasePosition2Value>().SetVal(1000000);
            // Lies exactly halfway, at 148.5 units, and must round up to 149; the next value,
            // 123.456 units, must round down to 123.
            r.Member<DtCreasePosition3Value>().SetVal(148500);
            r.Member<DtCreasePosition4Value>().SetVal(123456);
        };
    };
    // The arguments are the slit choice, the perfect-bind mode and the perfect-bind slit switch.
    auto slit = [](unsigned s, unsigned perfectBind, unsigned perfectBindSlit) {
        return [=](PdCoreData& r) {
            r.Member<DtSlit>().SetVal(static_cast<unsigned char>(s));
            r.Member<DtPerfectBindMode>().SetVal(static_cast<unsigned char>(perfectBind));
            r.Member<DtPerfectBindSlit>().SetVal(static_cast<unsigned char>(perfectBindSlit));
            // The plain pair, 50 and 60, and the perfect-bind pair, 70 and 80, differ throughout,
            // so the output shows which pair was read.
            r.Member<DtSlitPositionTop>().SetVal(50000);
            r.Member<DtSlitPositionBottom>().SetVal(60000);
            r.Member<DtPerfectBindSlitPositionTop>().SetVal(70000);
            r.Member<DtPerfectBindSlitPositionBottom>().SetVal(80000);
            // A negative margin shows that the sign survives the conversion: it is expected as
            // "M,-5" in each slit case.
            r.Member<DtSlitMargin>().SetVal(-5000);
        };
    };
    // Both sizes are stored each time, so only the `profile` choice decides between them. Width
    // and height differ within each size, which would expose a swap.
    auto size = [](unsigned profile) {
        return [=](PdCoreData& r) {
            r.Member<DtPerfectBindPaperSize>().SetVal(static_cast<unsigned char>(profile));
            r.Member<DtPerfectBindCustomPageSizeWidth>().SetVal(2100000);
            r.Member<DtPerfectBindCustomPageSizeHeight>().SetVal(2970000);
            r.Member<DtPerfectBindPaperProfileWidth>().SetVal(1480000);
            r.Member<DtPerfectBindPaperProfileHeight>().SetVal(2100000);
        };
    };
    // The first slit case sets the perfect-bind switch while the mode is 0, and expects OFF with
    // the plain positions. The cover case changes only the mode, which turns the word into
    // COVERONLY and moves the positions to 70 and 80.
    const PjlConverterCase kCases[] = {
        {"crease off", ConvertPjlCrease, 2, crease(0), PjlLines({"CREASE=OFF"})},
        {"two creases", ConvertPjlCrease, 1, crease(2),
         PjlLines({"CREASE=ON", "CREASELINE=2", "CREASEPOSITION1=\"M,1485\"",
                   "CREASEPOSITION2=\"M,1000\""})},
        {"four creases rounded half up, any kind", ConvertPjlCrease, 0, crease(4),
         PjlLines({"CREASE=ON", "CREASELINE=4", "CREASEPOSITION1=\"M,1485\"",
                   "CREASEPOSITION2=\"M,1000\"", "CREASEPOSITION3=\"M,149\"",
                   "CREASEPOSITION4=\"M,123\""})},
        {"slit off", ConvertPjlSlit, 1, slit(0, 0, 1),
         PjlLines({"SLIT=OFF", "SLITPOSITION1=\"M,50\"", "SLITPOSITION2=\"M,60\"",
                   "BODYSLITPOSITIONOFFSET=\"M,-5\""})},
        {"all pages", ConvertPjlSlit, 3, slit(1, 0, 0),
         PjlLines({"SLIT=ALLPAGES", "SLITPOSITION1=\"M,50\"", "SLITPOSITION2=\"M,60\"",
                   "BODYSLITPOSITIONOFFSET=\"M,-5\""})},
        {"the perfect-bind cover's slit", ConvertPjlSlit, 2, slit(0, 1, 1),
         PjlLines({"SLIT=COVERONLY", "SLITPOSITION1=\"M,70\"", "SLITPOSITION2=\"M,80\"",
                   "BODYSLITPOSITIONOFFSET=\"M,-5\""})},
        {"custom perfect-bind size", ConvertPjlPerfectBindPaperSize, 0, size(0),
         PjlLines({"PERFECTBINDPAPERSIZE=\"M,2100,2970\""})},
        {"perfect-bind size of the profile", ConvertPjlPerfectBindPaperSize, 1, size(1),
         PjlLines({"PERFECTBINDPAPERSIZE=\"M,1480,2100\""})},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

// Covers the converters whose output hangs on a switch or on the job kind rather than on an
// option's code.
TEST(FinishingConverters, CopiesPageLoopsAndOffset) {
    // The copy count stays at 12, so a difference between the cases comes from the collation or
    // the job kind alone.
    auto copies = [](unsigned collate) {
        return [=](PdCoreData& r) {
            r.Member<DtCollate>().SetVal(static_cast<unsigned char>(collate));
            r.Member<DtNumCopies>().SetVal(12);
        };
    };
    // Both loops write the same key, PAGELOOP, so the counts 16 and 7 are what tells them apart.
    // The first two loop cases turn both switches on and still expect one line from each
    // converter.
    auto loops = [](unsigned booklet, unsigned divide) {
        return [=](PdCoreData& r) {
            r.Member<DtBookletSplitting>().SetVal(static_cast<unsigned char>(booklet));
            r.Member<DtBookletSplittingPages>().SetVal(16);
            r.Member<DtDivideOutput>().SetVal(static_cast<unsigned char>(divide));
            r.Member<DtDivideOutputPages>().SetVal(7);
        };
    };
    // The two counts differ, and neither is 1, so the fixed 1 of the pages-only case cannot be
    // mistaken for a stored count.
    auto offset = [](unsigned offsetCopies, unsigned pages) {
        return [=](PdCoreData& r) {
            r.Member<DtOffsetCopies>().SetVal(static_cast<unsigned char>(offsetCopies));
            r.Member<DtOffsetCopiesCount>().SetVal(3);
            r.Member<DtOffsetPages>().SetVal(static_cast<unsigned char>(pages));
            r.Member<DtOffsetPagesCount>().SetVal(5);
        };
    };
    // Kind 1 gets a booklet loop but no copies line, so a converter's kinds cannot be inferred
    // from another's. The offset rows show the split inside one converter: kind 7 still gets
    // COPIESOFFSET and SHEETSOFFSET but no JOBOFFSET, and kind 1 with nothing switched on gets no
    // text at all.
    const PjlConverterCase kCases[] = {
        {"sorted copies", ConvertPjlNumCopies, 2, copies(0), PjlLines({"QTY=12"})},
        {"grouped copies", ConvertPjlNumCopies, 2, copies(1), PjlLines({"COPIES=12"})},
        {"copies for PostScript jobs", ConvertPjlNumCopies, 1, copies(0), ""},
        {"booklet loop", ConvertPjlBookletSplittingPages, 1, loops(1, 1),
         PjlLines({"PAGELOOP=16"})},
        {"divided loop", ConvertPjlDivideOutputPages, 2, loops(1, 1), PjlLines({"PAGELOOP=7"})},
        {"booklet loop off", ConvertPjlBookletSplittingPages, 2, loops(0, 1), ""},
        {"no loop for another kind", ConvertPjlDivideOutputPages, 0, loops(1, 1), ""},
        {"pages only", ConvertPjlOffset, 2, offset(0, 1),
         PjlLines({"COPIESOFFSET=1", "SHEETSOFFSET=5", "JOBOFFSET=ON"})},
        {"copies only", ConvertPjlOffset, 2, offset(1, 0),
         PjlLines({"COPIESOFFSET=3", "JOBOFFSET=ON"})},
        {"no offset", ConvertPjlOffset, 2, offset(0, 0), PjlLines({"JOBOFFSET=OFF"})},
        {"no offset, PostScript job", ConvertPjlOffset, 1, offset(0, 0), ""},
        {"both, another kind", ConvertPjlOffset, 7, offset(1, 1),
         PjlLines({"COPIESOFFSET=3", "SHEETSOFFSET=5"})},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

// Guards the rule that these converters only write. The header holds lines they might be expected
// to read back, with values such as QTY=9, so a converter that began to parse its key could show
// up here.
TEST(FinishingConverters, ReadModeChangesNothing) {
    const std::string header =
        PjlLines({"FINISH=CENTER", "PUNCH=ON", "FOLDING=ZFOLD", "CREASE=ON", "SLIT=ALLPAGES",
                  "QTY=9", "PAGELOOP=4", "COPIESOFFSET=2", "RINGBINDFRONTFACE=OUT",
                  "PERFECTBINDPAPERSIZE=\"M,1,2\""});
    // The converters share one function type, so the braced list deduces to plain function
    // pointers. A new write-only converter must be added to this list by hand to be covered.
    for (auto* convert :
         {ConvertPjlStaple, ConvertPjlPunch, ConvertPjlPrintedSideFirst, ConvertPjlPrintedSideLast,
          ConvertPjlFold, ConvertPjlCrease, ConvertPjlSlit, ConvertPjlPerfectBindPaperSize,
          ConvertPjlNumCopies, ConvertPjlBookletSplittingPages, ConvertPjlDivideOutputPages,
          ConvertPjlOffset})
        EXPECT_TRUE(PjlReadsNothing(convert, header));
}

// Starts from the defaults and fills in tray 1 only, so cases on other trays show what an
// untouched tray gives. Type 1, weight 3, colour 1 and prepunched 1 come out as PAPER, THICK2,
// WHITE and ON. The tab counts 5 and 1 cover the numbered and the plain tab word, and binding 2
// serves the corner staple.
PdCoreData TrayOneRecord() {
    PdCoreData r = PdGetCoreDefaults();
    r.Member<DtMediaTypeTray1>().SetVal(1);
    r.Member<DtMediaWeightTray1>().SetVal(3);
    r.Member<DtMediaColorTray1>().SetVal(1);
    r.Member<DtMediaPrepunchedTray1>().SetVal(1);
    r.Member<DtTab1NumOfTabs>().SetVal(5);
    r.Member<DtTab2NumOfTabs>().SetVal(1);
    r.Member<DtBinding>().SetVal(2);
    return r;
}

// Checks all fields of a value at once, then the refused inputs, each through both functions.
TEST(PjlPerPageSetValue, Fields) {
    const PdCoreData r = TrayOneRecord();
    // Its values differ from those of tray 1, and it is used with tray 7, so ENVELOPE, THICK9 and
    // USERDEFINE can come only from here. The name "Sky" is not expected in the text: a custom
    // colour is written as USERDEFINE.
    const PdMediaData media(PdMediaTypeAuto_e::kEnvelope, PdMediaWeightAuto_e::kThick9,
                            PdMediaColorAuto_e::kCustom, "Sky", PdMediaPrepunchedAuto_e::kFalse,
                            static_cast<PdWeightUnitAuto_e>(11));
    // Neither tab 1 nor tab 2, so the tab field must read NONE.
    constexpr PdTPPSTabType_e kNoTab = pd_enum_TPPSTabType::kOnePastTheOptions;
    // These two strings stand on either side of the length limit. They are declared before the
    // table because its rows keep pointers into them.
    const std::string pages130(130, '1');
    const std::string pages131(131, '1');
    // The text and media members are borrowed pointers, which allows null as an input. `expected`
    // is a std::string because one row joins it from a literal and the 130 bytes.
    struct ValueCase {
        char const* name;
        PdPPSPrintType_e printType;
        int tray;
        PdTPPSTabType_e tab;
        PdPPSStaple_e staple;
        PdPPSPunch_e punch;
        PdPPSFinishStapling_e last;
        char const* binding;
        char const* pages;
        PdMediaData const* media;
        std::string expected;
    };
    // The tab inserted before has a print type past both word tables, so its first and third
    // fields read THRU, as they do for the same-as-body type. The single staple expects LEFT1POINT
    // although the record's binding is 2. Each refused row breaks just one rule, and an empty
    // `expected` marks it for the checks below.
    const ValueCase kCases[] = {
        {"double-sided on tray 1", PdPPSPrintType_e::kPrintDoubleSided, 1, kNoTab,
         PdPPSStaple_e::kSameAsBody, PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff, "LEFT",
         "3-5", nullptr, "PRINT,LEFT,ON,TRAY1,PAPER,THICK2,WHITE,ON,NONE,THRU,THRU,CONT,3-5"},
        {"blank sheet with given media", PdPPSPrintType_e::kInsertBlankSheet, 7,
         PdTPPSTabType_e::kTab1, PdPPSStaple_e::kNone, PdPPSPunch_e::kNone,
         PdPPSFinishStapling_e::kOn, "TOP", "F", &media,
         "BLANK,TOP,OFF,PITRAY1,ENVELOPE,THICK9,USERDEFINE,OFF,TAB5,OFF,OFF,END,F"},
        {"tab of tab paper 2 with one tab", PdPPSPrintType_e::kTab, 3, PdTPPSTabType_e::kTab2,
         PdPPSStaple_e::k1Staple, PdPPSPunch_e::kGBCStreampunch, PdPPSFinishStapling_e::kOff,
         "RIGHT", "9", nullptr,
         "PRINT,RIGHT,OFF,TRAY3,NOSET,NOSET,NOSET,OFF,TAB,LEFT1POINT,10,CONT,9"},
        {"same as body", PdPPSPrintType_e::kSameAsBody, 0, kNoTab, PdPPSStaple_e::k2StaplesNarrow,
         PdPPSPunch_e::k2Holes, PdPPSFinishStapling_e::kOff, "LEFT", "1", nullptr,
         "THRU,LEFT,THRU,AUTO,NOSET,NOSET,NOSET,OFF,NONE,ANY2POINTPITCH1,2,CONT,1"},
        {"tab inserted before", PdPPSPrintType_e::kInsertTabBefore, 9, kNoTab,
         PdPPSStaple_e::k2StaplesWide, PdPPSPunch_e::k4Holes, PdPPSFinishStapling_e::kOff, "LEFT",
         "2", nullptr, "THRU,LEFT,THRU,PBTRAY,NOSET,NOSET,NOSET,OFF,NONE,ANY2POINTPITCH3,4,CONT,2"},
        {"130 bytes of pages", PdPPSPrintType_e::kPrintSingleSided, 0, kNoTab,
         PdPPSStaple_e::kSameAsBody, PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff, "LEFT",
         pages130.c_str(), nullptr,
         "PRINT,LEFT,OFF,AUTO,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,CONT," + pages130},
        {"131 bytes of pages", PdPPSPrintType_e::kPrintSingleSided, 0, kNoTab,
         PdPPSStaple_e::kSameAsBody, PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff, "LEFT",
         pages131.c_str(), nullptr, ""},
        {"no pages", PdPPSPrintType_e::kPrintSingleSided, 0, kNoTab, PdPPSStaple_e::kSameAsBody,
         PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff, "LEFT", nullptr, nullptr, ""},
        {"empty binding word", PdPPSPrintType_e::kPrintSingleSided, 0, kNoTab,
         PdPPSStaple_e::kSameAsBody, PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff, "",
         "1", nullptr, ""},
        {"no binding word", PdPPSPrintType_e::kPrintSingleSided, 0, kNoTab,
         PdPPSStaple_e::kSameAsBody, PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff,
         nullptr, "1", nullptr, ""},
    };
    for (auto const& c : kCases) {
        // Adds the case name to a failure message, since the checks below sit on the same lines
        // for each row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PjlPerPageSetValue(c.printType, c.binding, c.tray, c.tab, c.staple, c.punch,
                                     c.last, c.pages, r, c.media),
                  c.expected);
        // The list starts with one entry, so back() is valid even when nothing is appended and an
        // untouched list can be recognised.
        std::list<std::string> values{"before"};
        AppendPjlPerPageSetValue(c.printType, c.binding, c.tray, c.tab, c.staple, c.punch, c.last,
                                 c.pages, r, c.media, values);
        // A refused value must leave the size at 1; an accepted one makes it 2.
        EXPECT_EQ(values.size(), c.expected.empty() ? 1u : 2u);
        // Together with the size this shows that the value goes to the end of the list, and that a
        // refusal leaves "before" in place.
        EXPECT_EQ(values.back(), c.expected.empty() ? "before" : c.expected);
    }
}

}  // namespace
