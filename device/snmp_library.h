#pragma once
// The SNMP library (Net-SNMP) as the device layer uses it: set up once and quietly.

#include <mutex>

// Sets the library up on first use: no configuration file read, no persistent state loaded
// or saved, no MIB loaded, nothing logged. Safe to call from any thread, any number of times.
void SnmpLibraryStartup();

// Held for the whole of every SNMP exchange: the library keeps one process-wide SNMPv3 user
// cache, so exchanges never overlap.
std::mutex& SnmpExchangeLock();
