// tartwall-server throughput: log-ins (sessions) and cloud-save writes per
// second, with 1,000 accounts and 50 clients at once, on SQLite and on
// PostgreSQL. The server runs in this process on a free port of 127.0.0.1
// with its real HTTP side, store and password hashing; the clients are 50
// threads with their own keep-alive connections.
//
//     build-rel/bench/ServerBench                       both engines
//     build-rel/bench/ServerBench --benchmark_filter=Sqlite
//
// PostgreSQL runs only where its server binaries are installed (scripts/setup).

#include "server/accounts/AccountApi.h"
#include "server/accounts/PasswordHasher.h"
#include "server/accounts/SessionToken.h"
#include "server/accounts/SqlStore.h"
#include "server/accounts/SqliteDatabase.h"
#include "server/postgres/PostgresDatabase.h"
#include "server/program/HttpServer.h"
#include "tests/support/TempDirectory.h"
#include "tests/server/support/PostgresCluster.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace tw;

constexpr int accountCount = 1000;
constexpr int clientCount = 50;
const std::string password = "bench-password-1";

// The token is kept in the clear here because the clients send it as their Bearer token, while the
// store is given its hash.
struct Account {
    std::string email, uid, token;
};

// One engine's server with 1,000 accounts, each with an open session. The
// accounts share one password hash (hashing 1,000 passwords would only time
// the set-up).
class BenchServer {
public:
    // Builds from the bottom up: database, store with its accounts, API, HTTP side, then the
    // thread that serves. The accounts go straight into the store before the server exists, so
    // setting them up sends no requests.
    explicit BenchServer(bool postgres) {
        if (postgres) cluster_ = std::make_unique<testing::PostgresCluster>();
        std::unique_ptr<accounts::SqlDatabase> database;
        if (postgres) database = std::make_unique<accounts::PostgresDatabase>(cluster_->conninfo(), 32);
        else database = std::make_unique<accounts::SqliteDatabase>(scratch_.file("bench.sqlite"));
        store_ = std::make_unique<accounts::SqlStore>(std::move(database));
        addAccounts();
        api_ = std::make_unique<accounts::AccountApi>(*store_);
        server::ServerOptions options;
        // 58 threads for 50 clients, so connections that stay open do not use up every thread.
        options.threads = clientCount + 8;
        http_ = std::make_unique<server::HttpServer>(*api_, options);
        // Port 0 lets the system pick a free port. Binding comes before the thread starts, so
        // port_ is set before a client can ask for it.
        port_ = http_->bind("127.0.0.1", 0);
        thread_ = std::thread([this] { http_->run(); });
    }
    // run() has to return and the thread be joined before the members go: the thread still uses
    // http_, and destroying a joinable std::thread ends the program.
    ~BenchServer() {
        http_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    const std::vector<Account>& accounts() const { return accounts_; }

private:
    void addAccounts() {
        accounts::PasswordHasher hasher;
        const std::string hash = hasher.hash(password);
        const std::int64_t now = std::time(nullptr);
        for (int i = 0; i < accountCount; ++i) {
            Account account{"player" + std::to_string(i) + "@example.org", accounts::SessionToken::randomHex(16),
                            accounts::SessionToken::generate()};
            store_->createAccount({account.uid, account.email, hash, "Player"}, now);
            // The session runs for a day (86,400 s) from the set-up, far longer than the
            // benchmarks need.
            store_->addSession(accounts::SessionToken::hash(account.token), account.uid, now + 86400, now);
            accounts_.push_back(std::move(account));
        }
    }

    // Members are destroyed in reverse order, so the HTTP side goes before the API it refers to,
    // the API before the store, and the store before the cluster or directory that holds its data.
    TempDirectory scratch_;
    std::unique_ptr<testing::PostgresCluster> cluster_;
    std::unique_ptr<accounts::Store> store_;
    std::unique_ptr<accounts::AccountApi> api_;
    std::unique_ptr<server::HttpServer> http_;
    std::vector<Account> accounts_;
    int port_ = 0;
    std::thread thread_;
};

// Builds an engine's server on first use and keeps it until the program ends, so both benchmarks
// of an engine share it and a filtered-out engine is never started. The slot is checked without a
// lock, so call this before the client threads start.
BenchServer& server(bool postgres) {
    static std::unique_ptr<BenchServer> servers[2];
    auto& slot = servers[postgres ? 1 : 0];
    if (!slot) slot = std::make_unique<BenchServer>(postgres);
    return *slot;
}

// The game's cloud save: every key of the record in one PATCH.
std::string saveRecord(int cakes) {
    // 4 keys here, 9 flags and 12 months make 25 keys; only CupCakes differs from one call to the
    // next.
    nlohmann::json record = {{"username", "Player"}, {"CupCakes", cakes}, {"spraysCanB", 1}, {"tapUpgs", 0}};
    for (const char* key : {"life_1", "life_2", "coin_1", "coin_2", "unlockedS", "spray2", "spray3", "slow", "speedU"})
        record[key] = true;
    for (const char* month : {"oct_21", "nov_21", "dec_21", "jan_22", "feb_22", "mar_22", "apr_22", "may_22",
                              "jun_22", "jul_22", "aug_22", "sep_22"})
        record[std::string(month) + "_updGift"] = false;
    return record.dump();
}

// Runs `perClient` requests on each of the 50 clients at once; reports the
// answered requests per second and counts anything but `expected` as failed.
void runClients(benchmark::State& state, BenchServer& target, int perClient, int expected,
                const std::function<httplib::Result(httplib::Client&, const Account&, int)>& request) {
    for (auto _ : state) {
        // Atomic because all client threads count into them, and new for each iteration.
        std::atomic<int> ok{0}, failed{0};
        // The clock covers starting the threads, connecting and waiting for the slowest client,
        // not just the requests.
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        // c is captured by value because the loop changes it while threads run; the references
        // stay valid because every thread is joined before the iteration ends.
        for (int c = 0; c < clientCount; ++c)
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", target.port());
                client.set_keep_alive(true);
                client.set_read_timeout(60, 0);
                for (int i = 0; i < perClient; ++i) {
                    // With 4 requests per client, client 49 ends at account 199 and no two clients
                    // share one. With 100, clients 0, 10, 20, 30 and 40 all start at account 0, so
                    // every account is written five times per iteration.
                    const Account& account = target.accounts()[(c * perClient + i) % accountCount];
                    // A request that got no answer gives an empty result, which counts as failed
                    // just like a wrong status.
                    const auto reply = request(client, account, i);
                    (reply && reply->status == expected ? ok : failed)++;
                }
            });
        for (std::thread& client : clients) client.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        // Only expected answers count towards the rate. The counters are assigned, not summed, so
        // the table shows those of the last iteration.
        state.counters["per_second"] = ok.load() / seconds;
        state.counters["failed"] = failed.load();
    }
}

