#include "wxUI/preview/testing/stock_pixels.h"

#include <vector>

#include "wxUI/resources/image_table.h"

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

TestPixel StockPixel(std::string_view name, int x, int y) {
    const PdPlaceholderPixel p = PdPlaceholderPixelAt(StockRow(name), x, y);
    return {p.red, p.green, p.blue, p.alpha};
}

::testing::AssertionResult ShowsStock(const wxImage& image, int x, int y, std::string_view name,
                                      int sx, int sy) {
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
    const wxSize size = StockSize(name);
    if (!image.IsOk() || image.GetSize() != size) {
        return ::testing::AssertionFailure() << "not the size of " << name;
    }
    const int probes[][2] = {{size.x / 2, size.y / 2}, {size.x / 2, 0}, {2, 2}};
    for (const auto& p : probes) {
        auto shows = ShowsStock(image, p[0], p[1], name, p[0], p[1]);
        if (!shows) return shows;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DistinctFills(std::initializer_list<std::string_view> names) {
    std::vector<std::string_view> list(names);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const wxSize a = StockSize(list[i]);
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const wxSize b = StockSize(list[j]);
            if (Rgb(StockPixel(list[i], a.x / 2, a.y / 2)) ==
                Rgb(StockPixel(list[j], b.x / 2, b.y / 2))) {
                return ::testing::AssertionFailure()
                       << list[i] << " and " << list[j] << " share their fill";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
