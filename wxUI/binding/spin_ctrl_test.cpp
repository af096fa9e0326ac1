/*
 * Drives the bound spin control on a real frame against a real record: unit switches, typed
 * entries, out-of-range and refused numbers, update flags and rebinding on another parent. The
 * fixture builds a gutter spin with its caption and unit label under the names that the panel
 * binding finds them by, so the windows must exist before BindGutter runs. The tests set the
 * record's number, the control's value and the shown text against each other, as each can differ
 * from the others. Several also count undo steps or events, which shows whether the user or the
 * control itself made a change.
 */
#include "wxUI/binding/spin_ctrl.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_value_controls.h"

namespace {

// Converts one unit group of a feature, metric or imperial alike, to the form that the panel
// binding takes.
PdSpinUnitForm FormOf(PdRangeOptions::Group const& group) {
    return {static_cast<unsigned long>(group.unitLabelId), static_cast<int>(group.stepsPerUnit),
            static_cast<int>(group.fewestDecimals), static_cast<int>(group.mostDecimals)};
}

// The windows are held by plain pointers because their wx parents own and delete them.
class BoundSpinCtrl : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        PdInitPanelTestResources();
        app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
        // Emptied after the unit is set, so that the step counts in the tests start from zero.
        app.ClearUndoSteps();
        m_panel = new PdHostedTestPanel(&app, "LAYOUT");
        m_panel->Create(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 400));
        m_spin = new PdCcSpinCtrl;
        // The name joins the panel's "LAYOUT", the kind "SPIN" and the "GUTTER" that BindGutter
        // passes; with another name the binding would not pick this window.
        EXPECT_TRUE(m_spin->Create(m_panel, wxID_ANY, wxPoint(120, 10), wxSize(100, -1),
                                   "LAYOUT_SPIN_GUTTER"));
        // The "x" stands until the binding localises the label, so a label comparison fails if
        // that step is left out.
        m_label = new wxStaticText(m_panel, wxID_ANY, "x", wxPoint(10, 14), wxDefaultSize, 0,
                                   "LAYOUT_LBL_GUTTER");
        m_unit = new wxStaticText(m_panel, wxID_ANY, "x", wxPoint(260, 14), wxDefaultSize, 0,
                                  "LAYOUT_LBL_GUTTERUNIT");
    }
    // The gutter with both unit forms of its definition.
    PanelControlData BindGutter(wxWindow* otherParent = nullptr) {
        PanelBindOptions<PdCcSpinCtrl> options;
        options.panel = m_panel;
        options.millimetres = FormOf(gc_dfGutter.control.metric);
        options.inches = FormOf(gc_dfGutter.control.imperial);
        // With two units the control enters the application's unit registry, which is what lets it
        // follow SetMeasureUnit later.
        options.twoUnits = true;
        // Without another parent the panel's own windows are bound; with one, a new control is
        // made there and m_spin stays unbound.
        return BindPanelFeature(options, "GUTTER", Record().Member<DtGutter>(), otherParent);
    }
    wxString Shown() const { return m_spin->GetTextCtrl()->GetValue(); }

    PdHostedTestPanel* m_panel = nullptr;
    PdCcSpinCtrl* m_spin = nullptr;
    wxStaticText* m_label = nullptr;
    wxStaticText* m_unit = nullptr;
};

TEST_F(BoundSpinCtrl, ALengthFollowsTheMeasuringUnitAtOnceWithoutWriting) {
    app.SetValueWithUndo<DtGutter>(125000);  // 12.5 mm
    // The step of the set above would otherwise be met by the loop below, which accepts no step of
    // the gutter.
    app.ClearUndoSteps();
    PanelControlData const data = BindGutter();
    ASSERT_EQ(data.control, m_spin);
    EXPECT_EQ(data.label, m_label);
    EXPECT_EQ(m_label->GetLabel(), app.LocalizeFeature(gc_dfGutter.labelId));
    EXPECT_EQ(m_unit->GetLabel(), app.LocalizeFeature(gc_dfGutter.control.metric.unitLabelId));
    EXPECT_EQ(Shown(), "12.50");
    ASSERT_EQ(app.GetUnitControls().size(), 1u);
    // Counted from after the binding, so that only events raised by the unit switches would show.
    std::shared_ptr<int> const events = CountEvents(*m_spin, TVCC_EVT_SPINCTRL_CHANGED);
    PdCoreData const before = Record();

    app.SetMeasureUnit(PdMeasureUnit_e::kImperial);
    // 12.5 mm / 25.4 = 0.492 inches, shown with two decimals as 0.49. Reading that text back would
    // give about 12.45 mm, hence the check that the value is still 125000.
    EXPECT_EQ(Shown(), "0.49");
    EXPECT_EQ(m_unit->GetLabel(), app.LocalizeFeature(gc_dfGutter.control.imperial.unitLabelId));
    EXPECT_EQ(m_spin->GetValue(), 125000);
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    EXPECT_EQ(Shown(), "12.50");
    EXPECT_EQ(*events, 0);
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "the record is unchanged";
    // Steps of other settings are allowed here; traits are told apart by their address in the
    // record.
    for (auto const& step : app.GetUndoSteps())
        EXPECT_NE(&step.setting.Trait(),
                  static_cast<PdDataTrait const*>(&Record().Member<DtGutter>()));

    // Destroy deletes a child window at once, so the unit switch that follows must no longer reach
    // it.
    m_spin->Destroy();
    app.SetMeasureUnit(PdMeasureUnit_e::kImperial);
    EXPECT_TRUE(app.GetUnitControls().empty()) << "a destroyed control leaves the registry";
}

