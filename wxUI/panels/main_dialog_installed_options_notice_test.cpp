// The main dialog's word on a kept choice that the stored installed options no longer allow.

#include <map>
#include <string>

#include "wxUI/panels/main_dialog_fixture.h"

namespace {

// A kept record with a perfect-binding mode opened without the binder: the window says under
// everything, in its language, which setting changed from what to what and why; the page keeps
// the room it has without the line. With the binder, or without a forbidden choice, no line.
TEST_F(MainDialogTest, AKeptChoiceTheInstalledOptionsForbidIsSaidUnderThePage) {
    struct Case {
        char const* name;
        PdBinder_e binder;
        PdPerfectBindMode_e kept;
        PdLanguage_e language;
        char const* said;  // null for no line
    };
    Case const kCases[] = {
        {"the binder installed", PdBinder_e::kCV_PB10, PdPerfectBindMode_e::k1In1Port,
         PdLanguage_USEnglish, nullptr},
        {"no binder, nothing forbidden kept", PdBinder_e::kNone, PdPerfectBindMode_e::kNone,
         PdLanguage_USEnglish, nullptr},
        {"no binder, nothing forbidden kept, in German", PdBinder_e::kNone,
         PdPerfectBindMode_e::kNone, PdLanguage_German, nullptr},
        {"no binder", PdBinder_e::kNone, PdPerfectBindMode_e::k1In1Port, PdLanguage_USEnglish,
         "Cover Print Mode: 1 in 1 (Portrait) was changed to Off: the installed options do not "
         "allow it."},
        {"no binder, in German", PdBinder_e::kNone, PdPerfectBindMode_e::k1In1Port,
         PdLanguage_German,
         "Umschlag-Druckmodus: 1 auf 1 (Hochformat) wurde in Aus geändert: Die installierten "
         "Optionen lassen es nicht zu."},
    };
    std::map<PdLanguage_e, wxSize> pageWithoutLine;
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        app.ChangeLanguage(c.language);
        app.GetInstallableOptions().Member<DtBinder>().Set(c.binder);
        PdCoreData kept = PdGetCoreDefaults();
        kept.Member<DtPerfectBindMode>().Set(c.kept);
        app.MergeCoreData(nullptr, &kept, kMergeCoreDataAll);
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* const line =
            wxDynamicCast(dialog->FindWindow("MAIN_LBL_INSTALLEDOPTIONS"), wxStaticText);
        wxSize const page = dialog->GetClientPanel()->GetSize();
        if (c.said == nullptr) {
            EXPECT_EQ(line, nullptr);
            pageWithoutLine[c.language] = page;
        } else {
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(line->IsShownOnScreen());
            wxString shown = line->GetLabel();
            shown.Replace("\n", " ");
            EXPECT_EQ(shown.utf8_string(), c.said);
            EXPECT_GE(line->GetScreenRect().GetTop(),
                      dialog->GetClientPanel()->GetScreenRect().GetBottom())
                << "under the page";
            wxRect const client(dialog->ClientToScreen(wxPoint(0, 0)), dialog->GetClientSize());
            EXPECT_TRUE(client.Contains(line->GetScreenRect())) << "inside the window";
            EXPECT_EQ(page, pageWithoutLine[c.language]) << "the window grows by the line";
            guitest::SaveScreenshot(
                "installed-options-notice-" + std::to_string(static_cast<int>(c.language)), dialog);
        }
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

}  // namespace
