#pragma once
// The index column of one of the printer's tables: which rows it reports, and their values.

#include <cstdint>
#include <string>
#include <vector>

#include "device/snmp_binding.h"

#include "device/device_access_settings.h"

// The size of an INTEGER value read into a row.
inline constexpr std::uint64_t kSnmpIntegerSize = 4;

struct SnmpIndexRow {
    unsigned row;
    int value;
};

// Asks for rows 1 to `rows` of the integer column `column` (dotted, without the row) in one
// batched get and gives the rows the printer reported, in row order. Rows it does not have
// simply do not answer. False when a reply went missing: `reported` then lacks rows the
// printer may have.
[[nodiscard]] bool SnmpReadIndexColumn(DeviceAccessSettings const& settings, char const* column,
                                       unsigned rows, std::vector<SnmpIndexRow>& reported);

// One column of a table: its OID without the row, and the size of its values.
struct SnmpTableColumn {
    std::string column;
    std::uint64_t size;
};

// Asks in one batched get for every column of each row, row by row, and gives the answers;
// false when a reply went missing.
[[nodiscard]] bool SnmpReadRows(DeviceAccessSettings const& settings,
                                std::vector<unsigned> const& rows,
                                std::vector<SnmpTableColumn> const& columns,
                                std::vector<SnmpVb>& results);
