/*
 * Registers handlers under event names, dispatches those events and compares the order in which
 * the handlers wrote to a shared list. Each registration has an owning component and may have a
 * source object; the source decides which local dispatches reach it, and the death of either ends
 * it. Handlers may change the registrations while a dispatch is running, and one that fails does
 * not hold up those after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"
#include "engine/core/Events.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::EventHandler;
using engine::GameObject;
using engine::HeadlessWorld;
using engine::Ref;
using testing::ElementsAre;

class Listener : public engine::Behaviour {};

class Events : public testing::Test {
protected:
    testing_support::QuietLog quiet;
    // Comes before the members below, which need a running engine: the dispatcher is fetched from
    // it and the objects are created in it.
    HeadlessWorld world;
    engine::EventDispatcher& events = *engine::Events();
    std::vector<std::string> heard;
    Listener& listener = world.Spawn<Listener>("Listener");
    GameObject& button = GameObject::Create("Button");

    // Registers a handler for "Changed" that writes tag to heard, and returns the id needed to
    // remove it. A null source ties it to no object, so a global dispatch reaches it and a local
    // one does not. The tag is captured by value because the handler outlives this call.
    engine::EventDispatcher::ListenerId Listen(const std::string& tag, Ref<GameObject> source,
                                               int priority = 0) {
        return events.AddListener(listener.Self(), "Changed", std::move(source),
                                  EventHandler::Plain([this, tag] { heard.push_back(tag); }),
                                  priority);
    }
};

TEST_F(Events, HigherPrioritiesComeFirstAndEqualOnesInRegistrationOrder) {
    Listen("low", nullptr, 0);
    Listen("high", nullptr, 5);
    Listen("low2", nullptr, 0);
    Listen("mid", nullptr, 1);
    events.DispatchGlobal("Changed");
    // Priorities 5 and 1 come first, then the two zeros in the order they were registered.
    EXPECT_THAT(heard, ElementsAre("high", "mid", "low", "low2"));
}

TEST_F(Events, ALocalDispatchReachesItsObjectsListenersAndAGlobalOneReachesAll) {
    GameObject& other = GameObject::Create("Other");
    Listen("button", Ref<GameObject>(button));
    Listen("other", Ref<GameObject>(other));
    Listen("global", nullptr);
    events.Dispatch(button, "Changed");
    // Neither the listener of the other object nor the one without a source hears a local
    // dispatch.
    EXPECT_THAT(heard, ElementsAre("button"));
    heard.clear();
    events.DispatchGlobal("Changed");
    EXPECT_THAT(heard, ElementsAre("button", "other", "global"));
    heard.clear();
    events.Dispatch(button, "Unknown");
    EXPECT_TRUE(heard.empty());
}

TEST_F(Events, ListenersMayComeAndGoDuringADispatch) {
    // Captured by reference below, since the first handler is registered before the id it will
    // remove is known.
    engine::EventDispatcher::ListenerId second = 0;
    events.AddListener(listener.Self(), "Changed", nullptr, EventHandler::Plain([&] {
                           heard.push_back("first");
                           events.RemoveListener(second);
                           Listen("added", nullptr);
                       }));
    second = Listen("second", nullptr);
    Listen("third", nullptr);
    events.DispatchGlobal("Changed");
    // The removal counts at once, even for a listener whose turn was still to come, while the
    // addition does not.
    EXPECT_THAT(heard, ElementsAre("first", "third"));
    heard.clear();
    // The first handler runs again here: it removes an id that is already gone, which has no
    // effect, and registers another "added", which is not heard in this round.
    events.DispatchGlobal("Changed");
    // The listener added during this dispatch waits for the next one.
    EXPECT_THAT(heard, ElementsAre("first", "third", "added"));
}

TEST_F(Events, DeadListenersAndDeadDispatcherObjectsAreSkippedAndDropped) {
    Listener& gone = world.Spawn<Listener>("Gone");
    events.AddListener(gone.Self(), "Changed", nullptr,
                       EventHandler::Plain([this] { heard.push_back("gone"); }));
    GameObject& doomed = GameObject::Create("Doomed");
    Listen("doomed source", Ref<GameObject>(doomed));
    Listen("kept", nullptr);
    engine::DestroyImmediate(gone.gameObject());
    engine::DestroyImmediate(doomed);
    // Of three registrations one remains: the first lost its owner, the second its source. The
    // count is already right before any dispatch has run.
    EXPECT_EQ(events.ListenerCount("Changed"), 1u);
    events.DispatchGlobal("Changed");
    EXPECT_THAT(heard, ElementsAre("kept"));
    // Removes by owner, so no listener ids are needed.
    events.RemoveListeners(listener);
    EXPECT_EQ(events.ListenerCount("Changed"), 0u);
}

TEST_F(Events, ArgumentsAreTypeCheckedAndFailuresDoNotStopTheDispatch) {
    events.AddListener(
        listener.Self(), "AudioPlaybackEnabled", nullptr,
        EventHandler::Taking<bool>([this](bool on) { heard.push_back(on ? "on" : "off"); }));
    events.AddListener(listener.Self(), "AudioPlaybackEnabled", nullptr,
                       EventHandler::Plain([]() { throw std::runtime_error("listener broke"); }));
    events.AddListener(listener.Self(), "AudioPlaybackEnabled", nullptr,
                       EventHandler::Plain([this] { heard.push_back("plain"); }));
    events.DispatchGlobal("AudioPlaybackEnabled", std::any(false));
    // The argument holds an int, and no conversion to bool is made: the typed handler is skipped
    // with a log line. The plain handlers take no argument and run both times, so "plain" is heard
    // twice and "off" once.
    events.DispatchGlobal("AudioPlaybackEnabled", std::any(1));
    EXPECT_THAT(heard, ElementsAre("off", "plain", "plain"));
    EXPECT_TRUE(quiet.capture.Contains("listener broke"));
    EXPECT_TRUE(quiet.capture.Contains("Event AudioPlaybackEnabled: the argument's type"));
}

}  // namespace
