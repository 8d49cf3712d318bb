#pragma once
// The command line of tartwall-server.

#include <cstdint>
#include <optional>
#include <string>

namespace tw::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8420;                         // 0 picks a free port (printed at start)
    std::string sqlitePath = "tartwall-server.sqlite";
    std::string postgresConninfo;            // non-empty: PostgreSQL instead of SQLite
    std::string tlsCert, tlsKey;             // both set: HTTPS
    std::int64_t sessionLifetimeSeconds = 30 * 24 * 3600;
    int threads = 64;
    std::string configFile;                  // non-empty: GET /v1/config serves this JSON file
    bool help = false;

    static constexpr const char* usage =
        "usage: tartwall-server [--listen HOST:PORT] [--db FILE | --postgres CONNINFO]\n"
        "                       [--tls-cert FILE --tls-key FILE] [--session-lifetime SECONDS]\n"
        "                       [--threads N] [--config FILE]\n"
        "  --listen HOST:PORT   address to listen on (default 127.0.0.1:8420; port 0 picks a free one)\n"
        "  --db FILE            SQLite store (default tartwall-server.sqlite)\n"
        "  --postgres CONNINFO  PostgreSQL store, e.g. \"host=/run/postgresql dbname=tartwall\"\n"
        "  --tls-cert/--tls-key serve HTTPS with this certificate and private key (PEM)\n"
        "  --session-lifetime   seconds a log-in stays valid (default 30 days)\n"
        "  --threads N          request threads (default 64)\n"
        "  --config FILE        serve the game's remote configuration (JSON) at GET /v1/config\n";

    // Throws std::invalid_argument naming the option and what is wrong.
    static ServerOptions parse(int argc, const char* const* argv);
};

}  // namespace tw::server
