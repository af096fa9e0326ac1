/*
 * Drives bound check boxes with real clicks and with changes made in the application, and compares
 * box, label, record and undo steps. The tests cover the normal path, rules that change or refuse
 * a value, binding without an application, and boxes that are destroyed while listeners are
 * registered. The last one creates the controls from a layout resource.
 */
#include "wxUI/binding/check_box.h"

#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "wxUI/binding/binding_test_support.h"

namespace {

// The binding relabels a box after it is made: room for the longest label.
constexpr int kBoxLabelRoom = 400;

class BoundCheckBox : public BoundFrameTest {
protected:
    // The panel owns the new box, so a test need not delete it.
    PdCcCheckBox* NewBox(wxPoint at) {
        auto* box = new PdCcCheckBox;
        box->Create(Panel(), wxID_ANY, "box", at, wxSize(kBoxLabelRoom, -1));
        return box;
    }
};

TEST_F(BoundCheckBox, ClicksOnTheBoxAndItsLabelChangeTheRecordWithUndo) {
    PdCcCheckBox* const box = NewBox(wxPoint(10, 10));
    wxStaticText* const label = NewLabel(wxPoint(10, 50));
    box->BindToSetting(Record().Member<DtRotate180>(), &app, label);
    PdRotate180_e const before = ValueOf<DtRotate180>();
    EXPECT_EQ(box->GetValue(), before == PdRotate180_e::kTrue);
    EXPECT_EQ(label->GetLabel(), app.LocalizeFeature(gc_dfRotate180.labelId));
    EXPECT_NE(box->GetLabel(), label->GetLabel()) << "the box keeps its own text";
    ASSERT_TRUE(guitest::WaitForPaint(box));

    guitest::Click(box);
    // The expected value is derived from the one before the click, so the test does not depend on
    // the default of the record.
    EXPECT_EQ(ValueOf<DtRotate180>(),
              before == PdRotate180_e::kTrue ? PdRotate180_e::kFalse : PdRotate180_e::kTrue);
    EXPECT_EQ(box->GetValue(), ValueOf<DtRotate180>() == PdRotate180_e::kTrue);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(),
              static_cast<PdDataTrait const*>(&Record().Member<DtRotate180>()));

    // A click on the label has to act like one on the box, which brings the record back to its
    // first value.
    guitest::Click(label);
    EXPECT_EQ(ValueOf<DtRotate180>(), before);
    EXPECT_EQ(box->GetValue(), before == PdRotate180_e::kTrue);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "the step of the same setting was replaced";
}

TEST_F(BoundCheckBox, ARuleChangeShowsInTheOtherBoxWithoutAnEvent) {
    // Turning the N-to-1 order over turns the face-up output over with it.
    PdCcCheckBox* const order = NewBox(wxPoint(10, 10));
    PdCcCheckBox* const faceUp = NewBox(wxPoint(10, 50));
    order->BindToSetting(Record().Member<DtNTo1>(), &app, nullptr);
    faceUp->BindToSetting(Record().Member<DtFaceUp>(), &app, nullptr);
    EXPECT_EQ(order->GetLabel(), app.LocalizeFeature(gc_dfNTo1.labelId)) << "labels itself";
    // Counts on the box that is not clicked: it must follow the record silently, or its own
    // handler would write the setting as a second user change.
    std::shared_ptr<int> const faceUpEvents = CountEvents(*faceUp, wxEVT_CHECKBOX);
    PdFaceUp_e const faceUpBefore = ValueOf<DtFaceUp>();
    ASSERT_TRUE(guitest::WaitForPaint(order));

    guitest::Click(order);
    // Stops the test if the rule did not act, because the checks below would then pass without
    // proving anything.
    ASSERT_NE(ValueOf<DtFaceUp>(), faceUpBefore);
    EXPECT_EQ(faceUp->GetValue(), ValueOf<DtFaceUp>() == PdFaceUp_e::kTrue);
    EXPECT_EQ(*faceUpEvents, 0);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u) << "the rule's change made no step of its own";
}

