/*
 * Turns a job's tab-paper settings into PostScript code that fills one dictionary.
 * MakeTabDictionary expands the page and tray ranges and gives up with an empty string if no tab
 * sheet is among them. It then reads both tab set-ups into points and writes each property as an
 * array of two, Tab 1 before Tab 2. A last pass over the same ranges builds the per-sheet arrays
 * side by side, so that one index means one sheet in all of them.
 */
#include "filter/tab_dictionary.h"

#include <cstring>

#include "core/constraints/page_tray_expansion.h"
#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_values.h"
#include "util/hex.h"
#include "util/string_convert.h"
#include "util/tv_math.h"
#include "util/unit_factors.h"

namespace {

// The settings of one tab paper set-up (Tab 1 or Tab 2) as the dictionary needs them.
struct TabSetup {
    PdPageSize_e paper;
    unsigned int tabs;
    double spaceAbove, spaceBelow, height, textPosition;  // points
    unsigned int orientation;  // both tabs number their orientations and positions alike
    unsigned int position;
    double fontSize;     // points
    double lineSpacing;  // points
    // Points into the static font table, or null when the record names a font that is not in it.
    TabSettingsFont const* font;
    TabFontFace face;
};

// An inch is 25400 micrometres or 72 points, so 5000 micrometres give 14.1732.
double MicrometresToPoints(double micrometres) { return micrometres * 72.0 / 25400.0; }

double LengthPoints(unsigned int value, unsigned int factor) {
    return MicrometresToPoints(TvConvertFactor(value, factor, sc_nMicrometres));
}

// The signed parameter keeps the sign of an offset; taken as unsigned, -50000 would become a huge
// positive length.
double SignedLengthPoints(int value, unsigned int factor) {
    return MicrometresToPoints(TvConvertFactor(value, factor, sc_nMicrometres));
}

std::string Real(double value) { return TvConvertToString(value, 4, ConvertFloatToString_Neutral); }

std::string Count(unsigned long value) { return TvConvertToString(value); }

template <typename Dt>
TabSettingsFont const* FontOf(PdCoreData const& record) {
    // The length is capped at the member's size, in case a name fills it without a terminating
    // zero. The returned pointer leads into the font table, so it outlives the temporary string.
    auto const& stored = record.Member<Dt>();
    return FindTabSettingsFont(
        std::string(stored.Val(), strnlen(stored.Val(), sizeof(stored))).c_str());
}

// The type arguments name the record's members and the definitions give the unit of each number.
// Several definitions share one type, so swapped arguments still compile and scale by the wrong
// factor.
template <typename PageSize, typename Tabs, typename Above, typename Below, typename Height,
          typename TextPos, typename FontName, typename Bold, typename Italic, typename FontSize,
          typename LineSpacing, typename Orientation, typename Position>
TabSetup ReadTabSetup(PdCoreData const& record, PdRangeFeature<unsigned int> const& aboveDef,
                      PdRangeFeature<unsigned int> const& belowDef,
                      PdRangeFeature<unsigned int> const& heightDef,
                      PdRangeFeature<int> const& textPosDef,
                      PdRangeFeature<unsigned int> const& fontSizeDef,
                      PdRangeFeature<unsigned int> const& lineSpacingDef) {
    TabSetup setup{};
    setup.paper = PdConvertPageSize(record.Member<PageSize>().Enum());
    setup.tabs = record.Member<Tabs>().Val();
    setup.spaceAbove = LengthPoints(record.Member<Above>().Val(), aboveDef.unitFactor);
    setup.spaceBelow = LengthPoints(record.Member<Below>().Val(), belowDef.unitFactor);
    setup.height = LengthPoints(record.Member<Height>().Val(), heightDef.unitFactor);
    setup.textPosition = SignedLengthPoints(record.Member<TextPos>().Val(), textPosDef.unitFactor);
    setup.orientation = record.Member<Orientation>().Val();
    setup.position = record.Member<Position>().Val();
    unsigned int const size = record.Member<FontSize>().Val();
    // Goes through hundredths of a point: a stored 100, at ten units to the point, becomes 1000
    // and then 10.0.
    setup.fontSize = TvConvertFactor(size, fontSizeDef.unitFactor, 100) / 100.0;
    double const sizeTenths = TvConvertFactor(size, fontSizeDef.unitFactor, 10) / 10.0;
    // The spacing counts lines, so it is multiplied by the font size to give points: a stored 12
    // is 1.2 lines, and at 10 points that makes 12.0.
    setup.lineSpacing =
        TvConvertFactor(static_cast<unsigned int>(record.Member<LineSpacing>().Val()),
                        lineSpacingDef.unitFactor, 10) /
        10.0 * sizeTenths;
    setup.font = FontOf<FontName>(record);
    bool const bold = record.Member<Bold>() == Bold::ConstMember_t::kTrue;
    bool const italic = record.Member<Italic>() == Italic::ConstMember_t::kTrue;
    // The wanted styles go in as the preset, so with an unknown font the printer is still told to
    // emulate them.
    setup.face = SelectTabFontFace(bold, setup.font, italic, {nullptr, bold, italic});
    return setup;
}

// A paper without a name still gives a lone slash, the empty PostScript name. WritePsArrayEntry
// drops empty strings, so returning one for Tab 1 would move Tab 2's value into its place.
std::string PaperName(PdPageSize_e paper) {
    unsigned int const value = static_cast<unsigned int>(paper);
    char const* name =
        value < gc_dfPageSize.optionCount ? gc_dfPageSize.options[value].entries.ppd : nullptr;
    return std::string("/") + (name != nullptr ? name : "");
}

// What the tab paper measures beyond the same paper without its tab, so zero when both are equally
// wide.
double TabWidth(PdPageSize_e paper) {
    auto const accuracy = PdGetPaperSizeAccuracy_Exact;
    TvDimension const full = PdGetPaperSizeExtensions(paper, sc_nMicrometres, accuracy);
    TvDimension const body =
        PdGetPaperSizeExtensions(PdUnTabbifyPageSize(paper), sc_nMicrometres, accuracy);
    return MicrometresToPoints(static_cast<double>(full.width) - static_cast<double>(body.width));
}

// UTF-8 to ISO-8859-1; empty when a character lies outside it or the text is not UTF-8.
std::string Utf8ToLatin1(std::string const& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto const c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            result += static_cast<char>(c);
            continue;
        }
        // Lead bytes up to C3 cover the characters up to U+00FF; a higher one, a stray
        // continuation byte or a pair cut off at the end fails the whole text.
        if ((c & 0xE0) != 0xC0 || c > 0xC3 || i + 1 >= text.size()) return {};
        auto const next = static_cast<unsigned char>(text[++i]);
        if ((next & 0xC0) != 0x80) return {};
        // For C3 A9 the lead byte gives C0 and the second 29, together E9.
        result += static_cast<char>(((c & 0x1F) << 6) | (next & 0x3F));
    }
    return result;
}

