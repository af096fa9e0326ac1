/*
 * Turns a media value and a queue's PPD into a page format in points, or into an error text that
 * says what the queue takes. A value with the custom prefix is measured by libcups and checked
 * against the PPD's limits; other values are matched to a PageSize choice, whose size is then
 * looked up. A separate lookup maps the requested orientation numbers to the print panel's
 * constants.
 */
#include "pde/front_end_page_format.h"

#include <cups/ppd.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/ppd_choices.h"

namespace {

constexpr std::string_view kCustomPrefix = "Custom.";

// "100 to 330 mm": a custom size's range in whole millimetres.
std::string MillimetreRange(float minimum, float maximum) {
    char text[64];
    // PPD sizes are in points, 72 to the inch, so 612 becomes 612 * 25.4 / 72 = 215.9 and is shown
    // as 216.
    std::snprintf(text, sizeof text, "%.0f to %.0f mm", minimum * 25.4 / 72, maximum * 25.4 / 72);
    return text;
}

bool IsWithin(float value, float minimum, float maximum) {
    // Zero is refused even where the PPD gives 0 as its minimum, and a value that is not finite
    // does not pass.
    return std::isfinite(value) && value > 0 && value >= minimum && value <= maximum;
}

// The PPD's PageSize choice that the media names, directly or through libcups' media table;
// without a media the marked one.
ppd_choice_t* FindPaperChoice(ppd_file_t* ppd, std::optional<std::string> const& given) {
    ppd_option_t* option = ppdFindOption(ppd, "PageSize");
    if (option == nullptr) return nullptr;
    // This needs a PPD whose choices were marked beforehand; with no PageSize choice marked it
    // gives null.
    if (!given) return ppdFindMarkedChoice(ppd, "PageSize");
    std::string const& media = *given;
    if (media.empty()) return nullptr;
    if (ppd_choice_t* choice = ppdFindChoice(option, media.c_str())) return choice;
    // The PPD's own choice names win. Only then is the value taken as a PWG name, such as
    // iso_a4_210x297mm, and last as a legacy one, such as na-letter.
    pwg_media_t* known = pwgMediaForPWG(media.c_str());
    if (known == nullptr) known = pwgMediaForLegacy(media.c_str());
    if (known == nullptr || known->ppd == nullptr) return nullptr;
    // The media table may know a paper that this PPD does not offer, and then the result is null
    // as well.
    return ppdFindChoice(option, known->ppd);
}

}  // namespace

PdePageFormatResult PdePageFormatFromMedia(ppd_file_t* ppd,
                                           std::optional<std::string> const& given) {
    if (ppd == nullptr) return {std::nullopt, "the queue has no PPD"};
    // No value and an empty value both become empty text here, so the lookup further down gets the
    // optional itself to tell them apart.
    std::string const media = given.value_or("");
    if (media.starts_with(kCustomPrefix)) {
        if (!ppd->variable_sizes)
            return {std::nullopt,
                    "the queue takes no custom paper size, only " + TvPpdMediaChoices(ppd)};
        // libcups reads the size into the PPD's custom size entry; only that entry is kept.
        ppd_size_t const* size = ppdPageSize(ppd, media.c_str());
        if (size == nullptr || !IsWithin(size->width, ppd->custom_min[0], ppd->custom_max[0]) ||
            !IsWithin(size->length, ppd->custom_min[1], ppd->custom_max[1]))
            return {std::nullopt,
                    "the custom paper size is outside the printer's limits (Custom.WIDTHxHEIGHTmm, "
                    "widths " +
                        MillimetreRange(ppd->custom_min[0], ppd->custom_max[0]) + ", heights " +
                        MillimetreRange(ppd->custom_min[1], ppd->custom_max[1]) + ")"};
        PdePageFormat format;
        format.paperName = media;
        format.width = size->width;
        format.height = size->length;
        format.custom = true;
        return {format, {}};
    }
    ppd_choice_t const* choice = FindPaperChoice(ppd, given);
    ppd_size_t const* size = choice != nullptr ? ppdPageSize(ppd, choice->choice) : nullptr;
    // The comparisons are negated so that a size that is not a number is refused too.
    if (size == nullptr || !(size->width > 0) || !(size->length > 0))
        return {std::nullopt, TvNotAChoiceText("media", media, TvPpdMediaChoices(ppd))};
    PdePageFormat format;
    format.paperName = choice->text;
    format.ppdPaperName = choice->choice;
    if (pwg_media_t const* known = pwgMediaForPPD(choice->choice); known && known->legacy)
        format.paperId = known->legacy;
    format.width = size->width;
    format.height = size->length;
    return {format, {}};
}

// The whole text is compared, so "04" gives none rather than landscape.
std::optional<int> PdeOrientationFromRequested(std::string const& value) {
    if (value == "3") return PdePortrait;
    if (value == "4") return PdeLandscape;
    if (value == "5") return PdeReverseLandscape;
    if (value == "6") return PdeReversePortrait;
    return std::nullopt;
}
