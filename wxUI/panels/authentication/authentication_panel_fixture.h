/*
 * Builds the printer's replies as XML text and drives the panel the way a user would. The builders
 * nest: joined Control texts go into RelayServer, and a Servers list goes into Capability and then
 * into Envelope, before Serve hands the result to the web server. SetUp marks the host as
 * reachable and publishes the description that leads the client to the service, so a test has only
 * to script the service's reply before it clicks. The window helpers search anew on each call,
 * because a gather replaces the rows.
 */
#pragma once
// The Authentication panel in a test host against the loopback printer: a real snmpd answers the
// reachability check and the loopback web server (HTTPS with its test authority) plays the
// printer's web service, whose replies each test scripts and whose requests it reads back.

#include <wx/msgdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "device/host_manager.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/authentication/authentication_panel.h"
#include "wxUI/panels/authentication/soap_choice.h"
#include "wxUI/panels/testing/printer_panel_fixture.h"

namespace authtest {

// The reply at this path tells the client whether to use TLS and on which port the service
// listens.
inline constexpr char kDescriptionPath[] = "/Vorapi/DeviceDescription/";
// ServiceRequests compares targets with this exact text, which keeps requests for the description
// out of its result.
inline constexpr char kServicePath[] = "/Vorapi";

// The body goes in as it is, without escaping, so callers pass well-formed XML with its namespaces
// declared.
inline std::string Envelope(std::string const& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body>" +
           body + "</e:Body></e:Envelope>";
}

// The capability reply: the authentication type by its name, then what the test adds.
inline std::string Capability(std::string const& type, std::string const& extra = "",
                              std::string const& track = "None",
                              std::string const& publicUse = "true") {
    // The added text lands after the fixed elements but inside the reply, so it has to consist of
    // complete elements.
    return "<m:AppResGetAuthCapability xmlns:m=\"urn:m\"><Result><ResultInfo>Ack</ResultInfo>"
           "</Result><AuthType>" +
           type + "</AuthType><TrackType>" + track + "</TrackType><Public>" + publicUse +
           "</Public>" + extra + "</m:AppResGetAuthCapability>";
}

// The index is written as given, which lets a test send one too large for the one-byte setting,
// such as 259. An empty vector gives a list element without entries.
inline std::string Servers(std::vector<std::pair<int, std::string>> const& servers) {
    std::string list = "<AuthenticationServerInfoList>";
    for (auto const& [index, name] : servers)
        list += "<AuthenticationServerInfo><Index>" + std::to_string(index) +
                "</Index><ServerName>" + name + "</ServerName></AuthenticationServerInfo>";
    return list + "</AuthenticationServerInfoList>";
}

// One control of the enhanced server's screen; usage 2 hides it, edit 4 makes it read-only.
inline std::string Control(std::string const& id, int type, std::string const& element,
                           std::string const& inner, std::string const& name = "", int usage = 1,
                           int edit = 1) {
    // The type number and the element name are passed separately and must agree: the tests pair 1
    // with StringControl, 2 with NumericControl and 3 with ToggleControl.
    return "<Control><CustomName>" + name + "</CustomName><Message>m</Message><Id>" + id +
           "</Id><UsageType>" + std::to_string(usage) + "</UsageType><EditType>" +
           std::to_string(edit) + "</EditType><Icon/><Type>" + std::to_string(type) + "</Type><" +
           element + ">" + inner + "</" + element + "></Control>";
}

// The enhanced server's capability and its screen in one reply: both requests find their part.
inline std::string RelayServer(std::string const& controls, std::string const& screen = "SCR",
                               int renewal = 1) {
    // Tests that serve a second, different screen to the same panel pass renewal 2 with it.
    return Envelope(Capability("MiddleServer",
                               "<MiddleServerRenewalFlag>" + std::to_string(renewal) +
                                   "</MiddleServerRenewalFlag>",
                               "None", "false") +
                    "<m:AppResGetMiddleServerSetting xmlns:m=\"urn:m\"><Result><I>Ack</I></Result>"
                    "<ControlList>" +
                    controls + "</ControlList><Screen><Id>" + screen +
                    "</Id></Screen></m:AppResGetMiddleServerSetting>");
}

// The details word decides which message Verify shows: "AuthAccessDenied" leads to MSG426, an
// unknown word to MSG424.
inline std::string Fault(std::string const& details) {
    return Envelope("<e:Fault><faultcode>e:Client</faultcode><detail><ErrorInfo><ErrorDetails>" +
                    details + "</ErrorDetails></ErrorInfo></detail></e:Fault>");
}

// A successful Verify sends a login and then a logout, and this one reply is served for both.
inline std::string LoginAck() {
    return Envelope(
        "<m:AppResLogin xmlns:m=\"urn:m\"><Result><ResultInfo>Ack</ResultInfo></Result>"
        "<AuthKey>key1</AuthKey></m:AppResLogin>");
}

// The message boxes shown while it lives: answered at once with OK, never put on screen.
class MessageBoxes : public wxModalDialogHook {
public:
    // Holds copies of the texts, as the dialog itself is gone by the time a test looks.
    struct Shown {
        wxString message;
        wxString caption;
        long style = 0;
    };
    // Register enters the object in the list of hooks wxWidgets keeps, so the destructor must take
    // it out again.
    MessageBoxes() { Register(); }
    ~MessageBoxes() override { Unregister(); }
    std::vector<Shown> const& All() const { return m_shown; }

protected:
    int Enter(wxDialog* dialog) override {
        auto* const box = dynamic_cast<wxMessageDialog*>(dialog);
        // wxID_NONE tells wxWidgets to go on and show the dialog, so dialogs other than message
        // boxes are not answered here.
        if (box == nullptr) return wxID_NONE;
        m_shown.push_back({box->GetMessage(), box->GetTitle(), box->GetMessageDialogStyle()});
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<Shown> m_shown;
};

class AuthenticationPanelTest : public PdPrinterPanelTest<AuthenticationPanel> {
protected:
    void SetUp() override {
        PdPrinterPanelTest::SetUp();
        // A skip in the base SetUp returns only from that function; without this test the lines
        // below would run in a skipped test.
        if (IsSkipped()) return;
        HostManager::SetHostState("127.0.0.1", true);
        ServeDescription(true);
    }

