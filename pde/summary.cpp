/*
 * Turns a settings record into lines of label and value text in one language. PDConvertToSummary
 * walks the core data members in order, drops the skipped ones and picks a converter by storage
 * kind: enumerated settings look up an option's label, numeric ones are divided down to displayed
 * units, and the target paper size has its own path for a custom size. The converters share one
 * LocalizeContext and append to its output. A setting whose label is empty gets no line.
 */
#include "pde/summary.h"

#include <algorithm>
#include <array>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/system_lookups.h"
#include "util/string_convert.h"
#include "util/tv_math.h"
#include "util/utf8_converter.h"

namespace {

constexpr unsigned long kUnitCmLabel = 922;    // L10N_CUSTOMPAPER_LBL_UNITCM
constexpr unsigned long kUnitInchLabel = 696;  // L10N_CUSTOMPAPER_LBL_UNITINCH

// Adds nothing when either text is empty, so a label or option without text leaves no half-filled
// line. The callers pass lookup results straight in and rely on this check.
void AppendLine(LocalizeContext const& context, std::string const& label,
                std::string const& value) {
    if (!label.empty() && !value.empty()) context.output->emplace_back(label, value);
}

std::string Label(LocalizeContext const& context, std::uint64_t id) {
    return DoLocalize(context.language, static_cast<unsigned long>(id), true).first;
}

// A custom target-size dimension in centimetres or inches.
std::string Dimension(unsigned value, unsigned unitFactor, PdMeasureUnit_e measuringUnit) {
    // 10000 micrometres make a centimetre and 25400 an inch, so 210000 micrometres come out as
    // 21.0 or 8.27. Inches get a second decimal because a tenth of an inch would be too coarse.
    double const micrometres = TvConvertFactor(value, unitFactor, 1000);
    if (measuringUnit == PdMeasureUnit_e::kMetric)
        return TvConvertToString(micrometres / 10000.0, 1, ConvertFloatToString_Neutral);
    return TvConvertToString(micrometres / 25400.0, 2, ConvertFloatToString_Neutral);
}

// The settings the summary leaves to the print dialog's own lines or that have no line.
bool IsSkipped(PdCoreDataMember const& member) {
    // Members are recognised by address, not by content, so an entry must be the very object that
    // PdGetCoreDataMembers yields. The array size is written out and has to grow with the list.
    static std::array<PdCoreDataMember const*, 9> const skipped{
        &PdGetCoreDataMember<DtPageSize>(),
        &PdGetCoreDataMember<DtCustomPageSizeWidth>(),
        &PdGetCoreDataMember<DtCustomPageSizeHeight>(),
        &PdGetCoreDataMember<DtInputSlot>(),
        &PdGetCoreDataMember<DtCustomTargetPaperSizeWidth>(),
        &PdGetCoreDataMember<DtCustomTargetPaperSizeHeight>(),
        &PdGetCoreDataMember<DtJobForm>(),
        &PdGetCoreDataMember<DtPrepend>(),
        &PdGetCoreDataMember<DtAppend>(),
    };
    return std::find(skipped.begin(), skipped.end(), &member) != skipped.end();
}

}  // namespace

LocalizeContext::LocalizeContext(PdSummaryLines_t& lines, PdCoreData const& core, PdLanguage_e lang)
    : LocalizeContext(lines, core, lang, PdGetDefaultMeasuringUnit()) {}

// Stores the addresses of the lines and the record, not copies, so both must outlive the context.
LocalizeContext::LocalizeContext(PdSummaryLines_t& lines, PdCoreData const& core, PdLanguage_e lang,
                                 PdMeasureUnit_e unit)
    : output(&lines), record(&core), language(lang), measuringUnit(unit) {}

std::pair<std::string const, bool> DoLocalize(PdLanguage_e language, unsigned long id, bool flag) {
    // The converter is a named object so that it stays alive until its text has been copied into
    // the returned string.
    TvUtf8Converter const text(LocalizeFeature(language, id));
    return {std::string(text.c_str()), flag};
}

void ConvertToSummaryFeature(unsigned value, PdEnumFeature const& feature,
                             LocalizeContext const& context) {
    if (feature.entries.ppd == nullptr) return;
    // A value outside the options needs no check here: GetLocalizedOption returns an empty text
    // for it, and AppendLine then adds nothing.
    AppendLine(context, Label(context, feature.labelId),
               GetLocalizedOption(context.language, feature, value).first);
}

