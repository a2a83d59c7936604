#pragma once
// A behaviour: a component with an enabled flag of its own, the frame hooks, messages it answers
// by name, routines and delayed named calls.
//
// Hook order for one behaviour: Awake once, when its object is first active in the hierarchy
// (at once on AddComponent to an active object; for objects made by a scene builder or a
// template, after the builder returns, in the order the components were added). OnEnable right
// after Awake and whenever it becomes enabled on an active object again. Start once, in the
// start phase of the first frame after it was first enabled, before its first Update (when it is
// enabled during a start phase, that same phase). FixedUpdate in every physics step, Update and
// LateUpdate every frame while it is enabled and started. OnDisable when it stops being enabled or
// its object becomes inactive, and before OnDestroy. OnDestroy once, when it is destroyed, if it
// ever woke. Across behaviours, each per-frame phase runs in the order the behaviours were added.
//
// Routines and delayed calls belong to the behaviour: both stop when it is disabled (its flag
// or its object's activity) or destroyed, and neither can be started while it is not active
// and enabled (that logs a warning). See engine/core/Routine.h and engine/loop/Engine.h for the
// exact frames they run on.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handler.h"
#include "engine/core/Routine.h"

namespace engine {

using MessageHandler = Handler<Behaviour&>;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not on its way out.
    bool IsActiveAndEnabled() const;

    Ref<Behaviour> Self() { return Ref<Behaviour>(this); }

    // --- messages answered by name (also the targets of Invoke by name) ---
    template <class T>
    void Answers(std::string name, void (T::*method)());
    template <class T, class A>
    void Answers(std::string name, void (T::*method)(A));
    bool AnswersMessage(std::string_view name) const;
    // Calls this behaviour's handler of that name, whatever its flags; false when it has none.
    // A refused argument and an exception thrown by the handler are logged.
    bool ReceiveMessage(std::string_view name, const std::any* arg);

    // --- routines ---
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    // --- delayed calls (scaled time; a period must be positive) ---
    void Invoke(std::string name, double seconds);
    template <class T>
    void Invoke(std::string name, void (T::*method)(), double seconds);
    void InvokeRepeating(std::string name, double delay, double period);
    template <class T>
    void InvokeRepeating(std::string name, void (T::*method)(), double delay, double period);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;
    // Copies the enabled flag and the message table; nothing of the engine's state.
    Behaviour(const Behaviour& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Each fixed physics step (engine/loop/Engine.h), on Time::fixedDeltaTime.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnSceneLoaded(const std::string& /*sceneName*/) {}

private:
    friend class ObjectStore;
    friend class Scheduler;

    void AddHandler(std::string name, MessageHandler handler);
    void Schedule(std::string name, std::function<void(Behaviour&)> target, double delay,
                  double period);
    bool CheckPeriod(std::string_view name, double period) const;

    detail::StringMap<MessageHandler> handlers_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool queuedForStart_ = false;
    bool destroyed_ = false;  // OnDestroy ran
    std::size_t slot_ = 0;
    std::size_t startSlot_ = 0;
    std::uint32_t routineCount_ = 0;
    std::uint32_t callCount_ = 0;
};

template <class T>
void Behaviour::Answers(std::string name, void (T::*method)()) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    MessageHandler handler =
        MessageHandler::Plain([method](Behaviour& self) { (static_cast<T&>(self).*method)(); });
    AddHandler(std::move(name), std::move(handler));
}

template <class T, class A>
void Behaviour::Answers(std::string name, void (T::*method)(A)) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    MessageHandler handler = MessageHandler::Taking<A>(
        std::function<void(Behaviour&, A)>([method](Behaviour& self, A arg) {
            (static_cast<T&>(self).*method)(std::forward<A>(arg));
        }));
    AddHandler(std::move(name), std::move(handler));
}

template <class T>
void Behaviour::Invoke(std::string name, void (T::*method)(), double seconds) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    std::function<void(Behaviour&)> target = [method](Behaviour& self) {
        (static_cast<T&>(self).*method)();
    };
    Schedule(std::move(name), std::move(target), seconds, 0);
}

template <class T>
void Behaviour::InvokeRepeating(std::string name, void (T::*method)(), double delay,
                                double period) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    if (!CheckPeriod(name, period)) return;
    std::function<void(Behaviour&)> target = [method](Behaviour& self) {
        (static_cast<T&>(self).*method)();
    };
    Schedule(std::move(name), std::move(target), delay, period);
}

}  // namespace engine
