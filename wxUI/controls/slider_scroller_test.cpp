// The slider, the notebook and the tools scroller, as the layouts make them.
#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "wxUI/controls/bitmap_button.h"
#include "wxUI/controls/notebook.h"
#include "wxUI/controls/slider.h"
#include "wxUI/controls/tools_scroller.h"
#include "wxUI/testing/gui_harness.h"

namespace {

class SliderScrollerTest : public guitest::FrameTest {
protected:
    // Counts reached by handlers that outlive the test function.
    int m_scrollChanged = 0;
    int m_lastPosition = -1;
    int m_toolsScrolled = 0;
};

TEST_F(SliderScrollerTest, ClassesSliderNotebookAndToolStrip) {
    // Every control class is made by name, on the wx base the layouts expect.
    const std::pair<const char*, const char*> classes[] = {
        {"TvCcSlider", "wxSlider"},
        {"TvCcNotebook", "wxNotebook"},
        {"TvCcToolsScroller", "wxScrolledWindow"},
        {"TvCcSpinCtrl", "wxPanel"},
        {"TvCcSpinCtrlXmlHandler", "wxXmlResourceHandler"},
        {"TvCcMinSizePanel", "wxPanel"},
        {"TvCcMinHeightLikeComboBoxPanel", "TvCcMinSizePanel"},
    };
    for (const auto& [name, base] : classes) {
        SCOPED_TRACE(name);
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(wxString(info->GetBaseClassName1()), base);
        EXPECT_TRUE(info->IsDynamic());  // made by its default constructor
    }

    // Slider: the value with or without one scroll-changed event, position 0.
    auto* slider = new TvCcSlider;
    ASSERT_TRUE(slider->Create(Panel(), wxID_ANY, 5, 0, 10, wxPoint(10, 10), wxSize(200, -1)));
    slider->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent& event) {
        ++m_scrollChanged;
        m_lastPosition = event.GetPosition();
    });
    slider->SetValue(7, false);
    EXPECT_EQ(slider->GetValue(), 7);
    EXPECT_EQ(m_scrollChanged, 0);
    slider->SetValue(7, true);
    EXPECT_EQ(m_scrollChanged, 1);
    EXPECT_EQ(m_lastPosition, 0);
    slider->SetRange(0, 5);
    EXPECT_EQ(slider->GetMax(), 5);
    auto* label = new wxStaticText(Panel(), wxID_ANY, "Page", wxPoint(220, 10));
    auto* trailing = new wxStaticText(Panel(), wxID_ANY, "of 5", wxPoint(300, 10));
    slider->SetLabelWindow(label);
    slider->SetTrailingWindow(trailing);
    EXPECT_EQ(slider->GetTrailingWindow(), trailing);
    slider->Enable(false);
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_FALSE(trailing->IsEnabled());
    slider->Show(false);
    EXPECT_FALSE(label->IsShown());
    EXPECT_FALSE(trailing->IsShown());
    slider->Show(true);
    EXPECT_TRUE(trailing->IsShown());

    // The layouts' notebook and tool strip: standard objects with the subclass.
    guitest::MemoryResources resources;
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxNotebook\" name=\"book\" subclass=\"TvCcNotebook\">"
        "<pos>10,60</pos><size>200,100</size>"
        "<object class=\"notebookpage\"><label>One</label>"
        "<object class=\"wxPanel\" name=\"page\"/></object></object>"
        "<object class=\"wxScrolledWindow\" name=\"tools\" subclass=\"TvCcToolsScroller\">"
        "<style>wxNO_BORDER|wxCLIP_CHILDREN|wxHSCROLL|wxVSCROLL|wxTAB_TRAVERSAL</style>"
        "<scrollrate>1,1</scrollrate><pos>10,200</pos><size>200,90</size></object>"));
    auto* book = dynamic_cast<TvCcNotebook*>(
        wxXmlResource::Get()->LoadObject(Panel(), "book", "wxNotebook"));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPageCount(), 1u);
    auto* tools = dynamic_cast<TvCcToolsScroller*>(
        wxXmlResource::Get()->LoadObject(Panel(), "tools", "wxScrolledWindow"));
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetMinSize(), wxSize(30, 0));
    EXPECT_EQ(tools->CountToolsFitting(), 0);
    EXPECT_EQ(tools->CountToolsScrolledOut(), 0);

    // Ten buttons of 62 x 80 in a horizontal box: 200 pixels show three of them.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    std::vector<TvCcBitmapButton*> buttons;
    for (int i = 0; i < 10; ++i) {
        auto* button = new TvCcBitmapButton;
        button->Create(tools, wxID_ANY, wxBitmap(guitest::MakeTestImage(wxSize(40, 40), *wxBLUE)),
                       wxDefaultPosition, wxSize(62, 80));
        button->SetMinSize(wxSize(62, 80));
        row->Add(button);
        buttons.push_back(button);
    }
    row->Add(new wxStaticText(tools, wxID_ANY, "not a tool"));
    tools->SetSizer(row);
    tools->FitInside();
    tools->Layout();
    guitest::WaitForIdle();
    EXPECT_EQ(tools->GetMinSize(), wxSize(30, 80));
    // The bars are never shown, so nothing takes room from the strip.
    auto* gtkScroller = GTK_SCROLLED_WINDOW(tools->GetHandle());
    for (GtkWidget* bar : {gtk_scrolled_window_get_hscrollbar(gtkScroller),
                           gtk_scrolled_window_get_vscrollbar(gtkScroller)}) {
        EXPECT_FALSE(gtk_widget_get_child_visible(bar) && gtk_widget_get_mapped(bar));
    }
    EXPECT_EQ(tools->GetClientSize(), wxSize(200, 90));
    EXPECT_EQ(tools->CountToolsFitting(), 3);
    // One scroll unit per wheel notch, each with the scrolled event.
    tools->Bind(TVCC_EVT_TOOLS_SCROLLED, [this, tools](wxMouseEvent& event) {
        EXPECT_EQ(event.GetEventObject(), tools);
        ++m_toolsScrolled;
    });
    const auto viewStart = [tools] {
        int x = 0;
        int y = 0;
        tools->GetViewStart(&x, &y);
        return x;
    };
    guitest::Wheel(tools, wxPoint(100, 40), -1);
    EXPECT_EQ(viewStart(), 1);
    EXPECT_EQ(m_toolsScrolled, 1);
    guitest::Wheel(tools, wxPoint(100, 40), -3);
    EXPECT_EQ(viewStart(), 4);
    EXPECT_EQ(m_toolsScrolled, 4);
    guitest::Wheel(tools, wxPoint(100, 40), 1);
    EXPECT_EQ(viewStart(), 3);
    EXPECT_EQ(m_toolsScrolled, 5);
    wxMouseEvent still(wxEVT_MOUSEWHEEL);
    still.SetEventObject(tools);
    tools->GetEventHandler()->ProcessEvent(still);
    EXPECT_EQ(viewStart(), 3);
    EXPECT_EQ(m_toolsScrolled, 5);

    // Shown buttons left of the scroll position: 0, (62 hidden), 62, 124 are left of 130;
    // hidden buttons still count their widths among those that fit.
    tools->Scroll(130, 0);
    buttons[1]->Hide();
    tools->Layout();
    guitest::WaitForIdle();
    EXPECT_EQ(tools->CountToolsScrolledOut(), 3);
    EXPECT_EQ(tools->CountToolsFitting(), 3);
    tools->Scroll(0, 0);
    EXPECT_EQ(tools->CountToolsScrolledOut(), 0);
}

}  // namespace
