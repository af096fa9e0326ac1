// Image shift, marks, trim line, forms, date stamp and numbering.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

// The feature has a PJL key, but its rows carry no PJL value, so the index and the internal name
// are what tells the three modes apart here. The amounts are held separately, in the four range
// features that follow.
constexpr PdEnumFeature gc_dfImageShiftType{
    L::Pjl("IMAGESHIFT"),
    L10N_LBL_IMAGESHIFTTYPE,
    3,  // options
    0,  // default
    {{L10N_OPT_IMAGESHIFTTYPE_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_IMAGESHIFTTYPE_ALLEQUAL, "AllEqual", L::NoLanguage()},
     {L10N_OPT_IMAGESHIFTTYPE_SEPARATEFRONTBACK, "SeparateFrontBack", L::NoLanguage()}}};

// A range is given as key, label, language factors, unit factor, minimum, maximum and default,
// then an empty brace pair and the UI options. The limits are integers scaled by the unit factor:
// 2500000 / 10000 = 250, so the shift runs from -250 to 250 units, and a tenth of a unit is 1000.
// Changing the unit factor alone would change the meaning of the three numbers after it. The
// signed type is needed for the negative minimum.
constexpr PdRangeFeature<int> gc_dfHorizontalShift{
    L::NoLanguage(),
    L10N_LBL_HORIZONTALSHIFT,
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_HORIZONTALSHIFTUNIT, 10, 1, 1,
                              L10N_LBL_HORIZONTALSHIFTUNITINCH, 100, 2, 2)};

// Repeats the horizontal limits in full because the labels differ. A new limit has to be entered
// in four definitions to keep both axes and both sides alike.
constexpr PdRangeFeature<int> gc_dfVerticalShift{
    L::NoLanguage(),
    L10N_LBL_VERTICALSHIFT,
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_VERTICALSHIFTUNIT, 10, 1, 1, L10N_LBL_VERTICALSHIFTUNITINCH,
                              100, 2, 2)};

// Independent of gc_dfHorizontalShift: the default is 0 and not the front amount, so a front shift
// of 50000 (5 units) doesn't by itself imply one here.
constexpr PdRangeFeature<int> gc_dfHorizontalShiftBack{
    L::NoLanguage(),
    L10N_LBL_HORIZONTALSHIFTBACK,
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_HORIZONTALSHIFTBACKUNIT, 10, 1, 1,
                              L10N_LBL_HORIZONTALSHIFTBACKUNITINCH, 100, 2, 2)};

// The limits mirror each other around 0, so negating a valid amount, say 1200000 to -1200000,
// gives another valid amount.
constexpr PdRangeFeature<int> gc_dfVerticalShiftBack{
    L::NoLanguage(),
    L10N_LBL_VERTICALSHIFTBACK,
    PdPdlFactors(10),
    10000,     // unit factor
    -2500000,  // minimum
    2500000,   // maximum
    0,         // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_VERTICALSHIFTBACKUNIT, 10, 1, 1,
                              L10N_LBL_VERTICALSHIFTBACKUNITINCH, 100, 2, 2)};

// Default 1 is Middle, so an index that was merely zeroed selects Left and not the default. The
// key and each row carry two texts, mixed case for the PPD and upper case for PJL; a new row needs
// both.
constexpr PdEnumFeature gc_dfPrintPosition{
    L::PpdAndPjlForOther("VUPrintPosition", "PRINTPOSITION"),
    L10N_LBL_PRINTPOSITION,
    3,  // options
    1,  // default
    {{L10N_OPT_PRINTPOSITION_LEFT, "Left", L::PpdAndPjlForOther("Left", "LEFT")},
     {L10N_OPT_PRINTPOSITION_MIDDLE, "Middle", L::PpdAndPjlForOther("Middle", "MIDDLE")},
     {L10N_OPT_PRINTPOSITION_RIGHT, "Right", L::PpdAndPjlForOther("Right", "RIGHT")}}};

// CornerCenter has the PJL value CORNERANDCENTER, so upper-casing the internal name works for the
// other three rows but not for this one. Off has a PJL value of its own, OFF, and is not an absent
// setting.
constexpr PdEnumFeature gc_dfCutMarks{
    L::Pjl("TOMBOPOSITION"),
    L10N_LBL_CUTMARKS,
    4,  // options
    0,  // default
    {{L10N_OPT_CUTMARKS_OFF, "Off", L::Pjl("OFF")},
     {L10N_OPT_CUTMARKS_CORNER, "Corner", L::Pjl("CORNER")},
     {L10N_OPT_CUTMARKS_CENTER, "Center", L::Pjl("CENTER")},
     {L10N_OPT_CUTMARKS_CORNERCENTER, "CornerCenter", L::Pjl("CORNERANDCENTER")}}};

