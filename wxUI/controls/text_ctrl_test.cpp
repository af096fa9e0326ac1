#include "wxUI/controls/text_ctrl.h"

#include <gtk/gtk.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <memory>

#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_test_support.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using texttest::BellCounter;
using texttest::Caret;

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

const wxColour kTextCtrlRed(255, 0, 0);

constexpr unsigned kNoKind = UINT_MAX;

class TextCtrlTest : public guitest::FrameTest {
protected:
    TvCcTextCtrl* MakeField(unsigned kind = kNoKind, long style = 0) {
        auto* field = new TvCcTextCtrl(Panel(), wxID_ANY, wxEmptyString, wxPoint(10, 10),
                                       wxSize(300, -1), style);
        if (kind != kNoKind) field->SetValidator(*TvCcGetTextConverter(kind));
        guitest::WaitForIdle();
        return field;
    }

    // The field's background well inside its frame, right of any text.
    static wxColour Background(wxWindow* field) {
        EXPECT_TRUE(guitest::WaitForPaint(field));
        const wxImage pixels = guitest::CaptureWindow(field);
        if (!pixels.IsOk()) return wxColour();
        return guitest::PixelAt(pixels, pixels.GetWidth() - 8, pixels.GetHeight() / 2);
    }

private:
    // Colours change at once, so that one probe reads them; later tests of other controls get
    // their transitions back.
    guitest::NoStyleTransitions const m_noTransitions;
};

