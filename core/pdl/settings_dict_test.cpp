/*
 * Checks the dictionary text at three levels: whole outputs compared byte for byte, single entries
 * cut out by key, and a full program run through Ghostscript. The tests start from a record with
 * known values and change only the members under test, so the expected text can be put together by
 * small helpers that mirror the statement layout. The order of statements and trays is part of
 * what the exact comparisons check.
 */
#include "core/pdl/settings_dict.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/defaults.h"
#include "core/model/member_by_name.h"
#include "core/pdl/ghostscript_test_util.h"
#include "core/pdl/nup_procs.h"
#include "core/serial/core_data_version_string.h"

namespace {

// Creates the dictionary only if userdict does not hold it yet, so entries put there earlier in
// the job survive.
std::string const kDictPrelude =
    "\r\nuserdict /TVQRFeatures known not { userdict /TVQRFeatures 100 dict put } if\r\n";

// In output order, because PlainTrayLines joins the expected lines in this sequence.
char const* const kTrays[] = {"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "MBT"};

// ASSERT_NE needs a function returning void, and on failure it leaves only this helper; the
// calling test goes on.
void SetByName(PdCoreData& record, std::string const& name, long long value) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    ASSERT_NE(member, nullptr) << name;
    PdSetMemberNumber(record, *member, value);
}

// Zoom 100, no paper profile and every tray's media 0.
PdCoreData PlainRecord() {
    // Begins with the defaults and overrides what the exact comparisons depend on, so a change to
    // those particular defaults does not break them.
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtZoom>().SetVal(100);
    record.Member<DtMainPaperProfileIndex>().SetVal(0);
    for (char const* tray : kTrays) {
        for (char const* stem : {"MediaType", "MediaWeight", "MediaColor", "MediaPrepunched"}) {
            SetByName(record, std::string(stem) + tray, 0);
        }
    }
    return record;
}

// The dictionary value itself begins with a line break, which is why one follows the blank after
// the key.
std::string TrayStatement(std::string const& lines) {
    return "TVQRFeatures /TrayConfiguration \r\n<<\r\n" + lines + ">> put\r\n";
}

// Callers pass codes without a slash. It is added here for the three names but not for
// `prepunched`, which is a boolean.
std::string TrayLine(char const* tray, char const* type, char const* weight, char const* color,
                     char const* prepunched) {
    return std::string("/") + tray + " << /TVQRMediaType /" + type + " /TVQRMediaWeight /" +
           weight + " /TVQRMediaColor /" + color + " /TVQRMediaPrepunched " + prepunched +
           " >>\r\n";
}

std::string PlainTrayLines() {
    std::string lines;
    // Media number 0 has the code NoSet for type, weight and colour, and false for prepunched.
    for (char const* tray : kTrays) lines += TrayLine(tray, "NoSet", "NoSet", "NoSet", "false");
    return lines;
}

// The value of one key's put statement; "" when the text has none.
std::string ValueOf(std::string const& text, std::string const& key) {
    // The blank after the key keeps a short key from matching a longer one that starts with the
    // same letters.
    std::string const start = "TVQRFeatures /" + key + " ";
    auto const at = text.find(start);
    if (at == std::string::npos) return {};
    auto const end = text.find(" put\r\n", at);
    // Cuts between the blank after the key and the blank before put, so the value comes back
    // without either.
    return text.substr(at + start.size(), end - at - start.size());
}

}  // namespace

// Whole-string equality also proves that none of the full-mode entries slip into mode 1. Modes 2
// and 99 stand for the unknown ones, which give no text, not even the prelude.
TEST(WritePostScriptSettingsDict, OverridesModeIsZoomAndTraysExactly) {
    EXPECT_EQ(WritePostScriptSettingsDict(PlainRecord(), 1),
              kDictPrelude + "TVQRFeatures /Zoom 100 put\r\n" + TrayStatement(PlainTrayLines()));
    EXPECT_EQ(WritePostScriptSettingsDict(PlainRecord(), 2), "");
    EXPECT_EQ(WritePostScriptSettingsDict(PlainRecord(), 99), "");
}

