// The Load and Save buttons of the real main dialog, clicked, with the paths given by the test:
// what comes back from a file, what stays, refusals and beeps, and the buttons' states.

#include <gtk/gtk.h>
#include <wx/msgdlg.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/model/defaults.h"
#include "core/text/core_data_text.h"
#include "core/text/settings_file.h"
#include "pde/settings_protocol.h"
#include "util/base64.h"
#include "wxUI/controls/bell.h"
#include "wxUI/panels/favorites_combo_box.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/settings_file_dialogs.h"
#include "wxUI/panels/test_starter.h"

namespace {

namespace fs = std::filesystem;

// Replaces the file dialogs by functions that return m_path and m_replace and record what they
// were asked, so a test clicks the real buttons without a modal window opening.
class SettingsFileButtonsTest : public MainDialogTest {
protected:
    SettingsFileButtonsTest() {
        PdSetSettingsFileDialogs({[this](wxWindow*, wxString const& wildcard, bool save) {
                                      m_wildcards.push_back(wildcard);
                                      m_saves.push_back(save);
                                      return m_path;
                                  },
                                  [this](wxWindow*, wxString const& path) {
                                      m_replaceQuestions.push_back(path);
                                      return m_replace;
                                  }});
    }
    ~SettingsFileButtonsTest() override {
        // The functions set in the constructor capture this, so they must be taken out before the
        // fixture is gone.
        PdSetSettingsFileDialogs({});
        // Members are destroyed after this body, so the folder's path can still be read here.
        fs::remove_all(m_folder.Path());
    }

    PdCcFavoritesComboBox* Favorites(MainDialog* dialog) {
        // Null when the dialog has no window of that name or it is of another class, which is why
        // tests assert the result before using it.
        return wxDynamicCast(dialog->FindWindow("MAIN_CB_DEVMODELIST"), PdCcFavoritesComboBox);
    }
    // Clicks Save or Load on `path`; the beeps it made.
    std::size_t Click(MainDialog* dialog, char const* button, wxString const& path) {
        // Set before the click, because the replaced dialog reads it while the click is being
        // handled.
        m_path = path;
        // The counter is not reset between clicks or tests, so only the difference of two readings
        // tells what this click did.
        std::size_t const before = TvCcBellCount();
        guitest::Click(dialog->FindWindow(button));
        guitest::WaitForIdle();
        return TvCcBellCount() - before;
    }
    std::string Path(char const* name) const { return (fs::path(m_folder.Path()) / name).string(); }

