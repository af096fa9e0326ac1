// The Cover and Perfect binding panels in the real main dialog: the Perfect binding button
// follows the binder and the six watched settings, and both pages as the user meets them.

#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/perfect_binding/perfect_binding_panel.h"

namespace {

class CoverPanelsInMainDialogTest : public MainDialogTest {};

TEST_F(CoverPanelsInMainDialogTest, ThePerfectBindingButtonShowsOnlyWithABinder) {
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
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry("PerfectBindingPanel");
    ASSERT_NE(entry, nullptr);
    auto* const panel = dynamic_cast<PerfectBindingPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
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

TEST_F(CoverPanelsInMainDialogTest, BothPagesAsTheUserMeetsThemInTwoLanguages) {
    struct Case {
        char const* panel;
        bool binderOnly;  // the Cover panel then keeps its perfect-binding group
        char const* screenshot;
    };
    Case const kCases[] = {
        {"CoverPanel", true, "cover-dialog"},
        {"CoverPanel", false, "cover-dialog-with-inserter"},
        {"PerfectBindingPanel", false, "perfect-binding-dialog"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.screenshot);
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
        options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20_MB10);
        if (!c.binderOnly) {
            options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
            options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
            options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
        }
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(c.panel);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
        ASSERT_TRUE(dialog->SelectPanel(entry));
        EXPECT_TRUE(entry->initialized);
        Base4Panels* const panel = entry->Panel();
        if (auto* cover = dynamic_cast<CoverPanel*>(panel)) {
            EXPECT_EQ(cover->IsPerfectBindingHidden(), !c.binderOnly);
        }
        for (auto const& [language, suffix] :
             {std::pair{PdLanguage_USEnglish, "-en"}, std::pair{PdLanguage_German, "-de"}}) {
            app.ChangeLanguage(language);
            dialog->Layout();
            guitest::WaitForIdle();
            guitest::SaveScreenshot(std::string(c.screenshot) + suffix, dialog);
        }
        app.ChangeLanguage(PdLanguage_USEnglish);
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

}  // namespace
