/*
 * Drives TvHttp against small servers on the loopback address and checks both directions: the
 * exact bytes a request puts on the wire, and what the client makes of good, cut-off, oversized
 * and endless answers. A handler reads one request, stores it in a RequestLog and sends a canned
 * reply; the test then compares the log and the client's results. The HttpTls tests do the same
 * over TLS with certificates made for the run, and cover which certificates are accepted and when
 * a plain connection may be used instead.
 */
#include "util/http.h"

#include "util/http_impl.h"
#include "util/http_stream.h"
#include "util/socket_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace {

using nettest::LoopbackServer;

// The requests a server has seen, each head and body as it came.
class RequestLog {
public:
    void Add(std::string request) {
        // Handlers add entries while the test's own thread may be reading the list, so both sides
        // take the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    std::vector<std::string> Get() const {
        // Returns a copy, so the caller can look at it after the lock is gone while a handler adds
        // more.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// Reads the request (head and body by its Content-Length) on the server side.
std::string ReadRequest(int fd) {
    std::string request = nettest::ReadRequestHead(fd);
    const size_t at = request.find("Content-Length: ");
    // The 16 skips "Content-Length: " itself, and strtoul stops at the CR after the digits. A
    // request without the header counts as having no body.
    size_t length =
        at == std::string::npos ? 0 : std::strtoul(request.c_str() + at + 16, nullptr, 10);
    std::string body(length, '\0');
    size_t done = 0;
    // recv may return fewer bytes than asked for, so the loop goes on until the announced length
    // is there. A close or an error ends it early, and only the bytes that came are returned.
    for (ssize_t n; done < length && (n = recv(fd, &body[done], length - done, 0)) > 0;) {
        done += static_cast<size_t>(n);
    }
    return request + body.substr(0, done);
}

// Waits until the client closes, for at most five seconds.
void HoldOpen(int fd) {
    const timeval limit{5, 0};
    // With the receive time-out set, recv returns -1 when nothing comes, so a client that does not
    // close cannot hold the handler for ever.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte;
    while (recv(fd, &byte, 1, 0) > 0) {
    }
}

// Answers every request with the canned bytes, then closes or holds the connection open.
LoopbackServer::Handler Canned(RequestLog& log, std::string response, bool holdOpen = false) {
    // The response is copied into the handler but the log is only referred to, so a test declares
    // its log before the server and the server is destroyed first.
    return [&log, response, holdOpen](int fd) {
        // The request is logged before the answer goes out. Once SendRequest has seen a reply, the
        // log is therefore sure to hold the request, and tests can read it without waiting.
        log.Add(ReadRequest(fd));
        // A cut reply shows in the client's checks.
        (void)nettest::SendAll(fd, response);
        if (holdOpen) HoldOpen(fd);
    };
}

// There is no Content-Length, so a body added to this head lasts until the server closes the
// connection.
const char kOk[] = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";

// The agent line expected on plain connections; over TLS the client adds the OpenSSL version, as
// GetOverTls checks.
std::string Agent() { return "User-Agent: TAVROhttpLibrary\r\n"; }

TEST(Http, HostHeader) {
    struct Case {
        const char* host;
        unsigned short port = 0;
        bool tls;
        bool ipv6;
        const char* expected;
    };
    // Only port 80 without TLS is left out of the header. With TLS both 443 and 80 are written,
    // and brackets go round an IPv6 literal but not round a name that resolved to an IPv6 address.
    const Case kCases[] = {
        {"printer", 80, false, false, "printer"},
        {"printer", 8080, false, false, "printer:8080"},
        {"printer", 443, true, false, "printer:443"},
        {"printer", 80, true, false, "printer:80"},
        {"::1", 80, false, true, "[::1]"},
        {"::1", 631, false, true, "[::1]:631"},
        {"printer6", 80, false, true, "printer6"},  // a name, not a literal
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(TvHttpHostHeader(c.host, c.port, c.tls, c.ipv6), c.expected) << c.host;
    }
}

TEST(Http, GetWritesExactlyTheRequestLineAndThreeHeaders) {
    RequestLog log;
    LoopbackServer server("127.0.0.1", Canned(log, kOk));
    TvHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SendRequest("/status?a=1"));
    const std::string port = std::to_string(server.Port());
    ASSERT_EQ(log.Get().size(), 1u);
    // Comparing the whole request catches a header too many as well as a missing one. A GET has no
    // body but still announces length 0.
    EXPECT_EQ(log.Get()[0], "GET /status?a=1 HTTP/1.0\r\nHost: 127.0.0.1:" + port + "\r\n" +
                                Agent() + "Content-Length: 0\r\n\r\n");
    EXPECT_EQ(http.GetStatusCode(), 200);
    // The status text keeps its line ending, just as ReadStatusLine returns it.
    EXPECT_EQ(http.GetStatusText(), "OK\r\n");
    EXPECT_EQ(http.GetResponseHeader("content-type"), "text/plain");
    EXPECT_EQ(http.GetResponseHeader("Missing"), "");
    // The plain getter gives an empty string for a missing header, the same as for an empty value.
    // The form with a pointer tells the two apart by its result and must leave the string alone
    // when it returns false.
    std::string value = "unchanged";
    EXPECT_FALSE(http.GetResponseHeader("Missing", &value));
    EXPECT_EQ(value, "unchanged");
}

TEST(Http, Ipv6LiteralInBrackets) {
    if (!nettest::HasIpv6Loopback()) GTEST_SKIP() << "IPv6 is off on this machine";
    RequestLog log;
    LoopbackServer server("::1", Canned(log, kOk));
    TvHttp http;
    ASSERT_TRUE(http.Connect("::1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SendRequest("/"));
    // The brackets keep the colons of the address apart from the one before the port.
    EXPECT_NE(log.Get()[0].find("\r\nHost: [::1]:" + std::to_string(server.Port()) + "\r\n"),
              std::string::npos);
}

TEST(Http, RequestHeadersOneEntryPerNameAfterTheFixedOnes) {
    RequestLog log;
    LoopbackServer server("127.0.0.1", Canned(log, kOk));
    TvHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    // This name is set twice in different case. The request must hold one entry, with the first
    // spelling and the last value.
    http.SetRequestHeader("content-type", "text/xml");
    http.SetRequestHeader("SOAPAction", "\"urn:x\"");
    http.SetRequestHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    // A caller's agent replaces the built-in one at its fixed place, before Content-Length, and is
    // not sent as a second header.
    http.SetRequestHeader("user-agent", "Driver/1.0");
    // Passing a body makes the request a POST, and the four bytes of "<x/>" give the
    // Content-Length.
    ASSERT_TRUE(http.SendRequest("/Vorapi", "<x/>"));
    EXPECT_EQ(log.Get()[0],
              "POST /Vorapi HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                  "\r\nUser-Agent: Driver/1.0\r\nContent-Length: 4\r\n"
                  "content-type: text/xml; charset=\"utf-8\"\r\n"
                  "SOAPAction: \"urn:x\"\r\n\r\n<x/>");
}

TEST(Http, PostBodiesIncludingAnEmptyOne) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The binary body starts with a zero byte, so it needs the explicit length 5; as a plain C
    // string it would be empty.
    const Case kCases[] = {
        {"text", "a=1&b=2"}, {"binary", std::string("\0\x01\xFF\r\n", 5)}, {"empty", ""}};
    for (const Case& c : kCases) {
        RequestLog log;
        LoopbackServer server("127.0.0.1", Canned(log, kOk));
        TvHttp http;
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
        // The length goes with the pointer, so zero bytes are sent like others, and an empty body
        // still makes a POST with Content-Length 0.
        EXPECT_TRUE(http.SendRequest("/p", c.body.data(), c.body.size())) << c.name;
        const std::string request = log.Get().at(0);
        EXPECT_EQ(request.substr(0, 7), "POST /p") << c.name;
        EXPECT_NE(request.find("Content-Length: " + std::to_string(c.body.size()) + "\r\n"),
                  std::string::npos)
            << c.name;
        // The first empty line ends the head, so what follows its four bytes must be the body,
        // byte for byte.
        EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), c.body) << c.name;
    }
}

