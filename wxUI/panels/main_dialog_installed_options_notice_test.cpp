// The main dialog's word on kept choices that the stored installed options no longer allow.

#include <wx/generic/statbmpg.h>
#include <wx/statline.h>

#include <string>

#include "app/installed_options_notice.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/testing/screen_size.h"

namespace {

constexpr PdLanguage_e kNoticeLanguages[] = {
    PdLanguage_USEnglish, PdLanguage_French,
    PdLanguage_Italian,   PdLanguage_German,
    PdLanguage_Spanish,   PdLanguage_SimplifiedChinese,
    PdLanguage_Korean,    PdLanguage_TraditionalChinese,
    PdLanguage_Japanese,
};

PdCoreData KeptWithBindingAndStaples() {
    PdCoreData kept = PdGetCoreDefaults();
    kept.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
    kept.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    return kept;
}

// A kept record with perfect binding and two staples, opened on a 1024x768 screen without the
// binder and the stapler: at the top of the page area, under the tool bar, the sign of a rule's
// change and the notice stand where the page's rows begin, its heading and a line for each
// change whole in each of the nine languages, none wrapped; the page keeps the room it has
// without them. With the accessories, no notice.
TEST_F(MainDialogTest, AKeptChoiceTheInstalledOptionsForbidIsSaidAtTheTopOfThePage) {
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    for (PdLanguage_e const language : kNoticeLanguages) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        app.ChangeLanguage(language);
        app.GetInstallableOptions().Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
        app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
        PdCoreData const kept = KeptWithBindingAndStaples();
        app.MergeCoreData(nullptr, &kept, kMergeCoreDataAll);
        MainDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->FindWindow("MAIN_LBL_INSTALLEDOPTIONS"), nullptr) << "all allowed";
        wxSize const pageWithoutNotice = dialog->GetClientPanel()->GetSize();
        ui.DestroyMainDialog();
        guitest::WaitForIdle();

        app.GetInstallableOptions().Member<DtBinder>().Set(PdBinder_e::kNone);
        app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kNone);
        app.MergeCoreData(nullptr, &kept, kMergeCoreDataAll);
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* const notice =
            wxDynamicCast(dialog->FindWindow("MAIN_LBL_INSTALLEDOPTIONS"), wxStaticText);
        auto* const sign =
            wxDynamicCast(dialog->FindWindow("MAIN_IMG_INSTALLEDOPTIONS"), wxGenericStaticBitmap);
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(sign, nullptr);
        EXPECT_TRUE(notice->IsShownOnScreen());
        EXPECT_TRUE(sign->IsShownOnScreen());
        EXPECT_EQ(notice->GetLabel(), PdInstalledOptionsNotice(app));
        EXPECT_EQ(notice->GetLabel().Freq('\n'), 2) << "the heading and two lines, none wrapped";

        wxRect const text = notice->GetScreenRect();
        wxRect const icon = sign->GetScreenRect();
        wxRect const page = dialog->GetClientPanel()->GetScreenRect();
        wxRect const toolBarLine = dialog->FindWindow("MAIN_STATICLINE_TOOLS")->GetScreenRect();
        wxWindow* const load = dialog->FindWindow("MAIN_BTN_LOAD");
        ASSERT_NE(load, nullptr);
        EXPECT_GT(icon.GetTop(), toolBarLine.GetBottom()) << "under the tool bar";
        EXPECT_LT(text.GetBottom(), page.GetTop()) << "above the page";
        EXPECT_EQ(icon.GetLeft(), load->GetScreenRect().GetLeft()) << "where the rows begin";
        EXPECT_LT(icon.GetRight(), text.GetLeft()) << "the sign before the text";
        EXPECT_EQ(icon.GetTop(), text.GetTop());
        EXPECT_EQ(notice->GetSize(), notice->GetBestSize()) << "whole";
        wxRect const client(dialog->ClientToScreen(wxPoint(0, 0)), dialog->GetClientSize());
        EXPECT_TRUE(client.Contains(text)) << "inside the window";
        EXPECT_EQ(dialog->GetClientPanel()->GetSize(), pageWithoutNotice)
            << "the window grows by the notice";
        guitest::SaveScreenshot("installed-options-notice-" + std::to_string(language), dialog);
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

// The notice stays while the user goes from page to page, until the window closes.
TEST_F(MainDialogTest, TheInstalledOptionsNoticeStaysOnEveryPage) {
    PdCoreData const kept = KeptWithBindingAndStaples();
    app.MergeCoreData(nullptr, &kept, kMergeCoreDataAll);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    wxWindow* const notice = dialog->FindWindow("MAIN_LBL_INSTALLEDOPTIONS");
    ASSERT_NE(notice, nullptr);
    wxRect const place = notice->GetScreenRect();
    for (wchar_t const* name : {PdPanelName::kLayout, PdPanelName::kFinishing}) {
        ASSERT_TRUE(PdOpenPanelByClick(dialog, name));
        EXPECT_TRUE(notice->IsShownOnScreen());
        EXPECT_EQ(notice->GetScreenRect(), place);
    }
}

}  // namespace
