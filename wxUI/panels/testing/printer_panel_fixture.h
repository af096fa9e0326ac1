#pragma once
// A panel's tests against the test suite's loopback printer: a real snmpd answers the
// reachability check and the loopback web server, reset for each test, plays the printer's pages.
// Without the printer each test skips, saying why.

#include "device/web_test_support.h"
#include "wxUI/panels/testing/panel_fixture.h"

template <typename PanelT>
class PdPrinterPanelTest : public PdPanelTest<PanelT> {
protected:
    static void SetUpTestSuite() { s_printer = webtest::StartPrinter("127.0.0.1", true).release(); }
    static void TearDownTestSuite() {
        delete s_printer;
        s_printer = nullptr;
    }
    // A fixture that sets up more returns when IsSkipped().
    void SetUp() override {
        PdPanelTest<PanelT>::SetUp();
        if (s_printer->web == nullptr) GTEST_SKIP() << s_printer->why;
        s_printer->web->Reset();
        this->app.GetDeviceAccessSettings() = s_printer->Access();
    }
    static WebServerFixture& Web() { return *s_printer->web; }

    static inline webtest::Printer* s_printer = nullptr;
};
