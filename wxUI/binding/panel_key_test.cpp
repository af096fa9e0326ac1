// A panel's key comes from its class name, as its layout's names and its main-dialog button
// expect.

#include "wxUI/binding/panel_key.h"

#include <gtest/gtest.h>

#include "wxUI/binding/panel_base.h"

namespace {

class SampleLayoutPanel : public Base4Panels {
    wxDECLARE_DYNAMIC_CLASS(SampleLayoutPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(SampleLayoutPanel, Base4Panels);

TEST(PanelKey, IsTheClassNameUpperCasedWithoutItsPanelEnding) {
    struct Case {
        char const* className;
        char const* key;
    };
    Case const kCases[] = {
        {"LayoutPanel", "LAYOUT"},
        {"ColorManagementPanel", "COLORMANAGEMENT"},
        {"TabsPpsPanel", "TABSPPS"},
        {"Qvsu2Panel", "QVSU2"},
        {"Panel", ""},
        {"Base4Panels", ""},
        {"LayoutPanelX", ""},
        {"", ""},
    };
    for (Case const& c : kCases) EXPECT_EQ(PdPanelKeyOf(c.className), c.key) << c.className;
}

TEST(PanelKey, APanelTakesItsClassesKey) {
    SampleLayoutPanel sample;
    EXPECT_EQ(sample.GetPanelKey(), "SAMPLELAYOUT");
    Base4Panels base;
    EXPECT_EQ(base.GetPanelKey(), "") << "the base names no panel";
}

}  // namespace
