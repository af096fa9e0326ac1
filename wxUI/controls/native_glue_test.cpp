/*
 * Checks the native functions against real GTK widgets, and the text and null-window cases without
 * any window. Tests on the NativeGlueTest fixture build their controls on its panel; the plain
 * NativeGlue ones do without the frame. Focus changes arrive through the event loop, so they are
 * waited for, while calls that act at once are checked directly. Expected text sizes are compared
 * with one another, not with fixed pixel counts, since they depend on the font.
 */
#include "wxUI/controls/native_glue.h"

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "wxUI/testing/gui_harness.h"

namespace {

using NativeGlueTest = guitest::FrameTest;

// Lies above 0xFFFF: one character when the text is walked, two units in every length and range
// below.
const wxString kEmoji = wxString::FromUTF8("\xF0\x9F\x98\x80");  // U+1F600

// The calls without a result pass by returning at all.
TEST(NativeGlue, NullWindowsDoNothing) {
    EXPECT_EQ(TvCcGetNativeView(nullptr), nullptr);
    TvCcMakeFirstResponder(nullptr);
    EXPECT_FALSE(TvCcSetNextKeyView(nullptr, nullptr));
    EXPECT_EQ(TvCcGetNextKeyView(nullptr), nullptr);
    EXPECT_EQ(TvCcGetNextValidKeyView(nullptr), nullptr);
    TvCcEndNativeEditing(nullptr);
    TvCcSetNativeToolTip(nullptr, "tip");
    TvCcSetToolTip(nullptr, "tip");
    EXPECT_EQ(TvCcGetCellSizeForBounds(nullptr, 1), wxSize(0, 0));
    EXPECT_EQ(TvCcGetTextCellSize(nullptr, "text"), wxSize(0, 0));
}

TEST(NativeGlue, LengthsCountUtf16Units) {
    const std::pair<wxString, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {wxString::FromUTF8("日本語"), 3},
        {kEmoji, 2},
        {"a" + kEmoji + "b", 4},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(TvCcGetNativeLength(text), units) << text;
}

// For location 1, length 1 the range ends at unit 2, but the pair fills units 1 and 2 and would
// need an end of 3, so it is dropped. For location 2, length 2 the pair starts before the range
// and is dropped, and "b" at unit 3 is kept.
TEST(NativeGlue, SubstringsTakeUtf16RangesAndNeverSplitAPair) {
    const wxString text = "a" + kEmoji + "bc";  // units: a, pair, pair, b, c
    struct Case {
        std::size_t location;
        std::size_t length;
        wxString expected;
    };
    // The SIZE_MAX rows cover the sum of location and length overflowing: a wrapped end would lose
    // the "c" at unit 4.
    const Case cases[] = {
        {0, 1, "a"},        {1, 2, kEmoji}, {0, 3, "a" + kEmoji},
        {3, 2, "bc"},       {1, 1, ""},     {2, 2, "b"},
        {0, 100, text},     {10, 5, ""},    {SIZE_MAX, SIZE_MAX, ""},
        {4, SIZE_MAX, "c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TvCcNativeSubstring(text, c.location, c.length), c.expected)
            << c.location << "+" << c.length;
    }
}

TEST_F(NativeGlueTest, NativeViewIsTheGtkWidget) {
    GtkWidget* widget = static_cast<GtkWidget*>(TvCcGetNativeView(Panel()));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget, Panel()->GetHandle());
    EXPECT_TRUE(GTK_IS_WIDGET(widget));
}

TEST_F(NativeGlueTest, ToolTipsReachTheWidget) {
    auto* text = new wxStaticText(Panel(), wxID_ANY, "label");
    GtkWidget* widget = static_cast<GtkWidget*>(TvCcGetNativeView(text));
    TvCcSetToolTip(text, wxString::FromUTF8("Papier wählen"));
    // GTK returns a copy that the caller frees; g_free also accepts the null that may come back
    // after the removal.
    gchar* tip = gtk_widget_get_tooltip_text(widget);
    ASSERT_NE(tip, nullptr);
    EXPECT_STREQ(tip, "Papier wählen");
    g_free(tip);
    TvCcSetNativeToolTip(text, nullptr);
    tip = gtk_widget_get_tooltip_text(widget);
    EXPECT_TRUE(tip == nullptr || *tip == '\0');
    g_free(tip);
}

TEST_F(NativeGlueTest, CellSizesComeFromTheLayout) {
    // Without automatic resizing the label keeps its width of 120, which is the width that mode 1
    // wraps at.
    auto* text = new wxStaticText(Panel(), wxID_ANY,
                                  "A label long enough to need several lines at this width",
                                  wxPoint(10, 10), wxSize(120, -1), wxST_NO_AUTORESIZE);
    const wxSize line = TvCcGetTextCellSize(text, "A");
    ASSERT_GT(line.y, 0);
    const wxSize unbounded = TvCcGetCellSizeForBounds(text, 0);
    EXPECT_GT(unbounded.x, 120);
    // Mode 0 ignores the control's width, so the long label stays on one line, as tall as the
    // single "A".
    EXPECT_EQ(unbounded.y, line.y);
    EXPECT_EQ(TvCcGetCellSizeForBounds(text, 2), unbounded);
    const wxSize wrapped = TvCcGetCellSizeForBounds(text, 1);
    EXPECT_LE(wrapped.x, 120);
    // At least three lines, to show that the text was wrapped and not merely cut at the width.
    EXPECT_GE(wrapped.y, 3 * line.y);
    EXPECT_LT(TvCcGetTextCellSize(text, "W").x, TvCcGetTextCellSize(text, "WW").x);
    EXPECT_GT(TvCcGetTextCellSize(text, wxString::FromUTF8("日本語")).x, 0);
}

TEST_F(NativeGlueTest, EndingEditingSendsTheFocusedFieldItsKillFocus) {
    auto* field = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 10));
    // The field loses its focus again when the frame goes, after this function has returned.
    auto killed = std::make_shared<int>(0);
    field->Bind(wxEVT_KILL_FOCUS, [killed](wxFocusEvent& event) {
        ++*killed;
        event.Skip();
    });
    TvCcMakeFirstResponder(field);
    // The focus has to have arrived first: TvCcEndNativeEditing looks up the focused window and
    // does nothing without one.
    ASSERT_TRUE(guitest::WaitUntil([field] { return field->HasFocus(); }));
    TvCcEndNativeEditing(Panel());
    // Exactly one, with no wait before it: the event is handled within the call, and the field has
    // not lost the focus by itself.
    EXPECT_EQ(*killed, 1);

    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    auto* elsewhere = new wxPanel(other);
    TvCcEndNativeEditing(elsewhere);
    EXPECT_EQ(*killed, 1) << "the focus lies in another top-level window";
    other->Destroy();
}

