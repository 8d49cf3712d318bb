/*
 * Sets up account tests that run the game's account controller against either an embedded SQLite
 * store or a real server process, as the test parameter says. The menu scene is generated as JSON
 * and written into the test's assets, and its object paths are what the helpers later type into
 * and read. A helper fills the fields, presses the controller's button and then steps frames until
 * the outcome shows. AccountServices is given a raw pointer to services owned by the fixture, so
 * it is detached whenever they are about to be replaced or destroyed.
 */
#include "AccountFixture.h"

#include "game/GameStatics.h"
#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "server/accounts/SqlStore.h"
#include "services/ads/AdProvider.h"
#include "services/ads/AdScript.h"
#include "services/ads/BuiltInAdProvider.h"
#include "server/accounts/SqliteDatabase.h"

#include <chrono>
#include <fstream>
#include <thread>

using namespace tw;
using nlohmann::json;

namespace {

// Every array and object is spelled out (json::array, json::object): a braced
// list of one element means different things to different compilers.
json behaviour(const std::string& type, json fields = json::object()) {
    return json::object({{"type", type}, {"fields", std::move(fields)}});
}
json rect() { return behaviour("RectTransform"); }
// "active" is written only when it is false, so an object without that member is an active one.
json object(const std::string& name, json behaviours, json children = json::array(), bool active = true) {
    json o = json::object({{"name", name}, {"behaviours", std::move(behaviours)}, {"children", std::move(children)}});
    if (!active) o["active"] = false;
    return o;
}
json text(const std::string& name, const std::string& value = "") {
    return object(name, json::array({rect(), behaviour("Text", json::object({{"text", value}}))}));
}
json input(const std::string& name, bool password = false) {
    const char* content = password ? "Password" : "Standard";
    return object(name, json::array({rect(), behaviour("InputField", json::object({{"contentType", content}}))}));
}
// Panels start inactive, unlike the other widgets.
json panel(const std::string& name, json children = json::array()) {
    return object(name, json::array({rect()}), std::move(children), false);
}

// Every widget Auth drives, wired as the menu wires them.
json accountScene() {
    // The names here form the paths used below and in the helpers. Email, Pass and Status exist
    // under both Register and LogIn, so only the full path tells them apart.
    json canvas = object("Canvas", json::array({behaviour("Canvas")}),
                         json::array({panel("Choice"),
                          panel("Register", json::array({input("Name"), input("Email"), input("Pass", true),
                                             input("Confirm", true), text("Status")})),
                          panel("LogIn", json::array({input("Email"), input("Pass", true), text("Status"), text("Forgot")})),
                          panel("Loading"), panel("Error", json::array({text("Text")})), text("PlayerName"), text("PlayerN"),
                          text("Cakes"), object("Save", json::array({rect(), behaviour("Button")})),
                          panel("Init"), panel("LogOut")}));
    json suffixes = json::array();
    for (const char* s : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) suffixes.push_back(s);
    // Values that begin with "Canvas/" are paths into the canvas built above, so renaming a widget
    // means changing its path here too. "Ads" names a root object, which in turn points back with
    // "authy" to "Account".
    json fields = json::object({
        {"ChoiceUI", "Canvas/Choice"},        {"RegesteryUI", "Canvas/Register"},
        {"LogInUI", "Canvas/LogIn"},          {"loadingUI", "Canvas/Loading"},
        {"ErrorUISettings", "Canvas/Error"},  {"ErrorTextField", "Canvas/Error/Text"},
        {"PlayerName", "Canvas/PlayerName"},  {"playerN", "Canvas/PlayerN"},
        {"playerC", "Canvas/Cakes"},          {"saveButton", "Canvas/Save"},
        {"initButton", "Canvas/Init"},        {"LogOut", "Canvas/LogOut"},
        {"forgotPassword", "Canvas/LogIn/Forgot"},
        {"emailField", "Canvas/LogIn/Email"}, {"passField", "Canvas/LogIn/Pass"},
        {"Uname", "Canvas/Register/Name"},    {"EmailRege", "Canvas/Register/Email"},
        {"Pass", "Canvas/Register/Pass"},     {"PassConfirm", "Canvas/Register/Confirm"},
        {"LogInMessage", "Canvas/LogIn/Status"}, {"WarningRegeText", "Canvas/Register/Status"},
        {"successColor", "#00FF00"},          {"FailedColor", "#FF0000"},
        {"Dcolor", "#FFFFFF"},                {"CM2", "Ads"},
        {"m", suffixes},                      {"supportAddress", "help@example.org"},
        {"cloudRetrySeconds", 0.5},
    });
    return json::object({{"objects",
                          json::array({object("Ads", json::array({behaviour("cinemaMaster2", json::object({{"authy", "Account"}}))})),
                                       object("Account", json::array({behaviour("Auth", fields)})), canvas})}});
}

}  // namespace

