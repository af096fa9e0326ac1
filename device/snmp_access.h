#pragma once
// SNMP access to the printer: single gets, the reachability check, the batched generic reader
// and the MAC address of the printer's Ethernet interface.
//
// Every operation runs on the calling thread and blocks until its exchange is over; each is
// wrapped in a host check of the host-failure cache (host_manager.h), so a printer that did
// not answer is not asked again for 15 seconds. Results are the bool and absent objects;
// nothing is logged or shown.

#include "device/device_access_settings.h"
#include "device/snmp_binding.h"
#include "device/snmp_request.h"

#include <string>
#include <vector>

// GET of one OID (1.2 s time-out, 5 retries). False when the host may not be tried, the
// socket cannot be opened, the request could not be sent or timed out; otherwise true when a
// reply came back.
// `bindings` then holds the reply's bindings (or, after an error, the request's own binding
// without a value: a reply with a non-zero error status, or with other OIDs than the request's
// in its order, is an error). Only a time-out counts as a host failure.
[[nodiscard]] bool SnmpGet(DeviceAccessSettings const& settings, std::string const& oid,
                           std::vector<SnmpVb>& bindings);
// SnmpGet, then the integer of the first binding; `value` untouched on failure.
[[nodiscard]] bool SnmpGetInteger(DeviceAccessSettings const& settings, std::string const& oid,
                                  int& value);
// Whether the printer answers its status object; a failure (also a refused try) stamps the
// host as failed.
[[nodiscard]] bool SnmpCheckDevice(DeviceAccessSettings const& settings);

// Asks for every item with get-next requests in batches (snmp_request.h): one batch
// synchronously, several asynchronously, a few in flight at a time, within a wait budget of 2 s
// per request (0.5 s to 60 s in all). Appends each answer whose OID is a wanted one to `results`,
// never clears it. True when every request was answered; false also when some went out but a reply
// is missing (timed out, or still due when the budget ran out): `results` then holds only part of
// what the printer has, and callers that rebuild a whole list from it must keep the old one. Even
// when true, the result says nothing about single objects: look them up (snmp_binding.h).
[[nodiscard]] bool SnmpGetValues(DeviceAccessSettings const& settings,
                                 std::vector<SnmpRequestItem> const& items,
                                 std::vector<SnmpVb>& results);
// Appends to `results` each valid binding whose OID is the oid of the pair at its position,
// skipping a binding that repeats the previous accepted OID. False, nothing appended, for a reply
// that answers no request of the pairs: a non-zero error status, no binding, another number of
// bindings than pairs, or no binding that names its pair's OID or, the object being absent, one
// after the OID the request sent.
[[nodiscard]] bool SnmpCollectResponse(long errorStatus, std::vector<SnmpVb> const& bindings,
                                       std::vector<SnmpVb>& results,
                                       std::vector<SnmpOidPair> const& pairs);

// The most interface rows the MAC query asks for.
inline constexpr int kSnmpMaxInterfaceRows = 512;

// The 6-byte physical address of the first Ethernet row (ifType 6) of the MIB-II interface
// table, in row order. False, `mac` untouched, when there is none or its address is not 6
// bytes long.
[[nodiscard]] bool SnmpGetInterfaceMacAddress(DeviceAccessSettings const& settings,
                                              unsigned char (&mac)[6]);