    TvTestTempDir m_folder;
    wxString m_path;
    // Replacing is refused unless a test allows it.
    bool m_replace = false;
    std::vector<wxString> m_wildcards;
    std::vector<bool> m_saves;
    std::vector<wxString> m_replaceQuestions;
};

// Saves a record with zoom 150 and one password, changes both and the favourite data, then loads
// the file. The zoom must return to 150, the password must stay the later one, and the favourite
// data must be reset.
TEST_F(SettingsFileButtonsTest, SavedSettingsComeBackButPasswordsAndFavouritesDoNot) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Favorites(dialog), nullptr);
    // A panel that was shown is told of the load.
    PdStandInPanel* const standIn = RecordCallsIn(dialog, PdPanelName::kColorManagement);
    ASSERT_NE(standIn, nullptr);
    // The panel is selected before any load, since the last check expects it to have received the
    // call.
    ASSERT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(PdPanelName::kColorManagement)));
    // A first round brings the record to its verified form, as start-up does.
    EXPECT_EQ(Click(dialog, "MAIN_BTN_SAVE", Path("first.pdcfg")), 0u);
    EXPECT_EQ(Click(dialog, "MAIN_BTN_LOAD", Path("first.pdcfg")), 0u);
    PdCoreData& record = app.GetCoreData();
    record.Member<DtZoom>().SetVal(150);
    record.Member<DtWaitModePassword>().SetVal("first");
    // Compared with the record after the load, which then holds "second" where this one held
    // "first". The two texts can only be equal if the export leaves the password out.
    std::string const saved = ExportCoreDataAsTextForStorage(record);
    // The path has no extension here, so the save handler appends the one from the wildcard and
    // the file becomes mine.pdcfg.
    EXPECT_EQ(Click(dialog, "MAIN_BTN_SAVE", Path("mine")), 0u) << "a success never beeps";
    // One entry for each click so far, true for a save and false for a load: save, load, save.
    EXPECT_EQ(m_saves, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m_wildcards.back(), GetSettingsFileWildcard(app.LocalizeFeature(619).wc_str()));
    ASSERT_TRUE(fs::exists(Path("mine.pdcfg"))) << "the extension is added";
    std::string bytes;
    std::ifstream(Path("mine.pdcfg")) >> bytes;
    EXPECT_EQ(bytes.find("first"), std::string::npos);

    record.Member<DtZoom>().SetVal(80);
    record.Member<DtWaitModePassword>().SetVal("second");
    // Both values differ from the 0 and 0xFFFFFFFF expected after the load, so a load that left
    // the favourite data alone would be noticed.
    record.GetFavoriteSettingsData() = {3, 0x1234};
    EXPECT_EQ(Click(dialog, "MAIN_BTN_LOAD", Path("mine.pdcfg")), 0u);
    EXPECT_EQ(record.Member<DtZoom>().Val(), 150);
    EXPECT_STREQ(record.Member<DtWaitModePassword>().Val(), "second") << "the application's";
    EXPECT_EQ(record.GetFavoriteSettingsData().m_nIndex, 0);
    // The checksum is read out first: a reference to the packed member would be misaligned.
    EXPECT_EQ(unsigned{record.GetFavoriteSettingsData().m_nCrc}, 0xFFFFFFFFu);
    EXPECT_TRUE(ExportCoreDataAsTextForStorage(record) == saved) << "every other setting came back";
    EXPECT_EQ(standIn->GetCalls().back(), "OnCoreDataLoaded(false)");

    // The load has just reset this data, so it is set once more to show that closing with OK
    // resets it independently.
    record.GetFavoriteSettingsData() = {3, 0x1234};
    EXPECT_TRUE(dialog->PrepareClose(MainDialog::CloseBy::kOk, false));
    EXPECT_EQ(unsigned{record.GetFavoriteSettingsData().m_nCrc}, 0xFFFFFFFFu) << "OK resets it";
}

// Each case stops at a different point of a load or save. All must end in exactly one beep, with
// the application's record as it was.
TEST_F(SettingsFileButtonsTest, RefusalsAndCancelsBeepOnceAndChangeNothing) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    app.GetCoreData().Member<DtNumCopies>().SetVal(4);
    // Taken after the change above, so it is the exact state every refused operation has to leave
    // behind.
    PdCoreData const before = app.GetCoreData();
    // Valid Base64 around a text that has no version, so the refusal has to come from reading the
    // content and not from decoding it.
    std::ofstream(Path("bad.pdcfg")) << TvBase64Encode("CoreData=41\n");
    std::ofstream(Path("empty.pdcfg")) << "";
    struct Case {
        char const* what;
        char const* button;
        wxString path;
    };
    // An empty path stands for a cancelled dialog: the handler finds no file name in it and
    // returns. The path in the absent folder has a name and an extension, so that save goes as far
    // as writing and fails there.
    Case const cases[] = {
        {"a file without version", "MAIN_BTN_LOAD", Path("bad.pdcfg")},
        {"an empty file", "MAIN_BTN_LOAD", Path("empty.pdcfg")},
        {"a missing file", "MAIN_BTN_LOAD", Path("none.pdcfg")},
        {"a cancelled load", "MAIN_BTN_LOAD", ""},
        {"a cancelled save", "MAIN_BTN_SAVE", ""},
        {"a folder that does not exist", "MAIN_BTN_SAVE", Path("no/such.pdcfg")},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Click(dialog, c.button, c.path), 1u);
        // Comparing the bytes of the whole record catches a change in any setting, not just in the
        // number of copies.
        EXPECT_EQ(std::memcmp(&app.GetCoreData(), &before, sizeof before), 0);
    }
}

