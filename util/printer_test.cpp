/*
 * Runs TvPrinter against a private CUPS server with one queue, shared by the suite because it is
 * started once and stopped after the last test. The suite setup records its outcome in static
 * members, and SetUp asserts on them before each test, so a server that did not start fails every
 * test with its reason.
 */
#include "util/printer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cups_test_server.h"
#include "util/utf8_converter.h"

namespace {

class TvPrinterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        if (s_server->Error().empty()) {
            // The name holds a two-byte UTF-8 character, so reading it back also checks the text
            // conversion beyond ASCII.
            s_queueAdded = s_server->AddQueue("Corvalith_4080", "Corvalith 4080 \xC3\xA9tage 2");
        }
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        ASSERT_EQ(s_server->Error(), "")
            << "no private CUPS server (cupsd from scripts/install-deps)";
        ASSERT_TRUE(s_queueAdded) << "lpadmin could not add the test queue";
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_queueAdded = false;
};

TEST_F(TvPrinterTest, OpensAQueueByItsId) {
    TvPrinter printer("Corvalith_4080");
    ASSERT_TRUE(printer.IsValid());
    EXPECT_EQ(printer.GetName(), "Corvalith 4080 \xC3\xA9tage 2");
    EXPECT_EQ(printer.GetId(), "Corvalith_4080");

    printer.Close();
    EXPECT_FALSE(printer.IsValid());
    EXPECT_EQ(printer.GetName(), "");
    printer.Open("Corvalith_4080");
    EXPECT_TRUE(printer.IsValid());
}

TEST_F(TvPrinterTest, UnknownIdGivesAnInvalidPrinter) {
    // The last ID ends in the middle of a two-byte UTF-8 sequence, so it is not valid text.
    for (const char* id : {"No_Such_Queue", "", "Corvalith\xC3"}) {
        TvPrinter printer(id);
        EXPECT_FALSE(printer.IsValid()) << id;
        EXPECT_EQ(printer.GetName(), "") << id;
        EXPECT_EQ(printer.GetId(), "") << id;
    }
    // Opening another ID drops the printer held before.
    TvPrinter printer("Corvalith_4080");
    printer.Open("No_Such_Queue");
    EXPECT_FALSE(printer.IsValid());
}

TEST_F(TvPrinterTest, KeepsAGivenPrinterWithItsOwnReference) {
    PMPrinter held = PMPrinterCreateFromPrinterID(TvUtf8Converter("Corvalith_4080"));
    ASSERT_NE(held, nullptr);
    {
        // The inner scope destroys the wrapper, which must release only the reference it retained;
        // the one from the creation is left for PMRelease below.
        TvPrinter printer(held);
        EXPECT_EQ(printer.GetId(), "Corvalith_4080");
    }
    // Still ours after the wrapper went.
    EXPECT_EQ(PMRelease(held), noErr);
    // A null printer is accepted, and nothing is retained or released for it.
    EXPECT_FALSE(TvPrinter(static_cast<PMPrinter>(nullptr)).IsValid());
}

}  // namespace
