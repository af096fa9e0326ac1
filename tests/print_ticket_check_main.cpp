// Compares the settings record a printed job carries with the one corvalith-print kept for the
// queue, or with the one the job's options carry (as the job's owner reads them from the CUPS
// server of CUPS_SERVER): exit 0 when the job's settings comment is exactly the one the filter
// writes for that record (passwords blanked); otherwise names the settings that differ.
//   print_ticket_check queue job-file
//   print_ticket_check --job job-id job-file

#include <cups/cups.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/serial/job_settings_comments.h"
#include "pde/core_data_parts.h"
#include "pde/front_end_ticket.h"
#include "util/utf8_converter.h"

namespace {

// The record parts among the job's attributes.
PdePrintSettings JobOptions(char const* job) {
    PdePrintSettings settings;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    std::string const uri = std::string("ipp://localhost/jobs/") + job;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        char const* name = ippGetName(a);
        char const* value = ippGetString(a, 0, nullptr);
        if (name != nullptr && value != nullptr && std::strncmp(name, "T_PCD", 5) == 0)
            settings.SetText(name, value);
    }
    ippDelete(response);
    return settings;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool const ofJob = argc == 4 && std::strcmp(argv[1], "--job") == 0;
    if (argc != 3 && !ofJob) {
        std::fprintf(stderr,
                     "usage: print_ticket_check queue job-file\n"
                     "       print_ticket_check --job job-id job-file\n");
        return 2;
    }
    auto const text = PdeJoinCoreDataParts(ofJob ? JobOptions(argv[2]) : PdeLoadTicket(argv[1]));
    if (!text || text->empty()) {
        std::fprintf(stderr,
                     ofJob ? "the job carries no record\n" : "no ticket is kept for the queue\n");
        return 1;
    }
    PdCoreData const ticket = PdeDecodeCoreData(*text);
    TvUtf8Converter const path(argv[ofJob ? 3 : 2]);
    std::string const embedded = ReadDscComment(kJobSettingsKey, path);
    if (!embedded.empty() &&
        WriteJobSettingsComments(ticket).starts_with(FormatDscComment(kJobSettingsKey, embedded)))
        return 0;
    std::fprintf(stderr, "the job's record differs from the ticket's in:");
    PdCoreData job = PdGetCoreDefaults();
    (void)ReadJobSettingsComments(path, job);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (std::memcmp(PdGetMemberBytes(job, member), PdGetMemberBytes(ticket, member),
                        member.size) != 0)
            std::fprintf(stderr, " %s", member.name);
    std::fprintf(stderr, "\n");
    return 1;
}
