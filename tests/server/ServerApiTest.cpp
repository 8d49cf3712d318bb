// tartwall-server as a real process, the same cases on SQLite and on
// PostgreSQL: accounts, sessions, the per-user rule, the tree, throttling,
// what is stored and what is logged.

#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace tw::testing;
using nlohmann::json;

namespace {

const std::string password = "correct horse";

// The default secret is the one the tests register with, so a call that names only an e-mail is a
// valid log-in for an account made the same way.
json credentials(const std::string& email, const std::string& secret = password) {
    return {{"email", email}, {"password", secret}};
}

// Each test gets its own server and store, built in SetUp for the engine named by the parameter,
// so accounts and failure counts from one test never reach another.
class ServerApiTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp with server still null. That is harmless because
        // GoogleTest does not run the body of a test skipped here.
        if (const std::string reason = TestServer::unavailable(GetParam()); !reason.empty()) GTEST_SKIP() << reason;
        server = std::make_unique<TestServer>(GetParam(), extraOptions());
    }
    // Extra command line options for the server. SetUp asks for them rather than the constructor,
    // because a virtual call made during construction would not reach the override in a derived
    // fixture.
    virtual std::vector<std::string> extraOptions() const { return {}; }

    // Gives "" for an object without an "error" member. The reply's body has to be a JSON object:
    // value() throws on any other kind, including null.
    std::string error(const HttpReply& reply) const { return reply.body.value("error", ""); }

    std::unique_ptr<TestServer> server;
};

TEST_P(ServerApiTest, RegistersLogsInRenamesAndSignsOut) {
    EXPECT_EQ(server->call("GET", "/v1/health").status, 200);
    // Registered in mixed case on purpose: the steps below use other spellings of the same address
    // and must all meet this one account.
    const HttpReply created = server->call("POST", "/v1/accounts", credentials("Ann@Example.org"));
    ASSERT_EQ(created.status, 201);
    const std::string uid = created.body.at("uid");
    EXPECT_EQ(uid.size(), 32u);

    // Only the case of the address and the password differ from the first registration, so the 409
    // shows that uniqueness ignores case.
    const HttpReply again = server->call("POST", "/v1/accounts", credentials("ann@example.org", "another one"));
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(error(again), "email_in_use");

    const HttpReply session = server->call("POST", "/v1/sessions", credentials("ann@example.ORG"));
    ASSERT_EQ(session.status, 200);
    EXPECT_EQ(session.body.at("uid"), uid);
    EXPECT_EQ(session.body.at("displayName"), "");
    const std::string token = session.body.at("token");
    EXPECT_EQ(token.size(), 64u);

    const HttpReply renamed = server->call("PATCH", "/v1/accounts/me", {{"displayName", "Ann"}}, token);
    EXPECT_EQ(renamed.status, 200);
    const HttpReply me = server->call("GET", "/v1/accounts/me", nullptr, token);
    EXPECT_EQ(me.status, 200);
    EXPECT_EQ(me.body, (json{{"uid", uid}, {"email", "ann@example.org"}, {"displayName", "Ann"}}));

    EXPECT_EQ(server->call("DELETE", "/v1/sessions/current", nullptr, token).status, 204);
    // The same request answered 200 before the sign-out, so the 401 can only come from the ended
    // session.
    EXPECT_EQ(server->call("GET", "/v1/accounts/me", nullptr, token).status, 401);
}

