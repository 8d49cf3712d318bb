/*
 * Runs a server process on either a scratch SQLite file or a throw-away Postgres cluster and lets
 * a test look at it from three sides: HTTP calls, the request log and a second connection to its
 * database. The constructor settles the engine once, and both the server's arguments and the
 * direct connection follow from that choice, so they reach the same store. A restart replaces the
 * process but keeps store, options and log path. The new process may listen on another port, so a
 * URL taken before a restart must be read again.
 */
#include "TestServer.h"

#include "server/accounts/SqliteDatabase.h"
#include "server/postgres/PostgresDatabase.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <sstream>

namespace tw::testing {

std::string TestServer::unavailable(const std::string& engine) {
    return engine == "postgres" ? PostgresCluster::unavailable() : "";
}

TestServer::TestServer(const std::string& engine, std::vector<std::string> options)
    : engine_(engine), options_(std::move(options)) {
    // From here on cluster_ itself tells the engines apart: null means SQLite, so any name other
    // than "postgres" gets the file store.
    if (engine == "postgres") cluster_ = std::make_unique<PostgresCluster>();
    restart();
}

void TestServer::restart() {
    // process_ is still null when the constructor calls this. Later the old process has to be gone
    // before a new one opens the same store.
    if (process_) process_->kill();
    process_.reset();
    std::vector<std::string> arguments = storeArguments();
    arguments.insert(arguments.end(), options_.begin(), options_.end());
    process_ = std::make_unique<ServerProcess>(arguments, scratch_.file("server.log"));
}

std::vector<std::string> TestServer::storeArguments() const {
    if (cluster_) return {"--postgres", cluster_->conninfo()};
    return {"--db", scratch_.file("server.sqlite")};
}

std::string TestServer::log() const {
    std::ifstream in(scratch_.file("server.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TestServer::logWith(const std::string& line) const {
    // At most 100 tries 50 ms apart, so about five seconds. A line that never appears is not an
    // error here; the caller has to check the returned text.
    for (int tries = 0; tries < 100; ++tries) {
        const std::string text = log();
        if (text.find(line) != std::string::npos) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return log();
}

std::unique_ptr<accounts::SqlDatabase> TestServer::database() const {
    if (cluster_) return std::make_unique<accounts::PostgresDatabase>(cluster_->conninfo(), 1);
    return std::make_unique<accounts::SqliteDatabase>(scratch_.file("server.sqlite"));
}

std::vector<std::string> TestServer::accountTexts() const {
    std::vector<std::string> texts;
    // The temporary database object lives until the end of this statement, so the connection stays
    // open for the whole transaction.
    database()->transaction([&](accounts::SqlSession& session) {
        for (const auto& row : session.query("SELECT uid, email, password_hash, display_name FROM accounts"))
            texts.insert(texts.end(), row.begin(), row.end());
    });
    return texts;
}

HttpReply TestServer::callText(const std::string& method, const std::string& path, const std::string& body,
                               const std::string& token) const {
    httplib::Client client("127.0.0.1", process_->port());
    client.set_read_timeout(30, 0);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers = headers;
    request.body = body;
    if (!body.empty()) request.set_header("Content-Type", "application/json");
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    // The default reply carries status 0 and a null body, which is how a test recognises a
    // transport failure.
    if (!client.send(request, response, error)) return {};
    HttpReply reply{response.status, nullptr};
    // With exceptions switched off, a body that is not JSON becomes a discarded value instead of
    // throwing; an empty body stays null.
    if (!response.body.empty()) reply.body = nlohmann::json::parse(response.body, nullptr, false);
    return reply;
}

HttpReply TestServer::call(const std::string& method, const std::string& path, const nlohmann::json& body,
                           const std::string& token) const {
    return callText(method, path, body.is_null() ? "" : body.dump(), token);
}

std::pair<std::string, std::string> TestServer::signUp(const std::string& email, const std::string& password) const {
    const nlohmann::json credentials = {{"email", email}, {"password", password}};
    // The reply is ignored, so an address that is already registered still goes on to the login. A
    // login reply that is no JSON object makes value() throw below.
    call("POST", "/v1/accounts", credentials);
    const HttpReply session = call("POST", "/v1/sessions", credentials);
    return {session.body.value("uid", ""), session.body.value("token", "")};
}

}  // namespace tw::testing