// Uses a PJL key separate from TOMBOPOSITION, so the scope keeps a value, PerPage by default, even
// while gc_dfCutMarks is Off.
constexpr PdEnumFeature gc_dfCutMarkScope{
    L::Pjl("TOMBOMODE"),
    L10N_LBL_CUTMARKSCOPE,
    2,  // options
    0,  // default
    {{L10N_OPT_CUTMARKSCOPE_PERPAGE, "PerPage", L::Pjl("PERPAGE")},
     {L10N_OPT_CUTMARKSCOPE_PERSHEET, "PerSheet", L::Pjl("PERSHEET")}}};

// The PJL values form an ON/OFF switch, but the options are named after the result. BothSides is
// ON and sits at index 0, so the index must not be used as the flag: 0 means ON and 1 means OFF.
constexpr PdEnumFeature gc_dfCutMarkDuplex{
    L::Pjl("TOMBODUPLEX"),
    L10N_LBL_CUTMARKDUPLEX,
    2,  // options
    0,  // default
    {{PdNoLabelId, "BothSides", L::Pjl("ON")}, {PdNoLabelId, "OnlyFront", L::Pjl("OFF")}}};

// Type numbers start at 1 and indexes at 0, so Type1 is index 0 and Type3 is index 2.
constexpr PdEnumFeature gc_dfCutMarkType{L::Pjl("TOMBOTYPE"),
                                         L10N_LBL_CUTMARKTYPE,
                                         3,  // options
                                         0,  // default
                                         {{L10N_OPT_CUTMARKTYPE_TYPE1, "Type1", L::Pjl("TYPE1")},
                                          {L10N_OPT_CUTMARKTYPE_TYPE2, "Type2", L::Pjl("TYPE2")},
                                          {L10N_OPT_CUTMARKTYPE_TYPE3, "Type3", L::Pjl("TYPE3")}}};

// With the unit factor of 10000, the range is 0 to 20 units and the default of 30000 is 3 units.
// As a length it has no negative half, unlike the mark shifts that follow.
constexpr PdRangeFeature<int> gc_dfCutLength{
    L::Pjl("TOMBOSIZE"),
    L10N_LBL_CUTLENGTH,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    200000,  // maximum
    30000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CUTLENGTHUNIT, 10, 1, 1, L10N_LBL_CUTLENGTHUNITINCH, 100, 2,
                              2)};

// Runs from -20 to 20 units, far tighter than the image shift. An amount of 500000 (50 units) is
// valid for gc_dfHorizontalShift and out of range here.
constexpr PdRangeFeature<int> gc_dfCutMarkHoriShift{
    L::Pjl("TOMBOHORIZSHIFT"),
    L10N_LBL_CUTMARKHORISHIFT,
    PdPdlFactors(10),
    10000,    // unit factor
    -200000,  // minimum
    200000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CUTMARKHORISHIFTUNIT, 10, 1, 1,
                              L10N_LBL_CUTMARKHORISHIFTUNITINCH, 100, 2, 2)};

// Has its own PJL key, so the marks can be moved on one axis while the other stays at 0.
constexpr PdRangeFeature<int> gc_dfCutMarkVertShift{
    L::Pjl("TOMBOVERTSHIFT"),
    L10N_LBL_CUTMARKVERTSHIFT,
    PdPdlFactors(10),
    10000,    // unit factor
    -200000,  // minimum
    200000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_CUTMARKVERTSHIFTUNIT, 10, 1, 1,
                              L10N_LBL_CUTMARKVERTSHIFTUNITINCH, 100, 2, 2)};

// Unlike the cut marks, the trim line has no PJL text on the feature or its rows. Off is index 0,
// so a non-zero index means that a line is wanted, solid for 1 and broken for 2.
constexpr PdEnumFeature gc_dfTrimLine{
    L::NoLanguage(),
    L10N_LBL_TRIMLINE,
    3,  // options
    0,  // default
    {{L10N_OPT_TRIMLINE_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_TRIMLINE_SOLIDLINE, "SolidLine", L::NoLanguage()},
     {L10N_OPT_TRIMLINE_BROKENLINE, "BrokenLine", L::NoLanguage()}}};

