#pragma once
// A throw-away PostgreSQL cluster in a temporary directory: initdb, then a
// server listening only on a Unix socket in that directory, stopped and
// removed when the test ends. The server binaries refuse to run as root, so
// as root they run as the `postgres` user, who owns the directory.

#include <memory>
#include <string>

namespace tw::testing {

class PostgresCluster {
public:
    // Where the server binaries live (off the PATH on Debian).
    static constexpr const char* binaries = "/usr/lib/postgresql/15/bin";

    // The reason the cluster cannot run here ("" when it can): no binaries,
    // or root without a `postgres` user.
    static std::string unavailable();

    // Throws std::runtime_error naming the step that failed and its log.
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A libpq connection string for the cluster's "postgres" database.
    std::string conninfo() const;

private:
    void run(const std::string& command) const;

    std::string directory_;
    bool started_ = false;
};

}  // namespace tw::testing
