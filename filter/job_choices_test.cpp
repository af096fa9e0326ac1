/*
 * Checks how the options of a print job become a settings record, and which of the job's choices
 * are reported as changed. Most cases run through RecordFor, which parses an option text as CUPS
 * does, marks it in a PPD, takes the queue's default duplex and applies the choices. ExpectRecord
 * then compares duplex, binding and colour mode and has the record verified. Cases on queue
 * defaults give RecordFor an edited copy of the shipped PPD in place of the shipped one. The last
 * test applies the choices itself, because it starts from a kept record and not from the defaults.
 */
#include "filter/job_choices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/constraints/constrained_set.h"
#include "core/constraints/ppd_sync.h"
#include "core/model/defaults.h"
#include "core/model/verify.h"
#include "filter/filter_test_util.h"
#include "util/testing/temp_dir.h"

namespace {

// The shipped PPD with one default changed, as lpadmin leaves a queue's copy.
class QueuePpd {
public:
    // Replaces the first place where `from` stands and no later one. Text that is not found leaves
    // the copy equal to the shipped PPD, and so does an empty `from` with an empty `to`. Binary
    // reading keeps the line ends as they are.
    QueuePpd(std::string const& from, std::string const& to) {
        std::ifstream in(ShippedPpdPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string ppd = text.str();
        auto const at = ppd.find(from);
        if (at != std::string::npos) ppd.replace(at, from.size(), to);
        m_path = m_folder.Write("queue.ppd", ppd);
    }
    std::string const& Path() const { return m_path; }

private:
    // A member, so that the folder lives as long as the object whose Path() points into it.
    TvTestTempDir const m_folder{"corvalith-queue"};
    std::string m_path;
};

// The record a job without one gets from its options, the PPD marked and the queue's default
// duplex taken as the filter does; `refused` gets the choices the record does not state.
PdCoreData RecordFor(std::string const& ppdPath, std::string const& optionText,
                     PdOrientation_e orientation = PdOrientation_e::kPort,
                     std::vector<std::string>* refused = nullptr) {
    std::unique_ptr<ppd_file_t, PpdCloser> const ppd(ppdOpenFile(ppdPath.c_str()));
    // An EXPECT and not an ASSERT: the ASSERT macros return without a value, which a function that
    // returns a record cannot do.
    EXPECT_NE(ppd, nullptr) << ppdPath;
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions(optionText.c_str(), 0, &options);
    // The defaults go first, since marking them resets the marks; the job's options then replace
    // the defaults they touch. The other way round the job's choices would be lost.
    ppdMarkDefaults(ppd.get());
    cupsMarkOptions(ppd.get(), count, options);
    PdCoreData record = PdGetCoreDefaults();
    // Set before the choices are applied, because the orientation decides what a side means:
    // two-sided-long-edge ends as kLeft under kPort but as kTop under kLand.
    record.Member<DtOrientation>().Set(orientation);
    std::list<PdDataTraitReference> changed;
    // This step takes the queue's duplex into the record and notes what it changed in `changed`,
    // which the next call goes on with. It must come before the job's choices, so that these can
    // override the queue.
    PdSyncWithPpdFile(record, nullptr, PdPpdSyncMode_e::DuplexOnly, ppd.get(), &changed);
    std::vector<std::string> const lines =
        ApplyJobChoices(record, ppd.get(), count, options, changed);
    // Assigned, not appended: a vector used for several calls holds the lines of the last one.
    if (refused != nullptr) *refused = lines;
    cupsFreeOptions(count, options);
    return record;
}

struct Expected {
    PdDuplex_e duplex;
    PdBinding_e binding;
    PdColorMode_e colorMode;
};

// `name` is put into each failure message, as the callers run this in loops where the line number
// alone does not tell the case.
void ExpectRecord(PdCoreData const& record, Expected const& expected, std::string const& name) {
    EXPECT_EQ(record.Member<DtDuplex>().Enum(), expected.duplex) << name;
    EXPECT_EQ(record.Member<DtBinding>().Enum(), expected.binding) << name;
    EXPECT_EQ(record.Member<DtColorMode>().Enum(), expected.colorMode) << name;
    // The check gets a copy, so that `record` stays as it was whatever the check does to its
    // argument.
    PdCoreData verified = record;
    EXPECT_TRUE(PdVerifyCoreData(verified)) << name;
}

}  // namespace

// An empty option text gives no options, so what is tested is that the PPD's own defaults, once
// marked and synchronized, change nothing.
TEST(ApplyJobChoices, TheShippedDefaultsRestateTheRecord) {
    PdCoreData const record = RecordFor(ShippedPpdPath(), "");
    // Compares every byte of the record, so a change in a setting that no other test here looks at
    // is found too.
    EXPECT_EQ(std::memcmp(&record, &PdGetCoreDefaults(), sizeof(record)), 0);
}

// Without a usable option the record is two-sided, bound left and kAuto, as the last case shows,
// so an expected value that differs from these is the work of the option. Where two options speak
// of one setting, a printer option other than the default wins: VUDuplex=False beats
// two-sided-long-edge. VUDuplex=True equals the default, so there sides=one-sided decides and the
// result is kFalse.
TEST(ApplyJobChoices, StandardAttributesAndPpdChoices) {
    struct Case {
        char const* options;
        PdOrientation_e orientation;
        Expected expected;
    } const kCases[] = {
        {"sides=one-sided",
         PdOrientation_e::kPort,
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        {"sides=two-sided-long-edge",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        {"sides=two-sided-short-edge",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kTop, PdColorMode_e::kAuto}},
        {"sides=two-sided-long-edge",
         PdOrientation_e::kLand,
         {PdDuplex_e::kTrue, PdBinding_e::kTop, PdColorMode_e::kAuto}},
        {"sides=two-sided-short-edge",
         PdOrientation_e::kLand,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        // CUPS adds "color" to every job: it must not take "Auto" away.
        {"print-color-mode=color",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        {"print-color-mode=monochrome",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kGrayScale}},
        {"VUColorMode=Color",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kColor}},
        {"VUDuplex=False",
         PdOrientation_e::kPort,
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        {"noVUDuplex",
         PdOrientation_e::kPort,
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        {"VUBinding=RightBinding",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kRight, PdColorMode_e::kAuto}},
        // CUPS marks the printer's choices for these through the PPD.
        {"finishings=29",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kTop, PdColorMode_e::kAuto}},
        {"finishings=3",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        // The printer's own choice is more exact than the generic attribute; one that only
        // restates the defaults asks for nothing.
        {"VUDuplex=False sides=two-sided-long-edge",
         PdOrientation_e::kPort,
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        {"VUColorMode=Color print-color-mode=monochrome",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kColor}},
        {"VUDuplex=True sides=one-sided",
         PdOrientation_e::kPort,
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
        // Nothing here names a value of a setting.
        {"VUDuplex=Sometimes VUNoSuch=1 sides=sideways print-color-mode=purple VUStaple= "
         "VUNup=4Forward,2Forward InputSlot=../../etc",
         PdOrientation_e::kPort,
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto}},
    };
    // The option text also serves as the name of the case.
    for (auto const& c : kCases) {
        ExpectRecord(RecordFor(ShippedPpdPath(), c.options, c.orientation), c.expected, c.options);
    }
}

// Two choices that exclude each other must still leave a record that keeps the rules, and the one
// that gave way must be named in `refused`.
TEST(ApplyJobChoices, TheRulesRepairWhatTheyRefuse) {
    // A booklet needs both sides; the one-sided choice comes later and wins.
    std::vector<std::string> refused;
    PdCoreData const booklet = RecordFor(ShippedPpdPath(), "VULayout=Booklet VUDuplex=False",
                                         PdOrientation_e::kPort, &refused);
    EXPECT_EQ(booklet.Member<DtLayout>().Enum(), PdLayout_e::kNone);
    EXPECT_EQ(booklet.Member<DtDuplex>().Enum(), PdDuplex_e::kFalse);
    // A line names the option, the value asked for, the value it ended with and the choice whose
    // rule changed it.
    EXPECT_EQ(refused, std::vector<std::string>{
                           "VULayout: Booklet changed to None by the rule of VUDuplex=False"});
    // The same vector is passed again while it still holds the line of the first call. It is empty
    // below because RecordFor replaces its content.
    PdCoreData const alone =
        RecordFor(ShippedPpdPath(), "VULayout=Booklet", PdOrientation_e::kPort, &refused);
    EXPECT_EQ(alone.Member<DtLayout>().Enum(), PdLayout_e::kBooklet);
    // The default record is already two-sided, so the booklet alone conflicts with nothing.
    EXPECT_EQ(alone.Member<DtDuplex>().Enum(), PdDuplex_e::kTrue);
    EXPECT_TRUE(refused.empty());
}

// Position in the option text does not settle a conflict between an attribute and a printer
// option: in "VULayout=Booklet sides=one-sided" the attribute stands last, yet the booklet wins.
// The line speaks in the words of the option that lost, so `sides` is said to change to
// two-sided-long-edge, not to a PPD choice.
TEST(ApplyJobChoices, OnlyChoicesTheRulesChangeAreReported) {
    struct Case {
        char const* options;
        // Empty also where a value names no choice at all, such as VUDuplex=Sometimes: such a
        // value is ignored, not reported.
        std::vector<std::string> refused;
    } const kCases[] = {
        {"", {}},
        {"sides=one-sided print-color-mode=monochrome VUTonerSave=None", {}},
        // Toner saving prints in colour.
        {"print-color-mode=monochrome VUTonerSave=Medium",
         {"print-color-mode: monochrome changed to color by the rule of VUTonerSave=Medium"}},
        {"VUTonerSave=Medium VUColorMode=GrayScale",
         {"VUTonerSave: Medium changed to None by the rule of VUColorMode=GrayScale"}},
        // No later choice changed it: the rules it was taken in through refused it at once.
        {"VUDateStyle=Style2", {"VUDateStyle: Style2 changed to None by the rules of DateStyle"}},
        // The job's own printer option details the attribute: nothing is refused.
        {"VUDuplex=False sides=two-sided-long-edge", {}},
        {"VUColorMode=Color print-color-mode=monochrome", {}},
        // The booklet comes later and needs both sides.
        {"VULayout=Booklet sides=one-sided",
         {"sides: one-sided changed to two-sided-long-edge by the rule of VULayout=Booklet"}},
        {"VUDuplex=Sometimes sides=sideways print-color-mode=purple", {}},
    };
    for (auto const& c : kCases) {
        std::vector<std::string> refused;
        // The record itself is dropped; this test looks at the reported lines alone.
        RecordFor(ShippedPpdPath(), c.options, PdOrientation_e::kPort, &refused);
        // Comparing the vectors checks the number, the order and the exact wording of the lines.
        EXPECT_EQ(refused, c.refused) << c.options;
    }
}

// Three layers are tested: the shipped defaults, a default changed in the queue's PPD, and the
// job's options on top. With VUDuplex defaulting to False, no option gives kFalse, while
// sides=two-sided-short-edge brings back kTrue and binds at the top.
TEST(ApplyJobChoices, QueueDefaultsComeFirstAndTheJobOverridesThem) {
    // These must match the lines of the shipped PPD to the letter: QueuePpd leaves the file
    // unchanged where it does not find `from`, and the case would then run on the shipped
    // defaults.
    constexpr char kDuplexOn[] = "*DefaultVUDuplex: True";
    constexpr char kDuplexOff[] = "*DefaultVUDuplex: False";
    constexpr char kInstalledOn[] = "*DefaultVUOpDefaultDuplex: On";
    constexpr char kInstalledOff[] = "*DefaultVUOpDefaultDuplex: Off";
    struct Case {
        char const* from;  // the queue's PPD has this default line changed
        // Both texts are empty where a case needs the shipped defaults: the empty text is found at
        // position 0 and replaced by nothing.
        char const* to;
        char const* options;
        Expected expected;
        // The option text cannot name the case here, since it is empty in more than one of them.
        char const* name;
    } const kCases[] = {
        {kDuplexOn,
         kDuplexOff,
         "",
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto},
         "queue default"},
        {kDuplexOn,
         kDuplexOff,
         "sides=two-sided-short-edge",
         {PdDuplex_e::kTrue, PdBinding_e::kTop, PdColorMode_e::kAuto},
         "sides over the queue"},
        {kDuplexOn,
         kDuplexOff,
         "VUDuplex=True",
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto},
         "choice over the queue"},
        // The installed default duplex decides; the printer option's driver default, which the
        // queue's PPD still shows, undoes nothing.
        {kInstalledOn,
         kInstalledOff,
         "",
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto},
         "installed default"},
        {kInstalledOn,
         kInstalledOff,
         "sides=two-sided-long-edge",
         {PdDuplex_e::kTrue, PdBinding_e::kLeft, PdColorMode_e::kAuto},
         "sides over the installed default"},
        {"",
         "",
         "VUOpDefaultDuplex=Off",
         {PdDuplex_e::kFalse, PdBinding_e::kLeft, PdColorMode_e::kAuto},
         "installed default as a job option (a -default of the queue)"},
    };
    for (auto const& c : kCases) {
        // One edited PPD per case, alive until the end of the round, so that its file can still be
        // opened by RecordFor.
        QueuePpd const queue(c.from, c.to);
        ASSERT_FALSE(queue.Path().empty());
        ExpectRecord(RecordFor(queue.Path(), c.options), c.expected, c.name);
    }
}