TEST(Http, NothingIsSentThatCouldAddALineOrARequest) {
    struct Case {
        const char* name;
        std::string path;
        std::string header;
        std::string value;
    };
    // Each case has one bad part and leaves the others acceptable, so a refusal can only come from
    // the part it names. The first path would, if sent as it stands, end the request and begin a
    // second one.
    const Case kCases[] = {
        {"CR LF in the path", "/a HTTP/1.0\r\nX: y\r\n\r\nGET /b", "A", "1"},
        {"blank in the path", "/a b", "A", "1"},
        {"LF in a value", "/", "X-Note", "a\nInjected: 1"},
        {"CR in a value", "/", "X-Note", "a\rb"},
        {"NUL in a value", "/", "X-Note", std::string("a\0b", 3)},
        {"DEL in a value", "/", "X-Note", "a\x7F"},
        {"colon in a name", "/", "X:Y", "1"},
        {"blank in a name", "/", "X Y", "1"},
        {"empty name", "/", "", "1"},
        {"non-ASCII name", "/", "Caf\xC3\xA9", "1"},
    };
    for (const Case& c : kCases) {
        RequestLog log;
        LoopbackServer server("127.0.0.1", Canned(log, kOk));
        {
            TvHttp http;
            // The connection itself succeeds, so the false result below comes from checking the
            // request and not from a missing server.
            ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
            http.SetRequestHeader(c.header, c.value);
            EXPECT_FALSE(http.SendRequest(c.path)) << c.name;
        }
        // The client is destroyed by now, and its close may let the handler log an empty request.
        // Both an empty log and empty entries pass; a single byte sent would not.
        for (const std::string& request : log.Get()) EXPECT_EQ(request, "") << c.name;
    }
    // A tab inside a value is allowed.
    RequestLog log;
    LoopbackServer server("127.0.0.1", Canned(log, kOk));
    TvHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    // A tab is a control character like the refused ones, so the check on values has to make an
    // exception for it.
    http.SetRequestHeader("X-Note", "a\tb");
    EXPECT_TRUE(http.SendRequest("/"));
}

