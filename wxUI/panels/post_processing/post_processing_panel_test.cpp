#include "wxUI/binding/post_processing_bindings.h"

#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

#include "core/model/feature_id.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

enum class Kind { kChoice, kCheckBox, kSpin };

struct Row {
    unsigned long featureId;
    char const* layoutName;
    Kind kind;
};

// The panel's table: id, the control's layout name, its kind.
Row const kRows[] = {
    {407, "POSTPROCESSING_CH_DATESTAMP", Kind::kChoice},
    {408, "POSTPROCESSING_CH_DATESTYLE", Kind::kChoice},
    {409, "POSTPROCESSING_CH_TIMESTYLE", Kind::kChoice},
    {410, "POSTPROCESSING_CH_DATEPOSITION", Kind::kChoice},
    {411, "POSTPROCESSING_CH_DATEFONT", Kind::kChoice},
    {412, "POSTPROCESSING_CHK_DATEPRINTONOUTSIDE", Kind::kCheckBox},
    {413, "POSTPROCESSING_CH_DATECOLOR", Kind::kChoice},
    {414, "POSTPROCESSING_CH_PAGENUMBERINGMODE", Kind::kChoice},
    {415, "POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE", Kind::kSpin},
    {416, "POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER", Kind::kSpin},
    {417, "POSTPROCESSING_CH_PAGENUMBERINGSTYLE", Kind::kChoice},
    {418, "POSTPROCESSING_CH_PAGENUMBERINGPOSITION", Kind::kChoice},
    {419, "POSTPROCESSING_CH_PAGENUMBERINGFONT", Kind::kChoice},
    {420, "POSTPROCESSING_CHK_PAGENUMBERINGPRINTONOUTSIDE", Kind::kCheckBox},
    {421, "POSTPROCESSING_CH_PAGENUMBERINGCOLOR", Kind::kChoice},
    {422, "POSTPROCESSING_CH_SETNUMBERINGMODE", Kind::kChoice},
    {423, "POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER", Kind::kSpin},
    {424, "POSTPROCESSING_CH_SETNUMBERINGSTYLE", Kind::kChoice},
    {425, "POSTPROCESSING_CH_SETNUMBERINGPOSITION", Kind::kChoice},
    {426, "POSTPROCESSING_CH_SETNUMBERINGFONTSIZE", Kind::kChoice},
    {427, "POSTPROCESSING_CHK_SETNUMBERINGPRINTONOUTSIDE", Kind::kCheckBox},
    {428, "POSTPROCESSING_CH_SETNUMBERINGCOLOR", Kind::kChoice},
};