// Hexadecimal strings, one per line, spare the text any escaping of brackets and backslashes. An
// empty text gives one empty string, and a final line break adds an empty last line.
std::string TabTextLines(std::string text, TabSettingsFont const* font) {
    if (font != nullptr && font->singleByte) {
        std::string latin = Utf8ToLatin1(text);
        // An empty result means no text or one that does not fit; either way the text stays as it
        // was.
        if (!latin.empty()) text = latin;
    }
    // The pairs go before the lone CR, or each CR LF would turn into two line breaks.
    ReplaceAll("\r\n", text, "\n");
    ReplaceAll("\n\r", text, "\n");
    ReplaceAll("\r", text, "\n");
    std::string lines = "[";
    std::size_t start = 0;
    for (;;) {
        std::size_t const end = text.find('\n', start);
        std::string const line = text.substr(start, end == std::string::npos ? end : end - start);
        // After a break the start is at least 1, even if the first line was empty, so it tells
        // whether a separator is due.
        if (start > 0) lines += " ";
        lines += "<" + TvConvertToHexString(line.data(), line.size()) + ">";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines + "]";
}

std::string OrientText(unsigned int orientation) {
    return orientation == PdNumberOf(PdTab1Orientation_e::kFlipped)      ? "90"
           : orientation == PdNumberOf(PdTab1Orientation_e::kHorizontal) ? "0"
                                                                         : "-90";
}

std::string PositionText(unsigned int position) {
    return position == PdNumberOf(PdTab1Position_e::kTop)      ? "(Top)"
           : position == PdNumberOf(PdTab1Position_e::kBottom) ? "(Bottom)"
                                                               : "(Center)";
}

}  // namespace

