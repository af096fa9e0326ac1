/*
 * Checks the PPD sync at two levels: on PPD handles opened straight from an edited copy of the
 * shipped PPD, and on named queues of a private cupsd. Both tests are tables: a Start becomes a
 * record, one sync runs on it, and Describe turns the outcome into a text that is empty when the
 * record and the return value match the Expected row. The first test also compares the reported
 * list of changes with a byte comparison of the whole record. The second watches a private TMPDIR,
 * so that a PPD copy left behind after a sync fails the row that left it.
 */
#include "core/constraints/ppd_sync.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"
#include "core/model/printer_ppd.h"
#include "platform/cups_test_server.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Mode = PdPpdSyncMode_e;

// The shipped English PPD with the queue's default duplex choice `choice` ("On", "Off", or
// one that is no choice, which marks neither).
std::string PpdWithDefaultDuplex(std::string const& choice) {
    // Without the variable the path starts at the working directory, so the test must then be run
    // from the source root.
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    std::ifstream in(std::string(source != nullptr ? source : ".") + "/ppd/LYN4080_.ppd",
                     std::ios::binary);
    // A file that does not open leaves the text empty, and the search below then reports it.
    std::stringstream text;
    text << in.rdbuf();
    std::string ppd = text.str();
    std::string const line = "*DefaultVUOpDefaultDuplex: On";
    auto const at = ppd.find(line);
    // EXPECT and not ASSERT: gtest's fatal assertions return without a value, which a function
    // returning a string cannot do. On a miss the text is returned unedited.
    EXPECT_NE(at, std::string::npos) << "the shipped PPD names its default duplex";
    if (at != std::string::npos)
        ppd.replace(at, line.size(), "*DefaultVUOpDefaultDuplex: " + choice);
    return ppd;
}

// A PPD written to a temporary file and opened with its defaults marked.
PdPpdHandle_t OpenWithDefaults(std::string const& text) {
    // The folder object lives only until the return. That is long enough, because ppdOpenFile
    // reads the whole file into memory and the handle no longer needs it.
    TvTestTempDir const folder("corvalith-ppd-sync");
    std::string const path = folder.Write("queue.ppd", text);
    PdPpdHandle_t ppd(path.empty() ? nullptr : ppdOpenFile(path.c_str()));
    if (ppd != nullptr) ppdMarkDefaults(ppd.get());
    return ppd;
}

// The four settings a sync may touch, as they stand before it. The rest of the record comes from
// the builder.
struct Start {
    PdDuplex_e duplex;
    PdCoreDataLoadedFromPdUi_e prepared;
    PdFaceUp_e faceUp;
    PdFullBleed_e fullBleed;
};

PdCoreData RecordOf(Start const& start) {
    return PdCoreDataBuilder()
        .Set<DtDuplex>(start.duplex)
        .Set<DtCoreDataLoadedFromPdUi>(start.prepared)
        .Set<DtFaceUp>(start.faceUp)
        .Set<DtFullBleed>(start.fullBleed)
        .Build();
}

// `result` speaks for the duplex alone: a plug-in call without a PPD turns full bleed on and marks
// the record, yet is expected to return false.
struct Expected {
    bool result;
    PdDuplex_e duplex;
    PdCoreDataLoadedFromPdUi_e prepared;
    PdFaceUp_e faceUp;
    PdFullBleed_e fullBleed;
};

// Collects every mismatch rather than stopping at the first, so one failed row shows all the
// fields that are off. For example, a wrong return value and a wrong duplex give " result 1
// Duplex".
std::string Describe(PdCoreData const& record, bool result, Expected const& expected) {
    std::ostringstream faults;
    if (result != expected.result) faults << " result " << result;
    if (record.Member<DtDuplex>() != expected.duplex) faults << " Duplex";
    if (record.Member<DtCoreDataLoadedFromPdUi>() != expected.prepared) faults << " prepared";
    if (record.Member<DtFaceUp>() != expected.faceUp) faults << " FaceUp";
    if (record.Member<DtFullBleed>() != expected.fullBleed) faults << " FullBleed";
    return faults.str();
}

