#pragma once
// A local HTTP server for tests of the remote configuration: serves `body`
// at GET /v1/config on a free port of 127.0.0.1, from a thread of its own,
// until it goes out of scope. Header only: the tests that use it link
// cpp-httplib themselves.

#include <httplib.h>

#include <string>
#include <thread>

namespace tw {

class ConfigServer {
public:
    explicit ConfigServer(std::string body) : body_(std::move(body)) {
        server_.Get("/v1/config", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1/config"; }

private:
    std::string body_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace tw
