/*
 * Checks the response reader on canned bytes held in memory. Parse runs the calls in the order a
 * client needs, status line, headers, then the remaining bytes, and returns what each step gave.
 * The table tests repeat their cases with several chunk sizes, because the result must not depend
 * on where a read happens to split the bytes.
 */
#include "util/http_response.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The defaults are what a step that was not reached leaves behind: a refused status line gives
// headersOk false and an empty table.
struct Parsed {
    bool statusOk = false;
    bool headersOk = false;
    int code = 0;
    std::string text;
    TvHttpHeaders_t headers;
    std::string rest;
};

// The whole head, delivered in chunks of the given size, then what follows it.
Parsed Parse(const std::string& bytes, size_t chunk, TvHttpLimits limits = {}) {
    // The source only views bytes and the reader only refers to the source, so both live no longer
    // than this call.
    TvHttpMemorySource source(bytes, chunk);
    TvHttpResponseReader reader(source, limits);
    Parsed p;
    p.statusOk = reader.ReadStatusLine(&p.code, &p.text);
    if (!p.statusOk) return p;
    p.headersOk = reader.ReadHeaders(p.headers);
    char buffer[64];
    // ReadSome adds to n instead of setting it, so n goes back to 0 before each call; the starting
    // 1 only lets the loop begin. A successful read of 0 bytes is the close.
    for (size_t n = 1; n != 0;) {
        n = 0;
        if (!reader.ReadSome(buffer, sizeof buffer, &n)) break;
        p.rest.append(buffer, n);
    }
    return p;
}

// One byte at a time splits every CR LF pair, three shifts the splits through the lines, and 4096
// delivers these short responses in one read, so that the body comes out of the reader's own
// buffer.
const size_t kChunks[] = {1, 3, 4096};

TEST(HttpResponse, StatusLines) {
    struct Case {
        const char* line;
        bool ok;
        int code;
        const char* text;  // the rest after the code, or the raw line on failure
    };
    // The code must stand between two blanks, so "HTTP/1.1 200" without a blank after it fails,
    // while "HTTP/1.0 500 " passes with only the line ending as text. On failure the code keeps
    // its 0.
    const Case kCases[] = {
        {"HTTP/1.1 200 OK\r\n", true, 200, "OK\r\n"},
        {"http/1.0 404 Not Found\r\n", true, 404, "Not Found\r\n"},
        {"HTTP/1.0 500 \r\n", true, 500, "\r\n"},
        {"HTTP 301 Moved\r\n", true, 301, "Moved\r\n"},
        {"HTTP/1.1 200\r\n", false, 0, "HTTP/1.1 200\r\n"},
        {"HTTP/1.0  200 OK\r\n", false, 0, "HTTP/1.0  200 OK\r\n"},
        {"HTTP/1.0 abc OK\r\n", false, 0, "HTTP/1.0 abc OK\r\n"},
        {"HTTX/1.0 200 OK\r\n", false, 0, "HTTX/1.0 200 OK\r\n"},
        {"HTT", false, 0, "HTT"},
        {"", false, 0, ""},
    };
    for (size_t chunk : kChunks) {
        for (const Case& c : kCases) {
            const Parsed p = Parse(c.line, chunk);
            EXPECT_EQ(p.statusOk, c.ok) << c.line;
            EXPECT_EQ(p.text, c.text) << c.line;
            EXPECT_EQ(p.code, c.code) << c.line;
        }
    }
}

