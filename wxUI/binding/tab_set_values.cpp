/*
 * Reads one tab set's settings from a record into plain values for the previews and the height
 * range. PdReadTabSet picks the set at run time, and the Read template takes its setting types
 * from PdTabSetSettings, so both sets go through the same steps. Lengths are brought to one common
 * factor so that they can be used together.
 */
#include <algorithm>
#include <cstring>

#include "core/model/feature_of.h"
#include "core/model/paper_conversions.h"
#include "util/tv_math.h"
#include "wxUI/binding/tab_set_settings.h"

namespace {

template <typename Dt>
unsigned int FactorOf() {
    return PdGetFeature<Dt>().unitFactor;
}

template <typename Dt>
unsigned int ShownValueOf(unsigned int stored) {
    auto const& feature = PdGetFeature<Dt>();
    // A value outside the range becomes the default, not the nearest limit.
    return stored < feature.minimum || stored > feature.maximum ? feature.defaultValue : stored;
}

template <typename Dt>
std::string TextOf(PdCoreData const& record) {
    auto const& member = record.Member<Dt>();
    char const* const text = member.Val();
    // The length is bounded by the member's size, so a text that fills it without a terminating
    // zero is not read past its end.
    return std::string(text, strnlen(text, sizeof(member)));
}

template <unsigned int S>
PdTabSetValues Read(PdCoreData const& record) {
    using T = PdTabSetSettings<S>;
    PdTabSetValues values;
    values.pageSize = PdConvertPageSize(record.Member<typename T::PageSize>().Enum());
    values.numberOfTabs = record.Member<typename T::NumOfTabs>().Val();
    unsigned int const heightFactor = FactorOf<typename T::Height>();
    // Taking the largest factor means no length is converted to a coarser unit: with factors 10
    // and 100 the common one is 100, and 25 stored in tenths becomes 250.
    values.factor =
        std::max({FactorOf<typename T::SpaceAbove>(), FactorOf<typename T::SpaceBelow>(),
                  heightFactor, FactorOf<typename T::TextPosition>()});
    values.spaceAbove = TvConvertFactor(record.Member<typename T::SpaceAbove>().Val(),
                                        FactorOf<typename T::SpaceAbove>(), values.factor);
    values.spaceBelow = TvConvertFactor(record.Member<typename T::SpaceBelow>().Val(),
                                        FactorOf<typename T::SpaceBelow>(), values.factor);
    values.storedHeight = record.Member<typename T::Height>().Val();
    values.shownHeight = ShownValueOf<typename T::Height>(values.storedHeight);
    values.heightFactor = heightFactor;
    // Converts the stored height, not the shown one, so a height outside its range reaches the
    // previews unchanged.
    values.height = TvConvertFactor(values.storedHeight, heightFactor, values.factor);
    values.textPosition = TvConvertFactor(record.Member<typename T::TextPosition>().Val(),
                                          FactorOf<typename T::TextPosition>(), values.factor);
    values.lineSpacing = TvConvertFactor(record.Member<typename T::LineSpacing>().Val(),
                                         FactorOf<typename T::LineSpacing>(), 1000u) /
                         1000.0;
    // Going through thousandths keeps the fraction: 125 with factor 10 becomes 12500, then 12.5
    // points.
    values.fontSizePoints = TvConvertFactor(record.Member<typename T::FontSize>().Val(),
                                            FactorOf<typename T::FontSize>(), 1000u) /
                            1000.0;
    values.orientation = static_cast<int>(record.Member<typename T::Orientation>().Val());
    values.position = static_cast<int>(record.Member<typename T::Position>().Val());
    values.bold = static_cast<int>(record.Member<typename T::FontBold>().Val()) != 0;
    values.italic = static_cast<int>(record.Member<typename T::FontItalic>().Val()) != 0;
    values.fontName = TextOf<typename T::FontName>(record);
    return values;
}

}  // namespace

PdTabSetValues PdReadTabSet(PdCoreData const& record, unsigned int setIndex) {
    // An index other than 0 reads tab set 2.
    return setIndex == 0 ? Read<0>(record) : Read<1>(record);
}
