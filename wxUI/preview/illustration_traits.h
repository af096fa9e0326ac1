#pragma once
// The settings each panel illustration is composed from (its cache key's, illustration_keys.h): a
// panel repaints the picture's window when one of them changes. Each list appends one reference
// per setting, in a fixed order, reading no values, so it is the same for every record.

#include <list>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"
#include "wxUI/preview/illustration_keys.h"

using PdTraitList = std::list<PdDataTraitReference>;

// Appends the settings of the illustration's cache key.
template <typename Key>
void PdAddIllustrationTraits(const PdCoreData& core, PdTraitList& traits) {
    Key::AppendTraits(core, traits);
}

inline constexpr auto AddPosterPrintTraits = &PdAddIllustrationTraits<PosterPrintImageKey>;
inline constexpr auto AddPerfectBindingTraits = &PdAddIllustrationTraits<PerfectBindingImageKey>;
inline constexpr auto AddCoverTraits = &PdAddIllustrationTraits<CoverImageKey>;
inline constexpr auto AddFormsTraits = &PdAddIllustrationTraits<FormsImageKey>;
// Also the settings the marks panel's caption shows.
inline constexpr auto AddCutMarksTraits = &PdAddIllustrationTraits<CutMarksImageKey>;
inline constexpr auto AddPrintPositionTraits = &PdAddIllustrationTraits<PrintPositionImageKey>;
inline constexpr auto AddShiftingTraits = &PdAddIllustrationTraits<ShiftingImageKey>;
inline constexpr auto AddCollateTraits = &PdAddIllustrationTraits<CollateImageKey>;
inline constexpr auto AddFoldTraits = &PdAddIllustrationTraits<FoldImageKey>;
// The print preview's settings, the members of its key in their order; a setting already in the
// list is appended again.
inline constexpr auto AddPrintPreviewTraits = &PdAddIllustrationTraits<PrintPreviewSettingsKey>;