// Uses the same target in three saves: typed without extension and refused, typed without
// extension and confirmed, and typed in full.
TEST_F(SettingsFileButtonsTest, AnExistingFileOfTheFullNameIsReplacedOnlyWhenConfirmed) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    std::ofstream(Path("kept.pdcfg")) << "old";
    m_replace = false;
    // "kept" becomes "kept.pdcfg", which exists, so the handler asks. The refusal counts as an
    // operation that did not complete and beeps.
    EXPECT_EQ(Click(dialog, "MAIN_BTN_SAVE", Path("kept")), 1u);
    ASSERT_EQ(m_replaceQuestions.size(), 1u);
    EXPECT_EQ(m_replaceQuestions[0], Path("kept.pdcfg"));
    std::string bytes;
    std::ifstream(Path("kept.pdcfg")) >> bytes;
    EXPECT_EQ(bytes, "old");

    m_replace = true;
    EXPECT_EQ(Click(dialog, "MAIN_BTN_SAVE", Path("kept")), 0u);
    std::ifstream(Path("kept.pdcfg")) >> bytes;
    EXPECT_NE(bytes, "old");
    // With the extension already typed the handler skips its own question and overwrites, because
    // the file dialog has asked about this very name.
    EXPECT_EQ(Click(dialog, "MAIN_BTN_SAVE", Path("kept.pdcfg")), 0u);
    EXPECT_EQ(m_replaceQuestions.size(), 2u) << "the name the dialog confirmed asks nothing";
    // kept.pdcfg must be the only entry; a temporary file left by the atomic write would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), {}), 1)
        << "no temporary file stays";
}

TEST(SettingsFileTexts, TitlesAndTheReplaceQuestionComeFromTheTableInEveryLanguage) {
    // The "%s" inside the path would be taken for a placeholder if the path were ever used as a
    // format, and the umlaut shows that non-ASCII names survive.
    wxString const path = wxString::FromUTF8("/home/user/Bürodruck 50%s.pdcfg");
    wxString const englishQuestion = GetReplaceFileQuestion(PdLanguage_USEnglish, path);
    EXPECT_EQ(englishQuestion, "\"" + path + "\" already exists. Do you want to replace it?");
    // Relies on the languages being numbered without a gap from US English to Japanese.
    for (int value = PdLanguage_USEnglish; value <= PdLanguage_Japanese; ++value) {
        auto const language = static_cast<PdLanguage_e>(value);
        SCOPED_TRACE(value);
        EXPECT_EQ(GetSettingsFileDialogTitle(language, true), LocalizeFeature(language, 618));
        EXPECT_EQ(GetSettingsFileDialogTitle(language, false), LocalizeFeature(language, 615));
        wxString const question = GetReplaceFileQuestion(language, path);
        // A leftover placeholder of the translated text would raise the count to 2; a path
        // formatted a second time would lose its own sign.
        EXPECT_EQ(question.Freq('%'), 1) << "the path once, its own % kept: " << question;
        EXPECT_NE(question.find(path), wxString::npos) << question;
        // A language without its own translation would show the English question and fail here.
        if (language != PdLanguage_USEnglish) {
            EXPECT_NE(question, englishQuestion);
        }
    }
}

// The built-in dialogs as the toolkit shows them, in the settings window's language.
TEST_F(MainDialogTest, TheBuiltInFileDialogsAndTheReplaceQuestionAreTitledInTheWindowsLanguage) {
    // Changed before the window is opened, so that the window's title is already expected in
    // German.
    app.ChangeLanguage(PdLanguage_German);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("Corvalith 4080 Druckertreiber"));
    struct Shown {
        wxString title;
        wxString message;
    };
    // Filled in the order the dialogs open: the replace question, then the save dialog, then the
    // load dialog.
    std::vector<Shown> shown;
    // The title the toolkit's window shows.
    auto const title = [](wxDialog* modal) {
        // GTK returns null for a window without a title.
        char const* text = gtk_window_get_title(GTK_WINDOW(modal->GetHandle()));
        return wxString::FromUTF8(text != nullptr ? text : "");
    };
    guitest::ModalScript const script([&](wxDialog* modal) {
        // The file dialog's run is announced twice; the message box runs GTK's own loop.
        if (auto* const message = dynamic_cast<wxMessageDialog*>(modal)) {
            shown.push_back({title(modal), message->GetMessage()});
            // Answers No at GTK level, which ends the message box's loop and makes confirmReplace
            // return false below.
            gtk_dialog_response(GTK_DIALOG(modal->GetHandle()), GTK_RESPONSE_NO);
        } else if (modal->IsModal()) {
            // The IsModal test lets one of the two announcements through, so each file dialog adds
            // a single entry and the count of 3 below holds.
            shown.push_back({title(modal), ""});
            modal->EndModal(wxID_CANCEL);
        }
    });
    // This fixture sets no dialogs of its own, and the one that does puts an empty set back when
    // it ends, so these are the built-in ones.
    PdSettingsFileDialogs const& dialogs = PdGetSettingsFileDialogs();
    // Only shown in the question: the file is never made.
    TvTestTempDir const folder;
    std::string const existing = (fs::path(folder.Path()) / "a.pdcfg").string();
    EXPECT_FALSE(dialogs.confirmReplace(dialog, wxString::FromUTF8(existing)));
    EXPECT_EQ(dialogs.choosePath(dialog, "*.pdcfg|*.pdcfg", true), "");
    EXPECT_EQ(dialogs.choosePath(dialog, "*.pdcfg|*.pdcfg", false), "");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, wxString::FromUTF8("In Datei speichern"));
    EXPECT_EQ(shown[0].message,
              wxString::FromUTF8("„" + existing +
                                 "“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?"));
    EXPECT_EQ(shown[1].title, wxString::FromUTF8("In Datei speichern"));
    EXPECT_EQ(shown[2].title, wxString::FromUTF8("Aus Datei laden"));
}

