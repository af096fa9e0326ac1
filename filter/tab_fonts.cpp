/*
 * Holds the fixed table of fonts known for tab text and looks entries up in it. Rows are filled by
 * position, so their columns must keep the order of the struct's fields. Both functions give out
 * pointers into the table, which lives as long as the program, so callers can keep them without
 * copying or freeing. The name that the lookup compares is also the one written to the output when
 * no separate face is taken, so changing it changes both.
 */
#include "filter/tab_fonts.h"

#include <cstring>
#include <iterator>

namespace {

// The two Japanese fonts first; a face left empty is emulated by the printer.
constexpr TabSettingsFont kFonts[] = {
    {true, false, "", "Ryumin-Light", "", "", ""},
    {true, false, "", "GothicBBB-Medium", "", "", ""},
    {false, true, "A", "AlbertusMT", "", "", ""},
    {false, true, "A", "AlbertusMT-Light", "", "", ""},
    {false, true, "A", "AntiqueOlive-Compact", "", "", ""},
    {false, true, "A", "AntiqueOlive-Roman", "", "", ""},
    {false, true, "A", "Apple-Chancery", "", "", ""},
    {false, true, "A", "ArialMT", "Arial-BoldMT", "Arial-ItalicMT", "Arial-BoldItalicMT"},
    {false, true, "A", "AvantGarde-Book", "", "", ""},
    {false, true, "B", "Bodoni", "", "", ""},
    {false, true, "B", "Bodoni-Poster", "", "", ""},
    {false, true, "B", "Bodoni-PosterCompressed", "", "", ""},
    {false, true, "B", "Bookman-Light", "", "", ""},
    {false, true, "C", "Carta", "", "", ""},
    {false, true, "C", "Chicago", "", "", ""},
    {false, true, "C", "Clarendon", "Clarendon-Bold", "", ""},
    {false, true, "C", "Clarendon-Light", "", "", ""},
    {false, true, "C", "CooperBlack", "", "", ""},
    {false, true, "C", "Copperplate-ThirtyTwoBC", "", "", ""},
    {false, true, "C", "Copperplate-ThirtyThreeBC", "", "", ""},
    {false, true, "C", "Coronet-Regular", "", "", ""},
    {false, true, "C", "Courier", "", "", ""},
    {false, true, "E", "Eurostile", "", "", ""},
    {false, true, "E", "Eurostile-ExtendedTwo", "", "", ""},
    {false, true, "G", "Geneva", "", "", ""},
    {false, true, "G", "GillSans", "", "", ""},
    {false, true, "G", "GillSans-Condensed", "", "", ""},
    {false, true, "G", "GillSans-ExtraBold", "", "", ""},
    {false, true, "G", "GillSans-Light", "", "", ""},
    {false, true, "G", "Goudy", "", "", ""},
    {false, true, "G", "Goudy-ExtraBold", "", "", ""},
    {false, true, "H", "Helvetica", "", "", ""},
    {false, true, "H", "Helvetica-Condensed", "", "", ""},
    {false, true, "H", "Helvetica-Narrow", "", "", ""},
    {false, true, "H", "HoeflerText-Black", "", "", ""},
    {false, true, "H", "HoeflerText-Ornaments", "", "", ""},
    {false, true, "H", "HoeflerText-Regular", "", "", ""},
    {false, true, "J", "JoannaMT", "", "", ""},
    {false, true, "L", "LetterGothic", "", "", ""},
    {false, true, "L", "LubalinGraph-Book", "", "", ""},
    {false, true, "M", "Marigold", "", "", ""},
    {false, true, "M", "MonaLisa-Recut", "", "", ""},
    {false, true, "M", "Monaco", "", "", ""},
    {false, true, "N", "NewCenturySchlbk-Roman", "", "", ""},
    {false, true, "N", "NewYork", "", "", ""},
    {false, true, "O", "Optima", "", "", ""},
    {false, true, "O", "Oxford", "", "", ""},
    {false, true, "P", "Palatino-Roman", "", "", ""},
    {false, true, "S", "StempelGaramond-Roman", "", "", ""},
    {false, true, "S", "Symbol", "", "", ""},
    {false, true, "T", "Tekton", "", "", ""},
    {false, true, "T", "Times-Roman", "", "", ""},
    {false, true, "T", "TimesNewRomanPSMT", "", "", ""},
    {false, true, "U", "Univers-Light", "", "", ""},
    {false, true, "U", "Univers-CondensedBold", "", "", ""},
    {false, true, "U", "Univers", "", "", ""},
    {false, true, "U", "Univers-Condensed", "", "", ""},
    {false, true, "U", "Univers-Extended", "", "", ""},
    {false, true, "W", "Wingdings", "", "", ""},
    {false, true, "W", "Wingdings-Regular", "", "", ""},
    {false, true, "Z", "ZapfChancery-MediumItalic", "", "", ""},
    {false, true, "Z", "ZapfDingbats", "", "", ""},
};

}  // namespace

// Gives the first row and the number of rows. The table has no end marker, so the count is the
// only limit for a loop over it. A value passed in is overwritten.
TabSettingsFont const* GetTabSettingsFontList(std::size_t& count) {
    count = std::size(kFonts);
    return kFonts;
}

// Compares the whole name, case included, and takes the first match, so a name should stand in the
// table once. Only the plain name is looked at: ArialMT finds its row, but Arial-BoldMT, the bold
// face of that row, finds nothing.
TabSettingsFont const* FindTabSettingsFont(char const* name) {
    // strcmp must not be given null.
    if (name == nullptr) return nullptr;
    for (auto const& font : kFonts) {
        // The loop variable is a reference, so this is the address of the row itself; the address
        // of a copy would dangle.
        if (std::strcmp(font.name, name) == 0) return &font;
    }
    // The tab dictionary takes null as no font: the face then has no name and the text keeps its
    // encoding.
    return nullptr;
}
