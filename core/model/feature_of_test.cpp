/*
 * Proves that each setting reaches the right definition, both by type and through the member
 * table, and that the definition fits the member's storage. It also compares the table with the
 * feature catalogue in both directions.
 */
#include "core/model/feature_of.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(FeatureOf, TypedSettingsUseTheDefinitionOfTheirName) {
    EXPECT_EQ(&PdGetFeature<DtStaple>(), &gc_dfStaple);
    EXPECT_EQ(&PdGetFeature<DtGutter>(), &gc_dfGutter);
    EXPECT_EQ(&PdGetFeature<DtPageSizeName>(), &gc_dfPageSizeName);
    EXPECT_EQ(&PdGetFeature<DtDestinationProfile>(), &gc_dfDestinationProfile);
    EXPECT_EQ(&PdGetFeature<DtMultiFolder>(), &gc_dfMultiFolder);
    EXPECT_EQ(&PdGetFeature<DtNo2RRStampConstraints>(), &gc_dfNo2RRStampConstraints);
    EXPECT_EQ(PdGetFeatureOf(PdGetCoreDataMember<DtStaple>()).AsEnum(), &gc_dfStaple);
}

// Whether the definition's kind and values fit the member's storage.
std::string Mismatch(PdCoreDataMember const& m, PdFeatureRef f) {
    auto const fits = [](unsigned long long value, unsigned bits) {
        // Shifting a 64-bit value by 64 or more is undefined, so such widths are accepted first.
        return bits >= 64 || value < (1ull << bits);
    };
    switch (m.storage) {
        case PdStorage_e::E8:
        case PdStorage_e::E16:
        case PdStorage_e::E32: {
            if (f.AsEnum() == nullptr) return "not enumerated";
            unsigned const bits = static_cast<unsigned>(m.size * 8);
            // The highest index is what must fit: 256 options end at 255 and fit 8 bits, 257 do
            // not. An empty list counts as 0 to avoid wrapping.
            if (!fits(f.AsEnum()->optionCount == 0 ? 0 : f.AsEnum()->optionCount - 1, bits)) {
                return "more options than the width holds";
            }
            return fits(f.AsEnum()->defaultOption, bits) ? "" : "default too wide";
        }
        case PdStorage_e::U16:
        case PdStorage_e::U32: {
            auto const* r = f.AsUnsigned();
            if (r == nullptr) return "not an unsigned range";
            return fits(r->maximum, static_cast<unsigned>(m.size * 8)) ? "" : "range too wide";
        }
        case PdStorage_e::I32:
            return f.AsSigned() != nullptr ? "" : "not a signed range";
        case PdStorage_e::T: {
            // Profile names are texts whose definition lists their fixed choices.
            if (f.AsEnum() != nullptr) return "";
            if (f.AsString() == nullptr) return "not text";
            char const* text = f.AsString()->defaultText;
            // Strictly less than the capacity, because SetText keeps the last byte for the
            // terminating zero.
            return text == nullptr || std::strlen(text) < m.count ? "" : "default too long";
        }
        case PdStorage_e::B:
            if (f.AsString() == nullptr) return "not text";
            // PdSetFeatureDefault clears blocks without reading the definition, so a default text
            // here would have no effect.
            return f.AsString()->defaultText == nullptr ? "" : "a block defaults to zero bytes";
    }
    return "unknown storage";
}

TEST(FeatureOf, EverySettingHasADefinitionThatFitsItsStorage) {
    std::set<std::string> linked;
    for (auto const& member : PdGetCoreDataMembers()) {
        PdFeatureRef const f = PdGetFeatureOf(member);
        ASSERT_NE(f.GetKind(), PdFeatureRef::None) << member.name;
        EXPECT_EQ(Mismatch(member, f), "") << member.name;
        linked.insert(member.name);
    }
    // The set drops duplicates, so this count also proves that the names are distinct.
    EXPECT_EQ(linked.size(), 451u);
    std::size_t unlinked = 0;
    for (auto const& entry : PdAllFeatures()) {
        if (linked.count(entry.name) == 0) ++unlinked;
    }
    // The other 67 catalogue entries belong to no member of the record.
    EXPECT_EQ(unlinked, 518u - 451u);
}

TEST(FeatureOf, TheCatalogueAndTheMemberTableAgree) {
    for (auto const& member : PdGetCoreDataMembers()) {
        int entries = 0;
        for (auto const& entry : PdAllFeatures()) {
            if (std::strcmp(member.name, entry.name) != 0) continue;
            ++entries;
            // Compares addresses, so a definition with equal contents under another name does not
            // pass.
            EXPECT_EQ(&PdGetFeatureOf(member).Entries(), &entry.feature.Entries()) << entry.name;
        }
        EXPECT_EQ(entries, 1) << member.name;
    }
}

}  // namespace
