/*
 * Registers observers under notification names and delivers each post at once by walking that
 * name's list. AddObserver and RemoveObserver edit the list, Post walks it by index, and
 * FinishWalk tidies it once the outermost walk has ended. During a walk entries are only appended
 * or flagged, not erased, which keeps the walk's index and its reference to the list good. The
 * per-engine Statics hold the shared centre and its object; a centre waking on any other object
 * removes that object.
 */
#include "app/core/NotificationCenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {

NotificationCenter* NotificationCenter::DefaultCenter() {
    Statics* statics = engine::StaticState<Statics>();
    if (statics == nullptr) return nullptr;
    // A centre is made only in play and before quitting begins. Otherwise the existing one is
    // returned, or null when there is none or it has been destroyed.
    if (!statics->defaultCenter && !statics->isQuitting && engine::Application::IsPlaying() &&
        !engine::Application::IsQuitting()) {
        engine::GameObject& object = engine::GameObject::Create("Default Notification Center");
        // Registered before the centre wakes, so its own wake-up sees it as the container.
        statics->objectContainer = object;
        statics->defaultCenter = &object.AddComponent<NotificationCenter>();
        engine::DontDestroyOnLoad(object);
    }
    return statics->defaultCenter.Get();
}

void NotificationCenter::Awake() {
    const Statics* statics = engine::StaticState<Statics>();
    if (statics != nullptr && statics->objectContainer &&
        statics->objectContainer.Get() != &gameObject()) {
        engine::Destroy(gameObject());
    }
}

// Stricter than Awake: when no container is registered, Awake lets the object stay, while this
// check removes it.
void NotificationCenter::OnSceneLoaded(const std::string& /*sceneName*/) {
    const Statics* statics = engine::StaticState<Statics>();
    if (statics != nullptr && statics->objectContainer.Get() != &gameObject()) {
        engine::Destroy(gameObject());
    }
}

void NotificationCenter::OnApplicationQuit() {
    if (Statics* statics = engine::StaticState<Statics>()) statics->isQuitting = true;
}

// Entries whose observer was destroyed still count as listed here; only flagged ones do not.
// Removing the last live observer can therefore leave the name's entry in place.
bool NotificationCenter::Listed(const ObserverList& list) {
    return std::any_of(list.observers.begin(), list.observers.end(),
                       [](const Entry& entry) { return !entry.removed; });
}

