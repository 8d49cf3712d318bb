// GET /v1/config of a real tartwall-server process: the file given with
// --config, read at every request; a missing or broken file answers 503.

#include "support/ServerProcess.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace tw::testing;

// Starts a server process on a scratch store and fetches /v1/config over HTTP while the test
// rewrites the file underneath it. Each temporary std::ofstream truncates the file and closes it
// at the end of its statement, so the next request finds the complete new text. Valid JSON that is
// not an object, such as [1, 2], has to be refused just like text that does not parse.
TEST(ConfigEndpoint, ServesTheConfigurationFileAsItIsNow) {
    TempDirectory scratch;
    const std::string config = scratch.file("remote_config.json");
    std::ofstream(config) << R"({"Cversion": "7412354uz", "DAct": false})";
    ServerProcess server({"--db", scratch.file("store.sqlite"), "--config", config}, scratch.file("server.log"));
    httplib::Client client("127.0.0.1", server.port());

    auto reply = client.Get("/v1/config");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(nlohmann::json::parse(reply->body), nlohmann::json({{"Cversion", "7412354uz"}, {"DAct", false}}));

    std::ofstream(config) << R"({"Cversion": "7412355uz", "DAct": true})";
    reply = client.Get("/v1/config");
    ASSERT_TRUE(reply);
    EXPECT_EQ(nlohmann::json::parse(reply->body)["Cversion"], "7412355uz");

    for (const char* broken : {"[1, 2]", "{not json"}) {
        std::ofstream(config) << broken;
        reply = client.Get("/v1/config");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 503) << broken;
        EXPECT_EQ(nlohmann::json::parse(reply->body)["error"], "config_unavailable");
    }
}

// Leaving out --config gives 404, which keeps a server without the route distinct from one whose
// file is unusable and answers 503.
TEST(ConfigEndpoint, WithoutAConfigFileTheRouteIsNotServed) {
    TempDirectory scratch;
    ServerProcess server({"--db", scratch.file("store.sqlite")}, scratch.file("server.log"));
    httplib::Client client("127.0.0.1", server.port());
    const auto reply = client.Get("/v1/config");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}