class PostProcessingBindings : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        static bool const s_loaded = [] {
            wxXmlResource::Get()->AddHandler(new TvCcSpinCtrlXmlHandler);
            PdInitPanelTestResources();
            InitMainLayoutResources();
            return true;
        }();
        (void)s_loaded;
        // Every part of the panel in use, so that the rules leave each control enabled: the
        // three stamps on, printed outside a ring binding.
        Record().Member<DtDateStamp>().Set(PdDateStamp_e::kFrontOnly);
        Record().Member<DtPageNumberingMode>().Set(PdPageNumberingMode_e::kAllPages);
        Record().Member<DtSetNumberingMode>().Set(PdSetNumberingMode_e::kStampFor1stPage);
        Record().Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
        // Tall enough for the whole panel.
        ASSERT_TRUE(guitest::ShowAt(Frame(), wxRect(40, 40, 700, 1100)));
        m_panel = new PdHostedTestPanel(&app, "POSTPROCESSING");
        ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(m_panel, Panel(), "PostProcessingPanel"));
        m_panel->SetSize(Panel()->GetClientSize());
        m_panel->Layout();
    }
    PdCoreDataMember const& MemberOf(Row const& row) const {
        return *PdFindFeatureMember(row.featureId);
    }
    unsigned long long Stored(Row const& row) {
        return PdBoundSetting::Record(MemberOf(row)).GetNumber(app);
    }
    wxString LabelText(Row const& row) const {
        return app.LocalizeFeature(PdBoundSetting::Record(MemberOf(row)).GetLabelId());
    }
    // The value the control shows.
    static unsigned long long Shown(wxWindow* control, Kind kind) {
        switch (kind) {
            case Kind::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                return choice->GetItemValue(static_cast<unsigned>(choice->GetSelection()));
            }
            case Kind::kCheckBox:
                return static_cast<PdCcCheckBox*>(control)->GetValue() ? 1 : 0;
            case Kind::kSpin:
                return static_cast<unsigned long long>(
                    static_cast<PdCcSpinCtrl*>(control)->GetValue());
        }
        return 0;
    }
    // Types the number into the spin control's field and confirms it.
    static void TypeNumber(PdCcSpinCtrl* spin, char const* number) {
        guitest::Click(spin->GetTextCtrl());
        EXPECT_TRUE(guitest::WaitUntil([spin] { return spin->GetTextCtrl()->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(number);
        guitest::PressKey(WXK_RETURN);
    }
    std::vector<PanelControlData> BindAll() {
        std::vector<PanelControlData> bound;
        for (unsigned long id : PdPostProcessingFeatureIds())
            bound.push_back(PdBindPostProcessingFeature(m_panel, id, nullptr));
        m_panel->Layout();
        return bound;
    }

    PdHostedTestPanel* m_panel = nullptr;
};

TEST_F(PostProcessingBindings, ThePanelListsTheTablesIdsInRecordOrder) {
    std::vector<unsigned long> const ids(PdPostProcessingFeatureIds().begin(),
                                         PdPostProcessingFeatureIds().end());
    ASSERT_EQ(ids.size(), std::size(kRows));
    for (std::size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], kRows[k].featureId);
}

TEST_F(PostProcessingBindings, EachBindingShowsTheRecordAndSetsTheUsersChangeWithOneUndoStep) {
    std::vector<PanelControlData> const bound = BindAll();
    ASSERT_TRUE(guitest::WaitForPaint(m_panel));
    guitest::SaveScreenshot("post-processing-bound", m_panel);
    for (std::size_t k = 0; k < std::size(kRows); ++k) {
        Row const& row = kRows[k];
        SCOPED_TRACE(row.layoutName);
        PanelControlData const& data = bound[k];
        ASSERT_EQ(data.control, wxWindow::FindWindowByName(row.layoutName, m_panel));
        EXPECT_EQ(data.bindable, dynamic_cast<PdCcBindable*>(data.control));
        if (row.kind == Kind::kCheckBox) {
            EXPECT_EQ(data.label, nullptr) << "the layout has no label for a check box";
            EXPECT_EQ(static_cast<PdCcCheckBox*>(data.control)->GetLabel(), LabelText(row));
        } else {
            ASSERT_NE(data.label, nullptr);
            EXPECT_EQ(data.label->GetLabel(), LabelText(row));
        }
        EXPECT_EQ(Shown(data.control, row.kind), Stored(row));

        app.ClearUndoSteps();
        unsigned long long const before = Stored(row);
        switch (row.kind) {
            case Kind::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(data.control);
                // Never option 0, which turns a stamp off and its other controls with it.
                int const other = choice->GetSelection() == 1 ? 2 : 1;
                choice->SetSelection(other, true);
                break;
            }
            case Kind::kCheckBox:
                ASSERT_TRUE(guitest::WaitForPaint(data.control));
                guitest::Click(data.control);
                break;
            case Kind::kSpin:
                TypeNumber(static_cast<PdCcSpinCtrl*>(data.control), "37");
                break;
        }
        EXPECT_NE(Stored(row), before);
        EXPECT_EQ(Shown(data.control, row.kind), Stored(row));
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
}

TEST_F(PostProcessingBindings, UpdateFlagsActPerControlKind) {
    std::vector<PanelControlData> const bound = BindAll();
    auto* choice = static_cast<PdCcChoice*>(bound[0].control);
    auto* box = static_cast<PdCcCheckBox*>(bound[5].control);
    auto* spin = static_cast<PdCcSpinCtrl*>(bound[8].control);
    wxWindow* const spinLabel = bound[8].label;

    // The check box takes the per-option enable words as its own; shown words only whole.
    Announce(box, kCoreDataOptionsDisabled, {1});
    EXPECT_FALSE(box->IsEnabled());
    Announce(box, kCoreDataOptionsEnabled, {1});
    EXPECT_TRUE(box->IsEnabled());
    Announce(box, kCoreDataOptionsHidden, {1});
    EXPECT_TRUE(box->IsShown());
    Announce(box, kCoreDataDisabled | kCoreDataValueChanged);
    EXPECT_TRUE(box->IsEnabled()) << "a combined word changes nothing";

    // The choice acts on single option values, and on itself for the whole-control words.
    Announce(choice, kCoreDataOptionsDisabled, {2});
    EXPECT_TRUE(choice->IsValueDisabled(2));
    EXPECT_TRUE(choice->IsEnabled());
    Announce(choice, kCoreDataHidden);
    EXPECT_FALSE(choice->IsShown());
    EXPECT_FALSE(bound[0].label->IsShown());
    Announce(choice, kCoreDataShown);
    EXPECT_TRUE(choice->IsShown());
    EXPECT_TRUE(bound[0].label->IsShown());

    // The spin control ignores option words; disables and hides with its label.
    Announce(spin, kCoreDataOptionsDisabled, {1});
    Announce(spin, kCoreDataOptionsHidden, {1});
    EXPECT_TRUE(spin->IsEnabled());
    EXPECT_TRUE(spin->IsShown());
    Announce(spin, kCoreDataDisabled);
    EXPECT_FALSE(spin->IsEnabled());
    EXPECT_FALSE(spinLabel->IsEnabled());
    Announce(spin, kCoreDataHidden);
    EXPECT_FALSE(spin->IsShown());
    EXPECT_FALSE(spinLabel->IsShown());
}

TEST_F(PostProcessingBindings, ADisabledChoiceEntrySetsNothing) {
    std::vector<PanelControlData> const bound = BindAll();
    auto* choice = static_cast<PdCcChoice*>(bound[1].control);  // date style
    unsigned long long const stored = Stored(kRows[1]);
    unsigned long const refused = stored == 3 ? 4 : 3;
    Announce(choice, kCoreDataOptionsDisabled, {refused});
    app.ClearUndoSteps();
    auto log = std::make_shared<std::vector<unsigned>>();
    app.AddCoreDataListener(Record().Member<DtDateStyle>(),
                            TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
    std::shared_ptr<int> const events = CountEvents(*choice, wxEVT_CHOICE);
    choice->SetSelection(choice->FindIndexByValue(refused), true);
    EXPECT_EQ(Stored(kRows[1]), stored);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_TRUE(log->empty()) << "no dispatch";
    EXPECT_EQ(Shown(choice, Kind::kChoice), stored) << "the record's value is selected again";
    EXPECT_EQ(*events, 1) << "no second event";
}

TEST_F(PostProcessingBindings, OnAnotherParentNewControlsAreMade) {
    auto* other = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(600, 100));
    PanelControlData const choice = PdBindPostProcessingFeature(m_panel, 407, other);
    ASSERT_NE(choice.control, nullptr);
    EXPECT_EQ(choice.control->GetParent(), other);
    EXPECT_GE(choice.control->GetMinSize().x, 200);
    EXPECT_EQ(choice.label->GetLabel(), LabelText(kRows[0]));
    EXPECT_GT(static_cast<PdCcChoice*>(wxWindow::FindWindowByName(kRows[0].layoutName, m_panel))
                  ->GetSize()
                  .x,
              0)
        << "the layout's own choice stays";

    PanelControlData const box = PdBindPostProcessingFeature(m_panel, 412, other);
    ASSERT_NE(box.control, nullptr);
    EXPECT_EQ(box.label, box.control) << "the check box is its own label";
    EXPECT_EQ(static_cast<PdCcCheckBox*>(box.control)->GetLabel(), LabelText(kRows[5]));

    PanelControlData const spin = PdBindPostProcessingFeature(m_panel, 423, other);
    ASSERT_NE(spin.control, nullptr);
    ASSERT_EQ(spin.extraItems.size(), 1u) << "the unit label stands behind the control";
    EXPECT_EQ(spin.extraItems.front()->GetWindow()->GetLabel(),
              app.LocalizeFeature(static_cast<unsigned long>(-1)));
    for (wxSizerItem* item : spin.extraItems) delete item;

    // The two-spec path registers the control with the unit registry.
    PanelBindOptions<PdCcSpinCtrl> twoUnits;
    twoUnits.panel = m_panel;
    twoUnits.twoUnits = true;
    std::size_t const units = app.GetUnitControls().size();
    PanelControlData const length = BindPanelFeature(
        twoUnits, "PAGENUMBERINGSTARTPAGE", Record().Member<DtPageNumberingStartPage>(), other);
    for (wxSizerItem* item : length.extraItems) delete item;
    EXPECT_EQ(app.GetUnitControls().size(), units + 1);
}

TEST_F(PostProcessingBindings, CountersAreHeldToTheirRangeNeverWrapped) {
    struct Case {
        std::size_t row;
        char const* typed;
        unsigned long long stored;
    };
    // 70000 cut to 16 bits would be 4464, inside the set numbering's range.
    Case const kCases[] = {
        {16, "70000", gc_dfSetNumberingStartingNumber.maximum},
        {8, "123456", gc_dfPageNumberingStartPage.maximum},
        {9, "0", gc_dfPageNumberingStartingNumber.minimum},
    };
    std::vector<PanelControlData> const bound = BindAll();
    ASSERT_TRUE(guitest::WaitForPaint(m_panel));
    for (Case const& c : kCases) {
        SCOPED_TRACE(kRows[c.row].layoutName);
        TypeNumber(static_cast<PdCcSpinCtrl*>(bound[c.row].control), c.typed);
        EXPECT_EQ(Stored(kRows[c.row]), c.stored);
    }
}

TEST_F(PostProcessingBindings, AStoredCounterOutsideTheRangeShowsTheDefaultUnwritten) {
    Record().Member<DtSetNumberingStartingNumber>().Set(12000);
    Record().Member<DtPageNumberingStartPage>().Set(0);
    std::vector<PanelControlData> const bound = BindAll();
    EXPECT_EQ(static_cast<PdCcSpinCtrl*>(bound[16].control)->GetValue(),
              gc_dfSetNumberingStartingNumber.defaultValue);
    EXPECT_EQ(static_cast<PdCcSpinCtrl*>(bound[8].control)->GetValue(),
              gc_dfPageNumberingStartPage.defaultValue);
    EXPECT_EQ(Record().Member<DtSetNumberingStartingNumber>().Val(), 12000);
    EXPECT_EQ(Record().Member<DtPageNumberingStartPage>().Val(), 0u);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(PostProcessingBindings, DestroyedControlsLeaveNoListenerBehind) {
    std::size_t const registered = app.GetCoreDataListenerEntries().size();
    BindAll();
    EXPECT_GE(app.GetCoreDataListenerEntries().size(), registered + std::size(kRows));
    m_panel->Destroy();
    EXPECT_EQ(app.GetCoreDataListenerEntries().size(), registered);
    // Every setting announced once more reaches no destroyed window.
    app.SetValueWithUndo<DtDateStamp>(PdDateStamp_e::kFrontOnly);
    app.SetValueWithUndo<DtSetNumberingStartingNumber>(5);
    app.SetValueWithUndo<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kTrue);
}

TEST_F(PostProcessingBindings, UnknownIdsAndMissingPanelsBindNothing) {
    EXPECT_EQ(PdBindPostProcessingFeature(m_panel, 4, nullptr).control, nullptr);
    EXPECT_EQ(PdBindPostProcessingFeature(m_panel, 9999, nullptr).control, nullptr);
    EXPECT_EQ(PdBindPostProcessingFeature(nullptr, 407, nullptr).control, nullptr);
}

}  // namespace