constexpr auto kOff = PdDuplex_e::kFalse;
constexpr auto kOn = PdDuplex_e::kTrue;
// kNew is a record not yet prepared and kPrepared one that a sync must leave alone; the names keep
// the table rows readable.
constexpr auto kNew = PdCoreDataLoadedFromPdUi_e::kFalse;
constexpr auto kPrepared = PdCoreDataLoadedFromPdUi_e::kTrue;
constexpr auto kFaceDown = PdFaceUp_e::kFalse;
constexpr auto kFaceUp = PdFaceUp_e::kTrue;
constexpr auto kMargins = PdFullBleed_e::kFalse;
constexpr auto kBleed = PdFullBleed_e::kTrue;

TEST(SyncWithPpdFile, TheQueuesDefaultDuplexAndTheInstallationsSettings) {
    PdPpdHandle_t const on = OpenWithDefaults(PpdWithDefaultDuplex("On"));
    PdPpdHandle_t const off = OpenWithDefaults(PpdWithDefaultDuplex("Off"));
    // "Sometimes" is neither On nor Off, so no duplex choice gets marked. The dialog row using it
    // starts two-sided and must stay so, while still becoming prepared.
    PdPpdHandle_t const neither = OpenWithDefaults(PpdWithDefaultDuplex("Sometimes"));
    // A null handle would quietly turn its rows into further "no PPD" cases, so the table does not
    // run without all three.
    ASSERT_TRUE(on && off && neither);
    PdInstallableOptions const faceUpPrinter =
        PdInstallableOptionsBuilder()
            .Set<DtFactoryDefaultModeFaceUp>(PdFactoryDefaultModeFaceUp_e::kInstalled)
            .Build();
    PdInstallableOptions const plainPrinter = PdInstallableOptionsBuilder().Build();
    // Starts one-sided, so a queue with On gives a change and true, while one with Off gives no
    // change and false.
    Start const fresh{kOff, kNew, kFaceDown, kMargins};
    struct Case {
        char const* what;
        ppd_file_t* ppd;
        PdInstallableOptions const* options;
        Mode mode;
        Start start;
        Expected expected;
    } const cases[] = {
        {"filter, On",
         on.get(),
         nullptr,
         Mode::DuplexOnly,
         fresh,
         {true, kOn, kNew, kFaceDown, kMargins}},
        {"filter, Off",
         off.get(),
         nullptr,
         Mode::DuplexOnly,
         {kOn, kNew, kFaceDown, kMargins},
         {true, kOff, kNew, kFaceDown, kMargins}},
        {"filter, already Off",
         off.get(),
         nullptr,
         Mode::DuplexOnly,
         fresh,
         {false, kOff, kNew, kFaceDown, kMargins}},
        {"filter, no PPD",
         nullptr,
         &faceUpPrinter,
         Mode::DuplexOnly,
         fresh,
         {false, kOff, kNew, kFaceDown, kMargins}},
        {"dialog, On",
         on.get(),
         &faceUpPrinter,
         Mode::Dialog,
         fresh,
         {true, kOn, kPrepared, kFaceDown, kMargins}},
        {"dialog, marks neither",
         neither.get(),
         &faceUpPrinter,
         Mode::Dialog,
         {kOn, kNew, kFaceDown, kMargins},
         {false, kOn, kPrepared, kFaceDown, kMargins}},
        {"plug-in, On, face-up printer",
         on.get(),
         &faceUpPrinter,
         Mode::PlugIn,
         fresh,
         {true, kOn, kPrepared, kFaceUp, kBleed}},
        {"plug-in, On, other printer",
         on.get(),
         &plainPrinter,
         Mode::PlugIn,
         fresh,
         {true, kOn, kPrepared, kFaceDown, kBleed}},
        {"plug-in, no PPD, no options",
         nullptr,
         nullptr,
         Mode::PlugIn,
         fresh,
         {false, kOff, kPrepared, kFaceDown, kBleed}},
        {"plug-in, already face up and bleeding",
         off.get(),
         &faceUpPrinter,
         Mode::PlugIn,
         {kOff, kNew, kFaceUp, kBleed},
         {false, kOff, kPrepared, kFaceUp, kBleed}},
        {"plug-in, prepared record",
         on.get(),
         &faceUpPrinter,
         Mode::PlugIn,
         {kOff, kPrepared, kFaceDown, kMargins},
         {false, kOff, kPrepared, kFaceDown, kMargins}},
        {"dialog, prepared record",
         on.get(),
         &faceUpPrinter,
         Mode::Dialog,
         {kOff, kPrepared, kFaceDown, kMargins},
         {false, kOff, kPrepared, kFaceDown, kMargins}},
    };
    for (Case const& c : cases) {
        PdCoreData record = RecordOf(c.start);
        // Kept for the comparison below, which covers the whole record and so also finds a change
        // to a setting outside Expected.
        PdCoreData const before = record;
        std::list<PdDataTraitReference> changed;
        bool const result = PdSyncWithPpdFile(record, c.options, c.mode, c.ppd, &changed);
        EXPECT_EQ(Describe(record, result, c.expected), "") << c.what;
        // Every change went through the engine: the list names what differs, the prepared
        // mark apart, which is no setting of the user's.
        PdCoreData unmarked = record;
        // Puts the mark back to its old value in a copy. Without this, every dialog or plug-in row
        // on a new record would show the mark as a difference that the list does not name.
        unmarked.Member<DtCoreDataLoadedFromPdUi>() = before.Member<DtCoreDataLoadedFromPdUi>();
        // Sets make the comparison ignore the order of the list and repeated entries. In the row
        // for the face-up printer both sides hold the duplex, face-up and full bleed settings; in
        // "filter, already Off" both are empty.
        std::set<std::string> listed;
        for (PdDataTraitReference const& entry : changed)
            listed.insert(PdFindCoreDataMember(record, entry.Trait())->name);
        std::set<std::string> differing;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers())
            if (std::memcmp(PdGetMemberBytes(unmarked, member), PdGetMemberBytes(before, member),
                            member.size) != 0)
                differing.insert(member.name);
        EXPECT_EQ(listed, differing) << c.what;
    }
}

