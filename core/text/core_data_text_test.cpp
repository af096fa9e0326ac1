#include "core/text/core_data_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/testing/case_value.h"
#include "core/model/tray_lists.h"
#include "util/hex.h"

namespace {

const std::string kPrefix = ".#*_\"//";

bool SameBytes(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof(PdCoreData)) == 0;
}

PdCoreDataMember const& MemberNamed(std::string const& name) {
    PdCoreDataMember const* member = PdFindCoreDataMember(name);
    if (member == nullptr) throw std::runtime_error("no setting " + name);
    return *member;
}

void Set(PdCoreData& record, PdCaseValue const& value) {
    PdSetMemberNumber(record, value.Member(), value.Number());
}

void SetBytes(PdCoreData& record, std::string const& name, std::vector<unsigned char> bytes) {
    PdCoreDataMember const& member = MemberNamed(name);
    bytes.resize(member.size);
    std::copy(bytes.begin(), bytes.end(), PdGetMemberBytes(record, member));
}

std::vector<std::string> Lines(std::string const& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(ExportCoreDataAsText, DefaultRecordGivesOneLinePerSettingInRecordOrder) {
    const std::string text = ExportCoreDataAsText(PdGetCoreDefaults());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto lines = Lines(text);
    const auto members = PdGetCoreDataMembers();
    ASSERT_EQ(lines.size(), 451u);
    ASSERT_EQ(members.size(), 451u);
    std::size_t arrayDigits = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string name = members[i].name;
        ASSERT_EQ(lines[i].substr(0, name.size() + 1), name + "=") << i;
        const std::string value = lines[i].substr(name.size() + 1);
        if (members[i].storage == PdStorage_e::T || members[i].storage == PdStorage_e::B) {
            EXPECT_EQ(value.size(), 2 * members[i].size) << name;
            arrayDigits += value.size();
        }
    }
    EXPECT_EQ(lines.front().substr(0, 9), "PageSize=");
    EXPECT_EQ(lines.back().substr(0, 23), "CoreDataLoadedFromPdUi=");
    EXPECT_EQ(arrayDigits, 52992u);
}

TEST(ExportCoreDataAsText, StorageFormBlanksEverySecret) {
    PdCoreData record = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret == PdSecretPolicy_e::Secret && member.storage == PdStorage_e::T) {
            SetBytes(record, member.name, {'s', 'e', 'c'});
        }
    }
    relay_login_test::SetFilledLogin(record);
    SetBytes(record, "AccountTrackDepartmentName", {'d'});
    const std::string full = ExportCoreDataAsText(record);
    const std::string stored = ExportCoreDataAsTextForStorage(record);
    EXPECT_NE(full.find("WaitModePassword=736563"), std::string::npos);
    EXPECT_EQ(stored.find("736563"), std::string::npos);
    EXPECT_NE(stored.find("AccountTrackDepartmentName=640000000000000000\n"), std::string::npos);
    EXPECT_NE(stored.find("PdfPassword=" + std::string(66, '0') + "\n"), std::string::npos);
    EXPECT_EQ(stored.find(TvConvertToHexString("alice-login", 11)), std::string::npos);
    EXPECT_EQ(stored.find(TvConvertToHexString("room-42-key", 11)), std::string::npos);
    EXPECT_NE(full.find(TvConvertToHexString("alice-login", 11)), std::string::npos);
}

// The export of the defaults with the lines of `extra` appended.
std::string DefaultsWith(std::string const& extra) {
    return ExportCoreDataAsText(PdGetCoreDefaults()) + extra;
}

struct ImportCase {
    char const* what;
    std::string text;
    std::function<void(PdCoreData&)> expect;  // applied to the defaults before verification
    bool brokeOff;
};

