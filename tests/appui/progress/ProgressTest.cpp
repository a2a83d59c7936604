/*
 * Tests the windows and the manager for saving, restoring and importing progress, along with the
 * email form. The fixture swaps the ProgressHooks for recorders that append one line per request
 * to a shared list, so a test acts on a window or the manager and then compares that list. No
 * popup manager or mail composer is involved. The address check is a static function and is tested
 * on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/server/ServerTestSupport.h"
#include "appui/progress/ProgressHooks.h"
#include "appui/progress/ProgressWindows.h"
#include "appui/progress/SaveGameManager.h"
#include "engine/core/Events.h"

namespace zentorra {
namespace {

// Records what the windows asked of the popup manager, the mail composer and the goals.
class ProgressTest : public testing::ServerFixture {
protected:
    // The hooks are shared by the whole process and these lambdas hold this fixture's address, so
    // the destructor has to replace them before the list they write to is gone.
    ProgressTest() {
        ProgressHooks& hooks = ProgressHooks::Current();
        hooks.queueWindow = [this](std::string_view type, int priority) {
            // A queued window is recorded as its type and priority, for example
            // "SaveProgressPopUp@100".
            asked.push_back(std::string(type) + "@" + std::to_string(priority));
        };
        hooks.showErrorPopup = [this](std::string_view title, std::string_view message) {
            asked.push_back("error " + std::string(title) + " / " + std::string(message));
        };
        hooks.sendMail = [this](std::string_view subject, std::string_view body) {
            asked.push_back("mail " + std::string(subject) + " / " + std::string(body));
        };
        hooks.sendGoalEvent = [this](std::string_view action) {
            asked.push_back("goal " + std::string(action));
        };
        // Two keys answer with templates to be filled in. Any other key gives its fallback, or the
        // key itself when the fallback is empty, so labels in the checks below can read like keys.
        hooks.localize = [](std::string_view key, std::string_view fallback) {
            if (key == "save_progress_mail_subject") return std::string("Save {0}");
            if (key == "save_progress_mail_body") return std::string("id {0} code {1} {x}");
            return std::string(fallback.empty() ? key : fallback);
        };
    }
    ~ProgressTest() override { ProgressHooks::Current() = ProgressHooks::Logging(); }

    // Names the object after its window type, as a caller would otherwise have to spell it out.
    // The window stays owned by the world; the reference is for the test's use.
    template <class Window>
    Window& Open() {
        return world.Spawn<Window>(std::string(engine::TypeName<Window>()));
    }

    std::vector<std::string> asked;
};

TEST_F(ProgressTest, TheAdviceComesFourSecondsAfterReachingLevelThirty) {
    // Level 30 comes last and has to match exactly: 29 and 31 are tried first, and the single
    // entry at the end shows that neither queued a window of its own.
    for (const int level : {29, 31, 30}) {
        player().level = level;
        SaveGameManager::Instance()->showSaveProgressAdvice();
    }
    // The two runs stop at 3.9 and 4.1 seconds, on either side of the four-second delay.
    world.RunFor(3.9);
    EXPECT_TRUE(asked.empty());
    world.RunFor(0.2);
    EXPECT_EQ(asked, (std::vector<std::string>{"SaveProgressPopUp@100"}));
}

TEST_F(ProgressTest, ASuccessfulImportLeadsToTheNewCodes) {
    // Registering twice must not answer twice: one import response has to queue one popup.
    SaveGameManager::Instance()->AddObserverImport();
    SaveGameManager::Instance()->AddObserverImport();
    server().OnImportProgressResponse(testing::ServerFixture::Reply(
        R"({"success":true,"user":{"support":"9-9","link_code":"111111","level":1}})"));
    EXPECT_EQ(asked, (std::vector<std::string>{"SuccessProgressPopup@128"})) << "observed once";
    // The OK button both queues the codes window and marks the information as new.
    Open<SuccessProgressPopup>().onClickOK();
    EXPECT_EQ(asked.back(), "SaveProgressPopUp@10");
    EXPECT_TRUE(SaveGameManager::Instance()->showsNewInformation());

    auto& codes = Open<SaveProgressPopUp>();
    // The flag puts the new_lower word before each of the two lines; passing false writes the same
    // codes without it.
    codes.updateProgressInformation(true);
    EXPECT_EQ(codes.linkCodeInfoLabel, "new_lower support_id: 9-9\nnew_lower link_code: 111111");
    codes.updateProgressInformation(false);
    EXPECT_EQ(codes.linkCodeInfoLabel, "support_id: 9-9\nlink_code: 111111");
}

TEST_F(ProgressTest, OfflineTheWindowsShowTheConnectionErrorAndClose) {
    // Both windows close themselves while opening, since their state is read before any frame is
    // stepped. Each adds its own error, hence two equal entries.
    auto& restore = Open<RestoreProgressPopUp>();
    auto& save = Open<SaveProgressPopUp>();
    EXPECT_FALSE(restore.gameObject().ActiveSelf());
    EXPECT_FALSE(save.gameObject().ActiveSelf());
    EXPECT_EQ(asked, std::vector<std::string>(2, "error connection_failed / connected_internet"));
}

TEST_F(ProgressTest, TheMailCarriesTheCodesAndTheLogDoesNot) {
    player().support = "1234-5678-9100";
    player().linkCode = "654321";
    Open<SaveProgressPopUp>();  // its send button's event reaches it through the dispatcher
    // Capturing starts after the window is open, so the messages searched below are those of the
    // send event.
    engine::log::Capture log;
    engine::Events()->DispatchGlobal("sendSaveProgressInfo");
    // {0} and {1} are replaced by position, while a brace group that is not a number, {x}, is left
    // as it stands.
    EXPECT_EQ(asked.back(), "mail Save Blackjack / id 1234-5678-9100 code 654321 {x}");
    EXPECT_TRUE(log.Contains("SaveProgressPopUp : sendSaveProgressInfo Save Blackjack"));
    // The log may name the mail's subject, but the link code must appear in no message, whatever
    // wording is used.
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.text.find("654321"), std::string::npos) << message.text;
    }
}

TEST_F(ProgressTest, AValidAddressIsKeptSavedAndReported) {
    auto& window = Open<EmailCollectionPopUp>();
    EXPECT_EQ(window.emailInputLabel, "Email Address");
    window.OnEmailLabelInput("not an address");
    // A refused address shows the error and leaves the window open for another try. It also sends
    // no goal, as the single entry at the end confirms.
    window.OnClickUpdateMail();
    EXPECT_TRUE(window.errorShown);
    EXPECT_TRUE(window.gameObject().ActiveSelf());

    // The trailing newline is dropped before the address is stored, and the letters' case is kept.
    // Typing alone clears the error, before the button is pressed again.
    window.OnEmailLabelInput("Someone@Example.com\n");
    EXPECT_FALSE(window.errorShown);
    window.OnClickUpdateMail();
    // The address has to reach both the player record and the preferences.
    EXPECT_EQ(player().Email(), "Someone@Example.com");
    EXPECT_EQ(prefs().GetString("player_email", ""), "Someone@Example.com");
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(asked, (std::vector<std::string>{"goal goal_subscribe_by_email"}));
}

// Each case probes one rule: a dot is needed in the domain, dots may not lead, trail or double,
// and a domain label may not begin or end with a hyphen. An underscore is fine before the @ but
// not after it, and non-ASCII bytes are refused. A single newline at the end is tolerated, two are
// not.
TEST(EmailCheck, TheAddressGrammar) {
    struct Case {
        const char* email;
        bool valid;
    };
    const Case cases[] = {
        {"someone@example.com", true},
        {"Some.One@Example.COM", true},
        {"a!#$%&'*+/=?^_`{|}~-b@x.y", true},
        {"first.last@sub.domain-name.org", true},
        {"a@b.c\n", true},
        {"a@b.c\n\n", false},
        {"someone@localhost", false},
        {"two..dots@example.com", false},
        {".lead@example.com", false},
        {"trail.@example.com", false},
        {"a@-bad.com", false},
        {"a@bad-.com", false},
        {"a@example..com", false},
        {"a@@example.com", false},
        {"@example.com", false},
        {"a@", false},
        {"", false},
        {"spa ce@example.com", false},
        {"a@exa_mple.com", false},
        {"\xc3\xa9@example.com", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmailCollectionPopUp::isValidEmail(c.email), c.valid) << c.email;
    }
}

}  // namespace
}  // namespace zentorra
