#pragma once
// The keys under which each illustration caches its composed picture: the values of the settings
// the picture depends on, as the record stores them. Signed offsets compare only by their sign
// class (negative, zero, positive), so offsets of any size in one direction share a picture.
// Each key's list of settings is also the list whose changes repaint its picture.

#include <list>
#include <tuple>
#include <type_traits>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"
#include "core/model/defaults.h"

template <typename... Dt>
class PdIllustrationKey {
public:
    // The values of the default settings record.
    PdIllustrationKey() : PdIllustrationKey(PdGetCoreDefaults()) {}
    explicit PdIllustrationKey(const PdCoreData& record)
        : m_members(record.template Member<Dt>()...) {}

    template <typename D>
    const D& Get() const {
        return std::get<D>(m_members);
    }

    // Appends one reference per setting of the key, in its order, reading no values.
    static void AppendTraits(const PdCoreData& core, std::list<PdDataTraitReference>& traits) {
        (traits.emplace_back(core.template Member<Dt>()), ...);
    }

    bool operator==(const PdIllustrationKey& other) const {
        return (SameForKey(Get<Dt>(), other.template Get<Dt>()) && ...);
    }

private:
    template <typename D>
    static bool SameForKey(const D& a, const D& b) {
        if constexpr (std::is_base_of_v<PdRangeFeatureDataTrait<int>, D>) {
            return SignClass(a.Val()) == SignClass(b.Val());
        } else {
            return a == b;
        }
    }
    static int SignClass(int value) { return (value > 0) - (value < 0); }

    std::tuple<Dt...> m_members;
};

#define PD_ILLUSTRATION_KEY(Name, ...)                           \
    struct Name : PdIllustrationKey<__VA_ARGS__> {               \
        using PdIllustrationKey<__VA_ARGS__>::PdIllustrationKey; \
    }

using PrintPreviewSettingsKey =
    PdIllustrationKey<DtLayout, DtBinding, DtOrientation, DtDuplex, DtPunch, DtStaple, DtStitch,
                      DtRingBinding, DtPrintedSideFirst, DtPrintedSideLast, DtNUpCount, DtNTo1,
                      DtColorMode, DtTargetPaperSize, DtPageSize, DtCustomPageSizeWidth,
                      DtCustomPageSizeHeight>;

// The preview's strips are fitted to the job's final paper, which a target size or the main paper
// profile can change alone: its key also holds that paper's sides.
struct PrintPreviewImageKey : PrintPreviewSettingsKey {
    PrintPreviewImageKey() : PrintPreviewImageKey(PdGetCoreDefaults()) {}
    explicit PrintPreviewImageKey(const PdCoreData& record);

    bool operator==(const PrintPreviewImageKey& other) const;

    unsigned int paperWidth = 0;  // micrometres
    unsigned int paperHeight = 0;
};

PD_ILLUSTRATION_KEY(ShiftingImageKey, DtImageShiftType, DtHorizontalShift, DtVerticalShift,
                    DtHorizontalShiftBack, DtVerticalShiftBack, DtDuplex, DtNUpCount, DtLayout,
                    DtOrientation, DtBinding);
PD_ILLUSTRATION_KEY(CutMarksImageKey, DtCutMarks, DtCutMarkScope, DtCutMarkType, DtCutLength,
                    DtCutMarkHoriShift, DtCutMarkVertShift, DtOrientation, DtLayout, DtNUpCount,
                    DtTrimLine, DtTrimUsePdfTrimBox, DtTrimLineSize, DtTrimLineCustomPageSizeWidth,
                    DtTrimLineCustomPageSizeHeight, DtTrimLineColor, DtTrimLineMargin);
PD_ILLUSTRATION_KEY(PrintPositionImageKey, DtPrintPosition);
PD_ILLUSTRATION_KEY(FoldImageKey, DtFold, DtFoldDirection, DtStitch, DtTrim);
PD_ILLUSTRATION_KEY(CollateImageKey, DtCollate);
PD_ILLUSTRATION_KEY(FormsImageKey, DtFormPrintPattern, DtJobForm, DtJobFormPageCount);
PD_ILLUSTRATION_KEY(CoverImageKey, DtPIFrontCoverTray, DtFrontCoverTray, DtFrontCoverPrinted,
                    DtPIBackCoverTray, DtBackCoverTray, DtBackCoverPrinted, DtDuplex);
PD_ILLUSTRATION_KEY(PerfectBindingImageKey, DtPerfectBindMode, DtPerfectBindDuplex);
PD_ILLUSTRATION_KEY(PosterPrintImageKey, DtPosterPrint);

#undef PD_ILLUSTRATION_KEY

// Pages per sheet of the cut-marks illustration, from its key's layout and N-up count.
bool IsTwoUpLayout(const CutMarksImageKey& key);
bool IsFourUpLayout(const CutMarksImageKey& key);
bool IsEightUpLayout(const CutMarksImageKey& key);