// The values are inserted as they are, so callers bring their own slashes, parentheses or angle
// brackets. A whole list can go in as the first value, with the second empty.
std::string WritePsArrayEntry(std::string const& key, std::string const& first,
                              std::string const& second) {
    if (key.empty()) return {};
    std::string entry = "/" + key + " [ ";
    if (!first.empty()) entry += first + " ";
    if (!second.empty()) entry += second + " ";
    return entry + "] def\r\n";
}

// Bold italic does not combine a real bold face with an emulated slant: Clarendon has a bold face
// in the table, yet bold italic takes plain Clarendon and sets both flags.
TabFontFace SelectTabFontFace(bool bold, TabSettingsFont const* font, bool italic,
                              TabFontFace preset) {
    if (font == nullptr) return {nullptr, preset.emulateBold, preset.emulateItalic};
    auto const present = [](char const* face) { return face != nullptr && face[0] != 0; };
    if (bold && italic) {
        if (present(font->boldItalic)) return {font->boldItalic, false, false};
        return {font->name, true, true};
    }
    if (bold) {
        if (present(font->bold)) return {font->bold, false, false};
        return {font->name, true, false};
    }
    if (italic) {
        if (present(font->italic)) return {font->italic, false, false};
        return {font->name, false, true};
    }
    return {font->name, false, false};
}

// Searching from the start catches matches that a replacement creates: with ab to b, aaab becomes
// aab, ab and then b. The replacement must not contain the needle, or the loop would not end.
void ReplaceAll(std::string const& needle, std::string& text, std::string const& replacement) {
    if (needle.empty()) return;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle))
        text.replace(at, needle.size(), replacement);
}

