#include "wxUI/binding/field_problem.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <set>
#include <vector>

#include "wxUI/testing/gui_harness.h"

namespace {

using FieldProblemTest = guitest::FrameTest;

// The message wraps to its field's width only where its language lets a line break: between
// words, and in Chinese and Japanese never inside a word, nor inside the hiragana ending or
// particle that follows a Japanese word, nor before a closing mark.
TEST_F(FieldProblemTest, MessageLinesBreakOnlyBetweenWords) {
    constexpr int kFieldWidth = 150;
    struct Case {
        const char* language;
        const char* separator;
        std::vector<const char*> words;  // joined by the separator: the message
    };
    const Case cases[] = {
        {"en",
         " ",
         {"This", "password", "is", "not", "confirmed:", "type", "the", "same", "password", "in",
          "both", "fields,", "within", "its", "allowed", "length."}},
        {"de",
         " ",
         {"Dieses", "Kennwort", "ist", "nicht", "bestätigt:", "Geben", "Sie", "in", "beide",
          "Felder", "dasselbe", "Kennwort", "in", "der", "zulässigen", "Länge", "ein."}},
        {"ja",
         "",
         {"パスワードが", "確認されていません。", "両方の", "欄に、", "許可された", "長さで",
          "同じ", "パスワードを", "入力してください。"}},
        {"zh_TW",
         "",
         {"密碼", "未", "確認：", "請", "在", "兩個", "欄位", "中", "輸入", "允許", "長度", "內",
          "的", "相同", "密碼。"}},
    };
    auto* const column = new wxBoxSizer(wxVERTICAL);
    auto* const field =
        new wxTextCtrl(Panel(), wxID_ANY, "", wxDefaultPosition, wxSize(kFieldWidth, -1));
    column->Add(field);
    Panel()->SetSizer(column);
    Panel()->Layout();
    PdCcFieldProblem problem(field);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const wxString separator = wxString::FromUTF8(c.separator);
        wxString message;
        std::set<std::size_t> boundaries;
        for (const char* word : c.words) {
            if (!message.empty()) message += separator;
            message += wxString::FromUTF8(word);
            boundaries.insert(message.length() + separator.length());
        }
        ASSERT_TRUE(problem.Show(message));
        const wxString shown = problem.GetLabel()->GetLabel();
        const wxArrayString lines = wxSplit(shown, '\n', 0);
        EXPECT_GE(lines.size(), 2u) << shown;
        wxString joined;
        wxClientDC dc(problem.GetLabel());
        dc.SetFont(problem.GetLabel()->GetFont());
        for (const wxString& line : lines) {
            if (!joined.empty()) {
                joined += separator;
                EXPECT_EQ(boundaries.count(joined.length()), 1u) << "broken after: " << joined;
            }
            joined += line;
            EXPECT_LE(dc.GetTextExtent(line).x, kFieldWidth) << line;
        }
        EXPECT_EQ(joined, message);
    }
}

}  // namespace
