#include "wxUI/binding/keychain_button.h"

#include <wx/textctrl.h>

#include <cstring>
#include <string>

#include "util/keychain.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

namespace {

constexpr char kService[] = "CorvalithV4080_AccountTrack";

// What the stand-in keychains of the seam saw and answer.
int g_finds = 0;
OSStatus g_status = errSecSuccess;
PdCcKeyChainButton* g_button = nullptr;
wxBitmap g_shownWhileStoring;

OSStatus CountingFind(std::string const& service, std::string const& account,
                      std::string& password) {
    ++g_finds;
    return TvKeychainFindPassword(service, account, password, nullptr);
}

OSStatus RefusingFind(std::string const&, std::string const&, std::string&) { return g_status; }

bool FailingStore(std::string const&, std::string const&, std::string const&) {
    g_shownWhileStoring = g_button->GetGivenBitmap(wxBitmapButton::State_Normal);
    return false;
}

bool UserStore(std::string const& service, std::string const& account,
               std::string const& password) {
    return TvKeychainSetPassword(service, account, password);
}

class KeyChainButton : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        PdInitPanelTestResources();
        g_finds = 0;
        g_status = errSecSuccess;
        m_userName = new PdCcTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 10), wxSize(200, -1));
        m_password = new PdCcPasswordCtrl;
        EXPECT_TRUE(m_password->Create(Panel(), wxID_ANY, wxPoint(10, 60), wxSize(500, -1), "PW"));
        m_button = new PdCcKeyChainButton;
        m_button->Create(Panel(), wxID_ANY, wxBitmap(TvCcLoadImage("KEYCHAIN_IMG_ACCOUNTTRACK")),
                         wxPoint(10, 120), wxSize(64, 40), wxBU_AUTODRAW);
        m_other = new wxTextCtrl(Panel(), wxID_ANY, "", wxPoint(10, 200), wxSize(200, -1));
        g_button = m_button;
    }
    void TearDown() override {
        g_button = nullptr;
        g_shownWhileStoring = wxBitmap();
        BoundFrameTest::TearDown();
    }
    // The record's department and password, the fields bound to them, the button set up and
    // connected.
    void Connect(char const* department, char const* password,
                 PdKeyChainAccess const* access = nullptr) {
        // Account tracking on, so that the rules leave both fields enabled.
        Record().Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
        std::strcpy(Record().Member<DtAccountTrackDepartmentName>().Data(), department);
        std::strcpy(Record().Member<DtAccountTrackPassword>().Data(), password);
        m_userName->BindToSetting(Record().Member<DtAccountTrackDepartmentName>(), &app, nullptr, 0,
                                  8, nullptr);
        m_password->BindToSetting(Record().Member<DtAccountTrackPassword>(), &app, nullptr, 0, 8,
                                  TvCcGetTextConverter(kTvCcTextLettersDigits), 0);
        if (access != nullptr) m_button->SetKeyChainAccess(*access);
        m_button->Setup(&app, m_userName, m_password, kService, "KEYCHAIN_IMG_ACCOUNTTRACK");
        m_button->ConnectButton(Record().Member<DtAccountTrackPassword>());
        ASSERT_TRUE(guitest::WaitForPaint(m_password->GetPasswordField()));
        ASSERT_TRUE(guitest::WaitForPaint(m_userName));
    }
    // Whether the button shows the named image now.
    bool Shows(char const* name) const {
        return SameImage(m_button->GetGivenBitmap(wxBitmapButton::State_Normal), name);
    }
    static bool SameImage(wxBitmap const& shown, char const* name) {
        wxImage const expected = TvCcLoadImage(name);
        if (!shown.IsOk() || !expected.IsOk()) return false;
        wxImage const image = shown.ConvertToImage();
        return image.GetSize() == expected.GetSize() &&
               std::memcmp(image.GetData(), expected.GetData(),
                           static_cast<std::size_t>(image.GetWidth() * image.GetHeight() * 3)) == 0;
    }
    void TypeUserName(char const* text) {
        guitest::Click(m_userName);
        EXPECT_TRUE(guitest::WaitUntil([this] { return m_userName->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        if (*text == '\0')
            guitest::PressKey(WXK_DELETE);
        else
            guitest::TypeText(text);
    }
    void TypePassword(char const* text) {
        guitest::Click(m_password->GetPasswordField());
        EXPECT_TRUE(
            guitest::WaitUntil([this] { return m_password->GetPasswordField()->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(text);
        wxWindow* const reentry = m_password->GetConfirmationField();
        EXPECT_TRUE(guitest::WaitUntil([reentry] { return reentry->IsShownOnScreen(); }));
        EXPECT_TRUE(guitest::WaitForPaint(reentry));
        guitest::Click(reentry);
        EXPECT_TRUE(guitest::WaitUntil([reentry] { return reentry->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(text);
        guitest::Click(m_other);
    }
    std::string StoredPassword(char const* account) {
        std::string password;
        TvKeychainFindPassword(kService, account, password, nullptr);
        return password;
    }
    std::string RecordPassword() { return Record().Member<DtAccountTrackPassword>().Val(); }

    PdCcTextCtrl* m_userName = nullptr;
    PdCcPasswordCtrl* m_password = nullptr;
    PdCcKeyChainButton* m_button = nullptr;
    wxTextCtrl* m_other = nullptr;
};

TEST_F(KeyChainButton, WalksItsStatesWithTheKeychain) {
    app.SetKeyChain(1);
    ASSERT_TRUE(TvKeychainSetPassword(kService, "dept", "pw12"));
    std::size_t const steps = app.GetUndoSteps().size();
    Connect("dept", "");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kFound);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_FOUND"));
    EXPECT_FALSE(m_button->IsEnabled());
    EXPECT_EQ(m_password->GetPasswordField()->GetValue(), "pw12") << "the look-up fills the field";
    EXPECT_EQ(RecordPassword(), "pw12") << "and the setting";
    EXPECT_EQ(app.GetUndoSteps().size(), steps) << "a fill no user asked for is a repair";

    TypeUserName("sales");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanLookUp);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_QUERY"));
    EXPECT_TRUE(m_button->IsEnabled());
    guitest::Click(m_button);
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNotFound);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_NOTFOUND"));
    EXPECT_FALSE(m_button->IsEnabled());

    TypePassword("new1");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanStore);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_ADDKEY"));
    ASSERT_TRUE(m_button->IsEnabled());
    guitest::Click(m_button);
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kStored);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_OK"));
    EXPECT_EQ(StoredPassword("sales"), "new1");
    EXPECT_EQ(RecordPassword(), "new1");

    // A confirmed password the keychain holds already leaves the button as it was.
    TypeUserName("dept");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanLookUp);
    TypePassword("pw12");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanStore);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_QUERY"));

    TypeUserName("");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNothingToDo);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_ACCOUNTTRACK"));
    EXPECT_FALSE(m_button->IsEnabled());
}

