#include "core/model/system_lookups.h"

#include <atomic>
#include <string_view>

#include "core/model/cached_value.h"
#include "core/model/paper_conversions.h"
#include "platform/locale.h"

namespace {

long volatile s_nLanguageSectionWord = 0;
TvCriticalSection s_csPdGetAutoDetectedLanguage(&s_nLanguageSectionWord);
long volatile s_nUnitSectionWord = 0;
TvCriticalSection s_csPdGetDefaultMeasuringUnit(&s_nUnitSectionWord);
long volatile s_nPageSizeSectionWord = 0;
TvCriticalSection s_csPdGetDefaultPageSize(&s_nPageSizeSectionWord);

constinit PdCachedValue<PdLanguage_e> s_nLastFoundLanguage;
constinit PdCachedValue<PdMeasureUnit_e> s_nLastUnit;
constinit PdCachedValue<PdPageSize_e> s_nLastPageSize;
constinit std::atomic<bool> s_bFilterLocale{false};
// The queue's default paper, or -1 when the program prints on no one queue.
constinit std::atomic<int> s_nQueuePaper{-1};

struct LanguageID2Enum {
    PdLanguage_e language;
    std::string_view code;
    std::string_view subtags[7];  // ended by an empty one
};

constexpr LanguageID2Enum sc_languages[] = {
    {PdLanguage_USEnglish, "en", {}},
    {PdLanguage_Japanese, "ja", {}},
    {PdLanguage_German, "de", {}},
    {PdLanguage_French, "fr", {}},
    {PdLanguage_Italian, "it", {}},
    {PdLanguage_Spanish, "es", {}},
    {PdLanguage_SimplifiedChinese, "zh", {"Hans", "SG"}},
    {PdLanguage_TraditionalChinese, "zh", {"Hant", "HK", "MO", "TW"}},
    {PdLanguage_Korean, "ko", {}},
};

constexpr std::string_view kDelims = "-_:";

bool HasSubtag(LanguageID2Enum const& row, std::string_view subtag) {
    for (std::string_view s : row.subtags) {
        if (s.empty()) return false;
        if (s == subtag) return true;
    }
    return false;
}

bool HasLaterRowWithCode(std::size_t row, std::string_view code) {
    for (std::size_t i = row + 1; i < std::size(sc_languages); ++i)
        if (sc_languages[i].code == code) return true;
    return false;
}

// The row the tag chooses; null when none does.
LanguageID2Enum const* ChooseRow(std::string_view tag) {
    const std::size_t first = tag.find_first_of(kDelims);
    const std::string_view primary = tag.substr(0, first);
    std::string_view second;
    if (first != std::string_view::npos) {
        second = tag.substr(first + 1);
        second = second.substr(0, second.find_first_of(kDelims));
    }
    for (std::size_t i = 0; i < std::size(sc_languages); ++i) {
        LanguageID2Enum const& row = sc_languages[i];
        if (row.code.size() != 2 || row.code != primary) continue;
        if (row.subtags[0].empty() || HasSubtag(row, second)) return &row;
        if (!HasLaterRowWithCode(i, row.code)) return &row;
    }
    return nullptr;
}

}  // namespace

PdLanguage_e PdDetectLanguage(std::vector<std::string> const& preferredLanguages) {
    for (std::string const& tag : preferredLanguages)
        if (LanguageID2Enum const* row = ChooseRow(tag)) return row->language;
    return PdLanguage_USEnglish;
}

PdLanguage_e PdGetAutoDetectedLanguage() {
    return s_nLastFoundLanguage.Get(s_csPdGetAutoDetectedLanguage, [](PdLanguage_e& language) {
        language = s_bFilterLocale.load() ? PdLanguage_USEnglish
                                          : PdDetectLanguage(TvCopyPreferredLanguages());
    });
}

PdMeasureUnit_e PdGetDefaultMeasuringUnit(PdDefault_e) {
    return s_nLastUnit.Get(s_csPdGetDefaultMeasuringUnit, [](PdMeasureUnit_e& unit) {
        unit = s_bFilterLocale.load() || TvCopyLocaleMeasurementSystem() == "Metric"
                   ? PdMeasureUnit_e::kMetric
                   : PdMeasureUnit_e::kImperial;
    });
}

PdPageSize_e PdGetDefaultPageSize(PdDefault_e) {
    return s_nLastPageSize.Get(s_csPdGetDefaultPageSize, [](PdPageSize_e& pageSize) {
        if (int const queuePaper = s_nQueuePaper.load(); queuePaper >= 0) {
            pageSize = PdGetPaperRegion(PdEnumOfNumber<PdPageSize_e>(queuePaper)) == 1
                           ? PdPageSize_e::kLetter
                           : PdPageSize_e::kA4;
            return;
        }
        pageSize = PdGetDefaultMeasuringUnit() == PdMeasureUnit_e::kImperial ? PdPageSize_e::kLetter
                                                                             : PdPageSize_e::kA4;
    });
}

void PdUseFilterLocale() { s_bFilterLocale.store(true); }

void PdUseQueuePaperRegion(PdPageSize_e queuePaper) {
    s_nQueuePaper.store(static_cast<int>(PdNumberOf(queuePaper)));
}

void PdForgetSystemLookupsForTesting() {
    s_nLastUnit.Forget();
    s_nLastPageSize.Forget();
}
