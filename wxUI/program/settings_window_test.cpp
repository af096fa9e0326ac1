// The settings window as the program shows it for a print dialog, on a queue of the driver's PPD
// in a private cupsd: its tool bar and first page, the General page's pictures, a tray's repairs
// and their undo, the settings files, and the General page in English and Japanese. The window
// as a child of corvalith-print is tests/settings_window_cups_test.sh.

#include <cups/ppd.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/testing/setting_flags_recorder.h"
#include "core/features/localization.h"
#include "core/model/feature_id.h"
#include "core/text/settings_file.h"
#include "platform/cups_test_server.h"
#include "util/testing/temp_dir.h"
#include "wxUI/binding/choice.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/settings_file_dialogs.h"
#include "wxUI/program/settings_window_fixture.h"

namespace {

namespace fs = std::filesystem;

// The window is not opened by the fixture itself, so a test can put things in place first, as the
// save and load test does with its file dialogs. A test calls Open() before it asks for the
// General page or one of its controls.
class SettingsWindowTest : public PdSettingsQueueFixture<> {
protected:
    MainDialog* Open() { return m_window.Open(kQueue); }
    PrinterDriverApp& App() { return m_window.app; }
    GenericPanel* General() { return m_window.General(); }
    template <typename C>
    C* AreaControl(unsigned long featureId) {
        return m_window.AreaControl<C>(featureId);
    }

    // The user picks the value with the mouse wheel over the choice, one item a notch, once the
    // choice has the focus.
    static void Pick(PdCcChoice* choice, unsigned long value) {
        // The value is looked up in the choice, as its place in the list need not equal its
        // number. A value that is not offered fails here, before any input is sent.
        int const index = choice->FindIndexByValue(value);
        ASSERT_GE(index, 0) << "value " << value << " is not offered";
        choice->SetFocus();
        ASSERT_TRUE(guitest::WaitUntil([choice] { return choice->HasFocus(); }));
        // The notches are the current place less the wanted one: from item 0 to item 2 that is -2,
        // which moves down the list, and from 2 back to 0 it is 2. A value already picked asks for
        // 0 notches.
        guitest::Wheel(choice, guitest::CentreOf(choice), choice->GetSelection() - index);
        ASSERT_TRUE(guitest::WaitUntil([&] { return choice->GetSelection() == index; }));
    }

    // Declared before the window, so it is destroyed after it and the folder outlives whatever the
    // window still does with files in it.
    TvTestTempDir m_folder{"corvalith-settings-window"};
    PdSettingsWindowOnQueue m_window;
};

TEST_F(SettingsWindowTest, OpensOnTheQueueWithItsToolBarAndTheGeneralPageCurrent) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(App().GetPrinterId(), kQueue);
    EXPECT_EQ(App().GetPrinterName(), kDescription);
    EXPECT_EQ(App().GetLaunchMode(), PrinterDriverApp::RunStandalone)
        << "made here without a starter";
    // Gathered in panel order and compared as a whole list, so a page that goes missing fails the
    // test just as one too many does.
    std::vector<wxString> hidden;
    for (MainDialog::PanelEntry const& entry : dialog->GetPanels())
        if (entry.Button() == nullptr || !entry.Button()->IsShown())
            hidden.push_back(entry.className);
    EXPECT_EQ(hidden, (std::vector<wxString>{PdPanelName::kFold, PdPanelName::kPerfectBinding,
                                             PdPanelName::kQvsu}))
        << "the colour-care page, and the pages of a folder and a binder the queue lacks";
    GenericPanel* const general = General();
    ASSERT_NE(general, nullptr) << "the General page is current";
    ASSERT_NE(dialog->GetPanels().front().Button(), nullptr);
    // The first panel entry stands for the General page. Its button has to look pressed too, which
    // the page being current does not prove by itself.
    EXPECT_TRUE(dialog->GetPanels().front().Button()->IsSelected());
}

TEST_F(SettingsWindowTest, TheGeneralPageInEnglishAndJapanese) {
    MainDialog* const dialog = Open();
    GenericPanel* const general = General();
    ASSERT_NE(general, nullptr);
    ASSERT_NE(AreaControl<PdCcChoice>(PdFeatureIdOf<DtColorMode>()), nullptr);
    // A copy of the text, taken before the language changes, since the same group box is asked
    // again afterwards.
    wxString const english = general->GetGeneralGroup()->GetLabel();
    EXPECT_FALSE(guitest::SaveScreenshot("settings-window-general-en", dialog).empty());
    App().ChangeLanguage(PdLanguage_Japanese);
    EXPECT_TRUE(guitest::WaitForPaint(dialog));
    // Both checks are needed: a wrong text would also differ from the English one, and if the
    // language had not changed at all, the label and the lookup could still agree in English.
    EXPECT_NE(general->GetGeneralGroup()->GetLabel(), english);
    EXPECT_EQ(general->GetGeneralGroup()->GetLabel(), App().LocalizeFeature(1679));
    EXPECT_FALSE(guitest::SaveScreenshot("settings-window-general-ja", dialog).empty());
}