// Here the index equals the truth value, 0 for False and 1 for True, the reverse of
// gc_dfCutMarkDuplex.
constexpr PdEnumFeature gc_dfTrimUsePdfTrimBox{
    L::NoLanguage(),
    L10N_LBL_TRIMUSEPDFTRIMBOX,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

// Default 1 is A4, so a row inserted above it would silently change the default. Internal and
// PostScript names often differ: B4 goes with QRB4, ISOB4 with QRISOB4 and Tabloid with QRTabloid,
// while A4 and Letter stay the same. The PostScript name therefore has to be read from the row and
// not built from the internal name. CustomSize, the last row at index 26, has no PostScript name,
// so code that uses the row's text needs a separate path for it.
constexpr PdEnumFeature gc_dfTrimLineSize{
    L::NoLanguage(),
    L10N_LBL_TRIMLINESIZE,
    27,  // options
    1,   // default
    {{L10N_OPT_TRIMLINESIZE_A3, "A3", L::Ps("A3")},
     {L10N_OPT_TRIMLINESIZE_A4, "A4", L::Ps("A4")},
     {L10N_OPT_TRIMLINESIZE_A5, "A5", L::Ps("A5")},
     {L10N_OPT_TRIMLINESIZE_A6, "A6", L::Ps("A6")},
     {L10N_OPT_TRIMLINESIZE_B4, "B4", L::Ps("QRB4")},
     {L10N_OPT_TRIMLINESIZE_B5, "B5", L::Ps("QRB5")},
     {L10N_OPT_TRIMLINESIZE_B6, "B6", L::Ps("QRB6")},
     {L10N_OPT_TRIMLINESIZE_ISOB4, "ISOB4", L::Ps("QRISOB4")},
     {L10N_OPT_TRIMLINESIZE_ISOB5, "ISOB5", L::Ps("QRISOB5")},
     {L10N_OPT_TRIMLINESIZE_ISOB6, "ISOB6", L::Ps("QRISOB6")},
     {L10N_OPT_TRIMLINESIZE_POSTCARD, "Postcard", L::Ps("QRPostcard")},
     {L10N_OPT_TRIMLINESIZE_SRA3, "SRA3", L::Ps("SRA3")},
     {L10N_OPT_TRIMLINESIZE_SRA4, "SRA4", L::Ps("SRA4")},
     {L10N_OPT_TRIMLINESIZE_TABLOID, "Tabloid", L::Ps("QRTabloid")},
     {L10N_OPT_TRIMLINESIZE_TABLOIDEXTRA, "TabloidExtra", L::Ps("QRTabloidExtra")},
     {L10N_OPT_TRIMLINESIZE_13X19, "13x19", L::Ps("13x19")},
     {L10N_OPT_TRIMLINESIZE_9X11, "9x11", L::Ps("9x11")},
     {L10N_OPT_TRIMLINESIZE_LEGAL, "Legal", L::Ps("Legal")},
     {L10N_OPT_TRIMLINESIZE_8X13, "8x13", L::Ps("8x13")},
     {L10N_OPT_TRIMLINESIZE_LETTER, "Letter", L::Ps("Letter")},
     {L10N_OPT_TRIMLINESIZE_STATEMENT, "Statement", L::Ps("QRStatement")},
     {L10N_OPT_TRIMLINESIZE_8K, "8K", L::Ps("8K")},
     {L10N_OPT_TRIMLINESIZE_16K, "16K", L::Ps("16K")},
     {L10N_OPT_TRIMLINESIZE_QRA4TAB1, "QRA4Tab1", L::Ps("QRA4Tab1")},
     {L10N_OPT_TRIMLINESIZE_QRA4TAB2, "QRA4Tab2", L::Ps("QRA4Tab2")},
     {L10N_OPT_TRIMLINESIZE_QRLETTERTAB, "QRLetterTab", L::Ps("QRLetterTab")},
     {L10N_OPT_TRIMLINESIZE_CUSTOMSIZE, "CustomSize", L::NoLanguage()}}};

// The maximum comes to 600000000 / 10000 = 60000 units. It fits in 32 bits, but multiplying it by
// 10 gives 6000000000, which is above 4294967295 and would wrap in unsigned arithmetic, so scaling
// needs a wider type. The default is a width of 0, so a custom size needs a stored value to
// describe a real page. NoUi goes with the missing label.
constexpr PdRangeFeature<unsigned int> gc_dfTrimLineCustomPageSizeWidth{L::NoLanguage(),
                                                                        PdNoLabelId,  // no label
                                                                        PdPdlFactors(10),
                                                                        10000,      // unit factor
                                                                        0,          // minimum
                                                                        600000000,  // maximum
                                                                        0,          // default
                                                                        {},
                                                                        PdRangeOptions::NoUi()};

// Copied so that both dimensions keep the same limits and default; the width has to be defined
// first.
constexpr PdRangeFeature<unsigned int> gc_dfTrimLineCustomPageSizeHeight =
    gc_dfTrimLineCustomPageSizeWidth;

// NotFromEngine is row 0, so the index reads as a flag that is set for FromEngine.
constexpr PdEnumFeature gc_dfTrimLineSizeType{L::NoLanguage(),
                                              PdNoLabelId,  // no label
                                              2,            // options
                                              0,            // default
                                              {{PdNoLabelId, "NotFromEngine", L::NoLanguage()},
                                               {PdNoLabelId, "FromEngine", L::NoLanguage()}}};

// The last initializer is a null pointer, which is not the same as an empty string; code that
// reads the text has to allow for null before comparing or measuring it.
constexpr PdStringFeature gc_dfTrimLineSizeName{L::NoLanguage(), PdNoLabelId, nullptr};

// Uses the same numbers as gc_dfCutLength, 0 to 20 units with a default of 3, but has no PJL key.
// The two are not linked, so changing one default leaves the other at 3.
constexpr PdRangeFeature<int> gc_dfTrimLineMargin{
    L::NoLanguage(),
    L10N_LBL_TRIMLINEMARGIN,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    200000,  // maximum
    30000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TRIMLINEMARGINUNIT, 10, 1, 1,
                              L10N_LBL_TRIMLINEMARGINUNITINCH, 100, 2, 2)};

