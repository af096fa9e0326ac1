#include "core/model/storage_traits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/installable_options.h"
#include "core/model/setting_values.h"

namespace {

template <typename Trait>
std::vector<unsigned char> StorageTraitsBytes(Trait const& trait) {
    const auto* p = reinterpret_cast<unsigned char const*>(&trait);
    return {p, p + sizeof trait};
}

TEST(SingleFeatureDataTrait, StoresBigEndianAndCutsToWidth) {
    PdCoreData record;
    auto& index = record.Member<DtMainPaperProfileIndex>();
    index.SetVal(258);
    EXPECT_EQ(StorageTraitsBytes(index), (std::vector<unsigned char>{1, 2}));
    EXPECT_EQ(index.Val(), 258);
    EXPECT_EQ(static_cast<unsigned>(index.Enum()), 258u);

    auto& staple = record.Member<DtStaple>();
    staple.Set(PdEnumOfNumber<PdStaple_e>(0x1203));
    EXPECT_EQ(StorageTraitsBytes(staple), (std::vector<unsigned char>{0x03}));
    EXPECT_TRUE(staple == PdStaple_e::k1Staple);
    EXPECT_TRUE(staple == PdEnumOfNumber<PdStaple_e>(0x103));  // compared at the storage width
    EXPECT_TRUE(staple != PdStaple_e::k2Staples);

    auto& form = record.Member<DtJobForm>();
    form.Set(static_cast<PdJobForm_e>(0x01020304));
    EXPECT_EQ(StorageTraitsBytes(form), (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(form.Val(), 0x01020304u);
}

TEST(SingleFeatureDataTrait, TwoRecordsCompareByStoredBytes) {
    PdCoreData a, b;
    EXPECT_TRUE(a.Member<DtPaperProfileIndexTray3>() == b.Member<DtPaperProfileIndexTray3>());
    a.Member<DtPaperProfileIndexTray3>().SetVal(0x0100);
    b.Member<DtPaperProfileIndexTray3>().SetVal(0x0001);
    EXPECT_TRUE(a.Member<DtPaperProfileIndexTray3>() != b.Member<DtPaperProfileIndexTray3>());
}

TEST(RangeFeatureDataTrait, SignedAndUnsignedValues) {
    struct Case {
        int value;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {1, {0, 0, 0, 1}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-2147483647 - 1, {0x80, 0, 0, 0}},
        {2147483647, {0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        DtSlitMargin margin(c.value);
        EXPECT_EQ(StorageTraitsBytes(margin), c.bytes) << c.value;
        EXPECT_EQ(margin.Val(), c.value);
        EXPECT_TRUE(margin == c.value);
        EXPECT_TRUE(PdIsEqual<DtSlitMargin>(margin, c.value));
        EXPECT_FALSE(PdIsEqual<DtSlitMargin>(margin, c.value ^ 1));
    }
    DtNumCopies copies;
    copies.Set(0xABCD);
    EXPECT_EQ(StorageTraitsBytes(copies), (std::vector<unsigned char>{0xAB, 0xCD}));
    EXPECT_EQ(copies.Val(), 0xABCD);
}

TEST(ArrayFeatureDataTrait, TextIsCutTerminatedAndZeroFilled) {
    struct Case {
        char const* name;
        char const* source;
        std::vector<unsigned char> bytes;  // DtAccountTrackPassword holds 9 bytes
    };
    const Case cases[] = {
        {"short", "ab", {'a', 'b', 0, 0, 0, 0, 0, 0, 0}},
        {"exactly N-1", "12345678", {'1', '2', '3', '4', '5', '6', '7', '8', 0}},
        {"N", "123456789", {'1', '2', '3', '4', '5', '6', '7', '8', 0}},
        {"longer", "123456789abc", {'1', '2', '3', '4', '5', '6', '7', '8', 0}},
        {"empty", "", std::vector<unsigned char>(9, 0)},
        {"null", nullptr, std::vector<unsigned char>(9, 0)},
    };
    for (const auto& c : cases) {
        DtAccountTrackPassword field("zzzzzzzz");
        field.SetVal(c.source);
        EXPECT_EQ(StorageTraitsBytes(field), c.bytes) << c.name;
    }
}

TEST(ArrayFeatureDataTrait, OverlappingSourcesClearTheField) {
    char buffer[40] = "0123456789abcdefghijklmnopqrstuvwxyz";
    PdMultiplesDataTrait m;
    m.copy<char>(buffer + 4, buffer, 9);  // overlaps: cleared
    EXPECT_EQ(std::vector<char>(buffer + 4, buffer + 13), std::vector<char>(9, 0));

    char touching[20] = "abcdefghijklmnopqrs";
    m.copy<char>(touching + 9, touching, 9);  // touching is allowed for texts
    EXPECT_EQ(std::string(touching + 9, 8), "abcdefgh");
    EXPECT_EQ(touching[17], 0);

    unsigned char bytes[20];
    std::memset(bytes, 7, sizeof bytes);
    m.copy<unsigned char>(bytes + 9, bytes, 9);  // touching counts as overlapping for bytes
    EXPECT_EQ(std::vector<unsigned char>(bytes + 9, bytes + 18), std::vector<unsigned char>(9, 0));

    DtAccountTrackPassword field("abc");
    field.SetVal(field.Val());  // its own storage: unchanged
    EXPECT_TRUE(field == "abc");
}

TEST(ArrayFeatureDataTrait, TextComparison) {
    const DtAccountTrackPassword field("abc");
    struct Case {
        char const* text;
        bool equal;
    };
    const Case cases[] = {
        {"abc", true}, {"abcd", false}, {"ab", false}, {"", false}, {nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(field == c.text, c.equal) << (c.text ? c.text : "null");
        EXPECT_EQ(field != c.text, !c.equal);
        EXPECT_EQ(PdIsEqual<DtAccountTrackPassword>(field, c.text), c.equal);
    }
    EXPECT_TRUE(DtAccountTrackPassword("") == "");

    // A field without a zero in its nine bytes equals nothing but its own storage.
    PdCoreData record;
    auto& full = record.Member<DtAccountTrackPassword>();
    std::memset(full.Data(), 'q', 9);
    char own[9];
    std::memcpy(own, full.Val(), 9);
    EXPECT_FALSE(full == own);
    EXPECT_FALSE(full == "qqqqqqqqq");
    EXPECT_TRUE(full == full.Val());
    PdCoreData copy = record;
    EXPECT_FALSE(copy.Member<DtAccountTrackPassword>() == full);
}

TEST(ArrayFeatureDataTrait, ByteBlocksCopyAndCompareAllBytes) {
    unsigned char source[122] = {};
    source[0] = 1;
    source[121] = 9;  // zeros between count too
    DtChapterPages pages(source);
    EXPECT_EQ(StorageTraitsBytes(pages), std::vector<unsigned char>(source, source + 122));
    const DtChapterPages copy(pages);
    EXPECT_TRUE(copy == pages);
    EXPECT_TRUE(pages == source);
    source[60] = 1;
    EXPECT_FALSE(pages == source);
    EXPECT_FALSE(pages == static_cast<unsigned char const*>(nullptr));

    PdMultiplesDataTrait m;
    EXPECT_TRUE(m.compare<unsigned char>(source, source + 1, 0));
    EXPECT_FALSE(m.compare<unsigned char>(nullptr, nullptr, 0));
    EXPECT_TRUE(m.compare<char>("x", "y", 0) == false);
}

TEST(DataTraitReference, MembershipIsByObject) {
    PdCoreData a, b;
    std::list<PdDataTraitReference> changed;
    EXPECT_FALSE(PdIsTraitInTraits(changed, a.Member<DtStaple>()));
    changed.push_back(a.Member<DtStaple>());
    changed.push_back(a.Member<DtPunch>());
    changed.push_back(gc_invalidDataTrait);
    EXPECT_TRUE(PdIsTraitInTraits(changed, a.Member<DtStaple>()));
    EXPECT_TRUE(PdIsTraitInTraits(changed, a.Member<DtPunch>()));
    EXPECT_FALSE(PdIsTraitInTraits(changed, b.Member<DtStaple>()));
    EXPECT_FALSE(PdIsTraitInTraits(changed, a.Member<DtFold>()));
    EXPECT_FALSE(PdIsTraitInTraits(changed, gc_invalidDataTrait));

    EXPECT_TRUE(PdDataTraitReference(a.Member<DtStaple>()).Valid());
    EXPECT_FALSE(PdDataTraitReference(gc_invalidDataTrait).Valid());
    EXPECT_TRUE(PdDataTraitReference(g_invalidCoreDataTrait).Valid());
    EXPECT_TRUE(PdDataTraitReference(a.Member<DtStaple>()) ==
                PdDataTraitReference(a.Member<DtStaple>()));
    EXPECT_FALSE(PdDataTraitReference(a.Member<DtStaple>()) ==
                 PdDataTraitReference(b.Member<DtStaple>()));
}

TEST(IsEqual, SelectsTheOverloadOfTheSettingsKind) {
    PdCoreData record;
    record.Member<DtPITonerSave>().Set(PdPITonerSave_e::kTrue);
    EXPECT_TRUE(PdIsEqual<DtPITonerSave>(record.Member<DtPITonerSave>(), PdPITonerSave_e::kTrue));
    EXPECT_FALSE(PdIsEqual<DtPITonerSave>(record.Member<DtPITonerSave>(), PdPITonerSave_e::kFalse));
    record.Member<DtSlitPositionTop>().SetVal(40000);
    EXPECT_TRUE(PdIsEqual<DtSlitPositionTop>(record.Member<DtSlitPositionTop>(), 40000u));
    record.Member<DtPdfVt2FilePath>().SetVal("/srv/vt/x.pdf");
    EXPECT_TRUE(PdIsEqual<DtPdfVt2FilePath>(record.Member<DtPdfVt2FilePath>(), "/srv/vt/x.pdf"));
    EXPECT_FALSE(PdIsEqual<DtPdfVt2FilePath>(record.Member<DtPdfVt2FilePath>(), nullptr));

    PdInstallableOptions options;
    options.Member<DtStapler>().SetVal(2);
    EXPECT_TRUE(PdIsEqual<DtStapler>(options.Member<DtStapler>(), PdStapler_e::kCV_FS20));
}

}  // namespace