TEST_P(ServerApiTest, RefusesBadRegistrationsAndLogInsWithTheirCodes) {
    server->call("POST", "/v1/accounts", credentials("bob@example.org"));
    struct Case {
        const char* path;
        std::string body;
        int status;
        const char* code;
    };
    // Each row breaks one rule. The two weak passwords have seven characters each, but the
    // accented one takes 14 bytes in UTF-8, so it is refused only if the minimum length counts
    // characters and not bytes.
    const std::vector<Case> cases = {
        {"/v1/accounts", R"({"password":"long enough"})", 400, "missing_email"},
        {"/v1/accounts", R"({"email":"","password":"long enough"})", 400, "missing_email"},
        {"/v1/accounts", R"({"email":"no-at-sign","password":"long enough"})", 400, "invalid_email"},
        {"/v1/accounts", R"({"email":"a b@example.org","password":"long enough"})", 400, "invalid_email"},
        {"/v1/accounts", R"({"email":"new@example.org"})", 400, "missing_password"},
        {"/v1/accounts", R"({"email":"new@example.org","password":"seven77"})", 400, "weak_password"},
        {"/v1/accounts", R"({"email":"new@example.org","password":"ééééééé"})", 400, "weak_password"},
        {"/v1/accounts", R"(["not","an","object"])", 400, "bad_request"},
        {"/v1/accounts", R"({"email":)", 400, "bad_request"},
        {"/v1/sessions", R"({"password":"x"})", 400, "missing_email"},
        {"/v1/sessions", R"({"email":"bob@example.org"})", 400, "missing_password"},
        {"/v1/sessions", R"({"email":"bob@","password":"x"})", 400, "invalid_email"},
        {"/v1/sessions", R"({"email":"nobody@example.org","password":"whatever1"})", 401, "user_not_found"},
        {"/v1/sessions", R"({"email":"bob@example.org","password":"not the one"})", 401, "wrong_password"},
    };
    for (const Case& c : cases) {
        // callText sends the body exactly as written. The truncated {"email": row could not be
        // expressed as a json value for call().
        const HttpReply reply = server->callText("POST", c.path, c.body, "");
        EXPECT_EQ(reply.status, c.status) << c.path << " " << c.body;
        EXPECT_EQ(error(reply), c.code) << c.path << " " << c.body;
    }
}

TEST_P(ServerApiTest, ReadsAndWritesTheOwnNodeOnly) {
    const auto [uid, token] = server->signUp("first@example.org", password);
    const auto [otherUid, otherToken] = server->signUp("second@example.org", password);
    const std::string node = "/v1/tree/users/" + uid;

    // A new user's node reads as an empty object with status 200, whereas a key that was never
    // written, like tapUpgs below, is a 404.
    EXPECT_EQ(server->call("GET", node, nullptr, token).body, json::object());
    EXPECT_EQ(server->call("PATCH", node, {{"CupCakes", 12}, {"life_1", true}, {"username", "Ann"}}, token).status,
              204);
    // PUT sets one key from a bare JSON value and leaves its siblings alone: the read of the whole
    // node below finds spray2 beside the three patched keys.
    EXPECT_EQ(server->call("PUT", node + "/spray2", true, token).status, 204);
    EXPECT_EQ(server->call("GET", node + "/CupCakes", nullptr, token).body, 12);
    EXPECT_EQ(server->call("GET", node, nullptr, token).body,
              (json{{"CupCakes", 12}, {"life_1", true}, {"spray2", true}, {"username", "Ann"}}));
    const HttpReply missing = server->call("GET", node + "/tapUpgs", nullptr, token);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(error(missing), "not_found");

    struct Case {
        const char* method;
        std::string path;
        json body;
        std::string token;
        int status;
    };
    // A valid token of another user gives 403, no token or an unknown one gives 401. The made-up
    // token has 64 characters like a real one, so its length does not give it away. The last path
    // starts with the caller's own uid and then climbs to the other node; it must be not_found
    // rather than lead there.
    const std::vector<Case> refused = {
        {"GET", node, nullptr, otherToken, 403},
        {"GET", node + "/CupCakes", nullptr, otherToken, 403},
        {"PUT", node + "/CupCakes", 999, otherToken, 403},
        {"PATCH", node, {{"CupCakes", 999}}, otherToken, 403},
        {"GET", node, nullptr, "", 401},
        {"PUT", node + "/CupCakes", 999, "", 401},
        {"PATCH", node, {{"CupCakes", 999}}, std::string(64, 'a'), 401},
        {"GET", "/v1/tree/users/" + otherUid + "/../" + uid, nullptr, otherToken, 404},
    };
    for (const Case& c : refused) {
        const HttpReply reply = server->call(c.method, c.path, c.body, c.token);
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path;
        // The error code follows from the status, so the table does not carry it.
        const char* code = c.status == 403 ? "forbidden" : c.status == 401 ? "unauthorized" : "not_found";
        EXPECT_EQ(error(reply), code) << c.method << " " << c.path;
    }
    // Still 12 and not 999: the refused writes above left no trace.
    EXPECT_EQ(server->call("GET", node + "/CupCakes", nullptr, token).body, 12);
}

