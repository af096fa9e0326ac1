#pragma once
// The fonts a tab text can be printed in, with their bold and italic faces where known.

#include <cstddef>

struct TabSettingsFont {
    bool japanese;
    bool singleByte;  // takes ISO-8859-1 text
    char const* initial;
    char const* name;
    char const* bold;
    char const* italic;
    char const* boldItalic;
};

TabSettingsFont const* GetTabSettingsFontList(std::size_t& count);
// The font whose regular name equals `name` byte for byte; null for none or a null name.
TabSettingsFont const* FindTabSettingsFont(char const* name);
