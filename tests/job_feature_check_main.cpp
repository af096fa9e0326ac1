// Checks that every feature of a PPD option a printed job carries ("%%BeginFeature:" and
// "%%IncludeFeature:" lines) says the choice of the settings record the job carries, the page
// size's features its page size; prints each feature that says another choice and exits 1,
// exits 0 when all agree.
//   job_feature_check job-file

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "core/model/defaults.h"
#include "core/serial/job_settings_comments.h"
#include "filter/record_features.h"
#include "util/utf8_converter.h"

namespace {

constexpr std::string_view kFeatureTags[] = {"%%BeginFeature: *", "%%IncludeFeature: *"};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: job_feature_check job-file\n");
        return 2;
    }
    PdCoreData record = PdGetCoreDefaults();
    if (!ReadJobSettingsComments(TvUtf8Converter(argv[1]), record)) {
        std::fprintf(stderr, "the job carries no settings record\n");
        return 1;
    }
    PdRecordFeatures const features(record);
    std::ifstream job(argv[1], std::ios::binary);
    int contradictions = 0;
    for (std::string line; std::getline(job, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (std::string_view const tag : kFeatureTags) {
            if (!line.starts_with(tag)) continue;
            std::string_view const rest = std::string_view(line).substr(tag.size());
            std::size_t const blank = rest.find(' ');
            std::string_view const keyword = rest.substr(0, blank);
            std::string_view const choice =
                blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
            PdRecordFeature const* stated = features.Differing(keyword, choice);
            if (stated == nullptr) continue;
            // A custom size is said by the custom page size feature, its size in the code.
            if (stated->choice.starts_with("Custom.") && keyword == "CustomPageSize" &&
                choice == "True")
                continue;
            std::printf("%s says %s, the record %s\n", std::string(keyword).c_str(),
                        std::string(choice).c_str(), stated->choice.c_str());
            ++contradictions;
        }
    }
    return contradictions == 0 ? 0 : 1;
}