TEST(HttpResponse, HeaderTable) {
    struct Case {
        const char* name;
        const char* head;  // after the status line
        TvHttpHeaders_t expected;
    };
    // Values are trimmed before they are joined: the folded case adds a blank and "b", then a
    // blank and "c", to "a". Ignored lines leave no entry, and a fold that follows one must not
    // reach back to the header before it.
    const Case kCases[] = {
        {"plain", "A: 1\r\nB:2\r\n\r\n", {{"A", "1"}, {"B", "2"}}},
        {"values trimmed", "A: \t x y \t\r\n\r\n", {{"A", "x y"}}},
        {"repeated names joined", "Set: a\r\nset: b\r\nSET: c\r\n\r\n", {{"Set", "a,b,c"}}},
        {"folded line", "X: a\r\n   b  \r\n\tc\r\n\r\n", {{"X", "a b c"}}},
        {"fold without a header", "  lost\r\nA: 1\r\n\r\n", {{"A", "1"}}},
        {"no colon or colon first", "junk\r\n: x\r\nA: 1\r\n\r\n", {{"A", "1"}}},
        {"fold after ignored line", "A: 1\r\njunk\r\n more\r\n\r\n", {{"A", "1"}}},
        {"empty value", "A:\r\n\r\n", {{"A", ""}}},
        {"lone line feeds", "A: 1\nB: 2\n\r\n", {{"A", "1"}, {"B", "2"}}},
    };
    for (size_t chunk : kChunks) {
        for (const Case& c : kCases) {
            const Parsed p = Parse(std::string("HTTP/1.0 200 OK\r\n") + c.head + "body", chunk);
            EXPECT_TRUE(p.headersOk) << c.name;
            // Map equality compares the names exactly, not with the map's own order, so this also
            // checks that "Set" keeps the spelling of its first line.
            EXPECT_EQ(p.headers, c.expected) << c.name;
            EXPECT_EQ(p.rest, "body") << c.name;
        }
    }
}

TEST(HttpResponse, ZeroBytesInsideAValueAreDropped) {
    // The explicit length of 27 carries the zero byte into the string; without it the literal
    // would end at "A: 1".
    const std::string head("HTTP/1.0 200 OK\r\nA: 1\0x\r\n\r\n", 27);
    EXPECT_EQ(Parse(head, 5).headers, (TvHttpHeaders_t{{"A", "1x"}}));
}

TEST(HttpResponse, BoundsAndCutOffHeads) {
    TvHttpLimits small;
    small.maxLineLength = 64;
    small.maxHeaderLines = 4;
    small.maxHeadBytes = 200;
    struct Case {
        const char* name;
        std::string bytes;
        bool statusOk;
    };
    // In the last case each header line is exactly 64 bytes, which the line limit still allows,
    // but 17 + 3 * 64 = 209 passes the 200 allowed for the head.
    const Case kCases[] = {
        {"closed before the empty line", "HTTP/1.0 200 OK\r\nA: 1\r\n", true},
        {"closed at once", "", false},
        {"line too long", "HTTP/1.0 200 OK\r\nA: " + std::string(100, 'x') + "\r\n\r\n", true},
        {"status line too long", "HTTP/1.0 200 " + std::string(100, 'x') + "\r\n\r\n", false},
        {"too many lines", "HTTP/1.0 200 OK\r\na:1\r\nb:1\r\nc:1\r\nd:1\r\ne:1\r\n\r\n", true},
        {"head too large",
         "HTTP/1.0 200 OK\r\na:" + std::string(60, 'z') + "\r\nb:" + std::string(60, 'z') +
             "\r\nc:" + std::string(60, 'z') + "\r\n\r\n",
         true},
    };
    for (const Case& c : kCases) {
        const Parsed p = Parse(c.bytes, 7, small);
        EXPECT_EQ(p.statusOk, c.statusOk) << c.name;
        EXPECT_FALSE(p.headersOk) << c.name;
        EXPECT_LE(p.headers.size(), small.maxHeaderLines) << c.name;
    }
    // Just inside the bounds.
    EXPECT_TRUE(Parse("HTTP/1.0 200 OK\r\na:1\r\nb:1\r\nc:1\r\nd:1\r\n\r\n", 7, small).headersOk);
}

TEST(HttpResponse, ContentLength) {
    struct Case {
        const char* value;
        long long expected;
    };
    // The last two values lie on either side of the range: the largest long long is accepted, and
    // the 20-digit number overflows to -1.
    const Case kCases[] = {{"5", 5},
                           {" 12 ", 12},
                           {"0", 0},
                           {"", -1},
                           {"-1", -1},
                           {"1e3", -1},
                           {"+5", -1},
                           {"5,5", -1},
                           {"99999999999999999999", -1},
                           {"9223372036854775807", 9223372036854775807LL}};
    for (const Case& c : kCases)
        EXPECT_EQ(TvHttpParseContentLength(c.value), c.expected) << c.value;
}

}  // namespace