// Two queues made from copies of the shipped PPD, one defaulting to two-sided printing and one
// to one-sided, and one whose PPD does not open, on a private cupsd.
class SyncWithPpd : public ::testing::Test {
protected:
    // Runs once for the suite, since starting a server and adding queues is slow work to repeat.
    // Nothing is asserted here; SetUp reports a failed start or queue for each test.
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        if (!s_server->Error().empty()) return;
        // The && chain stops at the first queue that cannot be added. CorvalithBroken starts as a
        // good PPD and is overwritten below.
        s_bQueues = s_server->AddQueue("CorvalithDuplexOn", "", PpdWithDefaultDuplex("On")) &&
                    s_server->AddQueue("CorvalithDuplexOff", "", PpdWithDefaultDuplex("Off")) &&
                    s_server->AddQueue("CorvalithBroken", "", PpdWithDefaultDuplex("On"));
        // lpadmin takes only PPDs that open; the damage comes afterwards.
        if (s_bQueues)
            s_bQueues = static_cast<bool>(
                std::ofstream(s_server->QueuePpdPath("CorvalithBroken"), std::ios::trunc)
                << "not a PPD\n");
    }
    static void TearDownTestSuite() { s_server.reset(); }
    // A fatal failure here keeps gtest from running the test body, so the body can rely on the
    // server and its queues.
    void SetUp() override {
        ASSERT_EQ(s_server->Error(), "")
            << "no private CUPS server (cupsd from scripts/install-deps)";
        ASSERT_TRUE(s_bQueues) << "lpadmin could not add the test queues";
        // Without a directory CopiesLeft could not work: fs::is_empty throws for a path that does
        // not exist.
        ASSERT_FALSE(m_copies.Path().empty());
    }
    // CUPS hands the PPD out as a temporary copy in TMPDIR; none may stay.
    bool CopiesLeft() const { return !fs::is_empty(m_tmp); }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_bQueues = false;
    // Members are built in the order they are declared, and the two after this one read its path,
    // so it has to stay first.
    TvTestTempDir const m_copies{"corvalith-ppd-copies"};
    fs::path const m_tmp{m_copies.Path()};
    TvTestScopedEnv const m_tmpdir{"TMPDIR", m_copies.Path()};
};

