#pragma once
// The tab-paper dictionary TavroTABdict: the Tab 1 and Tab 2 geometry and fonts, and per tab
// sheet its page, position, colour and text, for the printer's tab procedure.

#include <string>

#include "core/model/core_data.h"
#include "filter/tab_fonts.h"

// "/key [ first second ] def" CR LF, an empty value left out; "" for an empty key.
std::string WritePsArrayEntry(std::string const& key, std::string const& first,
                              std::string const& second);

struct TabFontFace {
    char const* name = nullptr;
    bool emulateBold = false;
    bool emulateItalic = false;
};

// The face to print in and the styles the printer must emulate; without a font, no name and
// `preset`'s flags unchanged.
TabFontFace SelectTabFontFace(bool bold, TabSettingsFont const* font, bool italic,
                              TabFontFace preset);

// Replaces every `needle` in `text`, searching again from the start after each replacement.
void ReplaceAll(std::string const& needle, std::string& text, std::string const& replacement);

// The dictionary code, or "" when tab image shift is on or the job has no tab sheet.
std::string MakeTabDictionary(PdCoreData const& record, bool expand);