    // The description sends the service to the TLS port, or to plain HTTP.
    static void ServeDescription(bool tls) {
        // The port and the Ssl element come from the same flag, because a client sent to the TLS
        // port with plain HTTP could not talk to the server.
        std::string const port = std::to_string(tls ? Web().HttpsPort() : Web().HttpPort());
        Web().Script(kDescriptionPath,
                     WebOk("<?xml version=\"1.0\"?><DeviceDescription><Services>"
                           "<VorApiConfiguration><Ssl>" +
                           std::string(tls ? "true" : "false") + "</Ssl><PortNo>" + port +
                           "</PortNo></VorApiConfiguration></Services></DeviceDescription>"));
    }
    // One scripted reply answers several requests; a test calls this again to change what the
    // printer says next.
    static void Serve(std::string const& envelope) { Web().Script(kServicePath, WebOk(envelope)); }
    static std::vector<std::string> ServiceRequests() {
        std::vector<std::string> bodies;
        for (WebRequest const& request : Web().Requests())
            if (request.target == kServicePath) bodies.push_back(request.bytes);
        return bodies;
    }

    // Hides the base class's Open to fix the opening to a shown window, as the clicks, focus
    // changes and visibility checks need one.
    AuthenticationPanel* Open() { return PdPanelTest::Open(Opening::kShown); }
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 900); }
    // Runs the panel's initialisation again over the same record and stored answer, which is how
    // the tests look at what survives closing.
    void Reopen() {
        Close();
        ASSERT_NE(Open(), nullptr);
    }
    void ClickGather() { guitest::Click(Find("AUTHENTICATION_BTN_GATHER")); }
    int GatherMark() const {
        return Find<PdCcSuccessFailurePanel>("AUTHENTICATION_PNL_RESULT")->GetState();
    }
    int VerifyMark() const {
        return Find<PdCcSuccessFailurePanel>("AUTHENTICATION_PNL_VERIFYRESULT")->GetState();
    }
    PdCcSoapChoice* ServerChoice() const {
        return Find<PdCcSoapChoice>("AUTHENTICATION_CH_USERAUTHENTICATIONSERVER");
    }
    std::vector<std::string> ServerNames() const {
        std::vector<std::string> names;
        PdCcSoapChoice* const choice = ServerChoice();
        for (unsigned k = 0; k < choice->GetItemCount(); ++k)
            names.push_back(choice->GetString(k).utf8_string());
        return names;
    }
    wxWindow* Row(unsigned long index, bool label = false) const {
        return Find(AuthenticationPanel::GetDeviceFieldControlName(index, label));
    }
    // Stops at the first index without a row. A control that gets none, such as a date and time,
    // hides those after it from the count: rows 0, 1 and 3 would give 2.
    std::size_t RowCount() const {
        std::size_t count = 0;
        while (Row(count) != nullptr) ++count;
        return count;
    }
    // Leaves the focused field for the next control.
    static void LeaveField() { guitest::PressKey(WXK_TAB); }

private:
    // HostManager takes its time from this function for as long as the fixture lives; it returns
    // the running clock.
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

}  // namespace authtest
