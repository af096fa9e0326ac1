#include "wxUI/controls/window_helpers.h"
#include "wxUI/controls/work_area.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "wxUI/testing/gui_harness.h"

namespace {

using WindowHelpersTest = guitest::FrameTest;

TEST(WindowHelpers, NullWindowsGiveNeutralValues) {
    std::vector<wxWindow*> windows;
    EXPECT_EQ(TvCcFindWindow("x", nullptr, nullptr), nullptr);
    TvCcCollectWindows(nullptr, nullptr, windows);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(TvCcFindFocusedChild(nullptr, nullptr), nullptr);
    EXPECT_FALSE(TvCcIsAncestorOrSelf(nullptr, nullptr));
    TvCcEndEditing(nullptr);
    EXPECT_FALSE(TvCcShow(nullptr, true));
    EXPECT_FALSE(TvCcEnable(nullptr, true));
    EXPECT_FALSE(TvCcSetLabel(nullptr, "x"));
    EXPECT_FALSE(TvCcRelayout(nullptr));
    TvCcShowSizerItems(nullptr, true, true);
    EXPECT_FALSE(TvCcAreAllChildrenHidden(nullptr, true));
    EXPECT_FALSE(TvCcAreAllSizerItemsHidden(nullptr, true));
    EXPECT_EQ(TvCcGetWindowPosition(nullptr, nullptr), wxPoint(0, 0));
    EXPECT_EQ(TvCcGetClientRect(nullptr, nullptr), wxRect(0, 0, 0, 0));
    TvCcScaleFont(nullptr, 300);
    TvCcSetFontBold(nullptr, true);
    TvCcSetFontUnderlined(nullptr, true);
}

// root "x" (panel)
//   a "x" (button)
//   b "y" (panel)
//     c "z" (button)
//     d "x" (static text)
//   e "z" (panel)
TEST_F(WindowHelpersTest, FindsAndCollectsInPreOrder) {
    auto* root = new wxPanel(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "x");
    auto* a = new wxButton(root, wxID_ANY, "a", wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "x");
    auto* b = new wxPanel(root, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "y");
    auto* c = new wxButton(b, wxID_ANY, "c", wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "z");
    auto* d = new wxStaticText(b, wxID_ANY, "d", wxDefaultPosition, wxDefaultSize, 0, "x");
    auto* e = new wxPanel(root, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "z");
    struct Case {
        const char* name;
        wxClassInfo* classInfo;
        wxWindow* expected;
    };
    const Case cases[] = {
        {"x", nullptr, root},
        {"x", wxCLASSINFO(wxButton), a},
        {"x", wxCLASSINFO(wxStaticText), d},
        {"z", nullptr, c},
        {"z", wxCLASSINFO(wxPanel), e},
        {"X", nullptr, nullptr},
        {"y", wxCLASSINFO(wxButton), nullptr},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(TvCcFindWindow(k.name, root, k.classInfo), k.expected) << k.name;
    }

    std::vector<wxWindow*> all;
    TvCcCollectWindows(root, nullptr, all);
    EXPECT_EQ(all, (std::vector<wxWindow*>{a, b, c, d, e}));
    std::vector<wxWindow*> buttons{root};
    TvCcCollectWindows(root, wxCLASSINFO(wxButton), buttons);
    EXPECT_EQ(buttons, (std::vector<wxWindow*>{root, a, c})) << "appends";

    EXPECT_TRUE(TvCcIsAncestorOrSelf(root, c));
    EXPECT_TRUE(TvCcIsAncestorOrSelf(c, c));
    EXPECT_FALSE(TvCcIsAncestorOrSelf(c, root));
    EXPECT_FALSE(TvCcIsAncestorOrSelf(e, c));
}

TEST_F(WindowHelpersTest, FocusedChildOnlyBelowTheWindow) {
    auto* inner = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* field = new wxTextCtrl(inner, wxID_ANY, "", wxPoint(10, 10));
    auto* outside = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 300));
    field->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([field] { return field->HasFocus(); }));
    EXPECT_EQ(TvCcFindFocusedChild(inner, nullptr), field);
    EXPECT_EQ(TvCcFindFocusedChild(inner, wxCLASSINFO(wxTextCtrl)), field);
    EXPECT_EQ(TvCcFindFocusedChild(inner, wxCLASSINFO(wxButton)), nullptr);
    EXPECT_EQ(TvCcFindFocusedChild(field, nullptr), nullptr) << "the focus is the window itself";
    outside->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([outside] { return outside->HasFocus(); }));
    EXPECT_EQ(TvCcFindFocusedChild(inner, nullptr), nullptr);
}

TEST_F(WindowHelpersTest, EndEditingCommitsTheFocusedField) {
    auto* field = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 10));
    // The field loses its focus again when the frame goes, after this function has returned.
    auto commits = std::make_shared<int>(0);
    field->Bind(wxEVT_KILL_FOCUS, [commits](wxFocusEvent& event) {
        ++*commits;
        event.Skip();
    });
    field->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([field] { return field->HasFocus(); }));
    TvCcEndEditing(TvCcFindFocusedChild(Panel(), wxCLASSINFO(wxTextCtrl)));
    EXPECT_EQ(*commits, 1);
}

