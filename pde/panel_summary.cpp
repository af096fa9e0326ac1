// The print dialog's summary of the panel: the host's paper, then orientation and paper tray,
// then one line per setting with a PPD option.

#include "core/features/feature_definitions.h"
#include "core/model/system_lookups.h"
#include "pde/settings_panel.h"
#include "pde/summary.h"
#include "pde/summary_dict.h"

namespace {

std::string Localize(PdLanguage_e language, std::uint64_t id) {
    return DoLocalize(language, static_cast<unsigned long>(id), true).first;
}

// The option's label; the definition's default for a value outside its options.
template <typename Dt>
std::string OptionLabel(PdLanguage_e language, PdEnumFeature const& feature, Dt const& setting) {
    unsigned const value = setting.Val();
    return GetLocalizedOption(language, feature,
                              value < feature.optionCount ? value : feature.defaultOption)
        .first;
}

// The paper's name; for a paper without one, the label of the record's page size or, for a
// custom size, the record's paper name.
std::string PaperName(PdePageFormat const& paper, PdCoreData const& record, PdLanguage_e language) {
    if (!paper.paperName.empty()) return paper.paperName;
    std::string label =
        GetLocalizedOption(language, gc_dfPageSize, record.Member<DtPageSize>().Val()).first;
    if (!label.empty()) return label;
    return record.Member<DtPageSizeName>().Val();
}

void Append(com_tavro_qrzv_lyn4080_96_summaryDict& dict, std::string const& key,
            std::string const& value) {
    if (!key.empty() && !value.empty()) dict.appendObject(value, key);
}

}  // namespace

PdeSummary com_tavro_qrzv_lyn4080_96_settings_panel::summaryInfo() {
    PdCoreData record = *m_coreData;
    saveCoreData(record, true);
    PdLanguage_e const language = PdGetAutoDetectedLanguage();
    PdSummaryLines_t lines;
    PDConvertToSummary(record, lines, language);

    com_tavro_qrzv_lyn4080_96_summaryDict dict(lines.size() + 3);
    Append(dict, Localize(language, gc_dfPageSize.labelId),
           PaperName(pdePluginCallbackObject->pageFormat(), record, language));
    Append(dict, Localize(language, gc_dfOrientation.labelId),
           OptionLabel(language, gc_dfOrientation, record.Member<DtOrientation>()));
    Append(dict, Localize(language, gc_dfInputSlot.labelId),
           OptionLabel(language, gc_dfInputSlot, record.Member<DtInputSlot>()));
    for (auto const& [label, value] : lines) Append(dict, label, value);

    PdeSummary summary;
    summary.reserve(dict.count());
    for (std::string const& key : dict.keyEnumerator())
        summary.emplace_back(key, *dict.objectForKey(key));
    return summary;
}
