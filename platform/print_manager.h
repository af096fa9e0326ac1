#pragma once
// The print manager's printers, each one a CUPS destination (queue) of the CUPS
// server that libcups is set up to use.

#include "platform/cf_string.h"
#include "platform/os_status.h"

struct OpaquePMPrinter;
using PMPrinter = OpaquePMPrinter*;
using PMObject = const void*;

// The printer of a queue, named by the queue's name, or null when the server has
// no such queue. The caller releases it with PMRelease.
PMPrinter PMPrinterCreateFromPrinterID(CFStringRef printerID);

// The queue's description as users see it, or its name when it has none. The
// string belongs to the printer.
CFStringRef PMPrinterGetName(PMPrinter printer);

// The queue's name. The string belongs to the printer.
CFStringRef PMPrinterGetID(PMPrinter printer);

// The queue's device URI ("socket://host:9100", "ipp://server/printers/q"), as the server
// reported it when the printer was opened. The caller releases it with CFRelease. kPMInvalidValue
// when the queue has none, paramErr for null arguments.
OSStatus PMPrinterCopyDeviceURI(PMPrinter printer, CFStringRef* deviceURI);

// Adds or drops a reference to a printer; the last PMRelease frees it. paramErr for null.
OSStatus PMRetain(PMObject object);
OSStatus PMRelease(PMObject object);