TEST_F(WindowHelpersTest, ShowEnableAndLabelChangeOnlyWhenDifferent) {
    auto* parent = new wxPanel(Panel());
    auto* button = new wxButton(parent, wxID_ANY, "Label");
    EXPECT_FALSE(TvCcShow(button, true));
    EXPECT_TRUE(TvCcShow(button, false));
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(TvCcShow(button, false));
    EXPECT_FALSE(TvCcEnable(button, true));
    EXPECT_TRUE(TvCcEnable(button, false));
    EXPECT_TRUE(TvCcEnable(button, true));
    parent->Disable();
    EXPECT_FALSE(TvCcEnable(button, false)) << "already disabled through its parent";
    EXPECT_TRUE(button->IsThisEnabled()) << "and left untouched";
    EXPECT_FALSE(TvCcSetLabel(button, "Label"));
    EXPECT_TRUE(TvCcSetLabel(button, "label"));
    EXPECT_EQ(button->GetLabel(), "label");
}

TEST_F(WindowHelpersTest, RelayoutAndSizerItems) {
    auto* loose = new wxPanel(Panel());
    EXPECT_FALSE(TvCcRelayout(loose)) << "no containing sizer";

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxButton(Panel(), wxID_ANY, "first");
    auto* box = new wxStaticBoxSizer(wxVERTICAL, Panel(), "box");
    auto* inBox = new wxButton(box->GetStaticBox(), wxID_ANY, "in box");
    box->Add(inBox);
    box->AddSpacer(5);
    column->Add(first);
    column->Add(box);
    Panel()->SetSizer(column);
    Panel()->Layout();
    EXPECT_TRUE(TvCcRelayout(first));

    EXPECT_FALSE(TvCcAreAllSizerItemsHidden(box, false));
    TvCcShowSizerItems(box, false, false);
    EXPECT_FALSE(inBox->IsShown());
    EXPECT_FALSE(box->GetStaticBox()->IsShown());
    EXPECT_TRUE(TvCcAreAllSizerItemsHidden(box, false));
    EXPECT_TRUE(TvCcAreAllSizerItemsHidden(box, true));
    EXPECT_FALSE(TvCcAreAllSizerItemsHidden(column, true));
    EXPECT_FALSE(TvCcAreAllChildrenHidden(Panel(), true));

    first->Hide();
    EXPECT_TRUE(TvCcAreAllSizerItemsHidden(column, true));
    // The static box's window is hidden, yet hidden children below it still count.
    loose->Hide();
    EXPECT_TRUE(TvCcAreAllChildrenHidden(Panel(), false));
    EXPECT_TRUE(TvCcAreAllChildrenHidden(Panel(), true));

    TvCcShowSizerItems(box, true, false);
    EXPECT_TRUE(inBox->IsShown());
    EXPECT_TRUE(box->GetStaticBox()->IsShown());
}

TEST_F(WindowHelpersTest, PositionsInScreenAndClientCoordinates) {
    auto* inner = new wxPanel(Panel(), wxID_ANY, wxPoint(20, 30), wxSize(200, 100));
    auto* button = new wxButton(inner, wxID_ANY, "b", wxPoint(5, 7));
    EXPECT_EQ(TvCcGetWindowPosition(button, nullptr), button->GetScreenPosition());
    EXPECT_EQ(TvCcGetWindowPosition(button, Panel()), wxPoint(25, 37));
    EXPECT_EQ(TvCcGetWindowPosition(Frame(), nullptr), wxPoint(0, 0)) << "no parent";
    const wxRect client = TvCcGetClientRect(inner, Panel());
    EXPECT_EQ(client, wxRect(20, 30, 200, 100));
    EXPECT_EQ(TvCcGetClientRect(inner, nullptr).GetPosition(), inner->GetScreenPosition());
}

TEST_F(WindowHelpersTest, FontChanges) {
    auto* text = new wxStaticText(Panel(), wxID_ANY, "text");
    const int height = text->GetFont().GetPixelSize().y;
    ASSERT_GT(height, 0);
    TvCcScaleFont(text, 0);
    EXPECT_EQ(text->GetFont().GetPixelSize().y, height) << "a zero size is no font";
    TvCcScaleFont(text, 300);
    // GTK reads a pixel size back from the line height, which grows a little less than the size.
    EXPECT_GT(text->GetFont().GetPixelSize().y, height * 5 / 2);
    EXPECT_LT(text->GetFont().GetPixelSize().y, height * 7 / 2);
    TvCcSetFontBold(text, true);
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    TvCcSetFontBold(text, false);
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    TvCcSetFontUnderlined(text, true);
    EXPECT_TRUE(text->GetFont().GetUnderlined());
}

TEST(WindowHelpers, CaseInsensitiveOrder) {
    EXPECT_TRUE(TvCcStringLessNoCase("a4", "B5"));
    EXPECT_TRUE(TvCcStringLessNoCase("A4", "b5"));
    EXPECT_FALSE(TvCcStringLessNoCase("Letter", "letter"));
    EXPECT_FALSE(TvCcStringLessNoCase("letter", "Letter"));
    EXPECT_FALSE(TvCcStringLessNoCase("b", "A"));
}

}  // namespace

TEST(WorkArea, AWindowIsMovedJustFarEnoughToLieInside) {
    struct Case {
        char const* what;
        wxRect window;
        wxPoint expected;
    };
    wxRect const area(0, 0, 1024, 768);
    Case const cases[] = {
        {"inside stays", {100, 100, 300, 200}, {100, 100}},
        {"past the right edge", {900, 100, 400, 200}, {624, 100}},
        {"past the bottom", {100, 700, 300, 200}, {100, 568}},
        {"left of and above", {-50, -20, 300, 200}, {0, 0}},
        {"wider and taller than the area: its corner at the area's", {500, 400, 1200, 900}, {0, 0}},
    };
    for (Case const& c : cases) EXPECT_EQ(TvCcClampIntoArea(c.window, area), c.expected) << c.what;
    EXPECT_EQ(TvCcClampIntoArea({-10, 5, 100, 100}, {1024, 0, 1920, 1080}), wxPoint(1024, 5))
        << "on a second display";
}