// A usable text has exactly one bar with a pattern behind it. No text, no bar, two bars or nothing
// after the bar all give the built-in English wildcard, so a bad translation cannot break the file
// dialog.
TEST(SettingsFileWildcard, TakesALocalisedTextOnlyOfTheRightForm) {
    struct Case {
        wchar_t const* text;
        char const* expected;
    };
    Case const cases[] = {
        {L"Einstellungsdateien (*.pdcfg)|*.pdcfg", "Einstellungsdateien (*.pdcfg)|*.pdcfg"},
        {L"", "Settings files (*.pdcfg)|*.pdcfg"},
        {nullptr, "Settings files (*.pdcfg)|*.pdcfg"},
        {L"Files (*.pdcfg)|", "Settings files (*.pdcfg)|*.pdcfg"},
        {L"a|b|c", "Settings files (*.pdcfg)|*.pdcfg"},
        {L"no bar", "Settings files (*.pdcfg)|*.pdcfg"},
    };
    for (Case const& c : cases) EXPECT_EQ(GetSettingsFileWildcard(c.text), c.expected);
}

// Covers the states of the buttons: both usable at first, only Save in read-only mode, and both
// hidden when the layout supplies plain buttons.
TEST_F(SettingsFileButtonsTest, ButtonsFollowReadOnlyAndTheListIsNeverShown) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PdCcFavoritesComboBox* const favorites = Favorites(dialog);
    ASSERT_NE(favorites, nullptr);
    EXPECT_FALSE(favorites->IsShown());
    EXPECT_TRUE(favorites->GetLoadButton()->IsEnabled());
    EXPECT_EQ(favorites->GetLoadButton()->GetLabel(), app.LocalizeFeature(615));
    EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetContainingSizer(),
              dialog->FindWindow(wxID_CANCEL)->GetContainingSizer());

    PdLaunchFlags flags(kLaunchVask);
    flags.Set(kLaunchReadOnly);
    app.SetLaunchFlags(flags);
    // The new flags do not show in the buttons until this update. Loading would change the
    // settings and is disabled, while saving only reads them and stays available.
    dialog->UpdateFavorites(false);
    EXPECT_FALSE(favorites->GetLoadButton()->IsEnabled());
    EXPECT_TRUE(favorites->GetSaveButton()->IsEnabled());

    // Plain buttons in the layout: neither operation is offered.
    auto* plainLoad = new wxButton(dialog, wxID_ANY, "Load");
    auto* plainSave = new wxButton(dialog, wxID_ANY, "Save");
    // The dialog is the parent of the list and of both buttons and deletes them with itself, so
    // the test does not.
    auto* list = new PdCcFavoritesComboBox;
    EXPECT_TRUE(list->Create(dialog, wxID_ANY));
    // Init is handed wxButton objects instead of the buttons of the real layout, and has to hide
    // them rather than leave them without a function.
    list->Init(&app, plainLoad, plainSave);
    EXPECT_FALSE(plainLoad->IsShown());
    EXPECT_FALSE(plainSave->IsShown());
    EXPECT_FALSE(list->IsShown());
}

