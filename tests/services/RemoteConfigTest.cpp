// The remote configuration gate and the two configuration services: the
// decision on each answer, once per run, while the menu stays usable, and
// the HTTP fetch with its cache, against a local HTTP server.
#include "ServicesTest.h"

#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "services/remoteconfig/HttpRemoteConfig.h"
#include "services/remoteconfig/LocalRemoteConfig.h"
#include "services/remoteconfig/statChecker.h"

#include "tests/support/ConfigServer.h"

#include <fstream>
#include <thread>

using namespace tw;

namespace {

// A configuration service answering when the test says so.
class heldConfig : public RemoteConfig {
public:
    std::optional<nlohmann::json> reply;  // delivered at the next poll once set
    bool given = false;
    // Arms the service again, so a reply that is still set goes out once more after each fetch.
    void fetch() override { given = false; }
    void poll() override {
        if (!reply || given) return;
        // Set before answer(), so code called from there already sees pending() as false.
        given = true;
        answer(*reply);
    }
    bool pending() const override { return !given; }
    void settle() override {}
};

class RemoteConfigTest : public ServicesTest {
protected:
    // The gate with its notice, menu content, the two objects it may destroy
    // and two menu buttons, as the menu scene wires them.
    statChecker& gate() {
        // Builds the state before any decision, with the notice hidden and the menu parts active.
        // A test that expects no blocking therefore checks that nothing changed.
        auto& gate = make<statChecker>("Gate");
        gate.gameUI = &panel("Notice");
        gate.Descritpion = &textField("Notice/Text");
        gate.gameNeedsUpdateD = "Please update the game";
        gate.GameIsInactiveD = "The game is resting";
        gate.statC = &panel("Content", true);
        gate.GM = &panel("Selector", true);
        gate.player = &panel("PlayerObject", true);
        gate.buttons = {&button("Play"), &button("Shop")};
        return gate;
    }
    heldConfig& held() {
        auto owned = std::make_unique<heldConfig>();
        // The reference is taken before ownership moves to RemoteConfig, and is usable only as
        // long as this service stays installed.
        heldConfig& ref = *owned;
        RemoteConfig::install(std::move(owned));
        return ref;
    }
    // Installs a new service on each call, replacing the previous one. The tests call it before
    // gate().
    void answerWith(const nlohmann::json& values) { held().reply = values; }
    bool noticeShown() { return object("Notice").activeSelf(); }
    bool menuUsable() {
        return object("Content").activeSelf() && object("Play").GetComponent<Button>()->interactable &&
               object("Shop").GetComponent<Button>()->interactable;
    }
    bool exists(const char* name) { return GameObject::Find(name) != nullptr; }
};

}  // namespace

