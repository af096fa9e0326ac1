/*
 * Checks the page format lookup, the choice of a queue and the stored print settings. The page
 * format tests work on a PPD opened for each test and compare names, sizes and error texts. The
 * queue test passes its lists in directly, so it asks no server. The ticket tests point
 * XDG_CONFIG_HOME at a temporary folder, which keeps the user's own preferences out of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "pde/front_end_page_format.h"
#include "pde/front_end_queues.h"
#include "pde/front_end_ticket.h"
#include "pde/pde_test_support.h"
#include "platform/cf_number.h"
#include "platform/cf_preferences.h"
#include "util/cf_releaser.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

// A PPD name, a PWG name and a legacy IPP name have to end at the same PPD choice. The case
// without a value relies on A4 being marked in the test PPD.
TEST(FrontEndPageFormat, MediaNamesFindThePpdsPapers) {
    std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(PdeOpenTestPpd(), ppdClose);
    ASSERT_NE(ppd, nullptr);
    struct Case {
        std::optional<std::string> media;  // none: the queue's default paper
        char const* ppdName;
        char const* id;
        double width;
        double height;
    };
    Case const cases[] = {
        {std::nullopt, "A4", "iso-a4", 595, 842},
        {"A4", "A4", "iso-a4", 595, 842},
        {"Letter", "Letter", "na-letter", 612, 792},
        {"iso_a4_210x297mm", "A4", "iso-a4", 595, 842},
        {"na-letter", "Letter", "na-letter", 612, 792},
    };
    for (Case const& c : cases) {
        std::string const what = c.media.value_or("(none)");
        PdePageFormatResult const result = PdePageFormatFromMedia(ppd.get(), c.media);
        // Ends the test on failure, because the checks below dereference the format.
        ASSERT_TRUE(result.format) << what << ": " << result.error;
        EXPECT_EQ(result.format->ppdPaperName, c.ppdName) << what;
        // The papers used here have a display text equal to their PPD name, so one expected string
        // serves both.
        EXPECT_EQ(result.format->paperName, c.ppdName) << what;
        EXPECT_EQ(result.format->paperId, c.id) << what;
        // These sizes are whole points, which a float holds exactly, so no tolerance is needed.
        EXPECT_EQ(result.format->width, c.width) << what;
        EXPECT_EQ(result.format->height, c.height) << what;
        EXPECT_FALSE(result.format->custom) << what;
    }
}

TEST(FrontEndPageFormat, CustomSizesWithinThePrintersLimits) {
    std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(PdeOpenTestPpd(), ppdClose);
    PdePageFormatResult const custom = PdePageFormatFromMedia(ppd.get(), "Custom.200x250mm");
    ASSERT_TRUE(custom.format) << custom.error;
    EXPECT_TRUE(custom.format->custom);
    EXPECT_EQ(custom.format->paperName, "Custom.200x250mm");
    // 200 mm is 200 * 72 / 25.4 = 566.93 points; the PPD holds sizes as float, hence the
    // tolerance.
    EXPECT_NEAR(custom.format->width, 200 * 72 / 25.4, 0.01);
    EXPECT_NEAR(custom.format->height, 250 * 72 / 25.4, 0.01);

    // A size outside the limits is told the limits, not its own numbers.
    for (char const* media :
         {"Custom.0x250mm", "Custom.-200x250mm", "Custom.200x0mm", "Custom.99999x250mm",
          "Custom.200x99999999999999999999mm", "Custom.axbmm"}) {
        // Zero, negative, too large, overflowing and non-numeric sizes have to end in the same
        // refusal, whatever libcups reads from them.
        PdePageFormatResult const refused = PdePageFormatFromMedia(ppd.get(), media);
        EXPECT_FALSE(refused.format) << media;
        EXPECT_TRUE(
            refused.error.starts_with("the custom paper size is outside the printer's limits "
                                      "(Custom.WIDTHxHEIGHTmm, widths "))
            << refused.error;
    }
    // A paper the queue does not have, an empty one too, is named with the queue's papers.
    struct Unknown {
        char const* media;
        char const* named;
    };
    // An empty value would leave a hole in the message, so it is expected to be described in words
    // instead.
    for (Unknown const unknownMedia :
         {Unknown{"NoSuchPaper", "NoSuchPaper"}, Unknown{"", "an empty value"}}) {
        PdePageFormatResult const unknown = PdePageFormatFromMedia(ppd.get(), unknownMedia.media);
        EXPECT_FALSE(unknown.format) << unknownMedia.media;
        EXPECT_TRUE(unknown.error.starts_with(std::string("media: ") + unknownMedia.named +
                                              " is not one of its choices (A3, A4, "))
            << unknown.error;
        // The test PPD takes custom sizes, and their form closes the list.
        EXPECT_TRUE(unknown.error.ends_with(", Custom.WIDTHxHEIGHTmm)")) << unknown.error;
    }
    // A null PPD is a plain refusal, decided before anything is read from it.
    EXPECT_FALSE(PdePageFormatFromMedia(nullptr, "A4").format);
}

// The rules are tested on lists alone: a default that is in the list wins, a single queue is the
// fallback, and everything else gives no queue.
TEST(FrontEndQueues, TheSettingsEntryOpensTheDefaultDriverQueueElseTheOnlyOne) {
    struct Case {
        char const* name;
        std::vector<std::string> driverQueues;
        std::optional<std::string> defaultQueue;
        std::optional<std::string> opened;
    } const kCases[] = {
        {"the default of several", {"A", "B"}, "B", "B"},
        {"the only one, the default another driver's", {"A"}, "Laser", "A"},
        {"the only one, no default", {"A"}, std::nullopt, "A"},
        {"several, the default another driver's: a choice", {"A", "B"}, "Laser", std::nullopt},
        {"several, no default: a choice", {"A", "B"}, std::nullopt, std::nullopt},
        {"none: a choice of none", {}, "Laser", std::nullopt},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(PdeQueueForSettings(c.driverQueues, c.defaultQueue), c.opened) << c.name;
}

TEST(FrontEndPageFormat, RequestedOrientations) {
    EXPECT_EQ(PdeOrientationFromRequested("3"), PdePortrait);
    EXPECT_EQ(PdeOrientationFromRequested("4"), PdeLandscape);
    EXPECT_EQ(PdeOrientationFromRequested("5"), PdeReverseLandscape);
    EXPECT_EQ(PdeOrientationFromRequested("6"), PdeReversePortrait);
    // 2 and 7 lie just outside the range, and 04 shows that the text is compared, not its number.
    for (char const* value : {"", "2", "7", "04", "landscape"})
        EXPECT_FALSE(PdeOrientationFromRequested(value)) << value;
}

// Gives each test its own configuration folder, so that a ticket stored by one test is not seen by
// the next.
class FrontEndTicket : public testing::Test {
protected:
    // Without a folder the tests would have nowhere of their own to write, so they stop here.
    void SetUp() override { ASSERT_FALSE(m_folder.Path().empty()); }

    // Declared first because both members below are initialised from its path. They are also
    // destroyed before it, so the folder outlives the environment setting that names it.
    TvTestTempDir const m_folder{"pde-ticket"};
    std::filesystem::path const m_dir{m_folder.Path()};
    TvTestScopedEnv const m_home{"XDG_CONFIG_HOME", m_folder.Path()};
};

// A round trip for one queue: another queue sees nothing of it, the order of setting is kept and a
// value that is not text is left out.
TEST_F(FrontEndTicket, KeptPerQueueInOrder) {
    PdePrintSettings settings;
    settings.SetText("T_PCD0001", "AAAA");
    // An empty text is still a text and has to survive the round trip.
    settings.SetText("AP_D_InputSlot", "");
    // Not text, so it is not stored: four settings go in and three come back.
    settings.SetValue("Other", PdePrintSettingValue{false, ""});
    settings.SetText("VUStaple", "1StapleLeft");
    ASSERT_EQ(PdeStoreTicket("Queue A", settings), "");
    EXPECT_TRUE(PdeLoadTicket("Queue B").Entries().empty());

    PdePrintSettings const loaded = PdeLoadTicket("Queue A");
    ASSERT_EQ(loaded.Entries().size(), 3u);
    // The keys were not set in alphabetical order, so these checks would notice a store that sorts
    // them.
    EXPECT_EQ(loaded.Entries()[0].first, "T_PCD0001");
    EXPECT_EQ(loaded.Entries()[1].first, "AP_D_InputSlot");
    EXPECT_EQ(loaded.Entries()[2].second.text, "1StapleLeft");
    auto const status = std::filesystem::status(m_dir / "corvalith/preferences" / kPdeTicketDomain);
    // Read and write for the owner and nothing for group or others, mode 0600.
    EXPECT_EQ(status.permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FrontEndTicket, ATicketThatCannotBeKeptNamesTheFileAndTheReason) {
    // A plain file where a folder is needed makes the system refuse any path below it. Unlike a
    // folder without write permission, this also stops root.
    std::ofstream(m_dir / "corvalith") << "a file where the folder belongs";
    PdePrintSettings settings;
    settings.SetText("T_PCD0001", "AAAA");
    EXPECT_EQ(PdeStoreTicket("Q", settings),
              "cannot write " + (m_dir / "corvalith/preferences" / kPdeTicketDomain).string() +
                  ": Not a directory");
}

TEST_F(FrontEndTicket, StoredValuesThatAreNotTextStaySo) {
    // The number is written straight to the preferences, since PdeStoreTicket would leave it out.
    TvCfReleaser<CFMutableDictionaryRef> stored(CFDictionaryCreateMutable(
        kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
    int const number = 5;
    TvCfReleaser<CFNumberRef> value(CFNumberCreate(kCFAllocatorDefault, kCFNumberIntType, &number));
    CFDictionarySetValue(stored.Get(), CFSTR("T_PCD0001"), value.Get());
    CFPreferencesSetValue(CFSTR("Q"), stored.Get(), cf::ConstantString(kPdeTicketDomain),
                          kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    ASSERT_TRUE(CFPreferencesSynchronize(cf::ConstantString(kPdeTicketDomain),
                                         kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
    // The key has to come back marked as not text, so that a caller can tell it from a missing
    // one.
    PdePrintSettings const loaded = PdeLoadTicket("Q");
    ASSERT_EQ(loaded.Entries().size(), 1u);
    EXPECT_FALSE(loaded.Entries()[0].second.isText);

    // The queue's entry is now a number in place of a dictionary and has to load as no settings.
    CFPreferencesSetValue(CFSTR("Q"), value.Get(), cf::ConstantString(kPdeTicketDomain),
                          kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    EXPECT_TRUE(PdeLoadTicket("Q").Entries().empty());
}

}  // namespace
