// The HTTP client reading a response of 100 headers and a 1 MB body, and the parallel
// connect when the first address does not answer; everything on loopback.
#include "util/http.h"
#include "util/http_response.h"
#include "util/socket.h"
#include "util/socket_test_support.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The 99 generated headers and Content-Length make up the 100. The caller must append exactly
// bodyLength bytes, because the head announces that number and is built without seeing the body.
std::string ResponseHead(size_t bodyLength) {
    std::string head = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(bodyLength) + "\r\n";
    for (int i = 0; i < 99; ++i) {
        head += "X-Header-" + std::to_string(i) + ": value number " + std::to_string(i) + "\r\n";
    }
    // The empty line ends the head; without it a reader could not tell where the headers stop.
    return head + "\r\n";
}

void BM_HttpParseHeadersFromMemory(benchmark::State& state) {
    const std::string head = ResponseHead(0);
    for (auto _ : state) {
        // Source and reader are built anew in each pass, so every pass parses from the first byte
        // of the same text.
        TvHttpMemorySource source(head);
        TvHttpResponseReader reader(source);
        int code = 0;
        std::string text;
        TvHttpHeaders_t headers;
        // The status line is the first line of the head, so it has to be read before the headers.
        if (!reader.ReadStatusLine(&code, &text) || !reader.ReadHeaders(headers)) {
            state.SkipWithError("the response head did not parse");
            break;
        }
    }
}
BENCHMARK(BM_HttpParseHeadersFromMemory);

void BM_HttpGetBodyOverLoopback(benchmark::State& state) {
    // 1 << 20 is 1048576 bytes. The announced length, the body and the size check in the loop must
    // use the same number, or each pass ends as a failed request.
    const std::string response = ResponseHead(1 << 20) + std::string(1 << 20, 'b');
    // The handler holds a reference to the response, so the string is declared before the server
    // and is destroyed after it.
    nettest::LoopbackServer server("127.0.0.1", [&response](int fd) {
        nettest::ReadRequestHead(fd);
        // A client that went away needs no reply.
        (void)nettest::SendAll(fd, response);
    });
    for (auto _ : state) {
        // A new client per pass puts the cost of connecting into the measured time, along with the
        // request and the reading of the body.
        TvHttp http;
        std::string body;
        if (!http.Connect("127.0.0.1", server.Port(), false, 2000, 2000) ||
            !http.GetBody("/", body) || body.size() != (1u << 20)) {
            state.SkipWithError("the request failed");
            break;
        }
    }
    // Only body bytes count towards the throughput; the head is left out.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (1 << 20));
}
BENCHMARK(BM_HttpGetBodyOverLoopback)->Unit(benchmark::kMillisecond);

// The first address is a listener whose queue is full, so its connection stays unanswered.
class SilentFirst : public TvSocket::ConstantTcpSocketParams {
public:
    SilentFirst(unsigned short silent, unsigned short answering)
        : ConstantTcpSocketParams(0, false, 2000, 2000), m_silent(silent), m_answering(answering) {}
    unsigned short GetPort(const TvSocketAddress& address) const override {
        return address.ToString() == "127.0.0.1" ? m_silent : m_answering;
    }

private:
    unsigned short m_silent;
    unsigned short m_answering;
};

void BM_ParallelConnectFirstAddressSilent(benchmark::State& state) {
    unsigned short silentPort = 0;
    const int silent = nettest::Listen("127.0.0.1", 0, &silentPort);
    // This connection takes up the listener's queue, so it must stay open until the loop is done;
    // if it were dropped early, the first address could start to answer.
    const auto filler = TvSocket::CreateTcpSocket("127.0.0.1", silentPort, false, 1000, 1000);
    // The handler does nothing, as only the making of the connection is measured.
    nettest::LoopbackServer server("127.0.0.2", [](int) {});
    const nettest::AddressList list({"127.0.0.1", "127.0.0.2"});
    const SilentFirst params(silentPort, server.Port());
    for (auto _ : state) {
        const auto socket = TvSocket::CreateTcpSocket(list.First(), "bench", params);
        if (socket.Get() == nullptr) {
            state.SkipWithError("no connection");
            break;
        }
    }
    // The listener is a plain descriptor that no destructor closes. The failure branch above
    // leaves the loop with break and not return, so this line runs then too.
    close(silent);
}
BENCHMARK(BM_ParallelConnectFirstAddressSilent)->Unit(benchmark::kMicrosecond);

}  // namespace
