// The driver's queues and the classes of them, as the CUPS server says now (its files lag behind
// it), for corvalith-cups-policy and the package's scripts: a line each,
//   queue|class NAME OP-POLICY AUTH-INFO-REQUIRED STATE-MESSAGE
// AUTH-INFO-REQUIRED comma-joined, the state message the rest of the line (maybe empty). A queue
// is the driver's when its PPD runs the driver's filter; a class when one of its queues is.
// It says nothing when no server answers (the caller then reads the server's files).

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/exit_status.h"
#include "util/program_arguments.h"

namespace {

enum class CupsQueuesExit_e : int {
    kListed = 0,
    kRefused = 1,
    kWrongUse = 2,
    kNoServer = 3,
};

constexpr TvExitStatusRow<CupsQueuesExit_e> kExits[] = {
    {CupsQueuesExit_e::kListed, "listed (none when the server has no queue of the driver)"},
    {CupsQueuesExit_e::kRefused, "the server refused to list its queues or give a queue's PPD"},
    {CupsQueuesExit_e::kWrongUse, "wrong use"},
    {CupsQueuesExit_e::kNoServer, "no server answers"},
};

constexpr char kHelpUse[] =
    "Usage: corvalith-cups-queues\n"
    "Lists the queues of the CUPS server that print with the driver, and the classes of them, as\n"
    "the server says now, a line each:\n"
    "  queue|class NAME OP-POLICY AUTH-INFO-REQUIRED STATE-MESSAGE\n"
    "A queue is the driver's when its PPD runs the driver's filter. The policy tool\n"
    "corvalith-cups-policy and the package's scripts ask CUPS with it; CUPS_SERVER names another\n"
    "server.\n";
constexpr char kHelpExample[] =
    "\n"
    "Example:\n"
    "  corvalith-cups-queues\n";
// The space before the name and the quote after it tie the match to a whole program name at the
// end of the quoted value: a line ending in 0 pstoCorvalith_4080" matches, one whose name goes on
// after 4080 does not.
constexpr std::string_view kFilterMark = " pstoCorvalith_4080\"";
// The colon is part of the keyword, so the first entry does not cover a *cupsFilter2: line; both
// have to be listed.
constexpr std::array<std::string_view, 2> kFilterKeywords{"*cupsFilter:", "*cupsFilter2:"};
// Read looks for these same names, so an attribute it is to pick up has to be asked for here as
// well.
constexpr std::array<char const*, 6> kAttributes{"printer-name",          "printer-type",
                                                 "printer-op-policy",     "auth-info-required",
                                                 "printer-state-message", "member-names"};

struct Destination {
    bool isClass = false;
    std::string name;
    std::string policy;
    std::string authInfo;
    std::string stateMessage;
    std::vector<std::string> members;
};

// The comma goes in only once there is text: the values username and password give
// username,password, and a single value comes back unchanged. A null attribute gives an empty
// string.
std::string Joined(ipp_attribute_t* attribute) {
    std::string text;
    for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
        if (!text.empty()) text += ',';
        text += ippGetString(attribute, i, nullptr);
    }
    return text;
}

// Whether the queue's PPD runs the driver's filter; nothing when the PPD could not be had.
std::optional<bool> RunsDriverFilter(http_t* server, std::string const& queue) {
    // Zero means that no copy is held yet, so CUPS fetches the PPD instead of answering that it is
    // unmodified. The empty file name makes CUPS choose a temporary one and write it into the
    // buffer.
    time_t modified = 0;
    std::array<char, 1024> file{};
    http_status_t const got =
        cupsGetPPD3(server, queue.c_str(), &modified, file.data(), file.size());
    // A queue without a PPD (a raw one) is another driver's.
    if (got == HTTP_STATUS_NOT_FOUND) return false;
    // Kept apart from false, since a queue whose PPD cannot be had might still be the driver's;
    // main gives up on nullopt rather than leave the queue out.
    if (got != HTTP_STATUS_OK) {
        std::fprintf(stderr, "corvalith-cups-queues: cannot read the PPD of the queue %s: %s\n",
                     queue.c_str(), cupsLastErrorString());
        return std::nullopt;
    }
    std::ifstream ppd(file.data());
    bool runs = false;
    for (std::string line; !runs && std::getline(ppd, line);)
        for (std::string_view keyword : kFilterKeywords)
            runs = runs || (line.starts_with(keyword) && line.find(kFilterMark) != line.npos);
    // cupsGetPPD3 leaves the file for its caller to remove.
    unlink(file.data());
    return runs;
}

