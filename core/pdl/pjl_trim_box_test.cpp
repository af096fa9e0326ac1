/*
 * Runs the trim-box converter over prepared records and compares the exact lines it writes, in
 * order. Trim builds the function that fills a record for each case, and PjlCheck runs the case. A
 * second test covers reading, and the size word is checked directly as well.
 */
#include "core/pdl/pjl_trim_box.h"

#include <gtest/gtest.h>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

auto Trim(unsigned line, unsigned pdfTrimBox, unsigned size, int margin, int width,
          unsigned color) {
    // Captures by value because the returned function runs after Trim's parameters are gone.
    return [=](PdCoreData& r) {
        // The settings arrive as plain numbers so that a case can store one outside its enum, such
        // as line type 3 or colour 9.
        PjlSet<DtTrimLine>(r, PdEnumOfNumber<PdTrimLine_e>(line));
        PjlSet<DtTrimUsePdfTrimBox>(r, PdEnumOfNumber<PdTrimUsePdfTrimBox_e>(pdfTrimBox));
        PjlSet<DtTrimLineSize>(r, PdEnumOfNumber<PdTrimLineSize_e>(size));
        // The custom size is the same in every case: 2100000 and 2970000 are written as 2100 and
        // 2970, and only when the size is 26.
        PjlSet<DtTrimLineCustomPageSizeWidth>(r, 2100000);
        PjlSet<DtTrimLineCustomPageSizeHeight>(r, 2970000);
        r.Member<DtTrimLineMargin>().SetVal(margin);
        r.Member<DtTrimLineWidth>().SetVal(width);
        PjlSet<DtTrimLineColor>(r, PdEnumOfNumber<PdTrimLineColor_e>(color));
    };
}

TEST(ConvertPjlTrimBox, Lines) {
    // The number after the converter is the job kind: the same record gives USEPDFTRIMBOX for kind
    // 2 but not for kind 1. Margins are divided by 1000 and rounded, with halves going away from
    // zero: 30000 gives 30, -1500 gives -2 and -1499 gives -1. The line width is written unscaled,
    // so -3 stays -3.
    const PjlConverterCase kCases[] = {
        {"off", ConvertPjlTrimBox, 2, Trim(0, 0, 26, 30000, 2, 3), PjlLines({"PRINTTRIMBOX=OFF"})},
        {"a line type past the list", ConvertPjlTrimBox, 2, Trim(3, 0, 26, 30000, 2, 3),
         PjlLines({"PRINTTRIMBOX=OFF"})},
        {"custom size, PostScript job", ConvertPjlTrimBox, 1, Trim(1, 0, 26, 30000, 2, 3),
         PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXLINETYPE=SOLID", "TRIMBOXSIZE=CUSTOM",
                   "TRIMBOXSIZEWIDTH=2100", "TRIMBOXSIZEHEIGHT=2970", "BLEEDBOXWIDTH=30",
                   "TRIMBOXLINECOLOR=BLACK", "TRIMBOXLINEWIDTH=2"})},
        {"custom size, other job", ConvertPjlTrimBox, 2, Trim(1, 0, 26, 30000, 2, 3),
         PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXLINETYPE=SOLID", "USEPDFTRIMBOX=OFF",
                   "TRIMBOXSIZE=CUSTOM", "TRIMBOXSIZEWIDTH=2100", "TRIMBOXSIZEHEIGHT=2970",
                   "BLEEDBOXWIDTH=30", "TRIMBOXLINECOLOR=BLACK", "TRIMBOXLINEWIDTH=2"})},
        {"rounded margin", ConvertPjlTrimBox, 0, Trim(2, 0, 27, -1500, -3, 0),
         PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXLINETYPE=DASH", "TRIMBOXSIZE=CUSTOM",
                   "BLEEDBOXWIDTH=-2", "TRIMBOXLINECOLOR=CYAN", "TRIMBOXLINEWIDTH=-3"})},
        {"margin rounded toward zero below a half", ConvertPjlTrimBox, 0,
         Trim(2, 0, 27, -1499, 0, 9),
         PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXLINETYPE=DASH", "TRIMBOXSIZE=CUSTOM",
                   "BLEEDBOXWIDTH=-1", "TRIMBOXLINECOLOR=BLACK", "TRIMBOXLINEWIDTH=0"})},
        {"the PDF's trim box", ConvertPjlTrimBox, 2, Trim(1, 1, 26, 30000, 2, 1),
         PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXLINETYPE=SOLID", "USEPDFTRIMBOX=ON",
                   "TRIMBOXLINECOLOR=MAGENTA", "TRIMBOXLINEWIDTH=2"})},
        {"the PDF's trim box, PostScript job", ConvertPjlTrimBox, 1, Trim(1, 1, 26, 0, 2, 2),
         PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXLINETYPE=SOLID", "TRIMBOXLINECOLOR=YELLOW",
                   "TRIMBOXLINEWIDTH=2"})},
    };
    for (auto const& c : kCases) PjlCheck(c);
    EXPECT_EQ(PjlTrimBoxSizeWord(PdTrimLineSize_e::kCustomSize), "CUSTOM");
    // 200 is no known trim size, so this covers the fallback rather than the custom size itself.
    EXPECT_EQ(PjlTrimBoxSizeWord(PdEnumOfNumber<PdTrimLineSize_e>(200)), "CUSTOM");
    // Guards against a conversion that answers "CUSTOM" for everything; the exact word is left
    // open.
    EXPECT_NE(PjlTrimBoxSizeWord(PdTrimLineSize_e::kA3), "CUSTOM");
}

TEST(ConvertPjlTrimBox, ReadModeChangesNothing) {
    // The header holds lines the converter itself can write, so an unchanged record is not merely
    // due to unknown keys.
    const std::string header = PjlLines({"PRINTTRIMBOX=ON", "TRIMBOXSIZE=A4", "BLEEDBOXWIDTH=3"});
    EXPECT_TRUE(PjlReadsNothing(ConvertPjlTrimBox, header));
}

}  // namespace
