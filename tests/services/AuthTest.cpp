// The account controller end to end: the scene's Auth on the embedded store
// and on real tartwall-server processes (SQLite, PostgreSQL).

#include "AccountFixture.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "services/account/CloudSaveRecord.h"

#include <array>
#include <cstdio>
#include <regex>
#include <sys/stat.h>

using namespace tw;
using nlohmann::json;
using ps = player_stats;

namespace {

// Runs each scenario once for every engine named at the bottom, typing into the scene's form
// fields, calling the button methods of Auth and then polling with runUntil, because service
// answers arrive on later frames. The usual order is start(), wait until Authh is set, register,
// log in, and only then save or restore. player_stats is static state shared by the controller and
// the tests, so a test sets the values it is about to compare. switchMachine() followed by start()
// plays the part of another machine or of the next run against the same accounts.
const std::string password = "Sugar-Ants-42";

// `tartwall save show FILE`, parsed.
json saveShow(const std::string& file) {
    const std::string command = std::string(TW_TARTWALL_PROGRAM) + " save show " + file;
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // fgets takes at most 4095 characters at a time, so a longer line arrives in pieces that the
    // loop joins again.
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    if (pipe) pclose(pipe);
    // Parsing without exceptions turns empty or malformed output into a discarded value.
    // is_object() is false for it, so the caller's one assertion covers a program that could not
    // be started as well as bad output.
    return json::parse(out, nullptr, false);
}

// Matches inside single lines only; a text spread over two log lines is not found.
bool logHas(const std::string& part) {
    for (const LogLine& line : Log::lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

class AuthTest : public AccountFixture {};

TEST_P(AuthTest, StartsAsAGuestWithAGuestName) {
    start();
    // Checked straight after start(), before waiting for Authh, so the guest state may not depend
    // on the account service being ready.
    EXPECT_TRUE(ps::isGuest);
    // The number has one to nine digits and no leading zero, and one letter from a to j follows:
    // Guest_0a and Guest_123456789j match, Guest_07a does not. A missing name becomes an empty
    // string and fails the match.
    EXPECT_TRUE(std::regex_match(ps::playerName.value_or(""), std::regex("Guest_(0|[1-9][0-9]{0,8})[a-j]")))
        << ps::playerName.value_or("");
    EXPECT_EQ(text("Canvas/PlayerName"), *ps::playerName);
    EXPECT_FALSE(object("Canvas/Save").GetComponent<Button>()->interactable);
    EXPECT_TRUE(object("Canvas/Init").activeSelf());
    EXPECT_FALSE(object("Canvas/LogOut").activeSelf());
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
}

TEST_P(AuthTest, SavesAndRestoresOnASecondMachine) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    registerAccount("Ann", "ann@example.org", password);
    EXPECT_EQ(text("Canvas/Register/Status"), "Successfully registered, Please log in to continue");
    EXPECT_TRUE(ps::isGuest) << "registering does not log in";
    logIn("ann@example.org", password);
    EXPECT_EQ(text("Canvas/LogIn/Status"), "Logged in Succesfully");
    EXPECT_EQ(ps::playerName, "Ann");
    EXPECT_TRUE(object("Canvas/Save").GetComponent<Button>()->interactable);

    // These values differ from a fresh start, where Cupcakes is 2, so a restored value cannot be
    // mistaken for a default.
    ps::Cupcakes = 37;
    ps::life_upg_1 = true;
    ps::tapUpgs = 2;
    ps::purchasedImgOfCake = true;
    auth().voluntarySave();
    EXPECT_EQ(message(), "Progress has been saved!");
    // The message is already there when voluntarySave() returns, so it does not show that the
    // cloud copy has arrived. These frames leave time for that before the machine changes.
    runSeconds(3);

    switchMachine("second");
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    // The second machine has to begin with its own value. If 37 were already here, the check after
    // the restore would prove nothing.
    EXPECT_EQ(ps::Cupcakes, 2);
    logIn("ann@example.org", password);
    auth().RestorData();
    ASSERT_TRUE(runUntil([&] { return message() == "Your account has been restored!"; }));
    EXPECT_EQ(ps::Cupcakes, 37);
    EXPECT_EQ(text("Canvas/Cakes"), "37");

    // Reads the save file through the separate program, so the restore must have reached the disk
    // and not just player_stats.
    const json save = saveShow(dataDir() + "/Android_dependencies.ada");
    ASSERT_TRUE(save.is_object()) << "tartwall save show printed no JSON";
    // dump() without arguments writes no space after the colon, which the searched text relies on.
    // The search finds the key at any depth of the save.
    EXPECT_EQ(save.dump().find("\"CupCakes\":37") != std::string::npos, true) << save.dump();
    EXPECT_NE(save.dump().find("\"life_upg_1\":true"), std::string::npos);
    EXPECT_NE(save.dump().find("\"purchasedImgOfCake\":true"), std::string::npos);

    EXPECT_FALSE(logHas(password));
    // A server process keeps its own log, which logHas() does not search.
    if (server) {
        EXPECT_EQ(server->log().find(password), std::string::npos);
    }
}

TEST_P(AuthTest, ShowsTheFormErrorsOfLogInAndRegistration) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    registerAccount("Bo", "bo@example.org", password);

    struct LoginCase {
        std::string email, secret, shown;
    };
    // The cases share one form, and no two of them expect the same text. Keep it so when adding a
    // case, or the status left by the previous one could satisfy the wait at once.
    for (const LoginCase& c : std::vector<LoginCase>{{"bo@example.org", "not it at all", "Wrong Password"},
                                                     {"nobody@example.org", password, "Account Does not Exist"},
                                                     {"not-an-email", password, "Invalid Email"},
                                                     {"", password, "Missing Email"},
                                                     {"bo@example.org", "", "Missing Password"}}) {
        auth().clearFields();
        type("Canvas/LogIn/Email", c.email);
        type("Canvas/LogIn/Pass", c.secret);
        auth().LoginButton();
        EXPECT_TRUE(runUntil([&] { return text("Canvas/LogIn/Status") == c.shown; })) << c.shown;
        const Color forgot = object("Canvas/LogIn/Forgot").GetComponent<Text>()->color;
        // Compares two truth values, so the highlight must appear for a wrong password and be
        // absent otherwise. The wrong password comes first, which makes the later cases also check
        // that the colour goes away again.
        EXPECT_EQ(forgot == auth().successColor, c.shown == "Wrong Password") << c.shown;
    }
    struct RegisterCase {
        std::string email, secret, shown;
    };
    for (const RegisterCase& c : std::vector<RegisterCase>{{"bo@example.org", password, "Email Already used"},
                                                           {"new@example.org", "short",
                                                            "Try using Capital letters, numbers and symbols in your password"},
                                                           {"", password, "Missing Email"},
                                                           {"new@example.org", "", "Missing Password"}}) {
        // The name is filled in and both password fields get the same text, because an empty name
        // or a mismatch is refused first and would hide the errors listed here.
        type("Canvas/Register/Name", "New");
        type("Canvas/Register/Email", c.email);
        type("Canvas/Register/Pass", c.secret);
        type("Canvas/Register/Confirm", c.secret);
        auth().RegeButton();
        EXPECT_TRUE(runUntil([&] { return text("Canvas/Register/Status") == c.shown; })) << c.shown;
    }
    // The failed attempts carried the password too, so this covers the error paths as well as the
    // successful registration.
    EXPECT_FALSE(logHas(password));
}

TEST_P(AuthTest, RefusesAnEmptyNameOrMismatchedPasswordsWithoutTheService) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    type("Canvas/Register/Email", "quiet@example.org");
    type("Canvas/Register/Pass", password);
    type("Canvas/Register/Confirm", password);
    auth().RegeButton();
    // Read without running a frame: the refusal has to happen inside RegeButton() itself.
    EXPECT_EQ(text("Canvas/Register/Status"), "Missing User Name");
    type("Canvas/Register/Name", "Quiet");
    // With the name now present, the extra character in the confirmation is the one remaining
    // reason to refuse.
    type("Canvas/Register/Confirm", password + "!");
    auth().RegeButton();
    EXPECT_EQ(text("Canvas/Register/Status"), "Password does not match!");
    // Leaves time for a registration that was sent by mistake to take effect before the login
    // looks for it.
    runSeconds(1);
    type("Canvas/LogIn/Email", "quiet@example.org");
    type("Canvas/LogIn/Pass", password);
    auth().LoginButton();
    EXPECT_TRUE(runUntil([&] { return text("Canvas/LogIn/Status") == "Account Does not Exist"; }))
        << "no account was created";
}

