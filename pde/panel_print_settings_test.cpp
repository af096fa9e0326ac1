/*
 * Checks the way of the panel's record into the print settings and back. Saving merges the host's
 * values into the record, keeps it in the panel and writes it as numbered parts; restoring joins
 * and decodes those parts, and the commit also marks the PPD and writes one setting per option.
 * The tests compare three places that must agree: the panel's own record, the settings and the
 * PPD's marks. Secrets are followed separately, since the stored record has them blank and a
 * sealed box carries them.
 */
#include <cstring>
#include <ctime>
#include <set>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/sealed_secrets.h"
#include "core/model/secrets.h"
#include "core/pdl/ppd_code.h"
#include "pde/core_data_parts.h"
#include "pde/pde_test_support.h"
#include "util/base64.h"
#include "util/sealed_box_test_util.h"

namespace {

// Gives an empty string when nothing is marked, so results can be compared as strings without a
// null check.
char const* MarkedChoice(ppd_file_t* ppd, char const* option) {
    ppd_choice_t const* choice = ppdFindMarkedChoice(ppd, option);
    return choice != nullptr ? choice->choice : "";
}

// Takes the raw number instead of an enumerator, so that cases can also use 7, which names no
// tray.
PdCoreData RecordWithSlot(unsigned char slot) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtInputSlot>().SetVal(slot);
    return record;
}

using PanelPrintSettings = PdePanelTest;

TEST_F(PanelPrintSettings, EveryStoreWritesTheWholeRecordAnew) {
    // Plants more parts than a record needs. The record takes 142, so a store that only overwrote
    // its own parts would leave part 143 and later ones behind.
    for (std::size_t part = 1; part <= 150; ++part)
        settings().SetText(PdeCoreDataPartKey(part), "x");
    settings().SetText("TAVRO_PRIVATECOREDATA_VERSION", "1");
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(3);
    panel->saveCoreData(record, false);
    EXPECT_FALSE(settings().GetValue("TAVRO_PRIVATECOREDATA_VERSION"));
    EXPECT_TRUE(settings().GetValue("T_PCD0142"));
    EXPECT_FALSE(settings().GetValue("T_PCD0143"));
    PdCoreData const stored = PdeDecodeCoreData(*PdeJoinCoreDataParts(settings()));
    EXPECT_EQ(std::memcmp(&stored, &panel->coreData(), sizeof stored), 0);
    // saveCoreData changes its argument in place, so the caller's record must equal the panel's
    // afterwards, merged values included.
    EXPECT_EQ(std::memcmp(&record, &panel->coreData(), sizeof stored), 0);
    // The platform record carries the host's own count into the merge, yet the record's 3 copies
    // remain.
    EXPECT_EQ(stored.Member<DtNumCopies>().Val(), 3);
}

TEST_F(PanelPrintSettings, RestoreWithoutATicketStoresTheDefaultsWithTheHostsPaper) {
    // With no parts to join, the restore starts from the defaults, and only the host's values are
    // merged in.
    SetMedia("Letter");
    panel->restoreValuesAndReturnError();
    PdCoreData const& record = panel->coreData();
    EXPECT_EQ(std::string(record.Member<DtPageSizeName>().Val()), "Letter");
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_e::kLetter);
    EXPECT_TRUE(settings().GetValue("T_PCD0001"));
    // No tray is set in the host, so the slot is automatic and is written as an empty
    // AP_D_InputSlot.
    EXPECT_EQ(settings().GetValue("AP_D_InputSlot")->text, "");
}

TEST_F(PanelPrintSettings, StoredRecordsRoundTripThroughRestore) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(5);
    record.Member<DtStaple>().SetVal(1);
    panel->saveCoreData(record, false);
    PdCoreData const stored = panel->coreData();
    // A second panel on the same host shares only the settings with the first, so an equal record
    // can have come only from the stored parts.
    auto other = com_tavro_qrzv_lyn4080_96_settings_panel::panelWithCallback(host.get());
    other->restoreValuesAndReturnError();
    EXPECT_EQ(std::memcmp(&other->coreData(), &stored, sizeof stored), 0);
}

