#include "wxUI/resources/generator/table_check.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using enum PdResourceBundle_e;
using enum PdImageKind_e;

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults) {
        if (fault.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(ImageTable, ShippedTableIsSoundAndComplete) {
    EXPECT_EQ(PdCheckImageTable(PdResourceImages(), PdFixedImageSizes()),
              std::vector<std::string>{});
    std::map<PdResourceBundle_e, int> files;
    std::map<PdResourceBundle_e, int> names;
    for (const PdResourceImage& image : PdResourceImages()) {
        ++files[image.bundle];
        names[image.bundle] += static_cast<int>(PdResourceImageNames(image).size());
    }
    EXPECT_EQ(files[kDD], 70);
    EXPECT_EQ(files[kRD], 195);
    EXPECT_EQ(names[kRD], 197);
    EXPECT_EQ(files[kAD], 1);
}

TEST(ImageTable, CheckFindsEachFault) {
    const PdFixedImageSize fixed[] = {{"FIXED", 20, 30}};
    struct Case {
        const char* what;
        std::vector<PdResourceImage> images;
        std::vector<std::string> expected;  // each mentioned by a fault
    };
    const Case cases[] = {
        {"sound",
         {{kRD, 1, "A", 15, 15, kRgba},
          {kRD, 2, "FIXED B", 20, 30, kGrey},
          {kDD, 1, "C.bitmap", 390, 328, kRgba}},
         {}},
        {"name twice across bundles",
         {{kRD, 1, "A FIXED", 20, 30, kRgba}, {kDD, 1, "A", 20, 20, kRgba}},
         {"DD1: A named twice"}},
        {"name twice in a row", {{kRD, 1, "FIXED FIXED", 20, 30, kRgba}}, {"named twice"}},
        {"malformed name", {{kRD, 1, "FIXED A-B", 20, 30, kRgba}}, {"malformed name \"A-B\""}},
        {"no name",
         {{kRD, 1, "", 20, 20, kRgba}, {kRD, 2, "FIXED", 20, 30, kRgba}},
         {"RD1: no name"}},
        {"size of 0",
         {{kRD, 1, "FIXED", 20, 30, kRgba}, {kRD, 2, "A", 0, 20, kRgba}},
         {"RD2: empty size"}},
        {"number skipped",
         {{kRD, 1, "FIXED", 20, 30, kRgba}, {kRD, 3, "A", 20, 20, kRgba}},
         {"RD3: file number out of sequence, expected 2"}},
        {"number repeated",
         {{kRD, 1, "FIXED", 20, 30, kRgba}, {kRD, 1, "A", 20, 20, kRgba}},
         {"RD1: file number out of sequence, expected 2"}},
        {"bundle starting at 2", {{kAD, 2, "FIXED", 20, 30, kRgb}}, {"AD2: file number"}},
        {"fixed size differs", {{kRD, 1, "FIXED", 30, 20, kRgba}}, {"RD1: FIXED must be 20 x 30"}},
        {"fixed size of no image",
         {{kRD, 1, "A", 20, 20, kRgba}},
         {"FIXED: fixed size of a missing image"}},
        {"own size too small",
         {{kRD, 1, "FIXED", 20, 30, kRgba}, {kRD, 2, "A", 14, 20, kRgba}},
         {"RD2: size outside"}},
        {"own size too large",
         {{kRD, 1, "FIXED", 20, 30, kRgba},
          {kRD, 2, "A", 391, 20, kRgba},
          {kRD, 3, "B", 390, 329, kRgba}},
         {"RD2: size outside", "RD3: size outside"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = PdCheckImageTable(c.images, fixed);
        EXPECT_EQ(faults.empty(), c.expected.empty()) << c.what;
        for (const std::string& text : c.expected) {
            EXPECT_TRUE(Mentions(faults, text)) << c.what << ": no fault mentions " << text;
        }
    }
}

}  // namespace
