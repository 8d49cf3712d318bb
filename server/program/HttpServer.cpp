/*
 * Wraps an httplib server, plain or TLS, around the AccountApi. The constructor fixes the limits
 * and calls route(), after which a caller uses bind() and then run(), which blocks until stop() is
 * called from another thread. A request passes through the route handlers, then the error handler
 * if its status is an error, then the logger. Handlers run on pool threads at the same time, so
 * what they share must bear concurrent use.
 */
#include "HttpServer.h"

#include "ConfigEndpoint.h"

#include "server/accounts/ApiError.h"
#include "server/accounts/JsonBody.h"

#include <httplib.h>

#include <iostream>
#include <mutex>
#include <stdexcept>

namespace tw::server {

namespace {

std::unique_ptr<httplib::Server> makeServer(const ServerOptions& options) {
    if (options.tlsCert.empty()) return std::make_unique<httplib::Server>();
    // httplib does not throw on a bad certificate or key; it leaves the server invalid, hence the
    // check before use.
    auto server = std::make_unique<httplib::SSLServer>(options.tlsCert.c_str(), options.tlsKey.c_str());
    if (!server->is_valid())
        throw std::runtime_error("cannot load the TLS certificate " + options.tlsCert + " or key " + options.tlsKey);
    return server;
}

// Names a status that httplib set by itself. Statuses without a case, such as 414, become
// badRequest.
const char* errorCode(int status) {
    switch (status) {
    case 413: return accounts::errors::payloadTooLarge;
    case 404: return accounts::errors::notFound;
    case 405: return accounts::errors::methodNotAllowed;
    case 500: return accounts::errors::internal;
    default: return accounts::errors::badRequest;
    }
}

void logLine(const httplib::Request& request, int status) {
    // One mutex for all pool threads keeps the pieces of two log lines from mixing.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::cerr << request.method << ' ' << request.path << ' ' << status << '\n';
}

}  // namespace

HttpServer::HttpServer(accounts::AccountApi& api, const ServerOptions& options)
    : api_(api), configFile_(options.configFile), http_(makeServer(options)) {
    const int threads = options.threads;
    // The lambda copies the number because httplib calls it later, when listening starts, and then
    // owns the pool. A connection occupies its thread while it is kept alive, so this also bounds
    // the connections served at once.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_->set_payload_max_length(accounts::JsonBody::maxBytes);
    // Clients (and load balancers) keep their connection for many calls.
    http_->set_keep_alive_max_count(1000);
    route();
}

HttpServer::~HttpServer() = default;

void HttpServer::route() {
    // Captures this, so the HttpServer must stay in place while it serves.
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        accounts::ApiRequest call{request.method, request.path, request.get_header_value("Authorization"),
                                  request.body};
        const accounts::ApiResponse answer = api_.handle(call);
        response.status = answer.status;
        if (!answer.body.empty()) response.set_content(answer.body, "application/json");
    };
    // Routes are tried in the order added: the configuration comes before the API's catch-all.
    if (!configFile_.empty()) {
        http_->Get(ConfigEndpoint::path, [endpoint = ConfigEndpoint(configFile_, [](const std::string& line) {
                                                 std::cerr << line << std::endl;
                                             })](const httplib::Request&, httplib::Response& response) {
            const ConfigAnswer answer = endpoint.answer();
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
    }
    // Matches any path, which leaves unknown paths for the AccountApi to answer.
    const char* any = ".*";
    http_->Get(any, handler);
    http_->Post(any, handler);
    http_->Put(any, handler);
    http_->Patch(any, handler);
    http_->Delete(any, handler);
    // Errors httplib answers itself (too large, unknown method) get a body too.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib also comes here for error answers made by the handlers above; the test keeps
        // their bodies, such as the 503 of the configuration.
        if (response.body.empty())
            response.set_content(nlohmann::json{{"error", errorCode(response.status)}}.dump(), "application/json");
    });
    http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        logLine(request, response.status);
    });
}

int HttpServer::bind(const std::string& host, int port) {
    if (port == 0) return http_->bind_to_any_port(host);
    return http_->bind_to_port(host, port) ? port : -1;
}

// Needs a bind() that succeeded first.
void HttpServer::run() { http_->listen_after_bind(); }

void HttpServer::stop() { http_->stop(); }

}  // namespace tw::server