// A ticket kept for the next job has its secrets blank: restoring it keeps every secret the panel
// holds, while a ticket that carries its own (the job's, in memory) wins.
TEST_F(PanelPrintSettings, RestoringABlankedTicketKeepsThePanelsSecrets) {
    PdCoreData typed = PdGetCoreDefaults();
    relay_login_test::FillEverySecret(typed);
    typed.Member<DtNumCopies>().SetVal(4);
    panel->saveCoreData(typed, false);
    // A copy, because coreData() refers to the panel's own record, which the restores below
    // replace.
    PdCoreData const inUse = panel->coreData();
    PdePrintSettings kept = settings();
    PdeBlankCoreDataPartSecrets(kept);
    settings() = kept;

    panel->restoreValuesAndReturnError();
    EXPECT_EQ(std::memcmp(&panel->coreData(), &inUse, sizeof inUse), 0);

    // Only one password is changed, so the checks below can tell a value taken from the ticket
    // from one that merely stayed.
    PdCoreData newer = inUse;
    newer.Member<DtPdfPassword>().SetVal("newer");
    // The old parts go first, and the new ones are written by PdeWriteCoreDataParts directly, so
    // this ticket carries its passwords in the record itself.
    PdeRemoveCoreDataParts(settings());
    PdeWriteCoreDataParts(newer, settings());
    panel->restoreValuesAndReturnError();
    EXPECT_STREQ(panel->coreData().Member<DtPdfPassword>().Val(), "newer");
    EXPECT_STREQ(panel->coreData().Member<DtWaitModePassword>().Val(), "s3cret");
}

// Whatever host loads the extension, the print settings it gets, a job's options to be, carry
// the secrets only sealed.
TEST_F(PanelPrintSettings, EveryStoreSealsTheSecretsForTheJobsUser) {
    // The key has to exist before the first store and last until the box is opened below, so it
    // lives for the whole test.
    sealed_box_test::ScopedKeyFiles const keys("corvalith-panel-seal");
    PdCoreData typed = PdGetCoreDefaults();
    relay_login_test::FillEverySecret(typed);
    // These choices decide which passwords the job needs: Secure Print, account track and a user
    // login that is not public.
    typed.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    typed.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
    typed.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kFalse);
    typed.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    panel->saveCoreData(typed, false);
    // The commit stores the record a second time, so the settings read below are the commit's.
    panel->saveValuesAndReturnError();
    PdCoreData stored = PdeDecodeCoreData(*PdeJoinCoreDataParts(settings()));
    // The panel keeps its secrets in memory; only a blanked copy of its record may equal the
    // stored one.
    PdCoreData blank = panel->coreData();
    PdBlankSecrets(blank);
    ASSERT_EQ(std::memcmp(&stored, &blank, sizeof blank), 0) << "the record goes blank";
    std::string text;
    // The parts count from 1 without gaps, so the first missing key ends the text.
    for (std::size_t part = 1; settings().GetValue(PdeSecretsPartKey(part)); ++part)
        text += settings().GetValue(PdeSecretsPartKey(part))->text;
    // Base64 decodes to fewer bytes than it has characters, so the text's length is room enough;
    // the box is then cut to what was written.
    std::string box(text.size(), '\0');
    std::size_t written = 0;
    ASSERT_TRUE(
        TvBase64Decode(text, reinterpret_cast<unsigned char*>(box.data()), box.size(), &written));
    box.resize(written);
    // Opening fills the secrets into stored, which the checks below read.
    EXPECT_EQ(PdOpenSecrets(stored, box, keys.key.get(), cupsUser(), std::time(nullptr)),
              PdOpenedSecrets_e::Opened);
    // What the job sends comes back; what it does not send never went into the box.
    EXPECT_STREQ(stored.Member<DtWaitModePassword>().Val(), "s3cret");
    EXPECT_STREQ(stored.Member<DtUserAuthenticationPassword>().Val(), "s3cret");
    EXPECT_STREQ(stored.Member<DtAccountTrackPassword>().Val(), "s3cret");
    EXPECT_STREQ(stored.Member<DtOutputMethodFolderNamePassword>().Val(), "");
    relay_login_test::ExpectBlankLogin(stored);
}

