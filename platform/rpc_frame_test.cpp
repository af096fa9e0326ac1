/*
 * Checks the frame encoder and decoder against hand-written bytes and against each other. One test
 * pins the exact wire image and the round trip shows that both sides agree, while the refusal
 * tests feed values that must yield an empty frame and payloads that must not decode. The table
 * cases carry a name that is printed when one fails. The limits on depth, method length and value
 * count are tried at their edge and one step past it. The memory test decodes in a forked child,
 * which sends its measurements back through a pipe.
 */
#include "platform/rpc_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rpc_test_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Wraps the integer 1 in the given number of arrays, so depth counts the arrays and not the
// integer: Nested(2) is [[1]]. The tests below expect 32 arrays to be accepted and 33 to be
// refused.
TvRpcValue Nested(int depth) {
    TvRpcValue v = 1;
    for (int k = 0; k < depth; ++k) v = TvRpcArray{v};
    return v;
}

// Takes a whole frame and checks its header before decoding the rest. The size test must come
// first, since reading the length needs four bytes; it also turns the empty vector of a failed
// encoding into false. The declared length has to match the remaining bytes exactly.
bool Decode(const Bytes& frame, TvRpcFrame& out) {
    if (frame.size() < kTvRpcHeaderSize) return false;
    if (TvRpcFrameLength(frame.data()) != frame.size() - kTvRpcHeaderSize) return false;
    return TvRpcDecodeFrame(frame.data() + kTvRpcHeaderSize, frame.size() - kTvRpcHeaderSize, out);
}

TEST(RpcFrame, EncodesTheExactBytes) {
    // The length in the header can be added up by hand: 5 bytes for kind and id, 8 for the method,
    // 5 for the array header and 1 + 1 + 9 + 7 + 7 + 11 for the six elements, which makes 54.
    const TvRpcFrame frame{TvRpcKind::Call, 7, "ping",
                           TvRpcArray{TvRpcValue(), true, -2, TvRpcBytes{1, 2}, "\xC3\xA9",
                                      TvRpcDictionary{{"a", false}}}};
    const Bytes expected = {
        0x00, 0x00, 0x00, 0x36,                                // payload length 54
        0x01, 0x00, 0x00, 0x00, 0x07,                          // call, id 7
        0x00, 0x00, 0x00, 0x04, 'p',  'i',  'n',  'g',         // method
        0x06, 0x00, 0x00, 0x00, 0x06,                          // array of 6
        0x00,                                                  // nil
        0x02,                                                  // true
        0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE,  // -2
        0x04, 0x00, 0x00, 0x00, 0x02, 0x01, 0x02,              // bytes
        0x05, 0x00, 0x00, 0x00, 0x02, 0xC3, 0xA9,              // text
        0x07, 0x00, 0x00, 0x00, 0x01,                          // dictionary of 1
        0x00, 0x00, 0x00, 0x01, 'a',  0x01,                    // "a": false
    };
    EXPECT_EQ(TvRpcEncodeFrame(frame), expected);
}

TEST(RpcFrame, RoundTripsEveryKindOfValue) {
    struct Case {
        const char* name;
        TvRpcFrame frame;
    };
    // The dictionary case lists its keys as b, a, é, but the wire needs them ascending by byte
    // (0x61, 0x62, 0xC3). It passes only if the encoding comes out sorted whatever order the
    // initializer uses.
    const Case kCases[] = {
        {"nil one-way message", {TvRpcKind::Message, 0, "note", TvRpcValue()}},
        {"reply without method", {TvRpcKind::Reply, 0xFFFFFFFFu, "", false}},
        {"failure", {TvRpcKind::Failure, 3, "", TvRpcValue()}},
        {"integer limits",
         {TvRpcKind::Call, 1, "m",
          TvRpcArray{INT64_MIN, INT64_MAX, std::int64_t{0}, std::int64_t{-1}}}},
        {"empty containers",
         {TvRpcKind::Call, 1, "m", TvRpcArray{TvRpcBytes{}, "", TvRpcArray{}, TvRpcDictionary{}}}},
        {"bytes with zeros", {TvRpcKind::Call, 1, "m", TvRpcBytes{0, 0xFF, 0, 0x80}}},
        {"four-byte UTF-8", {TvRpcKind::Call, 1, "m", "\xF0\x9F\x96\xA8 printer"}},
        {"dictionary in byte order of keys",
         {TvRpcKind::Call, 1, "m",
          TvRpcDictionary{{"b", 1}, {"a", TvRpcDictionary{{"x", TvRpcValue()}}}, {"\xC3\xA9", 2}}}},
        {"deepest nesting allowed", {TvRpcKind::Call, 1, "m", Nested(kTvRpcMaxValueDepth)}},
        {"longest method", {TvRpcKind::Call, 1, std::string(kTvRpcMaxMethodSize, 'm'), 1}},
    };
    for (const Case& c : kCases) {
        const Bytes bytes = TvRpcEncodeFrame(c.frame);
        TvRpcFrame back;
        // A failed decode ends the test here, because the comparisons below would only look at a
        // frame that was never filled.
        ASSERT_TRUE(Decode(bytes, back)) << c.name;
        EXPECT_EQ(back.kind, c.frame.kind) << c.name;
        EXPECT_EQ(back.id, c.frame.id) << c.name;
        EXPECT_EQ(back.method, c.frame.method) << c.name;
        EXPECT_EQ(back.value, c.frame.value) << c.name;
    }
}