// Whether the pixel is a grey, or a grey blended over the colour `under` (the selected button
// shows its picture on the highlight colour): the same grey is left on each channel once the
// share of `under` that the channels agree on is taken away.
bool IsGreyPixel(int r, int g, int b, wxColour const& under) {
    // Neighbouring channels may differ by 2, so 100, 102, 104 still counts as grey. This settles
    // plain greys without looking at `under`.
    if (std::abs(r - g) <= 2 && std::abs(g - b) <= 2) return true;
    int const hr = under.Red();
    int const hg = under.Green();
    int const hb = under.Blue();
    // A blend is grey * (1 - share) + under * share, so the grey part drops out of the difference
    // of two channels. With under 50, 100, 200 and the pixel 85, 110, 160, the share is (85 - 110)
    // / (50 - 100) = 0.5.
    double share = 0;
    // The share comes from a pair of channels in which `under` differs, which keeps the divisor
    // from being zero. If `under` is itself grey, no blend with it could give a coloured pixel, so
    // the answer is no.
    if (hr != hg)
        share = static_cast<double>(r - g) / (hr - hg);
    else if (hg != hb)
        share = static_cast<double>(g - b) / (hg - hb);
    else
        return false;
    // Outside 0 to 1 it is no blend: a pixel whose red is 25 above its green, over an `under`
    // whose red is 50 below, gives -0.5.
    if (share < 0 || share > 1) return false;
    double const gr = r - share * hr;
    double const gg = g - share * hg;
    double const gb = b - share * hb;
    // The pair that gave the share agrees by construction, so the other pair decides. In the
    // example 60, 60, 60 is left and passes; with a blue of 130 instead of 160 it would be 60, 60,
    // 30 and fail. The 3 leaves room for rounding.
    return std::abs(gr - gg) <= 3 && std::abs(gg - gb) <= 3;
}

// Whether the picture the button shows is all grey.
bool ShowsGrey(PdCcBitmapButton* button) {
    wxImage const image = button->GetBitmapLabel().ConvertToImage();
    // A button without a picture counts as not grey, so a caller who expects colour must first
    // make sure that there is a picture.
    if (!image.IsOk()) return false;
    wxColour const highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!IsGreyPixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
                             highlight))
                return false;
    return true;
}

TEST_F(SettingsWindowTest, GrayScaleTurnsTheThreeQuickPrintPicturesGrey) {
    ASSERT_NE(Open(), nullptr);
    GenericPanel* const general = General();
    ASSERT_NE(general, nullptr);
    auto* const colour = AreaControl<PdCcChoice>(PdFeatureIdOf<DtColorMode>());
    ASSERT_NE(colour, nullptr) << "no colour-mode row on the General page";
    PdCcBitmapButton* const buttons[] = {general->GetSimplexButton(), general->GetDuplexButton(),
                                         general->GetBookletButton()};
    for (PdCcBitmapButton* button : buttons) {
        ASSERT_NE(button, nullptr);
        // Without this wait the colour check below would pass on a button that has no picture yet.
        ASSERT_TRUE(guitest::WaitUntil([&] { return button->GetBitmapLabel().IsOk(); }));
        EXPECT_FALSE(ShowsGrey(button)) << button->GetLabel() << " in colour";
    }
    Pick(colour, PdNumberOf(PdColorMode_e::kGrayScale));
    EXPECT_TRUE(App().GetCoreData().Member<DtColorMode>() == PdColorMode_e::kGrayScale);
    // Polled, not read once, so the buttons have time to take their grey pictures after the record
    // has changed.
    for (PdCcBitmapButton* button : buttons)
        EXPECT_TRUE(guitest::WaitUntil([&] { return ShowsGrey(button); })) << button->GetLabel();
    guitest::SaveScreenshot("settings-window-general-grayscale", m_window.ui.GetMainDialog());
}

