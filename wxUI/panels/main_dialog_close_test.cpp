// OK and Cancel in the three run modes, against a starter served on a thread of the test, and
// the secure-print prompt that OK may raise.

#include <mutex>

#include "core/model/core_data_members.h"
#include "core/text/core_data_text.h"
#include "pde/settings_protocol.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/panels/test_starter.h"

namespace {

namespace S = PdeServerProtocol;

// The starter: records the calls it is sent, in order, with their arguments.
class FakeStarter {
public:
    struct Call {
        std::string method;
        TvRpcValue argument;
    };
    // The calls after the registration, without the level questions.
    std::vector<Call> Calls() {
        std::lock_guard<std::mutex> const lock(m_mutex);
        std::vector<Call> calls;
        for (Call const& call : m_calls)
            if (call.method != S::setDelegate && call.method != S::getPdeWindowLevel)
                calls.push_back(call);
        return calls;
    }
    std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (Call const& call : Calls()) methods.push_back(call.method);
        return methods;
    }

    static constexpr char kName[] = "TAVROPDE-window";

private:
    TvRpcMethods Methods(std::initializer_list<char const*> names) {
        TvRpcMethods methods;
        for (char const* method : names)
            methods[method] = [this, method](TvRpcConnection&, TvRpcValue const& argument) {
                std::lock_guard<std::mutex> const lock(m_mutex);
                m_calls.push_back({method, argument});
                return std::optional<TvRpcValue>(TvRpcValue());
            };
        return methods;
    }

    std::mutex m_mutex;
    std::vector<Call> m_calls;
    PdTestStarter m_starter{kName, Methods({S::setDelegate, S::getPlatformData, S::setCoreData,
                                            S::uiFinished, S::getPdeWindowLevel})};
};

class MainDialogCloseTest : public MainDialogTest {
protected:
    ~MainDialogCloseTest() override {
        PdSetSecurePrintPrompt({});
        app.SetPeer(nullptr);
    }

    // Connected to the fake starter in the run mode.
    void Connect(int mode) {
        ASSERT_TRUE(PdUiConnect(FakeStarter::kName));
        app.SetLaunchMode(mode);
        app.SetPeer(&m_peer);
    }

    void SetSecurePrint(char const* password) {
        PdCoreData& record = app.GetCoreData();
        record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
        record.Member<DtWaitModePassword>().SetVal(password);
    }

    FakeStarter m_starter;
    PdUiStarterPeer m_peer;
};

TEST_F(MainDialogCloseTest, StandAloneOkAndCancelEndTheRunAndTellInitialisedPanels) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PdStandInPanel* const recorder = RecordCallsIn(dialog, PdPanelName::kColorManagement);
    PdStandInPanel* const unshown = RecordCallsIn(dialog, PdPanelName::kTabsPps);
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(unshown, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(PdPanelName::kColorManagement)));
    guitest::Click(dialog->FindWindow(wxID_OK));
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 1; }));
    EXPECT_TRUE(m_starter.Calls().empty()) << "nothing goes to any peer";
    EXPECT_EQ(recorder->GetCalls().back(), "OnDialogClose");
    EXPECT_EQ(unshown->GetCalls(), std::vector<std::string>{"PreInitialize"})
        << "panels never shown are not told";

    guitest::Click(dialog->FindWindow(wxID_CANCEL));
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 2; }));
    guitest::PressKey(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 3; })) << "Escape cancels";
    dialog->Close();
    EXPECT_EQ(ui.GetExitRequests(), 4) << "the close box cancels";
}

TEST_F(MainDialogCloseTest, PrintDialogOkSendsTheRecordBeforeTheRunEnds) {
    Connect(PrinterDriverApp::RunPde);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->Finish(true);
    EXPECT_TRUE(m_starter.Calls().empty()) << "Cancel sends nothing";
    guitest::Click(dialog->FindWindow(wxID_OK));
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 2; }));
    EXPECT_EQ(m_starter.Methods(), (std::vector<std::string>{S::getPlatformData, S::setCoreData}));
    ASSERT_NE(m_starter.Calls().back().argument.Bytes(), nullptr);
    EXPECT_EQ(m_starter.Calls().back().argument.Bytes()->size(), sizeof(PdCoreData));
}