TEST_P(ServerApiTest, RefusesBadTreeWritesWithoutWritingAnything) {
    const auto [uid, token] = server->signUp("tree@example.org", password);
    const std::string node = "/v1/tree/users/" + uid;
    // Forty nested arrays with matching brackets. This is well-formed JSON, so the refusal is
    // about depth and not syntax.
    std::string deep = std::string(40, '[') + std::string(40, ']');
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int status;
        const char* code;
    };
    // The first row pairs a good key with a bad one: the good one must not be stored either, which
    // the read at the end of the test checks. The big value is 70 * 1024 = 71680 characters plus
    // its quotes.
    const std::vector<Case> cases = {
        {"PATCH", node, R"({"ok":1,"bad key":2})", 400, "invalid_key"},
        {"PUT", node + "/a.b", "1", 400, "invalid_key"},
        {"PATCH", node, "[1,2]", 400, "bad_request"},
        {"PUT", node + "/deep", deep, 400, "bad_request"},
        {"PUT", node + "/big", "\"" + std::string(70 * 1024, 'x') + "\"", 413, "payload_too_large"},
        {"DELETE", node, "", 405, "method_not_allowed"},
    };
    for (const Case& c : cases) {
        const HttpReply reply = server->callText(c.method, c.path, c.body, token);
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path;
        EXPECT_EQ(error(reply), c.code) << c.method << " " << c.path;
    }
    json many = json::object();
    // Keys k0 to k299 with small numbers come to a few kilobytes, far less than the oversized
    // value above, so it is the number of keys that is refused and not the size.
    for (int i = 0; i < 300; ++i) many["k" + std::to_string(i)] = i;
    EXPECT_EQ(error(server->call("PATCH", node, many, token)), "too_many_keys");
    // The node is still empty, so none of the refused requests wrote even a part of its body.
    EXPECT_EQ(server->call("GET", node, nullptr, token).body, json::object());
}

TEST_P(ServerApiTest, ThrottlesAnEmailAfterTenFailuresEvenWithTheRightPassword) {
    server->call("POST", "/v1/accounts", credentials("victim@example.org"));
    server->call("POST", "/v1/accounts", credentials("bystander@example.org"));
    // All ten wrong guesses, guess0 to guess9, are still answered 401; throttling begins with the
    // eleventh attempt.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(server->call("POST", "/v1/sessions", credentials("victim@example.org", "guess" + std::to_string(i)))
                      .status,
                  401);
    // The password is right this time and the address is in another case, so the failures must be
    // counted per address regardless of spelling, and checked ahead of the password's result.
    const HttpReply throttled = server->call("POST", "/v1/sessions", credentials("VICTIM@example.org"));
    EXPECT_EQ(throttled.status, 429);
    EXPECT_EQ(error(throttled), "throttled");
    // The failures came from this same client, so a limit per client instead of per address would
    // refuse this log-in too.
    EXPECT_EQ(server->call("POST", "/v1/sessions", credentials("bystander@example.org")).status, 200);
}