TEST(ImportCoreDataFromText, EdgeCases) {
    const std::string defaults = ExportCoreDataAsText(PdGetCoreDefaults());
    const auto nothing = [](PdCoreData&) {};
    const ImportCase cases[] = {
        {"empty text", "", nothing, true},
        {"option name", DefaultsWith("PageSize=A4\n"),
         [](PdCoreData& r) { Set(r, PdV<DtPageSize>(PdPageSize_e::kA4)); }, false},
        {"last line without line feed", DefaultsWith("Orientation=Land"), nothing, true},
        {"extra blank last line", DefaultsWith("Orientation=Land\n\n"),
         [](PdCoreData& r) { Set(r, PdV<DtOrientation>(PdOrientation_e::kLand)); }, true},
        {"line without = joins the next name", DefaultsWith("junk\nOrientation=Land\n"), nothing,
         false},
        {"carriage return spoils an option name", DefaultsWith("Orientation=Land\r\n"), nothing,
         false},
        {"carriage return leaves a number", DefaultsWith("NumCopies=7\r\n"),
         [](PdCoreData& r) { Set(r, PdV<DtNumCopies>(7)); }, false},
        {"blank before =", DefaultsWith("Orientation =Land\n"), nothing, false},
        {"lower-case name", DefaultsWith("orientation=Land\n"), nothing, false},
        {"unknown name", DefaultsWith("NoSuchSetting=1\n"), nothing, false},
        {"index form", DefaultsWith("Orientation=" + kPrefix + "1\n"),
         [](PdCoreData& r) { Set(r, PdV<DtOrientation>(PdOrientation_e::kLand)); }, false},
        {"prefix alone gives the default",
         DefaultsWith("Orientation=Land\nOrientation=" + kPrefix + "\n"), nothing, false},
        {"index cut to the width", DefaultsWith("PageSize=" + kPrefix + "300\n"),
         [](PdCoreData& r) { Set(r, PdCaseValue::OfStoredNumber<DtPageSize>(44)); }, false},
        {"unchecked index kept", DefaultsWith("MainPaperProfileIndex=" + kPrefix + "70000\n"),
         [](PdCoreData& r) {
             Set(r, PdCaseValue::OfStoredNumber<DtMainPaperProfileIndex>(70000 & 0xFFFF));
         },
         false},
        {"32-bit index", DefaultsWith("JobForm=" + kPrefix + "99999999999\n"),
         [](PdCoreData& r) { Set(r, PdCaseValue::OfStoredNumber<DtJobForm>(4294967295LL)); },
         false},
        {"last duplicate wins", DefaultsWith("Orientation=Land\nOrientation=Sideways\n"), nothing,
         false},
        {"legacy Stitch True", DefaultsWith("Stitch=True\n"),
         [](PdCoreData& r) { Set(r, PdV<DtStitch>(PdStitch_e::k2Positions)); }, false},
        {"legacy Stitch false in any case", DefaultsWith("Stitch=2Positions\nStitch=fALSE\n"),
         [](PdCoreData& r) { Set(r, PdV<DtStitch>(PdStitch_e::kNone)); }, false},
        {"legacy name in capitals is ignored", DefaultsWith("STITCH=True\n"), nothing, false},
        {"empty number stores 0", DefaultsWith("NumCopies=\n"),
         [](PdCoreData& r) { Set(r, PdV<DtNumCopies>(0)); }, false},
        {"digits then letters", DefaultsWith("NumCopies= 12abc\n"),
         [](PdCoreData& r) { Set(r, PdV<DtNumCopies>(12)); }, false},
        {"16-bit saturates", DefaultsWith("NumCopies=99999\n"),
         [](PdCoreData& r) { Set(r, PdV<DtNumCopies>(65535)); }, false},
        {"32-bit saturates", DefaultsWith("CustomPageSizeWidth=99999999999\n"),
         [](PdCoreData& r) { Set(r, PdV<DtCustomPageSizeWidth>(4294967295LL)); }, false},
        {"signed negative", DefaultsWith("Gutter=-5\n"),
         [](PdCoreData& r) { Set(r, PdV<DtGutter>(-5)); }, false},
        {"signed saturates low", DefaultsWith("Gutter=-99999999999\n"),
         [](PdCoreData& r) { Set(r, PdV<DtGutter>(-2147483648LL)); }, false},
        {"hex skips other characters", DefaultsWith("PageSizeName=41 42\n"),
         [](PdCoreData& r) {
             SetBytes(r, "PageSizeName", {'A', 'B'});
         },
         false},
        {"odd last digit dropped", DefaultsWith("PageSizeName=414\n"),
         [](PdCoreData& r) { SetBytes(r, "PageSizeName", {'A'}); }, false},
        {"lower-case hex", DefaultsWith("PageSizeName=6a6B\n"),
         [](PdCoreData& r) {
             SetBytes(r, "PageSizeName", {'j', 'k'});
         },
         false},
        {"text cut before its last byte",
         DefaultsWith("PageSizeName=" + std::string(256, '4') + "\n"),
         [](PdCoreData& r) { SetBytes(r, "PageSizeName", std::vector<unsigned char>(127, 0x44)); },
         false},
        {"text ends at its first zero", DefaultsWith("AccountTrackDepartmentName=410042\n"),
         [](PdCoreData& r) { SetBytes(r, "AccountTrackDepartmentName", {'A'}); }, false},
        {"block keeps every byte", DefaultsWith("ChapterPages=0100FF\n"),
         [](PdCoreData& r) {
             SetBytes(r, "ChapterPages", {1, 0, 0xFF});
         },
         false},
        {"value holding =", DefaultsWith("PageSizeName=41=42\n"),
         [](PdCoreData& r) {
             SetBytes(r, "PageSizeName", {'A', 'B'});
         },
         false},
    };
    for (ImportCase const& c : cases) {
        PdCoreData expected = PdGetCoreDefaults();
        c.expect(expected);
        const bool repaired = !VerifyCoreDataEx(expected, nullptr);
        PdCoreData record;
        Set(record, PdV<DtOrientation>(PdOrientation_e::kLand));
        EXPECT_EQ(ImportCoreDataFromText(c.text, record), c.brokeOff || repaired) << c.what;
        EXPECT_TRUE(SameBytes(record, expected)) << c.what;
    }
}

