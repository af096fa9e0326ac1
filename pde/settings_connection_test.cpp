// The panel's side of a settings run that needs no second process: the records it takes from
// the application, the answers it gives, the service name and the file type of a filter.

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "pde/core_data_parts.h"
#include "pde/pde_test_support.h"
#include "pde/settings_protocol.h"
#include "util/byte_order.h"
#include "util/user_name.h"

namespace {

// The record travels as its raw memory, so the result is exactly sizeof(PdCoreData) bytes long.
// The tests below shorten, extend or patch this image.
TvRpcBytes BytesOf(PdCoreData const& record) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&record);
    return TvRpcBytes(bytes, bytes + sizeof record);
}

// The edited record has a resolution byte of 0, so a panel that shows 0 kept it, and one that
// shows the default value replaced it.
class SettingsConnection : public PdePanelTest {
protected:
    // A record that differs from the defaults in its resolution.
    static PdCoreData Edited() {
        PdCoreData record = PdGetCoreDefaults();
        *PdGetMemberBytes(record, PdGetCoreDataMember<DtResolution>()) = 0;
        return record;
    }
    static unsigned Resolution(PdCoreData const& record) {
        // Reads just the member's first byte, the same one that Edited overwrites.
        return *PdGetMemberBytes(record, PdGetCoreDataMember<DtResolution>());
    }
};

TEST_F(SettingsConnection, SetCoreDataStoresOnlyAWholeRecordOfThisSchema) {
    unsigned const defaultResolution = Resolution(PdGetCoreDefaults());
    // If the default were 0 as well, a stored record and a refused one could not be told apart
    // below.
    ASSERT_NE(Resolution(Edited()), defaultResolution);
    TvRpcBytes const whole = BytesOf(Edited());
    TvRpcBytes otherSchema = whole;
    // Flipping the lowest bit gives a version that is certain to differ from this schema's. A
    // byte-order swap is its own inverse, so the network-to-host call also yields the network form
    // that the record carries in its first bytes.
    unsigned int const schema = TvNetworkToHost32(PdGetCoreDataVersion() ^ 1u);
    std::memcpy(otherSchema.data(), &schema, sizeof schema);
    struct Case {
        char const* what;
        TvRpcValue sent;
        bool stored;
    };
    Case const cases[] = {
        {"whole record", whole, true},
        {"one byte short", TvRpcBytes(whole.begin(), whole.end() - 1), false},
        {"one byte long",
         [&] {
             TvRpcBytes longer = whole;
             longer.push_back(0);
             return longer;
         }(),
         false},
        {"another schema", otherSchema, false},
        {"nil", TvRpcValue(), false},
        {"a text", TvRpcValue("record"), false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the edited record, so the panel shows 0 before the case is sent. A
        // refused message that merely left the old record in place would still show 0 and fail;
        // the defaults have to take over.
        panel->setCoreData(TvRpcValue(whole));
        panel->setCoreData(c.sent);
        EXPECT_EQ(Resolution(panel->coreData()), c.stored ? 0u : defaultResolution);
        // What the panel keeps is also what the print settings hold.
        PdCoreData const kept = PdeDecodeCoreData(*PdeJoinCoreDataParts(settings()));
        EXPECT_EQ(Resolution(kept), Resolution(panel->coreData()));
    }
}

TEST_F(SettingsConnection, ARecordOfThisSchemaIsVerifiedBeforeItIsStored) {
    // Length and schema stay right here, so the record gets past both checks. Only the
    // verification can turn the 200 back into the default resolution.
    PdCoreData record = PdGetCoreDefaults();
    *PdGetMemberBytes(record, PdGetCoreDataMember<DtResolution>()) = 200;
    panel->setCoreData(BytesOf(record));
    EXPECT_EQ(Resolution(panel->coreData()), Resolution(PdGetCoreDefaults()));
}

TEST_F(SettingsConnection, TheServerAnswersWhatTheApplicationAsks) {
    TvRpcMethods const methods = panel->serverMethods();
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    // The handlers take the calling connection as an argument, so one is made from a socket pair.
    // Its other end is closed at once because nothing is sent over it.
    TvRpcConnection self(fds[0]);
    close(fds[1]);
    // Calls the handler straight from the method table, so no message is framed or sent.
    auto const ask = [&](char const* method, TvRpcValue const& argument = {}) {
        return methods.at(method)(self, argument).value();
    };
    namespace S = PdeServerProtocol;
    EXPECT_EQ(ask(S::getPdeWindowLevel), TvRpcValue(std::int64_t{kPdeNormalWindowLevel}));
    EXPECT_EQ(ask(S::isSandboxed), TvRpcValue(false));
    EXPECT_EQ(ask(S::isAppActive), TvRpcValue(false)) << "no application runs";
    EXPECT_TRUE(ask(S::showLoadSaveDialog, TvRpcArray{"Settings|*.pdcfg", false}).IsNil());
    // Asserted, not expected, because the next line dereferences the pointer.
    ASSERT_NE(ask(S::getPlatformData).Bytes(), nullptr);
    EXPECT_EQ(ask(S::getPlatformData).Bytes()->size(), sizeof(PdPlatformData));
    EXPECT_EQ(ask(S::getCoreData), TvRpcValue(BytesOf(panel->coreData())));
    EXPECT_EQ(ask(S::getUserName), TvRpcValue(TvGetUserName()));
    // The fixture's queue is not one of a CUPS server here: no valid printer, an empty id.
    EXPECT_EQ(ask(S::getPrinterId), TvRpcValue(""));
    // Calling the handlers with a connection of our own does not make it the panel's client, so
    // the panel still has room for one.
    EXPECT_TRUE(panel->connectionShouldMakeNewConnection());
}

TEST(SettingsServiceName, IsThePrefixTheProcessIdAndTheTicks) {
    // The two numbers follow the prefix in decimal with no separator or padding: 4242 and 17 give
    // 424217, and a tick count of 0 still adds its digit.
    EXPECT_EQ(PdeMakeServiceName(4242, 17), "TAVROPDE424217");
    EXPECT_EQ(PdeMakeServiceName(1, 0), "TAVROPDE10");
}

TEST(ExtractFileType, TheLastPatternsLettersElseTheDefault) {
    struct Case {
        char const* filter;
        char const* type;
    };
    // With several pairs the last pattern wins, and its case is kept. A pattern holding anything
    // but letters after the dot, such as cfg2, a star or a trailing space, gives the default, as
    // does one with nothing there.
    Case const cases[] = {
        {nullptr, "pdcfg"},
        {"", "pdcfg"},
        {"Settings files", "pdcfg"},
        {"Settings|*.cfg", "cfg"},
        {"Settings|*.cfg|Exported|*.xml", "xml"},
        {"Settings|*.CFG", "CFG"},
        {"All|*.*", "pdcfg"},
        {"Settings|*.cfg2", "pdcfg"},
        {"Settings|*.", "pdcfg"},
        {"|*.x", "x"},
        {"Settings|*.cfg ", "pdcfg"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(extractFileTypeForNSOpenPanel(c.filter), c.type)
            << (c.filter != nullptr ? c.filter : "null");
}

}  // namespace