// With Tray 2 loaded with envelopes, picking it after Tray 1 repairs the job's duplex and output
// face and the tray's type; picking Tray 1 again puts all three back, in the same undo step.
TEST_F(SettingsWindowTest, ATraysRepairsAreToldAndTheNextTrayPutsThemBack) {
    ASSERT_NE(Open(), nullptr);
    auto* const tray = AreaControl<PdCcChoice>(PdFeatureIdOf<DtInputSlot>());
    ASSERT_NE(tray, nullptr) << "no input-tray row on the General page";
    PdCoreData& record = App().GetCoreData();
    // Written straight into the record before the first pick, so that the envelope is part of the
    // state copied into `before`.
    record.Member<DtMediaTypeTray2>().Set(PdMediaTypeTray2_e::kEnvelope);
    Pick(tray, PdNumberOf(PdInputSlot_e::kTray1));
    // A full copy, while `record` is a reference that goes on following the application's data.
    PdCoreData const before = record;

    // Made after the first pick, so it hears only of the picks that follow.
    PdSettingFlagsRecorder recorder(App());
    Pick(tray, PdNumberOf(PdInputSlot_e::kTray2));
    // One pick changes four settings: the tray that was picked and the three repaired because of
    // it. The next lines check that the repaired ones really have new values and were not merely
    // announced.
    EXPECT_EQ(recorder.Told(), "InputSlot Duplex FaceUp MediaTypeTray2");
    EXPECT_FALSE(record.Member<DtDuplex>() == before.Member<DtDuplex>());
    EXPECT_FALSE(record.Member<DtFaceUp>() == before.Member<DtFaceUp>());
    EXPECT_FALSE(record.Member<DtMediaTypeTray2>() == before.Member<DtMediaTypeTray2>());

    // Emptied so that the next text holds the way back alone.
    recorder.Clear();
    Pick(tray, PdNumberOf(PdInputSlot_e::kTray1));
    EXPECT_EQ(recorder.Told(), "InputSlot Duplex FaceUp MediaTypeTray2");
    // Compares every byte of the record, so a setting changed beyond the four named ones would
    // show up as well.
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << "the first pick's state again";
    EXPECT_EQ(App().GetUndoSteps().size(), 1u) << "the picks are one step";
}

TEST_F(SettingsWindowTest, SaveWritesASettingsFileAndLoadBringsItsValuesBack) {
    std::string const path = m_folder.Path() + "/mine.pdcfg";
    // Stands in for the file dialogs: the first function answers both the save and the load with
    // the same path, the second answers yes to what it is asked.
    PdSetSettingsFileDialogs({[&](wxWindow*, wxString const&, bool) { return path; },
                              [](wxWindow*, wxString const&) { return true; }});
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* const colour = AreaControl<PdCcChoice>(PdFeatureIdOf<DtColorMode>());
    auto* const tray = AreaControl<PdCcChoice>(PdFeatureIdOf<DtInputSlot>());
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(tray, nullptr);
    Pick(colour, PdNumberOf(PdColorMode_e::kGrayScale));
    Pick(tray, PdNumberOf(PdInputSlot_e::kTray1));
    guitest::Click(dialog->FindWindow("MAIN_BTN_SAVE"));
    ASSERT_TRUE(fs::exists(path));
    std::ifstream file(path, std::ios::binary);
    // The file is read here without the window, so a fault in saving cannot be hidden by a
    // matching one in loading.
    std::optional<PdSettingsFileContent> const saved = PdReadSettingsFile(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->record.Member<DtColorMode>() == PdColorMode_e::kGrayScale);
    EXPECT_TRUE(saved->record.Member<DtInputSlot>() == PdInputSlot_e::kTray1);

    // Both values are moved away from the saved ones. Otherwise the checks after the load would
    // pass even if it did nothing.
    Pick(colour, PdNumberOf(PdColorMode_e::kColor));
    Pick(tray, PdNumberOf(PdInputSlot_e::kTray2));
    guitest::Click(dialog->FindWindow("MAIN_BTN_LOAD"));
    PdCoreData const& record = App().GetCoreData();
    EXPECT_TRUE(record.Member<DtColorMode>() == PdColorMode_e::kGrayScale);
    EXPECT_TRUE(record.Member<DtInputSlot>() == PdInputSlot_e::kTray1);
    // The record is checked at once, the controls by waiting, as they follow it. Places are looked
    // up by value, so the order of the items does not matter.
    EXPECT_TRUE(guitest::WaitUntil([&] {
        return colour->GetSelection() ==
                   colour->FindIndexByValue(PdNumberOf(PdColorMode_e::kGrayScale)) &&
               tray->GetSelection() == tray->FindIndexByValue(PdNumberOf(PdInputSlot_e::kTray1));
    })) << "the page shows what was loaded";
    // The first function refers to the local `path`, so it is dropped before that string goes
    // away.
    PdSetSettingsFileDialogs({});
}

}  // namespace