TEST_F(PanelPrintSettings, RestoreTakesTheHostsTraySaveKeepsTheRecords) {
    // The stored tray is 3 and the host then asks for Tray2. Restoring merges with the host's
    // tray, so 2 wins.
    PdCoreData stored = RecordWithSlot(3);
    panel->saveCoreData(stored, false);
    settings().SetText("InputSlot", "Tray2");
    panel->restoreValuesAndReturnError();
    EXPECT_EQ(panel->coreData().Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray2);

    // Saving with false ignores the host's tray, still Tray2 from the restore, and rewrites the
    // InputSlot setting as Tray4.
    PdCoreData record = RecordWithSlot(4);
    panel->saveCoreData(record, false);
    EXPECT_EQ(panel->coreData().Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray4);
    panel->saveValuesAndReturnError();
    EXPECT_EQ(panel->coreData().Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray4);
    EXPECT_EQ(settings().GetValue("InputSlot")->text, "Tray4");
}

TEST_F(PanelPrintSettings, TheRecordsTrayGoesToTheSettingsAndThePpd) {
    struct Case {
        unsigned char slot;
        char const* inputSlot;  // null: removed, "AP_D_InputSlot" set empty
    };
    // 0 is automatic and 7 is no slot; neither has a choice to write, so both take the automatic
    // way.
    Case const cases[] = {{0, nullptr}, {1, "Tray1"}, {3, "Tray3"}, {6, "MBT"}, {7, nullptr}};
    for (Case const& c : cases) {
        // Stale values under all three keys show that the unwanted ones are really removed, not
        // just left unset.
        settings().SetText("com.apple.print.PrintSettings.PMPrimaryPaperFeed", "x");
        settings().SetText("AP_D_InputSlot", "x");
        settings().SetText("InputSlot", "x");
        panel->updateInputSlotFrom(RecordWithSlot(c.slot), settings());
        if (c.inputSlot != nullptr) {
            EXPECT_EQ(settings().GetValue("InputSlot")->text, c.inputSlot);
            EXPECT_STREQ(MarkedChoice(host->ppdFile(), "InputSlot"), c.inputSlot);
            EXPECT_FALSE(settings().GetValue("AP_D_InputSlot"));
        } else {
            EXPECT_EQ(settings().GetValue("AP_D_InputSlot")->text, "") << int(c.slot);
            EXPECT_FALSE(settings().GetValue("InputSlot"));
            EXPECT_FALSE(settings().GetValue("com.apple.print.PrintSettings.PMPrimaryPaperFeed"));
        }
    }
}

TEST_F(PanelPrintSettings, CommitMarksEveryPairButPaperAndTray) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtStaple>().SetVal(1);
    record.Member<DtInputSlot>().SetVal(3);
    panel->saveCoreData(record, false);
    // A mark the commit must reset.
    ppdMarkOption(host->ppdFile(), "PageSize", "Letter");
    panel->saveValuesAndReturnError();

    PdPpdCodePairs_t pairs;
    // Repeats the conversion the commit made, from the record it left in the panel, so the
    // expected pairs follow the record.
    PdConvertToPpdCode(panel->coreData(), pairs, nullptr);
    std::set<std::string> keywords;
    for (auto const& [keyword, choice] : pairs) {
        keywords.insert(keyword);
        if (keyword == "PageSize" || keyword == "InputSlot") continue;
        // Stops the test here if the key is missing, because the next line dereferences the value.
        ASSERT_TRUE(settings().GetValue(keyword)) << keyword;
        EXPECT_EQ(settings().GetValue(keyword)->text, choice) << keyword;
        // A keyword the PPD does not have is still written to the settings but has no choice to
        // mark.
        if (ppdFindOption(host->ppdFile(), keyword.c_str()) != nullptr) {
            EXPECT_EQ(MarkedChoice(host->ppdFile(), keyword.c_str()), choice) << keyword;
        }
    }
    // Proves that the staple setting was among the pairs, so the loop did check it.
    EXPECT_TRUE(keywords.contains("VUStaple"));
    EXPECT_FALSE(settings().GetValue("PageSize"));
    // The commit first returns the PPD to its defaults, which undoes the Letter mark, and then
    // skips PageSize.
    EXPECT_STREQ(MarkedChoice(host->ppdFile(), "PageSize"), "A4");
    EXPECT_EQ(settings().GetValue("InputSlot")->text, "Tray3");
    // That reset clears the tray's mark too, so the commit has to mark the record's tray again at
    // its end.
    EXPECT_STREQ(MarkedChoice(host->ppdFile(), "InputSlot"), "Tray3");
}

}  // namespace
