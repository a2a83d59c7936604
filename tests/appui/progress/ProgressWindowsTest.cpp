/*
 * Runs the save, restore and e-mail windows inside a whole app: the fixture builds a lobby scene
 * whose requests go to a loopback server, then replaces the mail and goal hooks with recorders. A
 * test queues a window by its class name, steps frames until it is up, and works it with taps and
 * typed text at the places where its parts lie on the screen. Results are read back from the
 * labels, the draw list, the player, the server's request log and the recorded hook calls. Replies
 * arrive only while frames are stepped, so a test that waits for one notes the request count first
 * and settles on a higher one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "appui/progress/BadRestoreCodes.h"
#include "appui/progress/ProgressHooks.h"
#include "appui/progress/ProgressWindows.h"
#include "appui/progress/SaveGameManager.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"
#include "slots/screen/SlotsEngine.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/ErrorPopup.h"
#include "ui/Monolith.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::UIInput;
using testsupport::ServerReply;

// The blackjack app against the loopback game server, with its persistent root and the real
// window templates; the mail composer and the daily goals are recorded.
class ProgressWindowsTest : public testing::AppFixture {
protected:
    // The order matters: templates and scene are registered before the scene is loaded, start-up
    // traffic is waited out, and only then are the hooks replaced and the player's codes set. A
    // failed wait in Settle leaves only Settle, so the rest of the constructor still runs.
    ProgressWindowsTest() {
        engine::log::SetEcho(false);
        RegisterWindowTemplates();
        // The scene builder keeps its own copy of the address and so needs nothing from the
        // fixture when the scene manager runs it.
        const std::string url = server.Url();
        engine::SceneManager::RegisterScene("Lobby", [url] {
            auto& object = GameObject::Create("App");
            auto& player = object.AddComponent<Player>();
            auto& app = object.AddComponent<BlackjackApp>();
            app.playerData = &player;
            // The settings are loaded as they are and only the server address is exchanged, which
            // sends the app's requests to the loopback server.
            auto config = std::make_shared<ApplicationConfig>(ApplicationConfig::Load());
            config->ProductionServerURL = url;
            app.appConfig = config;
            Monolith::Instance();
        });
        engine::SceneManager::LoadScene("Lobby");
        // Start-up has to bring at least two API requests. Waiting for them here keeps them out of
        // the counts that the tests take later.
        Settle(2);
        // The table's goals component connects its own goal hook when it is set up: the
        // recorders go in after it, however long the set-up takes.
        EXPECT_TRUE(testsupport::StepUntil(world, [] { return App::ComponentsSetUp(); }));
        ProgressHooks& hooks = ProgressHooks::Current();
        // Both recorders hold the fixture's address, so they must not stay installed after it is
        // gone; the destructor puts other hooks in their place.
        hooks.sendMail = [this](std::string_view subject, std::string_view body) {
            asked.push_back("mail " + std::string(subject) + " / " + std::string(body));
        };
        hooks.sendGoalEvent = [this](std::string_view action) {
            asked.push_back("goal " + std::string(action));
        };
        // Fixed codes, which the save window has to show and which differ from those that the
        // import answers with.
        player().support = "1234-5678-9100";
        player().linkCode = "654321";
    }
    // Runs before the members are destroyed: the transfers finish while the server still exists,
    // and the recorders are taken out while the list they write to is still there.
    ~ProgressWindowsTest() override {
        testsupport::DrainTransfers(world);
        ProgressHooks::Current() = ProgressHooks::Logging();
        engine::log::SetEcho(true);
    }

    // Steps until the server has had `count` requests and nothing is in flight.
    // The server's API requests; the share picture the social component fetches from the
    // server's own address is none of them.
    std::size_t ApiRequestCount() const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(),
                          [](const auto& request) { return request.path.starts_with("/api/"); }));
    }
    // The count is a total since the server started, not a number of further requests. A caller
    // therefore takes ApiRequestCount() before its action and passes that plus one. The three
    // frames at the end give the app time to act on the replies.
    void Settle(std::size_t count) {
        ASSERT_TRUE(testsupport::StepUntil(world, [&] { return ApiRequestCount() >= count; }));
        testsupport::DrainTransfers(world);
        world.StepFrames(3);
    }

    // Queued by class, as the save and restore logic and the daily goals do.
    static void Queue(std::string_view type, int priority) {
        ProgressHooks::Current().queueWindow(type, priority);
    }
    // Finds closed windows as well as open ones, which lets a test ask for ActiveSelf() after a
    // close. The window must have been queued before.
    static GameObject& Window(std::string_view type) {
        GameObject* window = ConnectionlessPopupManager::GetWindowByName(type);
        EXPECT_NE(window, nullptr) << type;
        return *window;
    }
    // Follows a slash-separated path of child names down from the window, one name per round.
    // "SendButton/Background" finds SendButton first and then its Background; an empty path gives
    // the window itself.
    static GameObject& Part(std::string_view type, std::string_view path) {
        GameObject* found = &Window(type);
        std::string_view rest = path;
        while (found != nullptr && !rest.empty()) {
            const auto slash = rest.find('/');
            found = found->FindChild(std::string(rest.substr(0, slash)));
            // Without a further slash the whole rest was the last name, so the rest becomes empty
            // and the loop ends.
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        EXPECT_NE(found, nullptr) << type << " " << path;
        return *found;
    }
    // The path must lead to an object that carries a label itself; a label on one of its children
    // is not looked for.
    static std::string Text(std::string_view type, std::string_view path) {
        return Part(type, path).GetComponent<engine::ui::UILabel>()->text();
    }
    // A tap at the object's place on the screen, then a few frames.
    void Tap(std::string_view type, std::string_view path) {
        GameObject& target = Part(type, path);
        // The position is in the world of the interface, while the tap needs window coordinates,
        // so it goes through the camera that shows this object. The tap thus takes the way of a
        // real one and depends on the layout.
        const engine::ui::Vec3 at = engine::ui::Transform::PositionOf(target);
        const auto* camera = engine::ui::UICamera::ForObject(target);
        ASSERT_NE(camera, nullptr);
        UIInput::Tap(camera->WorldToWindow({at.x, at.y}));
        world.StepFrames(2);
    }
    // The tap gives the field the focus, and the text then goes in as key input. It is added to
    // what the field already holds, so a test that wants a fresh value has to delete the old one
    // first.
    void Type(std::string_view type, std::string_view field, const std::string& text) {
        Tap(type, std::string(field) + "/Background");
        UIInput::TypeText(text);
        world.StepFrames(1);
    }
    static const engine::ui::UIInputField& Field(std::string_view type, std::string_view field) {
        return *Part(type, std::string(field) + "/Background")
                    .GetComponent<engine::ui::UIInputField>();
    }

    // The lines of text the frame draws.
    static std::vector<std::string> DrawnLines() {
        engine::render::DrawList list;
        engine::ui::FillDrawList(list);
        std::vector<std::string> lines;
        for (const auto& command : list.commands) {
            const auto* text = std::get_if<engine::render::Text>(&command);
            if (text == nullptr) continue;
            for (const auto& line : text->lines) {
                std::string printed;
                for (const auto& run : line.runs) printed += run.text;
                lines.push_back(printed);
            }
        }
        return lines;
    }

    Player& player() { return *App::Player(); }

    // Declared first, so it is running before the constructor body asks for its address and is the
    // last of these members to be destroyed.
    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    // The hook calls in the order they came, each beginning with "mail " or "goal ".
    std::vector<std::string> asked;
};

TEST_F(ProgressWindowsTest, TheSaveWindowShowsTheCodesAndMailsThem) {
    // Taken before the window is queued, because opening it already sends the request that is
    // waited for below.
    const std::size_t before = ApiRequestCount();
    Queue("SaveProgressPopUp", SaveGameManager::kAdvicePriority);
    world.StepFrames(3);
    ASSERT_TRUE(Window("SaveProgressPopUp").ActiveInHierarchy());
    EXPECT_EQ(Text("SaveProgressPopUp", "Title"), "Save Progress");
    EXPECT_EQ(Text("SaveProgressPopUp", "LinkCodeInfo"),
              "support_id: 1234-5678-9100\nlink_code: 654321");
    Settle(before + 1);  // opening it syncs
    // The two codes are one label with a line break in it, but they are drawn as two lines and so
    // are looked for separately.
    const auto drawn = DrawnLines();
    for (const char* line :
         {"Save Progress", "support_id: 1234-5678-9100", "link_code: 654321", "Send", "X"}) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    }

    Tap("SaveProgressPopUp", "SendButton/Background");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].starts_with("mail save_progress_mail_subject")) << asked[0];
    Tap("SaveProgressPopUp", "CloseButton/Background");
    EXPECT_FALSE(Window("SaveProgressPopUp").ActiveSelf());
}

TEST_F(ProgressWindowsTest, TypedCodesReachTheImportAndTheNewCodesFollow) {
    // The answer must be in place before the form is sent. It gives the credits as a string,
    // "1200", which the player must hold as the number 1200 afterwards.
    server.Answer("POST", "/api/imports",
                  ServerReply::Json(R"({"success":true,"user":{"level":4,"credits":"1200",)"
                                    R"("support":"4321-1","link_code":"777777"}})"));
    Queue("RestoreProgressPopUp", 128);
    world.StepFrames(3);
    ASSERT_TRUE(Window("RestoreProgressPopUp").ActiveInHierarchy());
    // While a field is empty its Text label shows the hint; once something is typed, the same
    // label shows the typed text.
    EXPECT_EQ(Text("RestoreProgressPopUp", "SupportIdInput/Text"),
              "support_id (ex. 1234-5678-9100)");
    EXPECT_EQ(Text("RestoreProgressPopUp", "LinkCodeInput/Text"), "link_code");

    Type("RestoreProgressPopUp", "SupportIdInput", "1111-2222-3333");
    Type("RestoreProgressPopUp", "LinkCodeInput", "123456");
    EXPECT_EQ(Text("RestoreProgressPopUp", "SupportIdInput/Text"), "1111-2222-3333");
    // Counted right before sending, so that the one further request waited for is the import.
    const std::size_t before = ApiRequestCount();
    Tap("RestoreProgressPopUp", "SendButton/Background");
    EXPECT_FALSE(Window("RestoreProgressPopUp").ActiveSelf());
    Settle(before + 1);
    const auto imports = server.RequestsTo("POST", "/api/imports");
    ASSERT_EQ(imports.size(), 1u);
    // The body is compared as a whole string, so the order of its keys counts too.
    EXPECT_EQ(imports[0].body, R"({"link_code":"123456","support_id":"1111-2222-3333",)"
                               R"("user_id":"1000"})");
    EXPECT_EQ(player().credits(), engine::Decimal(1200));

    // The success window comes through the queue; its OK leads to the codes now in force.
    world.StepFrames(3);
    ASSERT_TRUE(Window("SuccessProgressPopup").ActiveInHierarchy());
    EXPECT_EQ(Text("SuccessProgressPopup", "Message"), "Your progress has been restored.");
    Tap("SuccessProgressPopup", "OkButton/Background");
    world.StepFrames(3);
    EXPECT_FALSE(Window("SuccessProgressPopup").ActiveSelf());
    ASSERT_TRUE(Window("SaveProgressPopUp").ActiveInHierarchy());
    EXPECT_EQ(Text("SaveProgressPopUp", "LinkCodeInfo"),
              "new_lower support_id: 4321-1\nnew_lower link_code: 777777");
}

TEST_F(ProgressWindowsTest, WrongCodesShowTheErrorLineAndTheWindowStaysOpen) {
    Queue("RestoreProgressPopUp", 128);
    world.StepFrames(3);
    // The window stays open through all the rounds, so one reference to its error line serves for
    // each of them.
    GameObject& errorLine = Part("RestoreProgressPopUp", "ErrorMessage");
    for (const auto& c : testing::kBadRestoreCodes) {
        // Each \b deletes one character, and on an empty field it has nothing to delete. Twenty
        // must be enough for the longest code in the table, or the remains would mix with the next
        // one.
        for (const char* field : {"SupportIdInput", "LinkCodeInput"}) {
            Type("RestoreProgressPopUp", field, std::string(20, '\b'));
        }
        Type("RestoreProgressPopUp", "SupportIdInput", c.supportId);
        Type("RestoreProgressPopUp", "LinkCodeInput", c.linkCode);
        // Typing has hidden the error of the previous round, so the one seen after the tap belongs
        // to this round's codes.
        EXPECT_FALSE(errorLine.ActiveSelf());
        Tap("RestoreProgressPopUp", "SendButton/Background");
        EXPECT_TRUE(errorLine.ActiveSelf()) << c.supportId;
        EXPECT_EQ(errorLine.GetComponent<engine::ui::UILabel>()->text(), c.error);
        EXPECT_TRUE(Window("RestoreProgressPopUp").ActiveSelf()) << "left open for correction";
    }
    Type("RestoreProgressPopUp", "LinkCodeInput", "1");
    EXPECT_FALSE(errorLine.ActiveSelf()) << "typing hides the error line";
    // After all the wrong codes no import was requested: they are turned down before anything is
    // sent.
    EXPECT_TRUE(server.RequestsTo("POST", "/api/imports").empty());

    // Opened again, the form starts empty.
    Tap("RestoreProgressPopUp", "CloseButton/Background");
    EXPECT_FALSE(Window("RestoreProgressPopUp").ActiveSelf());
    Queue("RestoreProgressPopUp", 128);
    world.StepFrames(3);
    ASSERT_TRUE(Window("RestoreProgressPopUp").ActiveInHierarchy());
    // The value is checked apart from the label, because the label of an empty field shows the
    // hint and not an empty text.
    EXPECT_EQ(Field("RestoreProgressPopUp", "SupportIdInput").value(), "");
    EXPECT_EQ(Field("RestoreProgressPopUp", "LinkCodeInput").value(), "");
    EXPECT_EQ(Text("RestoreProgressPopUp", "LinkCodeInput/Text"), "link_code");
}

TEST_F(ProgressWindowsTest, TheRestoreWindowHoldsTheSpinsOfItsOwn) {
    SlotsEngine& slots = *SlotsEngine::Instance();
    Queue("RestoreProgressPopUp", 128);
    world.StepFrames(3);
    ASSERT_TRUE(Window("RestoreProgressPopUp").ActiveInHierarchy());
    EXPECT_EQ(slots.overlayCount, 2) << "one hold of the queue, one of the window itself";
    Tap("RestoreProgressPopUp", "CloseButton/Background");
    // The queue does not have to let go at the moment of the tap; thirty frames give it time for
    // that.
    world.StepFrames(30);
    EXPECT_FALSE(slots.HasState(SlotsEngine::OVERLAY)) << "the window and the queue let go";
    EXPECT_EQ(slots.overlayCount, 0);
}

TEST_F(ProgressWindowsTest, TheEmailWindowKeepsAValidAddress) {
    Queue("EmailCollectionPopUp", 128);
    world.StepFrames(3);
    ASSERT_TRUE(Window("EmailCollectionPopUp").ActiveInHierarchy());
    EXPECT_EQ(Text("EmailCollectionPopUp", "EmailInput/Text"), "Email Address");
    GameObject& errorLine = Part("EmailCollectionPopUp", "ErrorMessage");

    Type("EmailCollectionPopUp", "EmailInput", "someone@localhost");
    Tap("EmailCollectionPopUp", "SendButton/Background");
    EXPECT_TRUE(errorLine.ActiveSelf());
    EXPECT_TRUE(Window("EmailCollectionPopUp").ActiveSelf());
    EXPECT_TRUE(asked.empty());

    Type("EmailCollectionPopUp", "EmailInput", ".com");
    EXPECT_FALSE(errorLine.ActiveSelf());
    Tap("EmailCollectionPopUp", "SendButton/Background");
    EXPECT_FALSE(Window("EmailCollectionPopUp").ActiveSelf());
    EXPECT_EQ(player().Email(), "someone@localhost.com");
    // Comparing the whole list also shows that the goal was reported once and that the refused
    // attempt reported nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"goal goal_subscribe_by_email"}));

    // The typed address stays for the next opening.
    Queue("EmailCollectionPopUp", 128);
    world.StepFrames(3);
    EXPECT_EQ(Field("EmailCollectionPopUp", "EmailInput").value(), "someone@localhost.com");
}

TEST_F(ProgressWindowsTest, OfflineTheConnectionErrorShowsInstead) {
    // Lives inside the test body, so it ends before the fixture's own reachability object does.
    engine::net::ScopedReachability offline{false};
    for (const char* type : {"SaveProgressPopUp", "RestoreProgressPopUp"}) {
        Queue(type, 128);
        world.StepFrames(3);
        EXPECT_FALSE(Window(type).ActiveSelf()) << type;
        ASSERT_TRUE(Window("ErrorPopup").ActiveInHierarchy()) << type;
        EXPECT_EQ(Text("ErrorPopup", "Title"), "connection_failed");
        // The error window is closed and given time to go, so that the second round does not find
        // the one left by the first.
        Tap("ErrorPopup", "OkButton/Background");
        world.StepFrames(30);
    }
}

}  // namespace
}  // namespace zentorra