TEST_F(RemoteConfigTest, TheGateBlocksOnlyOnAReceivedDifferentVersionOrAnInactiveGame) {
    struct Case {
        const char* name;
        nlohmann::json answer;
        const char* notice;  // nullptr: nothing shown
        bool destroyed;
    };
    // The version is judged first: 7412355uz with DAct true shows the update text and destroys
    // nothing, while the matching 7412354uz with DAct true shows the resting text and destroys
    // both objects. An empty or absent version does not block, and letter case counts.
    const Case cases[] = {
        {"equal version, active", {{"Cversion", "7412354uz"}, {"DAct", false}}, nullptr, false},
        {"other version, inactive", {{"Cversion", "7412355uz"}, {"DAct", true}}, "Please update the game", false},
        {"equal version, inactive", {{"Cversion", "7412354uz"}, {"DAct", true}}, "The game is resting", true},
        {"empty version", {{"Cversion", ""}, {"DAct", false}}, nullptr, false},
        {"no keys at all", nlohmann::json::object(), nullptr, false},
        {"version of the wrong case", {{"Cversion", "7412354UZ"}}, "Please update the game", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static and outlives the scene, so without this reset only the first case
        // would be decided.
        statChecker::checkedd = false;
        scenes->load("main_1");
        answerWith(c.answer);
        gate();
        runFor(0.2);
        EXPECT_TRUE(statChecker::checkedd);
        EXPECT_EQ(noticeShown(), c.notice != nullptr);
        EXPECT_EQ(menuUsable(), c.notice == nullptr);
        if (c.notice) {
            EXPECT_EQ(text("Notice/Text"), c.notice);
        }
        EXPECT_EQ(exists("Selector") && exists("PlayerObject"), !c.destroyed);
    }
}

TEST_F(RemoteConfigTest, TheGateWaitsForALateAnswerWithTheMenuUsable) {
    heldConfig& config = held();
    gate();
    // Two seconds must stay below fetchTimeoutSeconds; past that limit the gate would decide
    // without an answer and the next check would fail.
    runFor(2);
    EXPECT_FALSE(statChecker::checkedd);
    EXPECT_TRUE(menuUsable());
    config.reply = nlohmann::json{{"Cversion", "8000000aa"}};
    frames(2);
    EXPECT_TRUE(statChecker::checkedd);
    EXPECT_TRUE(noticeShown());
}

TEST_F(RemoteConfigTest, WithoutAnAnswerInTimeTheGamePlaysOn) {
    held();
    gate();
    // Runs slightly past the limit with no reply ever set, so the timeout is the only thing that
    // can end the wait.
    runFor(RemoteConfig::fetchTimeoutSeconds + 0.3);
    // Giving up also counts as this run's check, although nothing was received.
    EXPECT_TRUE(statChecker::checkedd);
    EXPECT_TRUE(menuUsable());
    EXPECT_TRUE(Log::contains(statChecker::noAnswerLine));
}

TEST_F(RemoteConfigTest, TheGateRunsOncePerRun) {
    answerWith({{"Cversion", "7412354uz"}});
    gate();
    runFor(0.2);
    // Loads the scene again but leaves checkedd set, as happens when a player returns to the menu.
    // The second answer would block on both counts if it were judged.
    scenes->load("main_1");
    answerWith({{"Cversion", "other"}, {"DAct", true}});
    statChecker& second = gate();
    runFor(0.5);
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(menuUsable());
    EXPECT_EQ(second.cloudV, "other");  // the handlers still store what arrives
}

TEST_F(RemoteConfigTest, EnableeReopensTheMenuOnlyInTheSceneOfBuildIndex0) {
    for (const char* scene : {"level", "main_1"}) {
        SCOPED_TRACE(scene);
        statChecker::checkedd = false;
        scenes->load(scene);
        answerWith({{"Cversion", "other"}});
        statChecker& g = gate();
        runFor(0.2);
        // Makes sure the menu is really blocked first; otherwise Enablee() would have nothing to
        // undo and the check for main_1 would pass without it.
        ASSERT_TRUE(noticeShown());
        g.Enablee();
        // main_1 is the scene with build index 0. In the other scene the call must leave both the
        // notice and the blocked menu as they are.
        EXPECT_EQ(menuUsable(), std::string(scene) == "main_1");
        EXPECT_EQ(noticeShown(), std::string(scene) != "main_1");
    }
}

TEST_F(RemoteConfigTest, TheLocalFileIsTheShippedDefaultAndBadFilesAreNamed) {
    LocalRemoteConfig shipped(std::filesystem::path(TW_ASSET_DIR) / "remote_config.json");
    shipped.fetch();
    shipped.poll();
    // The shipped file and currentV have to change together, or the game would ask for an update
    // on its own default configuration.
    EXPECT_EQ(shipped.getString("Cversion"), statChecker::currentV);
    // The fallback is true, so false can only have been read from the file.
    EXPECT_FALSE(shipped.getBool("DAct", true));

    const auto file = root / "config.json";
    std::ofstream(file) << R"({"Cversion": 7, "DAct": true})";
    LocalRemoteConfig odd(file);
    odd.fetch();
    odd.poll();
    // A number where text is expected yields the caller's fallback and a log line. The other key
    // in the same file stays readable.
    EXPECT_EQ(odd.getString("Cversion", "none"), "none");
    EXPECT_TRUE(odd.getBool("DAct"));
    EXPECT_TRUE(Log::contains("\"Cversion\" has the wrong type"));
}


TEST_F(RemoteConfigTest, TheHttpFetchAnswersAndKeepsTheLastGoodAnswerForWhenItFails) {
    std::string url;
    {
        // The server lives only inside this block, so its address no longer answers once the block
        // ends, while the cache written to dataDir() remains.
        ConfigServer server(R"({"Cversion": "9999999zz", "DAct": false})");
        url = server.url();
        HttpRemoteConfig http(url, dataDir(), true);
        http.fetch();
        EXPECT_TRUE(http.pending());
        // Completes the fetch without running frames: pending() is true before this call and false
        // after it.
        http.settle();
        EXPECT_FALSE(http.pending());
        EXPECT_EQ(http.getString("Cversion"), "9999999zz");
    }
    HttpRemoteConfig offline(url, dataDir(), true);  // the server is gone
    int answers = 0;
    offline.subscribe([&answers] { ++answers; });
    offline.fetch();
    offline.settle();
    // The cached answer reaches subscribers just like a served one, so a failed fetch still gives
    // one answer.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(offline.getString("Cversion"), "9999999zz");
    EXPECT_TRUE(Log::contains("Failed to register task with " + url));

    // The same object is used again and may still hold the old values, so the number of answers is
    // what shows that the cache file is needed for each failed fetch.
    std::filesystem::remove(dataDir() / HttpRemoteConfig::cacheFileName);
    offline.fetch();
    offline.settle();
    EXPECT_EQ(answers, 1);  // no cache: no answer
}

TEST_F(RemoteConfigTest, AHeadlessGateDecidesOnTheServedAnswer) {
    ConfigServer server(R"({"Cversion": "7412355uz"})");
    RemoteConfig::install(std::make_unique<HttpRemoteConfig>(server.url(), dataDir(), true));
    gate();
    // The gate has 0.2 seconds of frames to receive a real HTTP answer, and the test does not call
    // settle() to help it.
    runFor(0.2);
    EXPECT_TRUE(statChecker::checkedd);
    EXPECT_EQ(text("Notice/Text"), "Please update the game");
}