TEST_F(TextCtrlTest, NewFieldAcceptsEverything) {
    TvCcTextCtrl* field = MakeField();
    EXPECT_EQ(field->GetMinLength(), 0u);
    EXPECT_EQ(field->GetMaxLength(), TvCcTextCtrl::kNoLimit);
    EXPECT_TRUE(field->IsLengthValid());
    EXPECT_EQ(field->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    ASSERT_TRUE(texttest::Focus(field));
    guitest::TypeText("any text 1");
    EXPECT_EQ(field->GetValue(), "any text 1");
}

TEST_F(TextCtrlTest, LengthLimitsClampAgainstEachOther) {
    struct Case {
        const char* name;
        bool minFirst;
        unsigned long min;
        unsigned long max;
        std::uint64_t wantMin;
        std::uint64_t wantMax;
    };
    const Case cases[] = {
        {"minimum 8 then maximum 4", true, 8, 4, 8, 8},
        {"maximum 4 then minimum 8", false, 8, 4, 4, 4},
        {"within each other", true, 2, 6, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TvCcTextCtrl field;
        if (c.minFirst) {
            field.SetMinLength(c.min);
            field.SetMaxLength(c.max);
        } else {
            field.SetMaxLength(c.max);
            field.SetMinLength(c.min);
        }
        EXPECT_EQ(field.GetMinLength(), c.wantMin);
        EXPECT_EQ(field.GetMaxLength(), c.wantMax);
    }
}

TEST_F(TextCtrlTest, TypedCharactersAreFilteredByTheLists) {
    struct Case {
        const char* name;
        unsigned kind;
        const char* typed;
        const char* value;
        std::size_t rings;
    };
    const Case cases[] = {
        {"digits: full-width accepted, letters refused", 12, "1a２b3", "1２3", 2},
        {"refused punctuation", 1, "a/b=c", "abc", 2},
        {"outside the BMP refused", 3, "a😀b", "ab", 1},
        {"letters and digits after folding", 5, "ａ-b", "ａb", 1},
        {"everything passes", 16, "a😀\"", "a😀\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TvCcTextCtrl* field = MakeField(c.kind);
        ASSERT_TRUE(texttest::Focus(field));
        const BellCounter bells;
        guitest::TypeText(c.typed);
        EXPECT_EQ(field->GetValue(), U(c.value));
        EXPECT_EQ(bells.Rings(), c.rings);
        field->Destroy();
    }
    TvCcTextCtrl* digits = MakeField(12);
    ASSERT_TRUE(texttest::Focus(digits));
    guitest::TypeText("２");
    EXPECT_EQ(TvCcConvertText(digits->GetValue(), digits->GetValidator()), "2");
}

TEST_F(TextCtrlTest, KeysThatInsertNothingAlwaysPass) {
    TvCcTextCtrl* field = MakeField(12);
    field->SetMaxLength(3);
    ASSERT_TRUE(texttest::Focus(field));
    guitest::TypeText("123");
    const BellCounter bells;
    for (int key : {WXK_LEFT, WXK_BACK, WXK_HOME, WXK_DELETE}) guitest::PressKey(key);
    EXPECT_EQ(field->GetValue(), "3");
    EXPECT_EQ(bells.Rings(), 0u);
}

TEST_F(TextCtrlTest, TypingIntoAFullFieldBeepsUnlessTextIsSelected) {
    TvCcTextCtrl* field = MakeField();
    field->SetMaxLength(5);
    ASSERT_TRUE(texttest::Focus(field));
    field->ChangeValue("abcde");
    field->SetInsertionPointEnd();
    const BellCounter bells;
    guitest::TypeText("f");
    EXPECT_EQ(field->GetValue(), "abcde");
    EXPECT_EQ(bells.Rings(), 1u);
    field->SetSelection(1, 3);
    guitest::TypeText("x");
    EXPECT_EQ(field->GetValue(), "axde");
    EXPECT_EQ(bells.Rings(), 1u);
}

TEST_F(TextCtrlTest, CaretMovesByCharactersAroundAnEmoji) {
    TvCcTextCtrl* field = MakeField();
    ASSERT_TRUE(texttest::Focus(field));
    guitest::TypeText("a😀b");
    guitest::PressKey(WXK_LEFT);
    EXPECT_EQ(Caret(field), 2);
    guitest::TypeText("x");
    EXPECT_EQ(field->GetValue(), U("a😀xb"));
    EXPECT_EQ(Caret(field), 3);
    field->SetMaxLength(4);
    const BellCounter bells;
    guitest::TypeText("y");
    EXPECT_EQ(field->GetValue(), U("a😀xb"));
    EXPECT_EQ(bells.Rings(), 1u);
}

TEST_F(TextCtrlTest, PreEditTextIsNotInTheValueUntilCommitted) {
    TvCcTextCtrl* field = MakeField(8);
    ASSERT_TRUE(texttest::Focus(field));
    // The simple input method's code point entry: Ctrl+Shift+U, hex digits, space.
    guitest::PressKey('U', wxMOD_CONTROL | wxMOD_SHIFT);
    guitest::TypeText("41");
    EXPECT_EQ(field->GetValue(), "");
    guitest::PressKey(WXK_SPACE);
    EXPECT_TRUE(guitest::WaitUntil([field] { return field->GetValue() == "A"; }))
        << field->GetValue();
}

struct PasteCase {
    const char* name;
    unsigned kind;
    long style;
    unsigned long max;
    const char* value;
    long from;
    long to;
    const char* clipboard;
    const char* result;
    long caret;
    std::size_t rings;
};

TEST_F(TextCtrlTest, PasteConvertsAndInsertsWithinTheMaximum) {
    const unsigned long none = ULONG_MAX;
    const PasteCase cases[] = {
        {"selection replaced", kNoKind, 0, 5, "abcd", 1, 3, "123", "a123d", 4, 0},
        {"cut to the room left", kNoKind, 0, 5, "abcd", 1, 3, "12345", "a123d", 4, 0},
        {"full field", kNoKind, 0, 4, "abcd", 4, 4, "x", "abcd", 4, 1},
        {"converted first", 12, 0, none, "", 0, 0, "1２a3", "123", 3, 0},
        {"conversion empty: refused", 12, 0, none, "5", 1, 1, "abc", "5", 1, 1},
        {"conversion drops some", 0, 0, none, "ab", 1, 1, "x\"y", "axyb", 3, 0},
        {"password: any conversion refuses", 0, wxTE_PASSWORD, none, "ab", 2, 2, "x\"y", "ab", 2,
         1},
        {"after an emoji", kNoKind, 0, none, "a😀b", 2, 2, "x", "a😀xb", 3, 0},
        {"emoji converted away", 3, 0, 3, "ab", 1, 1, "😀c😀d", "acb", 2, 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TvCcTextCtrl* field = MakeField(c.kind, c.style);
        if (c.max != none) field->SetMaxLength(c.max);
        field->ChangeValue(U(c.value));
        ASSERT_TRUE(texttest::Focus(field));
        field->SetSelection(c.from, c.to);
        ASSERT_TRUE(texttest::SetClipboardText(U(c.clipboard)));
        auto texts = std::make_shared<int>(0);
        field->Bind(wxEVT_TEXT, [texts](wxCommandEvent& event) {
            ++*texts;
            event.Skip();
        });
        const BellCounter bells;
        guitest::PressKey('V', wxMOD_CONTROL);
        const wxString result = U(c.result);
        EXPECT_TRUE(guitest::WaitUntil([&] {
            return field->GetValue() == result && bells.Rings() == c.rings &&
                   (result == U(c.value) || *texts == 1);
        })) << "value "
            << field->GetValue() << ", rings " << bells.Rings();
        EXPECT_EQ(Caret(field), c.caret);
        field->Destroy();
    }
}

TEST_F(TextCtrlTest, ClipboardOfAnySizeAndContentIsBounded) {
    wxString huge;
    const wxString pieces[] = {U("ab\"1２"), wxString(wxUniChar(0)), U("😀中文한국어"),
                               U("ｘ\r\n\t\\")};
    while (huge.length() < 1000000) {
        for (const wxString& piece : pieces) huge += piece;
    }
    for (unsigned kind : {8u, 3u, kNoKind}) {
        SCOPED_TRACE(kind);
        TvCcTextCtrl* field = MakeField(kind);
        field->SetMaxLength(50);
        ASSERT_TRUE(texttest::Focus(field));
        ASSERT_TRUE(texttest::SetClipboardText(huge));
        guitest::PressKey('V', wxMOD_CONTROL);
        ASSERT_TRUE(guitest::WaitUntil([field] { return !field->GetValue().empty(); }));
        const wxString value = field->GetValue();
        EXPECT_LE(value.length(), 50u);
        EXPECT_EQ(TvCcConvertText(value, field->GetValidator()), value);
        field->Destroy();
    }
}

TEST_F(TextCtrlTest, TextArrivingWithoutPasteEventIsCutBeforeTheCaret) {
    struct Case {
        const char* name;
        const char* value;
        int at;
        const char* inserted;
        const char* result;
        long caret;
    };
    const Case cases[] = {
        {"the inserted characters go", "abc", 2, "XYZW", "abXYc", 4},
        {"at the start", "abc", 0, "XYZ", "XYabc", 2},
        {"after an emoji", "😀bc", 1, "XYZ", "😀XYbc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TvCcTextCtrl* field = MakeField();
        field->SetMaxLength(5);
        field->ChangeValue(U(c.value));
        const BellCounter bells;
        // As an input method or a drop inserts text: straight into the native entry.
        gint position = c.at;
        gtk_editable_set_position(GTK_EDITABLE(field->GetHandle()), c.at);
        gtk_editable_insert_text(GTK_EDITABLE(field->GetHandle()), c.inserted, -1, &position);
        guitest::WaitForIdle();
        EXPECT_EQ(field->GetValue(), U(c.result));
        EXPECT_EQ(Caret(field), c.caret);
        EXPECT_EQ(bells.Rings(), 1u);
        field->Destroy();
    }
}

TEST_F(TextCtrlTest, TooShortTextIsRedAfterEnableShowOrNewColour) {
    TvCcTextCtrl* field = MakeField();
    field->SetMinLength(3);
    field->ChangeValue("ab");
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    EXPECT_TRUE(guitest::ColourNear(Background(field), window)) << "not yet recomputed";
    field->Enable(true);
    EXPECT_TRUE(guitest::ColourNear(Background(field), kTextCtrlRed));
    field->Enable(false);
    EXPECT_EQ(field->GetBackgroundColour(), window);
    field->Enable(true);
    ASSERT_TRUE(texttest::Focus(field));
    field->SetInsertionPointEnd();
    guitest::TypeText("c");
    EXPECT_TRUE(guitest::ColourNear(Background(field), kTextCtrlRed)) << "typing does not recolour";
    field->Show(true);
    EXPECT_TRUE(guitest::ColourNear(Background(field), window));
    field->ChangeValue("a");
    field->SetBackgroundColour(wxColour(200, 220, 255));
    EXPECT_TRUE(guitest::ColourNear(Background(field), kTextCtrlRed));
    field->ChangeValue("abcd");
    field->Show(true);
    EXPECT_TRUE(guitest::ColourNear(Background(field), wxColour(200, 220, 255)));
}

// A disabled field looks as GTK draws a disabled entry, empty or too short: disabled, shown again
// while disabled, or given a colour while disabled.
TEST_F(TextCtrlTest, ADisabledFieldLooksLikeTheThemesDisabledEntry) {
    auto* const plain =
        new wxTextCtrl(Panel(), wxID_ANY, wxEmptyString, wxPoint(10, 60), wxSize(300, -1));
    const wxColour enabledLook = Background(plain);
    plain->Disable();
    const wxColour disabledLook = Background(plain);
    ASSERT_FALSE(guitest::ColourNear(enabledLook, disabledLook, 0))
        << "the theme draws a disabled entry apart from an enabled one";
    const std::function<void(TvCcTextCtrl*)> kWays[] = {
        [](TvCcTextCtrl* field) { field->Enable(false); },
        [](TvCcTextCtrl* field) {
            field->Enable(false);
            field->Show(false);
            field->Show(true);
        },
        [](TvCcTextCtrl* field) {
            field->Enable(false);
            field->SetBackgroundColour(wxColour(200, 220, 255));
        },
    };
    for (unsigned minLength : {0u, 1u}) {
        for (std::size_t way = 0; way < std::size(kWays); ++way) {
            SCOPED_TRACE(testing::Message() << "minimum " << minLength << ", way " << way);
            auto* const field = new TvCcTextCtrl(Panel(), wxID_ANY, wxEmptyString, wxPoint(10, 110),
                                                 wxSize(300, -1));
            field->SetMinLength(minLength);
            field->Enable(true);
            kWays[way](field);
            const wxColour seen = Background(field);
            EXPECT_TRUE(guitest::ColourNear(seen, disabledLook, 0))
                << seen.GetAsString() << " instead of " << disabledLook.GetAsString();
            field->Destroy();
        }
    }
}

TEST_F(TextCtrlTest, SetValueCheckedSendsOneEventOnlyForANewValidValue) {
    TvCcTextCtrl* field = MakeField();
    field->SetMaxLength(4);
    field->ChangeValue("abc");
    auto texts = std::make_shared<int>(0);
    field->Bind(wxEVT_TEXT, [texts](wxCommandEvent& event) {
        ++*texts;
        event.Skip();
    });
    auto parentTexts = std::make_shared<int>(0);
    Panel()->Bind(wxEVT_TEXT, [parentTexts](wxCommandEvent&) { ++*parentTexts; });
    EXPECT_FALSE(field->SetValueChecked("abc", false));
    EXPECT_FALSE(field->SetValueChecked("abcde", true)) << "over the maximum";
    EXPECT_EQ(*texts, 0);
    EXPECT_TRUE(field->SetValueChecked("xy", true));
    EXPECT_EQ(*texts, 1);
    EXPECT_TRUE(field->SetValueChecked("xyz", false));
    EXPECT_EQ(*texts, 1);
    EXPECT_EQ(field->GetValue(), "xyz");
    EXPECT_EQ(*parentTexts, 0) << "text events end at the field";
}

TEST_F(TextCtrlTest, DisablingAFocusedFieldReportsTheFocusLeavingOnce) {
    TvCcTextCtrl* focused = MakeField();
    auto* other = new TvCcTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 60));
    auto focusedLosses = std::make_shared<int>(0);
    auto otherLosses = std::make_shared<int>(0);
    focused->Bind(wxEVT_KILL_FOCUS, [focusedLosses](wxFocusEvent& event) {
        ++*focusedLosses;
        event.Skip();
    });
    other->Bind(wxEVT_KILL_FOCUS, [otherLosses](wxFocusEvent& event) {
        ++*otherLosses;
        event.Skip();
    });
    ASSERT_TRUE(texttest::Focus(focused));
    other->Disable();
    focused->Disable();
    guitest::WaitForIdle();
    EXPECT_EQ(*focusedLosses, 1);
    EXPECT_EQ(*otherLosses, 0);
}

TEST_F(TextCtrlTest, LabelWindowFollowsShowAndEnable) {
    TvCcTextCtrl* field = MakeField();
    auto* label = new wxStaticText(Panel(), wxID_ANY, "Name", wxPoint(10, 60));
    field->Disable();
    field->SetLabelWindow(label);
    EXPECT_FALSE(label->IsEnabled());
    field->Enable();
    field->Show(false);
    EXPECT_TRUE(label->IsEnabled());
    EXPECT_FALSE(label->IsShown());
    field->SetLabelWindow(nullptr);
    field->Show(true);
    field->Disable();
    EXPECT_FALSE(label->IsShown());
    EXPECT_TRUE(label->IsEnabled());
}

TEST_F(TextCtrlTest, MadeFromResourcesBySubclass) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"wxTextCtrl\" name=\"field\" subclass=\"TvCcTextCtrl\">"
                       "<value>abc</value></object>"));
    auto* field = dynamic_cast<TvCcTextCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "field", "wxTextCtrl"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetValue(), "abc");
    EXPECT_EQ(field->GetMaxLength(), TvCcTextCtrl::kNoLimit);
    EXPECT_STREQ(field->GetClassInfo()->GetClassName(), L"TvCcTextCtrl");
}

}  // namespace