// The accepted range is 1 to 9999, and the whole text must be a number in it. Other texts leave
// the record's 1 as it is: "10000" is not cut to 9999, nor "2x" to 2.
TEST(ApplyJobCopies, TheCopiesCupsGivesWithinTheRange) {
    struct Case {
        char const* copies;
        unsigned int expected;
    } const kCases[] = {{"2", 2},  {"9999", 9999}, {"1", 1}, {"0", 1},          {"10000", 1},
                        {"-2", 1}, {"2x", 1},      {"", 1},  {"99999999999", 1}};
    for (auto const& c : kCases) {
        // A fresh record for each case, so that the 9999 of one case cannot stay on in the next,
        // where 1 is expected.
        PdCoreData record = PdGetCoreDefaults();
        std::list<PdDataTraitReference> changed;
        ApplyJobCopies(record, c.copies, changed);
        EXPECT_EQ(record.Member<DtNumCopies>().Val(), c.expected) << c.copies;
    }
    // A null text counts as no number of copies, like the empty one.
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    ApplyJobCopies(record, nullptr, changed);
    EXPECT_EQ(record.Member<DtNumCopies>().Val(), 1u);
}

// A record the user kept from an earlier job: its choices that a rule of the job's changes are
// said in the same words; the job's own choice over a kept one is not, and the user's own
// "color" takes the kept grey scale back to colour.
TEST(ApplyJobChoices, KeptChoicesTheJobsRulesChangeAreReported) {
    std::unique_ptr<ppd_file_t, PpdCloser> const ppd(ppdOpenFile(ShippedPpdPath().c_str()));
    ASSERT_NE(ppd, nullptr);
    PdCoreData kept = PdGetCoreDefaults();
    // Filled by the constrained set below and then handed to ApplyJobChoices in each case, as
    // RecordFor does with the list of its synchronization.
    std::list<PdDataTraitReference> changed;
    PdConstrainedSet<DtColorMode>(kept, PdColorMode_e::kGrayScale, &changed, nullptr,
                                  PdConstrainedSetFlagsNone, nullptr);
    // The cases need the kept grey scale as their start, so the test ends here if the rules did
    // not let it in.
    ASSERT_EQ(kept.Member<DtColorMode>().Enum(), PdColorMode_e::kGrayScale);
    struct Case {
        char const* options;
        std::vector<std::string> refused;
        // The way back from grey differs by option: print-color-mode=color gives kAuto,
        // VUColorMode=Color gives kColor.
        PdColorMode_e colorMode;
    } const kCases[] = {
        {"", {}, PdColorMode_e::kGrayScale},
        {"VUTonerSave=Medium",
         {"VUColorMode: GrayScale changed to Auto by the rule of VUTonerSave=Medium"},
         PdColorMode_e::kAuto},
        {"VUColorMode=Color", {}, PdColorMode_e::kColor},
        {"sides=one-sided", {}, PdColorMode_e::kGrayScale},
        {"print-color-mode=color", {}, PdColorMode_e::kAuto},
        {"print-color-mode=monochrome", {}, PdColorMode_e::kGrayScale},
    };
    for (auto const& c : kCases) {
        cups_option_t* options = nullptr;
        int const count = cupsParseOptions(c.options, 0, &options);
        // The PPD is shared by all cases. Without this reset a choice marked in one case, such as
        // VUTonerSave=Medium, would still be marked in the next.
        ppdMarkDefaults(ppd.get());
        cupsMarkOptions(ppd.get(), count, options);
        // Each case starts from its own copy, so `kept` stays grey for the following ones.
        PdCoreData record = kept;
        // With Leave, the defaults marked in the PPD do not undo what the user kept: the case
        // without options still expects kGrayScale.
        EXPECT_EQ(
            ApplyJobChoices(record, ppd.get(), count, options, changed, PdQueueDefaults_e::Leave),
            c.refused)
            << c.options;
        EXPECT_EQ(record.Member<DtColorMode>().Enum(), c.colorMode) << c.options;
        cupsFreeOptions(count, options);
    }
}
