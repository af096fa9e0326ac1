// The catalogues, kind by kind, against the lists they must give.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/constraints/catalogue_override.h"

namespace {

// Short keys for the accessories, so that the tables below can write an installation as pairs of
// accessory and model number.
enum Option {
    CatalogueMF,
    CatalogueSK,
    CatalogueSS,
    CatalogueST,
    CataloguePU,
    CataloguePS,
    CataloguePI,
    CatalogueSU
};

// Starts from default options and sets only the accessories listed, so an empty list gives options
// with nothing changed. That is not the same as passing null, which the tests without options
// cover. If an accessory is listed twice, the later model stays.
PdInstallableOptions MakeOptions(std::initializer_list<std::pair<Option, unsigned>> installed) {
    PdInstallableOptions options;
    for (auto const& [option, model] : installed) {
        switch (option) {
            case CatalogueMF:
                options.Member<DtMultiFolder>().Set(static_cast<PdMultiFolder_e>(model));
                break;
            case CatalogueSK:
                options.Member<DtStacker>().Set(PdEnumOfNumber<PdStacker_e>(model));
                break;
            case CatalogueSS:
                options.Member<DtSaddleStitcher>().Set(PdEnumOfNumber<PdSaddleStitcher_e>(model));
                break;
            case CatalogueST:
                options.Member<DtStapler>().Set(PdEnumOfNumber<PdStapler_e>(model));
                break;
            case CataloguePU:
                options.Member<DtPunchUnit>().Set(static_cast<PdPunchUnit_e>(model));
                break;
            case CataloguePS:
                options.Member<DtPaperSources>().Set(PdEnumOfNumber<PdPaperSources_e>(model));
                break;
            case CataloguePI:
                options.Member<DtPostInserter>().Set(PdEnumOfNumber<PdPostInserter_e>(model));
                break;
            case CatalogueSU:
                options.Member<DtSaddleUnit>().Set(static_cast<PdSaddleUnit_e>(model));
                break;
        }
    }
    return options;
}

// Indexed by target paper size number, so the order must follow the enumeration: 2 is A3, 4 is A5
// and 28 is custom. Describe relies on there being 29 names.
char const* const kSizeNames[] = {"Auto",    "PaperProfile", "A3",         "A4",    "A5",
                                  "A6",      "B4",           "B5",         "B6",    "ISO B4",
                                  "ISO B5",  "ISO B6",       "Postcard",   "SRA3",  "SRA4",
                                  "Tabloid", "TabloidExtra", "13x19",      "9x11",  "Legal",
                                  "8x13",    "Letter",       "Statement",  "8K",    "16K",
                                  "A4 tab",  "A4 tab 15 mm", "Letter tab", "custom"};

// A paper-size list written as the forbidden sizes, "/L" or "/S" for one forbidden feed.
std::string Describe(PdPaperSizeConstraint const* row) {
    // Turns a list into text, so that a mismatch shows readable sizes instead of addresses. Rows
    // keep their order, which makes the comparison sensitive to order as well as content. A row
    // with size 4 and feed 1 becomes "A5/L".
    std::string text;
    // Size 0 marks the end row, so the list must not be null and must have that row.
    for (; row->m_nTargetPaperSize != 0; ++row) {
        if (!text.empty()) text += ", ";
        // A number without a name gives "?", which no expected text contains, so an unknown size
        // fails the comparison instead of reading past the names.
        text += row->m_nTargetPaperSize < 29 ? kSizeNames[row->m_nTargetPaperSize] : "?";
        if (row->m_nForbiddenFeed == 1) text += "/L";
        if (row->m_nForbiddenFeed == 2) text += "/S";
        // No expected text mentions bounds either, so a row that unexpectedly limits width or
        // height shows up as a difference.
        if (row->m_nMinWidth || row->m_nMinHeight || row->m_nMaxWidth || row->m_nMaxHeight) {
            text += "(bounds)";
        }
    }
    return text;
}

// Indexed by weight number, from 0 for NoSet to 10 for Thick9. The names run one behind the
// numbers: Thick2 is 3 and Thick9 is 10.
char const* const kWeightNames[] = {"NoSet",  "Normal", "Thick",  "Thick2", "Thick3", "Thick4",
                                    "Thick5", "Thick6", "Thick7", "Thick8", "Thick9"};

std::string Describe(MediaDataConstraint const* row) {
    // The same idea for media. A field that a row leaves open adds nothing to the text, so the row
    // {9, 10, 14, 2} reads "weight Thick9": type 9, colour 14 and prepunched 2 stand for no
    // restriction.
    std::string text;
    // The end row is the one with every field open, so a list cannot hold a row that forbids all
    // media; it would be taken for the end.
    for (; !row->IsFullyInvalid(); ++row) {
        if (!text.empty()) text += "; ";
        // The fields are joined without a separator, since each expected row restricts one field.
        // A row of type 8 and weight 10 would read "type Envelopeweight Thick9" and match no
        // expected text.
        std::string fields;
        if (row->m_nType == 8) fields += "type Envelope";
        // Type 8 is the one type the lists are expected to forbid; any other restricted type is
        // made visible as a mismatch.
        if (row->m_nType != 8 && row->m_nType != 9) fields += "type ?";
        if (row->m_nWeight < 11) fields += std::string("weight ") + kWeightNames[row->m_nWeight];
        if (row->m_nColor != 14) fields += "colour ?";
        if (row->m_nPrepunched == 1) fields += "prepunched True";
        if (row->m_nPrepunched == 0) fields += "prepunched False";
        text += fields;
    }
    return text;
}

// Gives a list a number, by which the kind tables refer to it, so that several kinds can share one
// expected text. The numbers exist only in these tests.
struct ListText {
    int list;
    char const* text;
};

// clang-format off
constexpr ListText kPaperSizeLists[] = {
    {1, "A3, A4, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab"},
    {2, "A6, B6, ISO B6, Statement/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {3, "A5/L, A6, B6, ISO B5/L, ISO B6, Postcard, Statement/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {4, "A5/L, A6, B6, ISO B5/L, ISO B6, Postcard, Statement/L"},
    {5, "A5/L, A6, B6, ISO B6, Statement/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {6, "A5, A6, B6, ISO B5/L, ISO B6, Postcard, Statement/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {7, "A5, A6, B6, ISO B6, Statement/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {8, "A5, A6, B6, ISO B5/L, ISO B6, Postcard, Statement/L"},
    {9, "A6, B6, ISO B6, Postcard, Statement"},
    {10, "A5/S, A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, Statement, 16K/S, A4 tab, A4 tab 15 mm, Letter tab"},
    {11, "A5/S, A6, B6, ISO B5/S, ISO B6, Postcard, 13x19, Statement"},
    {12, "A4/L, A5, A6, B5, B6, ISO B5, ISO B6, Postcard, SRA3, SRA4/L, 13x19, 9x11, 8x13, Letter/L, Statement, 16K, A4 tab, A4 tab 15 mm, Letter tab"},
    {13, "A3, A4/L, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter/L, Statement, 8K, 16K/L, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {14, "A5/S, A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4/L, 13x19, 8x13, Statement, 16K/S"},
    {15, "A3, A4/L, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter/L, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {16, "A4/L, A5, A6, B5, B6, ISO B5, ISO B6, Postcard, SRA4/L, 13x19, 9x11, 8x13, Letter/L, Statement, 16K, A4 tab, A4 tab 15 mm, Letter tab"},
    {17, "A4/L, A5, A6, B5/L, B6, ISO B5, ISO B6, Postcard, SRA4/L, 13x19, 9x11, Letter/L, Statement, 16K/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {18, "A4/L, A5, A6, B5/L, B6, ISO B5/L, ISO B6, Postcard, SRA4/L, 9x11, Letter/L, Statement, 16K/L, A4 tab, A4 tab 15 mm, Letter tab"},
    {19, "A4, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab"},
    {20, "A4, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA4, 9x11, Legal, 8x13, Letter, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab"},
    {21, "A5/S, B5/S, B6, ISO B5/S, ISO B6, Postcard, Statement, 16K/S"},
    {22, "A5/S, A6, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4/L, 13x19, Statement"},
    {23, "A5, B5/S, B6, ISO B5/S, ISO B6, Postcard, Statement, 16K/S"},
    {24, "A5, A6, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4/L, 13x19, Statement"},
    {25, "A4/S, A5, B4, B5, ISO B4, ISO B5, SRA4, Statement"},
    {26, ""},
    {27, "A5/L, A6, B6, ISO B6, Postcard, SRA3, SRA4/L, 13x19, Statement, custom"},
    {28, "A5/L, A6, B6, ISO B6, Postcard, SRA3, SRA4/L, TabloidExtra, 13x19, Statement/L, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {29, "A6, B6, ISO B6, Postcard, SRA3, SRA4/L, 13x19, Statement, custom"},
    {30, "A6, B6, ISO B6, Postcard, SRA3, SRA4/L, TabloidExtra, 13x19, Statement/L, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {31, "A4/S, A5, A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4, 13x19, Legal, 8x13, Letter/S, Statement, 16K/S, custom"},
    {32, "A4/S, A5, A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4, TabloidExtra, 13x19, Legal, 8x13, Letter/S, Statement, 16K/S, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {33, "A4/S, A5, A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {34, "A4/S, A5, A6, B5/S, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, TabloidExtra, 13x19, Legal, 8x13, Letter/S, Statement, 16K/S, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {35, "A5/S, A6, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4/L, TabloidExtra, 13x19, Statement, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {36, "A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, TabloidExtra, 13x19, Legal, 8x13, Letter/S, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {37, "A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, 13x19, Legal, 8x13, Letter/S, Statement, 8K, 16K, custom"},
    {38, "A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {39, "A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, Legal, 8x13, Letter, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {40, "A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, 13x19, Legal, 8x13, Letter, Statement, 8K, 16K, custom"},
    {41, "A3, A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter/S, Statement, 8K, 16K, custom"},
    {42, "A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4, TabloidExtra, 13x19, 9x11, Legal, 8x13, 16K/S, A4 tab, A4 tab 15 mm, Letter tab"},
    {43, "A3, A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter/S, Statement, 8K, 16K, A4 tab, A4 tab 15 mm, Letter tab, custom"},
    {44, "A3, A4/S, A5, A6, B4, B5, B6, ISO B4, ISO B5, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, 9x11, Legal, 8x13, Letter/S, Statement, 8K, 16K, A4 tab 15 mm, custom"},
    {45, "Statement/L"},
    {46, "A5/L, A6, B6, ISO B5/L, ISO B6, Statement/L"},
    {47, "A5, A6, B5/S, B6, ISO B5, ISO B6, Statement, 16K/S"},
    {48, "A5, A6, B5, B6, ISO B5, ISO B6, Postcard, Statement, 16K"},
    {49, "A5, A6, B5/S, B6, ISO B5, ISO B6, 8x13, Statement, 16K/S"},
    {50, "A5/L, A6, B6, ISO B5/L, ISO B6, Postcard, SRA3, TabloidExtra, 13x19, Statement/L"},
    {51, "A5, A6, B5, B6, ISO B5, ISO B6, Postcard, SRA3, TabloidExtra, 13x19, Statement, 16K"},
    {52, "A5/L, A6, ISO B5/L, ISO B6, Postcard, Statement/L"},
    {53, "A5/S, A6, B6, ISO B5/S, ISO B6, Postcard, Statement/S"},
    {54, "A3, A5/S, A6, B4, B6, ISO B4, ISO B5/S, ISO B6, Postcard, SRA3, SRA4, Tabloid, TabloidExtra, 13x19, Legal, 8x13, Statement/S, 8K, A4 tab, A4 tab 15 mm, Letter tab"},
    {55, "A3, A5/S, A6, B4, B6, ISO B4, ISO B5/S, ISO B6, Postcard, SRA3, SRA4/S, Tabloid, TabloidExtra, Legal, 8x13, Statement/S, 8K, A4 tab, A4 tab 15 mm, Letter tab"},
    {56, "A5/S, A6, B6, ISO B5/S, ISO B6, Postcard, SRA3, SRA4/L, 13x19, Statement/S, A4 tab, A4 tab 15 mm, Letter tab"},
    {57, "A5/S, A6, B6, ISO B5/S, ISO B6, Postcard, 13x19, Statement/S, A4 tab, A4 tab 15 mm, Letter tab"},
    {58, "A3/L, A6/L, B4/L, B6/L, ISO B4/L, ISO B6/L, Postcard/L, SRA3/L, Tabloid/L, TabloidExtra/L, 13x19/L, 9x11/S, Legal/L, 8x13/L, Statement/L, 8K/L, A4 tab/S, A4 tab 15 mm/S, Letter tab/S"},
    {59, "A3/L, A6/L, B4/L, B6/L, ISO B4/L, ISO B6/L, Postcard/L, SRA3/L, Tabloid/L, TabloidExtra/L, 13x19/L, 9x11/S, Legal/L, 8x13/L, 8K/L, A4 tab/S, A4 tab 15 mm/S, Letter tab/S"},
    {60, "A5/S, A6, B5/S, B6, ISO B5/S, ISO B6, Postcard, Statement"},
    {61, "A6, ISO B6, Postcard, 13x19"},
};

// The order of the rows is part of the expectation. Lists 2 and 16 forbid the same media, but list
// 2 begins with the envelope and list 16 ends with it, so one cannot stand in for the other. List
// 6 exists and is empty, which differs from having no list.
constexpr ListText kMediaLists[] = {
    {1, "type Envelope"},
    {2, "type Envelope; weight Thick5; weight Thick6; weight Thick7; weight Thick8; weight Thick9"},
    {3, "type Envelope; weight Thick3; weight Thick4; weight Thick5; weight Thick6; weight Thick7; weight Thick8; weight Thick9"},
    {4, "type Envelope; weight Thick4; weight Thick5; weight Thick6; weight Thick7; weight Thick8; weight Thick9"},
    {5, "type Envelope; weight Thick9"},
    {6, ""},
    {7, "type Envelope; weight Normal; weight Thick9"},
    {8, "type Envelope; weight Normal; weight Thick7; weight Thick8; weight Thick9"},
    {9, "type Envelope; weight Thick5; weight Thick6; weight Thick7; weight Thick8; weight Thick9; prepunched True"},
    {10, "type Envelope; weight Thick6; weight Thick7; weight Thick8; weight Thick9; prepunched True"},
    {11, "type Envelope; weight Thick9; prepunched True"},
    {12, "type Envelope; weight Thick7; weight Thick8; weight Thick9; prepunched True"},
    {13, "type Envelope; weight Normal; weight Thick7; weight Thick8; weight Thick9; prepunched True"},
    {14, "type Envelope; prepunched True"},
    {15, "type Envelope; weight Normal; weight Thick; weight Thick7; weight Thick8; weight Thick9; prepunched True"},
    {16, "weight Thick5; weight Thick6; weight Thick7; weight Thick8; weight Thick9; type Envelope"},
};
// clang-format on

template <std::size_t N>
std::string ListOf(ListText const (&lists)[N], int list) {
    // Searches by number and not by position, so entries can be added or moved without renumbering
    // the rest.
    for (ListText const& l : lists) {
        if (l.list == list) return l.text;
    }
    // Without this failure a mistyped number would give an empty text, which would equal the
    // description of an empty list and let the case pass.
    ADD_FAILURE() << "no list " << list;
    return {};
}

// One kind, the accessories installed and the list expected. A kind has several rows when
// accessories change its list. Paper-size kind 9 gives list 10 with stacker 1 alone, but list 9
// once stapler 2 is installed too, so that pair checks which rule wins when more than one could
// apply.
struct KindCase {
    unsigned kind;
    std::initializer_list<std::pair<Option, unsigned>> installed;
    int list;
};

// Expects a null pointer instead of a list. The value 0 is free for this because both tables of
// lists count from 1. Only media kind 2 uses it.
constexpr int kNoList = 0;

// Each kind with the accessories that pick each of its lists; {} is nothing installed.
// clang-format off
KindCase const kPaperSizeKinds[] = {
    {0, {}, 1},
    {1, {}, 2},
    {2, {}, 3},
    {3, {}, 6},
    {4, {}, 2},
    {5, {}, 5},
    {6, {}, 7},
    {7, {}, 4},
    {8, {}, 8},
    {9, {{CatalogueST, 2}, {CatalogueSK, 1}}, 9},
    {9, {{CatalogueSK, 1}}, 10},
    {9, {{CatalogueST, 2}}, 9},
    {9, {{CatalogueST, 1}}, 11},
    {9, {{CatalogueSK, 3}}, 9},
    {10, {}, 12},
    {11, {}, 14},
    {12, {{CatalogueST, 3}}, 13},
    {12, {{CatalogueMF, 1}}, 12},
    {13, {}, 12},
    {14, {}, 12},
    {15, {}, 12},
    {16, {{CatalogueSU, 1}}, 13},
    {16, {{CatalogueSS, 1}}, 15},
    {17, {{CatalogueST, 3}}, 16},
    {17, {{CatalogueSS, 1}}, 17},
    {17, {{CatalogueSU, 1}}, 18},
    {17, {{CatalogueSS, 2}}, 18},
    {18, {{CatalogueST, 3}}, 16},
    {18, {{CatalogueSS, 1}}, 17},
    {18, {{CatalogueSU, 1}}, 18},
    {18, {{CatalogueSS, 2}}, 18},
    {24, {{CatalogueST, 3}}, 16},
    {24, {{CatalogueSS, 1}}, 17},
    {24, {{CatalogueSU, 1}}, 18},
    {24, {{CatalogueSS, 2}}, 18},
    {19, {}, 19},
    {20, {}, 20},
    {21, {}, 18},
    {22, {}, 18},
    {23, {}, 18},
    {25, {{CatalogueST, 2}}, 21},
    {25, {{CatalogueST, 1}}, 22},
    {26, {{CatalogueST, 2}}, 23},
    {26, {{CatalogueST, 1}}, 24},
    {27, {{CatalogueST, 2}}, 25},
    {28, {{CatalogueMF, 1}}, 27},
    {28, {{CataloguePU, 1}}, 28},
    {29, {{CatalogueMF, 1}}, 29},
    {29, {{CataloguePU, 1}}, 30},
    {30, {{CatalogueMF, 1}}, 31},
    {30, {{CataloguePU, 2}}, 32},
    {31, {{CatalogueMF, 1}}, 31},
    {31, {{CataloguePU, 4}}, 33},
    {31, {{CataloguePU, 2}}, 34},
    {31, {{CataloguePU, 5}}, 32},
    {32, {{CataloguePU, 1}}, 35},
    {33, {{CataloguePU, 2}}, 36},
    {33, {{CatalogueMF, 1}}, 37},
    {34, {{CataloguePU, 2}}, 36},
    {34, {{CataloguePU, 5}}, 32},
    {34, {{CatalogueMF, 1}}, 31},
    {35, {{CataloguePU, 2}}, 38},
    {35, {{CataloguePU, 5}}, 39},
    {35, {{CatalogueMF, 1}}, 40},
    {36, {{CataloguePU, 2}}, 38},
    {36, {{CataloguePU, 5}}, 32},
    {36, {{CatalogueMF, 1}}, 31},
    {37, {}, 41},
    {38, {}, 42},
    {39, {}, 45},
    {40, {{CataloguePS, 1}}, 45},
    {40, {{CataloguePS, 3}}, 46},
    {40, {}, 4},
    {41, {{CataloguePS, 1}}, 45},
    {41, {{CataloguePS, 3}}, 47},
    {41, {}, 48},
    {42, {{CataloguePS, 1}}, 45},
    {42, {}, 49},
    {43, {}, 45},
    {44, {}, 50},
    {45, {}, 51},
    {46, {}, 4},
    {47, {}, 48},
    {48, {{CataloguePS, 3}}, 49},
    {48, {{CataloguePS, 1}}, 52},
    {48, {}, 45},
    {49, {}, 45},
    {50, {}, 45},
    {51, {}, 45},
    {52, {{CatalogueMF, 1}}, 53},
    {52, {{CataloguePI, 1}, {CatalogueST, 1}}, 54},
    {52, {{CataloguePI, 1}, {CatalogueST, 2}}, 55},
    {53, {{CatalogueMF, 1}}, 53},
    {53, {{CataloguePI, 1}, {CatalogueST, 1}}, 56},
    {53, {{CataloguePI, 1}, {CatalogueST, 2}}, 57},
    {54, {}, 58},
    {55, {}, 59},
    {56, {}, 43},
    {57, {}, 44},
    {58, {}, 44},
    {59, {}, 43},
    {60, {{CatalogueSK, 1}}, 60},
    {61, {}, 12},
    {62, {{CatalogueST, 1}}, 61},
};

// For kinds that depend on an accessory, the row with {} gives the fallback when none of the
// deciding models is installed. Media kind 25 gives lists 9, 10 and 11 for punch units 1, 4 and 5,
// list 12 for multi folder 1, and otherwise the empty list 6. Together the rows cover the kinds 0
// to 36.
KindCase const kMediaKinds[] = {
    {0, {}, 1},
    {1, {}, 1},
    {2, {}, kNoList},
    {3, {}, 1},
    {4, {{CatalogueSS, 2}}, 7},
    {4, {}, 6},
    {5, {{CatalogueSS, 2}}, 1},
    {5, {}, 6},
    {6, {}, 1},
    {7, {}, 1},
    {8, {}, 1},
    {9, {}, 2},
    {10, {{CatalogueMF, 1}}, 2},
    {10, {}, 1},
    {11, {}, 2},
    {12, {}, 3},
    {13, {}, 3},
    {14, {{CatalogueSS, 2}}, 8},
    {14, {}, 6},
    {15, {{CatalogueSS, 2}}, 7},
    {15, {}, 6},
    {16, {{CatalogueSU, 1}}, 4},
    {16, {}, 1},
    {17, {{CatalogueSU, 1}}, 5},
    {17, {}, 1},
    {18, {{CatalogueSS, 2}}, 7},
    {18, {}, 6},
    {19, {{CatalogueSS, 2}}, 5},
    {19, {}, 1},
    {20, {}, 5},
    {21, {}, 1},
    {22, {}, 1},
    {23, {}, 2},
    {24, {}, 2},
    {25, {{CataloguePU, 1}}, 9},
    {25, {{CataloguePU, 4}}, 10},
    {25, {{CataloguePU, 5}}, 11},
    {25, {{CatalogueMF, 1}}, 12},
    {25, {}, 6},
    {26, {{CataloguePU, 1}}, 9},
    {26, {{CataloguePU, 4}}, 10},
    {26, {{CataloguePU, 5}}, 11},
    {26, {{CatalogueMF, 1}}, 12},
    {26, {}, 6},
    {27, {{CataloguePU, 1}}, 9},
    {27, {{CataloguePU, 4}}, 10},
    {27, {{CataloguePU, 5}}, 11},
    {27, {{CatalogueMF, 1}}, 12},
    {27, {}, 6},
    {28, {}, 13},
    {29, {}, 14},
    {30, {}, 15},
    {31, {}, 14},
    {32, {}, 14},
    {33, {}, 1},
    {34, {}, 1},
    {35, {}, 16},
    {36, {}, 1},
};
// clang-format on

TEST(GetPaperSizeConstraintsList, EveryKindGivesItsList) {
    for (KindCase const& c : kPaperSizeKinds) {
        // A named object, because the lookup takes its address.
        PdInstallableOptions const options = MakeOptions(c.installed);
        // Compares texts and not pointers, so a list may be stored anywhere as long as its rows
        // and their order agree.
        EXPECT_EQ(Describe(GetPaperSizeConstraintsList(
                      &options, static_cast<PdPaperSizeConstraint_e>(c.kind))),
                  ListOf(kPaperSizeLists, c.list))
            << "kind " << c.kind << ", list S" << c.list;
    }
}

// Null options satisfy no accessory test, so only rules without one can give a list. Kind 38 keeps
// its list 42 and kind 40 falls back to list 4, while kind 9, whose lists all need an accessory,
// comes out empty. The numbers 63 and 1000 lie past the kinds in the table and give the empty list
// too.
TEST(GetPaperSizeConstraintsList, WithoutOptionsOnlyUnconditionalListsAndFallbacks) {
    struct Case {
        unsigned kind;
        int list;  // 26 is the empty list
    } const cases[] = {{0, 1},   {9, 26},  {12, 26}, {16, 26}, {17, 26}, {25, 26},  {28, 26},
                       {36, 26}, {38, 42}, {40, 4},  {41, 48}, {42, 49}, {43, 45},  {48, 45},
                       {52, 26}, {53, 26}, {60, 26}, {62, 26}, {63, 26}, {1000, 26}};
    for (Case const& c : cases) {
        EXPECT_EQ(Describe(GetPaperSizeConstraintsList(
                      nullptr, static_cast<PdPaperSizeConstraint_e>(c.kind))),
                  ListOf(kPaperSizeLists, c.list))
            << "kind " << c.kind;
    }
    // Compares addresses: an unknown kind gives the shared empty list and not null, so a caller
    // can walk the result without a null check. The media lookup differs here and returns null.
    EXPECT_EQ(GetPaperSizeConstraintsList(nullptr, static_cast<PdPaperSizeConstraint_e>(63)),
              kEmptyConstraints);
}

// Tells three outcomes apart: a list with rows, an empty list that allows every medium, and no
// list at all.
TEST(GetMediaDataConstraintsList, EveryKindGivesItsList) {
    for (KindCase const& c : kMediaKinds) {
        PdInstallableOptions const options = MakeOptions(c.installed);
        MediaDataConstraint const* list =
            GetMediaDataConstraintsList(static_cast<PdMediaDataConstraint_e>(c.kind), &options);
        // Null has to be handled before Describe, which reads the first row at once.
        if (c.list == kNoList) {
            EXPECT_EQ(list, nullptr) << "kind " << c.kind;
            continue;
        }
        // ASSERT and not EXPECT, because describing a null list would crash. A failure here ends
        // the test and leaves the later kinds unchecked.
        ASSERT_NE(list, nullptr) << "kind " << c.kind;
        EXPECT_EQ(Describe(list), ListOf(kMediaLists, c.list))
            << "kind " << c.kind << ", list M" << c.list;
    }
    // Numbers past the last kind in the table, both just behind it and far away.
    for (unsigned kind : {37u, 38u, 500u}) {
        EXPECT_EQ(GetMediaDataConstraintsList(static_cast<PdMediaDataConstraint_e>(kind), nullptr),
                  nullptr);
    }
}

// The expected lists equal those of the {} rows in the kind table, so unknown options and options
// without accessories lead to the same fallback. Kind 35 is included as one that depends on no
// accessory.
TEST(GetMediaDataConstraintsList, WithoutOptionsTheFallbacks) {
    struct Case {
        unsigned kind;
        int list;
    } const cases[] = {{4, 6}, {5, 6}, {10, 1}, {14, 6}, {16, 1}, {19, 1}, {25, 6}, {35, 16}};
    for (Case const& c : cases) {
        MediaDataConstraint const* list =
            GetMediaDataConstraintsList(static_cast<PdMediaDataConstraint_e>(c.kind), nullptr);
        ASSERT_NE(list, nullptr) << "kind " << c.kind;
        EXPECT_EQ(Describe(list), ListOf(kMediaLists, c.list)) << "kind " << c.kind;
    }
}

// Follows one slot through nesting: built-in list, outer override, inner override, outer again,
// built-in again. Stapler 2 is installed so that the built-in duplex staple list is 21 and not
// empty, which makes the return to it visible.
TEST(CatalogueOverride, ReplacesOneKindAndRestoresOnScopeEnd) {
    PdInstallableOptions const options = MakeOptions({{CatalogueST, 2}});
    {
        // Size 2 is A3, and feed 0 forbids it in both directions, so the description has no
        // suffix.
        PdPaperSizeCatalogueOverride const outer(PdPaperSizeConstraintStapleDuplex,
                                                 {PdForbiddenSize(2)});
        // Null options are passed on purpose: the override must answer even where the built-in
        // rules would find no accessory to test.
        EXPECT_EQ(Describe(GetPaperSizeConstraintsList(nullptr, PdPaperSizeConstraintStapleDuplex)),
                  "A3");
        {
            // An empty vector still gets its end row, so this override gives a valid list that
            // forbids nothing. It must win over the outer one and not be taken for a missing
            // override.
            PdPaperSizeCatalogueOverride const inner(PdPaperSizeConstraintStapleDuplex, {});
            EXPECT_EQ(
                Describe(GetPaperSizeConstraintsList(&options, PdPaperSizeConstraintStapleDuplex)),
                "");
        }
        // The inner object is gone, and its destructor has put the outer list back into the slot.
        EXPECT_EQ(
            Describe(GetPaperSizeConstraintsList(&options, PdPaperSizeConstraintStapleDuplex)),
            "A3");
        // The simplex kind has its own slot, so it still gives the built-in list for stapler 2
        // while the duplex kind is replaced.
        EXPECT_EQ(
            Describe(GetPaperSizeConstraintsList(&options, PdPaperSizeConstraintStapleSimplex)),
            ListOf(kPaperSizeLists, 23));
    }
    // With the outer object gone the slot is null again, and the installed stapler decides once
    // more.
    EXPECT_EQ(Describe(GetPaperSizeConstraintsList(&options, PdPaperSizeConstraintStapleDuplex)),
              ListOf(kPaperSizeLists, 21));
    {
        // This kind has no built-in list, so the refusal below can come only from the override.
        // The row leaves type, colour and punching open and forbids weight 10, which is Thick9.
        PdMediaCatalogueOverride const noThick9(PdMediaDataConstraintNone, {{9, 10, 14, 2}});
        EXPECT_FALSE(PdIsMediaDataAllowed(PdMediaData(PdMediaWeightAuto_e::kThick9),
                                          PdMediaDataConstraintNone, nullptr));
    }
    // The slot went back to null and not to an empty list, so the lookup reports no list as
    // before.
    EXPECT_EQ(GetMediaDataConstraintsList(PdMediaDataConstraintNone, nullptr), nullptr);
}

// Checks the less-than operator of the rows one field at a time. The order of comparison is not
// the order of the initialisers: the fifth value is compared before the fourth.
TEST(PaperSizeConstraintOrder, FieldByFieldWidthBoundsBeforeHeightBounds) {
    // In the second row size 3 against 2 decides, although the feeds alone, 0 against 2, would say
    // less. In the fourth row 10 against 11 in fifth place decides, although 900 against 0 in
    // fourth place points the other way. The last row compares equal values, which must not count
    // as less, since sorting needs a strict order.
    struct Case {
        PdPaperSizeConstraint left;
        PdPaperSizeConstraint right;
        bool less;
    } const cases[] = {
        {{2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}, true},
        {{3, 0, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0}, false},
        {{2, 1, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0}, true},
        // Maximum width decides before the heights.
        {{28, 0, 5, 900, 10, 0}, {28, 0, 5, 0, 11, 0}, true},
        {{28, 0, 5, 0, 11, 0}, {28, 0, 5, 900, 10, 0}, false},
        {{28, 0, 5, 1, 10, 2}, {28, 0, 5, 1, 10, 3}, true},
        {{28, 0, 5, 1, 10, 3}, {28, 0, 5, 1, 10, 3}, false},
    };
    for (Case const& c : cases) EXPECT_EQ(c.left < c.right, c.less);
}

}  // namespace
