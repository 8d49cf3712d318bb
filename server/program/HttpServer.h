#pragma once
// The HTTP side of tartwall-server: every request is handed to the
// AccountApi as an ApiRequest. Bodies over the API's cap are refused before
// they are read. Each request is logged as "METHOD PATH STATUS"; bodies and
// the Authorization header never reach the log.

#include "ServerOptions.h"
#include "server/accounts/AccountApi.h"

#include <memory>

namespace httplib {
class Server;
}

namespace tw::server {

class HttpServer {
public:
    // Throws std::runtime_error when the TLS files cannot be loaded.
    HttpServer(accounts::AccountApi& api, const ServerOptions& options);
    ~HttpServer();

    // Binds the address; returns the port (the chosen one for port 0) or -1.
    int bind(const std::string& host, int port);
    // Serves until stop() is called.
    void run();
    void stop();

private:
    void route();

    accounts::AccountApi& api_;
    std::string configFile_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace tw::server
