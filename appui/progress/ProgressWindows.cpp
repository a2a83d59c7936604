/*
 * Implements the behaviour of the windows that show, mail and restore a player's progress codes
 * and collect an e-mail address. Awake subscribes a window to its button's event and OnDestroy
 * unsubscribes it, while OnEnable prepares the state each time the window opens. Typed text
 * arrives through the On...Input methods and is checked only when the button's event comes.
 * Player, server, save manager and dispatcher are looked up at each use and may be null, in which
 * case that step is skipped or the action ends early.
 */
#include "appui/progress/ProgressWindows.h"

#include <algorithm>
#include <vector>

#include "app/App.h"
#include "app/core/TextFormat.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/server/ServerHandler.h"
#include "appui/progress/ProgressHooks.h"
#include "appui/progress/SaveGameManager.h"
#include "engine/core/Events.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

constexpr int kListenerPriority = 1;

void ShowConnectionError() {
    ProgressHooks::Current().showErrorPopup(Localize("connection_failed"),
                                            Localize("connected_internet"));
}

void RequestSync() {
    if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
}

void Close(engine::Behaviour& window) {
    window.gameObject().SetActive(false);
}

// Registers a member function as a listener owned by the window. The handler keeps a plain
// reference to the window, so a class that calls this must also call StopListening before it is
// destroyed.
template <class Window>
void Listen(Window& window, const char* event, void (Window::*method)()) {
    if (engine::EventDispatcher* events = engine::Events()) {
        events->AddListener(engine::Ref<engine::Object>(&window), event, {},
                            engine::EventHandler::Plain([&window, method] { (window.*method)(); }),
                            kListenerPriority);
    }
}

void StopListening(engine::Behaviour& window) {
    if (engine::EventDispatcher* events = engine::Events()) events->RemoveListeners(window);
}

// Plain ASCII ranges, so the result does not depend on the locale and bytes of accented letters
// are refused.
bool IsAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsLocalCharacter(char c) {
    static constexpr std::string_view kSymbols = "!#$%&'*+/=?^_`{|}~-";
    return IsAlnum(c) || kSymbols.find(c) != kSymbols.npos;
}

// Non-empty runs separated by single dots, each character accepted by `allowed`.
template <class Allowed>
std::vector<std::string_view> DotRuns(std::string_view text, Allowed allowed) {
    std::vector<std::string_view> runs;
    std::size_t start = 0;
    // Runs one step past the last character so that the end closes the final run just as a dot
    // does. For "a.bc" the dot at 1 yields "a", and the end at 4 yields "bc".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            // A leading, trailing or doubled dot makes an empty run and voids the whole text, as
            // does an empty text. An empty result therefore means refused, and a returned run is
            // never empty. The runs are views into the caller's text.
            if (i == start) return {};
            runs.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (!allowed(text[i])) {
            return {};
        }
    }
    return runs;
}

std::string_view WithoutTrailingLineBreak(std::string_view email) {
    // Removes one line feed at most; a carriage return before it stays and fails the character
    // checks.
    if (!email.empty() && email.back() == '\n') email.remove_suffix(1);
    return email;
}

}  // namespace

// No requester counts as offline.
bool CanGoOnline() {
    const net::JsonApiRequester* requester = App::ApiRequester();
    return requester != nullptr && requester->Reachable();
}

void SaveProgressPopUp::Awake() {
    Listen(*this, "sendSaveProgressInfo", &SaveProgressPopUp::sendSaveProgressInfo);
}

void SaveProgressPopUp::OnDestroy() {
    StopListening(*this);
}

void SaveProgressPopUp::OnEnable() {
    // The window closes itself again when offline, before any codes are put on the label.
    if (!CanGoOnline()) {
        ShowConnectionError();
        Close(*this);
        return;
    }
    RequestSync();
    const SaveGameManager* manager = SaveGameManager::Instance();
    // Without a manager the codes are shown as not new.
    updateProgressInformation(manager != nullptr && manager->showsNewInformation());
}

void SaveProgressPopUp::updateProgressInformation(bool isNewInformation) {
    const Player* player = App::Player();
    // Without a player the label keeps its previous text.
    if (player == nullptr) return;
    const std::string prefix = isNewInformation ? Localize("new_lower") + " " : std::string();
    // The prefix goes before both captions, so new codes read as "new" on the support id line and
    // on the link code line alike.
    linkCodeInfoLabel = prefix + Localize("support_id") + ": " + player->support + "\n" + prefix +
                        Localize("link_code") + ": " + player->linkCode;
}

void SaveProgressPopUp::sendSaveProgressInfo() {
    const Player* player = App::Player();
    const ApplicationConfig* config = App::Config();
    if (player == nullptr) return;
    const std::string subject = FormatIndexed(Localize("save_progress_mail_subject"),
                                              {config != nullptr ? config->gameName : ""});
    const std::string body =
        FormatIndexed(Localize("save_progress_mail_body"), {player->support, player->linkCode});
    // Only the subject is logged, because the body carries the support id and the link code.
    engine::log::Info("SaveProgressPopUp : sendSaveProgressInfo " + subject);
    ProgressHooks::Current().sendMail(subject, body);
}

