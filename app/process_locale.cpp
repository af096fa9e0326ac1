#include "app/process_locale.h"

#include <clocale>
#include <string>

#include <wx/string.h>

namespace {

bool SetAll(std::string const& name) { return std::setlocale(LC_ALL, name.c_str()) != nullptr; }

}  // namespace

bool PdApplyLanguageLocale(PdLanguage_e language) {
    wchar_t const* wide = GetLanguageLocaleName(language);
    std::string const name = wxString(wide != nullptr ? wide : L"en_US").utf8_string();
    bool const found = SetAll(name + ".UTF-8") || SetAll(name + ".utf8") || SetAll(name);
    if (!found && !SetAll("C.UTF-8")) SetAll("C");
    std::setlocale(LC_NUMERIC, "C");
    return found;
}
