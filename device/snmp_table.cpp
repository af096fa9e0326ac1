#include "device/snmp_table.h"

#include "device/snmp_access.h"
#include "device/snmp_oid.h"

std::vector<SnmpIndexRow> SnmpReadIndexColumn(DeviceAccessSettings const& settings,
                                              char const* column, unsigned rows) {
    std::vector<SnmpRequestItem> items;
    items.reserve(rows);
    for (unsigned row = 1; row <= rows; ++row) SnmpAddRequest(items, SnmpMakeOid(column, row), 4);
    std::vector<SnmpVb> results;
    SnmpGetValues(settings, items, results);
    SnmpResultIndex const found(results);
    std::vector<SnmpIndexRow> reported;
    for (unsigned row = 1; row <= rows; ++row) {
        int value = 0;
        if (SnmpFindInteger(items[row - 1].oid, found, value)) reported.push_back({row, value});
    }
    return reported;
}

std::vector<SnmpVb> SnmpReadRows(DeviceAccessSettings const& settings,
                                 std::vector<unsigned> const& rows,
                                 std::vector<SnmpTableColumn> const& columns) {
    std::vector<SnmpRequestItem> items;
    items.reserve(rows.size() * columns.size());
    for (unsigned row : rows)
        for (SnmpTableColumn const& column : columns)
            SnmpAddRequest(items, SnmpMakeOid(column.column.c_str(), row), column.size);
    std::vector<SnmpVb> results;
    SnmpGetValues(settings, items, results);
    return results;
}
