/*
 * Checks the printer functions against a private CUPS server shared by the whole suite. The suite
 * starts it once and adds three queues: one with a description, one without, and one with a socket
 * device. A failure there is only recorded, and SetUp then reports it for each test. The tests
 * open printers through Create and release them themselves.
 */
#include "platform/print_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cups_test_server.h"

namespace {

// A null string, or one that does not fit the buffer, reads as "?", so that the comparison fails
// visibly instead of crashing.
std::string Utf8(CFStringRef text) {
    char buffer[256] = {};
    return text && CFStringGetCString(text, buffer, sizeof buffer, kCFStringEncodingUTF8) ? buffer
                                                                                          : "?";
}

PMPrinter Create(const char* id) {
    CFStringRef text = CFStringCreateWithCString(kCFAllocatorDefault, id, kCFStringEncodingUTF8);
    PMPrinter printer = PMPrinterCreateFromPrinterID(text);
    // The ID can go at once, since the printer holds a string of its own.
    CFRelease(text);
    return printer;
}

class PrintManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        if (!s_server->Error().empty()) return;
        // The chain stops at the first queue that cannot be added, so true means that all three
        // exist.
        s_queuesAdded =
            s_server->AddQueue("Front_Desk", "Front Desk Printer") &&
            s_server->AddQueue("Plain", "") &&
            s_server->AddQueue("Socket", "", CupsTestServer::kPpd, "socket://127.0.0.1:9100");
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        ASSERT_EQ(s_server->Error(), "")
            << "no private CUPS server (cupsd from scripts/install-deps)";
        ASSERT_TRUE(s_queuesAdded) << "lpadmin could not add the test queues";
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_queuesAdded = false;
};

TEST_F(PrintManagerTest, DeviceUriOfAQueue) {
    struct Case {
        const char* id;
        const char* uri;
    };
    // "Plain" is added without naming a device, so the URI expected for it is a default.
    const Case kCases[] = {{"Socket", "socket://127.0.0.1:9100"}, {"Plain", "file:///dev/null"}};
    for (const auto& c : kCases) {
        PMPrinter printer = Create(c.id);
        ASSERT_NE(printer, nullptr) << c.id;
        CFStringRef uri = nullptr;
        ASSERT_EQ(PMPrinterCopyDeviceURI(printer, &uri), noErr) << c.id;
        EXPECT_EQ(Utf8(uri), c.uri);
        CFRelease(uri);
        PMRelease(printer);
    }
    CFStringRef uri = nullptr;
    EXPECT_EQ(PMPrinterCopyDeviceURI(nullptr, &uri), paramErr);
}

TEST_F(PrintManagerTest, PrinterOfAQueue) {
    struct Case {
        const char* id;
        const char* name;
    };
    const Case kCases[] = {
        {"Front_Desk", "Front Desk Printer"},
        {"Plain", "Plain"},  // no description: the queue's name
    };
    for (const auto& c : kCases) {
        PMPrinter printer = Create(c.id);
        ASSERT_NE(printer, nullptr) << c.id;
        EXPECT_EQ(Utf8(PMPrinterGetID(printer)), c.id);
        EXPECT_EQ(Utf8(PMPrinterGetName(printer)), c.name);
        EXPECT_EQ(PMRelease(printer), noErr);
    }
}

TEST_F(PrintManagerTest, UnknownQueuesGiveNoPrinter) {
    // The empty ID must not fall back to the default destination, "Front_Desk/instance" asks for
    // an instance nobody made, and the last one differs from a real queue in case and by a
    // trailing space.
    for (const char* id : {"Nobody", "", "/", "Front_Desk/instance", "front_desk "}) {
        PMPrinter printer = Create(id);
        EXPECT_EQ(printer, nullptr) << id;
        // Normally null, which is refused harmlessly; it matters when the expectation above fails
        // and a printer did come back.
        PMRelease(printer);
    }
    EXPECT_EQ(PMPrinterCreateFromPrinterID(nullptr), nullptr);
}

TEST_F(PrintManagerTest, ReferencesKeepThePrinter) {
    PMPrinter printer = Create("Front_Desk");
    ASSERT_NE(printer, nullptr);
    // The count goes from 1 to 2 and back to 1, so the name must still be readable; the second
    // release brings it to 0, and the printer is not touched after that.
    EXPECT_EQ(PMRetain(printer), noErr);
    EXPECT_EQ(PMRelease(printer), noErr);
    EXPECT_EQ(Utf8(PMPrinterGetName(printer)), "Front Desk Printer");
    EXPECT_EQ(PMRelease(printer), noErr);
    EXPECT_EQ(PMRetain(nullptr), paramErr);
    EXPECT_EQ(PMRelease(nullptr), paramErr);
}

}  // namespace
