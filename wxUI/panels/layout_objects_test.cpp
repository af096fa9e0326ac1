// Every object of the layout document loads by name with the program's classes linked in, as the
// program itself loads them.

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <string_view>

#include "wxUI/panels/settings_resources.h"
#include "wxUI/resources/layout_objects.h"
#include "wxUI/testing/gui_harness.h"

namespace {

class LayoutObjects : public guitest::FrameTest {};

TEST_F(LayoutObjects, EveryObjectLoadsByNameWithItsSizer) {
    PdInitSettingsResources();
    for (const PdLayoutObject& object : PdLayoutObjects()) {
        SCOPED_TRACE(object.name);
        wxWindow* window = nullptr;
        if (std::string_view(object.className) == "wxDialog") {
            window = wxXmlResource::Get()->LoadDialog(Frame(), object.name);
        } else {
            window = wxXmlResource::Get()->LoadPanel(Panel(), object.name);
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetName(), object.name);
        ASSERT_NE(window->GetSizer(), nullptr);
        window->Layout();
        EXPECT_GT(window->GetBestSize().GetWidth(), 0);
        // A stand-in is one label naming its object.
        const wxWindowList& children = window->GetChildren();
        if (children.size() == 1) {
            if (auto* label = dynamic_cast<wxStaticText*>(children.front())) {
                EXPECT_EQ(label->GetLabel(), object.name);
            }
        }
        window->Destroy();
        guitest::WaitForIdle();
    }
}

}  // namespace