void NotificationCenter::AddObserver(engine::Ref<engine::Component> observer,
                                     NotificationName notification) {
    const std::string_view name = notification.Text();
    if (name.empty()) {
        engine::log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    auto found = notifications.find(name);
    if (found == notifications.end()) found = notifications.emplace(name, ObserverList{}).first;
    ObserverList& list = found->second;
    // Cancels an erase requested earlier in the same walk, since the name has an observer again.
    list.eraseAfterWalk = false;
    // A duplicate is ignored and keeps its first place. An observer removed earlier in the running
    // walk no longer counts as present, so it gets a new entry at the end and is reached again by
    // that walk.
    const bool present = std::any_of(
        list.observers.begin(), list.observers.end(),
        [&](const Entry& entry) { return !entry.removed && entry.observer == observer; });
    if (!present) list.observers.push_back({std::move(observer), false});
}

void NotificationCenter::AddObserver(engine::Ref<engine::Component> observer, NotificationName name,
                                     engine::Ref<engine::Component> /*sender*/) {
    AddObserver(std::move(observer), name);
}

void NotificationCenter::RemoveObserver(const engine::Ref<engine::Component>& observer,
                                        NotificationName name) {
    const auto found = notifications.find(name.Text());
    if (found == notifications.end()) return;
    ObserverList& list = found->second;
    const auto entry =
        std::find_if(list.observers.begin(), list.observers.end(),
                     [&](const Entry& e) { return !e.removed && e.observer == observer; });
    if (entry == list.observers.end()) return;
    // With A, B and C listed, suppose B's handler removes A. Erasing A would move C to index 1,
    // and the walk, going on to index 2, would miss it.
    if (list.walking > 0) {
        entry->removed = true;  // the walk's indexes stay valid; dropped when it ends
    } else {
        list.observers.erase(entry);
    }
    if (Listed(list)) return;
    // Post holds a reference to this list during a walk, so the map entry must outlive it.
    if (list.walking > 0) {
        list.eraseAfterWalk = true;
    } else {
        notifications.erase(found);
    }
}

void NotificationCenter::PostNotification(engine::Ref<engine::Component> sender,
                                          NotificationName name) {
    Post(name.Text(), std::move(sender), nullptr);
}

void NotificationCenter::PostNotification(engine::Ref<engine::Component> sender,
                                          NotificationName name, std::shared_ptr<Hashtable> data) {
    Post(name.Text(), std::move(sender), std::move(data));
}

void NotificationCenter::Post(std::string_view name, engine::Ref<engine::Component> sender,
                              std::shared_ptr<Hashtable> data) {
    if (name.empty()) {
        engine::log::Info("Null name sent to PostNotification.");
        return;
    }
    const auto found = notifications.find(name);
    if (found == notifications.end()) {
        engine::log::Info(fmt::format("Notify list not found in PostNotification: {}", name));
        return;
    }
    // depth_ counts the running posts of all names together: 32 may be open at once and the 33rd
    // is refused. The test comes before any state changes, so a refusal has nothing to undo.
    if (depth_ >= kMaxPostDepth) {
        engine::log::Error(
            fmt::format("PostNotification {} refused: posts nested {} deep", name, kMaxPostDepth));
        return;
    }
    ObserverList& list = found->second;  // map nodes stay put while other names are added
    std::any nested;
    std::any& message = list.walking == 0 ? list.message : nested;
    if (!message.has_value()) message = Notification(nullptr, std::string(name));
    // The pointer form of any_cast reaches the object inside message, so the sender and data set
    // below are what SendMessage passes on.
    auto& notification = *std::any_cast<Notification>(&message);
    notification.sender = std::move(sender);
    notification.data = std::move(data);
    ++depth_;
    ++list.walking;
    // The length is read again before each step: observers added during the post are called.
    for (std::size_t i = 0; i < list.observers.size(); ++i) {
        if (list.observers[i].removed) continue;
        engine::Component* observer = list.observers[i].observer.Get();
        if (observer == nullptr) continue;  // destroyed: dropped after the walk
        observer->gameObject().SendMessage(name, message,
                                           engine::SendMessageOptions::DontRequireReceiver);
    }
    --list.walking;
    --depth_;
    // Must come before FinishWalk, which may erase the list together with the stored message this
    // refers to. Releasing the data also keeps the table from living on until the next post.
    notification.sender = {};
    notification.data.reset();
    // A nested walk leaves the tidying to the outermost one, whose index would be wrong if entries
    // were erased under it.
    if (list.walking == 0) FinishWalk(name, list);
}

void NotificationCenter::FinishWalk(std::string_view name, ObserverList& list) {
    std::erase_if(list.observers,
                  [](const Entry& entry) { return entry.removed || !entry.observer; });
    // An entry emptied by removals goes; one emptied only by destroyed observers stays.
    if (list.eraseAfterWalk && list.observers.empty())
        notifications.erase(notifications.find(name));
}

// Can be true while ObserverCount gives 0: during a walk that has removed every observer, or after
// a walk has dropped the last destroyed ones.
bool NotificationCenter::HasEntry(NotificationName name) const {
    return notifications.find(name.Text()) != notifications.end();
}

std::size_t NotificationCenter::ObserverCount(NotificationName name) const {
    const auto found = notifications.find(name.Text());
    if (found == notifications.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(found->second.observers.begin(), found->second.observers.end(),
                      [](const Entry& entry) { return !entry.removed; }));
}

}  // namespace zentorra
