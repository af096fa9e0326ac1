/*
 * Checks the read-only option text bound through a panel, bound directly and made anew on another
 * parent. Expected labels are looked up through the application at the moment of each check, so
 * they follow the language as the text should. Value and state changes are delivered by calling
 * OnBoundCoreDataUpdate with one flag at a time.
 */
#include "wxUI/binding/static_text.h"

#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"

namespace {

class BoundStaticText : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        PdInitPanelTestResources();
    }
};

// The label in the language of the moment: the same index gives another string after
// ChangeLanguage. The index is not checked, so it must be one of the orientation's options.
wxString OptionLabel(PrinterDriverApp& app, unsigned long index) {
    return app.LocalizeFeature(static_cast<unsigned long>(gc_dfOrientation.options[index].labelId));
}

TEST_F(BoundStaticText, ShowsTheOptionsLabelAndFollowsValueAndLanguage) {
    auto* panel = new PdHostedTestPanel(&app, "LAYOUT");
    panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 300));
    auto* text = new PdCcStaticText;
    // The "ST" in the name is what GetNamePrefix returns; the binding finds the text by it and the
    // caption by "LBL".
    text->Create(panel, wxID_ANY, "x", wxPoint(100, 10), wxDefaultSize, 0, "LAYOUT_ST_ORIENTATION");
    auto* label = new wxStaticText(panel, wxID_ANY, "x", wxPoint(10, 10), wxDefaultSize, 0,
                                   "LAYOUT_LBL_ORIENTATION");
    PanelBindOptions<PdCcStaticText> options;
    options.panel = panel;
    PanelControlData const data =
        BindPanelFeature(options, "ORIENTATION", Record().Member<DtOrientation>(), nullptr);
    EXPECT_EQ(data.control, text);
    EXPECT_EQ(data.label, label);
    EXPECT_EQ(data.sizerFlags.GetBorderInPixels(), 2) << "placed as a label";
    EXPECT_EQ(text->GetLabel(), OptionLabel(app, PdNumberOf(ValueOf<DtOrientation>())));
    EXPECT_EQ(label->GetLabel(), app.LocalizeFeature(gc_dfOrientation.labelId));

    Record().Member<DtOrientation>().Set(PdOrientation_e::kLand);
    BindablePrivateDataEx const bound(&app, text, PdBoundSetting::Of<DtOrientation>());
    // The flag carries no value; the text reads the record, where kLand was set just before, and
    // shows option 1.
    text->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged), {}, bound);
    EXPECT_EQ(text->GetLabel(), OptionLabel(app, 1));
    // No update is delivered after this: the text has to change through the link that
    // LocalizeWindow made between window and label id.
    app.ChangeLanguage(PdLanguage_French);
    EXPECT_EQ(text->GetLabel(), OptionLabel(app, 1)) << "in the new language";

    // Never greyed; hidden and shown with its label.
    text->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataDisabled), {}, bound);
    // The disabling flag arrives, but EnableBound is overridden to do nothing.
    EXPECT_TRUE(text->IsEnabled());
    text->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataHidden), {}, bound);
    EXPECT_FALSE(text->IsShown());
    EXPECT_FALSE(label->IsShown());
    text->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataShown), {}, bound);
    EXPECT_TRUE(text->IsShown());
    EXPECT_TRUE(label->IsShown());
}

TEST_F(BoundStaticText, AValueOutsideTheOptionsShowsTheDefaultsLabel) {
    // SetVal takes a bare number where Set takes an enumerator, which lets the test store 5, past
    // the options.
    Record().Member<DtOrientation>().SetVal(5);
    auto* text = new PdCcStaticText;
    text->Create(Panel(), wxID_ANY, "x", wxPoint(10, 10));
    text->BindToSetting(Record().Member<DtOrientation>(), &app, nullptr);
    EXPECT_EQ(text->GetLabel(), OptionLabel(app, gc_dfOrientation.defaultOption));
    // Binding leaves a single listener for the text.
    EXPECT_EQ(ListenersOf(text), 1u);
}

TEST_F(BoundStaticText, OnAnotherParentANewTextIsMade) {
    auto* panel = new PdHostedTestPanel(&app, "LAYOUT");
    panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 100));
    auto* other = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 120), wxSize(600, 100));
    PanelBindOptions<PdCcStaticText> options;
    options.panel = panel;
    // This panel was given no windows of its own, so the control in the result can only be a new
    // one.
    PanelControlData const data =
        BindPanelFeature(options, "ORIENTATION", Record().Member<DtOrientation>(), other);
    // The cast gives null both for no control and for one of another class, so the assertion below
    // covers both.
    auto* text = dynamic_cast<PdCcStaticText*>(data.control);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetParent(), other);
    EXPECT_EQ(text->GetLabel(), OptionLabel(app, PdNumberOf(ValueOf<DtOrientation>())));
}

}  // namespace
