#pragma once
// Waking the queue's printer before its job: the MAC address comes from the global printer
// address file (one "queue=MAC" line per queue) and a Wake-on-LAN packet goes to it.

#include <string>

#include "util/mac_address.h"

// The address file: $CORVALITH_PRINTER_MAC_FILE when set, else the installed default.
std::string PrinterMacFilePath();

// The address of the first line whose text before its first "=" is `queue`; false for an empty
// queue, an unreadable file or no such line.
bool ReadPrinterMacAddress(std::string const& path, std::string const& queue, TvMacAddress& mac);

// Sends the packet (ports 7 and 9) when the queue has a usable address; blocks while it sends.
void WakeUpPrinter(std::string const& queue);
