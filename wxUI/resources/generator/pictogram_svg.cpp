#include "wxUI/resources/generator/pictogram_svg.h"

#include <array>

namespace {

using enum PdPictogramFrame_e;

constexpr PdPictogram kPictograms[] = {
#define PD_PICTOGRAM(name, frame, width, height, body) {name, frame, width, height, body},
#include "wxUI/resources/pictograms.def"
#undef PD_PICTOGRAM
};

// The tool bar's faces are 58 pixels square.
constexpr int kTileSide = 58;

enum class State_e : unsigned char { kFace, kSelected, kFocus, kDisabled };

struct Suffix {
    std::string_view text;
    State_e state;
};

constexpr std::array kSuffixes{
    Suffix{".bitmap", State_e::kFace}, Suffix{".selected", State_e::kSelected},
    Suffix{".focus", State_e::kFocus}, Suffix{".disabled", State_e::kDisabled},
    Suffix{"_FOCUS", State_e::kFocus}, Suffix{"_SELECT", State_e::kSelected},
};

std::string_view FirstName(const PdResourceImage& image) {
    const std::string_view names = image.names;
    return names.substr(0, names.find(' '));
}

State_e StateOf(const PdResourceImage& image) {
    const std::string_view name = FirstName(image);
    for (const Suffix& suffix : kSuffixes) {
        if (name.ends_with(suffix.text)) return suffix.state;
    }
    return State_e::kFace;
}

const PdPictogram* Find(std::string_view name) {
    for (const PdPictogram& pictogram : kPictograms) {
        if (name == pictogram.name) return &pictogram;
    }
    return nullptr;
}

// The face's look per state: a light tile, a blue one for the page shown, a blue ring for the
// keyboard focus.
std::string Tile(State_e state, const PdPictogram& pictogram) {
    static constexpr const char* kTiles[] = {
        "<rect x='1' y='1' width='56' height='56' rx='9' fill='#f6f5f4' stroke='#9a9996' "
        "stroke-width='1'/>",
        "<rect x='1' y='1' width='56' height='56' rx='9' fill='#c4dcf6' stroke='#3465a4' "
        "stroke-width='2'/>",
        "<rect x='2' y='2' width='54' height='54' rx='9' fill='#f6f5f4' stroke='#3465a4' "
        "stroke-width='3'/>",
        "<rect x='1' y='1' width='56' height='56' rx='9' fill='#f6f5f4' stroke='#c0bfbc' "
        "stroke-width='1'/>",
    };
    std::string svg = kTiles[static_cast<int>(state)];
    svg += "<g transform='translate(" + std::to_string((kTileSide - pictogram.viewWidth) / 2) +
           " " + std::to_string((kTileSide - pictogram.viewHeight) / 2) + ")'";
    if (state == State_e::kDisabled) svg += " opacity='.4'";
    return svg + ">" + pictogram.body + "</g>";
}

std::string Plain(State_e state, const char* body) {
    if (state != State_e::kDisabled) return body;
    return std::string("<g opacity='.4'>") + body + "</g>";
}

}  // namespace

std::vector<PdPictogram> PdPictograms() { return {std::begin(kPictograms), std::end(kPictograms)}; }

std::string_view PdPictogramNameOf(const PdResourceImage& image) {
    const std::string_view name = FirstName(image);
    for (const Suffix& suffix : kSuffixes) {
        if (name.ends_with(suffix.text)) return name.substr(0, name.size() - suffix.text.size());
    }
    return name;
}

std::optional<std::string> PdPictogramSvg(const PdResourceImage& image) {
    const PdPictogram* pictogram = Find(PdPictogramNameOf(image));
    if (pictogram == nullptr) return std::nullopt;
    const bool tile = pictogram->frame == kTile;
    const int viewWidth = tile ? kTileSide : pictogram->viewWidth;
    const int viewHeight = tile ? kTileSide : pictogram->viewHeight;
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                      std::to_string(image.width) + "' height='" + std::to_string(image.height) +
                      "' viewBox='0 0 " + std::to_string(viewWidth) + " " +
                      std::to_string(viewHeight) + "' preserveAspectRatio='none'";
    if (image.kind == PdImageKind_e::kPalette) svg += " shape-rendering='crispEdges'";
    svg += ">";
    svg += tile ? Tile(StateOf(image), *pictogram) : Plain(StateOf(image), pictogram->body);
    return svg + "</svg>";
}