TEST_P(ServerApiTest, StoresOnlyArgon2idHashesAndLogsNoSecret) {
    const std::string secret = "Pa55word-never-shown";
    const auto [uid, token] = server->signUp("secret@example.org", secret);
    // The wrong password contains the real one, so the log search below would also notice a failed
    // attempt being logged with its password.
    server->call("POST", "/v1/sessions", credentials("secret@example.org", secret + "x"));
    const std::vector<std::string> texts = server->accountTexts();
    // One account gives four texts, and the index below relies on their order: the password hash
    // is the third. A new text column in the table has to be reflected here.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].rfind("$argon2id$", 0), 0u) << texts[2];
    for (const std::string& text : texts) EXPECT_EQ(text.find(secret), std::string::npos);

    std::vector<std::string> tokenHashes;
    server->database()->transaction([&](tw::accounts::SqlSession& session) {
        for (const auto& row : session.query("SELECT token_hash FROM sessions")) tokenHashes.push_back(row.at(0));
    });
    // signUp logs in once and the failed log-in opens no session, so there is exactly one row. The
    // assertion also guards the index that follows.
    ASSERT_EQ(tokenHashes.size(), 1u);
    EXPECT_NE(tokenHashes[0], token);

    // Waiting for this line matters: the searches for the secret and the token would prove nothing
    // on a log that does not hold the failed request yet.
    const std::string log = server->logWith("POST /v1/sessions 401");
    EXPECT_NE(log.find("POST /v1/sessions 401"), std::string::npos) << log;
    EXPECT_EQ(log.find(secret), std::string::npos);
    EXPECT_EQ(log.find(token), std::string::npos);
}

TEST_P(ServerApiTest, KeepsEverythingAcrossAKilledServer) {
    // restart() ends the server with SIGKILL, so it has no chance to save on exit: the write must
    // be in the store by then. The old token is used again afterwards, so sessions have to outlive
    // the process too.
    const auto [uid, token] = server->signUp("durable@example.org", password);
    server->call("PATCH", "/v1/tree/users/" + uid, {{"CupCakes", 40}}, token);
    server->restart();
    EXPECT_EQ(server->call("GET", "/v1/tree/users/" + uid + "/CupCakes", nullptr, token).body, 40);
    EXPECT_EQ(server->call("POST", "/v1/sessions", credentials("durable@example.org")).status, 200);
}

// Runs every case once per engine and uses the engine's name as the suffix, as in
// Engines/ServerApiTest.KeepsEverythingAcrossAKilledServer/sqlite.
INSTANTIATE_TEST_SUITE_P(Engines, ServerApiTest, ::testing::ValuesIn(TestServer::engines()),
                         [](const auto& info) { return info.param; });

// Sessions of a few seconds: long enough that the first call after signing up
// comes well within the lifetime on a loaded machine, short enough to wait out.
constexpr int shortSessionSeconds = 3;

// GoogleTest does not hand the TEST_P cases of a base fixture down, so only the cases written for
// this class run with the short lifetime.
class ShortSessionTest : public ServerApiTest {
    std::vector<std::string> extraOptions() const override {
        return {"--session-lifetime", std::to_string(shortSessionSeconds)};
    }
};

TEST_P(ShortSessionTest, RefusesAnExpiredToken) {
    const auto [uid, token] = server->signUp("brief@example.org", password);
    // Taken after signUp returns, so the token was issued at this moment or earlier. Sleeping
    // until 3 s + 300 ms past it therefore makes the token at least 3.3 s old, however long the
    // request in between takes.
    const auto issuedBy = std::chrono::steady_clock::now();
    EXPECT_EQ(server->call("GET", "/v1/accounts/me", nullptr, token).status, 200);
    std::this_thread::sleep_until(issuedBy + std::chrono::seconds(shortSessionSeconds) +
                                  std::chrono::milliseconds(300));
    EXPECT_EQ(server->call("GET", "/v1/accounts/me", nullptr, token).status, 401);
}

// The derived fixture needs its own instantiation; the one for ServerApiTest does not cover it.
INSTANTIATE_TEST_SUITE_P(Engines, ShortSessionTest, ::testing::ValuesIn(TestServer::engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
