/*
 * Looks up the PPD's code for an option's choice and writes it as a feature of the job.
 * `FindFeatureCode` does the lookup for both public functions, so the question whether a choice
 * exists and the writing of it cannot disagree. A custom page size takes a path of its own: its
 * measures are parsed from the choice, formatted as the PPD's parameters and put before the PPD's
 * custom page code. The writer then wraps the code in the parts its flags ask for.
 */
#include "filter/replaced_feature.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kCustomChoicePrefix = "Custom.";
constexpr char kChangedComment[] = "% The next feature was changed by the cups filter\n";

struct CustomSize {
    double width = 0;
    double height = 0;
};

// The size of a "PageSize" choice "Custom.<width>x<height>" in points; none for another choice.
std::optional<CustomSize> CustomSizeOf(std::string const& keyword, std::string const& choice) {
    // Both numbers must fill the text exactly: "Custom.566.93x708.66" gives 566.93 and 708.66,
    // while "Custom.200x250mm" gives none because "mm" is left over. `from_chars` does not depend
    // on the locale, so the decimal point is always a point.
    if (keyword != "PageSize" || !choice.starts_with(kCustomChoicePrefix)) return std::nullopt;
    char const* const end = choice.data() + choice.size();
    CustomSize size;
    auto const width = std::from_chars(choice.data() + kCustomChoicePrefix.size(), end, size.width);
    if (width.ec != std::errc() || width.ptr == end || *width.ptr != 'x') return std::nullopt;
    auto const height = std::from_chars(width.ptr + 1, end, size.height);
    if (height.ec != std::errc() || height.ptr != end) return std::nullopt;
    return size;
}

// The PPD's code of a custom page size with its parameters in the PPD's order before it.
std::string CustomPageSizeCode(ppd_file_t* ppd, CustomSize const& size) {
    // Both the code and the parameter list are needed; without either the result is empty, which
    // the caller takes as a PPD without custom sizes.
    ppd_attr_t const* code = ppdFindAttr(ppd, "CustomPageSize", "True");
    ppd_coption_t* option = ppdFindCustomOption(ppd, "PageSize");
    if (code == nullptr || code->value == nullptr || option == nullptr) return {};
    std::vector<ppd_cparam_t const*> params;
    for (ppd_cparam_t* param = ppdFirstCustomParam(option); param != nullptr;
         param = ppdNextCustomParam(option))
        params.push_back(param);
    // The PPD's code takes its parameters from the PostScript stack by position, so they must be
    // written in the order the PPD gives, not in the order of the list.
    std::stable_sort(params.begin(), params.end(),
                     [](auto const* a, auto const* b) { return a->order < b->order; });
    std::string text;
    for (ppd_cparam_t const* param : params) {
        std::string_view const name = param->name;
        // Parameters other than the two measures, such as offsets and orientation, are written as
        // 0.
        double const value = name == "Width" ? size.width : name == "Height" ? size.height : 0;
        // Points and reals get two decimals and other types a whole number, so 200 x 250 mm ends
        // as "566.93 708.66 0.00 0.00 0". `to_chars` writes no closing null, hence the append by
        // pointers.
        char number[32];
        auto const written =
            param->type == PPD_CUSTOM_POINTS || param->type == PPD_CUSTOM_REAL
                ? std::to_chars(number, number + sizeof(number), value, std::chars_format::fixed, 2)
                : std::to_chars(number, number + sizeof(number), static_cast<long>(value));
        if (!text.empty()) text += ' ';
        text.append(number, written.ptr);
    }
    return text + "\n" + code->value;
}

// The code and begin line of a choice; none when the PPD lacks the option or the choice.
struct FeatureCode {
    std::string beginLine;
    std::string code;
};

std::optional<FeatureCode> FindFeatureCode(ppd_file_t* ppd, std::string const& keyword,
                                           std::string const& choice) {
    if (ppd == nullptr) return std::nullopt;
    // Tried before the ordinary lookup, because the measures are part of the choice's name and the
    // PPD lists no such choice.
    if (auto const custom = CustomSizeOf(keyword, choice)) {
        std::string code = CustomPageSizeCode(ppd, *custom);
        if (code.empty()) return std::nullopt;
        return FeatureCode{"%%BeginFeature: *CustomPageSize True\n", std::move(code)};
    }
    ppd_option_t* option = ppdFindOption(ppd, keyword.c_str());
    if (option == nullptr) return std::nullopt;
    ppd_choice_t const* found = ppdFindChoice(option, choice.c_str());
    if (found == nullptr) return std::nullopt;
    // A choice without code is still found, with empty code; `nullopt` is kept for an option or
    // choice the PPD lacks.
    return FeatureCode{"%%BeginFeature: *" + keyword + " " + choice + "\n",
                       found->code != nullptr ? found->code : ""};
}

}  // namespace

// Also true for a choice whose code is empty, for which the writer may put out no more than
// comments.
bool HasPpdChoice(ppd_file_t* ppd, std::string const& keyword, std::string const& choice) {
    return FindFeatureCode(ppd, keyword, choice).has_value();
}

void WriteReplacedFeature(PdJobOutput& out, std::string const& choice, std::string const& keyword,
                          ppd_file_t* ppd, unsigned int flags) {
    std::optional<FeatureCode> const found = FindFeatureCode(ppd, keyword, choice);
    if (!found) return;
    std::string const& code = found->code;
    if (code.empty()) {
        // A whole feature without code is pointless; inside the job's own feature the begin
        // line keeps the job's "%%EndFeature" balanced.
        if ((flags & ReplacedFeatureEnd) != 0) return;
        if ((flags & ReplacedFeatureComment) != 0) WriteOut(out, kChangedComment);
        if ((flags & ReplacedFeatureBegin) != 0) WriteOut(out, found->beginLine);
        return;
    }
    // The parts nest: "mark {" comes first and its closing line last, with the comment, begin
    // line, code and end line between them. An error raised by the code is then caught by
    // `stopped`, and `cleartomark` removes whatever is left on the stack down to the mark.
    if ((flags & ReplacedFeatureStopped) != 0) WriteOut(out, "mark {\n");
    if ((flags & ReplacedFeatureComment) != 0) WriteOut(out, kChangedComment);
    if ((flags & ReplacedFeatureBegin) != 0) WriteOut(out, found->beginLine);
    WriteOut(out, code);
    // Empty code has returned above, so there is a last character to look at. The line feed keeps
    // a following "%%" comment at the start of its line, where it has to be.
    if (code.back() != '\n') WriteOut(out, "\n");
    if ((flags & ReplacedFeatureEnd) != 0) WriteOut(out, "%%EndFeature\n");
    if ((flags & ReplacedFeatureStopped) != 0) WriteOut(out, "} stopped cleartomark\n");
}