TEST(ImportCoreDataFromText, OutOfRangeValuesAreRepairedAndReported) {
    PdCoreData record;
    EXPECT_TRUE(ImportCoreDataFromText(DefaultsWith("Orientation=" + kPrefix + "9\n"), record));
    EXPECT_TRUE(SameBytes(record, PdGetCoreDefaults()));
    EXPECT_TRUE(ImportCoreDataFromText(DefaultsWith("Gutter=99999999\n"), record, nullptr));
    EXPECT_TRUE(SameBytes(record, PdGetCoreDefaults()));
}

// A per-page trays field holding one entry in the current layout.
std::vector<unsigned char> OneTrayEntry() {
    PdTrayRanges_t list(1);
    list.front().m_value.m_customColorName = "Ab";
    list.front().m_ranges.push_back(PdPageRange(3, 5));
    std::vector<unsigned char> field(DtPageSpecificTrays::kSize);
    EXPECT_TRUE(PdEncodeFromList(list, field.data(), field.size(), nullptr));
    return field;
}

TEST(ImportCoreDataFromText, OlderLayoutUpgradesPerPageTrays) {
    const std::string defaults = ExportCoreDataAsText(PdGetCoreDefaults());
    const std::string colourLine = "MainPaperProfileCustomMediaColorName=";
    const auto colourAt = defaults.find(colourLine);
    ASSERT_NE(colourAt, std::string::npos);
    const std::string older =
        defaults.substr(0, colourAt) + defaults.substr(defaults.find('\n', colourAt) + 1);

    // The same bytes read as an earlier build's entry: what the import must store for them.
    const std::vector<unsigned char> field = OneTrayEntry();
    std::vector<unsigned char> upgraded(field.size());
    PdTrayRanges_t olderList;
    ASSERT_TRUE(PdDecodeToList(field.data(), field.size(), olderList, false, true));
    ASSERT_TRUE(PdEncodeFromList(olderList, upgraded.data(), upgraded.size(), nullptr));
    ASSERT_NE(upgraded, field);

    const std::string trays =
        "PageSpecificTrays=" + TvConvertToHexString(field.data(), field.size()) + "\n";
    PdCoreData record;
    // The stored bytes tell what the import did.
    (void)ImportCoreDataFromText(older + trays, record);
    PdCoreData expected = PdGetCoreDefaults();
    SetBytes(expected, "PageSpecificTrays", upgraded);
    (void)VerifyCoreDataEx(expected, nullptr);  // the import repairs alike
    EXPECT_TRUE(SameBytes(record, expected));

    // The colour name line anywhere, even after the trays, marks the current layout.
    (void)ImportCoreDataFromText(older + trays + colourLine + "00\n", record);
    PdCoreData unconverted = PdGetCoreDefaults();
    SetBytes(unconverted, "PageSpecificTrays", field);
    (void)VerifyCoreDataEx(unconverted, nullptr);
    EXPECT_TRUE(SameBytes(record, unconverted));

    // A last colour name line without its line feed does not count.
    EXPECT_TRUE(ImportCoreDataFromText(older + trays + colourLine + "00", record));  // broke off
    EXPECT_TRUE(SameBytes(record, expected));
}