TEST_P(AuthTest, GuestRestoreAndTheRestoreCounter) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    auth().RestorData();
    EXPECT_EQ(message(), std::string(Auth::guestRestoreText));
    // A guest's request counts as well. The two requests in the loop below bring the counter to 3
    // and the last one to 4.
    EXPECT_EQ(ps::restoreCount, 1);

    registerAccount("Cy", "cy@example.org", password);
    logIn("cy@example.org", password);
    auth().voluntarySave();
    runSeconds(2);
    for (int request = 1; request <= 2; ++request) {
        auth().RestorData();
        EXPECT_TRUE(runUntil([&] { return message() == "Your account has been restored!"; })) << request;
        // Without hiding and clearing the message, the second pass would find the text of the
        // first and stop waiting immediately.
        object("Canvas/Error").SetActive(false);
        object("Canvas/Error/Text").GetComponent<Text>()->text.clear();
    }
    EXPECT_EQ(ps::restoreCount, 3);
    // Zero differs from the saved 2, so the final check can pass only if the cloud copy was really
    // applied.
    ps::Cupcakes = 0;
    auth().RestorData();
    EXPECT_EQ(ps::restoreCount, 4);
    EXPECT_TRUE(runUntil([&] { return message() == "Your account has been restored!"; }))
        << "the third request reads the cloud after the finished restore ad";
    EXPECT_EQ(ps::Cupcakes, 2);
}

