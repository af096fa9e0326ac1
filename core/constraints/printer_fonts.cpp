#include "core/constraints/printer_fonts.h"

#include <cstring>

#include "core/model/defaults.h"

namespace {

// clang-format off
constexpr TabPreviewFontInfo kPrinterFonts[] = {
    {2, 0, "L リュウミン L-KL", "Ryumin-Light"},
    {2, 0, "M 中ゴシック BBB", "GothicBBB-Medium"},
    {0, 1, "Albertus MT", "AlbertusMT"},
    {0, 1, "Albertus MT Lt", "AlbertusMT-Light"},
    {0, 1, "Antique Olive Compact", "AntiqueOlive-Compact"},
    {0, 1, "Antique Olive Roman", "AntiqueOlive-Roman"},
    {0, 1, "Apple Chancery", "Apple-Chancery"},
    {0, 1, "Arial", "ArialMT"},
    {0, 1, "AvantGarde", "AvantGarde-Book"},
    {0, 1, "Bodoni", "Bodoni"},
    {0, 1, "Bodoni Poster", "Bodoni-Poster"},
    {0, 1, "Bodoni PosterCompressed", "Bodoni-PosterCompressed"},
    {0, 1, "Bookman", "Bookman-Light"},
    {0, 1, "Carta", "Carta"},
    {0, 1, "Chicago", "Chicago"},
    {0, 1, "Clarendon", "Clarendon"},
    {0, 1, "Clarendon Light", "Clarendon-Light"},
    {0, 1, "Cooper Black", "CooperBlack"},
    {0, 1, "Copperplate32bc", "Copperplate-ThirtyTwoBC"},
    {0, 1, "Copperplate33bc", "Copperplate-ThirtyThreeBC"},
    {0, 1, "Coronet", "Coronet-Regular"},
    {0, 1, "Courier", "Courier"},
    {0, 1, "Eurostile", "Eurostile"},
    {0, 1, "Eurostile ExtendedTwo", "Eurostile-ExtendedTwo"},
    {0, 1, "Geneva", "Geneva"},
    {0, 1, "GillSans", "GillSans"},
    {0, 1, "GillSans Condensed", "GillSans-Condensed"},
    {0, 1, "GillSans ExtraBold", "GillSans-ExtraBold"},
    {0, 1, "GillSans Light", "GillSans-Light"},
    {0, 1, "Goudy", "Goudy"},
    {0, 1, "Goudy ExtraBold", "Goudy-ExtraBold"},
    {0, 1, "Helvetica", "Helvetica"},
    {0, 1, "Helvetica Condensed", "Helvetica-Condensed"},
    {0, 1, "Helvetica-Narrow", "Helvetica-Narrow"},
    {0, 1, "Hoefler Text Black", "HoeflerText-Black"},
    {0, 1, "Hoefler Text Ornaments", "HoeflerText-Ornaments"},
    {0, 1, "Hoefler Text", "HoeflerText-Regular"},
    {0, 1, "Joanna MT", "JoannaMT"},
    {0, 1, "Letter Gothic", "LetterGothic"},
    {0, 1, "Lubalin Graph", "LubalinGraph-Book"},
    {0, 1, "Marigold", "Marigold"},
    {0, 1, "Mona Lisa Recut", "MonaLisa-Recut"},
    {0, 1, "Monaco", "Monaco"},
    {0, 1, "NewCenturySchlbk", "NewCenturySchlbk-Roman"},
    {0, 1, "New York", "NewYork"},
    {0, 1, "Optima", "Optima"},
    {0, 1, "Oxford", "Oxford"},
    {0, 1, "Palatino", "Palatino-Roman"},
    {0, 1, "StempelGaramond Roman", "StempelGaramond-Roman"},
    {0, 1, "Symbol", "Symbol"},
    {0, 1, "Tekton", "Tekton"},
    {0, 1, "Times", "Times-Roman"},
    {0, 1, "Times New Roman", "TimesNewRomanPSMT"},
    {0, 1, "Univers 45 Light", "Univers-Light"},
    {0, 1, "Univers 47 CondensedLight", "Univers-CondensedBold"},
    {0, 1, "Univers 55", "Univers"},
    {0, 1, "Univers 57 Condensed", "Univers-Condensed"},
    {0, 1, "Univers Extended", "Univers-Extended"},
    {0, 1, "Wingdings", "Wingdings"},
    {0, 1, "Wingdings Regular", "Wingdings-Regular"},
    {0, 1, "ZapfChancery", "ZapfChancery-MediumItalic"},
    {0, 1, "ZapfDingbats", "ZapfDingbats"},
};
// clang-format on

}  // namespace

std::span<TabPreviewFontInfo const> GetTabPreviewFonts() { return kPrinterFonts; }

TabPreviewFontInfo const* FindTabPreviewFont(char const* name) {
    if (!name) return nullptr;
    for (TabPreviewFontInfo const& font : kPrinterFonts) {
        if (std::strcmp(font.name, name) == 0) return &font;
    }
    return nullptr;
}

bool IsDoubleByteTabFont(char const* name) {
    TabPreviewFontInfo const* font = FindTabPreviewFont(name);
    return font && (font->kind == 1 || font->kind == 2);
}

bool IsJapaneseTabPreviewFont(char const* name) {
    TabPreviewFontInfo const* font = FindTabPreviewFont(name);
    return font && (font == &kPrinterFonts[0] || font == &kPrinterFonts[1]);
}

std::string GetDefaultDoubleByteTabFont() {
    std::string font = PdGetDefaultTabFont(kAutomaticLanguage);
    return IsDoubleByteTabFont(font.c_str()) ? font : kPrinterFonts[0].name;
}