TEST(Http, ConnectStartsAFreshRequest) {
    RequestLog log;
    // The cookie in the answer shows that the client does not send it back by itself on the next
    // request.
    LoopbackServer server("127.0.0.1", Canned(log, "HTTP/1.0 200 OK\r\nSet-Cookie: s=1\r\n\r\n"));
    TvHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    http.SetRequestHeader("X-First", "1");
    ASSERT_TRUE(http.SendRequest("/one"));
    EXPECT_EQ(http.GetResponseHeader("Set-Cookie"), "s=1");
    // A second Connect on the same object has to clear the request headers set before and the
    // response already read, which the checks below confirm before anything new is sent.
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    EXPECT_EQ(http.GetStatusCode(), 0);
    EXPECT_EQ(http.GetResponseHeader("Set-Cookie"), "");
    ASSERT_TRUE(http.SendRequest("/two"));
    // Each request arrives on a connection of its own and adds one entry, so the second is at
    // index 1.
    const std::string second = log.Get().at(1);
    EXPECT_EQ(second.find("X-First"), std::string::npos);
    EXPECT_EQ(second.find("Set-Cookie"), std::string::npos);
}

TEST(Http, FailuresWithoutAConnectionOrAnAnswer) {
    // This object has no connection yet, so each call has to fail cleanly with a false result and
    // leave the status code at 0.
    TvHttp idle;
    char buffer[4];
    EXPECT_FALSE(idle.SendRequest("/"));
    EXPECT_FALSE(idle.Read(buffer, sizeof buffer, nullptr));
    std::string body;
    EXPECT_FALSE(idle.GetBody("/", body));
    EXPECT_EQ(idle.GetStatusCode(), 0);

    unsigned short closedPort = 0;
    // Listening and closing at once yields a port number on which nothing listens, so the
    // connection attempt is refused.
    close(nettest::Listen("127.0.0.1", 1, &closedPort));
    EXPECT_FALSE(idle.Connect("127.0.0.1", closedPort, false, 200, 200));

    struct Case {
        const char* name;
        const char* response;
    };
    // In these cases the connection works and the request is sent, so SendRequest fails on the
    // answer: it returns true only after a complete head, including the empty line.
    const Case kCases[] = {
        {"no reason phrase", "HTTP/1.1 200\r\n\r\n"},
        {"not HTTP", "SSH-2.0-x\r\n\r\n"},
        {"no empty line", "HTTP/1.0 200 OK\r\nA: 1\r\n"},
        {"nothing", ""},
    };
    for (const Case& c : kCases) {
        RequestLog log;
        LoopbackServer server("127.0.0.1", Canned(log, c.response));
        TvHttp http;
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
        EXPECT_FALSE(http.SendRequest("/")) << c.name;
    }
}