// Times 4 x 50 = 200 log-ins per iteration. An unavailable PostgreSQL is reported as skipped
// before server() would try to start its cluster.
void sessions(benchmark::State& state, bool postgres) {
    if (postgres && !testing::PostgresCluster::unavailable().empty())
        return state.SkipWithError(testing::PostgresCluster::unavailable().c_str());
    BenchServer& target = server(postgres);
    runClients(state, target, 4, 200, [](httplib::Client& client, const Account& account, int) {
        const std::string body = nlohmann::json{{"email", account.email}, {"password", password}}.dump();
        return client.Post("/v1/sessions", body, "application/json");
    });
}

// Times 100 x 50 = 5,000 writes per iteration, using the sessions opened during set-up so that no
// log-in is part of the measurement.
void treeWrites(benchmark::State& state, bool postgres) {
    if (postgres && !testing::PostgresCluster::unavailable().empty())
        return state.SkipWithError(testing::PostgresCluster::unavailable().c_str());
    BenchServer& target = server(postgres);
    runClients(state, target, 100, 204, [](httplib::Client& client, const Account& account, int i) {
        const httplib::Headers headers = {{"Authorization", "Bearer " + account.token}};
        return client.Patch(("/v1/tree/users/" + account.uid).c_str(), headers, saveRecord(i), "application/json");
    });
}

void Sessions_Sqlite(benchmark::State& state) { sessions(state, false); }
void Sessions_Postgres(benchmark::State& state) { sessions(state, true); }
void TreeWrites_Sqlite(benchmark::State& state) { treeWrites(state, false); }
void TreeWrites_Postgres(benchmark::State& state) { treeWrites(state, true); }

}  // namespace

// Manual time makes the table use the wall-clock seconds from runClients; the main thread's CPU
// time would say little, as it mostly waits in join().
BENCHMARK(Sessions_Sqlite)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Sessions_Postgres)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeWrites_Sqlite)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeWrites_Postgres)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
