// Compares the settings record a printed job carries with the one corvalith-print kept for the
// queue: exit 0 when the job's settings comment is exactly the one the filter writes for the
// kept record (passwords blanked); otherwise names the settings that differ.
//   print_ticket_check queue job-file

#include <cstdio>
#include <cstring>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/serial/job_settings_comments.h"
#include "pde/core_data_parts.h"
#include "pde/front_end_ticket.h"
#include "util/utf8_converter.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: print_ticket_check queue job-file\n");
        return 2;
    }
    auto const text = PdeJoinCoreDataParts(PdeLoadTicket(argv[1]));
    if (!text || text->empty()) {
        std::fprintf(stderr, "no ticket is kept for the queue\n");
        return 1;
    }
    PdCoreData const ticket = PdeDecodeCoreData(*text);
    TvUtf8Converter const path(argv[2]);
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