TEST(Http, GetBody) {
    // The explicit length keeps both zero bytes. They are dropped inside the head but have to
    // survive in a body.
    const std::string zeros("a\0b\0c", 5);
    struct Case {
        const char* name;
        std::string response;
        // With the connection held open, only the Content-Length can end the body in time; a
        // client that waited for the close would run into its time-out.
        bool holdOpen;
        bool ok;
        std::string body;  // appended to "old:"
    };
    // The cut-off and time-out cases differ in the cause but both must fail: five of ten announced
    // bytes followed by a close, and five bytes of unknown total followed by silence.
    const Case kCases[] = {
        {"until close", std::string(kOk) + "hello", false, true, "hello"},
        {"zero bytes kept", std::string(kOk) + zeros, false, true, zeros},
        {"by length, connection kept", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", true,
         true, "hello"},
        {"length zero", "HTTP/1.0 204 No Content\r\nContent-Length: 0\r\n\r\n", true, true, ""},
        {"more than announced", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nhello", false, true,
         "he"},
        {"cut off", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nhello", false, false, "hello"},
        {"time-out without length", std::string(kOk) + "hello", true, false, "hello"},
        {"announced beyond the limit", "HTTP/1.0 200 OK\r\nContent-Length: 99999999999\r\n\r\n",
         true, false, ""},
        {"beyond the limit", std::string(kOk) + std::string(2000, 'x'), false, false,
         std::string(1024, 'x')},
    };
    for (const Case& c : kCases) {
        RequestLog log;
        LoopbackServer server("127.0.0.1", Canned(log, c.response, c.holdOpen));
        TvHttp http;
        // The limit makes the 2000-byte body fail while it is being read, and the huge announced
        // length fail before any body byte comes.
        http.SetMaxBodyLength(1024);
        // The final 300 has to run out well before the five seconds of HoldOpen. Otherwise the
        // server's close would end the body, and the time-out case would count as a success.
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 300));
        std::string body = "old:";
        EXPECT_EQ(http.GetBody("/b", body), c.ok) << c.name;
        // After a failure the content of body is left open, so it is compared only for successful
        // cases.
        if (c.ok) {
            EXPECT_EQ(body, "old:" + c.body) << c.name;
        }
        EXPECT_EQ(log.Get().at(0).substr(0, 7), "GET /b ") << c.name;
    }
}

TEST(Http, GetBodyWithoutALimitTakesAnAnnouncedLength) {
    RequestLog log;
    LoopbackServer server("127.0.0.1",
                          Canned(log, "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", true));
    TvHttp http;
    // The largest size_t stands for no limit. Adding even one to it would wrap to zero, so this
    // case shows that the length check copes with the extreme value.
    http.SetMaxBodyLength(std::numeric_limits<size_t>::max());
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 300));
    std::string body;
    EXPECT_TRUE(http.GetBody("/", body));
    EXPECT_EQ(body, "hello");
}

TEST(Http, ReadFillsTheBufferAfterTheHead) {
    RequestLog log;
    LoopbackServer server("127.0.0.1", Canned(log, std::string(kOk) + "0123456789"));
    TvHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SendRequest("/"));
    char buffer[4];
    size_t count = 0;
    // Read goes on until the buffer is full, however the bytes arrive, and begins with those that
    // came in together with the head.
    ASSERT_TRUE(http.Read(buffer, sizeof buffer, &count));
    EXPECT_EQ(std::string(buffer, count), "0123");
    char rest[32];
    size_t more = 0;
    // Here the server closes before the 32 bytes are filled. That is still a success, and the
    // count tells that only six came.
    ASSERT_TRUE(http.Read(rest, sizeof rest, &more));
    EXPECT_EQ(std::string(rest, more), "456789");
}

