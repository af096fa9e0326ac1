#pragma once
// The printer address file: one "queue=MAC address" line per print queue, shared by every user
// and every program of the driver. The settings application writes it; the filter reads it to
// wake the printer.

#include "util/mac_address.h"

#include <string>

// The variable that moves the printer address file elsewhere (tests, unusual installations).
inline constexpr char kPdPrinterAddressFileVariable[] = "CORVALITH_PRINTER_ADDRESS_FILE";

// $CORVALITH_PRINTER_ADDRESS_FILE when set, otherwise the installed machine-wide file.
std::string PdPrinterAddressFilePath();

// True when a line of the file has the key; the first such line decides. The text after its
// first '=' goes to value when there is any, otherwise value stays as it was. False when the
// file's lock is not granted within a second.
[[nodiscard]] bool ReadPreferencesValue(const std::string& path, const std::string& key,
                                        std::string& value);

// Sets the key to the value in an existing file and writes it back with every key once, sorted
// by bytes; lines without '=' are dropped. Writers are serialised by a lock and readers never
// see a half-written file. False, with the file unchanged, when it does not exist, cannot be
// rewritten completely, its lock is not granted within a second, or the key holds '=' or a line
// break or the value a line feed.
[[nodiscard]] bool WritePreferencesValue(const std::string& path, const std::string& key,
                                         const std::string& value);

// Stores the address for the queue; false for an empty queue name.
[[nodiscard]] bool PdSetPrinterMacAddress(const std::string& queue, const TvMacAddress& mac);

// True when the file has an entry for the queue; mac is then the parsed address (all zero for
// an empty or malformed one). Otherwise mac stays as it was.
[[nodiscard]] bool PdGetPrinterMacAddress(const std::string& queue, TvMacAddress& mac);
