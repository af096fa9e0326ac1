#include "app/feature_info_size_texts.h"

#include <string>

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "util/fixed_point.h"

namespace {

constexpr unsigned long kCoverSizeTextId = 1097;  // L10N_LBL_PERFECTBINDPAPERSIZE
constexpr unsigned long kCustomTextId = 870;      // L10N_OPT_PAGESIZE_CUSTOM
constexpr unsigned long kMillimetreTextId = 681;
constexpr unsigned long kInchTextId = 697;
// The custom sizes are stored in ten-thousandths of a millimetre.
constexpr unsigned int kStoredPerMillimetre = 10000;
constexpr unsigned int kStoredPerInch = 254000;
constexpr unsigned int kCustomTrimLineSize = 27;

wxString Length(unsigned int stored, bool inches) {
    unsigned int const decimals = inches ? 2 : 1;
    std::string text;
    TvFormatFixedPoint(text, stored, 1, inches ? kStoredPerInch : kStoredPerMillimetre, decimals,
                       decimals);
    return wxString::FromAscii(text.c_str());
}

wxString SizeText(PrinterDriverApp const& app, unsigned int width, unsigned int height) {
    bool const inches = app.GetMeasureUnitSetting() != kMeasureUnitMetric;
    return Length(width, inches) + "x" + Length(height, inches) + " " +
           app.LocalizeFeature(inches ? kInchTextId : kMillimetreTextId);
}

wxString Part(unsigned int part, wxString const& name, wxString const& size) {
    switch (part) {
        case 0:
            return name + "\n" + size;
        case 1:
            return name;
        case 2:
            return size;
        default:
            return wxString();
    }
}

PdCoreData const& Record(PrinterDriverApp const& app) {
    return const_cast<PrinterDriverApp&>(app).GetCoreData();
}

}  // namespace

wxString PdFeatureInfoCoverSizeText(PrinterDriverApp const& app, unsigned int part) {
    PdCoreData const& record = Record(app);
    if (record.Member<DtPerfectBindMode>() == PdPerfectBindMode_e::kNone) return wxString();
    return Part(part, app.LocalizeFeature(kCoverSizeTextId),
                SizeText(app, record.Member<DtPerfectBindCustomPageSizeWidth>().Val(),
                         record.Member<DtPerfectBindCustomPageSizeHeight>().Val()));
}

wxString PdFeatureInfoTrimLineSizeText(PrinterDriverApp const& app, unsigned int part) {
    PdCoreData const& record = Record(app);
    unsigned int const value = record.Member<DtTrimLineSize>().Val();
    unsigned long labelId = kCustomTextId;
    if (value != kCustomTrimLineSize && value < gc_dfTrimLineSize.optionCount)
        labelId = gc_dfTrimLineSize.options[value].labelId;
    return Part(part, app.LocalizeFeature(labelId),
                SizeText(app, record.Member<DtTrimLineCustomPageSizeWidth>().Val(),
                         record.Member<DtTrimLineCustomPageSizeHeight>().Val()));
}