TEST(RpcFrame, RefusesToEncodeWhatCannotBeSent) {
    struct Case {
        const char* name;
        TvRpcFrame frame;
    };
    // The payload that is too big holds exactly kTvRpcMaxFrameSize bytes of data; the 15 bytes for
    // kind, id, method, tag and length push it over the limit. The method and nesting cases exceed
    // their limits by one.
    const Case kCases[] = {
        {"text that is not UTF-8", {TvRpcKind::Call, 1, "m", "\xC3"}},
        {"key that is not UTF-8", {TvRpcKind::Call, 1, "m", TvRpcDictionary{{"\xFF", 1}}}},
        {"method that is not UTF-8", {TvRpcKind::Call, 1, "\xE0\x80\x80", 1}},
        {"method too long", {TvRpcKind::Call, 1, std::string(kTvRpcMaxMethodSize + 1, 'm'), 1}},
        {"nesting too deep", {TvRpcKind::Call, 1, "m", Nested(kTvRpcMaxValueDepth + 1)}},
        {"payload too big", {TvRpcKind::Call, 1, "m", TvRpcBytes(kTvRpcMaxFrameSize)}},
    };
    for (const Case& c : kCases) EXPECT_TRUE(TvRpcEncodeFrame(c.frame).empty()) << c.name;
}

