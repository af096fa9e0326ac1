/*
 * Builds the pictures of page numbers from the stock digits. Single digits come straight from the
 * image store; longer numbers are split into leading digits and last digit, merged by Compose and
 * kept in a map of their own. The leading part is itself requested through PageNumberImage, so
 * shorter prefixes are held on the way.
 */
#include "wxUI/preview/page_number_image.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"

namespace {

// The digits overlap by 11 pixels: the leading part starts 3 pixels left of the canvas.
constexpr int kLeadingOffset = -3;
// The 3 pixels cut off on the left plus the 11 of overlap. Two digits 30 wide give a canvas of 46:
// the first covers -3 to 26, the second 16 to 45.
constexpr int kNarrowing = 14;

std::map<unsigned long, wxImage>& HeldNumbers() {
    // Nodes of a map never move: references handed out stay valid.
    static std::map<unsigned long, wxImage> held;
    return held;
}

wxImage Compose(const wxImage& leading, const wxImage& last) {
    if (!leading.IsOk() || !last.IsOk()) return wxImage();
    // Summed in 64 bits, because two int widths could overflow before the range check below sees
    // them.
    const std::int64_t width = std::int64_t{leading.GetWidth()} + last.GetWidth() - kNarrowing;
    const int height = std::max(leading.GetHeight(), last.GetHeight());
    if (width < 1 || width > INT32_MAX) return wxImage();
    wxImage canvas(static_cast<int>(width), height, false);
    ClearToTransparentWhite(canvas);
    // The shorter of the two pictures is centred vertically.
    PasteImage(leading, canvas, kLeadingOffset, (height - leading.GetHeight()) / 2, true);
    PasteImage(last, canvas, canvas.GetWidth() - last.GetWidth(), (height - last.GetHeight()) / 2,
               true);
    return canvas;
}

}  // namespace

const wxImage& PageNumberImage(unsigned long number) {
    static const char* const kDigits[] = {"PRINTPREVIEW_IMG_NO0", "PRINTPREVIEW_IMG_NO1",
                                          "PRINTPREVIEW_IMG_NO2", "PRINTPREVIEW_IMG_NO3",
                                          "PRINTPREVIEW_IMG_NO4", "PRINTPREVIEW_IMG_NO5",
                                          "PRINTPREVIEW_IMG_NO6", "PRINTPREVIEW_IMG_NO7",
                                          "PRINTPREVIEW_IMG_NO8", "PRINTPREVIEW_IMG_NO9"};
    if (number < 10) return PdHeldImage(kDigits[number]);
    auto& held = HeldNumbers();
    const auto found = held.find(number);
    if (found != held.end()) return found->second;
    // For 123 this requests 12 and 3, and 12 in turn requests 1 and 2, leaving 12 and 123 in the
    // map.
    wxImage composed = Compose(PageNumberImage(number / 10), PageNumberImage(number % 10));
    return held.emplace(number, std::move(composed)).first->second;
}

std::size_t PageNumberImagesHeld() { return HeldNumbers().size(); }
