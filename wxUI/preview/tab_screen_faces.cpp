// The faces that show the printer's tab fonts on screen.

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <iterator>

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

}  // namespace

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