TEST_F(BoundCheckBox, ARefusedValueComesBackFromTheRecord) {
    // The rules keep the orientation of the default paper.
    PdCcCheckBox* const box = NewBox(wxPoint(10, 10));
    box->BindToSetting(Record().Member<DtOrientation>(), &app, nullptr);
    ASSERT_TRUE(guitest::WaitForPaint(box));
    // The click turns the box over before the binding writes the setting. Finding the earlier
    // state again shows that it was set back.
    bool const shown = box->GetValue();
    guitest::Click(box);
    EXPECT_EQ(box->GetValue(), shown) << "the record's value came back";
    EXPECT_EQ(box->GetValue(), ValueOf<DtOrientation>() == 1);
}

TEST_F(BoundCheckBox, AHandlerBoundBeforeTheBindingRunsAfterIt) {
    PdCcCheckBox* const box = NewBox(wxPoint(10, 10));
    // The handler holds its own share of the vector, so the vector lives as long as either the
    // handler or the test needs it.
    auto seen = std::make_shared<std::vector<unsigned long>>();
    PdCoreData* const record = &Record();
    // This handler is added first but placed at the back, while the binding connects at the front.
    // The order of running thus comes from the place asked for, not from the order of adding.
    TvCcOrderedHandlers::Add(
        *box, wxEVT_CHECKBOX,
        [seen, record](wxEvent& event) {
            seen->push_back(record->Member<DtRotate180>().Val());
            event.Skip();
        },
        TvCcOrderedHandlers::kBack);
    box->BindToSetting(Record().Member<DtRotate180>(), &app, nullptr);
    PdRotate180_e const before = ValueOf<DtRotate180>();
    ASSERT_TRUE(guitest::WaitForPaint(box));
    guitest::Click(box);
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_NE(seen->front(), PdNumberOf(before)) << "the binding had set the record already";
}

