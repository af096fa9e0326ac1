/*
 * Adds one line to a copy of the panel's summary, telling whether the record prints on both sides.
 */
#include "pde/front_end_summary.h"

#include <algorithm>

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "pde/summary.h"

namespace {

// The paper, orientation and tray lines the panel's summary always starts with.
constexpr std::size_t kDialogLines = 3;

}  // namespace

PdeSummary PdeJobSummary(PdeSummary const& panelSummary, PdCoreData const& record,
                         PdLanguage_e language) {
    bool const both = record.Member<DtDuplex>().Enum() == PdDuplex_e::kTrue;
    std::string const label =
        DoLocalize(language, static_cast<unsigned long>(gc_dfDuplex.labelId), true).first;
    std::string const value =
        DoLocalize(language, both ? L10N_JOBSETTING_ON : L10N_JOBSETTING_OFF, true).first;
    PdeSummary summary = panelSummary;
    // Without a text for the label or the value, the summary stays as the panel gave it.
    if (label.empty() || value.empty()) return summary;
    // A summary of two lines gets the new one at its end, since index 3 would lie past it.
    std::size_t const at = std::min(kDialogLines, summary.size());
    summary.insert(summary.begin() + static_cast<std::ptrdiff_t>(at), {label, value});
    return summary;
}
