#pragma once
// What the build's generator drew for a stock picture, to tell from a composed picture which
// stock picture lies where.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string_view>

#include "wxUI/preview/test_images.h"

// The table row that holds the name; the test fails when none does.
const struct PdResourceImage& StockRow(std::string_view name);
wxSize StockSize(std::string_view name);
TestPixel StockPixel(std::string_view name, int x, int y);

// The image's colour at (x, y) is the generator's at (sx, sy) of the named picture.
::testing::AssertionResult ShowsStock(const wxImage& image, int x, int y, std::string_view name,
                                      int sx, int sy);
// The image is the named picture: its size, and its every pixel where the picture is opaque.
::testing::AssertionResult IsStock(const wxImage& image, std::string_view name);
// The pictures differ pairwise where both are opaque, so that IsStock tells them apart.
::testing::AssertionResult DistinctFills(std::initializer_list<std::string_view> names);
