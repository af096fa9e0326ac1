// The binding default after an orientation pick on the General page: in plug-in mode the user
// area shows the orientation as a radio group, and a real click sets the binding the record then
// calls for in the orientation's own undo step.

#include <wx/sizer.h>

#include "core/constraints/binding_default.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/static_text.h"
#include "wxUI/panels/general/generic_panel_fixture.h"

namespace {

class GenericPanelOrientation : public GenericPanelFixture {
protected:
    // The orientation's radio group in the user area, as the area placed it; the only radio
    // group of the default features.
    static PdCcRadioPanel* FindOrientationGroup(GenericPanel* general) {
        for (wxWindow* child : general->GetCustomControlsPanel()->GetChildren())
            if (auto* const group = dynamic_cast<PdCcRadioPanel*>(child)) return group;
        return nullptr;
    }
    static PdCcRadioButton* Button(wxWindow* group, PdOrientation_e orientation) {
        for (wxWindow* child : group->GetChildren()) {
            auto* const button = dynamic_cast<PdCcRadioButton*>(child);
            if (button != nullptr && button->GetOptionValue() == orientation) return button;
        }
        return nullptr;
    }
    // Letter with the given binding: landscape calls for the top edge.
    void Hold(PdBinding_e binding) {
        PdCoreData& record = app.GetCoreData();
        record.Member<DtOrientation>().Set(PdOrientation_e::kPort);
        record.Member<DtBinding>().Set(binding);
        app.ClearUndoSteps();
    }
};

TEST_F(GenericPanelOrientation, OutsidePlugInModeTheOrientationIsText) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(FindOrientationGroup(general), nullptr);
    PanelControlData const data = PdSizedCopy(general->BindFeature(
        PdFeatureIdOf<DtOrientation>(), general->GetCustomControlsPanel(), {}));
    EXPECT_NE(dynamic_cast<PdCcStaticText*>(data.control), nullptr);
    for (wxSizerItem* item : data.extraItems) delete item;
}

TEST_F(GenericPanelOrientation, AClickedOrientationBringsTheBindingDefaultInOneUndoStep) {
    app.SetLaunchFlags(kLaunchVask);
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    PdCcRadioPanel* const group = FindOrientationGroup(general);
    ASSERT_NE(group, nullptr) << "plug-in mode: radio buttons";
    EXPECT_EQ(group->GetMinSize().x, 200);
    PdCcRadioButton* const landscape = Button(group, PdOrientation_e::kLand);
    ASSERT_NE(landscape, nullptr);

    Hold(PdBinding_e::kLeft);
    PdCoreData expected = app.GetCoreData();
    expected.Member<DtOrientation>().Set(PdOrientation_e::kLand);
    PdBinding_e const binding = PdGetBindingDefault(expected);
    ASSERT_NE(binding, PdBinding_e::kLeft) << "the record must call for another edge";
    ASSERT_NE(binding, PdEnumOfNumber<PdBinding_e>(3));

    guitest::Click(landscape);
    ASSERT_TRUE(guitest::WaitUntil([&] {
        return app.GetCoreData().Member<DtOrientation>().Enum() == PdOrientation_e::kLand;
    })) << "a real click picks the orientation";
    EXPECT_EQ(app.GetCoreData().Member<DtBinding>().Enum(), binding);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u) << "one step for both";
    PdCoreData const& before = app.GetUndoSteps().back().snapshot;
    EXPECT_EQ(before.Member<DtOrientation>().Enum(), PdOrientation_e::kPort);
    EXPECT_EQ(before.Member<DtBinding>().Enum(), PdBinding_e::kLeft) << "its undo reverts both";
}

TEST_F(GenericPanelOrientation, ABindingThatIsAlreadyTheDefaultStays) {
    app.SetLaunchFlags(kLaunchVask);
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    PdCcRadioPanel* const group = FindOrientationGroup(general);
    ASSERT_NE(group, nullptr);
    PdCcRadioButton* const landscape = Button(group, PdOrientation_e::kLand);
    PdCcRadioButton* const portrait = Button(group, PdOrientation_e::kPort);
    ASSERT_NE(landscape, nullptr);
    ASSERT_NE(portrait, nullptr);

    Hold(PdBinding_e::kTop);
    guitest::Click(landscape);
    ASSERT_TRUE(guitest::WaitUntil([&] {
        return app.GetCoreData().Member<DtOrientation>().Enum() == PdOrientation_e::kLand;
    }));
    EXPECT_EQ(app.GetCoreData().Member<DtBinding>().Enum(), PdBinding_e::kTop);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_TRUE(app.GetUndoSteps().back().changed.empty()) << "nothing merged into the step";

    // Back to portrait: the top edge gives way to a side, again in the pick's step.
    guitest::Click(portrait);
    ASSERT_TRUE(guitest::WaitUntil([&] {
        return app.GetCoreData().Member<DtOrientation>().Enum() == PdOrientation_e::kPort;
    }));
    EXPECT_NE(app.GetCoreData().Member<DtBinding>().Enum(), PdBinding_e::kTop);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u) << "picks of one setting in a row share a step";
    PdCoreData const& before = app.GetUndoSteps().back().snapshot;
    EXPECT_EQ(before.Member<DtOrientation>().Enum(), PdOrientation_e::kPort);
    EXPECT_EQ(before.Member<DtBinding>().Enum(), PdBinding_e::kTop);
}

}  // namespace
