#pragma once
// The app's event bus: components observe notification names, anyone posts by name, and the
// centre delivers at once, on the posting thread, by sending each observer's scene object the
// message of the notification's name (see engine::GameObject::SendMessage: handlers take the
// Notification or nothing; an object without such a handler is skipped silently; an inactive
// object is skipped).
//
// Delivery order is the order of first registration. An observer added during a post is called
// in that same post; one removed during a post is not called after its removal, and removing
// one never makes the post skip another. An observer's exception is logged and the post goes on.
// Posts may nest (a post from inside an observer) up to 32 deep; a deeper one is refused with an
// error log, so a notification loop cannot exhaust the stack.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Notification.h"
#include "app/core/NotificationNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handler.h"

namespace zentorra {

class NotificationCenter : public engine::Behaviour {
public:
    static constexpr int kMaxPostDepth = 32;

    // The one centre in use, on the object "Default Notification Center" kept across scene
    // loads; made on first use while playing. Empty outside play and once quitting has begun.
    static NotificationCenter* DefaultCenter();

    void AddObserver(engine::Ref<engine::Component> observer, NotificationName name);
    // The sender is accepted and ignored: it does not filter delivery.
    void AddObserver(engine::Ref<engine::Component> observer, NotificationName name,
                     engine::Ref<engine::Component> sender);
    void RemoveObserver(const engine::Ref<engine::Component>& observer, NotificationName name);

    void PostNotification(engine::Ref<engine::Component> sender, NotificationName name);
    void PostNotification(engine::Ref<engine::Component> sender, NotificationName name,
                          std::shared_ptr<Hashtable> data);

    // Whether the name has an entry, and how many observers it lists (destroyed ones included
    // until a post drops them).
    bool HasEntry(NotificationName name) const;
    std::size_t ObserverCount(NotificationName name) const;

protected:
    void Awake() override;
    void OnSceneLoaded(const std::string& sceneName) override;
    void OnApplicationQuit() override;

private:
    void Post(std::string_view name, engine::Ref<engine::Component> sender,
              std::shared_ptr<Hashtable> data);

    struct Entry {
        engine::Ref<engine::Component> observer;
        bool removed = false;  // removed while a post walks the list
    };
    struct ObserverList {
        std::vector<Entry> observers;
        int walking = 0;
        bool eraseAfterWalk = false;
        // The Notification that this name's posts deliver, its name written once: a post fills in
        // its sender and data and clears them after its walk. A post nested in a walk of the same
        // list builds a message of its own, so the walk outside it goes on with its own.
        std::any message;
    };
    struct Statics {
        engine::Ref<NotificationCenter> defaultCenter;
        engine::Ref<engine::GameObject> objectContainer;
        bool isQuitting = false;
    };

    static bool Listed(const ObserverList& list);
    void FinishWalk(std::string_view name, ObserverList& list);

    engine::detail::StringMap<ObserverList> notifications;
    int depth_ = 0;
};

// Makes `method` the observer's answer to `name` and lists the observer with the default centre
// (when there is one): the one call that subscribes a behaviour to a notification.
template <class T, class Method>
void ObserveNotification(T& observer, NotificationName name, Method method) {
    observer.Answers(std::string(name.Text()), method);
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->AddObserver(observer.Self(), name);
    }
}

}  // namespace zentorra
