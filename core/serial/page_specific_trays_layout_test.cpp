#include "core/serial/page_specific_trays_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model/tray_lists.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Where an entry's colour name stands: after the count, the print type, five finishing bytes,
// the paper profile and the three media bytes.
constexpr std::size_t kColourNameAt = 2 + 1 + 5 + 2 + 3;

PdRangeOf<PdTrayData> Entry(PdPPSPrintType_e printType, bool withPages) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nPrintType = printType;
    entry.m_value.m_nMediaColor = 3;
    entry.m_value.m_nTray = PdPPSInputSlot_e::kTray2;
    if (withPages) entry.m_ranges.emplace_back(2, 3);
    return entry;
}

Bytes Encoded(PdTrayRanges_t const& list, std::size_t length) {
    Bytes bytes(length);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    return bytes;
}

// The same field in the older layout: no colour name, so no terminating zero byte.
Bytes Older(Bytes current) {
    EXPECT_EQ(current[kColourNameAt], 0);
    current.erase(current.begin() + kColourNameAt);
    current.push_back(0);
    return current;
}

TEST(NormalizePageSpecificTrays, RewritesOlderEntriesWithAnEmptyColourName) {
    const Bytes current = Encoded({Entry(PdPPSPrintType_e::kInsertBlankBeforeFstPage, true)}, 120);
    Bytes field = Older(current);
    ASSERT_NE(field, current);
    NormalizePageSpecificTrays(field.data(), field.size());
    EXPECT_EQ(field, current);
}

TEST(NormalizePageSpecificTrays, DropsTabEntriesWithoutPages) {
    Bytes field = Older(Encoded({Entry(PdPPSPrintType_e::kTab, false)}, 120));
    NormalizePageSpecificTrays(field.data(), field.size());
    EXPECT_EQ(field, Bytes(120, 0));
}

TEST(NormalizePageSpecificTrays, LeavesEmptyAndOversizedFieldsEmpty) {
    Bytes zeros(64, 0);
    NormalizePageSpecificTrays(zeros.data(), zeros.size());
    EXPECT_EQ(zeros, Bytes(64, 0));

    Bytes oversized =
        Older(Encoded({Entry(PdPPSPrintType_e::kInsertBlankBeforeFstPage, true)}, 120));
    oversized.resize(65536, 0x11);
    NormalizePageSpecificTrays(oversized.data(), oversized.size());
    EXPECT_EQ(oversized, Bytes(65536, 0));

    NormalizePageSpecificTrays(nullptr, 10);
}

}  // namespace
