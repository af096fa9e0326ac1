// The Perfect binding panel in the real main dialog: its button follows the binder and the six
// watched settings.

#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/perfect_binding/perfect_binding_panel.h"

namespace {

class PerfectBindingPanelInMainDialogTest : public MainDialogTest {};

TEST_F(PerfectBindingPanelInMainDialogTest, ThePerfectBindingButtonShowsOnlyWithABinder) {
    struct Case {
        unsigned int flags;
        bool binder;
        bool shown;
    };
    // Each from a shown button: a bare value change leaves it; 2048 alone hides; otherwise the
    // binder decides.
    Case const kCases[] = {
        {kCoreDataValueChanged, false, true},
        {kCoreDataHidden, true, false},
        {kCoreDataHidden | kCoreDataShown, true, true},
        {kCoreDataHidden | kCoreDataOptionsShown, true, true},
        {kCoreDataShown, false, false},
        {kCoreDataEnabled | kCoreDataValueChanged, true, true},
        {kCoreDataEnabled, false, false},
    };
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kPerfectBinding);
    ASSERT_NE(entry, nullptr);
    auto* const panel = dynamic_cast<PerfectBindingPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    EXPECT_FALSE(entry->Button()->IsShown()) << "no binder installed from the start";
    PdInstallableOptions& options = app.GetInstallableOptions();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.flags);
        options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
        panel->UpdatePanelVisibility(PdUpdateFlags(kCoreDataShown));
        ASSERT_TRUE(entry->Button()->IsShown());
        options.Member<DtBinder>().Set(c.binder ? PdBinder_e::kCV_PB10 : PdBinder_e::kNone);
        panel->UpdatePanelVisibility(PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(entry->Button()->IsShown(), c.shown);
    }
}

}  // namespace
