// Showing a panel is no change of the user's: a fresh window keeps the record as it was and has
// nothing to undo after every panel was shown, also where a value lies outside its range.

#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/panels/main_dialog_fixture.h"

namespace {

class MainDialogFirstDisplayTest : public MainDialogTest {
protected:
    // The settings whose value differs from `before`'s, by name.
    std::vector<std::string> ChangedSettings(PdCoreData const& before) {
        std::vector<std::string> changed;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers())
            if (!PdMemberValuesEqual(before, app.GetCoreData(), member))
                changed.emplace_back(member.name);
        return changed;
    }
};

template <typename Dt>
void PastItsMaximum(PdCoreData& record) {
    record.Member<Dt>().SetVal(PdGetFeature<Dt>().maximum + 1);
}

TEST_F(MainDialogFirstDisplayTest, ShowingEveryPanelChangesNothingAndLeavesNoUndoStep) {
    struct Case {
        char const* name;
        void (*prepare)(PdCoreData& record);
    };
    Case const kCases[] = {
        {"the defaults", [](PdCoreData&) {}},
        {"tab heights past their maximum",
         [](PdCoreData& record) {
             PastItsMaximum<DtTab1Height>(record);
             PastItsMaximum<DtTab2Height>(record);
         }},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.GetCoreData() = PdGetCoreDefaults();
        app.ClearUndoSteps();
        // A user name still at its default becomes the user's own as the user's change, with its
        // undo step, where the Authentication panel is first shown; one given before stays.
        PdBoundSetting::Of<DtUserAuthenticationUserName>().SetText(app, "someone");
        app.ClearUndoSteps();
        c.prepare(app.GetCoreData());
        PdCoreData const before = app.GetCoreData();
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
            if (entry.bHidden) continue;
            ASSERT_TRUE(dialog->SelectPanel(&entry)) << entry.className;
            guitest::WaitForIdle();
            EXPECT_TRUE(app.GetUndoSteps().empty()) << entry.className;
            EXPECT_EQ(ChangedSettings(before), std::vector<std::string>{}) << entry.className;
        }
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

}  // namespace