TEST(RpcFrame, RefusesMalformedPayloads) {
    // Payloads without the length header; each breaks one rule.
    struct Case {
        const char* name;
        Bytes payload;
    };
    // In the cases that reach a value, the first nine bytes are usually kind 1, id 1 and an empty
    // method, so the tenth byte is the tag of the value. Keep that prefix valid when adding a
    // case, or the payload is refused before the rule under test is reached.
    const Case kCases[] = {
        {"empty", {}},
        {"unknown kind", {0x05, 0, 0, 0, 1, 0, 0, 0, 0, 0x00}},
        {"kind zero", {0x00, 0, 0, 0, 1, 0, 0, 0, 0, 0x00}},
        {"truncated id", {0x01, 0, 0}},
        {"method longer than payload", {0x01, 0, 0, 0, 1, 0, 0, 0, 9, 'm'}},
        {"no value", {0x01, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"unknown tag", {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x08}},
        {"trailing byte", {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x00, 0x00}},
        {"truncated integer", {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0}},
        {"bytes longer than payload", {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x04, 0, 0, 0, 2, 1}},
        {"byte length near 4 GiB", {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"text with invalid UTF-8", {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x05, 0, 0, 0, 1, 0xC0}},
        {"text with a surrogate",
         {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x05, 0, 0, 0, 3, 0xED, 0xA0, 0x80}},
        {"overlong method", {0x01, 0, 0, 0, 1, 0, 0, 0, 2, 0xC0, 0x80, 0x00}},
        {"array count beyond payload",
         {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x06, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"dictionary count beyond payload",
         {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x07, 0x7F, 0xFF, 0xFF, 0xFF}},
        {"duplicate key", {0x01, 0, 0, 0, 1, 0,   0,    0, 0, 0x07, 0, 0,   0,
                           2,    0, 0, 0, 1, 'a', 0x00, 0, 0, 0,    1, 'a', 0x00}},
        {"keys out of order", {0x01, 0, 0, 0, 1, 0,   0,    0, 0, 0x07, 0, 0,   0,
                               2,    0, 0, 0, 1, 'b', 0x00, 0, 0, 0,    1, 'a', 0x00}},
    };
    for (const Case& c : kCases) {
        TvRpcFrame frame;
        // A marker that shows whether a refused payload leaves the caller's frame alone, even when
        // the fault comes after the method was read.
        frame.method = "untouched";
        EXPECT_FALSE(TvRpcDecodeFrame(c.payload.data(), c.payload.size(), frame)) << c.name;
        EXPECT_EQ(frame.method, "untouched") << c.name;
    }
}

TEST(RpcFrame, RefusesNestingBeyondTheLimit) {
    // Arrays of one element nested one level deeper than allowed, then nil.
    Bytes payload = {0x01, 0, 0, 0, 1, 0, 0, 0, 0};
    // The <= is deliberate: it writes 33 array headers of five bytes each, one more than the depth
    // limit of 32.
    for (int k = 0; k <= kTvRpcMaxValueDepth; ++k) {
        payload.insert(payload.end(), {0x06, 0, 0, 0, 1});
    }
    payload.push_back(0x00);
    TvRpcFrame frame;
    EXPECT_FALSE(TvRpcDecodeFrame(payload.data(), payload.size(), frame));
    // One level less is fine.
    payload.erase(payload.begin() + 9, payload.begin() + 14);
    // The bytes erased, at offsets 9 to 13, are the tag and count of the outermost array, so 32
    // arrays around the nil remain.
    EXPECT_TRUE(TvRpcDecodeFrame(payload.data(), payload.size(), frame));
}

// Decoding runs in a child, whose peak memory the kernel reports.
TEST(RpcFrame, DecodingCostsMemoryByTheValuesReceivedNotByDeclaredCounts) {
    struct Case {
        const char* name;
        Bytes payload;
    };
    // Leaves 16 bytes below the frame limit for the headers, so that neither payload can be
    // refused for its size alone.
    const std::size_t room = kTvRpcMaxFrameSize - 16;
    // A frame of the largest size holding nothing but nils.
    Bytes nils = {0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0x06};
    // With a 14-byte prefix the payload ends up at room + 6 bytes, still within the limit. The
    // count is truthful, so only the bound on the number of values can refuse this frame.
    const std::size_t count = room - 8;
    nils.insert(nils.end(),
                {static_cast<unsigned char>(count >> 24), static_cast<unsigned char>(count >> 16),
                 static_cast<unsigned char>(count >> 8), static_cast<unsigned char>(count)});
    nils.resize(nils.size() + count, 0x00);
    // Arrays nested to the depth limit, each claiming as many elements as
    // bytes are left, and then nothing.
    Bytes forged = {0x01, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int k = 0; k < kTvRpcMaxValueDepth; ++k) forged.insert(forged.end(), {0x06, 0, 0, 0, 0});
    // The filler after the 32 headers reads as a further array that claims 0x06060606 elements,
    // more than the bytes left, so the payload can never decode.
    forged.resize(room, 0x06);
    // Patches the count of each header in place. The first, at offset 9, claims 16777200 - 9 - 5 =
    // 16777186 elements and the last, at offset 164, claims 16777031. No claim exceeds the bytes
    // behind it, so comparing the two refuses none of them; a decoder that reserved space by count
    // would pay for it at every level.
    for (std::size_t k = 9; k + 5 <= 9 + 5 * kTvRpcMaxValueDepth; k += 5) {
        const std::size_t left = room - k - 5;
        forged[k + 1] = static_cast<unsigned char>(left >> 24);
        forged[k + 2] = static_cast<unsigned char>(left >> 16);
        forged[k + 3] = static_cast<unsigned char>(left >> 8);
        forged[k + 4] = static_cast<unsigned char>(left);
    }
    const Case kCases[] = {{"nils", nils}, {"forged counts", forged}};
    for (const Case& c : kCases) {
        const Bytes& payload = c.payload;
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = TvTestFork([&payload, &report] {
            // The peak is reset and read before decoding, so that the report holds only what the
            // decoder adds and not what building the payloads cost.
            TvTestResetPeakRss();
            const TvTestUsage before = TvTestUsageOf();
            TvRpcFrame frame;
            const bool decoded = TvRpcDecodeFrame(payload.data(), payload.size(), frame);
            const TvTestUsage after = TvTestUsageOf();
            // The order of these three numbers is what the parent relies on when it reads grown
            // back: result, resident growth, virtual growth.
            const long grown[] = {decoded, after.peakRssKiB - before.peakRssKiB,
                                  after.peakVirtualKiB - before.peakVirtualKiB};
            return write(report[1], grown, sizeof(grown)) == sizeof(grown) ? 0 : 1;
        });
        long grown[3] = {};
        EXPECT_EQ(read(report[0], grown, sizeof(grown)), static_cast<ssize_t>(sizeof(grown)));
        EXPECT_EQ(TvTestWait(child), 0) << c.name;
        close(report[0]);
        close(report[1]);
        EXPECT_EQ(grown[0], 0) << c.name << ": refused";
        // The limits are 64 MiB resident and 1 GiB virtual. The virtual one catches memory that is
        // reserved by a forged count but never touched, which the resident figure would miss.
        EXPECT_LT(grown[1], 64 * 1024) << c.name << ": peak resident KiB";
        EXPECT_LT(grown[2], 1024 * 1024) << c.name << ": peak virtual KiB";
    }
}

TEST(RpcFrame, BoundsTheNumberOfValues) {
    // The array itself counts as a value, so 65535 nils inside it make exactly 65536, the most a
    // frame may hold.
    TvRpcArray many(kTvRpcMaxValueCount - 1);
    TvRpcFrame frame{TvRpcKind::Call, 1, "m", many};
    const std::vector<unsigned char> bytes = TvRpcEncodeFrame(frame);
    ASSERT_FALSE(bytes.empty());
    TvRpcFrame decoded;
    EXPECT_TRUE(TvRpcDecodeFrame(bytes.data() + 4, bytes.size() - 4, decoded));
    EXPECT_EQ(decoded.value, frame.value);
    // One more nil makes 65537 values, and the same frame must now fail to encode.
    many.emplace_back();
    frame.value = many;
    EXPECT_TRUE(TvRpcEncodeFrame(frame).empty());
}

}  // namespace