TEST(WritePostScriptSettingsDict, FullModeOrderAndNupBlock) {
    PdCoreData record = PlainRecord();
    // Index 3 in the table of modes, expected below as /1in1L.
    record.Member<DtPerfectBindMode>().SetVal(3);
    record.Member<DtMixedSize>().SetVal(1);
    record.Member<DtPIComment>().Set("Proof");
    record.Member<DtJobInfo>().SetVal(2);
    record.Member<DtOrientation>().SetVal(1);
    record.Member<DtTargetPaperSize>().SetVal(28);
    // Wider than high on purpose: divided by 1000 this gives 2970 and 2100, and the expected entry
    // has them swapped to [2100 2970].
    record.Member<DtCustomTargetPaperSizeWidth>().SetVal(2970000);
    record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2100000);
    record.Member<DtColorManagement>().SetVal(0);
    record.Member<DtColorConfigurationPresets>().Set("DEVICE");
    // Set to true to tell the N-up writer that the prelude is already out; otherwise the expected
    // text would hold it a second time.
    bool nupFlag = true;
    std::string const expected =
        kDictPrelude + "TVQRFeatures /PDVersion (" + GetCoreDataVersionString() + ") put\r\n" +
        "TVQRFeatures /TAVROPDOS (MacX) put\r\n" + "TVQRFeatures /TVQRPBMode /1in1L put\r\n" +
        WritePostScriptNupProcs(nupFlag, record) + "TVQRFeatures /Zoom 100 put\r\n" +
        "TVQRFeatures /TVQRMixedOriginalMode true put\r\n" +
        "TVQRFeatures /TVQRCbSwJobComment true put\r\n" + "TVQRFeatures /Orient (Land) put\r\n" +
        "TVQRFeatures /TPCS [2100 2970] put\r\n" +
        "TVQRFeatures /TVQRColorConfigurationUsed true put\r\n" + TrayStatement(PlainTrayLines());
    EXPECT_EQ(WritePostScriptSettingsDict(record, 0), expected);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(GetCoreDataVersionString().rfind("1.0.96:0x", 0), 0u);
}