// The print dialog's extension in a sandbox shows the panel; it calls the program back while
// the program waits for the path.
class SandboxedSettingsFileTest : public MainDialogTest {
protected:
    // An empty set of dialogs leaves the program's own way of asking for a path in place, which is
    // what these tests exercise.
    SandboxedSettingsFileTest() { PdSetSettingsFileDialogs({}); }
    ~SandboxedSettingsFileTest() override { fs::remove_all(m_folder.Path()); }

    // Plays the extension's side of the connection: the methods the program calls on it, with the
    // answers a sandboxed extension would give.
    TvRpcMethods Methods() {
        namespace S = PdeServerProtocol;
        // Answers with a nil value, enough for calls whose result does not matter to the test.
        auto nil = [](TvRpcConnection&, TvRpcValue const&) {
            return std::optional<TvRpcValue>(TvRpcValue());
        };
        TvRpcMethods methods;
        methods[S::setDelegate] = nil;
        methods[S::getPdeWindowLevel] = nil;
        // Saying yes here leads the program to ask the extension for the path through
        // showLoadSaveDialog instead of opening its own file dialog.
        methods[S::isSandboxed] = [](TvRpcConnection&, TvRpcValue const&) {
            return std::optional<TvRpcValue>(TvRpcValue(true));
        };
        methods[S::showLoadSaveDialog] = [this](TvRpcConnection& peer, TvRpcValue const&) {
            // A call into the program while it waits.
            m_nCallback = peer.Call(PdeClientProtocol::raiseUI, TvRpcValue(std::int64_t{0}),
                                    std::chrono::seconds(10))
                              ? 1
                              : 0;
            // Locked only now, after the nested call has returned, so the lock is not held while
            // waiting for the program.
            std::lock_guard<std::mutex> const lock(m_mutex);
            return std::optional<TvRpcValue>(m_answer);
        };
        return methods;
    }

    static constexpr char kName[] = "TAVROPDE-window-files";
    TvTestTempDir m_folder;
    std::mutex m_mutex;
    TvRpcValue m_answer;
    // Stays -1 if the extension was never asked for a path, which sets that case apart from a
    // failed callback, 0.
    std::atomic<int> m_nCallback{-1};
    // Declared last because its methods use the mutex, the answer and the counter: these exist
    // before it starts and are destroyed after it.
    PdTestStarter m_starter{kName, Methods()};
};

TEST_F(SandboxedSettingsFileTest, TheExtensionsPanelGivesThePathOrCancels) {
    // The connection must stand before the click, or there would be no extension to ask.
    ASSERT_TRUE(PdUiConnect(kName));
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    std::string const path = (fs::path(m_folder.Path()) / "sandboxed.pdcfg").string();
    {
        std::lock_guard<std::mutex> const lock(m_mutex);
        // A string answer is the path chosen in the panel.
        m_answer = TvRpcValue(path);
    }
    std::size_t const beeps = TvCcBellCount();
    guitest::Click(dialog->FindWindow("MAIN_BTN_SAVE"));
    // The answer arrives over the connection, so the test waits for the file itself and not just
    // for an idle event loop.
    ASSERT_TRUE(guitest::WaitUntil([&] { return fs::exists(path); }));
    EXPECT_EQ(m_nCallback.load(), 1) << "the program served the extension while it waited";
    EXPECT_EQ(TvCcBellCount(), beeps);
    // The window must take input again once the path has arrived, or the click on Load below would
    // have no effect.
    EXPECT_TRUE(dialog->IsEnabled());

    {
        std::lock_guard<std::mutex> const lock(m_mutex);
        // A nil answer means the panel was cancelled.
        m_answer = TvRpcValue();
    }
    guitest::Click(dialog->FindWindow("MAIN_BTN_LOAD"));
    // The save made no beep, so the cancelled load must bring the count to exactly one above the
    // first reading.
    ASSERT_TRUE(guitest::WaitUntil([&] { return TvCcBellCount() == beeps + 1; }))
        << "a cancelled panel beeps";
}

}  // namespace
