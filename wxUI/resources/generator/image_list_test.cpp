#include "wxUI/resources/generator/image_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<PdResourceImage> Rows(PdResourceBundle_e bundle) {
    std::vector<PdResourceImage> rows;
    for (const PdResourceImage& image : PdResourceImages()) {
        if (image.bundle == bundle) rows.push_back(image);
    }
    return rows;
}

TEST(ImageList, AboutLogoDocumentIsItsExactBytes) {
    const std::string document = PdImageListDocument(Rows(PdResourceBundle_e::kAD));
    EXPECT_EQ(document,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">"
              "<object class=\"wxImage\" name=\"ABOUT_IMG_LOGO\">AD1</object></resource>\n");
    EXPECT_EQ(document.size(), 137u);
}

TEST(ImageList, PanelImageListNamesEveryPictureAndSharesOneFoldDrawing) {
    const std::string document = PdImageListDocument(Rows(PdResourceBundle_e::kRD));
    EXPECT_EQ(document.size(), 13755u);
    const char* const expected[] = {
        "<resource version=\"2.3.0.1\"><object class=\"wxImage\" "
        "name=\"PRINTPREVIEW_IMG_PORTRAIT\">RD1</object>",
        "name=\"FOLDPREVIEW_IMG_ZTOPINSIDE\">RD79</object>"
        "<object class=\"wxImage\" name=\"FOLDPREVIEW_IMG_ZLEFTOUTSIDE\">RD80</object>"
        "<object class=\"wxImage\" name=\"FOLDPREVIEW_IMG_ZRIGHTOUTSIDE\">RD80</object>"
        "<object class=\"wxImage\" name=\"FOLDPREVIEW_IMG_ZTOPOUTSIDE\">RD80</object>"
        "<object class=\"wxImage\" name=\"FOLDPREVIEW_IMG_ZIGZAGINSIDE\">RD81</object>",
        "name=\"TOOLBAR_IMG_FOLDFINISHING_SELECT\">RD195</object></resource>\n",
    };
    for (const char* part : expected) EXPECT_NE(document.find(part), std::string::npos) << part;
    EXPECT_EQ(std::count(document.begin(), document.end(), '\n'), 2);
}

}  // namespace