TEST(WritePostScriptSettingsDict, EntryValues) {
    using SetUpRecord = void (*)(PdCoreData&);
    // One changed record and the single entry it should affect. The set-up functions are lambdas
    // without captures, which is what lets them convert to plain function pointers.
    struct Case {
        char const* name;
        SetUpRecord setup;
        char const* key;
        char const* expected;  // "" when the entry is not written
    };
    Case const kCases[] = {
        {"perfect binding beyond the modes",
         [](PdCoreData& r) { r.Member<DtPerfectBindMode>().SetVal(6); }, "TVQRPBMode", "/None"},
        {"perfect binding blank", [](PdCoreData& r) { r.Member<DtPerfectBindMode>().SetVal(1); },
         "TVQRPBMode", "/Blank"},
        {"empty comment",
         [](PdCoreData& r) {
             // Job info 1 is paired with an empty comment, so the false result shows what an empty
             // text does.
             r.Member<DtPIComment>().Set("");
             r.Member<DtJobInfo>().SetVal(1);
         },
         "TVQRCbSwJobComment", "false"},
        {"comment with controller default",
         [](PdCoreData& r) {
             r.Member<DtPIComment>().Set("x");
             r.Member<DtJobInfo>().SetVal(5);
         },
         "TVQRCbSwJobComment", "false"},
        {"comment at the bottom",
         [](PdCoreData& r) {
             r.Member<DtPIComment>().Set("x");
             r.Member<DtJobInfo>().SetVal(4);
         },
         "TVQRCbSwJobComment", "true"},
        {"orientation beyond landscape", [](PdCoreData& r) { r.Member<DtOrientation>().SetVal(2); },
         "Orient", "(Port)"},
        {"output size rounds to tenths",
         [](PdCoreData& r) {
             // 28 is the custom target. The sizes lie on both sides of the rounding limit:
             // 1000.499 goes down to 1000 and 2000.5 up to 2001.
             r.Member<DtTargetPaperSize>().SetVal(28);
             r.Member<DtCustomTargetPaperSizeWidth>().SetVal(1000499);
             r.Member<DtCustomTargetPaperSizeHeight>().SetVal(2000500);
         },
         "TPCS", "[1000 2001]"},
        {"paper profile target without profile",
         [](PdCoreData& r) {
             // Target 1 takes the size from the paper profile, but index 0 means that none is
             // selected, so no TPCS entry is expected.
             r.Member<DtTargetPaperSize>().SetVal(1);
             r.Member<DtMainPaperProfileIndex>().SetVal(0);
         },
         "TPCS", ""},
        {"paper profile of a custom size",
         [](PdCoreData& r) {
             r.Member<DtTargetPaperSize>().SetVal(1);
             r.Member<DtMainPaperProfileIndex>().SetVal(2);
             // Page size 26 maps to the custom target, so the profile's own width and height are
             // used, again with the shorter side first.
             r.Member<DtMainPaperProfileSize>().SetVal(26);
             r.Member<DtMainPaperProfileWidth>().SetVal(3300000);
             r.Member<DtMainPaperProfileHeight>().SetVal(1200000);
         },
         "TPCS", "[1200 3300]"},
        {"paper profile of a listed size",
         [](PdCoreData& r) {
             r.Member<DtTargetPaperSize>().SetVal(1);
             r.Member<DtMainPaperProfileIndex>().SetVal(2);
             // Page size 1 maps to a listed target; the profile is active, yet no size is written.
             r.Member<DtMainPaperProfileSize>().SetVal(1);
         },
         "TPCS", ""},
        {"listed output size", [](PdCoreData& r) { r.Member<DtTargetPaperSize>().SetVal(3); },
         "TPCS", ""},
        {"manual colour management",
         [](PdCoreData& r) {
             // The same preset counts as used in the full-mode test, where management is 0, so the
             // false here comes from manual management alone.
             r.Member<DtColorManagement>().SetVal(1);
             r.Member<DtColorConfigurationPresets>().Set("DEVICE");
         },
         "TVQRColorConfigurationUsed", "false"},
        {"preset off",
         [](PdCoreData& r) {
             r.Member<DtColorManagement>().SetVal(0);
             r.Member<DtColorConfigurationPresets>().Set("OFF");
         },
         "TVQRColorConfigurationUsed", "false"},
        {"empty preset",
         [](PdCoreData& r) {
             r.Member<DtColorManagement>().SetVal(0);
             // An empty text differs from the code of the first option, so it counts as a preset
             // in use.
             r.Member<DtColorConfigurationPresets>().Set("");
         },
         "TVQRColorConfigurationUsed", "true"},
        {"zoom", [](PdCoreData& r) { r.Member<DtZoom>().SetVal(1000); }, "Zoom", "1000"},
    };
    for (auto const& c : kCases) {
        // Each case gets a fresh record, so no setting leaks into the next one. Mode 0 is needed
        // because most of the keys are missing from mode 1.
        PdCoreData record = PlainRecord();
        c.setup(record);
        EXPECT_EQ(ValueOf(WritePostScriptSettingsDict(record, 0), c.key), c.expected) << c.name;
    }
}

