#include "filter/replaced_feature.h"

namespace {

ppd_choice_t* FindChoice(ppd_file_t* ppd, std::string const& keyword, std::string const& choice) {
    if (ppd == nullptr) return nullptr;
    ppd_option_t* option = ppdFindOption(ppd, keyword.c_str());
    if (option == nullptr) return nullptr;
    return ppdFindChoice(option, choice.c_str());
}

}  // namespace

bool HasPpdChoice(ppd_file_t* ppd, std::string const& keyword, std::string const& choice) {
    return FindChoice(ppd, keyword, choice) != nullptr;
}

void WriteReplacedFeature(PdJobOutput& out, std::string const& choice, std::string const& keyword,
                          ppd_file_t* ppd, unsigned int flags) {
    ppd_choice_t const* found = FindChoice(ppd, keyword, choice);
    if (found == nullptr) return;
    std::string const code = found->code != nullptr ? found->code : "";
    if (code.empty()) {
        // A whole feature without code is pointless; inside the job's own feature the begin
        // line keeps the job's "%%EndFeature" balanced.
        if ((flags & ReplacedFeatureEnd) != 0) return;
        if ((flags & ReplacedFeatureComment) != 0)
            WriteOut(out, "% The next feature was changed by the cups filter\n");
        if ((flags & ReplacedFeatureBegin) != 0)
            WriteOut(out, "%%BeginFeature: *" + keyword + " " + choice + "\n");
        return;
    }
    if ((flags & ReplacedFeatureStopped) != 0) WriteOut(out, "mark {\n");
    if ((flags & ReplacedFeatureComment) != 0)
        WriteOut(out, "% The next feature was changed by the cups filter\n");
    if ((flags & ReplacedFeatureBegin) != 0)
        WriteOut(out, "%%BeginFeature: *" + keyword + " " + choice + "\n");
    WriteOut(out, code);
    if (code.back() != '\n') WriteOut(out, "\n");
    if ((flags & ReplacedFeatureEnd) != 0) WriteOut(out, "%%EndFeature\n");
    if ((flags & ReplacedFeatureStopped) != 0) WriteOut(out, "} stopped cleartomark\n");
}
