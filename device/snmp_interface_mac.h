#pragma once
// The steps from the replies of the MIB-II interface table to the printer's MAC address, apart
// from the gets that fetch them.

#include "device/snmp_binding.h"

#include <map>
#include <vector>

// The rows to ask for when the agent reports `count` interfaces: at most kSnmpMaxInterfaceRows,
// 0 for a count below 1.
unsigned SnmpInterfaceRows(int count);
// The ifIndex of each row from 1 to `rows` that the replies give, by row.
std::map<unsigned, int> SnmpInterfaceIndexesFromValues(unsigned rows,
                                                       std::vector<SnmpVb> const& results);
// The 6-byte ifPhysAddress of the first row in row order whose ifType is Ethernet, from the
// replies to the type and address gets of those indexes. False, `mac` untouched, when no row
// is Ethernet or the first one's address is not 6 bytes long.
[[nodiscard]] bool SnmpInterfaceMacFromValues(std::map<unsigned, int> const& indexOfRow,
                                              std::vector<SnmpVb> const& results,
                                              unsigned char (&mac)[6]);
