// The host's paper, orientation, input slot and copies as the print dialog's platform record.

#include <cups/ppd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/printer_ppd.h"
#include "core/model/setting_values.h"
#include "pde/settings_panel.h"
#include "util/tv_math.h"
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

namespace {

// The papers every print dialog offers, by identifier.
constexpr std::array<std::string_view, 14> kDefaultPapers{"na-letter",
                                                          "na-legal",
                                                          "iso-a4",
                                                          "iso-a5",
                                                          "jis-b5",
                                                          "iso-b5",
                                                          "na-number-10-envelope",
                                                          "iso-designated-long-envelope",
                                                          "tabloid",
                                                          "iso-a3",
                                                          "arch-b",
                                                          "roc16k",
                                                          "cho-3-envelope",
                                                          "arch-b-extra"};

// A length in points in units of 1/factor mm, through whole micrometres rounded half away from
// zero; 0 for a length that is not positive or does not fit.
unsigned PointsToUnits(double points, unsigned factor) {
    // Written as !(points > 0) so that NaN, which fails every comparison, is turned away together
    // with zero and negative lengths; infinity passes that check and needs isfinite.
    if (!(points > 0) || !std::isfinite(points)) return 0;
    // One point is 25400/72 micrometres, so 500 points are 176388.9, rounded to 176389. With a
    // factor of 10000 the result below is 176389 * 10000 / 1000 = 1763890.
    long long const micrometres = TvRound<long long>(points * 25400.0 / 72.0);
    if (micrometres <= 0 || micrometres > std::numeric_limits<unsigned>::max()) return 0;
    // Multiplied in 64 bits because the product can exceed an unsigned before the division brings
    // it down.
    unsigned long long const units =
        static_cast<unsigned long long>(micrometres) * factor / 1000ULL;
    return units > std::numeric_limits<unsigned>::max() ? 0 : static_cast<unsigned>(units);
}

// Copies through a zeroed buffer of the field's own size, so a name that is too long is shortened
// between UTF-8 characters before Set sees it.
void SetPaperName(PdPlatformData& data, char const* name) {
    char buffer[sizeof(DtPageSizeName)] = {};
    TvUtf8Copy(buffer, name, sizeof buffer);
    data.m_PageSizeName.Set(buffer);
}

}  // namespace

// Settles the page size before the dimensions, which are derived from it. A paper that is neither
// custom nor matched to an option leaves m_PageSizeName untouched, so callers pass a freshly
// constructed record.
void com_tavro_qrzv_lyn4080_96_settings_panel::getPlatformData(PdPlatformData& data) {
    data.m_InputSlot.SetVal(static_cast<unsigned char>(getInputSlot()));
    data.m_Orientation.SetVal(static_cast<unsigned char>(getOrientation()));
    data.m_NumCopies.SetVal(getCopies());

    PdePageFormat const& paper = pdePluginCallbackObject->pageFormat();
    // Stands unless an option matches below, so custom and unmatched papers both end up without a
    // page size.
    data.m_PageSize.Set(kNoPageSize);
    if (paper.custom) {
        SetPaperName(data, paper.paperName.c_str());
    } else {
        // A default paper is looked up by its point size alone; ppdPaperName is not a fallback
        // when no PPD size matches. For other papers an empty ppdPaperName gives null, which skips
        // the search.
        char const* ppdName = IsAppleDefaultPaper(paper)
                                  ? FindMatchingPpdPaperByWidth(paper.width, paper.height)
                              : paper.ppdPaperName.empty() ? nullptr
                                                           : paper.ppdPaperName.c_str();
        for (std::uint32_t i = 0; ppdName != nullptr && i < gc_dfPageSize.optionCount; ++i) {
            char const* code = gc_dfPageSize.options[i].entries.ppd;
            if (code == nullptr || std::strcmp(code, ppdName) != 0) continue;
            // The record holds the option's index in gc_dfPageSize, so reordering that table
            // changes what the number means.
            data.m_PageSize.SetVal(static_cast<unsigned char>(i));
            // The name comes from the option's label in the PPD's language, not from the host's
            // paperName: a host paper called "A4 paper" is recorded as "A4".
            TvUtf8Converter const label(
                LocalizeFeature(PdGetPpdLanguage(ppd),
                                static_cast<unsigned long>(gc_dfPageSize.options[i].labelId)));
            SetPaperName(data, label.c_str());
            break;
        }
    }

    unsigned const widthFactor = gc_dfCustomPageSizeWidth.unitFactor;
    unsigned const heightFactor = gc_dfCustomPageSizeHeight.unitFactor;
    // Width and height may use different units; asking for the nominal size in the finer one loses
    // nothing before each side is converted to its own.
    unsigned const factor = TvMax(heightFactor, widthFactor);
    TvDimension const nominal = PdGetPaperSizeExtensions(
        PdEnumOfNumber<PdPageSize_e>(data.m_PageSize.Val()), factor, PdGetPaperSizeAccuracy_Exact);
    // Without a nominal size the host's points are the only source for the dimensions.
    if (nominal.IsZero()) {
        data.m_CustomPageSizeWidth.SetVal(PointsToUnits(paper.width, widthFactor));
        data.m_CustomPageSizeHeight.SetVal(PointsToUnits(paper.height, heightFactor));
        return;
    }
    // The nominal size wins over the host's rounded points: for A4, 595 points would give a width
    // of 2099030, while the nominal width is 2100000.
    data.m_CustomPageSizeWidth.SetVal(TvConvertFactor(nominal.width, factor, widthFactor));
    data.m_CustomPageSizeHeight.SetVal(TvConvertFactor(nominal.height, factor, heightFactor));
}

