/*
 * Checks how the notification centre is made, kept and posted to, with a headless world standing
 * in for the running game. Observers in these tests write to one shared journal, so a test reads
 * who was called, and in what order, from a single list. A typical test registers observers, posts
 * a name through the default centre and compares the journal, the copies the observers kept and
 * the captured log. Two parameterised suites cover the exact log texts and lists that change while
 * a post is running. The later tests cover two users of the messaging: a data-ready subscriber and
 * a button that dispatches clicks as events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "app/core/NotificationCenter.h"
#include "app/core/OnClickDispatchEvent.h"
#include "app/core/OnDataReadySubscriber.h"
#include "engine/core/Events.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::Ref;
using testing::ElementsAre;
using zentorra::Hashtable;
using zentorra::Notification;
using zentorra::NotificationCenter;
using zentorra::NotificationName;
namespace notification = zentorra::notification;

// Names of the tests' own, beside the system's.
constexpr NotificationName kOnNote{"OnNote"};
constexpr NotificationName kOnBare{"OnBare"};

using Journal = std::vector<std::string>;

// Names reach the centre only as NotificationName: text, as typed at a call, does not compile.
template <class Name>
concept Postable = requires(NotificationCenter& centre, Name name) {
    centre.PostNotification(nullptr, name);
};
template <class Name>
concept Observable = requires(NotificationCenter& centre, Ref<engine::Component> who, Name name) {
    centre.AddObserver(who, name);
};
// This positive check gives the negative ones below their meaning. If the calls in the concepts
// stopped compiling for some other reason, such as a changed first parameter, plain text would be
// rejected too and those asserts would still pass.
static_assert(Postable<NotificationName> && Observable<NotificationName>);
static_assert(!Postable<const char*> && !Postable<std::string> && !Postable<std::string_view>);
static_assert(!Observable<const char*> && !Observable<std::string>);

// Answers "OnNote" with the notification and "OnBare" without an argument.
class Observer : public engine::Behaviour {
public:
    // The journal is held by reference, so it must outlive the observer.
    explicit Observer(Journal& journal) : journal_(journal) {}
    std::function<void(Observer&)> onNote;
    std::vector<Notification> received;

    // Keeps a copy of the notification, so that a test can look at sender, name and data after the
    // post has returned.
    void OnNote(const Notification& notification) {
        journal_.push_back(Name());
        received.push_back(notification);
        // Runs last, after the journal and the copy are written: a nested post or an exception
        // from here still leaves this call recorded first. The check is needed because calling an
        // empty std::function throws.
        if (onNote) onNote(*this);
    }
    void OnBare() { journal_.push_back(Name() + " bare"); }

protected:
    // Binds both texts to handlers of different form, one taking the notification and one taking
    // nothing. The tests choose between them by the name they register.
    void Awake() override {
        Answers("OnNote", &Observer::OnNote);
        Answers("OnBare", &Observer::OnBare);
    }

private:
    Journal& journal_;
};

// Answers no message. It serves as an observer that lacks the method and as a plain sender.
class Silent : public engine::Behaviour {};

class Centre : public testing::Test {
protected:
    Centre() { engine::log::SetEcho(false); }
    // Echo is a setting outside the fixture, so it is put back for tests that run later in the
    // same program.
    ~Centre() override { engine::log::SetEcho(true); }

    // Creates and registers in one step, so the order of Watch calls is also the order in which
    // the observers are expected to be called. The default text equals kOnNote.
    Observer& Watch(const std::string& name, const std::string& note = "OnNote") {
        Observer& observer = GameObject::Create(name).AddComponent<Observer>(journal);
        centre().AddObserver(observer.Self(), NotificationName(note));
        return observer;
    }
    // The first call makes the centre. It dereferences without a check, so use it only where a
    // centre can be had: outside play, or after quitting when none was made, DefaultCenter returns
    // null. The tests of those states call DefaultCenter directly.
    NotificationCenter& centre() { return *NotificationCenter::DefaultCenter(); }

    // The order of these three members matters. Members are destroyed in reverse, so the world
    // goes first, while the journal its observers refer to and the log capture still exist.
    engine::log::Capture log;
    Journal journal;
    HeadlessWorld world;
};

TEST_F(Centre, TheDefaultCentreIsMadeOnceAndKeptAcrossSceneLoads) {
    NotificationCenter* first = NotificationCenter::DefaultCenter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Default Notification Center");
    EXPECT_EQ(first->gameObject().SceneName(), engine::kKeptSceneName);
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    world.StepFrames(1);
    EXPECT_EQ(NotificationCenter::DefaultCenter(), first);
    // The same pointer above shows that the first centre survived; the count shows that the load
    // did not leave a second one beside it.
    EXPECT_EQ(engine::FindObjectsOfType<NotificationCenter>().size(), 1u);
}

TEST_F(Centre, NoCentreIsMadeOutsidePlayOrOnceQuittingHasBegun) {
    world.SetPlaying(false);
    EXPECT_EQ(NotificationCenter::DefaultCenter(), nullptr);
    // Play is switched on again so that the next null can only come from quitting.
    world.SetPlaying(true);
    world.Quit();
    EXPECT_EQ(NotificationCenter::DefaultCenter(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<NotificationCenter>().empty());
}

// Counterpart of the test above: quitting stops a centre from being made, but one made earlier is
// still handed out.
TEST_F(Centre, AfterQuitTheOldCentreIsStillReturned) {
    NotificationCenter* first = NotificationCenter::DefaultCenter();
    world.Quit();
    EXPECT_EQ(NotificationCenter::DefaultCenter(), first);
}

TEST_F(Centre, CentresPlacedInAScenePutThemselvesAway) {
    NotificationCenter* main = NotificationCenter::DefaultCenter();
    // Woken while the default centre exists: removes itself at once.
    NotificationCenter& extra = world.Spawn<NotificationCenter>("Extra");
    // Only marked at this point; the object can still be asked.
    EXPECT_TRUE(extra.IsDestroying());
    // Placed in a scene: removed when that scene has loaded.
    engine::SceneManager::RegisterScene(
        "WithCentre", [] { GameObject::Create("Placed").AddComponent<NotificationCenter>(); });
    engine::SceneManager::LoadScene("WithCentre");
    // The frame gives the placed centre its chance to go before it is searched for by name.
    world.StepFrames(1);
    EXPECT_EQ(engine::Find("Placed"), nullptr);
    EXPECT_EQ(NotificationCenter::DefaultCenter(), main);
}

// Two posts under two names reach one observer each. A's handler takes the notification, so
// sender, name and data can be read from its copy; B's takes nothing and only leaves its journal
// line.
TEST_F(Centre, DeliversTheNotificationOrNothingByTheHandlersForm) {
    Observer& a = Watch("A");
    Watch("B", "OnBare");
    auto data = std::make_shared<Hashtable>();
    data->Set("amount", 5);
    centre().PostNotification(a.Self(), kOnNote, data);
    centre().PostNotification(nullptr, kOnBare);
    EXPECT_THAT(journal, ElementsAre("A", "B bare"));
    ASSERT_EQ(a.received.size(), 1u);
    EXPECT_EQ(a.received[0].sender.Get(), &a);
    EXPECT_EQ(a.received[0].name, "OnNote");
    ASSERT_NE(a.received[0].data, nullptr);
    EXPECT_EQ(*a.received[0].data->Get<int>("amount"), 5);
    EXPECT_TRUE(log.Messages().empty());
}

// Subscribes with the one call, as the system's behaviours do.
class Subscriber : public engine::Behaviour {
public:
    int heard = 0;
    void Heard() { ++heard; }

protected:
    // Does two jobs: it makes Heard the answer to the text of kOnNote and puts this behaviour on
    // the centre's list for that name. The test below checks each half, then the delivery that
    // needs both.
    void Awake() override { zentorra::ObserveNotification(*this, kOnNote, &Subscriber::Heard); }
};

TEST_F(Centre, OneCallRegistersTheAnswerAndListsTheObserver) {
    auto& subscriber = world.Spawn<Subscriber>("Subscriber");
    EXPECT_TRUE(subscriber.AnswersMessage(kOnNote.Text()));
    EXPECT_EQ(centre().ObserverCount(kOnNote), 1u);
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_EQ(subscriber.heard, 1);
}

// A is registered three times, once by Watch and twice here, the last time with a sender. The post
// comes from that very sender, so a separate entry for the sender form would show up as a second
// "A" in the journal.
TEST_F(Centre, RegisteringTwiceDeliversOncePerPostAndTheSenderFormIgnoresTheSender) {
    Observer& a = Watch("A");
    Silent& other = world.Spawn<Silent>("Other");
    centre().AddObserver(a.Self(), kOnNote);
    centre().AddObserver(a.Self(), kOnNote, other.Self());
    centre().PostNotification(other.Self(), kOnNote);
    EXPECT_THAT(journal, ElementsAre("A"));
}

// The two observers to be skipped are registered before "Shown", so its journal line also proves
// that the post goes on past them.
TEST_F(Centre, AnObserverWithoutTheMethodOrOnAnInactiveObjectIsSkippedSilently) {
    Silent& silent = world.Spawn<Silent>("Silent");
    centre().AddObserver(silent.Self(), kOnNote);
    Observer& hidden = Watch("Hidden");
    hidden.gameObject().SetActive(false);
    Watch("Shown");
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_THAT(journal, ElementsAre("Shown"));
    EXPECT_TRUE(log.Messages().empty());
}

struct LogCase {
    const char* name;
    // Runs before the log is cleared, so whatever it logs is not part of the expectation.
    std::function<void(NotificationCenter&, Observer&)> arrange;
    std::string post;
    // Lines of both posts together, in order; a text logged by each post appears twice.
    std::vector<std::string> logs;
};

class CentreLogs : public Centre, public testing::WithParamInterface<LogCase> {};

TEST_P(CentreLogs, LogsExactlyTheseTexts) {
    const LogCase& c = GetParam();
    // Made without Watch, so it starts unregistered and each case decides what the centre knows
    // about it.
    Observer& observer = GameObject::Create("Obs").AddComponent<Observer>(journal);
    c.arrange(centre(), observer);
    log.Clear();
    centre().PostNotification(nullptr, NotificationName(c.post));
    // The second post shows what the first one left behind. With a destroyed observer, the first
    // post empties the list; the second then finds an entry with nobody in it and must still log
    // nothing.
    centre().PostNotification(nullptr, NotificationName(c.post));
    std::vector<std::string> texts;
    for (const auto& message : log.Messages()) texts.push_back(message.text);
    EXPECT_EQ(texts, c.logs);
    // None of the cases leaves an observer that could be called, so a journal line here would mean
    // a delivery to the wrong one.
    EXPECT_TRUE(journal.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentreLogs,
    testing::Values(
        LogCase{"NeverRegistered",
                [](NotificationCenter&, Observer&) {},
                "OnNote",
                {"Notify list not found in PostNotification: OnNote",
                 "Notify list not found in PostNotification: OnNote"}},
        // Removal of the last observer deletes the name's entry.
        LogCase{"AllRemoved",
                [](NotificationCenter& c, Observer& o) {
                    c.AddObserver(o.Self(), kOnNote);
                    c.RemoveObserver(o.Self(), kOnNote);
                },
                "OnNote",
                {"Notify list not found in PostNotification: OnNote",
                 "Notify list not found in PostNotification: OnNote"}},
        // Destroyed observers are dropped by the post, but the entry stays: no log, ever.
        LogCase{"AllDestroyed",
                [](NotificationCenter& c, Observer& o) {
                    c.AddObserver(o.Self(), kOnNote);
                    // Destroyed without being removed from the centre, so the list still holds it
                    // when the first post starts.
                    engine::DestroyImmediate(o.gameObject());
                },
                "OnNote",
                {}},
        LogCase{"EmptyName",
                [](NotificationCenter&, Observer&) {},
                "",
                {"Null name sent to PostNotification.", "Null name sent to PostNotification."}}),
    [](const testing::TestParamInfo<LogCase>& param) { return param.param.name; });

// The observer is null as well, yet the name is what gets reported, and no entry is left under the
// empty name.
TEST_F(Centre, AnEmptyNameIsNotRegistered) {
    centre().AddObserver(engine::Ref<engine::Component>(nullptr), NotificationName(""));
    EXPECT_TRUE(log.Contains("Null name specified for notification in AddObserver."));
    EXPECT_FALSE(centre().HasEntry(NotificationName("")));
}

TEST_F(Centre, DestroyedObserversAreDroppedByThePost) {
    Observer& gone = Watch("Gone");
    Watch("Kept");
    engine::DestroyImmediate(gone.gameObject());
    // Destruction alone does not touch the list: it still counts 2, and only the post below brings
    // it down to 1.
    EXPECT_EQ(centre().ObserverCount(kOnNote), 2u);
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_EQ(centre().ObserverCount(kOnNote), 1u);
    EXPECT_THAT(journal, ElementsAre("Kept"));
}

struct ChangeCase {
    const char* name;
    // What observer A does when called; B and C come after it.
    std::function<void(NotificationCenter&, Observer& a, Observer& b, Observer& c)> act;
    // Names in the order called. The journal is cleared between the posts, so secondPost holds the
    // second post's calls alone.
    std::vector<std::string> firstPost;
    std::vector<std::string> secondPost;
};

class ChangesDuringAPost : public Centre, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangesDuringAPost, NoObserverIsSkippedOrCalledAfterItsRemoval) {
    const ChangeCase& c = GetParam();
    Observer& a = Watch("A");
    Observer& b = Watch("B");
    Observer& cc = Watch("C");
    bool acted = false;
    a.onNote = [&](Observer&) {
        // The change is made once only. In the case where A removes itself and comes back, A is
        // called again at the end of the same post; without this guard it would move itself to the
        // end again and again. In the second post the guard also keeps the action away from an
        // observer that was destroyed in the first.
        if (acted) return;
        acted = true;
        c.act(centre(), a, b, cc);
    };
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_EQ(journal, c.firstPost);
    journal.clear();
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_EQ(journal, c.secondPost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesDuringAPost,
    testing::Values(ChangeCase{"RemovesItself",
                               [](NotificationCenter& n, Observer& a, Observer&, Observer&) {
                                   // With A gone, B moves up into the first place. A walk that
                                   // simply went on to the second place would pass B over; the
                                   // expected A, B, C rules that out.
                                   n.RemoveObserver(a.Self(), kOnNote);
                               },
                               {"A", "B", "C"},
                               {"B", "C"}},
                    ChangeCase{"RemovesTheNextOne",
                               [](NotificationCenter& n, Observer&, Observer& b, Observer&) {
                                   // B is removed before its turn and must not be called any more,
                                   // while C behind it still is.
                                   n.RemoveObserver(b.Self(), kOnNote);
                               },
                               {"A", "C"},
                               {"A", "C"}},
                    ChangeCase{"RemovesItselfAndComesBack",
                               [](NotificationCenter& n, Observer& a, Observer&, Observer&) {
                                   // Coming back puts A at the end of the list, and the running
                                   // post gets there: A, B, C, then A once more. The second post
                                   // starts from the new order B, C, A.
                                   n.RemoveObserver(a.Self(), kOnNote);
                                   n.AddObserver(a.Self(), kOnNote);
                               },
                               {"A", "B", "C", "A"},
                               {"B", "C", "A"}},
                    ChangeCase{"RemovesTheOthers",
                               [](NotificationCenter& n, Observer&, Observer& b, Observer& c) {
                                   // Empties the list behind A while the post stands at A, so the
                                   // walk has to notice that its end has moved.
                                   n.RemoveObserver(c.Self(), kOnNote);
                                   n.RemoveObserver(b.Self(), kOnNote);
                               },
                               {"A"},
                               {"A"}},
                    ChangeCase{"DestroysTheNextOne",
                               [](NotificationCenter&, Observer&, Observer& b, Observer&) {
                                   // B stays listed but is dead when its turn comes, so the post
                                   // has to check each observer just before the call.
                                   engine::DestroyImmediate(b.gameObject());
                               },
                               {"A", "C"},
                               {"A", "C"}}),
    [](const testing::TestParamInfo<ChangeCase>& param) { return param.param.name; });

// A starts a second post from inside its handler, so the inner post runs to its end before the
// outer one reaches B. The calls are A (outer), A (inner), B (inner), B (outer). A centre keeping
// the current sender and data in one shared place would hand B the inner values in the last call.
TEST_F(Centre, APostInsideAPostLeavesTheOuterPostItsSenderAndData) {
    Observer& a = Watch("A");
    Observer& b = Watch("B");
    auto data = std::make_shared<Hashtable>();
    a.onNote = [&](Observer& self) {
        self.onNote = nullptr;
        centre().PostNotification(b.Self(), kOnNote);
    };
    centre().PostNotification(a.Self(), kOnNote, data);
    EXPECT_THAT(journal, ElementsAre("A", "A", "B", "B"));
    ASSERT_EQ(b.received.size(), 2u);
    EXPECT_EQ(b.received[0].sender.Get(), &b) << "the inner post";
    EXPECT_EQ(b.received[0].data, nullptr);
    EXPECT_EQ(b.received[1].sender.Get(), &a) << "the outer post, after the inner one";
    EXPECT_EQ(b.received[1].data, data);
    // The next post carries only its own.
    centre().PostNotification(nullptr, kOnNote);
    ASSERT_EQ(b.received.size(), 3u);
    EXPECT_EQ(b.received[2].sender.Get(), nullptr);
    EXPECT_EQ(b.received[2].data, nullptr);
    // The three owners are the local variable, A's copy of the outer post and B's copy of the
    // outer post. The inner post and the last one carried no data and add nothing.
    EXPECT_EQ(data.use_count(), 3)
        << "this test's and the copies A and B kept: the centre keeps none";
}

// "Late" joins the end of the list while the post is still at A, so the post reaches it without a
// second one being needed.
TEST_F(Centre, AnObserverAddedDuringAPostIsCalledInThatPost) {
    Observer& a = Watch("A");
    a.onNote = [this](Observer& self) {
        self.onNote = nullptr;
        Watch("Late");
    };
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_THAT(journal, ElementsAre("A", "Late"));
}

// A writes its journal line before it throws, which is why "A" is still expected. The exception
// must end at the centre: B is called after it, and the log holds one entry of the exception
// level.
TEST_F(Centre, AnObserversExceptionIsLoggedAndTheOthersStillRun) {
    Observer& a = Watch("A");
    Watch("B");
    a.onNote = [](Observer&) { throw std::runtime_error("observer failed"); };
    centre().PostNotification(nullptr, kOnNote);
    EXPECT_THAT(journal, ElementsAre("A", "B"));
    EXPECT_TRUE(log.Contains("observer failed"));
    EXPECT_EQ(log.Count(engine::log::Level::Exception), 1u);
}

TEST_F(Centre, APostLoopStopsAtTheNestingLimit) {
    Observer& a = Watch("A");
    // Posts again on each call, so only the centre's limit ends the chain.
    a.onNote = [this](Observer& self) { centre().PostNotification(self.Self(), kOnNote); };
    centre().PostNotification(nullptr, kOnNote);
    // Each level of nesting delivers to A once, so the journal length equals the number of posts
    // that were let through; the next one is refused with the log line below.
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(NotificationCenter::kMaxPostDepth));
    EXPECT_TRUE(log.Contains("PostNotification OnNote refused: posts nested 32 deep"));
}

// Counts the two hooks that the subscriber base calls; the subscription itself is left to the
// base.
class Award : public zentorra::OnDataReadySubscriber {
public:
    int setUps = 0;
    int refreshes = 0;

protected:
    void DoAwake() override { ++setUps; }
    void DoOnDataReady() override { ++refreshes; }
};

TEST_F(Centre, ADataReadySubscriberSetsUpOnceAndRefreshesOnEveryPost) {
    Award& award = world.Spawn<Award>("Award");
    EXPECT_EQ(award.setUps, 1);
    EXPECT_EQ(award.refreshes, 0);
    centre().PostNotification(nullptr, notification::OnDataReady);
    centre().PostNotification(nullptr, notification::OnDataReady);
    // Switching the object off and on after the posts must repeat neither the set-up nor a
    // refresh, so the counts stay at 1 and 2.
    award.gameObject().SetActive(false);
    award.gameObject().SetActive(true);
    EXPECT_EQ(award.setUps, 1);
    EXPECT_EQ(award.refreshes, 2);
}

// Owns the listeners below and collects what they report.
class Heard : public engine::Behaviour {
public:
    std::vector<std::string> events;
};

// Three listeners share one event name: one tied to the button's object, one to another object and
// one to none. A local dispatch reaches the first alone; with local switched off the event reaches
// the three in the order they were added.
TEST_F(Centre, AClickDispatchesOnItsObjectOrToEveryListener) {
    auto& events = *engine::Events();
    Heard& heard = world.Spawn<Heard>("Heard");
    auto& button = world.Spawn<zentorra::OnClickDispatchEvent>("Button");
    button.eventName = "OnClickUpdateMail";
    GameObject& elsewhere = GameObject::Create("Elsewhere");
    events.AddListener(heard.Self(), "OnClickUpdateMail", Ref<GameObject>(button.gameObject()),
                       engine::EventHandler::Plain([&heard] { heard.events.push_back("here"); }));
    events.AddListener(heard.Self(), "OnClickUpdateMail", Ref<GameObject>(elsewhere),
                       engine::EventHandler::Plain([&heard] { heard.events.push_back("there"); }));
    events.AddListener(heard.Self(), "OnClickUpdateMail", nullptr,
                       engine::EventHandler::Taking<bool>([&heard](bool on) {
                           heard.events.push_back(on ? "global on" : "global off");
                       }));
    // The local flag has not been touched yet, so this also fixes its default: the click stays on
    // the button's own object.
    button.gameObject().SendMessage("OnClick");
    EXPECT_THAT(heard.events, ElementsAre("here"));
    heard.events.clear();
    button.local = false;
    // Carries true, which the listener taking a bool turns into "global on"; the plain ones are
    // called without it.
    button.gameObject().SendMessage("OnToggle", true);
    EXPECT_THAT(heard.events, ElementsAre("here", "there", "global on"));
}

}  // namespace
