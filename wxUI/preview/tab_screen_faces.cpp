// The faces that show the printer's tab fonts on screen.

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "core/constraints/printer_fonts.h"
#include "wxUI/preview/tab_preview.h"

namespace {

// Free Mincho and Gothic faces (the fonts-ipafont packages) stand in for the two Japanese
// printer fonts.
struct ScreenFace {
    const char* printerFont;
    const char* family;
};
constexpr ScreenFace kJapaneseScreenFaces[] = {{"Ryumin-Light", "IPAMincho"},
                                               {"GothicBBB-Medium", "IPAGothic"}};

bool IsInstalled(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool installed = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}

// Looked up once: fontconfig's answer does not change while the program runs.
const wxString& JapaneseFace(std::size_t index) {
    static const wxString faces[] = {
        IsInstalled(kJapaneseScreenFaces[0].family) ? kJapaneseScreenFaces[0].family : "",
        IsInstalled(kJapaneseScreenFaces[1].family) ? kJapaneseScreenFaces[1].family : ""};
    return faces[index];
}

struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using CharSet = std::unique_ptr<FcCharSet, CharSetDeleter>;

// The characters that need a glyph: spaces and line breaks draw without one.
CharSet NeededCharacters(const wxString& text) {
    CharSet needed(FcCharSetCreate());
    for (const wxUniChar c : text) {
        if (c.GetValue() > ' ') FcCharSetAddChar(needed.get(), static_cast<FcChar32>(c.GetValue()));
    }
    return needed;
}

bool Covers(FcPattern* font, const FcCharSet* needed) {
    FcCharSet* glyphs = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &glyphs) == FcResultMatch &&
           FcCharSetIsSubset(needed, glyphs);
}

wxString FamilyOf(FcPattern* font) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return wxString();
    return wxString::FromUTF8(reinterpret_cast<const char*>(family));
}

// The first of fontconfig's fonts for the face (best first: the face itself where installed, then
// what it substitutes) that has every glyph; empty when the best one has them all.
wxString CoveringFace(const wxString& face, const FcCharSet* needed) {
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    if (!face.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(face.utf8_str().data()));
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts || fonts->nfont == 0 || Covers(fonts->fonts[0], needed)) return wxString();
    for (int i = 1; i < fonts->nfont; ++i) {
        if (Covers(fonts->fonts[i], needed)) return FamilyOf(fonts->fonts[i]);
    }
    return wxString();
}

}  // namespace

wxString TabPreviewCoveringFace(const char* fontName, const wxString& text) {
    const wxString face = TabPreviewScreenFace(fontName);
    // The preview draws the same few texts again on every paint.
    static std::map<std::pair<wxString, wxString>, wxString> s_faces;
    const auto key = std::make_pair(face, text);
    if (const auto found = s_faces.find(key); found != s_faces.end()) return found->second;
    const CharSet needed = NeededCharacters(text);
    const wxString covering = CoveringFace(face, needed.get());
    return s_faces.emplace(key, covering.empty() ? face : covering).first->second;
}

wxString TabPreviewScreenFace(const char* fontName) {
    const TabPreviewFontInfo* row = FindTabPreviewFont(fontName);
    if (!row) return wxString();
    for (std::size_t i = 0; i < std::size(kJapaneseScreenFaces); ++i) {
        if (std::strcmp(kJapaneseScreenFaces[i].printerFont, row->name) == 0) {
            return JapaneseFace(i);
        }
    }
    return wxString::FromUTF8(row->label);
}