// The siblings start in the order of their creation, a, b, c. Moving c behind a makes it a, c, b,
// and the later checks rest on that order.
TEST_F(NativeGlueTest, KeyViewChainsFollowTheTabOrder) {
    auto* a = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 10));
    auto* b = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 50));
    auto* c = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 90));
    EXPECT_EQ(TvCcGetNextKeyView(a), b);
    EXPECT_TRUE(TvCcSetNextKeyView(a, c));
    EXPECT_EQ(TvCcGetNextKeyView(a), c);
    EXPECT_FALSE(TvCcSetNextKeyView(a, c)) << "already the next one";
    EXPECT_FALSE(TvCcSetNextKeyView(a, a));
    // The frame is the panel's holder and so has a different parent from the field.
    EXPECT_FALSE(TvCcSetNextKeyView(a, Frame())) << "not a sibling";

    TvCcMakeFirstResponder(a);
    ASSERT_TRUE(guitest::WaitUntil([a] { return a->HasFocus(); }));
    guitest::PressKey(WXK_TAB);
    EXPECT_TRUE(guitest::WaitUntil([c] { return c->HasFocus(); })) << "Tab follows the chain";

    b->Disable();
    // From c the search meets b, passes over it as disabled, and wraps round to a.
    EXPECT_EQ(TvCcGetNextValidKeyView(c), a) << "wraps round past the disabled field";
    b->Enable();
    b->Hide();
    EXPECT_EQ(TvCcGetNextValidKeyView(c), a);
    a->Hide();
    // With a and b both hidden the search comes back to c, which is not returned although it could
    // take the focus.
    EXPECT_EQ(TvCcGetNextValidKeyView(c), nullptr);
}

TEST(NativeGlue, PopUpCellDrawsItsArrowInsideTheRectangle) {
    wxBitmap bitmap(80, 40);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxRect cell(30, 10, 20, 20);
    TvCcDrawPopUpButtonCell(dc, cell);
    // The bitmap is released from the DC before its pixels are read, so that the drawing is
    // complete in it.
    dc.SelectObject(wxNullBitmap);
    const wxImage pixels = bitmap.ConvertToImage();
    // Counts as drawn whatever differs from white by more than the tolerance of 8.
    const auto drawn = [](const wxColour& c) { return !guitest::ColourNear(c, *wxWHITE, 8); };
    EXPECT_GT(guitest::CountPixels(pixels, cell, drawn), 5);
    const int all = guitest::CountPixels(pixels, wxRect(0, 0, 80, 40), drawn);
    // The whole bitmap includes the cell, so equal counts leave no drawn pixel for the area around
    // it.
    EXPECT_EQ(all, guitest::CountPixels(pixels, cell, drawn)) << "nothing outside the cell";
}

}  // namespace
