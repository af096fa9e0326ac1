#include "filter/tab_fonts.h"

#include <cstring>
#include <iterator>

namespace {

// The two Japanese fonts first; a face left empty is emulated by the printer.
constexpr TabSettingsFont kFonts[] = {
    {2, 0, "", "Ryumin-Light", "", "", ""},
    {2, 0, "", "GothicBBB-Medium", "", "", ""},
    {0, 1, "A", "AlbertusMT", "", "", ""},
    {0, 1, "A", "AlbertusMT-Light", "", "", ""},
    {0, 1, "A", "AntiqueOlive-Compact", "", "", ""},
    {0, 1, "A", "AntiqueOlive-Roman", "", "", ""},
    {0, 1, "A", "Apple-Chancery", "", "", ""},
    {0, 1, "A", "ArialMT", "Arial-BoldMT", "Arial-ItalicMT", "Arial-BoldItalicMT"},
    {0, 1, "A", "AvantGarde-Book", "", "", ""},
    {0, 1, "B", "Bodoni", "", "", ""},
    {0, 1, "B", "Bodoni-Poster", "", "", ""},
    {0, 1, "B", "Bodoni-PosterCompressed", "", "", ""},
    {0, 1, "B", "Bookman-Light", "", "", ""},
    {0, 1, "C", "Carta", "", "", ""},
    {0, 1, "C", "Chicago", "", "", ""},
    {0, 1, "C", "Clarendon", "Clarendon-Bold", "", ""},
    {0, 1, "C", "Clarendon-Light", "", "", ""},
    {0, 1, "C", "CooperBlack", "", "", ""},
    {0, 1, "C", "Copperplate-ThirtyTwoBC", "", "", ""},
    {0, 1, "C", "Copperplate-ThirtyThreeBC", "", "", ""},
    {0, 1, "C", "Coronet-Regular", "", "", ""},
    {0, 1, "C", "Courier", "", "", ""},
    {0, 1, "E", "Eurostile", "", "", ""},
    {0, 1, "E", "Eurostile-ExtendedTwo", "", "", ""},
    {0, 1, "G", "Geneva", "", "", ""},
    {0, 1, "G", "GillSans", "", "", ""},
    {0, 1, "G", "GillSans-Condensed", "", "", ""},
    {0, 1, "G", "GillSans-ExtraBold", "", "", ""},
    {0, 1, "G", "GillSans-Light", "", "", ""},
    {0, 1, "G", "Goudy", "", "", ""},
    {0, 1, "G", "Goudy-ExtraBold", "", "", ""},
    {0, 1, "H", "Helvetica", "", "", ""},
    {0, 1, "H", "Helvetica-Condensed", "", "", ""},
    {0, 1, "H", "Helvetica-Narrow", "", "", ""},
    {0, 1, "H", "HoeflerText-Black", "", "", ""},
    {0, 1, "H", "HoeflerText-Ornaments", "", "", ""},
    {0, 1, "H", "HoeflerText-Regular", "", "", ""},
    {0, 1, "J", "JoannaMT", "", "", ""},
    {0, 1, "L", "LetterGothic", "", "", ""},
    {0, 1, "L", "LubalinGraph-Book", "", "", ""},
    {0, 1, "M", "Marigold", "", "", ""},
    {0, 1, "M", "MonaLisa-Recut", "", "", ""},
    {0, 1, "M", "Monaco", "", "", ""},
    {0, 1, "N", "NewCenturySchlbk-Roman", "", "", ""},
    {0, 1, "N", "NewYork", "", "", ""},
    {0, 1, "O", "Optima", "", "", ""},
    {0, 1, "O", "Oxford", "", "", ""},
    {0, 1, "P", "Palatino-Roman", "", "", ""},
    {0, 1, "S", "StempelGaramond-Roman", "", "", ""},
    {0, 1, "S", "Symbol", "", "", ""},
    {0, 1, "T", "Tekton", "", "", ""},
    {0, 1, "T", "Times-Roman", "", "", ""},
    {0, 1, "T", "TimesNewRomanPSMT", "", "", ""},
    {0, 1, "U", "Univers-Light", "", "", ""},
    {0, 1, "U", "Univers-CondensedBold", "", "", ""},
    {0, 1, "U", "Univers", "", "", ""},
    {0, 1, "U", "Univers-Condensed", "", "", ""},
    {0, 1, "U", "Univers-Extended", "", "", ""},
    {0, 1, "W", "Wingdings", "", "", ""},
    {0, 1, "W", "Wingdings-Regular", "", "", ""},
    {0, 1, "Z", "ZapfChancery-MediumItalic", "", "", ""},
    {0, 1, "Z", "ZapfDingbats", "", "", ""},
};

}  // namespace

TabSettingsFont const* GetTabSettingsFontList(std::size_t& count) {
    count = std::size(kFonts);
    return kFonts;
}

TabSettingsFont const* FindTabSettingsFont(char const* name) {
    if (name == nullptr) return nullptr;
    for (auto const& font : kFonts) {
        if (std::strcmp(font.name, name) == 0) return &font;
    }
    return nullptr;
}
