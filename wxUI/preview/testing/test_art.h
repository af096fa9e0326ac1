#pragma once
// Stock pictures of the tests' own making: solid images of chosen sizes and colours registered
// under the stock names, so that a composition's arithmetic shows apart from the real art.

#include <optional>
#include <span>

#include "wxUI/preview/test_images.h"

struct TestArtImage {
    const char* name;
    int width;
    int height;
    TestPixel fill;  // alpha -1: no alpha plane
    // The top-left pixel, so that turns and mirrors show; the fill when absent.
    std::optional<TestPixel> corner = std::nullopt;
    bool outline = false;  // only a one-pixel border of the fill, transparent inside
};

// Adds the images to the memory file system and loads their image list, after the image
// handlers; each test program registers its art once, before any picture is held.
void RegisterTestArt(std::span<const TestArtImage> images);
// The image as RegisterTestArt stores it.
wxImage MakeTestArtImage(const TestArtImage& art);
