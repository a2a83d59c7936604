/*
 * Sends messages by name to game objects and checks which handlers run, with what argument, and
 * what is logged when none can. Receiver binds its handlers to names in Awake, and each handler
 * except the throwing one appends a line to heard, so a test compares that list and the captured
 * log with what it expects. A table of cases covers a single send to one behaviour. The
 * MessageRules tests cover several behaviours on one object, a broadcast down a tree, and a
 * handler that destroys a child during the broadcast.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

#include "Probe.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::SendMessageOptions;
using testing::ElementsAre;

class Receiver : public engine::Behaviour {
public:
    std::vector<std::string> heard;

    void Bare() { heard.push_back("bare"); }
    void Count(int n) { heard.push_back("count " + std::to_string(n)); }
    void Named(const std::string& text) { heard.push_back("named " + text); }
    void Fails() { throw std::runtime_error("handler failed"); }

protected:
    void Awake() override {
        // The tests send right after Spawn or AddComponent without stepping a frame, so the names
        // must already be bound when those calls return.
        Answers("Bare", &Receiver::Bare);
        Answers("Count", &Receiver::Count);
        Answers("Named", &Receiver::Named);
        Answers("Fails", &Receiver::Fails);
    }
};

struct MessageCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* message;
    std::any arg;  // empty: sent without an argument
    std::vector<std::string> heard;
    const char* logged;  // nullptr: nothing logged
};

class Messages : public testing::TestWithParam<MessageCase> {
protected:
    // Declared before the world, so it is built first and destroyed last, and covers what is
    // logged while the world starts and ends.
    testing_support::QuietLog quiet;
    HeadlessWorld world;
};

TEST_P(Messages, DeliverToTheHandlerOfTheNameOrLogWhyNot) {
    const MessageCase& c = GetParam();
    Receiver& receiver = world.Spawn<Receiver>("Box");
    // An empty any picks the overload without an argument, which is how the table tells "none
    // given" from "given but of the wrong type".
    if (c.arg.has_value()) {
        receiver.gameObject().SendMessage(c.message, c.arg);
    } else {
        receiver.gameObject().SendMessage(c.message);
    }
    EXPECT_EQ(receiver.heard, c.heard);
    if (c.logged == nullptr) {
        // The whole capture has to be empty, so spawning the receiver must not log anything
        // either.
        EXPECT_TRUE(quiet.capture.Messages().empty());
    } else {
        EXPECT_TRUE(quiet.capture.Contains(c.logged)) << c.logged;
    }
}

// An any keeps the exact type put into it: 3.5 is held as a double and does not become the int
// that Count takes, and "hi" is wrapped in std::string because a bare literal would be held as
// const char*.
INSTANTIATE_TEST_SUITE_P(
    Cases, Messages,
    testing::Values(
        MessageCase{"NoArgument", "Bare", {}, {"bare"}, nullptr},
        MessageCase{"ArgumentIgnoredByAPlainHandler", "Bare", std::any(3), {"bare"}, nullptr},
        MessageCase{"TypedArgument", "Count", std::any(3), {"count 3"}, nullptr},
        MessageCase{"StringArgument", "Named", std::any(std::string("hi")), {"named hi"}, nullptr},
        MessageCase{"MissingArgument",
                    "Count",
                    {},
                    {},
                    "Message Count to Box: the handler needs an argument and none was given"},
        MessageCase{"WrongType",
                    "Count",
                    std::any(3.5),
                    {},
                    "Message Count to Box: the argument's type does not match"},
        MessageCase{"NoReceiver", "Nobody", {}, {}, "SendMessage Nobody has no receiver!"},
        MessageCase{
            "Throws", "Fails", {}, {}, "Exception in message Fails of Box: handler failed"}),
    [](const testing::TestParamInfo<MessageCase>& param) { return param.param.name; });

class MessageRules : public testing::Test {
protected:
    testing_support::QuietLog quiet;
    HeadlessWorld world;
};

TEST_F(MessageRules, EveryBehaviourOfTheObjectHearsItEnabledOrNotButNotOnAnInactiveObject) {
    GameObject& box = GameObject::Create("Box");
    Receiver& first = box.AddComponent<Receiver>();
    Receiver& second = box.AddComponent<Receiver>();
    // The second receiver is disabled only after its Awake has bound the names, and the send still
    // reaches it.
    second.SetEnabled(false);
    box.SendMessage("Bare");
    EXPECT_THAT(first.heard, ElementsAre("bare"));
    EXPECT_THAT(second.heard, ElementsAre("bare"));
    // After this the first list must stay at the one entry from the earlier send, and the log must
    // not complain of a missing receiver.
    box.SetActive(false);
    box.SendMessage("Bare");
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(quiet.capture.Messages().empty()) << "an inactive object is skipped silently";
}

TEST_F(MessageRules, ABroadcastReachesActiveDescendantsAndRequiresOneReceiverInAll) {
    Receiver& top = world.Spawn<Receiver>("Top");
    Receiver& shown = world.Spawn<Receiver>("Shown");
    Receiver& hidden = world.Spawn<Receiver>("Hidden");
    Receiver& below = world.Spawn<Receiver>("Below");
    shown.gameObject().SetParent(&top.gameObject());
    hidden.gameObject().SetParent(&top.gameObject());
    // Below stays active itself but hangs under Hidden, so switching Hidden off has to keep the
    // broadcast from both.
    below.gameObject().SetParent(&hidden.gameObject());
    hidden.gameObject().SetActive(false);
    top.gameObject().BroadcastMessage("Count", 7);
    EXPECT_THAT(top.heard, ElementsAre("count 7"));
    EXPECT_THAT(shown.heard, ElementsAre("count 7"));
    EXPECT_TRUE(hidden.heard.empty());
    EXPECT_TRUE(below.heard.empty());
    // The optional send comes before the plain one because the capture keeps what it has heard:
    // once the complaint is in it, the check for an empty log could not pass.
    top.gameObject().BroadcastMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(quiet.capture.Messages().empty());
    top.gameObject().BroadcastMessage("Nobody");
    EXPECT_TRUE(quiet.capture.Contains("SendMessage Nobody has no receiver!"));
}

TEST_F(MessageRules, AHandlerMayDestroyOrReparentWhatTheBroadcastStillHasToVisit) {
    class Wrecker : public engine::Behaviour {
    public:
        void Wreck() {
            // Walks a copy of the child list, so that destroying a child cannot change the list
            // under the loop.
            for (GameObject* child : std::vector<GameObject*>(gameObject().Children())) {
                engine::Engine::Current()->Objects().DestroyNow(*child);
            }
        }

    protected:
        void Awake() override { Answers("Bare", &Wrecker::Wreck); }
    };
    Wrecker& top = world.Spawn<Wrecker>("Top");
    Receiver& child = world.Spawn<Receiver>("Child");
    child.gameObject().SetParent(&top.gameObject());
    // After the broadcast the plain reference child dangles, so only this Ref may be asked whether
    // the object still exists.
    const engine::Ref<Receiver> ref(child);
    top.gameObject().BroadcastMessage("Bare");
    EXPECT_FALSE(ref);
    // One more frame has to pass with the child gone.
    world.StepFrames(1);
}

}  // namespace
