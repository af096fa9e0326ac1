// Prints the named settings of the record a printed job carries, one "Name=value" line each,
// numbers as stored and texts as they are; exit 1 when the job carries no record.
//   job_record_fields job-file Name...

#include <cstdio>
#include <cstring>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/member_by_name.h"
#include "core/serial/job_settings_comments.h"
#include "util/utf8_converter.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: job_record_fields job-file Name...\n");
        return 2;
    }
    PdCoreData record = PdGetCoreDefaults();
    if (!ReadJobSettingsComments(TvUtf8Converter(argv[1]), record)) {
        std::fprintf(stderr, "the job carries no settings record\n");
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        PdCoreDataMember const* member = PdFindCoreDataMember(argv[i]);
        if (member == nullptr) {
            std::fprintf(stderr, "no setting %s\n", argv[i]);
            return 2;
        }
        if (member->storage == PdStorage_e::T) {
            auto const* text = reinterpret_cast<char const*>(PdGetMemberBytes(record, *member));
            std::printf("%s=%s\n", argv[i], std::string(text, strnlen(text, member->size)).c_str());
        } else {
            std::printf("%s=%lld\n", argv[i], PdGetMemberNumber(record, *member));
        }
    }
    return 0;
}