// What a test needs from a stream read to its end: the bytes, the state that ended it and the
// announced length.
struct StreamRead {
    std::string bytes;
    TvHttpInputStream::State_e last;
    long long length;
};

StreamRead ReadStream(TvHttp& http) {
    TvHttpInputStream* stream = http.GetResponseStream();
    StreamRead r{"", TvHttpInputStream::kNoError, stream->GetLength()};
    // Three bytes are fewer than the body of "hello", so it takes several calls, and the stream
    // has to keep its count between them.
    char buffer[3];
    for (size_t n; (n = stream->Read(buffer, sizeof buffer)) > 0;) r.bytes.append(buffer, n);
    // A result of 0 stands for the end as well as for a failure, so the state has to be asked for
    // after the loop.
    r.last = stream->GetLastError();
    EXPECT_EQ(stream->TellI(), -1);
    EXPECT_EQ(stream->SeekI(0, 0), -1);
    return r;
}

TEST(Http, ResponseStream) {
    struct Case {
        const char* name;
        std::string response;
        bool holdOpen;
        const char* bytes;
        TvHttpInputStream::State_e last;
        long long length;
    };
    // Without a length, a close is a proper end but a time-out is an error. With a length, a close
    // after five of nine bytes is an error too, while the bytes that did come are still delivered.
    const Case kCases[] = {
        {"by length, connection kept", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", true,
         "hello", TvHttpInputStream::kEof, 5},
        {"length zero, connection kept", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", true, "",
         TvHttpInputStream::kEof, 0},
        {"until close", std::string(kOk) + "hello", false, "hello", TvHttpInputStream::kEof, -1},
        {"bad length", "HTTP/1.0 200 OK\r\nContent-Length: x\r\n\r\nhello", false, "hello",
         TvHttpInputStream::kEof, -1},
        {"time-out is not an end", std::string(kOk) + "hello", true, "hello",
         TvHttpInputStream::kReadError, -1},
        {"cut off", "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhello", false, "hello",
         TvHttpInputStream::kReadError, 9},
    };
    for (const Case& c : kCases) {
        RequestLog log;
        LoopbackServer server("127.0.0.1", Canned(log, c.response, c.holdOpen));
        TvHttp http;
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 300));
        ASSERT_TRUE(http.SendRequest("/"));
        // SendRequest has read only the head so far; the body is fetched from the connection here,
        // so the time-outs show up in the stream's state.
        const StreamRead r = ReadStream(http);
        EXPECT_EQ(r.bytes, c.bytes) << c.name;
        EXPECT_EQ(r.last, c.last) << c.name;
        EXPECT_EQ(r.length, c.length) << c.name;
    }
}

// Servers that try to keep the client busy for ever: each must fail within the time-outs.
TEST(Http, HostileServersFail) {
    // Each line is short and well formed, so only a bound on the number of lines or on the size of
    // the head can stop the client. SendAll fails once the client has closed, and the counter ends
    // the loop in any case.
    auto endlessHeaders = [](int fd) {
        ReadRequest(fd);
        // The client stops reading once it has seen enough.
        (void)nettest::SendAll(fd, "HTTP/1.0 200 OK\r\n");
        for (int i = 0; i < 1000000 && nettest::SendAll(fd, "X-Again: and again\r\n"); ++i) {
        }
    };
    // No line ending ever comes, so the client has to give up on the length of the line alone.
    auto endlessLine = [](int fd) {
        ReadRequest(fd);
        const std::string block(4096, 'x');
        for (int i = 0; i < 100000 && nettest::SendAll(fd, block); ++i) {
        }
    };
    // A byte every 10 ms means a time-out that starts again with each byte would hardly run out,
    // while the full head of 10,020 bytes would take about 100 seconds. The handler leaves as soon
    // as a send fails.
    auto slowDrip = [](int fd) {
        ReadRequest(fd);
        const std::string head = "HTTP/1.0 200 OK\r\nX: " + std::string(10000, 'y');
        for (char c : head) {
            if (!nettest::SendAll(fd, std::string(1, c))) return;
            usleep(10000);
        }
    };
    // The request is taken but never answered, so the client's own time-out has to end the wait.
    auto silent = [](int fd) {
        ReadRequest(fd);
        HoldOpen(fd);
    };
    struct Case {
        const char* name;
        LoopbackServer::Handler handler;
    };
    const Case kCases[] = {{"endless headers", endlessHeaders},
                           {"endless line", endlessLine},
                           {"slow drip", slowDrip},
                           {"silent", silent}};
    for (const Case& c : kCases) {
        LoopbackServer server("127.0.0.1", c.handler);
        TvHttp http;
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 300));
        std::string body;
        EXPECT_FALSE(http.GetBody("/", body)) << c.name;
    }
}

