/*
 * Implements a printer as a reference-counted snapshot of a CUPS destination. Creation looks the
 * queue up once, copies what is needed into strings of its own and frees the destination, so the
 * getters never ask the server again. The object starts with one reference, and the release that
 * brings the count to 0 deletes it together with its strings.
 */
#include "platform/print_manager.h"

#include <cups/cups.h>

#include <atomic>
#include <string>
#include <vector>

struct OpaquePMPrinter {
    // Mutable because PMObject is a pointer to const, through which retaining and releasing must
    // still count.
    mutable std::atomic<long> references{1};
    CFStringRef id = nullptr;
    CFStringRef name = nullptr;
    CFStringRef deviceUri = nullptr;

    ~OpaquePMPrinter() {
        CFRelease(id);
        CFRelease(name);
        if (deviceUri) CFRelease(deviceUri);
    }
};

namespace {

std::string Utf8(CFStringRef text) {
    const CFIndex size =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(text), kCFStringEncodingUTF8) + 1;
    // A maximum size reported as -1 becomes 0 with the added terminator and gives an empty string.
    if (size <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(size));
    if (!CFStringGetCString(text, buffer.data(), size, kCFStringEncodingUTF8)) return {};
    return buffer.data();
}

}  // namespace

PMPrinter PMPrinterCreateFromPrinterID(CFStringRef printerID) {
    if (!printerID) return nullptr;
    // An empty name would ask for the default destination, which is not this ID.
    const std::string id = Utf8(printerID);
    if (id.empty()) return nullptr;

    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, id.c_str(), nullptr);
    if (!dest) return nullptr;
    const char* info = cupsGetOption("printer-info", dest->num_options, dest->options);
    // Copied because the name and the option values belong to dest, which is freed below.
    const std::string destId = dest->name;
    const std::string name = info && *info ? info : dest->name;
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    const std::string deviceUri = uri ? uri : "";
    cupsFreeDests(1, dest);

    auto* printer = new OpaquePMPrinter;
    printer->id =
        CFStringCreateWithCString(kCFAllocatorDefault, destId.c_str(), kCFStringEncodingUTF8);
    printer->name =
        CFStringCreateWithCString(kCFAllocatorDefault, name.c_str(), kCFStringEncodingUTF8);
    if (!deviceUri.empty())
        printer->deviceUri = CFStringCreateWithCString(kCFAllocatorDefault, deviceUri.c_str(),
                                                       kCFStringEncodingUTF8);
    return printer;
}

CFStringRef PMPrinterGetName(PMPrinter printer) { return printer ? printer->name : nullptr; }

CFStringRef PMPrinterGetID(PMPrinter printer) { return printer ? printer->id : nullptr; }

OSStatus PMPrinterCopyDeviceURI(PMPrinter printer, CFStringRef* deviceURI) {
    if (!printer || !deviceURI) return paramErr;
    *deviceURI = nullptr;
    if (!printer->deviceUri) return kPMInvalidValue;
    // The caller gets a reference of its own, so the string may outlive the printer.
    CFRetain(printer->deviceUri);
    *deviceURI = printer->deviceUri;
    return noErr;
}

OSStatus PMRetain(PMObject object) {
    if (!object) return paramErr;
    // The cast is unchecked: the object must be a printer made by this code.
    static_cast<const OpaquePMPrinter*>(object)->references++;
    return noErr;
}

OSStatus PMRelease(PMObject object) {
    if (!object) return paramErr;
    const auto* printer = static_cast<const OpaquePMPrinter*>(object);
    // Decrement and test are one atomic step, so of two threads releasing at once only one sees 0
    // and deletes.
    if (--printer->references == 0) delete printer;
    return noErr;
}