TEST_P(AuthTest, RestoresTheReducedSetFromOldOrDamagedCopies) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    registerAccount("Di", "di@example.org", password);
    logIn("di@example.org", password);
    const std::string uid = auth().User->UserId;
    ps::Cupcakes = 50;
    ps::life_upg_2 = true;
    // One valid record is the base, and each case changes its own copy of it, so a refusal can be
    // traced to that single edit.
    const json saved = CloudSaveRecord::fromPlayerState("Di");
    // There are three outcomes: the full set, the reduced set without cosmetics (restored but not
    // fullSet), and a refusal that leaves the player's values alone.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        bool restored;
        bool fullSet = false;  // the full set applies (the saved copy's cosmetics come back)
    };
    // Missing or mistyped cosmetics cost only the cosmetics, while a bad count or upgrade flag
    // refuses the whole copy. Cakes written as the text "50" still count as 50 and keep the full
    // set, but -5 cakes or 1.5 taps are refused.
    const std::vector<Case> cases = {
        {"written before the cosmetic keys",
         [](json& node) {
             // erase() returns the following element, so the iterator moves on by itself only when
             // nothing was removed. Finding the prefix at position 0 means the key starts with it.
             for (auto it = node.begin(); it != node.end();)
                 it = it.key().rfind("purchased", 0) == 0 ? node.erase(it) : std::next(it);
         },
         true},
        {"a cosmetic flag stored as a number", [](json& node) { node["purchasedImgOfCake"] = 1; }, true},
        {"cakes as text", [](json& node) { node["CupCakes"] = "50"; }, true, true},
        {"negative cakes", [](json& node) { node["CupCakes"] = -5; }, false},
        {"more sprays than allowed", [](json& node) { node["spraysCanB"] = 99; }, false},
        {"a fractional tap count", [](json& node) { node["tapUpgs"] = 1.5; }, false},
        {"an upgrade flag stored as text", [](json& node) { node["life_2"] = "true"; }, false},
    };
    for (const Case& c : cases) {
        json node = saved;
        c.edit(node);
        plantCloudCopy(uid, node);
        // Cupcakes and life_upg_2 differ from the saved 50 and true, so a refused copy shows as 3
        // and false.
        ps::Cupcakes = 3;
        ps::life_upg_2 = false;
        ps::purchasedImgOfCake = true;  // bought on this machine
        // Puts each case at the same point of the counter. Over seven cases it would otherwise
        // climb to the requests that go through the restore ad.
        ps::restoreCount = 1;
        object("Canvas/Error/Text").GetComponent<Text>()->text.clear();
        auth().RestorData();
        const std::string expected = c.restored ? "Your account has been restored!"
                                                : std::string(Auth::noDataText) + "help@example.org ";
        EXPECT_TRUE(runUntil([&] { return message() == expected; })) << c.what << ": " << message();
        EXPECT_EQ(ps::Cupcakes, c.restored ? 50 : 3) << c.what;
        EXPECT_EQ(ps::life_upg_2, c.restored) << c.what;
        EXPECT_EQ(ps::purchasedImgOfCake, !c.fullSet) << c.what << ": only the full set changes the cosmetics";
    }
}

