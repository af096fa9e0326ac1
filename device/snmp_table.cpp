#include "device/snmp_table.h"

#include "device/snmp_access.h"
#include "device/snmp_oid.h"

bool SnmpReadIndexColumn(DeviceAccessSettings const& settings, char const* column, unsigned rows,
                         std::vector<SnmpIndexRow>& reported) {
    std::vector<SnmpRequestItem> items;
    items.reserve(rows);
    for (unsigned row = 1; row <= rows; ++row) SnmpAddRequest(items, SnmpMakeOid(column, row), 4);
    std::vector<SnmpVb> results;
    bool const whole = SnmpGetValues(settings, items, results);
    SnmpResultIndex const found(results);
    reported.clear();
    for (unsigned row = 1; row <= rows; ++row) {
        int value = 0;
        if (SnmpFindInteger(items[row - 1].oid, found, value)) reported.push_back({row, value});
    }
    return whole;
}

bool SnmpReadRows(DeviceAccessSettings const& settings, std::vector<unsigned> const& rows,
                  std::vector<SnmpTableColumn> const& columns, std::vector<SnmpVb>& results) {
    std::vector<SnmpRequestItem> items;
    items.reserve(rows.size() * columns.size());
    for (unsigned row : rows)
        for (SnmpTableColumn const& column : columns)
            SnmpAddRequest(items, SnmpMakeOid(column.column.c_str(), row), column.size);
    results.clear();
    return SnmpGetValues(settings, items, results);
}
