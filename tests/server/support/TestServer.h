#pragma once
// A tartwall-server for one test on the engine the test is parameterised
// with: "sqlite" (a file in a scratch directory) or "postgres" (a throw-away
// cluster). Also opens the server's database directly so tests can look at
// what is stored, and calls the API over HTTP.

#include "PostgresCluster.h"
#include "ServerProcess.h"
#include "server/accounts/SqlDatabase.h"
#include "tests/support/TempDirectory.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tw::testing {

struct HttpReply {
    int status = 0;  // 0: no answer (connection refused, timed out)
    nlohmann::json body;
};

class TestServer {
public:
    static std::vector<std::string> engines() { return {"sqlite", "postgres"}; }
    // Why `engine` cannot run on this machine, "" when it can.
    static std::string unavailable(const std::string& engine);

    explicit TestServer(const std::string& engine, std::vector<std::string> options = {});

    std::string url() const { return process_->url(); }
    ServerProcess& process() { return *process_; }
    // Kills the server (SIGKILL) and starts a new one on the same store.
    void restart();
    // The server's request log so far.
    std::string log() const;
    // The log once it holds `line` (the server logs a request after
    // answering it), or as it is after a few seconds.
    std::string logWith(const std::string& line) const;
    // The store's database, opened beside the server.
    std::unique_ptr<accounts::SqlDatabase> database() const;
    // Every text stored in the accounts table, row by row.
    std::vector<std::string> accountTexts() const;
    const TempDirectory& scratch() const { return scratch_; }

    HttpReply call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr,
                   const std::string& token = "") const;
    HttpReply callText(const std::string& method, const std::string& path, const std::string& body,
                       const std::string& token) const;
    // Registers and logs in; returns {uid, token}.
    std::pair<std::string, std::string> signUp(const std::string& email, const std::string& password) const;

private:
    std::vector<std::string> storeArguments() const;

    TempDirectory scratch_;
    std::string engine_;
    std::unique_ptr<PostgresCluster> cluster_;
    std::vector<std::string> options_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace tw::testing
