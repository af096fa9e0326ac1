// The Authentication page in the real main dialog, as the user meets it: the enhanced server's
// stored answer taken up with its field rows, in English and German.

#include <array>
#include <cstring>
#include <utility>

#include "core/model/relay_server_settings.h"
#include "device/vorapi_custom_screen.h"
#include "wxUI/panels/authentication/authentication_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

// Prepares both things the page compares when it opens, the stored answer and the settings,
// because a mismatch would make it drop the answer and show no field rows.
class AuthenticationInMainDialogTest : public MainDialogTest {
protected:
    // An answer of the enhanced server with a text, a masked text, a number and a toggle.
    void StoreRelayServerAnswer() {
        std::vector<PdAuthServerControl> controls(4, PdAuthServerControl{});
        char const* const labels[] = {"Card number", "PIN", "Department", "Colour"};
        for (std::size_t k = 0; k < controls.size(); ++k) {
            std::strncpy(controls[k].displayName, labels[k], sizeof controls[k].displayName - 1);
            // strncpy pads with zeros up to 16 bytes, and the longest label, "Card number", has 11
            // characters, so each id ends in a terminator.
            std::strncpy(controls[k].id, labels[k], 16);
        }
        controls[0].type = PdAuthControlType_Text;
        controls[0].value[CertFlexFieldLayout::kStringMax] = 20;
        controls[0].SetTextValue("0042");
        controls[1].type = PdAuthControlType_Text;
        // Both string fields share the text type; this flag in the value bytes is what makes the
        // second one masked.
        controls[1].value[CertFlexFieldLayout::kStringDisplayFlag] = 1;
        controls[1].value[CertFlexFieldLayout::kStringMax] = 8;
        controls[2].type = PdAuthControlType_Number;
        controls[2].SetNumber(7);
        controls[3].type = PdAuthControlType_Toggle;
        // The toggle's two captions lie inside its value bytes at fixed offsets, hence the cast to
        // char.
        std::strcpy(
            reinterpret_cast<char*>(controls[3].value + CertFlexFieldLayout::kToggleTrueName),
            "On");
        std::strcpy(
            reinterpret_cast<char*>(controls[3].value + CertFlexFieldLayout::kToggleFalseName),
            "Off");
        // The block is edited in place through a reference, so the save must follow the last
        // setter; an earlier save would store an incomplete answer.
        PdAuthServerInfo& answer = app.GetAuthScreenBlock();
        answer.SetAuthenticationType(4);
        answer.SetScreenId("SCR");
        answer.SetControls(controls);
        app.SaveUserAuthenticationSettings();
        // The stored answer has to match the record, so the record names the enhanced server and
        // gets the same four controls in encoded form.
        PdCoreData& record = app.GetCoreData();
        record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
        record.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
        ASSERT_TRUE(PdEncodeRelayServerSettings(
            controls, record.Member<DtRelayServerSettings>().Data(), DtRelayServerSettings::kSize));
        app.GetPreferences().keyChain.SetVal(1);
    }
};

TEST_F(AuthenticationInMainDialogTest, ThePageAsTheUserMeetsItInTwoLanguages) {
    // Must come before Open, since the panel looks for a stored answer only while it initialises.
    StoreRelayServerAnswer();
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kAuthentication);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    auto* const panel = dynamic_cast<AuthenticationPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "a panel of its own, no stand-in";
    for (auto const& [language, name] :
         {std::pair{PdLanguage_USEnglish, "authentication-dialog-en"},
          std::pair{PdLanguage_German, "authentication-dialog-de"}}) {
        // With the enhanced server set, a language change makes the panel gather again; if that
        // fails, the rows built from the stored answer stay.
        app.ChangeLanguage(language);
        // Translated labels differ in length, so positions are measured only after a new layout
        // and once pending events are done.
        dialog->Layout();
        guitest::WaitForIdle();
        for (unsigned long index = 0; index < 4; ++index) {
            wxWindow* const row = wxWindow::FindWindowByName(
                AuthenticationPanel::GetDeviceFieldControlName(index, false), panel);
            ASSERT_NE(row, nullptr) << index;
            EXPECT_TRUE(row->IsShownOnScreen()) << index;
            // Every row lies inside the page.
            wxRect const inside = panel->GetScreenRect();
            EXPECT_TRUE(inside.Contains(row->GetScreenRect())) << index;
        }
        ASSERT_TRUE(guitest::WaitForPaint(panel));
        guitest::SaveScreenshot(name, dialog);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
