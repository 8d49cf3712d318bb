/*
 * Drives the player's identity and cloud progress from the menu, with slow work running as
 * coroutines that wait on service tasks. Start-up checks the services, attaches to them and then
 * reloads a kept session; until that ends, the player may be treated as a guest. User mirrors the
 * service's current user, while ps::isGuest decides whether saves and restores are allowed, so
 * both are tested again after waits. Saves pass through the ownership mark in the preferences
 * before writing, and restores set that mark once the values are applied.
 */
#include "services/account/Auth.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/Hud.h"
#include "services/account/AccountServices.h"
#include "services/account/CloudSaveRecord.h"

#include <map>

namespace tw {

Ref<Auth> Auth::authInstance;

namespace {

using ps = player_stats;
using Kind = ServiceError::Kind;

std::string loginText(Kind kind) {
    static const std::map<Kind, std::string> texts = {
        {Kind::InvalidEmail, "Invalid Email"},       {Kind::WrongPassword, "Wrong Password"},
        {Kind::UserNotFound, "Account Does not Exist"}, {Kind::MissingEmail, "Missing Email"},
        {Kind::MissingPassword, "Missing Password"},
    };
    // Kinds without a text of their own, such as Network, get the general failure message.
    const auto it = texts.find(kind);
    return it == texts.end() ? "Login Failed!" : it->second;
}

std::string registrationText(Kind kind) {
    static const std::map<Kind, std::string> texts = {
        {Kind::EmailAlreadyInUse, "Email Already used"},
        {Kind::WeakPassword, "Try using Capital letters, numbers and symbols in your password"},
        {Kind::MissingEmail, "Missing Email"},
        {Kind::MissingPassword, "Missing Password"},
    };
    const auto it = texts.find(kind);
    return it == texts.end() ? "Registeration Failed!" : it->second;
}

// A missing node reads as null, and an object without keys counts the same. Anything else, even a
// value of an unexpected type, counts as data, so an automatic save does not overwrite it.
bool emptyNode(const nlohmann::json& node) { return node.is_null() || (node.is_object() && node.empty()); }

}  // namespace

void Auth::resetToDefaults() { authInstance = nullptr; }

// ---- Creation, first frame, service set-up ----

void Auth::Awake() {
    // The older controller goes together with its whole game object, and authInstance is moved to
    // this one below, so a reloaded menu does not leave two of them active.
    if (Auth* older = authInstance.get(); older && older != this) Object::Destroy(&older->gameObject());
    SceneManager::DontDestroyOnLoad(&gameObject());
    authInstance = this;
    hud::show(loadingUI, false);
    hud::show(ErrorUISettings, false);
}

void Auth::Start() {
    try {
        StartCoroutine(dependencyCheck());
        if (ps::isGuest) {
            updatePlayerInfo();
            return;
        }
        // The player starts as a guest when no session is known yet; CheckAutoLogIn clears the
        // flag later if a user turns up.
        if (!signedIn) {
            ps::isGuest = true;
            CreateGuest();
        }
        StartCoroutine(initsaver());
    } catch (const std::exception& error) {
        Log::info(std::string("account start-up: ") + error.what());
    }
}

Routine Auth::dependencyCheck() {
    AccountServices* services = AccountServices::attached();
    if (!services) {  // a run without account services (a tool, a test): nothing to check
        Log::info("No account service in this run");
        co_return;
    }
    // The task is a local of the coroutine, which keeps it alive across the wait. On failure
    // serviceSetUp is not reached, so Authh stays null and Login reports a network error instead
    // of calling it.
    const ServiceDone check = services->accounts().checkDependencies();
    co_await untilDone(check);
    if (check.failed()) {
        Log::error("Could not resolve all account dependencies: " + check.error().message);
        co_return;
    }
    serviceSetUp();
}

void Auth::serviceSetUp() {
    AccountServices& services = *AccountServices::attached();
    Log::info("Setting up the account service");
    Authh = &services.accounts();
    StartCoroutine(CheckAutoLogIn());
    DBreference = CloudNode(services.cloud());
    // The service keeps the listener and may outlive this object, for instance when a newer Auth
    // replaces it. The captured Ref is therefore tested before use, where a plain this could
    // dangle.
    Authh->onUserChanged([self = Ref<Auth>(this)] {
        if (self) self->AuthStateChanged();
    });
    // Registering only stores the listener in ApiAccountService, so a session that was already
    // open has to be picked up by this direct call.
    AuthStateChanged();
}

void Auth::AuthStateChanged() {
    const std::optional<AccountUser>& current = Authh->currentUser();
    // Nothing is done or logged when the user is the same, so repeated notifications and the
    // direct call from serviceSetUp do no harm.
    if (current == User) return;
    signedIn = current.has_value();
    if (!signedIn && User) Log::info("Signed out");
    User = current;
    if (signedIn) Log::info("Signed in with " + User->DisplayName);
}

// A kept session: reload it; one the service no longer knows leaves a guest.
Routine Auth::CheckAutoLogIn() {
    co_await endOfFrame();
    if (User) {
        const ServiceDone reload = Authh->reloadUser();
        co_await untilDone(reload);
        // The reload's own result is not examined: what counts is whether User survived the wait,
        // since AuthStateChanged may have cleared it. A reload that fails but leaves User set
        // still makes the player a signed-in one.
        if (User) ps::isGuest = false;
        updatePlayerInfo();
        autoLogIn();
    } else if (!ps::isGuest) {
        hud::show(ChoiceUI, true);
    }
}

void Auth::autoLogIn() {
    if (!User) hud::show(ChoiceUI, true);
}

// ---- Guest and player info ----

void Auth::CreateGuest() {
    ps::isGuest = true;
    const int number = Random::Range(0, 999999999);
    const int suffix = Random::Range(0, 10);
    // The suffix is drawn without regard to the size of m, so the index is checked first. With 4
    // entries, a draw of 2 appends m[2] and a draw of 7 appends nothing.
    ps::playerName = "Guest_" + std::to_string(number) + (suffix < static_cast<int>(m.size()) ? m[suffix] : "");
    if (PlayerName) PlayerName->text = *ps::playerName;
    if (saveButton) saveButton->interactable = false;
    hud::show(LogOut, false);
    hud::show(initButton, true);
}

void Auth::updatePlayerInfo() {
    // Only a signed-in player takes the account's display name; a guest keeps whatever playerName
    // already holds. The save and log-out controls then follow isGuest, and initButton is their
    // opposite.
    if (!ps::isGuest && User) ps::playerName = User->DisplayName;
    const std::string name = ps::playerName.value_or("");
    if (PlayerName) PlayerName->text = name;
    if (playerN) playerN->text = name;
    if (playerC) playerC->text = std::to_string(ps::Cupcakes);
    if (saveButton) saveButton->interactable = !ps::isGuest;
    hud::show(LogOut, !ps::isGuest);
    hud::show(initButton, ps::isGuest);
}

// ---- Cloud save ----

Routine Auth::initsaver() {
    co_await wait(0.65f);
    // Tested after the wait because Start may have set isGuest before the kept session was
    // reloaded. savedAfterUpdate keeps this start-up save from running again once it has been
    // issued.
    if (ps::isGuest || ps::savedAfterUpdate || !User) co_return;
    InitSaveToServer();
    ps::savedAfterUpdate = true;
}

void Auth::InitSaveToServer() {
    try {
        if (ps::isGuest || !User) return;
        StartCoroutine(automaticSave());
    } catch (const std::exception& error) {
        Log::warning(std::string(failedTask) + error.what());
    }
}

// An automatic save writes only over this data directory's own cloud copy,
// or over an empty one; otherwise it waits for the player's choice.
Routine Auth::automaticSave() {
    // When the mark already names this uid, the cloud copy is not read at all and the save goes
    // straight out.
    if (!cloudCopyIsOurs()) {
        const ServiceTask<nlohmann::json> read = userNode().GetValueAsync();
        co_await untilDone(read);
        // A failed read says nothing about what the cloud holds, so the save is dropped rather
        // than risk replacing progress.
        if (read.failed()) {
            Log::warning(std::string(failedTask) + read.error().message);
            co_return;
        }
        if (!emptyNode(read.result())) {
            // The flag limits the message to one showing per Auth object, although later automatic
            // saves keep being held back.
            if (!otherCopyMessageShown_) showMessage(otherCloudCopyText);
            otherCopyMessageShown_ = true;
            co_return;
        }
        markCloudCopyOurs();
    }
    cloudSave();
}

void Auth::voluntarySave() {
    if (ps::isGuest || !User) {
        showMessage(notSignedInText);
        return;
    }
    // Pressing Save is the player's decision to replace the cloud copy, so the mark is set without
    // reading the cloud first. Later automatic saves for this uid then pass cloudCopyIsOurs.
    markCloudCopyOurs();
    cloudSave();
    showMessage(savedText);
}

// Shown, issued, hidden: the writes finish in the background.
void Auth::cloudSave() {
    hud::show(loadingUI, true);
    const std::string name = ps::playerName.value_or("");
    UpdateUsernameAuth(name);
    const nlohmann::json record = CloudSaveRecord::fromPlayerState(name);
    const CloudNode node = userNode();
    // Node and record are captured by value, so each retry sends the state as it was when the save
    // was issued, even if the player has since earned more or signed out.
    StartCoroutine(retried([node, record] { return node.UpdateChildrenAsync(record); }));
    hud::show(loadingUI, false);
}

void Auth::UpdateUsernameAuth(const std::string& name) {
    AccountService* accounts = Authh;
    StartCoroutine(retried([accounts, name] { return accounts->updateDisplayName(name); }));
}

Routine Auth::retried(std::function<ServiceDone()> start) {
    for (int attempt = 1;; ++attempt) {
        // A settled task cannot be run again, so start issues a fresh request on each attempt.
        const ServiceDone task = start();
        co_await untilDone(task);
        if (!task.failed()) co_return;
        // Only network failures are worth repeating. With cloudSaveAttempts at 3, attempts 1 and 2
        // may be followed by a wait and another try, and attempt 3 ends the loop.
        const bool again = task.error().kind == Kind::Network && attempt < cloudSaveAttempts;
        Log::warning(std::string(failedTask) + task.error().message + (again ? " (retrying)" : ""));
        if (!again) co_return;
        co_await wait(cloudRetrySeconds);
    }
}

bool Auth::cloudCopyIsOurs() const {
    Preferences* preferences = Ssystem::preferences();
    // False without a user or without preferences, which sends automaticSave down the careful path
    // that reads the cloud first.
    return User && preferences && preferences->getString(cloudUidKey) == User->UserId;
}

void Auth::markCloudCopyOurs() {
    if (Preferences* preferences = Ssystem::preferences(); preferences && User)
        preferences->setString(cloudUidKey, User->UserId);
}

// Without a user the last key is empty, a path that ApiCloudDatabase refuses without sending a
// request.
CloudNode Auth::userNode() const { return DBreference.Child("users").Child(User ? User->UserId : ""); }

// ---- Restore ----

void Auth::RestorData() {
    if (ps::isGuest) {
        showMessage(guestRestoreText);
        return;
    }
    // The count from before this press decides: 0, 1 and 2 load at once, and from 3 on the
    // rewarded ad comes first. The ad's controller then continues through startDRestor.
    const int before = ps::restoreCount++;
    if (before < 3) {
        StartCoroutine(LoadUserData());
    } else if (CM2) {
        CM2->PlayRewardedAd_();
    } else {
        Log::warning("no restore-ad controller on CM2");
    }
    updatePlayerInfo();
    Ssystem::saveLocally();
}

void Auth::startDRestor() { StartCoroutine(Drestore()); }

Routine Auth::Drestore() {
    hud::show(loadingUI, true);
    // The upper bound grows with the count: the fourth counted restore has restoreCount 4, so the
    // wait lies between 1.2 and 3.0 seconds.
    co_await wait(Random::Range(1.2f, 1.0f + 0.5f * static_cast<float>(ps::restoreCount)));
    hud::show(loadingUI, false);
    co_await LoadUserData();
}

Routine Auth::LoadUserData() {
    hud::show(loadingUI, true);
    co_await wait(0.75f);
    // Without a user or an attached database this yields an already failed task, so the code below
    // handles both cases as it handles a failed read.
    const ServiceTask<nlohmann::json> read =
        User && DBreference ? userNode().GetValueAsync()
                            : ServiceTask<nlohmann::json>::failedWith(ServiceError::unauthorized("no user is signed in"));
    co_await untilDone(read);
    hud::show(loadingUI, false);
    if (read.failed()) {
        // Gives back the count RestorData took, so a failed read does not bring the player closer
        // to the ad.
        --ps::restoreCount;
        showMessage(restoreFailedText);
        Log::warning(std::string(failedTask) + read.error().message);
        co_return;
    }
    if (emptyNode(read.result()) || !applyRestoredCopy(read.result())) {
        showMessage(std::string(noDataText) + supportAddress + " ");
        co_return;
    }
    // applyRestoredCopy leaves the overlay up on success, and it stays visible through this pause
    // until the next line hides it.
    co_await wait(0.75f);
    hud::show(loadingUI, false);
    showMessage(restoredText);
}

// The full set, else the reduced one; then the restored state is this data
// directory's own (saved locally, and its cloud copy is now ours).
bool Auth::applyRestoredCopy(const nlohmann::json& node) {
    hud::show(loadingUI, true);
    // A failed full attempt changes no field, so the reduced attempt starts from untouched state.
    // It accepts a copy that lacks, say, purchasedImgOfCake.
    if (!CloudSaveRecord::restore(node, true) && !CloudSaveRecord::restore(node, false)) {
        Log::warning("the cloud copy of " + User->UserId + " has no usable values");
        hud::show(loadingUI, false);
        return false;
    }
    updatePlayerInfo();
    markCloudCopyOurs();
    Ssystem::saveLocally();
    return true;
}

// ---- Log-in, registration, sign-out ----

void Auth::LoginButton() {
    StartCoroutine(Login(emailField ? emailField->text() : "", passField ? passField->text() : ""));
}

Routine Auth::Login(std::string email, std::string password) {
    const ServiceTask<AccountUser> task =
        Authh ? Authh->signIn(email, password)
              : ServiceTask<AccountUser>::failedWith(ServiceError::network("no account service in this run"));
    // whileLoading keeps only a reference to the task, which is why it must be a local that
    // outlives the await.
    co_await whileLoading(task);
    if (task.failed()) {
        Log::warning(std::string(failedTask) + task.error().message);
        setStatus(LogInMessage, loginText(task.error().kind), FailedColor);
        if (task.error().kind == Kind::WrongPassword && forgotPassword) forgotPassword->color = successColor;
        co_return;
    }
    User = task.result();
    Log::info("User signed in successfully: " + User->DisplayName + " (" + User->Email + ")");
    setStatus(LogInMessage, "Logged in Succesfully", successColor);
    co_await wait(Displayafterloadfor);
    ps::isGuest = false;
    hud::show(ChoiceUI, false);
    hud::show(RegesteryUI, false);
    hud::show(LogInUI, false);
    // User is tested again because a sign-out during the pause above may have cleared it.
    ps::playerName = User ? User->DisplayName : "";
    updatePlayerInfo();
}

void Auth::RegeButton() {
    StartCoroutine(register_(Uname ? Uname->text() : "", EmailRege ? EmailRege->text() : "",
                             Pass ? Pass->text() : ""));
}

Routine Auth::register_(std::string userName, std::string email, std::string password) {
    if (userName.empty()) {
        setStatus(WarningRegeText, "Missing User Name", FailedColor);
        co_return;
    }
    if ((Pass ? Pass->text() : "") != (PassConfirm ? PassConfirm->text() : "")) {
        setStatus(WarningRegeText, "Password does not match!", FailedColor);
        co_return;
    }
    const ServiceTask<AccountUser> created =
        Authh ? Authh->createUser(email, password)
              : ServiceTask<AccountUser>::failedWith(ServiceError::network("no account service in this run"));
    co_await whileLoading(created);
    if (created.failed()) {
        Log::warning(std::string(failedRegistration) + created.error().message);
        setStatus(WarningRegeText, registrationText(created.error().kind), FailedColor);
        co_return;
    }
    User = created.result();
    // Authh cannot be null here: without it, created would have failed above. The account exists
    // from this point on, even if setting the name fails.
    const ServiceDone named = Authh->updateDisplayName(userName);
    co_await whileLoading(named);
    if (named.failed()) {
        Log::warning(std::string(failedTask) + named.error().message);
        setStatus(WarningRegeText, "User name Set Failed", FailedColor);
    } else {
        setStatus(WarningRegeText, "Successfully registered, Please log in to continue", successColor);
    }
}

void Auth::signout() {
    clearFields();
    if (Authh) Authh->signOut();
    // Must come before updatePlayerInfo, which hides the log-out control and disables saving
    // according to this flag.
    ps::isGuest = true;
    updatePlayerInfo();
    Ssystem::saveLocally();
}

void Auth::clearFields() {
    for (const Ref<InputField>& field : {emailField, passField, Uname, EmailRege, Pass, PassConfirm})
        if (field) field->setText("");
    setStatus(WarningRegeText, WarningRegeTextMessage, Dcolor);
    setStatus(LogInMessage, loginMessageText, Dcolor);
    if (forgotPassword) forgotPassword->color = Dcolor;
}

// ---- Widgets ----

void Auth::showMessage(std::string_view text) {
    if (ErrorTextField) ErrorTextField->text = std::string(text);
    hud::show(ErrorUISettings, true);
}

void Auth::setStatus(const Ref<Text>& field, std::string_view text, Color color) {
    if (!field) return;
    field->text = std::string(text);
    field->color = color;
}

}  // namespace tw