std::array<unsigned char, sizeof(PdPlatformData)>
com_tavro_qrzv_lyn4080_96_settings_panel::getPlatformData() {
    PdPlatformData data;
    getPlatformData(data);
    std::array<unsigned char, sizeof(PdPlatformData)> bytes;
    // The bytes are the record's memory as it stands, so a change to the members' order or width
    // in PdPlatformData changes this output.
    std::memcpy(bytes.data(), &data, sizeof data);
    return bytes;
}

// Despite the name both sides must match, and exactly: 595.0001 does not find a 595 point paper.
// The first matching choice wins. The result points into the open PPD and must not outlive it.
char const* com_tavro_qrzv_lyn4080_96_settings_panel::FindMatchingPpdPaperByWidth(
    double width, double length) const {
    ppd_option_t* option = ppdFindOption(ppd, "PageSize");
    if (option == nullptr) return nullptr;
    for (int i = 0; i < option->num_choices; ++i) {
        ppd_size_t const* size = ppdPageSize(ppd, option->choices[i].choice);
        if (size != nullptr && static_cast<double>(size->width) == width &&
            static_cast<double>(size->length) == length)
            return option->choices[i].choice;
    }
    return nullptr;
}

bool com_tavro_qrzv_lyn4080_96_settings_panel::IsAppleDefaultPaper(
    PdePageFormat const& paper) const {
    if (paper.paperId.empty()) return false;
    for (std::string_view id : kDefaultPapers)
        if (paper.paperId == id) return true;
    return false;
}

// Returns an index into gc_dfInputSlot. A missing or non-text setting means automatic, while a
// text that matches no option's PPD code, compared with case, gives kNoInputSlot.
int com_tavro_qrzv_lyn4080_96_settings_panel::getInputSlot() {
    auto const value = pdePluginCallbackObject->printSettings().GetValue("InputSlot");
    if (!value || !value->isText) return static_cast<int>(PdNumberOf(PdInputSlot_e::kAuto));
    for (std::uint32_t i = 0; i < gc_dfInputSlot.optionCount; ++i) {
        char const* code = gc_dfInputSlot.options[i].entries.ppd;
        if (code != nullptr && value->text == code) return static_cast<int>(i);
    }
    return static_cast<int>(PdNumberOf(kNoInputSlot));
}

unsigned short com_tavro_qrzv_lyn4080_96_settings_panel::getCopies() {
    unsigned copies = gc_dfNumCopies.defaultValue;
    // A count that does not fit the setting keeps the default instead of wrapping.
    if (auto const given = pdePluginCallbackObject->copies();
        given && *given <= std::numeric_limits<unsigned short>::max())
        copies = *given;
    return static_cast<unsigned short>(copies);
}

// The record knows only two orientations, so each reverse one falls together with its upright
// form; an orientation the host cannot read counts as portrait.
int com_tavro_qrzv_lyn4080_96_settings_panel::getOrientation() {
    int const orientation = pdePluginCallbackObject->pageFormat().orientation.value_or(PdePortrait);
    return orientation == PdeLandscape || orientation == PdeReverseLandscape
               ? static_cast<int>(PdNumberOf(PdOrientation_e::kLand))
               : static_cast<int>(PdNumberOf(PdOrientation_e::kPort));
}