TEST_F(BoundCheckBox, WithoutApplicationTheBoxIsInert) {
    PdCcCheckBox* const box = NewBox(wxPoint(10, 10));
    // With no application, neither the label text nor a listener is set up, and the click below
    // reaches only the control itself.
    box->BindToSetting(Record().Member<DtRotate180>(), nullptr, nullptr);
    PdRotate180_e const before = ValueOf<DtRotate180>();
    EXPECT_EQ(box->GetLabel(), "box");
    EXPECT_EQ(ListenersOf(box), 0u);
    ASSERT_TRUE(guitest::WaitForPaint(box));
    guitest::Click(box);
    EXPECT_TRUE(box->GetValue() != (before == PdRotate180_e::kTrue)) << "the box itself toggles";
    EXPECT_EQ(ValueOf<DtRotate180>(), before);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(BoundCheckBox, TheRulesHideAndDisableTheBoxWithItsLabel) {
    // The default record hides the PDF trim box setting and disables the orientation.
    PdCcCheckBox* const hidden = NewBox(wxPoint(10, 10));
    wxStaticText* const hiddenLabel = NewLabel(wxPoint(10, 50));
    hidden->BindToSetting(Record().Member<DtTrimUsePdfTrimBox>(), &app, hiddenLabel);
    PdCcCheckBox* const disabled = NewBox(wxPoint(10, 90));
    wxStaticText* const disabledLabel = NewLabel(wxPoint(10, 130));
    disabled->BindToSetting(Record().Member<DtOrientation>(), &app, disabledLabel);
    // Binding alone does not apply the rules to visibility or enabling; that happens in
    // RefreshControl below.
    EXPECT_TRUE(hidden->IsShown());
    EXPECT_TRUE(disabled->IsEnabled());
    app.RefreshControl(static_cast<wxWindow*>(hidden));
    app.RefreshControl(static_cast<wxWindow*>(disabled));
    EXPECT_FALSE(hidden->IsShown());
    EXPECT_FALSE(hiddenLabel->IsShown());
    EXPECT_TRUE(disabled->IsShown());
    EXPECT_FALSE(disabled->IsEnabled());
    EXPECT_FALSE(disabledLabel->IsEnabled());
}

TEST_F(BoundCheckBox, ADestroyedBoxLeavesNoListenerBehind) {
    PdCcCheckBox* const box = NewBox(wxPoint(10, 10));
    box->BindToSetting(Record().Member<DtRotate180>(), &app, nullptr);
    EXPECT_EQ(ListenersOf(box), 1u);
    // Taken after the binding, so the difference of one is the box's own entry.
    std::size_t const registered = app.GetCoreDataListenerEntries().size();
    box->Destroy();
    EXPECT_EQ(app.GetCoreDataListenerEntries().size(), registered - 1);
    // The setting changes once more with the box gone; the dispatch must get through without
    // calling it.
    app.SetValueWithUndo<DtRotate180>(PdRotate180_e::kTrue);
}

TEST_F(BoundCheckBox, ABoxDestroyedWithinADispatchIsNotCalledAfterwards) {
    // A listener registered before the box destroys it while its setting is announced.
    PdCcCheckBox* const box = NewBox(wxPoint(10, 10));
    auto log = std::make_shared<std::vector<unsigned>>();
    // Destroys the window at the first value change it hears of and then clears its pointer, so a
    // later announcement cannot destroy it twice.
    struct Killer final : CoreDataListener {
        wxWindow* window;
        explicit Killer(wxWindow* w) : window(w) {}
        void GetTargetObjects(std::list<void const*>&) const override {}
        void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
            if (flags.Get() == kCoreDataValueChanged && window != nullptr) {
                window->Destroy();
                window = nullptr;
            }
        }
    };
    // The order of registration matters: the killer comes first, the box second and the probe
    // last. The box's entry disappears in the middle of the dispatch, and the probe shows whether
    // the entries behind it are still reached.
    app.AddCoreDataListener(Record().Member<DtRotate180>(),
                            TvSharedPointer<CoreDataListener>(new Killer(box)));
    box->BindToSetting(Record().Member<DtRotate180>(), &app, nullptr);
    app.AddCoreDataListener(Record().Member<DtRotate180>(),
                            TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
    app.SetValueWithUndo<DtRotate180>(PdRotate180_e::kTrue);
    // Exactly one call is expected: none would mean that the dispatch stopped at the removed
    // entry, two that an entry was visited again.
    EXPECT_EQ(std::count(log->begin(), log->end(), kCoreDataValueChanged), 1)
        << "the dispatch went on past the destroyed box";
}

TEST_F(BoundCheckBox, MadeByTheLayoutLoader) {
    guitest::MemoryResources resources;
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxPanel\" name=\"CHECKS\">"
        "<object class=\"wxCheckBox\" name=\"LAYOUT_CHK_DUPLEX\" subclass=\"PdCcCheckBox\">"
        "<label>x</label></object>"
        "<object class=\"wxBitmapButton\" name=\"MAIN_BTN_LAYOUT\" subclass=\"PdCcBitmapButton\"/>"
        "</object>"));
    wxPanel* const panel = wxXmlResource::Get()->LoadPanel(Panel(), "CHECKS");
    ASSERT_NE(panel, nullptr);
    // The cast gives null if the loader made a plain wxCheckBox instead of the class named as
    // subclass.
    auto* box = dynamic_cast<PdCcCheckBox*>(wxWindow::FindWindowByName("LAYOUT_CHK_DUPLEX", panel));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(dynamic_cast<PdCcBitmapButton*>(wxWindow::FindWindowByName("MAIN_BTN_LAYOUT", panel)),
              nullptr);
    box->BindToSetting(Record().Member<DtDuplex>(), &app, nullptr);
    EXPECT_EQ(box->GetValue(), ValueOf<DtDuplex>() == PdDuplex_e::kTrue);
}

}  // namespace
