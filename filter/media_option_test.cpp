/*
 * Checks how the media text is cut and what page size, dimensions and name ApplyMediaOption leaves
 * in a record. Apply and PageSizeOf start from fresh defaults on each call, so no case depends on
 * another. The last test instead reuses one record to show that repeating a request lists no
 * further change.
 */
#include "filter/media_option.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/model/defaults.h"
#include "core/model/system_lookups.h"

namespace {

// Calls PdUseFilterLocale during static initialisation, before the tests run; the comma expression
// supplies the bool.
[[maybe_unused]] bool const s_bMediaFilterLocale = (PdUseFilterLocale(), true);

TEST(SplitStringTest, KeepsEmptyPiecesBetweenSeparators) {
    struct Case {
        char const* text;
        std::vector<std::string> pieces;
    } const kCases[] = {
        {"", {}},        {"A4", {"A4"}},      {"A4,Letter", {"A4", "Letter"}}, {"A4,", {"A4", ""}},
        {",", {"", ""}}, {",A4", {"", "A4"}},
    };
    for (auto const& c : kCases) EXPECT_EQ(SplitString(c.text, ","), c.pieces) << c.text;
}

struct Paper {
    unsigned int pageSize;
    unsigned int width;
    unsigned int height;
    std::string name;
};

Paper Apply(char const* media, int orientation = 2) {
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyMediaOption(orientation, media, record, changed);
    return {record.Member<DtPageSize>().Val(), record.Member<DtCustomPageSizeWidth>().Val(),
            record.Member<DtCustomPageSizeHeight>().Val(),
            std::string(record.Member<DtPageSizeName>().Val())};
}

unsigned int PageSizeOf(char const* name) {
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyMediaOption(2, name, record, changed);
    return record.Member<DtPageSize>().Val();
}

TEST(ApplyMediaOptionTest, NamedAndCustomSizes) {
    unsigned int const a4 = PageSizeOf("A4");
    unsigned int const letter = PageSizeOf("Letter");
    // If both names were ignored, both would give the default size and the cases below would prove
    // nothing.
    ASSERT_NE(a4, letter);
    std::string const defaultName = PdGetCoreDefaults().Member<DtPageSizeName>().Val();
    struct Case {
        char const* media;
        unsigned int pageSize;
        unsigned int width;
        unsigned int height;
    } const kCases[] = {
        {"A4,Letter", a4, 0, 0},
        {"Plain,Letter", letter, 0, 0},
        {"Custom.595x842", 26, 2099030, 2970390},
        {"Custom.8.5x11in", 26, 2159000, 2794000},
        {"Custom.210x297mm", 26, 2100000, 2970000},
        {"custom.21x29.7cm", 26, 2100000, 2970000},
        {"Custom.210x297MM,Letter", letter, 0, 0},
        {"Custom.210x297pt,Letter", letter, 0, 0},
        {"Custom.0x297mm,Letter", letter, 0, 0},
        {"Custom.-210x297mm,Letter", letter, 0, 0},
        {"Custom.99999999999x297mm,Letter", letter, 0, 0},
        {"Custom.210210x297mm,Letter", letter, 0, 0},
    };
    // 595 points round to 209903 micrometres and are stored tenfold as 2099030; 8.5 inches are
    // 215900 and become 2159000. Each custom size to be refused is followed by Letter, so the
    // refusal shows as Letter with zero dimensions. "pt" already fails the expression, while 0 and
    // -210 match it and are refused for not being positive.
    for (auto const& c : kCases) {
        Paper const paper = Apply(c.media);
        EXPECT_EQ(paper.pageSize, c.pageSize) << c.media;
        EXPECT_EQ(paper.width, c.width) << c.media;
        EXPECT_EQ(paper.height, c.height) << c.media;
    }
    EXPECT_EQ(Apply("Letter").name, "Letter");
    EXPECT_EQ(Apply("Custom.210x297mm").name, defaultName) << "a custom size keeps the name";
}

TEST(ApplyMediaOptionTest, ListsOnlyRealChanges) {
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyMediaOption(2, "", record, changed);
    EXPECT_TRUE(changed.empty()) << "no options: the record's own page size again";
    // Compares the whole record, so a setting that changed without being listed would show as
    // well.
    EXPECT_EQ(std::memcmp(&record, &PdGetCoreDefaults(), sizeof(record)), 0);

    ApplyMediaOption(1, "", record, changed);
    EXPECT_EQ(record.Member<DtOrientation>().Enum(), PdOrientation_e::kLand);
    EXPECT_TRUE(PdIsTraitInTraits(changed, record.Member<DtOrientation>()));
    // ApplyMediaOption only appends, so the entry from the first call would otherwise still be
    // found after the second.
    changed.clear();
    ApplyMediaOption(1, "", record, changed);
    // The record is already landscape, so the same request changes nothing.
    EXPECT_FALSE(PdIsTraitInTraits(changed, record.Member<DtOrientation>()));
}

}  // namespace