// The authority is created once and shared by the tests of this fixture. The server handlers run
// TLS on the accepted socket.
class HttpTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_pki = new nettest::TestPki;
        // OpenSSL takes its default authority file from this variable, so the test authority plays
        // the part of the system store. It has to be set before a client loads that store.
        setenv("SSL_CERT_FILE", s_pki->CaFile().c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete s_pki;
        s_pki = nullptr;
    }

    // An HTTPS server that answers every request with kOk and "secure".
    static LoopbackServer::Handler Https(SSL_CTX* context, RequestLog& log) {
        // The handler keeps the bare context pointer, so a test frees the context only after the
        // server that uses it is gone.
        return [context, &log](int fd) {
            SSL* ssl = nettest::AcceptTls(context, fd);
            // A client that refuses the certificate breaks off the handshake; then there is no
            // session to read from and nothing is logged.
            if (ssl == nullptr) return;
            std::string head;
            char c;
            // Reading single bytes stops exactly at the empty line, so the count below covers the
            // body alone.
            while (head.find("\r\n\r\n") == std::string::npos && SSL_read(ssl, &c, 1) == 1) {
                head += c;
            }
            const size_t at = head.find("Content-Length: ");
            size_t left = at == std::string::npos ? 0 : std::strtoul(&head[at + 16], nullptr, 10);
            for (; left > 0 && SSL_read(ssl, &c, 1) == 1; --left) head += c;
            // Logged before the reply, as in Canned, so the entry is there when the client has its
            // answer.
            log.Add(head);
            const std::string response = std::string(kOk) + "secure";
            SSL_write(ssl, response.data(), static_cast<int>(response.size()));
            // The body has no announced length, so its end is the close. The shutdown sends the
            // TLS closing message, which lets the client tell a finished body from a connection
            // that was cut.
            SSL_shutdown(ssl);
            SSL_free(ssl);
        };
    }

    static nettest::TestPki* s_pki;
};

nettest::TestPki* HttpTls::s_pki = nullptr;

// Exposes the port choice of ConnectHttpsOrHttp.
class PortedHttp : public TvHttp {
public:
    using TvHttp::ConnectHttpsOrHttp;
};

TEST_F(HttpTls, GetOverTls) {
    SSL_CTX* context = s_pki->ServerContext("DNS:localhost");
    RequestLog log;
    {
        LoopbackServer server("127.0.0.1", Https(context, log));
        TvHttp http;
        // The name has to be "localhost", since the certificate was issued for that name and the
        // client compares the two.
        ASSERT_TRUE(http.Connect("localhost", server.Port(), true, 3000, 3000));
        std::string body;
        ASSERT_TRUE(http.GetBody("/secure", body));
        EXPECT_EQ(body, "secure");
        const std::string request = log.Get().at(0);
        EXPECT_NE(request.find("\r\nHost: localhost:" + std::to_string(server.Port()) + "\r\n"),
                  std::string::npos);
        EXPECT_NE(request.find("\r\nUser-Agent: TAVROhttpLibrary (OpenSSL v3."), std::string::npos);
    }
    SSL_CTX_free(context);
}

