#include <string>

#include "app/feature_info_texts.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_of.h"
#include "util/fixed_point.h"
#include "util/tv_math.h"

namespace {

// Lengths are stored in ten-thousandths of a millimetre; inches are shown from the same
// number rescaled to ten-thousandths of an inch.
constexpr unsigned int kMillimetreFactor = 10;
constexpr unsigned int kInchFactor = 254;

// The creep's unit texts when it is entered per sheet, with two decimals.

PdRangeOptions MeasuringWithDecimals(PdRangeOptions const& units, std::uint64_t millimetres,
                                     std::uint64_t inches) {
    return PdRangeOptions::Measuring(units.metric.unitLabelId, 1, millimetres, millimetres,
                                     units.imperial.unitLabelId, 1, inches, inches);
}

// The page interval's decimals follow the imposition quality.
wxString GutterText(PdLanguage_e language, bool inches, PdCoreData const& record) {
    bool const high = record.Member<DtImposQuality>() == PdImposQuality_e::kHigh;
    PdRangeOptions const options =
        MeasuringWithDecimals(gc_dfGutter.control, high ? 2 : 1, high ? 3 : 2);
    return FormatRangeValueText<int>(language, inches, record.Member<DtGutter>().Val(),
                                     gc_dfGutter.unitFactor, options);
}

// The creep's units and decimals follow how it is entered.
wxString CreepText(PdLanguage_e language, bool inches, PdCoreData const& record) {
    bool const perSheet = record.Member<DtCreepInputUnit>() == PdCreepInputUnit_e::kPerSheet;
    PdRangeOptions const options =
        perSheet ? PdRangeOptions::Measuring(L10N_LBL_CREEPUNITHP, 1, 2, 2,
                                             L10N_LBL_CREEPUNITINCHHP, 1, 3, 3)
                 : MeasuringWithDecimals(gc_dfCreep.control, 1, 2);
    return FormatRangeValueText<int>(language, inches, record.Member<DtCreep>().Val(),
                                     gc_dfCreep.unitFactor, options);
}

template <typename T, typename Feature>
wxString DefinitionText(PdLanguage_e language, PdMeasureUnit_e unit, T value,
                        Feature const& feature) {
    PdRangeOptions const& options = feature.control;
    if (options.kind == PdRangeOptions::RangeNoControl) return wxString();
    bool const inches =
        unit != PdMeasureUnit_e::kMetric && options.kind != PdRangeOptions::RangeCounting;
    return FormatRangeValueText<T>(language, inches, value, feature.unitFactor, options);
}

}  // namespace

template <typename T>
wxString FormatRangeValueText(PdLanguage_e language, bool inches, T value, unsigned int valueFactor,
                              PdRangeOptions const& options) {
    T const shown = inches ? TvConvertFactor(value, kInchFactor, kMillimetreFactor)
                           : TvConvertFactor(value, kMillimetreFactor, kMillimetreFactor);
    PdRangeOptions::Group const& group = inches ? options.imperial : options.metric;
    std::string number;
    TvFormatFixedPoint(number, static_cast<std::int64_t>(shown), 1, valueFactor,
                       group.fewestDecimals, group.mostDecimals);
    wxString text = wxString::FromAscii(number.c_str());
    wxString const unitText = LocalizeFeature(language, group.unitLabelId);
    if (!unitText.empty()) text += " " + unitText;
    return text;
}

template wxString FormatRangeValueText<unsigned int>(PdLanguage_e, bool, unsigned int, unsigned int,
                                                     PdRangeOptions const&);
template wxString FormatRangeValueText<unsigned short>(PdLanguage_e, bool, unsigned short,
                                                       unsigned int, PdRangeOptions const&);
template wxString FormatRangeValueText<int>(PdLanguage_e, bool, int, unsigned int,
                                            PdRangeOptions const&);

wxString GetFeatureInfoRangeValueText(PdCoreDataMember const& member, PdLanguage_e language,
                                      PdMeasureUnit_e unit, PdCoreData const& record) {
    bool const inches = unit != PdMeasureUnit_e::kMetric;
    if (member.index == PdCoreDataMemberOf<DtGutter>::sc_nIndex)
        return GutterText(language, inches, record);
    if (member.index == PdCoreDataMemberOf<DtCreep>::sc_nIndex)
        return CreepText(language, inches, record);
    long long const value = PdGetMemberNumber(record, member);
    PdFeatureRef const feature = PdGetFeatureOf(member);
    switch (member.storage) {
        case PdStorage_e::U16:
            if (feature.AsUnsigned() == nullptr) return wxString();
            return DefinitionText(language, unit, static_cast<unsigned short>(value),
                                  *feature.AsUnsigned());
        case PdStorage_e::U32:
            if (feature.AsUnsigned() == nullptr) return wxString();
            return DefinitionText(language, unit, static_cast<unsigned int>(value),
                                  *feature.AsUnsigned());
        case PdStorage_e::I32:
            if (feature.AsSigned() == nullptr) return wxString();
            return DefinitionText(language, unit, static_cast<int>(value), *feature.AsSigned());
        default:
            return wxString();
    }
}
