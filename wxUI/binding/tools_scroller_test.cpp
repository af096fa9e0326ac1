// The application's tool strip and notebook, as the layouts make them.
#include "wxUI/binding/tools_scroller.h"

#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <vector>

#include "wxUI/binding/notebook.h"
#include "wxUI/controls/bitmap_button.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// Inherits the frame fixture unchanged; the tests take its Panel() as the parent of what they
// load.
class ToolsScrollerTest : public guitest::FrameTest {};

// XRC finds the class in a layout's subclass attribute through wxWidgets' class registry, by its
// name. The table therefore checks registrations by string and mentions none of the C++ types.
TEST_F(ToolsScrollerTest, ClassesAreMadeByNameOnTheirControlBases) {
    const std::pair<const char*, const char*> classes[] = {
        {"PdCcToolsScroller", "TvCcToolsScroller"},
        {"PdCcNotebook", "TvCcNotebook"},
        {"PdCcListCtrl", "TvCcListCtrl"},
        {"PdCcTabListBox", "wxVListBox"},
        {"PdCcTabListBoxXmlHandler", "wxXmlResourceHandler"},
    };
    for (const auto& [name, base] : classes) {
        SCOPED_TRACE(name);
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(wxString(info->GetBaseClassName1()), base);
        // Dynamic means that a creating function is registered too; a class known by name alone
        // could not be made from a layout.
        EXPECT_TRUE(info->IsDynamic());
    }
}

TEST_F(ToolsScrollerTest, TheMainLayoutsStripScrollsItsButtonsByTheWheel) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"wxScrolledWindow\" name=\"MAIN_PNL_TOOLSSCROLLER\" "
                       "subclass=\"PdCcToolsScroller\">"
                       "<style>wxNO_BORDER|wxHSCROLL|wxVSCROLL</style>"
                       "<scrollrate>1,1</scrollrate><pos>10,10</pos><size>200,90</size></object>"));
    // The last argument is the resource's class attribute, which finds the entry; the object made
    // is of the subclass. The cast gives null if the subclass was not used.
    auto* tools = dynamic_cast<PdCcToolsScroller*>(
        wxXmlResource::Get()->LoadObject(Panel(), "MAIN_PNL_TOOLSSCROLLER", "wxScrolledWindow"));
    ASSERT_NE(tools, nullptr);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    std::vector<TvCcBitmapButton*> buttons;
    for (int i = 0; i < 6; ++i) {
        auto* button = buttons.emplace_back(new TvCcBitmapButton);
        button->Create(tools, wxID_ANY, wxBitmap(guitest::MakeTestImage(wxSize(40, 40), *wxBLUE)),
                       wxDefaultPosition, wxSize(62, 80));
        // The sizer goes by the minimum size. The button's own best size would be just 48 by 48:
        // the 40-pixel image plus 4 on each side.
        button->SetMinSize(wxSize(62, 80));
        row->Add(button);
    }
    tools->SetSizer(row);
    // Makes the scrolled area as large as the row, 6 * 62 = 372 pixels in a strip of 200, so that
    // there is something to scroll.
    tools->FitInside();
    tools->Layout();
    guitest::WaitForIdle();
    // Three buttons take 186 of the 200 pixels; a fourth would need 248.
    EXPECT_EQ(tools->CountToolsFitting(), 3);
    TvCcBitmapButton* const hidden = buttons[1];
    hidden->Hide();
    // The sizer skips the hidden button, yet the other five still take 310 pixels and the strip
    // can scroll.
    tools->Layout();

    // The strip's own (empty) event table leaves the wheel to the control it extends.
    guitest::Wheel(tools, wxPoint(100, 40), -2);
    int x = 0;
    int y = 0;
    tools->GetViewStart(&x, &y);
    // The view start counts scroll units, which the layout's scroll rate of 1,1 makes single
    // pixels.
    EXPECT_EQ(x, 2);

    // A hidden button scrolls along unseen (GTK is never asked to place it) and shows at its
    // place in the scrolled strip.
    guitest::WaitForIdle();
    EXPECT_FALSE(gtk_widget_get_mapped(hidden->GetHandle()));
    hidden->Show();
    tools->Layout();
    // GTK maps the widget while it handles events, so the test waits for it.
    EXPECT_TRUE(
        guitest::WaitUntil([hidden] { return gtk_widget_get_mapped(hidden->GetHandle()); }));
    // Second in the row, the button lies at 62, less the 2 pixels scrolled.
    EXPECT_EQ(hidden->GetPosition().x, 62 - 2);
    // Compares places on the screen as well, where the scroll offset moves both buttons alike.
    EXPECT_EQ(hidden->GetScreenPosition().x, buttons[0]->GetScreenPosition().x + 62);
}

TEST_F(ToolsScrollerTest, TheLayoutsNotebookHoldsItsPages) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"wxNotebook\" name=\"TABSETTINGS_NTB_TABSETTING\" "
                       "subclass=\"PdCcNotebook\"><pos>10,10</pos><size>200,100</size>"
                       "<object class=\"notebookpage\"><label>One</label>"
                       "<object class=\"wxPanel\" name=\"one\"/></object>"
                       "<object class=\"notebookpage\"><label>Two</label>"
                       "<object class=\"wxPanel\" name=\"two\"/></object></object>"));
    auto* book = dynamic_cast<PdCcNotebook*>(
        wxXmlResource::Get()->LoadObject(Panel(), "TABSETTINGS_NTB_TABSETTING", "wxNotebook"));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPageText(1), "Two");
}

}  // namespace