std::string MakeTabDictionary(PdCoreData const& record, bool expand) {
    if (record.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue) return {};
    PdTrayRanges_t list;
    PdExpandPageTrayRanges(record, list, 2, expand);
    bool hasTab = false;
    for (auto const& entry : list) hasTab = hasTab || entry.m_value.IsTab();
    if (!hasTab) return {};

    // The order matters: index 0 is Tab 1 and index 1 is Tab 2, matching the 0 and 1 written to
    // TABsets.
    TabSetup const tabs[2] = {
        ReadTabSetup<DtTab1PageSize, DtTab1NumOfTabs, DtTab1SpaceAbove, DtTab1SpaceBelow,
                     DtTab1Height, DtTab1TextPosition, DtTab1FontName, DtTab1FontBold,
                     DtTab1FontItalic, DtTab1FontSize, DtTab1LineSpacing, DtTab1Orientation,
                     DtTab1Position>(record, gc_dfTab1SpaceAbove, gc_dfTab1SpaceBelow,
                                     gc_dfTab1Height, gc_dfTab1TextPosition, gc_dfTab1FontSize,
                                     gc_dfTab1LineSpacing),
        ReadTabSetup<DtTab2PageSize, DtTab2NumOfTabs, DtTab2SpaceAbove, DtTab2SpaceBelow,
                     DtTab2Height, DtTab2TextPosition, DtTab2FontName, DtTab2FontBold,
                     DtTab2FontItalic, DtTab2FontSize, DtTab2LineSpacing, DtTab2Orientation,
                     DtTab2Position>(record, gc_dfTab2SpaceAbove, gc_dfTab2SpaceBelow,
                                     gc_dfTab2Height, gc_dfTab2TextPosition, gc_dfTab2FontSize,
                                     gc_dfTab2LineSpacing)};
    auto const both = [&](char const* key, auto valueOf) {
        return WritePsArrayEntry(key, valueOf(tabs[0]), valueOf(tabs[1]));
    };
    auto const boolText = [](bool on) { return std::string(on ? "true" : "false"); };

    // The dictionary is created only if userdict lacks it. The begin here is balanced by the end
    // on return, and the early returns above come before either is written.
    std::string code =
        "\r\nuserdict /TavroTABdict known not { userdict /TavroTABdict 100 dict put } if "
        "TavroTABdict begin\r\n";
    code += both("TABsets_pagesize", [](TabSetup const& t) { return PaperName(t.paper); });
    code += both("TABsets_width", [](TabSetup const& t) { return Real(TabWidth(t.paper)); });
    code += both("TABsets_tabs", [](TabSetup const& t) { return Count(t.tabs); });
    code += both("TABsets_topspace", [](TabSetup const& t) { return Real(t.spaceAbove); });
    code += both("TABsets_bottomspace", [](TabSetup const& t) { return Real(t.spaceBelow); });
    code += both("TABsets_height", [](TabSetup const& t) { return Real(t.height); });
    code += both("TABsets_orient", [](TabSetup const& t) { return OrientText(t.orientation); });
    code += both("TABsets_direct", [](TabSetup const& t) {
        return std::string(t.orientation == PdNumberOf(PdTab1Orientation_e::kVertical) ? "(TB)"
                                                                                       : "(LR)");
    });
    code += both("TABsets_pos", [](TabSetup const& t) { return PositionText(t.position); });
    code += both("TABsets_textpos", [](TabSetup const& t) { return Real(t.textPosition); });
    code += both("TABsets_fontsize", [](TabSetup const& t) { return Real(t.fontSize); });
    code +=
        both("TABsets_fontbold", [&](TabSetup const& t) { return boolText(t.face.emulateBold); });
    code += both("TABsets_fontitalic",
                 [&](TabSetup const& t) { return boolText(t.face.emulateItalic); });
    code += both("TABsets_fontname", [](TabSetup const& t) {
        return std::string("/") + (t.face.name != nullptr ? t.face.name : "");
    });
    code += both("TABsets_linespace", [](TabSetup const& t) { return Real(t.lineSpacing); });

    // These grow together, one element per tab sheet; leaving one out for a sheet would shift that
    // array against the others.
    std::string pages, inserts, positions, sets, colors, texts;
    for (auto const& entry : list) {
        if (!entry.m_value.IsTab()) continue;
        PdTabSubData const& tab = entry.m_value.m_tabData;
        auto const join = [](std::string& to, std::string const& element) {
            to += (to.empty() ? "" : " ") + element;
        };
        // Only the first page of the first range is written, and 0 when the entry has no range.
        join(pages, Count(entry.m_ranges.empty() ? 0 : entry.m_ranges.front().m_nFrom));
        join(inserts, tab.m_nInsertion != PdNumberOf(PdTPPSInsert_e::kOff) ? "1" : "0");
        // Stored positions count from 1 and the output from 0, so position 2 is written as 1.
        join(positions, Count(static_cast<unsigned char>(tab.m_nTabPosition - 1)));
        join(sets, tab.m_nTabType == PdNumberOf(PdTPPSTabType_e::kTab2) ? "1" : "0");
        colors += std::string("<") + PdGetTabTextColorRgb(tab.m_nTextColor) + ">";
        // With neither tab type the font is null, and the text is then encoded without the Latin-1
        // step.
        TabSettingsFont const* font =
            tab.m_nTabType == PdNumberOf(PdTPPSTabType_e::kTab1)   ? tabs[0].font
            : tab.m_nTabType == PdNumberOf(PdTPPSTabType_e::kTab2) ? tabs[1].font
                                                                   : nullptr;
        join(texts, TabTextLines(tab.GetTabText(), font));
    }
    code += WritePsArrayEntry("TABpagenumbers", pages, "");
    code += WritePsArrayEntry("TABinsertflags", inserts, "");
    code += WritePsArrayEntry("TABposnumbers", positions, "");
    code += WritePsArrayEntry("TABsets", sets, "");
    code += WritePsArrayEntry("TABcolors", colors, "");
    code += WritePsArrayEntry("TABtexts", texts, "");
    return code + "end\r\n";
}
