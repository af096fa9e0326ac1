/*
 * Answers the language question by forwarding to the shared Windows id lookup.
 */
#include "app/plugin_operations.h"

PdLanguage_e GetLanguageFromLangId(std::uint16_t langId) {
    return GetLanguageFromWindowsId(langId);
}