// Collects one destination and moves the caller's attribute past it. It stops at the end of the
// response or at the first attribute outside the printer group, which is how CUPS parts one
// printer from the next. ippNextAttribute moves a cursor kept in the response itself, so nothing
// else may walk the response meanwhile.
Destination Read(ipp_t* response, ipp_attribute_t*& attribute) {
    Destination destination;
    for (; attribute != nullptr && ippGetGroupTag(attribute) == IPP_TAG_PRINTER;
         attribute = ippNextAttribute(response)) {
        std::string_view const name = ippGetName(attribute) ? ippGetName(attribute) : "";
        if (name == "printer-name") destination.name = ippGetString(attribute, 0, nullptr);
        if (name == "printer-type")
            destination.isClass = (ippGetInteger(attribute, 0) & CUPS_PRINTER_CLASS) != 0;
        if (name == "printer-op-policy") destination.policy = Joined(attribute);
        if (name == "auth-info-required") destination.authInfo = Joined(attribute);
        if (name == "printer-state-message") destination.stateMessage = Joined(attribute);
        if (name == "member-names")
            for (int i = 0; i < ippGetCount(attribute); ++i)
                destination.members.emplace_back(ippGetString(attribute, i, nullptr));
    }
    return destination;
}

}  // namespace

int main(int argc, char** argv) {
    std::string const help = kHelpUse + TvExitStatusHelpOf(kExits) + kHelpExample;
    if (std::optional<int> const status = TvTakeNoArguments(argc, argv, help.c_str()))
        return *status;
    http_t* const server = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                        cupsEncryption(), 1, 30000, nullptr);
    if (server == nullptr) return TvExitCode(CupsQueuesExit_e::kNoServer);
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(kAttributes.size()), nullptr, kAttributes.data());
    ipp_t* const response = cupsDoRequest(server, request, "/");
    // A server without queues answers "not found".
    if (response != nullptr && ippGetStatusCode(response) == IPP_STATUS_ERROR_NOT_FOUND) {
        ippDelete(response);
        httpClose(server);
        return TvExitCode(CupsQueuesExit_e::kListed);
    }
    // Not found has to be dealt with before this test: its status also lies above the successful
    // ones and would end as kRefused.
    if (response == nullptr || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
        bool const noServer = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        std::fprintf(stderr, "corvalith-cups-queues: CUPS (%s) gives no queues: %s\n", cupsServer(),
                     cupsLastErrorString());
        ippDelete(response);
        httpClose(server);
        return TvExitCode(noServer ? CupsQueuesExit_e::kNoServer : CupsQueuesExit_e::kRefused);
    }
    std::vector<Destination> destinations;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;) {
        // Skips the operation attributes at the front and the separators between printers. Read is
        // entered only on a printer attribute, so each call moves forward and the loop ends.
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER) {
            attribute = ippNextAttribute(response);
            continue;
        }
        destinations.push_back(Read(response, attribute));
    }
    ippDelete(response);
    // Every queue is settled before the first line is printed, so a class may come ahead of its
    // members in the answer, and a PPD that cannot be read ends the run without a partial list.
    std::set<std::string> driverQueues;
    for (Destination const& destination : destinations) {
        if (destination.isClass) continue;
        std::optional<bool> const runs = RunsDriverFilter(server, destination.name);
        if (!runs) {
            httpClose(server);
            return TvExitCode(CupsQueuesExit_e::kRefused);
        }
        if (*runs) driverQueues.insert(destination.name);
    }
    // A queue passes by its own name, a class by a member: with only q1 in driverQueues, a class
    // of q1 and q2 is listed and a class of q2 alone is not.
    for (Destination const& destination : destinations) {
        bool driver = driverQueues.contains(destination.name);
        for (std::string const& member : destination.members)
            driver = driver || (destination.isClass && driverQueues.contains(member));
        if (!driver) continue;
        // An empty policy or authInfo would shift the fields for a reader that splits at spaces,
        // so a word fills the gap: a queue q1 with neither starts its line with "queue q1 default
        // none".
        std::printf("%s %s %s %s %s\n", destination.isClass ? "class" : "queue",
                    destination.name.c_str(),
                    destination.policy.empty() ? "default" : destination.policy.c_str(),
                    destination.authInfo.empty() ? "none" : destination.authInfo.c_str(),
                    destination.stateMessage.c_str());
    }
    httpClose(server);
    return TvExitCode(CupsQueuesExit_e::kListed);
}
