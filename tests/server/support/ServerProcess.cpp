/*
 * Runs the server program as a child process that tests can kill, freeze and resume. The
 * constructor forks, sends the child's stderr to the log file and waits on a pipe for its first
 * output line, from which readPort() takes the port. The signalling methods share pid_, which is
 * positive while there is a child to signal.
 */
#include "ServerProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tw::testing {

ServerProcess::ServerProcess(std::vector<std::string> storeArguments, const std::string& logPath) {
    // Port 0 lets the system pick a free port, so servers can run side by side.
    std::vector<std::string> arguments = {TW_SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--threads", "16"};
    arguments.insert(arguments.end(), storeArguments.begin(), storeArguments.end());
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(log, STDERR_FILENO);
        close(output[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and buffers copied from the
        // test program.
        _exit(127);
    }
    // While the parent held this end open, a child that died early would not show up as end of
    // file.
    close(output[1]);
    readPort(output[0]);
    close(output[0]);
}

void ServerProcess::readPort(int output) {
    std::string line;
    char c = 0;
    while (line.find('\n') == std::string::npos) {
        pollfd ready{output, POLLIN, 0};
        // Silence for ten seconds or a closed pipe ends the wait with an exception.
        if (poll(&ready, 1, 10000) <= 0 || read(output, &c, 1) != 1)
            throw std::runtime_error("tartwall-server did not start: " + line);
        line += c;
    }
    const std::size_t colon = line.find(':', line.find("127.0.0.1"));
    if (colon == std::string::npos) throw std::runtime_error("unexpected start line: " + line);
    port_ = std::stoi(line.substr(colon + 1));
}

void ServerProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // With the child reaped, its id may be reused, so later signals must not go to it.
    pid_ = -1;
}

void ServerProcess::freeze() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void ServerProcess::thaw() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

ServerProcess::~ServerProcess() {
    // A stopped process does not act on SIGTERM until it is continued, so waitpid would otherwise
    // block.
    thaw();
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace tw::testing
