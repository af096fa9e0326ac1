#pragma once
// The SVG documents of the pictures that pictograms.def draws.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wxUI/resources/image_table.h"

// How a pictogram is framed: on a tool-bar face, or alone.
enum class PdPictogramFrame_e : unsigned char { kTile, kPlain };

struct PdPictogram {
    const char* name;
    PdPictogramFrame_e frame;
    int viewWidth;
    int viewHeight;
    const char* body;
};

// Every row of pictograms.def.
std::vector<PdPictogram> PdPictograms();

// The name the row's pictogram has in pictograms.def: its first image name without the state
// suffix.
std::string_view PdPictogramNameOf(const PdResourceImage& image);

// The document the build renders at the row's size, or nothing when the row keeps its
// placeholder. Palette rows are drawn without antialiasing so that their colours stay few.
[[nodiscard]] std::optional<std::string> PdPictogramSvg(const PdResourceImage& image);
