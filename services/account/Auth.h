#pragma once
// The account controller: plays the player as a guest or with an e-mail
// account, copies the progress that matters to the account's cloud node and
// reads it back on request. It lives on a menu object that survives scene
// loads (the newest one wins).
//
// Sound behaviour kept on top of the game's own rules:
//   - signing out makes the player a guest again (no save button, no cloud
//     writes); a save with no signed-in user writes nothing and says so;
//   - the preferences key "cloudUid" holds the uid whose cloud copy this
//     data directory last restored or saved on purpose; while the signed-in
//     uid differs, automatic saves wait (unless that account's copy is empty)
//     and the player is offered restore or save, so a new machine never
//     overwrites an account's progress by itself;
//   - one cloud save is one atomic multi-key write, retried on a network
//     failure; a restore validates every value first and saves locally after;
//   - passwords are only ever in the masked input fields.
//
// Scene wiring: the log-in form's confirm button calls LoginButton, the
// registration form's RegeButton, the save button voluntarySave, the restore
// button RestorData, the log-out control signout, the guest control
// CreateGuest; the restore-ad controller calls startDRestor.

#include "platform/math/Color.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/account/AccountService.h"
#include "services/account/CloudNode.h"
#include "services/ads/accountRelay.h"
#include "services/ads/cinemaMaster2.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Auth : public accountRelay {
public:
    static Ref<Auth> authInstance;
    static void resetToDefaults();

    Ref<GameObject> ChoiceUI, RegesteryUI, LogInUI;
    Ref<GameObject> loadingUI;
    Ref<GameObject> ErrorUISettings;
    Ref<Text> ErrorTextField;
    Ref<Text> PlayerName, playerN, playerC;
    Ref<Button> saveButton;
    Ref<GameObject> initButton;
    Ref<GameObject> LogOut;
    Ref<Text> forgotPassword;
    Ref<InputField> emailField, passField;
    Ref<InputField> Uname, EmailRege, Pass, PassConfirm;
    Ref<Text> LogInMessage, WarningRegeText;
    Color successColor{0.2f, 0.75f, 0.3f}, FailedColor{0.85f, 0.2f, 0.2f}, Dcolor = Color::white();
    float Displayafterloadfor = 1.2f;
    Ref<cinemaMaster2> CM2;  // the restore-ad controller
    std::vector<std::string> m;
    // The address that ends the no-data message.
    std::string supportAddress = "support@tartwall.invalid";
    // Attempts of one cloud write on network failures, and the wait between.
    int cloudSaveAttempts = 3;
    float cloudRetrySeconds = 2.0f;

    bool signedIn = false;
    std::optional<AccountUser> User;
    AccountService* Authh = nullptr;
    CloudNode DBreference;

    static constexpr std::string_view loginMessageText =
        "Who is that in the horizon is see...  Is it our beloved hero ?";
    static constexpr std::string_view WarningRegeTextMessage = "Oh.. a new challenger. Did you come to outsmart us?";
    static constexpr std::string_view guestRestoreText =
        "You are playing as a Guest account, no info can be retrieved. Try signing up and click on the save button "
        "to avoid losing your progress.";
    static constexpr std::string_view restoreFailedText =
        "Looks like an error occured while we were restoring your account, kindly check you internet connection and "
        "retry";
    static constexpr std::string_view noDataText =
        "Hmm.. It looks like that there is no data to be retrived. If you think this is an error kindly contact our "
        "Assistance team at : ";
    static constexpr std::string_view restoredText = "Your account has been restored!";
    static constexpr std::string_view savedText = "Progress has been saved!";
    static constexpr std::string_view notSignedInText =
        "You are not logged in, so nothing was saved to the cloud. Log in first to save your progress.";
    static constexpr std::string_view otherCloudCopyText =
        "This account's cloud save has not been restored or saved on this device yet, so automatic cloud saves "
        "are paused. Press Restore to load your cloud progress, or Save to keep this device's progress in the cloud.";
    static constexpr const char* cloudUidKey = "cloudUid";
    // Log warnings of failed service calls: the text, then the error.
    static constexpr std::string_view failedTask = "Failed to register task with ";
    static constexpr std::string_view failedRegistration = "Failed to register with ";

    template <class V>
    void fields(V& v) {
        v("ChoiceUI", ChoiceUI);
        v("RegesteryUI", RegesteryUI);
        v("LogInUI", LogInUI);
        v("loadingUI", loadingUI);
        v("ErrorUISettings", ErrorUISettings);
        v("ErrorTextField", ErrorTextField);
        v("PlayerName", PlayerName);
        v("playerN", playerN);
        v("playerC", playerC);
        v("saveButton", saveButton);
        v("initButton", initButton);
        v("LogOut", LogOut);
        v("forgotPassword", forgotPassword);
        v("emailField", emailField);
        v("passField", passField);
        v("Uname", Uname);
        v("EmailRege", EmailRege);
        v("Pass", Pass);
        v("PassConfirm", PassConfirm);
        v("LogInMessage", LogInMessage);
        v("WarningRegeText", WarningRegeText);
        v("successColor", successColor);
        v("FailedColor", FailedColor);
        v("Dcolor", Dcolor);
        v("Displayafterloadfor", Displayafterloadfor);
        v("CM2", CM2);
        v("m", m);
        v("supportAddress", supportAddress);
        v("cloudSaveAttempts", cloudSaveAttempts);
        v("cloudRetrySeconds", cloudRetrySeconds);
    }
    template <class M>
    static void methods(M& m) {
        m("InitSaveToServer", &Auth::InitSaveToServer);
        m("voluntarySave", &Auth::voluntarySave);
        m("RestorData", &Auth::RestorData);
        m("startDRestor", &Auth::startDRestor);
        m("LoginButton", &Auth::LoginButton);
        m("RegeButton", &Auth::RegeButton);
        m("CreateGuest", &Auth::CreateGuest);
        m("signout", &Auth::signout);
        m("clearFields", &Auth::clearFields);
        m("updatePlayerInfo", &Auth::updatePlayerInfo);
    }

    void Awake();
    void Start();

    void InitSaveToServer() override;
    void voluntarySave();
    void RestorData();
    void startDRestor() override;
    void LoginButton();
    void RegeButton();
    void CreateGuest();
    void signout();
    void clearFields();
    void updatePlayerInfo();
    void UpdateUsernameAuth(const std::string& name);

    Routine Login(std::string email, std::string password);
    Routine register_(std::string userName, std::string email, std::string password);
    Routine LoadUserData();
    Routine Drestore();

private:
    Routine dependencyCheck();
    void serviceSetUp();
    void AuthStateChanged();
    Routine CheckAutoLogIn();
    void autoLogIn();
    Routine initsaver();
    Routine automaticSave();
    void cloudSave();
    Routine retried(std::function<ServiceDone()> start);
    bool applyRestoredCopy(const nlohmann::json& node);
    bool cloudCopyIsOurs() const;
    void markCloudCopyOurs();

    // Shows the busy overlay until `task` (a local of the caller) is done.
    template <class T>
    Routine whileLoading(const ServiceTask<T>& task) {
        hud::show(loadingUI, true);
        co_await untilDone(task);
        hud::show(loadingUI, false);
    }
    void showMessage(std::string_view text);
    void setStatus(const Ref<Text>& field, std::string_view text, Color color);
    CloudNode userNode() const;

    bool otherCopyMessageShown_ = false;
};

}  // namespace tw