TEST_F(KeyChainButton, WithTheKeychainOffNothingIsReadAndTheRecordsPasswordStays) {
    ASSERT_TRUE(TvKeychainSetPassword(kService, "dept", "pw12"));
    PdKeyChainAccess const counting{&CountingFind, &UserStore};
    Connect("dept", "rec1", &counting);
    EXPECT_EQ(g_finds, 0);
    EXPECT_EQ(m_password->GetPasswordField()->GetValue(), "rec1");
    EXPECT_EQ(RecordPassword(), "rec1");
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNothingToDo);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_ACCOUNTTRACK"));
    EXPECT_FALSE(m_button->IsEnabled());

    TypeUserName("sales");
    TypePassword("abcd");
    EXPECT_EQ(g_finds, 0);
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNothingToDo);
    EXPECT_FALSE(m_button->IsEnabled());
    EXPECT_FALSE(m_button->LookUpPassword(PdBoundSetting::Of<DtAccountTrackPassword>(),
                                          PdSetMode_e::NewAction));
    EXPECT_FALSE(m_button->StorePassword(PdBoundSetting::Of<DtAccountTrackPassword>()));
    EXPECT_EQ(StoredPassword("sales"), "");
}

TEST_F(KeyChainButton, RefusedAndCancelledAccessShowsNotFound) {
    app.SetKeyChain(1);
    for (OSStatus const status : {OSStatus{errSecAuthFailed}, OSStatus{userCanceledErr}}) {
        SCOPED_TRACE(status);
        g_status = status;
        PdKeyChainAccess const refusing{&RefusingFind, &UserStore};
        m_button->SetKeyChainAccess(refusing);
        if (m_button->GetState() == PdCcKeyChainButton::kNothingToDo) Connect("dept", "rec1");
        TypeUserName("sales");
        ASSERT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanLookUp);
        TypePassword(status == errSecAuthFailed ? "abcd" : "wxyz");
        EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNotFound);
        EXPECT_TRUE(Shows("KEYCHAIN_IMG_NOTFOUND"));
        EXPECT_FALSE(m_button->IsEnabled());
    }
}

TEST_F(KeyChainButton, AFailedStoreShowsTheSelectedImageThenNotFound) {
    app.SetKeyChain(1);
    PdKeyChainAccess const failing{&RefusingFind, &FailingStore};
    g_status = errSecItemNotFound;
    Connect("dept", "", &failing);
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNotFound);
    TypePassword("abcd");
    ASSERT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanStore);
    guitest::Click(m_button);
    EXPECT_TRUE(SameImage(g_shownWhileStoring, "KEYCHAIN_IMG_ADDKEYSELECTED"));
    EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kStoreFailed);
    EXPECT_TRUE(Shows("KEYCHAIN_IMG_NOTFOUND"));
}

TEST_F(KeyChainButton, UnusableItemsCountAsNotFound) {
    app.SetKeyChain(1);
    struct Case {
        char const* name;
        std::string stored;
    };
    Case const kCases[] = {
        {"no UTF-8", "ab\xFF\xFE"},
        {"more than the field holds", "abcdefghi"},
        {"a terminator inside", std::string("ab\0cd", 5)},
        {"outside the field's filter", "ab-c"},
    };
    Connect("dept", "rec1");
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TvKeychainSetPassword(kService, "dept", c.stored));
        TypeUserName("x");
        TypeUserName("dept");
        ASSERT_EQ(m_button->GetState(), PdCcKeyChainButton::kCanLookUp);
        guitest::Click(m_button);
        EXPECT_EQ(m_button->GetState(), PdCcKeyChainButton::kNotFound);
        EXPECT_EQ(RecordPassword(), "rec1");
    }
}

TEST_F(KeyChainButton, WithoutApplicationOrFieldsSetupDoesNothing) {
    m_button->Setup(nullptr, m_userName, m_password, kService, "KEYCHAIN_IMG_ACCOUNTTRACK");
    m_button->Setup(&app, nullptr, m_password, kService, "KEYCHAIN_IMG_ACCOUNTTRACK");
    EXPECT_FALSE(m_button->LookUpPassword(PdBoundSetting::Of<DtAccountTrackPassword>(),
                                          PdSetMode_e::NewAction));
    EXPECT_FALSE(m_button->StorePassword(PdBoundSetting::Of<DtAccountTrackPassword>()));
    EXPECT_TRUE(m_button->IsEnabled()) << "left as it was made";
}

}  // namespace