TEST_F(SyncWithPpd, RealQueues) {
    // Proves that copies really land in the watched directory. Otherwise CopiesLeft could be false
    // merely because CUPS writes elsewhere.
    char const* copy = cupsGetPPD("CorvalithDuplexOn");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(fs::path(copy).parent_path(), m_tmp) << "CUPS makes its copies in TMPDIR";
    // The caller of cupsGetPPD owns the temporary file; left here, it would make the first row
    // fail its check for copies.
    unlink(copy);
    PdInstallableOptions const faceUpPrinter =
        PdInstallableOptionsBuilder()
            .Set<DtFactoryDefaultModeFaceUp>(PdFactoryDefaultModeFaceUp_e::kInstalled)
            .Build();
    Start const fresh{kOff, kNew, kFaceDown, kMargins};
    // The rows for a broken or missing queue show that the steps without a PPD still run: a
    // plug-in call gets face-up output, full bleed and the mark. With an empty queue name nothing
    // happens, and the record is not even marked.
    struct Case {
        char const* queue;
        Mode mode;
        Start start;
        Expected expected;
    } const cases[] = {
        {"CorvalithDuplexOn", Mode::Dialog, fresh, {true, kOn, kPrepared, kFaceDown, kMargins}},
        {"CorvalithDuplexOn", Mode::PlugIn, fresh, {true, kOn, kPrepared, kFaceUp, kBleed}},
        {"CorvalithDuplexOn", Mode::DuplexOnly, fresh, {true, kOn, kNew, kFaceDown, kMargins}},
        {"CorvalithDuplexOff",
         Mode::Dialog,
         {kOn, kNew, kFaceDown, kMargins},
         {true, kOff, kPrepared, kFaceDown, kMargins}},
        {"CorvalithDuplexOn",
         Mode::Dialog,
         {kOff, kPrepared, kFaceDown, kMargins},
         {false, kOff, kPrepared, kFaceDown, kMargins}},
        {"CorvalithBroken", Mode::PlugIn, fresh, {false, kOff, kPrepared, kFaceUp, kBleed}},
        {"CorvalithMissing", Mode::PlugIn, fresh, {false, kOff, kPrepared, kFaceUp, kBleed}},
        {"CorvalithMissing", Mode::Dialog, fresh, {false, kOff, kPrepared, kFaceDown, kMargins}},
        {"", Mode::PlugIn, fresh, {false, kOff, kNew, kFaceDown, kMargins}},
    };
    for (Case const& c : cases) {
        PdCoreData record = RecordOf(c.start);
        bool const result = PdSyncWithPpd(record, faceUpPrinter, c.queue, c.mode);
        EXPECT_EQ(Describe(record, result, c.expected), "")
            << c.queue << " in mode " << static_cast<int>(c.mode);
        // Asked after each row, so the paths that end early, such as a PPD that does not open,
        // must clean up too.
        EXPECT_FALSE(CopiesLeft()) << c.queue;
    }
}

}  // namespace