// Default 3 picks Black, the last row, whereas the date and numbering colour lists have Black at
// index 0. Indexes can't be exchanged between those lists: 1 is Magenta here and Red there. The
// row values are hexadecimal red, green and blue, so FF00FF is full red, no green and full blue.
constexpr PdEnumFeature gc_dfTrimLineColor{
    L::NoLanguage(),
    L10N_LBL_TRIMLINECOLOR,
    4,  // options
    3,  // default
    {{L10N_OPT_TRIMLINECOLOR_CYAN, "Cyan", L::Ps("00FFFF")},
     {L10N_OPT_TRIMLINECOLOR_MAGENTA, "Magenta", L::Ps("FF00FF")},
     {L10N_OPT_TRIMLINECOLOR_YELLOW, "Yellow", L::Ps("FFFF00")},
     {L10N_OPT_TRIMLINECOLOR_BLACK, "Black", L::Ps("000000")}}};

constexpr PdRangeFeature<int> gc_dfTrimLineWidth{
    L::NoLanguage(),
    L10N_LBL_TRIMLINEWIDTH,
    PdPdlFactors(10),
    10,  // unit factor
    1,   // minimum
    5,   // maximum
    1,   // default
    {},
    PdRangeOptions::Counting(L10N_LBL_TRIMLINEWIDTHUNIT, 10, 1, 1)};

// Repeated is row 0, so a form that should appear a single time needs Once to be chosen.
constexpr PdEnumFeature gc_dfFormPrintPattern{
    L::NoLanguage(),
    L10N_LBL_FORMPRINTPATTERN,
    2,  // options
    0,  // default
    {{L10N_OPT_FORMPRINTPATTERN_REPEATED, "Repeated", L::NoLanguage()},
     {L10N_OPT_FORMPRINTPATTERN_ONCE, "Once", L::NoLanguage()}}};

// This is an empty list: the count is 0, and the one row is a placeholder with a null name.
// Default 0 therefore points at no real option. Loops and lookups have to be bounded by the count
// and not by the array, or they would reach the null name. The Prepend and Append features below
// follow the same pattern.
constexpr PdEnumFeature gc_dfJobForm{L::PjlForPs("TAVROOVERLAYALL"),
                                     L10N_LBL_JOBFORM,
                                     0,  // options
                                     0,  // default
                                     {{PdNoLabelId, nullptr, L::NoLanguage()}}};

// The limits span the whole 32-bit unsigned range, so they exclude no value of the type. Adding 1
// to the maximum wraps to 0, so a check has to be written as value <= maximum and not as value <
// maximum + 1. The u suffix gives the literal the same type as the range.
constexpr PdRangeFeature<unsigned int> gc_dfJobFormPageCount{L::NoLanguage(),
                                                             PdNoLabelId,  // no label
                                                             PdPdlFactors(1),
                                                             1,            // unit factor
                                                             0,            // minimum
                                                             4294967295u,  // maximum
                                                             0,            // default
                                                             {},
                                                             PdRangeOptions::NoUi()};

// Another placeholder with no options, here without key or label. The two definitions below copy
// it, so real rows added here would also turn up as screening and colour modes.
constexpr PdEnumFeature gc_dfJobFormResolution{L::NoLanguage(),
                                               PdNoLabelId,  // no label
                                               0,            // options
                                               0,            // default
                                               {{PdNoLabelId, nullptr, L::NoLanguage()}}};

// Giving this feature options of its own means replacing the copy with a full initializer.
constexpr PdEnumFeature gc_dfJobFormScreeningMode = gc_dfJobFormResolution;

constexpr PdEnumFeature gc_dfJobFormColorMode = gc_dfJobFormResolution;

// Holds just the choice between Off and On; the page number belongs to gc_dfFormRepeatToPage. The
// label id comes from the L10N_FORMS_ group, while the option ids follow the usual pattern, so a
// search for L10N_LBL_ misses it.
constexpr PdEnumFeature gc_dfFormRepeatMode{L::NoLanguage(),
                                            L10N_FORMS_LBL_FORMREPEATMODE,
                                            2,  // options
                                            0,  // default
                                            {{L10N_OPT_FORMREPEATMODE_OFF, "Off", L::NoLanguage()},
                                             {L10N_OPT_FORMREPEATMODE_ON, "On", L::NoLanguage()}}};