// Runs one record through three states: profile off, profile on for tray 2, and profile on with a
// slot that matches no tray.
TEST(WritePostScriptSettingsDict, TrayMediaFromTraysAndTheMainPaperProfile) {
    PdCoreData record = PlainRecord();
    // Type 9 and prepunched 2 are expected as NoSet and false, the same codes that 0 gives.
    record.Member<DtMediaTypeTray1>().SetVal(9);
    record.Member<DtMediaPrepunchedTray1>().SetVal(2);
    // Tray3 and MBT both hold the custom colour 13 and differ only in the name: the empty one
    // falls back to NoSet, while "Teal" keeps Custom.
    record.Member<DtMediaColorTray3>().SetVal(13);
    record.Member<DtCustomMediaColorNameTray3>().Set("");
    record.Member<DtMediaColorMBT>().SetVal(13);
    record.Member<DtCustomMediaColorNameMBT>().Set("Teal");
    record.Member<DtMediaWeightTray2>().SetVal(10);
    // The profile's media is filled in while its index is still 0, so the first comparison shows
    // that these values stay unused until a profile is selected.
    record.Member<DtMainPaperProfileMediaType>().SetVal(4);
    record.Member<DtMainPaperProfileMediaWeight>().SetVal(2);
    record.Member<DtMainPaperProfileMediaColor>().SetVal(13);
    record.Member<DtMainPaperProfileCustomMediaColorName>().Set("Sand");
    record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(1);
    record.Member<DtInputSlot>().SetVal(2);

    std::string const ownTrays = TrayLine("Tray1", "NoSet", "NoSet", "NoSet", "false") +
                                 TrayLine("Tray2", "NoSet", "Thick9", "NoSet", "false");
    std::string const rest = TrayLine("Tray3", "NoSet", "NoSet", "NoSet", "false") +
                             TrayLine("Tray4", "NoSet", "NoSet", "NoSet", "false") +
                             TrayLine("Tray5", "NoSet", "NoSet", "NoSet", "false") +
                             TrayLine("MBT", "NoSet", "NoSet", "Custom", "false");
    std::string const prefix = kDictPrelude + "TVQRFeatures /Zoom 100 put\r\n";
    EXPECT_EQ(WritePostScriptSettingsDict(record, 1), prefix + TrayStatement(ownTrays + rest));

    // Selecting a profile is the only change. Input slot 2 then sends its media to Tray2,
    // replacing Thick9, and the other trays keep theirs.
    record.Member<DtMainPaperProfileIndex>().SetVal(3);
    std::string const profileTray2 = TrayLine("Tray1", "NoSet", "NoSet", "NoSet", "false") +
                                     TrayLine("Tray2", "CoatedGL", "Thick", "Custom", "true");
    EXPECT_EQ(WritePostScriptSettingsDict(record, 1), prefix + TrayStatement(profileTray2 + rest));

    // The profile stays selected, but slot 0 is no tray, so the output equals the first one again.
    record.Member<DtInputSlot>().SetVal(0);
    EXPECT_EQ(WritePostScriptSettingsDict(record, 1), prefix + TrayStatement(ownTrays + rest));
}

TEST(WritePostScriptSettingsDict, GhostscriptReadsEveryEntryBack) {
    // A missing interpreter fails the test instead of skipping it.
    ASSERT_TRUE(HaveGhostscript()) << "gs is not installed (scripts/install-deps)";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(1);
    record.Member<DtPerfectBindMode>().SetVal(4);
    record.Member<DtZoom>().SetVal(150);
    record.Member<DtMixedSize>().SetVal(1);
    record.Member<DtOrientation>().SetVal(0);
    record.Member<DtTargetPaperSize>().SetVal(28);
    record.Member<DtCustomTargetPaperSizeWidth>().SetVal(2970000);
    record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2100000);
    record.Member<DtMainPaperProfileIndex>().SetVal(0);
    record.Member<DtMediaTypeMBT>().SetVal(8);
    record.Member<DtMediaPrepunchedTray5>().SetVal(1);

    std::string program = WritePostScriptSettingsDict(record, 0);
    // Each line reads one entry back. The operator == prints a name with its slash, as in /2in1,
    // whereas = prints plain text; forall prints array elements one per line. The last line prints
    // the depth of the operand stack.
    program +=
        "TVQRFeatures /PDVersion get =\n"
        "TVQRFeatures /TAVROPDOS get =\n"
        "TVQRFeatures /TVQRPBMode get ==\n"
        "TVQRFeatures /HiResPageSize get { = } forall\n"
        "TVQRFeatures /Zoom get =\n"
        "TVQRFeatures /TVQRMixedOriginalMode get =\n"
        "TVQRFeatures /Orient get =\n"
        "TVQRFeatures /TPCS get { = } forall\n"
        "TVQRFeatures /TrayConfiguration get /MBT get /TVQRMediaType get ==\n"
        "TVQRFeatures /TrayConfiguration get /Tray5 get /TVQRMediaPrepunched get =\n"
        "TVQRFeatures /TrayConfiguration get length =\n"
        "count =\n";
    auto const result = RunGhostscript(program);
    EXPECT_EQ(result.status, 0) << result.output;
    // 210000 and 297000 come from HiResPageSize, which the N-up block writes for page size 1. The
    // closing 6 is the number of trays, and 0 shows that the statements left nothing on the stack.
    EXPECT_EQ(result.output, GetCoreDataVersionString() +
                                 "\nMacX\n/2in1\n210000\n297000\n150\ntrue\nPort\n2100\n2970\n"
                                 "/Envelope\ntrue\n6\n0\n");
}
