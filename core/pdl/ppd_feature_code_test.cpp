/*
 * Checks the exact bytes of the PostScript written for a record and a table of option codes. One
 * fixed record supplies the choices while the tables vary, so each expected text follows from the
 * table alone.
 */
#include "core/pdl/ppd_feature_code.h"

#include <gtest/gtest.h>

#include "core/model/defaults.h"
#include "core/pdl/ppd_code.h"

namespace {

// Spells out the wrapper independently of the writer. It leaves out the closing empty line, which
// comes once after all blocks, so the expected texts add it themselves.
std::string Block(std::string const& code) {
    return "mark {\r\n" + code + "\r\n} stopped pop cleartomark\r\n";
}

// Duplex on, right binding, one staple: the pairs hold VUDuplex, VUBinding and
// VUStaple "1Staple(Right)".
PdCoreData Record() {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(1);
    record.Member<DtBinding>().SetVal(1);
    record.Member<DtStaple>().SetVal(3);
    return record;
}

}  // namespace

TEST(WritePpdFeatureCode, OneBlockPerListedKeywordInKeyOrder) {
    PdPpdCodePairs_t pairs;
    // The duplex option is taken from the converter and not written out, so these cases keep to
    // block writing and do not depend on how that option is spelled.
    PdConvertToPpdCode(Record(), pairs, nullptr);
    std::string duplex;
    for (auto const& [keyword, option] : pairs) {
        if (keyword == "VUDuplex") duplex = option;
    }
    ASSERT_FALSE(duplex.empty());

    struct Case {
        char const* name;
        PpdOptionCodeTable table;
        std::string expected;
    };
    // Where nothing matches, the output is wholly empty, without even the closing line. In the
    // ordering row the table names VUStaple first, yet the VUDuplex block leads, because the map
    // sorts its keys and "D" comes before "S".
    Case const kCases[] = {
        {"empty table", {}, ""},
        {"page size keywords are never invoked",
         {{"PageSize", {{"A4", "a4"}}},
          {"CustomPageSize", {{"True", "c"}}},
          {"PageRegion", {{"A4", "r"}}}},
         ""},
        {"option the record does not name", {{"VUDuplex", {{"Other", "x"}}}}, ""},
        {"keyword differing in case", {{"vuduplex", {{duplex, "x"}}}}, ""},
        {"keyword without options", {{"VUDuplex", {}}}, ""},
        {"blocks follow the byte order of the keywords",
         {{"VUStaple", {{"1Staple(Right)", "2 pop"}}}, {"VUDuplex", {{duplex, "1 pop"}}}},
         Block("1 pop") + Block("2 pop") + "\r\n"},
        {"empty code still gives a block", {{"VUDuplex", {{duplex, ""}}}}, Block("") + "\r\n"},
        {"multi-line code copied unchanged",
         {{"VUDuplex", {{duplex, "<<\r\n/Duplex true\r\n>> setpagedevice"}}}},
         Block("<<\r\n/Duplex true\r\n>> setpagedevice") + "\r\n"},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(WritePpdFeatureCode(Record(), c.table), c.expected) << c.name;
    }
}

TEST(WritePpdFeatureCode, FirstListedOptionOfARepeatedKeywordWins) {
    // The two name settings give VUCbSwPrinterName "True" and VUCbSwModelName "True"; the
    // offset gives VUOffset "False" after them.
    PdCoreData record = Record();
    record.Member<DtPIPrinterAndDeviceName>().SetVal(1);
    PpdOptionCodeTable const table = {
        {"VUCbSwPrinterName", {{"True", "name on"}, {"False", "name off"}}},
        {"VUOffset", {{"False", "no offset"}}},
    };
    // VUCbSwModelName is "True" in the record too but is missing from the table, so it adds no
    // block; "name off" stays out because its option was not chosen.
    EXPECT_EQ(WritePpdFeatureCode(record, table), Block("name on") + Block("no offset") + "\r\n");
}