// Both factors are 1, so the stored number is the page number itself. The range starts at 1, so 0
// can't be used to mean no repeat; that is what Off in gc_dfFormRepeatMode is for. It has no label
// but does have Counting options, unlike the page counts, which use NoUi.
constexpr PdRangeFeature<unsigned int> gc_dfFormRepeatToPage{
    L::PjlForPs("TAVROOVERLAYPAGEREPEAT"),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

// Same empty shape as gc_dfJobForm but written out, because the PJL key and label differ. With a
// count of 0, the null name in the placeholder row must not be read as an option.
constexpr PdEnumFeature gc_dfPrepend{L::PjlForPs("TAVROPREPENDJOB"),
                                     L10N_LBL_PREPEND,
                                     0,  // options
                                     0,  // default
                                     {{PdNoLabelId, nullptr, L::NoLanguage()}}};

// Zero is both the minimum and the default, so a page count of 0 is an ordinary value and not an
// error.
constexpr PdRangeFeature<unsigned int> gc_dfPrependPageCount{L::NoLanguage(),
                                                             PdNoLabelId,  // no label
                                                             PdPdlFactors(1),
                                                             1,            // unit factor
                                                             0,            // minimum
                                                             4294967295u,  // maximum
                                                             0,            // default
                                                             {},
                                                             PdRangeOptions::NoUi()};

// Starts a separate set of placeholders for the prepended job; changes to gc_dfJobFormResolution
// don't reach it.
constexpr PdEnumFeature gc_dfPrependResolution{L::NoLanguage(),
                                               PdNoLabelId,  // no label
                                               0,            // options
                                               0,            // default
                                               {{PdNoLabelId, nullptr, L::NoLanguage()}}};

// Follows gc_dfPrependResolution and not the job form's screening mode, so the three groups can be
// changed one at a time.
constexpr PdEnumFeature gc_dfPrependScreeningMode = gc_dfPrependResolution;

constexpr PdEnumFeature gc_dfPrependColorMode = gc_dfPrependResolution;

// The third empty list, with its own key TAVROAPPENDJOB. A change to how empty lists are written
// has to be repeated here, since nothing is copied from the Prepend group.
constexpr PdEnumFeature gc_dfAppend{L::PjlForPs("TAVROAPPENDJOB"),
                                    L10N_LBL_APPEND,
                                    0,  // options
                                    0,  // default
                                    {{PdNoLabelId, nullptr, L::NoLanguage()}}};

// Not a copy of gc_dfPrependPageCount, so a lower maximum for one would leave the other at
// 4294967295.
constexpr PdRangeFeature<unsigned int> gc_dfAppendPageCount{L::NoLanguage(),
                                                            PdNoLabelId,  // no label
                                                            PdPdlFactors(1),
                                                            1,            // unit factor
                                                            0,            // minimum
                                                            4294967295u,  // maximum
                                                            0,            // default
                                                            {},
                                                            PdRangeOptions::NoUi()};

// Has to stay above the two copies below, which take over its zero count and placeholder row.
constexpr PdEnumFeature gc_dfAppendResolution{L::NoLanguage(),
                                              PdNoLabelId,  // no label
                                              0,            // options
                                              0,            // default
                                              {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfAppendScreeningMode = gc_dfAppendResolution;

constexpr PdEnumFeature gc_dfAppendColorMode = gc_dfAppendResolution;

// Off is written to the PPD as None, while the other two rows use their internal names unchanged.
// Looking for Off among the PPD values would find nothing.
constexpr PdEnumFeature gc_dfDateStamp{
    L::Ppd("VUDateStamp"),
    L10N_LBL_DATESTAMP,
    3,  // options
    0,  // default
    {{L10N_OPT_DATESTAMP_OFF, "Off", L::Ppd("None")},
     {L10N_OPT_DATESTAMP_FRONTONLY, "FrontOnly", L::Ppd("FrontOnly")},
     {L10N_OPT_DATESTAMP_ALL, "All", L::Ppd("All")}}};

// None is the last row and has no label, so default 0 is a real format, Style1. An index of 0
// therefore doesn't mean that the date is left out; that is index 5 here.
constexpr PdEnumFeature gc_dfDateStyle{L::Ppd("VUDateStyle"),
                                       L10N_LBL_DATESTYLE,
                                       6,  // options
                                       0,  // default
                                       {{L10N_OPT_DATESTYLE_STYLE1, "Style1", L::Ppd("Style1")},
                                        {L10N_OPT_DATESTYLE_STYLE2, "Style2", L::Ppd("Style2")},
                                        {L10N_OPT_DATESTYLE_STYLE3, "Style3", L::Ppd("Style3")},
                                        {L10N_OPT_DATESTYLE_STYLE4, "Style4", L::Ppd("Style4")},
                                        {L10N_OPT_DATESTYLE_STYLE5, "Style5", L::Ppd("Style5")},
                                        {PdNoLabelId, "None", L::Ppd("None")}}};

// Here None comes first, the opposite of gc_dfDateStyle, so by default a date style is set and a
// time style is not. The same index means different things in the two lists.
constexpr PdEnumFeature gc_dfTimeStyle{L::Ppd("VUTimeStyle"),
                                       L10N_LBL_TIMESTYLE,
                                       3,  // options
                                       0,  // default
                                       {{L10N_OPT_TIMESTYLE_NONE, "None", L::Ppd("None")},
                                        {L10N_OPT_TIMESTYLE_12H, "12H", L::Ppd("12H")},
                                        {L10N_OPT_TIMESTYLE_24H, "24H", L::Ppd("24H")}}};

// The nine rows walk a three by three grid from left to right and top to bottom, so the index is
// row * 3 + column. BottomCenter is 2 * 3 + 1 = 7 and MiddleCenter is 1 * 3 + 1 = 4. The numbering
// positions further down use the same order, which has to be kept in step if indexes are shared.
constexpr PdEnumFeature gc_dfDatePosition{
    L::Ppd("VUDatePosition"),
    L10N_LBL_DATEPOSITION,
    9,  // options
    0,  // default
    {{L10N_OPT_DATEPOSITION_TOPLEFT, "TopLeft", L::Ppd("TopLeft")},
     {L10N_OPT_DATEPOSITION_TOPCENTER, "TopCenter", L::Ppd("TopCenter")},
     {L10N_OPT_DATEPOSITION_TOPRIGHT, "TopRight", L::Ppd("TopRight")},
     {L10N_OPT_DATEPOSITION_MIDDLELEFT, "MiddleLeft", L::Ppd("MiddleLeft")},
     {L10N_OPT_DATEPOSITION_MIDDLECENTER, "MiddleCenter", L::Ppd("MiddleCenter")},
     {L10N_OPT_DATEPOSITION_MIDDLERIGHT, "MiddleRight", L::Ppd("MiddleRight")},
     {L10N_OPT_DATEPOSITION_BOTTOMLEFT, "BottomLeft", L::Ppd("BottomLeft")},
     {L10N_OPT_DATEPOSITION_BOTTOMCENTER, "BottomCenter", L::Ppd("BottomCenter")},
     {L10N_OPT_DATEPOSITION_BOTTOMRIGHT, "BottomRight", L::Ppd("BottomRight")}}};

// Typeface and size are joined in one option: four Gothic sizes, then the same four sizes in Ming.
// Adding 4 to a Gothic index gives the same size in Ming, so Gothic12 is 2 and Ming12 is 6. A new
// size needs a row in both halves and a count of 10.
constexpr PdEnumFeature gc_dfDateFont{L::Ppd("VUDateFont"),
                                      L10N_LBL_DATEFONT,
                                      8,  // options
                                      0,  // default
                                      {{L10N_OPT_DATEFONT_GOTHIC8, "Gothic8", L::Ppd("Gothic8")},
                                       {L10N_OPT_DATEFONT_GOTHIC10, "Gothic10", L::Ppd("Gothic10")},
                                       {L10N_OPT_DATEFONT_GOTHIC12, "Gothic12", L::Ppd("Gothic12")},
                                       {L10N_OPT_DATEFONT_GOTHIC14, "Gothic14", L::Ppd("Gothic14")},
                                       {L10N_OPT_DATEFONT_MING8, "Ming8", L::Ppd("Ming8")},
                                       {L10N_OPT_DATEFONT_MING10, "Ming10", L::Ppd("Ming10")},
                                       {L10N_OPT_DATEFONT_MING12, "Ming12", L::Ppd("Ming12")},
                                       {L10N_OPT_DATEFONT_MING14, "Ming14", L::Ppd("Ming14")}}};

// The PPD key is spelled VUDateOutSide, with a capital S and without the Print of the constant's
// name. PPD keywords are case-sensitive, so the spelling has to match exactly.
constexpr PdEnumFeature gc_dfDatePrintOnOutside{
    L::Ppd("VUDateOutSide"),
    L10N_LBL_DATEPRINTONOUTSIDE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Ppd("False")}, {PdNoLabelId, "True", L::Ppd("True")}}};

// Green is 008000, half intensity (128 of 255), and not 00FF00, while the other colours use just
// 00 and FF. Code that turns these values back into names has to compare with the table and not
// assume full channels.
constexpr PdEnumFeature gc_dfDateColor{L::Ppd("VUDateColor"),
                                       L10N_LBL_DATECOLOR,
                                       7,  // options
                                       0,  // default
                                       {{L10N_OPT_DATECOLOR_BLACK, "Black", L::Ppd("000000")},
                                        {L10N_OPT_DATECOLOR_RED, "Red", L::Ppd("FF0000")},
                                        {L10N_OPT_DATECOLOR_GREEN, "Green", L::Ppd("008000")},
                                        {L10N_OPT_DATECOLOR_BLUE, "Blue", L::Ppd("0000FF")},
                                        {L10N_OPT_DATECOLOR_CYAN, "Cyan", L::Ppd("00FFFF")},
                                        {L10N_OPT_DATECOLOR_MAGENTA, "Magenta", L::Ppd("FF00FF")},
                                        {L10N_OPT_DATECOLOR_YELLOW, "Yellow", L::Ppd("FFFF00")}}};

// No printer-language text is attached to the styles, unlike gc_dfDateStyle, whose rows have PPD
// values. There is also no None row: numbering is turned off through gc_dfPageNumberingMode.
constexpr PdEnumFeature gc_dfPageNumberingStyle{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGSTYLE,
    4,  // options
    0,  // default
    {{L10N_OPT_PAGENUMBERINGSTYLE_STYLE1, "Style1", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGSTYLE_STYLE2, "Style2", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGSTYLE_STYLE3, "Style3", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGSTYLE_STYLE4, "Style4", L::NoLanguage()}}};

// Keeps the grid order of gc_dfDatePosition, so index 8 is BottomRight in both, but without PPD
// values to write out.
constexpr PdEnumFeature gc_dfPageNumberingPosition{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGPOSITION,
    9,  // options
    0,  // default
    {{L10N_OPT_PAGENUMBERINGPOSITION_TOPLEFT, "TopLeft", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_TOPCENTER, "TopCenter", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_TOPRIGHT, "TopRight", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_MIDDLELEFT, "MiddleLeft", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_MIDDLECENTER, "MiddleCenter", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_MIDDLERIGHT, "MiddleRight", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_BOTTOMLEFT, "BottomLeft", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_BOTTOMCENTER, "BottomCenter", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGPOSITION_BOTTOMRIGHT, "BottomRight", L::NoLanguage()}}};

// Matches the row order of gc_dfDateFont, so index 5 is Ming10 in both lists. Reordering one of
// them would break that match without any compile error.
constexpr PdEnumFeature gc_dfPageNumberingFont{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGFONT,
    8,  // options
    0,  // default
    {{L10N_OPT_PAGENUMBERINGFONT_GOTHIC8, "Gothic8", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_GOTHIC10, "Gothic10", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_GOTHIC12, "Gothic12", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_GOTHIC14, "Gothic14", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_MING8, "Ming8", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_MING10, "Ming10", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_MING12, "Ming12", L::NoLanguage()},
     {L10N_OPT_PAGENUMBERINGFONT_MING14, "Ming14", L::NoLanguage()}}};

// A setting of its own beside the position, so TopLeft with True is a possible pair that readers
// of the position have to expect.
constexpr PdEnumFeature gc_dfPageNumberingPrintOnOutside{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGPRINTONOUTSIDE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

// The feature has no key, but its rows do carry PostScript colour values. They are the same
// hexadecimal strings as in gc_dfDateColor, attached there as PPD values, so a changed shade has
// to be entered in both tables.
constexpr PdEnumFeature gc_dfPageNumberingColor{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGCOLOR,
    7,  // options
    0,  // default
    {{L10N_OPT_PAGENUMBERINGCOLOR_BLACK, "Black", L::Ps("000000")},
     {L10N_OPT_PAGENUMBERINGCOLOR_RED, "Red", L::Ps("FF0000")},
     {L10N_OPT_PAGENUMBERINGCOLOR_GREEN, "Green", L::Ps("008000")},
     {L10N_OPT_PAGENUMBERINGCOLOR_BLUE, "Blue", L::Ps("0000FF")},
     {L10N_OPT_PAGENUMBERINGCOLOR_CYAN, "Cyan", L::Ps("00FFFF")},
     {L10N_OPT_PAGENUMBERINGCOLOR_MAGENTA, "Magenta", L::Ps("FF00FF")},
     {L10N_OPT_PAGENUMBERINGCOLOR_YELLOW, "Yellow", L::Ps("FFFF00")}}};

// The PJL words are not the internal names in capitals throughout: Off is NONE and
// NotFrontBackCover is NOTCOVER. NOTFRONTCOVER and NOTCOVER are easily confused; the first leaves
// out the front cover, the second goes with the option that names both covers.
constexpr PdEnumFeature gc_dfPageNumberingMode{
    L::Pjl("PAGESTAMP"),
    L10N_LBL_PAGENUMBERINGMODE,
    4,  // options
    0,  // default
    {{L10N_OPT_PAGENUMBERINGMODE_OFF, "Off", L::Pjl("NONE")},
     {L10N_OPT_PAGENUMBERINGMODE_ALLPAGES, "AllPages", L::Pjl("ALLPAGES")},
     {L10N_OPT_PAGENUMBERINGMODE_NOTFRONTCOVER, "NotFrontCover", L::Pjl("NOTFRONTCOVER")},
     {L10N_OPT_PAGENUMBERINGMODE_NOTFRONTBACKCOVER, "NotFrontBackCover", L::Pjl("NOTCOVER")}}};

// The page on which numbering begins, as opposed to the number printed there, which is
// gc_dfPageNumberingStartingNumber. With 3 here and 1 there, the third page would carry the number
// 1.
constexpr PdRangeFeature<unsigned int> gc_dfPageNumberingStartPage{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGSTARTPAGE,
    PdPdlFactors(1),
    1,      // unit factor
    1,      // minimum
    99999,  // maximum
    1,      // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

// Starts at 1, so a sequence can't be set to begin at 0. The maximum of 99999 limits the starting
// value; a long job that starts there counts on to six digits.
constexpr PdRangeFeature<unsigned int> gc_dfPageNumberingStartingNumber{
    L::NoLanguage(),
    L10N_LBL_PAGENUMBERINGSTARTINGNUMBER,
    PdPdlFactors(1),
    1,      // unit factor
    1,      // minimum
    99999,  // maximum
    1,      // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

// StampFor1stPage has the PJL value FRONTCOVER, and Off is NONE, so the PJL text has to be taken
// from the row. ALLPAGES also occurs under PAGESTAMP, and only the key tells the two settings
// apart.
constexpr PdEnumFeature gc_dfSetNumberingMode{
    L::Pjl("NUMBERING"),
    L10N_LBL_SETNUMBERINGMODE,
    3,  // options
    0,  // default
    {{L10N_OPT_SETNUMBERINGMODE_OFF, "Off", L::Pjl("NONE")},
     {L10N_OPT_SETNUMBERINGMODE_STAMPFOR1STPAGE, "StampFor1stPage", L::Pjl("FRONTCOVER")},
     {L10N_OPT_SETNUMBERINGMODE_STAMPFORALLPAGES, "StampForAllPages", L::Pjl("ALLPAGES")}}};

// The limit is 9999, one digit less than for page numbering, so a start of 12000 is valid for
// gc_dfPageNumberingStartingNumber and out of range here.
constexpr PdRangeFeature<unsigned int> gc_dfSetNumberingStartingNumber{
    L::NoLanguage(),
    L10N_LBL_SETNUMBERINGSTARTINGNUMBER,
    PdPdlFactors(1),
    1,     // unit factor
    1,     // minimum
    9999,  // maximum
    1,     // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

// Has the same four names as gc_dfPageNumberingStyle under different label ids, so matching names
// don't mean that the displayed texts match.
constexpr PdEnumFeature gc_dfSetNumberingStyle{
    L::NoLanguage(),
    L10N_LBL_SETNUMBERINGSTYLE,
    4,  // options
    0,  // default
    {{L10N_OPT_SETNUMBERINGSTYLE_STYLE1, "Style1", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGSTYLE_STYLE2, "Style2", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGSTYLE_STYLE3, "Style3", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGSTYLE_STYLE4, "Style4", L::NoLanguage()}}};

// The third list in the nine-cell grid order. The chosen position is stored apart from the page
// number's, and both default to TopLeft, so with both kinds of numbering switched on the defaults
// name the same corner.
constexpr PdEnumFeature gc_dfSetNumberingPosition{
    L::NoLanguage(),
    L10N_LBL_SETNUMBERINGPOSITION,
    9,  // options
    0,  // default
    {{L10N_OPT_SETNUMBERINGPOSITION_TOPLEFT, "TopLeft", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_TOPCENTER, "TopCenter", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_TOPRIGHT, "TopRight", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_MIDDLELEFT, "MiddleLeft", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_MIDDLECENTER, "MiddleCenter", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_MIDDLERIGHT, "MiddleRight", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_BOTTOMLEFT, "BottomLeft", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_BOTTOMCENTER, "BottomCenter", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGPOSITION_BOTTOMRIGHT, "BottomRight", L::NoLanguage()}}};

// Default 4 is 20pt, counted from 0 through 8, 10, 12 and 14. The index is not the size, and the
// steps are uneven: one more row leads from 20pt to 36pt. Sizes stand alone here, without the
// typeface that gc_dfPageNumberingFont joins to them.
constexpr PdEnumFeature gc_dfSetNumberingFontSize{
    L::NoLanguage(),
    L10N_LBL_SETNUMBERINGFONTSIZE,
    6,  // options
    4,  // default
    {{L10N_OPT_SETNUMBERINGFONTSIZE_8PT, "8pt", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGFONTSIZE_10PT, "10pt", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGFONTSIZE_12PT, "12pt", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGFONTSIZE_14PT, "14pt", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGFONTSIZE_20PT, "20pt", L::NoLanguage()},
     {L10N_OPT_SETNUMBERINGFONTSIZE_36PT, "36pt", L::NoLanguage()}}};

// Defaults to False like its date and page number counterparts, but each of the three is stored
// separately, so turning one on leaves the others off.
constexpr PdEnumFeature gc_dfSetNumberingPrintOnOutside{
    L::NoLanguage(),
    L10N_LBL_SETNUMBERINGPRINTONOUTSIDE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

// Repeats the seven colours and the order of gc_dfPageNumberingColor with its own label ids. Since
// it is written out and not copied, a colour added there has to be added here as well, with both
// counts raised to 8.
constexpr PdEnumFeature gc_dfSetNumberingColor{
    L::NoLanguage(),
    L10N_LBL_SETNUMBERINGCOLOR,
    7,  // options
    0,  // default
    {{L10N_OPT_SETNUMBERINGCOLOR_BLACK, "Black", L::Ps("000000")},
     {L10N_OPT_SETNUMBERINGCOLOR_RED, "Red", L::Ps("FF0000")},
     {L10N_OPT_SETNUMBERINGCOLOR_GREEN, "Green", L::Ps("008000")},
     {L10N_OPT_SETNUMBERINGCOLOR_BLUE, "Blue", L::Ps("0000FF")},
     {L10N_OPT_SETNUMBERINGCOLOR_CYAN, "Cyan", L::Ps("00FFFF")},
     {L10N_OPT_SETNUMBERINGCOLOR_MAGENTA, "Magenta", L::Ps("FF00FF")},
     {L10N_OPT_SETNUMBERINGCOLOR_YELLOW, "Yellow", L::Ps("FFFF00")}}};
