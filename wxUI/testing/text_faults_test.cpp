#include "wxUI/testing/text_faults.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using TextFaults = guitest::FrameTest;

// A control the program draws itself: its best size is its own, the toolkit draws it at any size.
class DrawnControl : public wxControl {
public:
    DrawnControl(wxWindow* parent, wxRect const& rect, wxString const& name)
        : wxControl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE,
                    wxDefaultValidator, name) {}

protected:
    wxSize DoGetBestSize() const override { return wxSize(80, 20); }
};

TEST(TextFaultRules, WordBreaksAndLatinWords) {
    struct Break {
        wchar_t before;
        wchar_t after;
        bool inside;
    } const kBreaks[] = {
        {L'e', L'd', true},   {L'2', L'a', true},       {L'-', L'S', false},  {L' ', L'a', false},
        {L'ン', L'ト', true}, {L'ー', L'マ', true},     {L'한', L'글', true}, {L'印', L'刷', false},
        {L'é', L't', true},   {L'\u200B', L'm', false},
    };
    for (Break const& b : kBreaks)
        EXPECT_EQ(guitest::BreaksInsideAWord(b.before, b.after), b.inside)
            << wxString(b.before).utf8_string() << "|" << wxString(b.after).utf8_string();
    struct Words {
        char const* text;
        std::vector<wxString> words;
    } const kWords[] = {
        {"A4 Tab (Type 1)", {"A4", "Tab", "Type"}},
        {"12 x 18 in", {"in"}},
        {"CV-FS10 Finisher", {"CV", "FS10", "Finisher"}},
        {"\xe3\x82\xab\xe3\x83\xa9\xe3\x83\xbcRGB", {"RGB"}},
        {"Fran\xc3\xa7"
         "ais",
         {wxString::FromUTF8("Fran\xc3\xa7"
                             "ais")}},
    };
    for (Words const& w : kWords)
        EXPECT_EQ(guitest::LatinWords(wxString::FromUTF8(w.text)), w.words) << w.text;
}

// A shown text reads as its whole or as its start with an ellipsis, broken between words only.
TEST(TextFaultRules, AShownTextIsTheWholeOrItsStartBrokenBetweenWords) {
    struct Case {
        char const* shown;
        char const* whole;
        bool fault;
    } const kCases[] = {
        {"8.27x11.69 inch", "8.27x11.69 inch", false},
        {"8.27x11.69\ninch", "8.27x11.69 inch", false},
        {"Cover Size\n8.50x1...", "Cover Size 8.50x11.00 inch", false},
        {"\xe5\x8d\xb0\n\xe5\x88\xb7", "\xe5\x8d\xb0\xe5\x88\xb7", false},
        {"2-Side\nd", "2-Sided", true},
        {"7x11.69 inch", "8.27x11.69 inch", true},
        {"8.27x11.69", "8.27x11.69 inch", true},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(guitest::ShownTextFault(wxString::FromUTF8(c.shown), wxString::FromUTF8(c.whole))
                      .empty(),
                  !c.fault)
            << c.shown;
}

// A label cut short or ellipsized, a control below its best size, and English left in a window
// of another language are found; the same window at its best sizes is clean.
TEST_F(TextFaults, FindsCutLabelsShrunkControlsAndEnglishText) {
    auto const AnyNames = [](std::vector<std::string> const& findings, std::string const& part) {
        return std::ranges::any_of(
            findings, [&](std::string const& f) { return f.find(part) != std::string::npos; });
    };
    auto* const cut =
        new wxStaticText(Panel(), wxID_ANY, "A label much wider than its room", wxPoint(10, 10),
                         wxSize(60, -1), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "CUT");
    // Smaller than its best size, which the toolkit still draws.
    new DrawnControl(Panel(), wxRect(10, 40, 40, 20), "SHRUNK");
    auto* const box = new wxCheckBox(Panel(), wxID_ANY, "Check", wxPoint(10, 80));
    auto* const choice = new wxChoice(Panel(), wxID_ANY, wxPoint(10, 120));
    choice->SetName("ITEMS");
    choice->Append(wxString::FromUTF8("\xe7\x94\xa8\xe7\xb4\x99"));
    choice->Append("Postcard");
    // A picture panel's label is the text it draws; a panel holding controls only groups them.
    auto* const picture = new wxPanel(Panel(), wxID_ANY, wxPoint(10, 160), wxSize(40, 20));
    picture->SetName("PICTURE");
    picture->SetLabel("Sample");
    Panel()->SetLabel("Holder");
    ASSERT_TRUE(guitest::WaitForLayout(Frame()));
    std::vector<std::string> const labels = guitest::FindCutLabels(Frame());
    EXPECT_TRUE(AnyNames(labels, "(CUT): ellipsized")) << labels.size();
    std::vector<std::string> const sizes = guitest::FindUndersizedControls(Frame());
    EXPECT_TRUE(AnyNames(sizes, "(SHRUNK)"));
    EXPECT_FALSE(AnyNames(sizes, "(ITEMS)"));
    cut->Destroy();
    // A check box at its best width shows its whole label, never its start and an ellipsis.
    auto* const shortened = new wxCheckBox(Panel(), wxID_ANY, "2-Sided", wxPoint(10, 200));
    shortened->SetName("SHORTENED");
    gtk_label_set_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(shortened->GetHandle()))), "2-Si...");
    ASSERT_TRUE(guitest::WaitForPaint(Frame()));
    EXPECT_TRUE(AnyNames(guitest::FindCutLabels(Frame()), "(SHORTENED): shown as \"2-Si...\""));
    shortened->Destroy();

    // A preview's caption may wrap between words, never end short of its size.
    auto* const preview =
        new TvCcParentDrawnPanel(Panel(), wxID_ANY, wxPoint(10, 240), wxSize(60, 40), 0, "PREVIEW");
    for (char const* shown : {"Cover Size\n8.50x11.00\ninch", "Cover Size\n8.50x1..."}) {
        preview->SetDrawnCaption(shown, "Cover Size\n8.50x11.00 inch");
        EXPECT_EQ(AnyNames(guitest::FindCutLabels(Frame()), "(PREVIEW): its caption shown as"),
                  std::string(shown).ends_with("..."))
            << shown;
    }
    preview->Destroy();

    std::set<wxString> const english = {"Postcard", "Check", "Sample", "Holder"};
    guitest::AcceptedWords kept;
    std::vector<std::string> const cjk =
        guitest::FindUntranslatedTexts(Frame(), english, kept, false);
    EXPECT_TRUE(AnyNames(cjk, "\"Postcard\" left in English"));
    EXPECT_TRUE(AnyNames(cjk, "\"Check\" left in English"));
    EXPECT_TRUE(AnyNames(cjk, "(PICTURE): \"Sample\" left in English"));
    EXPECT_FALSE(AnyNames(cjk, "Holder"));
    for (char const* word : {"Postcard", "Check", "Sample"})
        kept.words[word] = "a test's accepted word";
    EXPECT_TRUE(guitest::FindUntranslatedTexts(Frame(), english, kept, false).empty());
    // A language written in Latin letters may share words with English: only a whole English
    // text counts.
    box->SetLabel("Checked");
    // Sized to the longer label, as a layout would: the toolkit never draws it squeezed.
    box->InvalidateBestSize();
    box->SetSize(box->GetBestSize());
    kept.words.clear();
    std::vector<std::string> const latin =
        guitest::FindUntranslatedTexts(Frame(), english, kept, true);
    EXPECT_TRUE(AnyNames(latin, "\"Postcard\""));
    EXPECT_FALSE(AnyNames(latin, "Checked"));
}

}  // namespace