TEST_F(HttpTls, FallsBackToPlainOnlyWhenTheSecurePortDoesNotConnect) {
    // Only the first context should be accepted: the second has a certificate for another host,
    // and the third one that the test authority did not sign.
    SSL_CTX* good = s_pki->ServerContext("DNS:localhost");
    SSL_CTX* wrongName = s_pki->ServerContext("DNS:elsewhere.example");
    SSL_CTX* selfSigned = s_pki->ServerContext("DNS:localhost", true);
    unsigned short closedPort = 0;
    close(nettest::Listen("127.0.0.1", 1, &closedPort));
    struct Case {
        const char* name;
        SSL_CTX* context;  // null: nothing listens on the secure port
        bool ok;
        bool plainUsed;
    };
    // A certificate that is refused must end the attempt. Going on without TLS would send the
    // login in the clear to whoever answered, so the plain port is tried only when the secure one
    // does not connect at all.
    const Case kCases[] = {
        {"secure port answers", good, true, false},
        {"certificate for another name", wrongName, false, false},
        {"untrusted certificate", selfSigned, false, false},
        {"secure port closed", nullptr, true, true},
    };
    for (const Case& c : kCases) {
        RequestLog secureLog;
        RequestLog plainLog;
        LoopbackServer secure("127.0.0.1", Https(c.context, secureLog));
        LoopbackServer plain("127.0.0.1", Canned(plainLog, kOk));
        PortedHttp http;
        // A secure server is started in each round, but for the case with a null context the
        // client is sent to the closed port and never reaches it.
        const unsigned short securePort = c.context != nullptr ? secure.Port() : closedPort;
        EXPECT_EQ(http.ConnectHttpsOrHttp("localhost", 2000, 2000, securePort, plain.Port()), c.ok)
            << c.name;
        if (c.ok) {
            // After the fallback, this request is what fills the plain log.
            EXPECT_TRUE(http.SendRequest("/login", "password=secret")) << c.name;
        }
        EXPECT_EQ(plainLog.Get().empty(), !c.plainUsed) << c.name;
        // The log alone would miss a connection on which no request came, so the accepted
        // connections are checked as well.
        EXPECT_EQ(plain.Accepted() > 0, c.plainUsed) << c.name;
    }
    SSL_CTX_free(good);
    SSL_CTX_free(wrongName);
    SSL_CTX_free(selfSigned);
}

TEST_F(HttpTls, APrintersOwnCertificateFileIsTrustedBesidesTheSystemStore) {
    // A second authority that the default store does not know, like that of a device which signs
    // its own certificates.
    nettest::TestPki printerCa("Printer CA");
    SSL_CTX* ownCa = printerCa.ServerContext("DNS:localhost");
    SSL_CTX* systemCa = s_pki->ServerContext("DNS:localhost");
    struct Case {
        const char* name;
        SSL_CTX* context;
        std::string trusted;
        bool ok;
    };
    // The file adds to the default store and does not replace it, as the third case shows. In the
    // last case the default store alone would accept the server, but a file that was asked for and
    // cannot be read must still fail the connection.
    const Case kCases[] = {
        {"printer's own authority, its file given", ownCa, printerCa.CaFile(), true},
        {"printer's own authority, no file", ownCa, "", false},
        {"system authority, a file given too", systemCa, printerCa.CaFile(), true},
        {"file that cannot be read", systemCa, printerCa.CaFile() + ".missing", false},
    };
    for (const Case& c : kCases) {
        RequestLog log;
        LoopbackServer server("127.0.0.1", Https(c.context, log));
        TvHttp http;
        // The file has to be named before Connect, because the certificate is checked during the
        // handshake.
        http.SetTrustedCertificateFile(c.trusted);
        EXPECT_EQ(http.Connect("localhost", server.Port(), true, 2000, 2000), c.ok) << c.name;
        // A connection that was refused must not go on reporting itself as TLS.
        EXPECT_EQ(http.IsTls(), c.ok) << c.name;
    }
    SSL_CTX_free(ownCa);
    SSL_CTX_free(systemCa);
}

}  // namespace
