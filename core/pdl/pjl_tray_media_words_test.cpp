/*
 * Checks the five tray word functions together by gathering their results into one Words value per
 * selector. One test runs selectors inside and outside the table against a record with differing
 * trays; the other passes a media description and expects the record to be ignored.
 */
#include "core/pdl/pjl_tray_media_words.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/defaults.h"

namespace {

struct Words {
    std::string type;
    std::string weight;
    std::string name;
    std::string color;
    std::string prepunched;

    // The defaulted comparison covers all five words, so one EXPECT_EQ checks a whole tray.
    bool operator==(Words const&) const = default;
};

// Lets a failed expectation print the words; the quotes make an empty name visible.
std::ostream& operator<<(std::ostream& os, Words const& w) {
    return os << w.type << " " << w.weight << " '" << w.name << "' " << w.color << " "
              << w.prepunched;
}

Words TrayWords(int tray, PdCoreData const& record, PdMediaData const* media) {
    return {PjlTrayMediaTypeWord(tray, record, media), PjlTrayMediaWeightWord(tray, record, media),
            PjlTrayCustomColorName(tray, record, media), PjlTrayMediaColorWord(tray, record, media),
            PjlTrayPrepunchedWord(tray, record, media)};
}

// A record whose trays hold media that tell them apart.
PdCoreData RecordWithDistinctTrays() {
    // Starts from the defaults, so members not set below keep their default, such as the Tray1
    // settings or the PITray1 name.
    PdCoreData r = PdGetCoreDefaults();
    r.Member<DtMediaTypeAuto>().SetVal(1);
    r.Member<DtMediaWeightAuto>().SetVal(1);
    r.Member<DtMediaColorAuto>().SetVal(1);
    r.Member<DtMediaTypeTray3>().SetVal(4);
    r.Member<DtMediaWeightTray3>().SetVal(2);
    // Tray3 and MBT share colour 13 but differ in the name: the empty one must give "NOSET",
    // "Mint" must give "USERDEFINE".
    r.Member<DtMediaColorTray3>().SetVal(13);
    r.Member<DtCustomMediaColorNameTray3>().SetVal("");
    r.Member<DtMediaPrepunchedTray3>().SetVal(1);
    r.Member<DtMediaTypeMBT>().SetVal(8);
    r.Member<DtMediaWeightMBT>().SetVal(10);
    r.Member<DtMediaColorMBT>().SetVal(13);
    r.Member<DtCustomMediaColorNameMBT>().SetVal("Mint");
    r.Member<DtMediaTypePITray1>().SetVal(2);
    r.Member<DtMediaColorPITray1>().SetVal(9);
    r.Member<DtMediaWeightPITray1>().SetVal(3);
    r.Member<DtMediaTypePITray2>().SetVal(3);
    r.Member<DtMediaWeightPITray2>().SetVal(4);
    r.Member<DtMediaColorPITray2>().SetVal(10);
    r.Member<DtMediaPrepunchedPITray2>().SetVal(1);
    return r;
}

TEST(PjlTrayMediaWords, SelectorPicksTheTraysSettings) {
    const PdCoreData record = RecordWithDistinctTrays();
    struct Case {
        int tray;
        Words expected;
    };
    // Selectors 9 and -1 lie just outside the table on either side and must give the fallback
    // words.
    const Case kCases[] = {
        {0, {"PAPER", "NORMAL", "", "WHITE", "OFF"}},
        {3, {"COATEDGLOSSYLASER", "THICK", "", "NOSET", "ON"}},
        {6, {"ENVELOPE", "THICK9", "Mint", "USERDEFINE", "OFF"}},
        {7, {"COLORCOPY", "THICK2", "", "RED", "OFF"}},
        {8, {"BOND", "THICK3", "", "YELLOW", "ON"}},
        {9, {"NOSET", "NOSET", "", "NOSET", "OFF"}},
        {-1, {"NOSET", "NOSET", "", "NOSET", "OFF"}},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.tray);
        EXPECT_EQ(TrayWords(c.tray, record, nullptr), c.expected);
    }
}

TEST(PjlTrayMediaWords, GivenMediaReplacesTheRecord) {
    const PdCoreData record = RecordWithDistinctTrays();
    // Tray 3 of the record would give "COATEDGLOSSYLASER", so getting "NOSET" here shows that even
    // an unfilled media replaces the record.
    const PdMediaData unfilled;
    EXPECT_EQ(TrayWords(3, record, &unfilled), (Words{"NOSET", "NOSET", "", "NOSET", "OFF"}));
    const PdMediaData media(PdMediaTypeAuto_e::kMatteLaser, PdMediaWeightAuto_e::kThick2,
                            PdMediaColorAuto_e::kCustom, "Sky", PdMediaPrepunchedAuto_e::kTrue,
                            PdWeightUnitAuto_e::kGm2);
    // Selector 42 has no row, which proves that the media is used before the selector is checked.
    EXPECT_EQ(TrayWords(42, record, &media),
              (Words{"COATEDMATTELASER", "THICK2", "Sky", "USERDEFINE", "ON"}));
}

}  // namespace
