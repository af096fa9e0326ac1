#include "core/constraints/per_page_check.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/constraints/per_page_check_test_support.h"

namespace {

constexpr auto kAll = PdCheckPpsAll;

struct PerPageCheckCase {
    char const* name;
    void (*body)(PdCoreData&);
    void (*entry)(PdTrayData&);
    PdCheckPpsConstraints_e kind;
    char const* expected;
    // A size use that forbids A4 (target 3) in the given feed (0 both), when set.
    std::optional<PdPaperSizeConstraint_e> noA4 = std::nullopt;
    unsigned int noA4Feed = 0;
    // A media use that forbids media type 3, when set.
    std::optional<PdMediaDataConstraint_e> noType3 = std::nullopt;
};

void PerPageCheckPlain(PdCoreData&) {}
void Untouched(PdTrayData&) {}
void Booklet(PdCoreData& c) { PpsSet<DtLayout>(c, PdLayout_e::kBooklet); }
void Glossy(PdCoreData& c) { PpsSet<DtGlossy>(c, PdGlossy_e::kTrue); }
void Tray1Type3(PdCoreData& c) { PpsSet<DtMediaTypeTray1>(c, PdMediaTypeTray1_e::kFine); }
void AllType3(PdCoreData& c) {
    PpsSet<DtMediaTypeTray1>(c, PdMediaTypeTray1_e::kFine);
    PpsSet<DtMediaTypeAuto>(c, PdMediaTypeAuto_e::kFine);
}
void AllType3Duplex(PdCoreData& c) {
    AllType3(c);
    PpsSet<DtDuplex>(c, PdDuplex_e::kTrue);
}
void StapleLeft(PdCoreData& c) { PpsSet<DtStaple>(c, PdStaple_e::k1StapleLeft); }
void StapleAndPunch(PdCoreData& c) {
    PpsSet<DtStaple>(c, PdStaple_e::k1StapleLeft);
    PpsSet<DtPunch>(c, PdPunch_e::k2Holes);
}
void FaceDownThick9Tray1(PdCoreData& c) {
    PpsSet<DtMediaWeightTray1>(c, PdMediaWeightTray1_e::kThick9);
}

const PerPageCheckCase kPerPageCheckCases[] = {
    {"no check", PerPageCheckPlain, [](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; },
     PdCheckPpsNone, "pt0 slot7 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"printed page leaves the post inserter", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; }, kAll,
     "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"chosen post inserter makes a blank sheet", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kPITray1; }, PdCheckPpsInputSlot,
     "pt2 slot7 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"blank sheet gets one sheet", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet; }, kAll,
     "pt2 slot0 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"no sheets make a printed page", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet; },
     PdCheckPpsMultipleInsertions, "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"chosen bypass tray cuts the count", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
         t.m_nTray = PdPPSInputSlot_e::kMBT;
         t.m_nSheets = 300;
     },
     PdCheckPpsInputSlot, "pt2 slot6 sheets250 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"chosen count leaves the bypass tray", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
         t.m_nTray = PdPPSInputSlot_e::kMBT;
         t.m_nSheets = 300;
     },
     PdCheckPpsMultipleInsertions, "pt2 slot0 sheets300 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"250 sheets fit the bypass tray", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
         t.m_nTray = PdPPSInputSlot_e::kMBT;
         t.m_nSheets = 250;
     },
     kAll, "pt2 slot6 sheets250 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"booklet blank sheet before the first page", Booklet,
     [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; }, kAll,
     "pt1 slot1 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r0"},
    {"booklet blank sheets on the post inserter keep their count", Booklet,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
         t.m_nTray = PdPPSInputSlot_e::kPITray1;
         t.m_nSheets = 3;
     },
     kAll, "pt1 slot7 sheets3 size1/A4 prof0 p0 s0 fs0 feed0 g0 r0"},
    {"changed ranges make a blank sheet", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage; },
     PdCheckPpsPageRanges, "pt2 slot0 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"glossy blank sheet, glossy job", Glossy,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
         t.m_nSheets = 1;
         t.m_nGlossy = PdPPSGlossy_e::kOn;
     },
     kAll, "pt2 slot0 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g1 r1"},
    {"glossy blank sheet, plain job", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
         t.m_nSheets = 1;
         t.m_nGlossy = PdPPSGlossy_e::kOn;
     },
     kAll, "pt2 slot0 sheets1 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1"},
    {"chosen gloss makes a printed page", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kInsertBlankSheet;
         t.m_nSheets = 1;
         t.m_nGlossy = PdPPSGlossy_e::kOn;
     },
     PdCheckPpsGlossy, "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g2 r1"},
    {"duplex media refused: automatic tray", Tray1Type3,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
         t.m_nTray = PdPPSInputSlot_e::kTray1;
     },
     kAll, "pt4 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1", std::nullopt, 0,
     PdMediaDataConstraintDuplex},
    {"duplex media refused everywhere, simplex job", AllType3,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
         t.m_nTray = PdPPSInputSlot_e::kTray1;
     },
     kAll, "pt0 slot1 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1", std::nullopt, 0,
     PdMediaDataConstraintDuplex},
    {"duplex media refused everywhere, duplex job", AllType3Duplex,
     [](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray1; }, kAll,
     "pt3 slot1 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1", std::nullopt, 0,
     PdMediaDataConstraintDuplex},
    {"chosen tray keeps its media, the duplex gives way", Tray1Type3,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
         t.m_nTray = PdPPSInputSlot_e::kTray1;
     },
     PdCheckPpsInputSlot, "pt0 slot1 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1", std::nullopt, 0,
     PdMediaDataConstraintDuplex},
    {"punched media refused: automatic tray", Tray1Type3,
     [](PdTrayData& t) {
         t.m_nPunch = PdPPSPunch_e::k2Holes;
         t.m_nTray = PdPPSInputSlot_e::kTray1;
     },
     kAll, "pt0 slot0 sheets0 size1/A4 prof0 p2 s0 fs0 feed0 g0 r1", std::nullopt, 0,
     PdMediaDataConstraintPunch2Holes},
    {"long edge refused: the feed becomes automatic", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nFeedDir = PdPPSFeedDir_e::kLongEdge; }, kAll,
     "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1", PdPaperSizeConstraintPerPageAutoTray,
     1},
    {"size refused by the automatic tray: Tray1", PerPageCheckPlain, Untouched, PdCheckPpsPaperSize,
     "pt0 slot1 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1",
     PdPaperSizeConstraintPerPageAutoTray},
    {"size refused by Tray3: automatic tray", PerPageCheckPlain,
     [](PdTrayData& t) { t.m_nTray = PdPPSInputSlot_e::kTray3; }, PdCheckPpsPaperSize,
     "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1", PdPaperSizeConstraintTray3},
    {"chosen tray keeps its slot, the size gives way", PerPageCheckPlain, Untouched,
     PdCheckPpsInputSlot, "pt0 slot0 sheets0 size26/ff prof0 p0 s0 fs0 feed0 g0 r1",
     PdPaperSizeConstraintPerPageAutoTray},
    {"face down on Thick9: simplex size refused", FaceDownThick9Tray1,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
         t.m_nTray = PdPPSInputSlot_e::kTray1;
     },
     PdCheckPpsPaperSize, "pt0 slot1 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1",
     PdPaperSizeConstraintSimplexFaceDownThick9},
    {"staple size refused, trial keeps the size", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
         t.m_nStaple = PdPPSStaple_e::k1Staple;
     },
     PdCheckPpsPaperSize, "pt4 slot0 sheets0 size1/A4 prof0 p0 s0 fs0 feed0 g0 r1",
     PdPaperSizeConstraintStapleDuplex},
    {"staple size refused, trial changes the size", StapleLeft,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
         t.m_nStaple = PdPPSStaple_e::k1Staple;
     },
     PdCheckPpsPaperSize, "pt4 slot0 sheets0 size1/A4 prof0 p0 s1 fs0 feed0 g0 r1",
     PdPaperSizeConstraintStapleDuplex},
    {"chosen staple keeps its value, the size gives way", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
         t.m_nStaple = PdPPSStaple_e::k1Staple;
     },
     PdCheckPpsStaple, "pt4 slot0 sheets0 size26/ff prof0 p0 s4 fs0 feed0 g0 r1",
     PdPaperSizeConstraintStapleDuplex},
    {"finish stapling needs an explicit staple", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nFinishStapling = PdPPSFinishStapling_e::kOn;
         t.m_nStaple = PdPPSStaple_e::kNone;
     },
     PdCheckPpsFinishStapling, "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs1 feed0 g0 r1"},
    {"finish stapling with the job's staple stays", StapleLeft,
     [](PdTrayData& t) { t.m_nFinishStapling = PdPPSFinishStapling_e::kOn; },
     PdCheckPpsFinishStapling, "pt0 slot0 sheets0 size1/A4 prof0 p0 s0 fs1 feed0 g0 r1"},
    {"finish stapling of an unstapled page goes off", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nFinishStapling = PdPPSFinishStapling_e::kOn;
         t.m_nStaple = PdPPSStaple_e::kNone;
     },
     kAll, "pt0 slot0 sheets0 size1/A4 prof0 p0 s1 fs0 feed0 g0 r1"},
    {"chosen streampunch turns a job staple off", StapleAndPunch,
     [](PdTrayData& t) {
         t.m_nPunch = PdPPSPunch_e::kGBCStreampunch;
         t.m_nFinishStapling = PdPPSFinishStapling_e::kOn;
     },
     PdCheckPpsPunch, "pt0 slot0 sheets0 size1/A4 prof0 p5 s1 fs0 feed0 g0 r1"},
    {"chosen streampunch, unstapled job", PerPageCheckPlain,
     [](PdTrayData& t) {
         t.m_nPunch = PdPPSPunch_e::kGBCStreampunch;
         t.m_nStaple = PdPPSStaple_e::k1Staple;
     },
     PdCheckPpsPunch, "pt0 slot0 sheets0 size1/A4 prof0 p5 s0 fs0 feed0 g0 r1"},
};

TEST(PerPageCheck, RepairsTheEntryAroundTheChangedField) {
    for (PerPageCheckCase const& c : kPerPageCheckCases) {
        SCOPED_TRACE(c.name);
        PpsOpenCatalogues const open;
        std::optional<PdPaperSizeCatalogueOverride> sizes;
        if (c.noA4) sizes.emplace(*c.noA4, std::vector{PpsForbidden(3, c.noA4Feed)});
        std::optional<PdMediaCatalogueOverride> media;
        if (c.noType3) media.emplace(*c.noType3, std::vector<MediaDataConstraint>{{3, 11, 14, 2}});
        PdCoreData core = PpsBody();
        c.body(core);
        PdRangeOf<PdTrayData> entry = PpsA4Entry();
        c.entry(entry.m_value);
        std::string const before = PpsDescribe(entry);
        PdPaperProfiles_t const profiles;
        std::list<PdPageSizeData> const sizesList;
        bool const changed =
            PdCheckInnerPpsConstraints(core, nullptr, profiles, sizesList, entry, c.kind);
        EXPECT_EQ(PpsDescribe(entry), c.expected);
        EXPECT_EQ(changed, before != c.expected);
    }
}

}  // namespace
