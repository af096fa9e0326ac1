/*
 * Copies the record's page size, size name and input slot into a PdPlatformData, lets the first
 * usable piece of the media text replace the size, and has PlatformData2CoreData bring the result
 * back into the record. A piece is tried as a PPD choice name first and as a custom size second.
 * Custom dimensions go from their unit to micrometres and then to the setting's own unit. The
 * helpers write to the data only after their last check, so a refused piece leaves no trace for
 * the next one.
 */
#include "filter/media_option.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/constraints/platform_data_merge.h"
#include "core/features/feature_definitions.h"
#include "core/model/setting_values.h"
#include "util/regex.h"
#include "util/tv_math.h"
#include "util/unit_factors.h"

namespace {

TvRegEx const* CustomSizeExpression() {
    static TvRegEx s_expression;
    // Compiled once, on the first call. A failure is remembered as well, and then no custom size
    // is accepted.
    static bool const s_bCompiled =
        s_expression.Compile(
            "^Custom\\.((\\+|-)?[0-9]+(\\.[0-9]+)?)x((\\+|-)?[0-9]+(\\.[0-9]+)?)(in|cm|mm)?$",
            REG_EXTENDED | REG_ICASE) == 0;
    return s_bCompiled ? &s_expression : nullptr;
}

// Micrometres of a custom dimension; false for an unknown unit.
bool ToMicrometres(double value, std::string const& unit, double& micrometres) {
    if (unit.empty()) {
        // A number without a unit counts in points, 72 to the inch: 595 gives about 209902.8
        // micrometres.
        micrometres = value * 25400.0 / 72.0;
        return true;
    }
    // These comparisons heed case although the expression does not, so "MM" matches there and is
    // an unknown unit here.
    double const perUnit = unit == "in"   ? 25400.0
                           : unit == "mm" ? 1000.0
                           : unit == "cm" ? 10000.0
                                          : 0.0;
    if (perUnit == 0.0) return false;
    micrometres = value * perUnit;
    return true;
}

// The stored value of a dimension, or false when it is zero, negative or beyond what the
// setting can hold once rescaled.
bool ToStored(double micrometres, PdRangeFeature<unsigned int> const& feature,
              unsigned int& stored) {
    double const limit = static_cast<double>(std::numeric_limits<unsigned int>::max());
    // The negated comparison refuses NaN along with zero and negative values. The 0.5 keeps the
    // rounded result within an unsigned int.
    if (!(micrometres > 0) || micrometres + 0.5 > limit) return false;
    unsigned int const rounded = TvRound<unsigned int>(micrometres);
    // Tried in double first, since rescaling can outgrow the type: 210 mm is 210000 micrometres
    // but is stored as 2100000.
    double const scaled = static_cast<double>(rounded) * feature.unitFactor / sc_nMicrometres;
    if (rounded == 0 || scaled > limit) return false;
    stored = TvConvertFactor(rounded, sc_nMicrometres, feature.unitFactor);
    return stored != 0 && stored >= feature.minimum && stored <= feature.maximum;
}

bool ApplyNamedSize(std::string const& piece, PdPlatformData& data) {
    std::optional<std::uint32_t> const paper = gc_dfPageSize.OptionOfPpdChoice(piece);
    if (!paper) return false;
    data.m_PageSize.SetVal(static_cast<unsigned char>(*paper));
    data.m_PageSizeName.Set(gc_dfPageSize.options[*paper].entries.ppd);
    return true;
}

bool ApplyCustomSize(std::string const& piece, PdPlatformData& data) {
    TvRegEx const* expression = CustomSizeExpression();
    if (expression == nullptr) return false;
    std::vector<std::string> const match = expression->Match(piece, 0);
    // The whole match and seven groups: 1 is the width, 4 the height and 7 the unit, which is
    // empty when not given.
    if (match.size() != 8) return false;
    double width = 0;
    double height = 0;
    if (!ToMicrometres(std::atof(match[1].c_str()), match[7], width) ||
        !ToMicrometres(std::atof(match[4].c_str()), match[7], height))
        return false;
    unsigned int storedWidth = 0;
    unsigned int storedHeight = 0;
    if (!ToStored(width, gc_dfCustomPageSizeWidth, storedWidth) ||
        !ToStored(height, gc_dfCustomPageSizeHeight, storedHeight))
        return false;
    data.m_CustomPageSizeWidth.SetVal(storedWidth);
    data.m_CustomPageSizeHeight.SetVal(storedHeight);
    // The size name is not touched, so a custom size leaves the one copied from the record.
    data.m_PageSize.Set(kNoPageSize);
    return true;
}

}  // namespace

std::vector<std::string> SplitString(std::string const& text, char const* separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // strchr also finds the separators' terminating NUL, so without the second test a NUL in
        // the text would cut it.
        if (std::strchr(separators, text[i]) == nullptr || text[i] == 0) continue;
        pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size() || !pieces.empty()) pieces.push_back(text.substr(start));
    return pieces;
}

void ApplyMediaOption(int orientation, std::string const& media, PdCoreData& record,
                      std::list<PdDataTraitReference>& changed) {
    PdPlatformData data;
    // Members not set below reach the merge as zero, among them the custom dimensions when the
    // record has a named size.
    std::memset(static_cast<void*>(&data), 0, sizeof(data));
    data.m_PageSize.SetVal(record.Member<DtPageSize>().Val());
    if (data.m_PageSize.Val() == PdNumberOf(kNoPageSize)) {
        data.m_CustomPageSizeWidth.SetVal(record.Member<DtCustomPageSizeWidth>().Val());
        data.m_CustomPageSizeHeight.SetVal(record.Member<DtCustomPageSizeHeight>().Val());
    }
    // Copies the whole array, so the record's name must be at least as large as the one here.
    std::memcpy(static_cast<void*>(&data.m_PageSizeName), record.Member<DtPageSizeName>().Val(),
                sizeof(data.m_PageSizeName));
    data.m_InputSlot.SetVal(record.Member<DtInputSlot>().Val());
    data.m_Orientation.SetVal(static_cast<unsigned char>(orientation));
    for (std::string const& piece : SplitString(media, ",")) {
        // "Plain,Letter" skips "Plain" and takes Letter. When no piece is usable, the record's own
        // size stays in the data.
        if (ApplyNamedSize(piece, data) || ApplyCustomSize(piece, data)) break;
    }
    PlatformData2CoreData(&record, &data, nullptr, InputSlotHandling_Keep, &changed, nullptr);
}