TEST_F(BoundSpinCtrl, ATypedValueIsSetWithUndoOnEnterAndOnLeaving) {
    auto* const zoom = new PdCcSpinCtrl;
    EXPECT_TRUE(
        zoom->Create(m_panel, wxID_ANY, wxPoint(120, 60), wxSize(100, -1), "LAYOUT_SPIN_ZOOM"));
    auto* const other = new wxTextCtrl(m_panel, wxID_ANY, "", wxPoint(10, 200));
    PanelBindOptions<PdCcSpinCtrl> options;
    options.panel = m_panel;
    options.millimetres = FormOf(gc_dfZoom.control.metric);
    BindPanelFeature(options, "ZOOM", Record().Member<DtZoom>(), nullptr);
    // Simulated clicks and keys go to what is on the screen, so the field has to be painted first.
    ASSERT_TRUE(guitest::WaitForPaint(zoom));
    guitest::Click(zoom->GetTextCtrl());
    // Selects the old text, so that the typed digits replace it instead of joining it.
    guitest::PressKey('A', wxMOD_CONTROL);
    guitest::TypeText("150");
    // Return runs TellRange, whose CommitText takes the text over; the change then reaches the
    // record through OnBoundEvent.
    guitest::PressKey(WXK_RETURN);
    EXPECT_EQ(Record().Member<DtZoom>().Val(), 150);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);

    // Leaving the field commits too; the same setting's step is replaced.
    guitest::PressKey('A', wxMOD_CONTROL);
    // The field kept the focus after Return, so it is typed into again without a click.
    guitest::TypeText("75");
    // The click takes the focus away, and the kill-focus handler commits 75 by the same TellRange.
    guitest::Click(other);
    EXPECT_EQ(Record().Member<DtZoom>().Val(), 75);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

TEST_F(BoundSpinCtrl, AStoredValueOutsideTheRangeShowsTheDefaultAndStays) {
    // Written straight to the record without an undo step, so a step found at the end could only
    // come from the control.
    Record().Member<DtGutter>().Set(9000000);
    BindGutter();
    EXPECT_EQ(m_spin->GetValue(), gc_dfGutter.defaultValue);
    // Also when the value is announced again, not only when the control is bound.
    app.RefreshControl(static_cast<wxWindow*>(m_spin));
    EXPECT_EQ(m_spin->GetValue(), gc_dfGutter.defaultValue);
    EXPECT_EQ(Record().Member<DtGutter>().Val(), 9000000);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(BoundSpinCtrl, OnlyWholeControlFlagsActOnItWithItsLabels) {
    BindGutter();
    // Built by hand so that each flag can be delivered directly, without a rule or a record change
    // to cause it.
    BindablePrivateDataEx const data(&app, m_spin, PdBoundSetting::Of<DtGutter>());
    // These flags speak of single options, here the one with index 0; a spin control has no
    // options, so it must ignore them.
    for (CoreDataUpdateFlags_e const flag : {kCoreDataOptionsDisabled, kCoreDataOptionsEnabled,
                                             kCoreDataOptionsShown, kCoreDataOptionsHidden}) {
        m_spin->OnBoundCoreDataUpdate(PdUpdateFlags(flag), {0}, data);
        EXPECT_TRUE(m_spin->IsEnabled()) << flag;
        EXPECT_TRUE(m_spin->IsShown()) << flag;
    }
    // The labels are siblings of the control, not children, so wx does not grey or hide them with
    // it; the binding has to.
    m_spin->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataDisabled), {}, data);
    EXPECT_FALSE(m_label->IsEnabled());
    EXPECT_FALSE(m_unit->IsEnabled());
    m_spin->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataHidden), {}, data);
    EXPECT_FALSE(m_label->IsShown());
    EXPECT_FALSE(m_unit->IsShown());
    m_spin->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataShown), {}, data);
    EXPECT_TRUE(m_unit->IsShown());

    // A rule's value arrives as flag 1.
    Record().Member<DtGutter>().Set(50000);
    // The update brings no number: the control reads 50000 (5 mm) from the record, which therefore
    // has to be set first.
    m_spin->OnBoundCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged), {}, data);
    EXPECT_EQ(m_spin->GetValue(), 50000);
}