void RestoreProgressPopUp::Awake() {
    Listen(*this, "sendRestoreProgressInfo", &RestoreProgressPopUp::sendRecoverRequest);
}

void RestoreProgressPopUp::OnDestroy() {
    StopListening(*this);
}

void RestoreProgressPopUp::OnEnable() {
    const Player* player = App::Player();
    if (!CanGoOnline() || player == nullptr) {
        ShowConnectionError();
        Close(*this);
        return;
    }
    if (Player::IsUnsyncedId(player->id)) {
        // The record must have its server id before another one's progress can be moved to it.
        ShowConnectionError();
        Close(*this);
        RequestSync();
        return;
    }
    // The window object is reused after closing, so input and error from the last opening are
    // cleared here.
    supportId.clear();
    linkCode.clear();
    errorShown = false;
    supportIdLabel = Localize("support_id") + " (ex. 1234-5678-9100)";
    linkCodeLabel = Localize("link_code");
    ProgressHooks::Current().blockSpins(true);
    // Set only once spins are really blocked. The early returns above leave it false, so closing
    // from there does not lift a block this window never placed.
    blocking_ = true;
}

void RestoreProgressPopUp::OnDisable() {
    // Makes the unblocking happen once for each block, however the window came to be disabled.
    if (!blocking_) return;
    blocking_ = false;
    ProgressHooks::Current().blockSpins(false);
}

void RestoreProgressPopUp::OnSupportIdInput(const std::string& input) {
    // Typing in either field takes the old error away; the new text is not judged until the button
    // is pressed.
    errorShown = false;
    supportId = input;
}

void RestoreProgressPopUp::OnLinkCodeInput(const std::string& input) {
    errorShown = false;
    linkCode = input;
}

void RestoreProgressPopUp::ShowError(std::string text) {
    errorMessage = std::move(text);
    errorShown = true;
}

// Checks for missing input first, then for the dash, so the player sees the more basic error. An
// error keeps the window open with the typed text intact.
void RestoreProgressPopUp::sendRecoverRequest() {
    if (supportId.empty() || linkCode.empty()) {
        ShowError(Localize("invalid_code", "Invalid Support Id or Link Code"));
        return;
    }
    // One dash anywhere is enough: "123456789100" is stopped here, while "1234-5678" goes on to
    // the server.
    if (supportId.find('-') == std::string::npos) {
        ShowError(Localize("invalid_support_id_dash",
                           "Invalid Support Id, add dashes eg. 1234-5678-9100"));
        return;
    }
    // The observer is added before the request goes out, so that it is in place whenever the
    // import's result comes.
    if (SaveGameManager* manager = SaveGameManager::Instance()) manager->AddObserverImport();
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->importProgress(supportId, linkCode);
    }
    // Closes without waiting for the result, which also lifts the spin block through OnDisable.
    Close(*this);
}

void SuccessProgressPopup::onClickOK() {
    if (SaveGameManager* manager = SaveGameManager::Instance()) manager->showNewProgressInfo();
}

void EmailCollectionPopUp::Awake() {
    Listen(*this, "OnClickUpdateMail", &EmailCollectionPopUp::OnClickUpdateMail);
}

void EmailCollectionPopUp::OnDestroy() {
    StopListening(*this);
}

void EmailCollectionPopUp::OnEnable() {
    // userEmail is left as it was, so an address typed earlier is still there on reopening.
    errorShown = false;
    emailInputLabel = Localize("add_email_address", "Email Address");
}

void EmailCollectionPopUp::OnEmailLabelInput(const std::string& input) {
    userEmail = input;
    errorShown = false;
}

// Works offline too: the address is set and SaveState runs before the window closes, and only the
// sync request depends on a connection. Setting the address must come before SaveState, or the
// saved state would lack it.
void EmailCollectionPopUp::OnClickUpdateMail() {
    if (userEmail.empty() || !isValidEmail(userEmail)) {
        errorShown = true;
        return;
    }
    Player* player = App::Player();
    if (player == nullptr) return;
    // The tolerated line break is not part of the address the server gets.
    player->Email(std::string(WithoutTrailingLineBreak(userEmail)));
    player->SaveState();
    Close(*this);
    ProgressHooks::Current().sendGoalEvent("goal_subscribe_by_email");
    if (CanGoOnline()) RequestSync();
}

bool EmailCollectionPopUp::isValidEmail(std::string_view email) {
    email = WithoutTrailingLineBreak(email);
    const auto at = email.find('@');
    if (at == std::string_view::npos) return false;
    if (DotRuns(email.substr(0, at), IsLocalCharacter).empty()) return false;
    const auto labels =
        DotRuns(email.substr(at + 1), [](char c) { return IsAlnum(c) || c == '-'; });
    if (labels.size() < 2) return false;
    // Hyphens may stand only inside a label: "my-site.com" passes and "-site.com" does not.
    // front() and back() need no check, as DotRuns returns no empty run.
    return std::all_of(labels.begin(), labels.end(), [](std::string_view label) {
        return IsAlnum(label.front()) && IsAlnum(label.back());
    });
}

}  // namespace zentorra
