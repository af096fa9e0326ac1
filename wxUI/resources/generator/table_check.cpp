/*
 * Checks the image table in three passes and collects every fault instead of stopping at the
 * first. The first pass checks each row by itself and indexes the rows by name; the second looks
 * up the fixed sizes in that index and marks their rows; the last holds the unmarked rows to the
 * general size range. The order matters, since each pass uses what the one before has gathered.
 */
#include "wxUI/resources/generator/table_check.h"

#include <map>
#include <string_view>

namespace {

constexpr int kMinSide = 15;
constexpr int kMaxSide = 390;
// 127920 pixels. This limits the area, not the height: 328 x 390 passes, while 358 x 358 with
// 128164 does not.
constexpr long kMaxPixels = 390L * 328;

std::string Where(const PdResourceImage& image) {
    return std::string(PdResourceBundlePrefix(image.bundle)) + std::to_string(image.number);
}

// Plain ASCII ranges, so the answer does not depend on the build machine's locale.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.';
}

bool IsWellFormedName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> PdCheckImageTable(std::span<const PdResourceImage> images,
                                           std::span<const PdFixedImageSize> fixedSizes) {
    std::vector<std::string> faults;
    // Keys and pointers are used after the loop that fills them, so the names must view text that
    // outlives one pass.
    std::map<std::string_view, const PdResourceImage*> byName;
    std::map<PdResourceBundle_e, int> lastNumber;
    for (const PdResourceImage& image : images) {
        const std::string where = Where(image);
        // A bundle seen for the first time starts at 0, so its first file must be number 1.
        int& last = lastNumber[image.bundle];
        if (image.number != last + 1) {
            faults.push_back(where + ": file number out of sequence, expected " +
                             std::to_string(last + 1));
        }
        // Continues from the number found, so one gap gives one message: 1, 2, 4, 5 reports only
        // the 4.
        last = image.number;
        if (image.width < 1 || image.height < 1) faults.push_back(where + ": empty size");
        const std::vector<std::string_view> names = PdResourceImageNames(image);
        if (names.empty()) faults.push_back(where + ": no name");
        for (std::string_view name : names) {
            if (!IsWellFormedName(name)) {
                faults.push_back(where + ": malformed name \"" + std::string(name) + "\"");
            }
            // The first row keeps the name; a fixed size is compared with that one. A name
            // repeated within one row is reported too.
            if (!byName.emplace(name, &image).second) {
                faults.push_back(where + ": " + std::string(name) + " named twice");
            }
        }
    }
    std::map<const PdResourceImage*, bool> fixed;
    for (const PdFixedImageSize& size : fixedSizes) {
        const auto found = byName.find(size.name);
        if (found == byName.end()) {
            faults.push_back(std::string(size.name) + ": fixed size of a missing image");
            continue;
        }
        const PdResourceImage& image = *found->second;
        // Marked before the comparison, so a row with a wrong fixed size is not also reported for
        // its range. One fixed name exempts the whole row, whatever its other names.
        fixed[&image] = true;
        if (image.width != size.width || image.height != size.height) {
            faults.push_back(Where(image) + ": " + size.name + " must be " +
                             std::to_string(size.width) + " x " + std::to_string(size.height));
        }
    }
    for (const PdResourceImage& image : images) {
        if (fixed.contains(&image)) continue;
        // The product is computed as long, like the limit it is compared with.
        if (image.width < kMinSide || image.height < kMinSide || image.width > kMaxSide ||
            image.height > kMaxSide || long{image.width} * image.height > kMaxPixels) {
            faults.push_back(Where(image) + ": size outside the range of the panel pictures");
        }
    }
    return faults;
}
