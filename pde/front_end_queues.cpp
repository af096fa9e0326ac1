/*
 * Asks the CUPS server which queues exist, which of them use the driver's PPD, which one is the
 * default and what operation policy a queue has, and picks the queue whose settings to open. Names
 * are copied into standard strings before the libcups objects that own them are freed, so callers
 * have nothing to release. Picking a queue and wording the list work on the arguments alone and do
 * not contact the server.
 */
#include "pde/front_end_queues.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <algorithm>

#include "pde/settings_panel.h"

namespace {

bool HasDriverPpd(char const* queue) {
    // cupsGetPPD gives the name of a temporary file that the caller has to remove. ppdOpenFile
    // reads it into memory, so the file can go before the PPD is examined.
    char const* file = cupsGetPPD(queue);
    if (file == nullptr) return false;
    ppd_file_t* ppd = ppdOpenFile(file);
    unlink(file);
    bool const driver = ppd != nullptr && PdeIsDriverPpd(ppd);
    if (ppd != nullptr) ppdClose(ppd);
    return driver;
}

}  // namespace

std::string PdeCupsUnreachable() {
    std::string const server = cupsServer();
    // Only a probe: a blocking connect, given up after 30000 ms, whose connection is closed again
    // at once.
    http_t* http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                30000, nullptr);
    // libcups keeps no reason of its own for a failed connection.
    if (http == nullptr) return "cannot reach the CUPS server " + server + " (is cupsd running?)";
    httpClose(http);
    return {};
}

std::optional<std::string> PdeDefaultQueue() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (dest == nullptr) return std::nullopt;
    std::string name = dest->name;
    cupsFreeDests(1, dest);
    return name;
}

std::optional<std::string> PdeQueueOpPolicy(std::string const& queue) {
    char uri[HTTP_MAX_URI];
    // Percent-encodes the queue name for the URI; port 0 leaves the port out.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // Not among "all": the server gives it only when it is asked for by name.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-op-policy");
    // cupsDoRequest frees the request whatever the outcome, so only the response is left to
    // delete.
    ipp_t* const response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* const policy =
        response != nullptr ? ippFindAttribute(response, "printer-op-policy", IPP_TAG_NAME)
                            : nullptr;
    std::optional<std::string> name;
    if (policy != nullptr && ippGetString(policy, 0, nullptr) != nullptr)
        name = ippGetString(policy, 0, nullptr);
    // The name had to be copied before this, because the response owns the string. ippDelete
    // accepts null.
    ippDelete(response);
    return name;
}

std::vector<std::string> PdeDriverQueues() {
    cups_dest_t* dests = nullptr;
    int const count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<std::string> queues;
    // Saved instances of a queue share its name and would list it twice. Testing for them first
    // also spares fetching a PPD for each.
    for (int i = 0; i < count; ++i)
        if (dests[i].instance == nullptr && HasDriverPpd(dests[i].name))
            queues.emplace_back(dests[i].name);
    cupsFreeDests(count, dests);
    return queues;
}

std::optional<std::string> PdeQueueForSettings(std::vector<std::string> const& driverQueues,
                                               std::optional<std::string> const& defaultQueue) {
    // A default that belongs to another driver is passed over: with A as the single driver queue
    // and Laser as the default, A is returned.
    if (defaultQueue &&
        std::find(driverQueues.begin(), driverQueues.end(), *defaultQueue) != driverQueues.end())
        return defaultQueue;
    if (driverQueues.size() == 1) return driverQueues.front();
    return std::nullopt;
}

std::string PdeDriverQueuesText(std::vector<std::string> const& queues) {
    if (queues.empty())
        return "there is no queue of the Corvalith 4080 driver yet: an administrator adds one "
               "with sudo lpadmin -p Corvalith4080 -E -v socket://PRINTER:9100 -m "
               "lsb/usr/corvalith/LYN4080_.ppd -o printer-op-policy=corvalith";
    std::string text = "the queues of the driver: ";
    for (std::size_t i = 0; i < queues.size(); ++i) text += (i > 0 ? ", " : "") + queues[i];
    return text;
}
