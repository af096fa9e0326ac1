/*
 * Tests the bound text field with simulated clicks and keys on a real window, then compares the
 * field, the record or preference, the undo steps and the bell count. The fixture binds and
 * focuses a field, writes raw bytes into the record and logs change notifications. Bell counts are
 * compared with a value read before the step, so earlier rings do not matter. The last test covers
 * BindPanelFeature, which finds or makes such a field.
 */
#include "wxUI/binding/text_ctrl.h"

#include <wx/uiaction.h>

#include <cstring>
#include <iterator>
#include <string>

#include "app/testing/config_folders.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

namespace {

class BoundTextCtrl : public BoundFrameTest {
protected:
    PdCcTextCtrl* NewText(wxPoint at) {
        return new PdCcTextCtrl(Panel(), wxID_ANY, wxEmptyString, at, wxSize(300, -1),
                                wxTE_PROCESS_ENTER);
    }
    // Binds and gives the field the keyboard focus, its text selected.
    PdCcTextCtrl* BindFocused(PdBoundSetting const& setting, unsigned long minLength,
                              unsigned long maxLength, wxValidator* validator = nullptr) {
        // The order matters: the field must be painted before a click can reach it and have the
        // focus before Ctrl+A selects its text. The first typed character then replaces the text
        // shown.
        PdCcTextCtrl* const text = NewText(wxPoint(10, 10));
        text->BindToSetting(setting, &app, nullptr, minLength, maxLength, validator);
        EXPECT_TRUE(guitest::WaitForPaint(text));
        guitest::Click(text);
        EXPECT_TRUE(guitest::WaitUntil([text] { return text->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        return text;
    }
    template <typename Dt>
    static PdBoundSetting Setting() {
        return PdBoundSetting::Of<Dt>();
    }
    template <typename Dt>
    std::string TextOf() {
        return Record().Member<Dt>().Val();
    }
    // Writes the bytes into the field as a record from outside may hold them.
    template <typename Dt>
    void StoreRaw(std::string const& bytes) {
        // Writes past the setter, so no undo step or notification arises. Zeros come first to
        // clear the rest of an earlier, longer text; bytes beyond kSize are dropped, and a text
        // that fills the field has no terminator.
        char* const field = Record().Member<Dt>().Data();
        std::memset(field, 0, Dt::kSize);
        std::memcpy(field, bytes.data(), std::min<std::size_t>(bytes.size(), Dt::kSize));
    }
    // The value-changed notifications the setting received.
    std::shared_ptr<std::vector<unsigned>> Probe(PdDataTrait const& setting) {
        auto log = std::make_shared<std::vector<unsigned>>();
        app.AddCoreDataListener(setting, TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
        return log;
    }
    static long ValueChanges(std::vector<unsigned> const& log) {
        return std::count(log.begin(), log.end(), kCoreDataValueChanged);
    }
};

TEST_F(BoundTextCtrl, EachTypedCharacterIsSetAndAWordLeavesOneUndoStep) {
    wxStaticText* const label = NewLabel(wxPoint(10, 60));
    PdCcTextCtrl* const text = NewText(wxPoint(10, 10));
    text->BindToSetting(Record().Member<DtFileName>(), &app, label, 0, 1000, nullptr);
    EXPECT_EQ(label->GetLabel(), app.LocalizeFeature(gc_dfFileName.labelId));
    EXPECT_EQ(text->GetMaxLength(), 252u) << "held to the member's capacity";
    EXPECT_EQ(text->GetMaxBytes(), 252u);
    auto const log = Probe(Record().Member<DtFileName>());
    ASSERT_TRUE(guitest::WaitForPaint(text));
    guitest::Click(text);

    guitest::TypeText("report");
    EXPECT_EQ(TextOf<DtFileName>(), "report");
    EXPECT_EQ(ValueChanges(*log), 6) << "one set per character";
    // Six sets in a row on the same setting share one undo step.
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(),
              static_cast<PdDataTrait const*>(&Record().Member<DtFileName>()));

    // Enter and leaving the field commit the same text again: no further set.
    guitest::PressKey(WXK_RETURN);
    guitest::PressKey(WXK_TAB);
    EXPECT_EQ(ValueChanges(*log), 6);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

TEST_F(BoundTextCtrl, AConvertedCharacterBeepsAndIsCorrectedInPlaceWithTheCaretKept) {
    PdCcTextCtrl* const text =
        BindFocused(Setting<DtFileName>(), 0, 252, TvCcGetTextConverter(kTvCcTextLettersDigits));
    guitest::TypeText("ac");
    // Puts the caret between a and c, so the typed character lands at position 1 and leaves the
    // caret at 2. The converter swaps one character for one, so nothing is removed and the caret
    // has to stay at 2.
    guitest::PressKey(WXK_LEFT);
    std::size_t const rings = TvCcBellCount();
    guitest::TypeText("\xEF\xBC\xA2");  // FULLWIDTH LATIN CAPITAL LETTER B
    EXPECT_EQ(text->GetValue(), "aBc");
    EXPECT_EQ(TvCcBellCount(), rings + 1);
    ASSERT_TRUE(guitest::WaitUntil([text] { return text->GetInsertionPoint() == 2; }))
        << "the caret stands behind the corrected character";
    EXPECT_EQ(TextOf<DtFileName>(), "aBc");
}

TEST_F(BoundTextCtrl, ATextShorterThanTheMinimumStaysOutOfTheRecord) {
    PdCcTextCtrl* const text = BindFocused(Setting<DtFileName>(), 3, 252);
    std::string const before = TextOf<DtFileName>();
    // The first key replaces the selected text, so the field holds one and then two characters,
    // both under the minimum of 3.
    guitest::TypeText("ab");
    EXPECT_EQ(text->GetValue(), "ab");
    EXPECT_EQ(TextOf<DtFileName>(), before);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    guitest::TypeText("c");
    EXPECT_EQ(TextOf<DtFileName>(), "abc");

    // A disabling notification first shows the record's text again.
    guitest::PressKey(WXK_BACK);
    EXPECT_EQ(text->GetValue(), "ab");
    BindablePrivateDataEx const data(&app, text, Setting<DtFileName>());
    // Passes the disabled flag directly to the field; the unstored "ab" has to give way to the
    // stored "abc".
    text->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataDisabled), {}, data);
    EXPECT_EQ(text->GetValue(), "abc");
    EXPECT_FALSE(text->IsEnabled());
}

TEST_F(BoundTextCtrl, TheLimitCountsTheFieldsBytesAndNeverCutsACharacter) {
    // The SNMP user name keeps 32 bytes: ten Japanese characters and two letters.
    std::string ten;
    for (int k = 0; k < 10; ++k) ten += "\xE3\x81\x82";
    PdBoundSetting const setting = PdBoundSetting::Preference(PdAppConfigKey_SnmpReadUserName);
    PdCcTextCtrl* const text = BindFocused(setting, 0, 1000);
    EXPECT_EQ(text->GetMaxBytes(), 32u);
    guitest::TypeText(ten.c_str());
    EXPECT_EQ(setting.GetText(app), ten);
    std::size_t const rings = TvCcBellCount();
    // An eleventh character would bring the 30 bytes to 33, though two bytes are still free.
    guitest::TypeText("\xE3\x81\x82");
    EXPECT_EQ(TvCcBellCount(), rings + 1) << "the overflowing character is refused";
    EXPECT_EQ(text->GetValue(), wxString::FromUTF8(ten));
    // Two letters fill the field to exactly 32 bytes, which is still allowed; the c would be the
    // 33rd.
    guitest::TypeText("ab");
    EXPECT_EQ(setting.GetText(app), ten + "ab");
    guitest::TypeText("c");
    EXPECT_EQ(TvCcBellCount(), rings + 2);
    EXPECT_EQ(setting.GetText(app), ten + "ab");

    // Emoji take four bytes each.
    guitest::PressKey('A', wxMOD_CONTROL);
    std::string eight;
    for (int k = 0; k < 8; ++k) eight += "\xF0\x9F\x98\x80";
    // The first emoji replaces the 32 selected bytes, so the byte check must leave the selection
    // out of its count. Eight times four bytes then fill the field again, and the x is one too
    // many.
    guitest::TypeText(eight.c_str());
    EXPECT_EQ(setting.GetText(app), eight);
    guitest::TypeText("x");
    EXPECT_EQ(setting.GetText(app), eight);
    EXPECT_EQ(TvCcBellCount(), rings + 3);
}

TEST_F(BoundTextCtrl, ATextPastTheLimitsGivesTheSettingsTextBack) {
    PdBoundSetting const setting = PdBoundSetting::Preference(PdAppConfigKey_SnmpReadUserName);
    PdCcTextCtrl* const text = BindFocused(setting, 0, 1000);
    guitest::TypeText("user");
    std::size_t const rings = TvCcBellCount();
    // Twenty characters, forty bytes: a paste of them does not fit.
    wxString pasted;
    for (int k = 0; k < 20; ++k) pasted += wxUniChar(0xE9);
    // No key is typed here, so OnByteLimitChar is not asked and OnBoundEvent has to catch the
    // overflow. Twenty characters are within the character limit of 32, but their 40 bytes exceed
    // the byte limit.
    text->SetText(pasted, true);
    EXPECT_EQ(text->GetValue(), "user");
    EXPECT_EQ(TvCcBellCount(), rings + 1);
    EXPECT_EQ(setting.GetText(app), "user");
}

TEST_F(BoundTextCtrl, RecordTextsFromOutsideAreReadBoundedAndWrittenOnlyOnEdits) {
    struct Case {
        char const* name;
        std::string stored;
        wxString shown;
    };
    // In the first case the last character would bring the text to 253 bytes where 252 fit. The
    // literals are split after \xC3 and \xFF because a following A or c is a hex digit and would
    // be read into the escape. In the last case each of the two bytes of the overlong form gives
    // its own replacement character.
    Case const kCases[] = {
        {"no terminator, cut before a character that does not fit whole",
         std::string(251, 'a') + "\xC3\xA9", wxString(251, 'a')},
        {"a cut through a sequence drops it, whatever the bytes behind the cut are",
         std::string(251, 'a') + "\xC3" + "A", wxString(251, 'a')},
        {"invalid bytes show as replacement characters",
         "ab\xFF"
         "c\xC3",
         L"ab\uFFFDc\uFFFD"},
        {"an overlong form is no character", "\xC0\xAFx", L"\uFFFD\uFFFDx"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        StoreRaw<DtFileName>(c.stored);
        // A copy of the whole record, so that memcmp also finds a change outside this text.
        PdCoreData const before = Record();
        PdCcTextCtrl* const text = NewText(wxPoint(10, 10));
        text->BindToSetting(Setting<DtFileName>(), &app, nullptr, 0, 252, nullptr);
        EXPECT_EQ(text->GetValue(), c.shown);
        app.RefreshControl(static_cast<wxWindow*>(text));
        EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "nothing written back";
        EXPECT_TRUE(app.GetUndoSteps().empty());
        text->Destroy();
    }
    // The record still holds the bytes of the last case.
    PdCcTextCtrl* const text = BindFocused(Setting<DtFileName>(), 0, 252);
    EXPECT_EQ(text->GetValue(), std::rbegin(kCases)->shown);
    // End drops the selection made by BindFocused; without it the y would replace the text instead
    // of being appended.
    guitest::PressKey(WXK_END);
    guitest::TypeText("y");
    // EF BF BD is U+FFFD in UTF-8: the edit stores the text as shown, so the two invalid bytes
    // become six.
    EXPECT_EQ(TextOf<DtFileName>(), "\xEF\xBF\xBD\xEF\xBF\xBDxy") << "the edit writes it";
}

TEST_F(BoundTextCtrl, ATextPreferenceGoesThroughItsSetter) {
    PdBoundSetting const setting = PdBoundSetting::Preference(PdAppConfigKey_ManualPrinterIp);
    ASSERT_TRUE(setting.IsText());
    PdCcTextCtrl* const text = BindFocused(setting, 0, 1000);
    EXPECT_EQ(text->GetMaxLength(), 512u);
    guitest::TypeText("192.0.2.7");
    EXPECT_STREQ(app.GetDeviceAccessSettings().manualPrinterIp, "192.0.2.7");
    // Setting the preference also writes the configuration file, so the key's name has to be in
    // it.
    EXPECT_NE(PdTestConfigFileBytes().find("ManualPrinterIp"), std::string::npos) << "stored";
}

TEST_F(BoundTextCtrl, WithoutApplicationTheFieldIsInert) {
    PdCcTextCtrl* const text = NewText(wxPoint(10, 10));
    // With a null application the field gets no listeners; it still takes keys like a plain text
    // control, but nothing is stored.
    text->BindToSetting(Setting<DtFileName>(), nullptr, nullptr, 0, 252, nullptr);
    EXPECT_EQ(ListenersOf(text), 0u);
    ASSERT_TRUE(guitest::WaitForPaint(text));
    guitest::Click(text);
    guitest::TypeText("abc");
    EXPECT_EQ(text->GetValue(), "abc");
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(BoundTextCtrl, ThePanelBinderFindsTheLayoutsFieldOrMakesOneAtMost200Wide) {
    auto* panel = new PdHostedTestPanel(&app, "WORKFLOW");
    panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 300));
    auto* own = new PdCcTextCtrl(panel, wxID_ANY, wxEmptyString, wxPoint(10, 10), wxSize(400, -1),
                                 0, wxDefaultValidator, "WORKFLOW_TXT_FILENAME");
    auto* label = new wxStaticText(panel, wxID_ANY, "x", wxPoint(10, 50), wxDefaultSize, 0,
                                   "WORKFLOW_LBL_FILENAME");
    PanelBindOptions<PdCcTextCtrl> options;
    options.panel = panel;
    options.maxLength = 20;
    // With a null last argument the binder takes the field and label that the panel already has,
    // whose names join the panel's WORKFLOW with FILENAME.
    PanelControlData const found =
        BindPanelFeature(options, "FILENAME", Record().Member<DtFileName>(), nullptr);
    EXPECT_EQ(found.control, own);
    EXPECT_EQ(found.label, label);
    EXPECT_EQ(own->GetMaxLength(), 20u);
    EXPECT_EQ(found.sizerFlags.GetProportion(), 1);

    auto* other = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 320), wxSize(600, 100));
    // With a parent given, it makes a new field and label there although the layout has its own,
    // and limits the new field's width to 200.
    PanelControlData const made =
        BindPanelFeature(options, "FILENAME", Record().Member<DtFileName>(), other);
    ASSERT_NE(made.control, nullptr);
    EXPECT_NE(made.control, own);
    EXPECT_EQ(made.control->GetParent(), other);
    EXPECT_EQ(made.control->GetMaxSize().x, 200);
    ASSERT_NE(made.label, nullptr);
    EXPECT_EQ(made.label->GetLabel(), app.LocalizeFeature(gc_dfFileName.labelId));
}

}  // namespace