TEST_F(MainDialogCloseTest, PlugInOkSendsRecordAndTextAndOnlyHidesTheDialog) {
    Connect(PrinterDriverApp::RunVask);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    guitest::Click(dialog->FindWindow(wxID_OK));
    ASSERT_TRUE(guitest::WaitUntil([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(ui.GetExitRequests(), 0) << "the process runs on for the host";
    EXPECT_EQ(m_starter.Methods(),
              (std::vector<std::string>{S::getPlatformData, S::setCoreData, S::uiFinished}));
    std::string text = ExportCoreDataAsText(app.GetCoreData());
    TvRpcBytes const expected(text.c_str(), text.c_str() + text.size() + 1);
    EXPECT_EQ(m_starter.Calls().back().argument, TvRpcValue(TvRpcArray{expected, false}));

    dialog->Show(true);
    ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
    guitest::Click(dialog->FindWindow(wxID_CANCEL));
    ASSERT_TRUE(guitest::WaitUntil([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(m_starter.Calls().size(), 4u) << "Cancel sends no record";
    EXPECT_EQ(m_starter.Calls().back().argument, TvRpcValue(TvRpcArray{TvRpcValue(), true}));
    EXPECT_EQ(ui.GetExitRequests(), 0);
}

TEST_F(MainDialogCloseTest, PlugInCancelEscapeAndCloseBoxEachAnswerTheHostOnceAsCancelled) {
    struct Case {
        char const* what;
        void (*end)(MainDialog*);
    };
    Case const cases[] = {
        {"Cancel", [](MainDialog* d) { guitest::Click(d->FindWindow(wxID_CANCEL)); }},
        {"Escape", [](MainDialog*) { guitest::PressKey(WXK_ESCAPE); }},
        {"close box", [](MainDialog* d) { d->Close(); }},
    };
    Connect(PrinterDriverApp::RunVask);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        if (!dialog->IsShown()) dialog->Show(true);
        ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
        std::size_t const calls = m_starter.Calls().size();
        c.end(dialog);
        ASSERT_TRUE(guitest::WaitUntil([&] { return !dialog->IsShown(); }));
        guitest::WaitForIdle();
        ASSERT_EQ(m_starter.Calls().size(), calls + 1) << "one answer";
        EXPECT_EQ(m_starter.Calls().back().method, S::uiFinished);
        EXPECT_EQ(m_starter.Calls().back().argument, TvRpcValue(TvRpcArray{TvRpcValue(), true}));
    }
    EXPECT_EQ(ui.GetExitRequests(), 0);
}

TEST_F(MainDialogCloseTest, SecurePrintAsksWhenThePasswordIsEmptyOrThePreferenceSaysSo) {
    struct Case {
        char const* what;
        char const* password;
        unsigned char askEveryTime;
        bool asked;
    };
    Case const cases[] = {
        {"a password, preference off", "1234", 0, false},
        {"no password", "", 0, true},
        {"a password, preference on", "1234", 1, true},
    };
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PdStandInPanel* const recorder = RecordCallsIn(dialog, PdPanelName::kColorManagement);
    ASSERT_NE(recorder, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(PdPanelName::kColorManagement)));
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        SetSecurePrint(c.password);
        app.GetPreferences().securePrintPwDialog.SetVal(c.askEveryTime);
        EXPECT_EQ(IsSecurePrintPasswordNeeded(app.GetCoreData(), c.askEveryTime != 0), c.asked);
        int prompts = 0;
        PdSetSecurePrintPrompt([&](wxWindow* parent) {
            EXPECT_EQ(parent, dialog);
            ++prompts;
            return PdSecurePrintAnswer{};
        });
        int const exits = ui.GetExitRequests();
        std::size_t const calls = recorder->GetCalls().size();
        guitest::Click(dialog->FindWindow(wxID_OK));
        guitest::WaitForIdle();
        EXPECT_EQ(prompts, c.asked ? 1 : 0);
        EXPECT_EQ(ui.GetExitRequests(), exits + (c.asked ? 0 : 1));
        std::vector<std::string> const& log = recorder->GetCalls();
        EXPECT_EQ(log.back(), c.asked ? "RefreshPanel(false)" : "OnDialogClose");
        EXPECT_EQ(log.size(), calls + 2);
    }
    app.GetPreferences().securePrintPwDialog.SetVal(0);
    EXPECT_FALSE(IsSecurePrintPasswordNeeded(PdCoreData(), true)) << "not secure print";
}

TEST_F(MainDialogCloseTest, AnAcceptedPromptSetsTheFourSettingsInOneUndoStep) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    SetSecurePrint("");
    app.GetCoreData().Member<DtPrintMode>().Set(PdPrintMode_e::kProofMode);
    PdSetSecurePrintPrompt([](wxWindow*) {
        return PdSecurePrintAnswer{true, "ident123456", "password99"};
    });
    std::size_t const steps = app.GetUndoSteps().size();
    guitest::Click(dialog->FindWindow(wxID_OK));
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 1; }));
    ASSERT_EQ(app.GetUndoSteps().size(), steps + 1);
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(),
              static_cast<PdDataTrait const*>(&app.GetCoreData().Member<DtOutputMethod>()));
    PdCoreData const& record = app.GetCoreData();
    EXPECT_TRUE(record.Member<DtOutputMethod>() == PdOutputMethod_e::kSecure);
    EXPECT_TRUE(record.Member<DtPrintMode>() == PdPrintMode_e::kPrint);
    EXPECT_STREQ(record.Member<DtWaitModeSecurePrintId>().Val(), "ident123") << "8 characters";
    EXPECT_STREQ(record.Member<DtWaitModePassword>().Val(), "password");
}

}  // namespace