TEST_F(BoundSpinCtrl, OnAnotherParentTheUnitLabelStandsBehindTheNewControl) {
    auto* other = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 420), wxSize(600, 60));
    PanelControlData const data = BindGutter(other);
    ASSERT_NE(data.control, nullptr);
    EXPECT_NE(data.control, m_spin);
    EXPECT_EQ(data.control->GetParent(), other);
    // Stops the test here, since front() on an empty list is undefined.
    ASSERT_EQ(data.extraItems.size(), 1u);
    wxWindow* const unit = data.extraItems.front()->GetWindow();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetLabel(), app.LocalizeFeature(gc_dfGutter.control.metric.unitLabelId));
    // The items were put in no sizer, so they are deleted here. That leaves their windows alone,
    // which belong to the parent.
    for (wxSizerItem* item : data.extraItems) delete item;
}

TEST_F(BoundSpinCtrl, ACountTakesOneUnitAndNoRegistration) {
    PdCcSpinCtrl* const copies = new PdCcSpinCtrl;
    EXPECT_TRUE(copies->Create(m_panel, wxID_ANY, wxPoint(120, 60), wxSize(100, -1),
                               "LAYOUT_SPIN_NUMCOPIES"));
    PanelBindOptions<PdCcSpinCtrl> options;
    options.panel = m_panel;
    // Only one unit form is given and twoUnits stays unset, so the unit registry remains empty.
    options.millimetres = FormOf(gc_dfNumCopies.control.metric);
    BindPanelFeature(options, "NUMCOPIES", Record().Member<DtNumCopies>(), nullptr);
    EXPECT_TRUE(app.GetUnitControls().empty());
    EXPECT_EQ(copies->GetTextCtrl()->GetValue(),
              wxString::Format("%u", static_cast<unsigned>(Record().Member<DtNumCopies>().Val())));
}

// Without a stacker or stapler the offset count keeps its default: a changed number refused
// for the installed options goes back to the record's.
TEST_F(BoundSpinCtrl, ARefusedNumberComesBackFromTheRecord) {
    // Bound without a panel: the null labels are skipped, and 0 decimals make the text a plain
    // integer.
    m_spin->BindToSetting(Record().Member<DtOffsetCopiesCount>(), &app, nullptr, nullptr, 0, 1, 0,
                          0);
    unsigned int const before = Record().Member<DtOffsetCopiesCount>().Val();
    // The second argument makes the set send the changed event, so that OnBoundEvent runs as for a
    // user's step. The record refuses the number, and the control is then shown the record's
    // again.
    m_spin->SetValue(static_cast<int>(before) + 1, true);
    EXPECT_EQ(Record().Member<DtOffsetCopiesCount>().Val(), before);
    EXPECT_EQ(m_spin->GetValue(), static_cast<int>(before));
    EXPECT_EQ(Shown(), wxString::Format("%u", before));
}

TEST_F(BoundSpinCtrl, TheSliderHandsItsScrollEventsOn) {
    auto* slider = new PdCcSlider;
    slider->Create(Panel(), wxID_ANY, 0, 0, 100, wxPoint(10, 200), wxSize(200, -1));
    auto count = std::make_shared<int>(0);
    // Shares its count with the test, which can read it whatever the lifetime of the listener.
    struct Counter final : PdCcBindable::EventListener {
        std::shared_ptr<int> n;
        explicit Counter(std::shared_ptr<int> c) : n(std::move(c)) {}
        void OnEvent(wxEvent& event) override {
            ++*n;
            event.Skip();
        }
    };
    slider->BindAllEvents(TvSharedPointer<PdCcBindable::EventListener>(new Counter(count)));
    slider->SetValue(40, true);
    // One listener hangs on nine event types, so 1 also says that a set raises just one of them.
    EXPECT_EQ(*count, 1);
}

}  // namespace