TEST_P(AuthTest, SigningOutMakesAGuestWhoseSaveWritesNothing) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    registerAccount("Ed", "ed@example.org", password);
    logIn("ed@example.org", password);
    auth().signout();
    EXPECT_TRUE(ps::isGuest);
    EXPECT_FALSE(object("Canvas/Save").GetComponent<Button>()->interactable);
    EXPECT_EQ(object("Canvas/LogIn/Pass").GetComponent<InputField>()->text(), "");
    EXPECT_EQ(text("Canvas/LogIn/Status"), std::string(Auth::loginMessageText));
    // The guest state and the cleared form are expected as soon as signout() returns, but User is
    // checked only after these frames.
    runSeconds(0.5f);
    EXPECT_FALSE(auth().User.has_value());
    auth().voluntarySave();
    EXPECT_EQ(message(), std::string(Auth::notSignedInText));
}

TEST_P(AuthTest, AutomaticSavesWaitOnAMachineThatNeverRestoredTheAccount) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    registerAccount("Flo", "flo@example.org", password);
    logIn("flo@example.org", password);
    const std::string uid = auth().User->UserId;
    ps::Cupcakes = 80;
    auth().InitSaveToServer();  // an empty cloud copy: this machine's first save goes through
    runSeconds(2);

    switchMachine("fresh");
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    logIn("flo@example.org", password);
    // This is the low value that would replace the 80 in the cloud if the automatic save went
    // through.
    ps::Cupcakes = 2;
    auth().InitSaveToServer();
    EXPECT_TRUE(runUntil([&] { return message() == std::string(Auth::otherCloudCopyText); }));
    // Gives a save that was wrongly sent time to land, so that the restore below would reveal it.
    runSeconds(2);
    auth().RestorData();
    ASSERT_TRUE(runUntil([&] { return message() == "Your account has been restored!"; }));
    EXPECT_EQ(ps::Cupcakes, 80) << "the cloud copy was not overwritten by the fresh machine";
    // Having restored the account, this machine may save automatically: 81 goes up, the local
    // value drops to 0, and the next restore has to bring 81 back.
    ps::Cupcakes = 81;
    auth().InitSaveToServer();
    runSeconds(2);
    ps::Cupcakes = 0;
    ps::restoreCount = 1;
    auth().RestorData();
    // Waits for the value and not for the message, because the text of the earlier restore may
    // still be showing.
    ASSERT_TRUE(runUntil([&] { return ps::Cupcakes == 81; }));
    (void)uid;
}

TEST_P(AuthTest, SignsInAutomaticallyOnTheNextStart) {
    start();
    ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
    registerAccount("Gus", "gus@example.org", password);
    logIn("gus@example.org", password);
    struct stat info{};
    ASSERT_EQ(stat((dataDir() + "/session.json").c_str(), &info), 0);
    // The mask removes the file type bits; what remains must be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    switchMachine("data");  // the same data directory: the next run
    start();
    // logIn() is not called in this run, so the account can only come from what the previous run
    // left behind.
    EXPECT_TRUE(runUntil([&] { return !ps::isGuest && ps::playerName == "Gus"; }));
    EXPECT_TRUE(object("Canvas/Save").GetComponent<Button>()->interactable);
    EXPECT_FALSE(object("Canvas/Choice").activeSelf());
}

// The engine name becomes the end of each test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, AuthTest, ::testing::Values("embedded", "sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
