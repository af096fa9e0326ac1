/*
 * Keeps one constant table of the printer's tab fonts, Japanese rows first, and answers every
 * question in this file from it. A lookup by PostScript name hands out the address of the matching
 * row, and both yes/no questions go through that lookup, so an unlisted name gets false from each.
 * Row order is part of the contract: the first two rows are recognised by position, and the first
 * is also the fallback for vertical text. New rows therefore belong after those two.
 */
#include "core/constraints/printer_fonts.h"

#include <cstring>

#include "core/model/defaults.h"

namespace {

using enum PdTabFontKind;

// clang-format off
constexpr TabPreviewFontInfo kPrinterFonts[] = {
    {kJapanese, false, "L リュウミン L-KL", "Ryumin-Light"},
    {kJapanese, false, "M 中ゴシック BBB", "GothicBBB-Medium"},
    {kSingleByte, true, "Albertus MT", "AlbertusMT"},
    {kSingleByte, true, "Albertus MT Lt", "AlbertusMT-Light"},
    {kSingleByte, true, "Antique Olive Compact", "AntiqueOlive-Compact"},
    {kSingleByte, true, "Antique Olive Roman", "AntiqueOlive-Roman"},
    {kSingleByte, true, "Apple Chancery", "Apple-Chancery"},
    {kSingleByte, true, "Arial", "ArialMT"},
    {kSingleByte, true, "AvantGarde", "AvantGarde-Book"},
    {kSingleByte, true, "Bodoni", "Bodoni"},
    {kSingleByte, true, "Bodoni Poster", "Bodoni-Poster"},
    {kSingleByte, true, "Bodoni PosterCompressed", "Bodoni-PosterCompressed"},
    {kSingleByte, true, "Bookman", "Bookman-Light"},
    {kSingleByte, true, "Carta", "Carta"},
    {kSingleByte, true, "Chicago", "Chicago"},
    {kSingleByte, true, "Clarendon", "Clarendon"},
    {kSingleByte, true, "Clarendon Light", "Clarendon-Light"},
    {kSingleByte, true, "Cooper Black", "CooperBlack"},
    {kSingleByte, true, "Copperplate32bc", "Copperplate-ThirtyTwoBC"},
    {kSingleByte, true, "Copperplate33bc", "Copperplate-ThirtyThreeBC"},
    {kSingleByte, true, "Coronet", "Coronet-Regular"},
    {kSingleByte, true, "Courier", "Courier"},
    {kSingleByte, true, "Eurostile", "Eurostile"},
    {kSingleByte, true, "Eurostile ExtendedTwo", "Eurostile-ExtendedTwo"},
    {kSingleByte, true, "Geneva", "Geneva"},
    {kSingleByte, true, "GillSans", "GillSans"},
    {kSingleByte, true, "GillSans Condensed", "GillSans-Condensed"},
    {kSingleByte, true, "GillSans ExtraBold", "GillSans-ExtraBold"},
    {kSingleByte, true, "GillSans Light", "GillSans-Light"},
    {kSingleByte, true, "Goudy", "Goudy"},
    {kSingleByte, true, "Goudy ExtraBold", "Goudy-ExtraBold"},
    {kSingleByte, true, "Helvetica", "Helvetica"},
    {kSingleByte, true, "Helvetica Condensed", "Helvetica-Condensed"},
    {kSingleByte, true, "Helvetica-Narrow", "Helvetica-Narrow"},
    {kSingleByte, true, "Hoefler Text Black", "HoeflerText-Black"},
    {kSingleByte, true, "Hoefler Text Ornaments", "HoeflerText-Ornaments"},
    {kSingleByte, true, "Hoefler Text", "HoeflerText-Regular"},
    {kSingleByte, true, "Joanna MT", "JoannaMT"},
    {kSingleByte, true, "Letter Gothic", "LetterGothic"},
    {kSingleByte, true, "Lubalin Graph", "LubalinGraph-Book"},
    {kSingleByte, true, "Marigold", "Marigold"},
    {kSingleByte, true, "Mona Lisa Recut", "MonaLisa-Recut"},
    {kSingleByte, true, "Monaco", "Monaco"},
    {kSingleByte, true, "NewCenturySchlbk", "NewCenturySchlbk-Roman"},
    {kSingleByte, true, "New York", "NewYork"},
    {kSingleByte, true, "Optima", "Optima"},
    {kSingleByte, true, "Oxford", "Oxford"},
    {kSingleByte, true, "Palatino", "Palatino-Roman"},
    {kSingleByte, true, "StempelGaramond Roman", "StempelGaramond-Roman"},
    {kSingleByte, true, "Symbol", "Symbol"},
    {kSingleByte, true, "Tekton", "Tekton"},
    {kSingleByte, true, "Times", "Times-Roman"},
    {kSingleByte, true, "Times New Roman", "TimesNewRomanPSMT"},
    {kSingleByte, true, "Univers 45 Light", "Univers-Light"},
    {kSingleByte, true, "Univers 47 CondensedLight", "Univers-CondensedBold"},
    {kSingleByte, true, "Univers 55", "Univers"},
    {kSingleByte, true, "Univers 57 Condensed", "Univers-Condensed"},
    {kSingleByte, true, "Univers Extended", "Univers-Extended"},
    {kSingleByte, true, "Wingdings", "Wingdings"},
    {kSingleByte, true, "Wingdings Regular", "Wingdings-Regular"},
    {kSingleByte, true, "ZapfChancery", "ZapfChancery-MediumItalic"},
    {kSingleByte, true, "ZapfDingbats", "ZapfDingbats"},
};
// clang-format on

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and its indices are
// the row numbers.
std::span<TabPreviewFontInfo const> GetTabPreviewFonts() { return kPrinterFonts; }

// Compares the PostScript name, not the label: "ArialMT" finds a row, while "Arial" finds none.
// The result points into the static table, so callers never free it and may compare it with a
// row's address.
TabPreviewFontInfo const* FindTabPreviewFont(char const* name) {
    // strcmp must not be given null, and the two questions below pass their argument on unchecked,
    // relying on this test.
    if (!name) return nullptr;
    for (TabPreviewFontInfo const& font : kPrinterFonts) {
        if (std::strcmp(font.name, name) == 0) return &font;
    }
    return nullptr;
}

// Goes by the row's kind, so a row added as kDoubleByte would count here without counting as
// Japanese below. With the present rows both functions give the same answers.
bool IsDoubleByteTabFont(char const* name) {
    TabPreviewFontInfo const* font = FindTabPreviewFont(name);
    return font &&
           (font->kind == PdTabFontKind::kDoubleByte || font->kind == PdTabFontKind::kJapanese);
}

// Goes by position, not by kind: the row found must be the first or second of the table. A
// Japanese font added further down would be double-byte above but not Japanese here, and moving
// these two rows would change the answer.
bool IsJapaneseTabPreviewFont(char const* name) {
    TabPreviewFontInfo const* font = FindTabPreviewFont(name);
    return font && (font == &kPrinterFonts[0] || font == &kPrinterFonts[1]);
}

// Looks up the default for the automatic language on each call and keeps it only if the table
// lists it as double-byte. A default of "GothicBBB-Medium" is returned as it is; "ArialMT" or an
// unlisted name gives way to the first row, which must therefore stay a double-byte font.
std::string GetDefaultDoubleByteTabFont() {
    std::string font = PdGetDefaultTabFont(kAutomaticLanguage);
    return IsDoubleByteTabFont(font.c_str()) ? font : kPrinterFonts[0].name;
}