long long ThirdOfTheWay(long long low, long long high) { return low + (high - low) / 3; }

// A record far from the defaults that still passes verification.
PdCoreData BusyRecord() {
    PdCoreData record = PdGetCoreDefaults();
    unsigned long n = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        ++n;
        const PdFeatureRef feature = PdGetFeatureOf(member);
        switch (member.storage) {
            case PdStorage_e::E8:
            case PdStorage_e::E16:
            case PdStorage_e::E32: {
                PdEnumFeature const* e = feature.AsEnum();
                const unsigned long count = e ? e->optionCount : 0;
                PdSetMemberNumber(record, member,
                                  static_cast<long long>(count > 1 ? (n % count) : n % 7));
                break;
            }
            case PdStorage_e::U16:
            case PdStorage_e::U32:
                if (auto const* r = feature.AsUnsigned())
                    PdSetMemberNumber(record, member, ThirdOfTheWay(r->minimum, r->maximum));
                break;
            case PdStorage_e::I32:
                if (auto const* r = feature.AsSigned())
                    PdSetMemberNumber(record, member, ThirdOfTheWay(r->minimum, r->maximum));
                break;
            case PdStorage_e::T: {
                unsigned char* bytes = PdGetMemberBytes(record, member);
                std::memset(bytes, 0, member.size);
                for (unsigned long i = 0; i + 1 < member.size && i < 5; ++i)
                    bytes[i] = static_cast<unsigned char>('a' + (n + i) % 26);
                break;
            }
            case PdStorage_e::B: {
                unsigned char* bytes = PdGetMemberBytes(record, member);
                for (unsigned long i = 0; i < member.size; ++i)
                    bytes[i] = static_cast<unsigned char>((n * 31 + i * 7) & 0xFF);
                break;
            }
        }
    }
    (void)VerifyCoreDataEx(record, nullptr);  // as the import repairs
    return record;
}

TEST(CoreDataText, RoundTripKeepsEveryVerifiedRecord) {
    const PdCoreData busy = BusyRecord();
    std::size_t changed = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        changed += std::memcmp(PdGetMemberBytes(busy, member),
                               PdGetMemberBytes(PdGetCoreDefaults(), member), member.size) != 0;
    EXPECT_GT(changed, 200u);
    for (PdCoreData const* source : {&PdGetCoreDefaults(), &busy}) {
        const std::string text = ExportCoreDataAsText(*source);
        PdCoreData record;
        EXPECT_FALSE(ImportCoreDataFromText(text, record));
        EXPECT_TRUE(SameBytes(record, *source));
        EXPECT_EQ(ExportCoreDataAsText(record), text);
    }
}

}  // namespace