// Unlike the general overload, this one does not look at the PPD entry; an empty label is what
// stops it early.
void ConvertToSummaryFeature(DtTargetPaperSize const& setting, PdEnumFeature const& feature,
                             LocalizeContext const& context) {
    std::string const label = Label(context, feature.labelId);
    if (label.empty()) return;
    // The option count is one past the last option and stands for the custom size. A still larger
    // value takes this branch too and ends without a line.
    if (setting.Val() != feature.optionCount) {
        AppendLine(context, label,
                   GetLocalizedOption(context.language, feature, setting.Val()).first);
        return;
    }
    PdCoreData const& record = *context.record;
    bool const metric = context.measuringUnit == PdMeasureUnit_e::kMetric;
    std::string value = TvConvertToString(record.Member<DtTargetPaperSizeName>().Val(),
                                          sizeof(DtTargetPaperSizeName));
    // An empty name leaves the space in front, as in " (21.0x29.7 " followed by the unit.
    value += " (" +
             Dimension(record.Member<DtCustomTargetPaperSizeWidth>().Val(),
                       gc_dfCustomTargetPaperSizeWidth.unitFactor, context.measuringUnit) +
             "x" +
             Dimension(record.Member<DtCustomTargetPaperSizeHeight>().Val(),
                       gc_dfCustomTargetPaperSizeHeight.unitFactor, context.measuringUnit) +
             " " + Label(context, metric ? kUnitCmLabel : kUnitInchLabel) + ")";
    // The label was checked above and the value holds at least the brackets, so AppendLine's check
    // is not needed.
    context.output->emplace_back(label, value);
}

template <typename T, typename U>
void ConvertToSummaryRange(T value, PdRangeFeature<U> const& feature,
                           LocalizeContext const& context) {
    if (feature.entries.ppd == nullptr) return;
    // A factor of 0 counts as 1, which avoids a division by zero. The cast to T keeps signed
    // division signed: -25000 with factor 10000 gives -2, whereas an unsigned factor would first
    // turn -25000 into a huge positive number.
    T const factor = static_cast<T>(TvMax(1u, feature.unitFactor));
    AppendLine(context, Label(context, feature.labelId), TvConvertToString(value / factor));
}

// The template's body is visible only here, so the types that other files use must be instantiated
// here or they fail to link.
template void ConvertToSummaryRange(unsigned, PdRangeFeature<unsigned> const&,
                                    LocalizeContext const&);
template void ConvertToSummaryRange(int, PdRangeFeature<int> const&, LocalizeContext const&);

void PDConvertToSummary(PdCoreData const& record, PdSummaryLines_t& lines, PdLanguage_e language) {
    LocalizeContext const context(lines, record, language);
    lines.clear();
    PdCoreDataMember const& targetPaperSize = PdGetCoreDataMember<DtTargetPaperSize>();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (IsSkipped(member)) continue;
        PdFeatureRef const feature = PdGetFeatureOf(member);
        long long const value = PdGetMemberNumber(record, member);
        // The storage kind picks the converter, and the As... checks then leave out a member whose
        // feature is of another kind.
        switch (member.storage) {
            case PdStorage_e::E8:
            case PdStorage_e::E16:
            case PdStorage_e::E32:
                // Tested before the general enum path, because only the overload for
                // DtTargetPaperSize can show the custom size.
                if (&member == &targetPaperSize)
                    ConvertToSummaryFeature(record.Member<DtTargetPaperSize>(),
                                            gc_dfTargetPaperSize, context);
                else if (feature.AsEnum())
                    ConvertToSummaryFeature(static_cast<unsigned>(value), *feature.AsEnum(),
                                            context);
                break;
            case PdStorage_e::U16:
            case PdStorage_e::U32:
                if (feature.AsUnsigned())
                    ConvertToSummaryRange(static_cast<unsigned>(value), *feature.AsUnsigned(),
                                          context);
                break;
            case PdStorage_e::I32:
                if (feature.AsSigned())
                    ConvertToSummaryRange(static_cast<int>(value), *feature.AsSigned(), context);
                break;
            default:
                break;
        }
    }
}
