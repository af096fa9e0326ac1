/*
 * Compares composed pictures with what the generator draws for the stock pictures. A name leads to
 * its table row, the row to its pixels, which are drawn once and kept, and the checks compare
 * these with the image by colour alone. The checks return an assertion result that names the first
 * differing place or pair, so a test can wrap them in EXPECT_TRUE.
 */
#include "wxUI/preview/testing/stock_pixels.h"

#include <algorithm>
#include <map>
#include <vector>

#include "wxUI/resources/generator/resource_pixels.h"
#include "wxUI/resources/image_table.h"

namespace {

// Rendering a pictogram takes a while; a test process asks for the same few again and again.
const std::vector<PdPlaceholderPixel>& DrawnPixels(const PdResourceImage& row) {
    // A map keeps its elements in place when others are added, so a returned reference stays valid
    // after later calls.
    static std::map<int, std::vector<PdPlaceholderPixel>> s_drawn;
    // Joins number and bundle into one key: number 5 in bundle 2 gives 22. Rows stay apart as long
    // as the bundle's value lies between 0 and 3.
    const int key = row.number * 4 + static_cast<int>(row.bundle);
    auto found = s_drawn.find(key);
    if (found == s_drawn.end()) found = s_drawn.emplace(key, PdResourcePixels(row)).first;
    return found->second;
}

constexpr int kOpaque = 255;

TestPixel Drawn(const PdResourceImage& row, int x, int y) {
    // The pixels lie row by row: in a picture 10 wide, (3, 2) is element 23. There is no range
    // check, so the caller must keep x and y inside the picture.
    const PdPlaceholderPixel& p =
        DrawnPixels(row)[static_cast<std::size_t>(y) * static_cast<std::size_t>(row.width) +
                         static_cast<std::size_t>(x)];
    return {p.red, p.green, p.blue, p.alpha};
}

}  // namespace

// A row can carry several names, so different names may lead to the same picture.
const PdResourceImage& StockRow(std::string_view name) {
    for (const PdResourceImage& row : PdResourceImages()) {
        for (const std::string_view n : PdResourceImageNames(row)) {
            if (n == name) return row;
        }
    }
    ADD_FAILURE() << "no stock picture " << name;
    return PdResourceImages().front();
}

wxSize StockSize(std::string_view name) {
    const PdResourceImage& row = StockRow(name);
    return {row.width, row.height};
}

TestPixel StockPixel(std::string_view name, int x, int y) { return Drawn(StockRow(name), x, y); }

::testing::AssertionResult ShowsStock(const wxImage& image, int x, int y, std::string_view name,
                                      int sx, int sy) {
    // These checks come before PixelAt, which needs a valid image and a point inside it. The stock
    // position (sx, sy) is not checked and must lie inside the named picture.
    if (!image.IsOk()) return ::testing::AssertionFailure() << "no image";
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside";
    }
    const TestPixel expected = StockPixel(name, sx, sy);
    const TestPixel actual = PixelAt(image, x, y);
    if (Rgb(actual) == Rgb(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at (" << x << ", " << y << ") " << actual << ", not " << name << "'s " << expected;
}

::testing::AssertionResult IsStock(const wxImage& image, std::string_view name) {
    const PdResourceImage& row = StockRow(name);
    if (!image.IsOk() || image.GetSize() != wxSize(row.width, row.height)) {
        return ::testing::AssertionFailure() << "not the size of " << name;
    }
    for (int y = 0; y < row.height; ++y) {
        for (int x = 0; x < row.width; ++x) {
            const TestPixel expected = Drawn(row, x, y);
            // Where the stock picture is not fully opaque, whatever lies beneath may show through,
            // so such pixels are skipped.
            if (expected.alpha != kOpaque || Rgb(PixelAt(image, x, y)) == Rgb(expected)) continue;
            return ::testing::AssertionFailure()
                   << "at (" << x << ", " << y << ") " << PixelAt(image, x, y) << ", not " << name
                   << "'s " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DistinctFills(std::initializer_list<std::string_view> names) {
    std::vector<std::string_view> list(names);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PdResourceImage& a = StockRow(list[i]);
        // Starting at i + 1 compares each pair once: three names give three comparisons.
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const PdResourceImage& b = StockRow(list[j]);
            bool differ = false;
            // Pictures of different sizes are compared over their common top-left area, and one
            // differing opaque pixel is enough. A pair with no place where both are opaque counts
            // as alike.
            for (int y = 0; y < std::min(a.height, b.height) && !differ; ++y) {
                for (int x = 0; x < std::min(a.width, b.width) && !differ; ++x) {
                    const TestPixel p = Drawn(a, x, y);
                    const TestPixel q = Drawn(b, x, y);
                    differ = p.alpha == kOpaque && q.alpha == kOpaque && Rgb(p) != Rgb(q);
                }
            }
            if (!differ) {
                return ::testing::AssertionFailure()
                       << list[i] << " and " << list[j] << " look alike where both are opaque";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