// A skipped test returns before any services are attached. TearDown still runs then and copes, as
// resetting an empty pointer does nothing.
void AccountFixture::SetUp() {
    GameFixture::SetUp();
    // Every restore ad is watched to the end.
    std::string error;
    AdProvider::install(std::make_unique<BuiltInAdProvider>(*AdScript::parse("finished", error)));
    if (const std::string reason = tw::testing::TestServer::unavailable(GetParam()); !reason.empty())
        GTEST_SKIP() << reason;
    // For "embedded" the server pointer stays null, and attachServices and plantCloudCopy choose
    // their branch by that.
    if (GetParam() != "embedded") server = std::make_unique<tw::testing::TestServer>(GetParam());
    cloudFile = (root / "cloud.sqlite").string();
    attachServices();
}

// Detaching comes first so that no pointer to the destroyed services remains. The scenes go before
// the services, so no scene object outlives the services it may use.
void AccountFixture::TearDown() {
    AccountServices::attach(nullptr);
    scenes.reset();
    services.reset();
    GameFixture::TearDown();
}

// Also used to reconnect in the middle of a test. The old services are destroyed before the new
// ones are made, so two sets never have the same files open at once.
void AccountFixture::attachServices() {
    AccountServices::attach(nullptr);
    services.reset();
    // An explicit serverUrl wins over the test's own server, and an empty result selects the
    // embedded store. A test can thus aim the game at an address of its choice.
    const std::string url = !serverUrl.empty() ? serverUrl : server ? server->url() : "";
    services = url.empty() ? AccountServices::embedded(cloudFile, dataDir())
                           : AccountServices::remote(url, dataDir(), timeoutSeconds);
    AccountServices::attach(services.get());
}

void AccountFixture::fillAssets(const std::filesystem::path& assets) {
    // An output file stream does not create missing directories, so this has to come before the
    // two writes.
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "build.json") << json::object({{"scenes", json::array({"account"})}}).dump();
    std::ofstream(assets / "scenes" / "account.json") << accountScene().dump(1);
}

// A test of a down server expects the dependency error.
bool AccountFixture::tolerated(const LogLine& line) const {
    return line.text.rfind("Could not resolve all account dependencies", 0) == 0;
}

void AccountFixture::start() {
    scenes->load("account");
    runSeconds(0.1f);
}

// Plays the same person moving to another device. The local side is rebuilt: statics, preferences,
// services and scene manager. The server or cloudFile stays, so what the first machine saved in
// the cloud is there for the second. No scene is loaded afterwards; the test has to call start()
// again.
void AccountFixture::switchMachine(const std::string& name) {
    // The controller survives scene loads: end it (and its routines) first.
    if (Auth::authInstance) Object::Destroy(&auth().gameObject());
    engine.frame(frame);
    scenes.reset();
    GameStatics::resetAll();
    machine_ = name;
    std::filesystem::create_directories(dataDir());
    preferences = std::make_unique<Preferences>(files, dataDir());
    // The assignment above destroyed the previous Preferences, so Ssystem must be given the new
    // object before anything goes through it again.
    Ssystem::attach(files, *preferences, dataDir());
    attachServices();
    scenes = std::make_unique<SceneManager>(registry, root / "assets");
}

// Frames here take no real time, but the services' worker does: each frame
// waits a few real milliseconds, as a frame of the running game would.
bool AccountFixture::runUntil(const std::function<bool()>& done, float seconds) {
    // The limit is in game time: with a frame of 0.02 s, one second would be about 50 frames and
    // at least 250 ms of real time. The condition is tested before each frame and once more after
    // the last. A timeout only returns false; it does not fail the test.
    for (float t = 0; t < seconds; t += frame) {
        if (done()) return true;
        engine.frame(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

void AccountFixture::type(std::string_view path, const std::string& value) {
    // Inside the fixture's methods, object and text are the fixture's own lookups by path, not the
    // JSON builders above. The path must lead to an object with an InputField.
    object(path).GetComponent<InputField>()->setText(value);
}

void AccountFixture::registerAccount(const std::string& name, const std::string& email, const std::string& password) {
    type("Canvas/Register/Name", name);
    type("Canvas/Register/Email", email);
    type("Canvas/Register/Pass", password);
    type("Canvas/Register/Confirm", password);
    auth().RegeButton();
    // The result of the wait is dropped, so a refused registration just returns after the time
    // limit and the test has to check the outcome itself.
    runUntil([&] { return text("Canvas/Register/Status").rfind("Successfully", 0) == 0; });
}

void AccountFixture::logIn(const std::string& email, const std::string& password) {
    type("Canvas/LogIn/Email", email);
    type("Canvas/LogIn/Pass", password);
    auth().LoginButton();
    // If the player is no longer a guest beforehand, this returns before a single frame has run,
    // so log out first when the log-in itself matters.
    runUntil([&] { return !player_stats::isGuest; });
}

// Writes the node straight into the store, without the game or the HTTP API taking part, as if it
// had been saved from elsewhere. The embedded case opens the same file as the running services;
// either connection is closed on return.
void AccountFixture::plantCloudCopy(const std::string& uid, const json& node) {
    if (server) {
        auto database = server->database();
        accounts::SqlStore store(std::move(database));
        store.writeKeys(uid, node, 256);
        return;
    }
    accounts::SqlStore store(std::make_unique<accounts::SqliteDatabase>(cloudFile));
    store.writeKeys(uid, node, 256);
}
