/*
 * Builds a private PostgreSQL server with initdb and pg_ctl and takes it down again. The
 * constructor goes strictly in order: create the directory, hand it over when running as root,
 * initialise the data, append the settings, start the server. Shell commands pass through run(),
 * which turns a failure into an exception carrying the logs. unavailable() reports beforehand
 * whether the tools and the user are there.
 */
#include "PostgresCluster.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace tw::testing {

namespace {

bool asRoot() { return geteuid() == 0; }

std::string tool(const char* name) { return std::string(PostgresCluster::binaries) + "/" + name; }

// A file that cannot be opened yields "", so run() can quote server.log even when initdb failed
// and no server ever wrote one.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string PostgresCluster::unavailable() {
    if (access(tool("initdb").c_str(), X_OK) != 0 || access(tool("pg_ctl").c_str(), X_OK) != 0)
        return std::string("the PostgreSQL server binaries are not installed in ") + binaries +
               " (scripts/setup installs them)";
    if (asRoot() && !getpwnam("postgres")) return "running as root and there is no postgres user";
    return "";
}

PostgresCluster::PostgresCluster() {
    std::string pattern = "/tmp/tartwall-pg-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards. The directory
    // is open to its owner only, which is why root has to chown it below.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    directory_ = pattern;
    if (asRoot()) {
        const passwd* user = getpwnam("postgres");
        if (!user || chown(directory_.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand " + directory_ + " to the postgres user");
    }
    run(tool("initdb") + " -D " + directory_ + "/data -A trust -U postgres --no-sync -E UTF8 > " + directory_ +
        "/initdb.log 2>&1");
    // Only a Unix socket in our own directory: nothing listens on the network.
    std::ofstream(directory_ + "/data/postgresql.conf", std::ios::app)
        << "listen_addresses = ''\nunix_socket_directories = '" << directory_ << "'\nfsync = off\n";
    // -w waits until startup has finished, so the cluster accepts connections once the constructor
    // returns.
    run(tool("pg_ctl") + " -D " + directory_ + "/data -l " + directory_ + "/server.log -w start > /dev/null");
    started_ = true;
}

PostgresCluster::~PostgresCluster() {
    try {
        // Immediate mode skips the orderly shutdown, which costs nothing as the data is deleted
        // next.
        if (started_) run(tool("pg_ctl") + " -D " + directory_ + "/data -m immediate -w stop > /dev/null 2>&1");
    } catch (const std::exception&) {
        // The directory goes below whatever happened to the server.
    }
    std::error_code ignored;
    // The error_code overload reports failure without throwing, as a destructor must not let an
    // exception out.
    std::filesystem::remove_all(directory_, ignored);
}

// As root the command is wrapped in single quotes, so it must not contain one itself. Its
// redirections then run as postgres, which can write to the directory.
void PostgresCluster::run(const std::string& command) const {
    // Only our own fixed paths go into the command; nothing from outside.
    const std::string line = asRoot() ? "runuser -u postgres -- sh -c '" + command + "'" : command;
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("PostgreSQL test cluster: `" + command + "` failed:\n" +
                                 fileText(directory_ + "/initdb.log") + fileText(directory_ + "/server.log"));
}

// libpq takes a host beginning with a slash as the directory of a Unix socket.
std::string PostgresCluster::conninfo() const { return "host=" + directory_ + " dbname=postgres user=postgres"; }

}  // namespace tw::testing
