/*
 * Runs whole responses through the reader, the body stream and TvHttpReadBody, as a client would,
 * and checks the body against a cap. Each case has the head parsed first, since the stream takes
 * its length from the header table and its bytes from the same reader.
 */
#include "util/http_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr size_t kNoCap = std::numeric_limits<size_t>::max();

TEST(HttpBody, ReadsByLengthOrToTheCloseWithinTheCap) {
    struct Case {
        const char* name;
        std::string response;
        size_t cap;
        bool ok;
        std::string body;  // appended to "old:" when ok
    };
    // In the case with cap 4, the chunk that ends the head also holds "he"; the next brings "llo",
    // which makes 5, so the read fails with body still "old:he".
    const Case kCases[] = {
        {"by length", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", 5, true, "hello"},
        {"more than announced", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nhello", 10, true,
         "he"},
        {"length zero", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\nhello", 0, true, ""},
        {"until close", "HTTP/1.0 200 OK\r\n\r\nhello", 5, true, "hello"},
        {"bad length reads to the close", "HTTP/1.0 200 OK\r\nContent-Length: -1\r\n\r\nhello", 10,
         true, "hello"},
        {"cut off", "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhello", 10, false, ""},
        {"announced beyond the cap", "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\nhello!", 5, false,
         ""},
        {"announced far beyond the cap",
         "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999\r\n\r\nhello", 5, false, ""},
        {"more than the cap until close", "HTTP/1.0 200 OK\r\n\r\nhello!", 4, false, ""},
        {"no cap, by length", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", kNoCap, true,
         "hello"},
        {"no cap, until close", "HTTP/1.0 200 OK\r\n\r\nhello", kNoCap, true, "hello"},
    };
    for (const Case& c : kCases) {
        // Chunks of three bytes let a read straddle the end of the head, so some body bytes pass
        // through the reader's buffer.
        TvHttpMemorySource source(c.response, 3);
        TvHttpResponseReader reader(source);
        int code = 0;
        std::string text;
        TvHttpHeaders_t headers;
        ASSERT_TRUE(reader.ReadStatusLine(&code, &text)) << c.name;
        ASSERT_TRUE(reader.ReadHeaders(headers)) << c.name;
        TvHttpInputStream stream(reader, TvHttpContentLength(headers));
        std::string body = "old:";
        EXPECT_EQ(TvHttpReadBody(stream, c.cap, body), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(body, "old:" + c.body) << c.name;
        }
        // Whatever the length says, no more than the cap is held.
        EXPECT_LE(body.size(), 4 + std::min(c.cap, c.response.size())) << c.name;
    }
}

}  // namespace
