#pragma once
// The Forms panel in a test host against the loopback printer: a real snmpd answers the
// reachability check and the loopback web server plays the printer's form store, whose list and
// page images each test scripts.

#include <wx/mstream.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "device/host_manager.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "wxUI/panels/forms/form_choice.h"
#include "wxUI/panels/forms/forms_panel.h"
#include "wxUI/panels/testing/printer_panel_fixture.h"

namespace formstest {

inline constexpr char kListPath[] = "/wcd/cgi-bin/get_archive_jobs.cgi";
inline constexpr char kPagePath[] = "/wcd/cgi-bin/get_bitmap.cgi";
inline constexpr char kDeletePath[] = "/wcd/cgi-bin/delete_archive_job.cgi";

// A picture of the size in one colour, encoded by the real encoder of the type.
inline std::string EncodedPage(wxBitmapType type, wxSize size) {
    wxImage image(size);
    image.SetRGB(wxRect(size), 40, 90, 200);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class FormsPanelTest : public PdPrinterPanelTest<FormsPanel> {
protected:
    // A job in 1200 dpi, fixed screening, automatic colour.
    void PrepareRecord(PdCoreData& record) override {
        record.Member<DtResolution>().Set(PdResolution_e::k1200dpi);
        record.Member<DtScreeningMode>().Set(PdScreeningMode_e::kFixed);
        record.Member<DtColorMode>().Set(PdColorMode_e::kAuto);
    }
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 760); }

    static void ServeList(std::string const& text) {
        HostManager::SetHostState("127.0.0.1", true);
        Web().Script(kListPath, WebOk(text, "text/plain; charset=utf-8"));
    }
    // The list answers with an error page.
    static void FailList() {
        HostManager::SetHostState("127.0.0.1", true);
        Web().Script(kListPath, WebRaw("HTTP/1.0 503 Service Unavailable\r\n\r\n"));
    }
    // The web server stops answering: its ports are closed to the panel.
    void StopPrinter() {
        HostManager::SetHostState("127.0.0.1", true);
        app.GetDeviceAccessSettings().webService.httpPort = WebClosedPort("127.0.0.1");
        app.GetDeviceAccessSettings().webService.httpsPort = WebClosedPort("127.0.0.1");
    }
    void RestartPrinter() {
        HostManager::SetHostState("127.0.0.1", true);
        app.GetDeviceAccessSettings() = s_printer->Access();
    }
    static std::size_t RequestsTo(std::string const& path) {
        std::size_t count = 0;
        for (WebRequest const& request : Web().Requests())
            if (request.target.rfind(path, 0) == 0) ++count;
        return count;
    }
    static std::string LastRequestTo(std::string const& path) {
        std::string last;
        for (WebRequest const& request : Web().Requests())
            if (request.target.rfind(path, 0) == 0) last = request.target;
        return last;
    }

    // The panel made by its class name and shown as the main dialog does.
    FormsPanel* Open() { return PdPanelTest::Open(Opening::kShown); }
    PdCcFormChoice* Choice(char const* name) const { return Find<PdCcFormChoice>(name); }
    static std::string Label(wxWindow* label) {
        return label != nullptr ? label->GetLabel().ToStdString(wxConvUTF8) : "<none>";
    }

private:
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

// The test's own key material for the password encryption, for the fixture's lifetime.
class ScopedPasswordKey {
    TvTestTempDir const m_folder{"forms-key"};
    TvTestScopedEnv const m_keyFile{
        "CORVALITH_PASSWORD_KEY_FILE",
        m_folder.Write("key.conf",
                       "values = 03 0E 19 24 2F 3A 45 50 5B 66 71 7C 87 92 9D A8 B3 BE "
                       "C9 D4\npositions = 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 "
                       "3 2 1 0\n")};
};

}  // namespace formstest
