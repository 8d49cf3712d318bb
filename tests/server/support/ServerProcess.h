#pragma once
// A real tartwall-server process for tests: started on a free port of
// 127.0.0.1 with the given store options, its standard error (the request
// log) kept in a file, stopped with SIGTERM (or killed) when the test ends.

#include <string>
#include <sys/types.h>
#include <vector>

namespace tw::testing {

class ServerProcess {
public:
    // `storeArguments` is {"--db", FILE} or {"--postgres", CONNINFO}; more
    // options may follow. Throws std::runtime_error when the server does not
    // say where it listens within a few seconds.
    ServerProcess(std::vector<std::string> storeArguments, const std::string& logPath);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Stops the process the hard way (SIGKILL), as a crash or power cut would.
    void kill();
    // Freezes (SIGSTOP) and thaws (SIGCONT) the process: connections are
    // still accepted by the system but nothing answers, as a stuck server.
    void freeze();
    void thaw();

private:
    void readPort(int output);

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace tw::testing
