// The real probe against a server on this machine (an answer, an error
// status, no answer at all, a closed port), and the scripted probe's modes.

#include "services/probe/CurlProbe.h"
#include "services/probe/ScriptedProbe.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace tw {
namespace {

using namespace std::chrono_literals;

// A one-port HTTP server: answers every request with `reply`, or with nothing
// (holding the connection open) when `reply` is empty.
class LocalServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // url. Listening starts before the thread does, so a client can connect as soon as the
    // constructor returns.
    explicit LocalServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: stop_ is set first, then shutdown wakes a blocked accept, whose error
    // ends serve. The join comes last, so the thread is finished before the members it uses are
    // destroyed.
    ~LocalServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void serve() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[2048];
            (void)::recv(client, request, sizeof request, 0);
            // MSG_NOSIGNAL keeps a client that has already hung up from killing the test process
            // with SIGPIPE.
            if (!reply_.empty()) (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            else std::this_thread::sleep_for(1500ms);
            ::close(client);
        }
    }
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor writes it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Polls until the check is done or the limit has passed, and returns which of the two happened.
// The steady clock is unaffected by changes to the system time.
bool waitFor(const ProbeCheck& check, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!check.done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    return check.done();
}

TEST(CurlProbeTest, AnswerErrorStatusAndSilence) {
    LocalServer ok("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    LocalServer broken("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    LocalServer silent("");
    // Well below the 1.5 s for which the silent server holds its connection, so the probe gives up
    // first.
    CurlProbe probe(300ms);
    const auto good = probe.send(ok.url());
    const auto error = probe.send(broken.url());
    const auto hung = probe.send(silent.url());
    ASSERT_TRUE(waitFor(*hung, 5s));  // one after the other, each within the time-out
    ASSERT_TRUE(good->done() && error->done());
    EXPECT_FALSE(good->failed()) << good->error();
    // The server did answer here, but a 503 status still counts as a failure.
    EXPECT_TRUE(error->failed());
    EXPECT_TRUE(hung->failed());
    EXPECT_NE(hung->error().find("timed out"), std::string::npos) << hung->error();
}

TEST(CurlProbeTest, ClosedPortAndOtherSchemesFail) {
    std::string closed;
    {
        // Leaving the block destroys the server and frees its port, while the saved address still
        // points to it.
        LocalServer gone("x");
        closed = gone.url();
    }
    CurlProbe probe(300ms);
    const auto refused = probe.send(closed);
    const auto file = probe.send("file:///etc/hostname");
    ASSERT_TRUE(waitFor(*file, 5s));
    EXPECT_TRUE(refused->failed());
    EXPECT_TRUE(file->failed());
}

TEST(ScriptedProbeTest, Modes) {
    auto after = ScriptedProbe::parse("fail-after:2");
    ASSERT_TRUE(after);
    // The number is how many sends succeed: two pass and the third fails.
    EXPECT_FALSE(after->send("a")->failed());
    EXPECT_FALSE(after->send("a")->failed());
    EXPECT_TRUE(after->send("a")->failed());
    EXPECT_TRUE(ScriptedProbe::parse("offline")->send("a")->failed());
    EXPECT_FALSE(ScriptedProbe::parse("online")->send("a")->failed());
    // A missing count, a negative one, trailing characters and unknown words are all rejected with
    // an empty result, not with a default mode.
    for (const char* bad : {"", "fail-after:", "fail-after:-1", "fail-after:2x", "sometimes"})
        EXPECT_FALSE(ScriptedProbe::parse(bad)) << bad;
}

}  // namespace
}  // namespace tw
