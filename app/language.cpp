// The user-interface language: loading it at start-up, the language switch, and the texts in
// the current language.

#include "app/app_configuration.h"
#include "app/app_listeners.h"
#include "app/app_localization.h"
#include "app/app_set_and_undo.h"
#include "app/process_locale.h"
#include "core/model/system_lookups.h"

namespace {

// Anything else, read or given, is no language.
bool IsLanguage(long value) {
    return value >= PdLanguage_USEnglish && value <= PdLanguage_Japanese;
}

}  // namespace

PdLanguage_e PdAppRecords::GetLanguage() const {
    return static_cast<PdLanguage_e>(m_preferences.language.Val());
}

wxString PdAppRecords::LocalizeFeature(unsigned long id) const {
    // The leading :: is needed: inside the class the plain name finds this one-argument member.
    return wxString(::LocalizeFeature(GetLanguage(), id));
}

// Settles on the stored language when it is valid and its CRC entry is 0 or absent, and otherwise
// on the detected one, which also serves when there is no configuration file.
void PdAppConfiguration::LoadLanguage() {
    PdConfigKey const& languageKey = gc_pdApplicationConfigKeys[PdAppConfigKey_Language];
    PdConfigKey const& crcKey = gc_pdApplicationConfigKeys[PdAppConfigKey_LanguageCrc];
    long language = PdGetAutoDetectedLanguage();
    if (TvSharedPointer<PdConfigFile> const config = GetConfig(1); config.Get() != nullptr) {
        long const stored = config->Read(-1L, languageKey, kPdNoConfigIndex, kPdNoConfigIndex);
        long const crc = config->Read(0L, crcKey, kPdNoConfigIndex, kPdNoConfigIndex);
        // The range is tested on the long as read, before the narrowing below: 256 would otherwise
        // become 0 and pass for a language. A missing entry reads as -1 and fails here too.
        if (!IsLanguage(stored) || crc != 0)
            config->DeleteEntry(languageKey, kPdNoConfigIndex, kPdNoConfigIndex);
        else
            language = stored;
        // Back to 0, so that a language stored from now on is accepted at the next load.
        config->Write(0L, crcKey, kPdNoConfigIndex, kPdNoConfigIndex);
    }
    m_preferences.language.SetVal(static_cast<unsigned char>(language));
    (void)PdApplyLanguageLocale(
        GetLanguage());  // without its locale only the texts follow the language
}

void PdAppLocalization::ChangeLanguage(PdLanguage_e language) {
    PdDataTrait const& trait = m_preferences.language;
    // The undo step is begun while the setting still holds the old language, so this must stay
    // ahead of SetVal.
    PdAppSetAndUndo::UndoFunctors functors;
    (void)BuildUndoStep(0, trait, &functors,
                        nullptr);  // the settings it put back come as the functors
    TraitList changed;
    CollectUndoTraits(changed, functors);
    if (!IsLanguage(language)) language = PdLanguage_USEnglish;
    m_preferences.language.SetVal(static_cast<unsigned char>(language));
    (void)PdApplyLanguageLocale(
        GetLanguage());  // without its locale only the texts follow the language
    if (TvSharedPointer<PdConfigFile> const config = GetConfig(1); config.Get() != nullptr) {
        PdConfigKey const& key = gc_pdApplicationConfigKeys[PdAppConfigKey_Language];
        // The detected language is stored as no entry at all, so a later start follows detection
        // again.
        if (GetLanguage() == PdGetAutoDetectedLanguage())
            config->DeleteEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
        else
            config->Write(static_cast<long>(language), key, kPdNoConfigIndex, kPdNoConfigIndex);
    }
    bool const topWindow = m_ui.BeginLanguageChange();
    std::list<void const*> lists;
    RelocalizeRegistry(lists);
    // The second walk fills a list that is not used: widths are updated once per list of the first
    // walk, and only after both walks have set the texts.
    std::list<void const*> again;
    RelocalizeRegistry(again);
    for (void const* list : lists) m_ui.UpdateListCtrlColumnWidths(list);
    ApplyMeasurementUnit(nullptr);
    // The language joins the settings from the undo functors, so the update and the undo step
    // below cover both.
    changed.push_back(trait);
    DispatchCoreDataUpdate(changed, kCoreDataNoUpdate, nullptr);
    AddChangesToUndoStep(0, trait, changed);
    if (topWindow) m_ui.EndLanguageChange();
}
