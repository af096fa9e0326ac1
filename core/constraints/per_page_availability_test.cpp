#include "core/constraints/per_page_availability.h"
#include "core/model/paper_numberings.h"

#include <gtest/gtest.h>

namespace {

template <typename Dt>
void PerPageAvailabilitySet(PdCoreData& record, unsigned int value) {
    record.Member<Dt>().SetVal(static_cast<decltype(record.Member<Dt>().Val())>(value));
}

TEST(PerPageAvailability, LayoutCollationAndFinishing) {
    struct Case {
        char const* name;
        unsigned layout, collate, nup, fold, perfectBind, crease, slit, punch, media;
        bool perPage, tabs, tabsDisabled, blankOnly;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 0, 0, 0, 0, 0, 1, true, true, false, false},
        {"grouped", 0, 1, 0, 0, 0, 0, 0, 0, 1, false, false, false, false},
        {"booklet", 2, 0, 0, 0, 0, 0, 0, 0, 1, true, false, true, true},
        {"2in1", 3, 0, 0, 0, 0, 0, 0, 0, 1, false, false, true, false},
        {"adhesive binding", 1, 0, 0, 0, 0, 0, 0, 0, 1, false, false, true, false},
        {"4in1 vertical", 5, 0, 0, 0, 0, 0, 0, 0, 1, false, false, true, false},
        {"repeat layout", 6, 0, 0, 0, 0, 0, 0, 0, 1, true, false, true, false},
        {"N-up", 0, 0, 1, 0, 0, 0, 0, 0, 1, true, false, true, false},
        {"Z-fold, 2 holes", 0, 0, 0, 2, 0, 0, 0, 1, 1, true, true, false, false},
        {"centre fold", 0, 0, 0, 1, 0, 0, 0, 0, 1, true, false, false, false},
        {"perfect binding", 0, 0, 0, 0, 1, 0, 0, 0, 1, true, false, false, false},
        {"crease", 0, 0, 0, 0, 0, 1, 0, 0, 1, true, false, false, false},
        {"slit", 0, 0, 0, 0, 0, 0, 1, 0, 1, true, false, false, false},
        {"comb punch", 0, 0, 0, 0, 0, 0, 0, 4, 1, true, false, false, false},
        {"envelope", 0, 0, 0, 0, 0, 0, 0, 0, 8, true, false, false, false},
    };
    for (const auto& c : cases) {
        PdCoreData record;
        PerPageAvailabilitySet<DtLayout>(record, c.layout);
        PerPageAvailabilitySet<DtCollate>(record, c.collate);
        PerPageAvailabilitySet<DtNUpCount>(record, c.nup);
        PerPageAvailabilitySet<DtFold>(record, c.fold);
        PerPageAvailabilitySet<DtPerfectBindMode>(record, c.perfectBind);
        PerPageAvailabilitySet<DtCrease>(record, c.crease);
        PerPageAvailabilitySet<DtSlit>(record, c.slit);
        PerPageAvailabilitySet<DtPunch>(record, c.punch);
        PerPageAvailabilitySet<DtMediaTypeAuto>(record, c.media);
        EXPECT_EQ(PdArePerPageSettingsGenerallyAllowed(record), c.perPage) << c.name;
        EXPECT_EQ(PdAreTabsGenerallyAllowed(record), c.tabs) << c.name;
        EXPECT_EQ(PdAreTabsDisabled(record), c.tabsDisabled) << c.name;
        EXPECT_EQ(PdAllowOnlyInsertBlankBefore1stPage(record), c.blankOnly) << c.name;
    }
}

TEST(PerPageAvailability, EnvelopeInTheTrayInUse) {
    PdCoreData record;
    PerPageAvailabilitySet<DtMediaTypeTray2>(record, PdNumberOf(PdMediaTypeTray2_e::kEnvelope));
    EXPECT_TRUE(PdAreTabsGenerallyAllowed(record));
    record.Member<DtInputSlot>().Set(PdInputSlot_e::kTray2);
    EXPECT_FALSE(PdAreTabsGenerallyAllowed(record));
}

TEST(PerPageAvailability, PrintPositionNeedsPaperLargerThanThePage) {
    struct Case {
        char const* name;
        unsigned pageSize, customWidth, customHeight, paperWidth, paperHeight;
        bool plugin, expected;
    };
    const Case cases[] = {
        {"A4 on A3", 1, 0, 0, 297000, 420000, false, true},
        {"A4 on A4", 1, 0, 0, 210000, 297000, false, false},
        {"plug-in", 1, 0, 0, 210000, 297000, true, true},
        {"custom, lower", 26, 2100000, 2000000, 210000, 297000, false, true},
        {"custom, same", 26, 2100000, 2970000, 210000, 297000, false, false},
    };
    for (const auto& c : cases) {
        PdFinalPageSize paper;
        paper.m_nWidth = c.paperWidth;
        paper.m_nHeight = c.paperHeight;
        EXPECT_EQ(PdIsPrintPositionAllowed(DtPageSize(static_cast<unsigned char>(c.pageSize)),
                                           DtCustomPageSizeWidth(c.customWidth),
                                           DtCustomPageSizeHeight(c.customHeight), paper, c.plugin),
                  c.expected)
            << c.name;
    }
}

}  // namespace

namespace {

TEST(PdGetUnavailableTargetPaperSizesForTray, ReplacesWithTheTraysList) {
    PdPaperSizeConstraint const marker{99, 0, 0, 0, 0, 0};
    struct Case {
        char const* name;
        unsigned tray;
        bool withOptions;
        std::size_t expectedCount;  // 0 with the marker kept: left alone
        bool keepsMarker;
    } const cases[] = {
        {"Auto", 0, false, 1, true},
        {"no tray", 10, false, 1, true},
        {"Tray4", 4, false, 1, false},  // Statement/L
        {"Tray1, any weight", 1, false, 10, false},
        {"post-inserter tray 1 without options", 7, false, 0, false},
        {"post-inserter tray 1 beside a multi folder", 7, true, 7, false},
    };
    PdInstallableOptions multiFolder;
    multiFolder.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF10);
    for (const auto& c : cases) {
        std::vector<PdPaperSizeConstraint> out{marker};
        PdGetUnavailableTargetPaperSizesForTray(static_cast<PdUniversalTray_e>(c.tray), out,
                                                c.withOptions ? &multiFolder : nullptr);
        EXPECT_EQ(out.size(), c.expectedCount) << c.name;
        EXPECT_EQ(!out.empty() && out.front().m_nTargetPaperSize == 99, c.keepsMarker) << c.name;
    }
    std::vector<PdPaperSizeConstraint> tray4;
    PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_Tray4, tray4, nullptr);
    ASSERT_EQ(tray4.size(), 1u);
    EXPECT_EQ(tray4[0].m_nTargetPaperSize, 22u);
    EXPECT_EQ(tray4[0].m_nForbiddenFeed, 1u);
}

}  // namespace
