/*
 * Implements the parts of a behaviour that scripts call: its enabled flag, messages by name,
 * routines and delayed calls. The behaviour holds the handler table itself, while flag changes go
 * to the object's store and routines and timed calls to that store's scheduler. Starting either
 * kind of work first checks that the behaviour is active and enabled. All of this goes through
 * gameObject(), so the behaviour must already be attached.
 */
#include "engine/core/Behaviour.h"

#include <string>

#include "engine/core/ObjectStore.h"
#include "engine/core/Scheduler.h"
#include "engine/log/Log.h"

namespace engine {

// Handlers receive the behaviour as an argument, so the copied table acts on the copy, not the
// original. The remaining members keep their defaults, such as zero counts and no wake.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), handlers_(other.handlers_), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
    gameObject().store_->SetEnabled(*this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject().ActiveInHierarchy() && !IsDestroying();
}

void Behaviour::AddHandler(std::string name, MessageHandler handler) {
    // A second handler under the same name replaces the first.
    handlers_.insert_or_assign(std::move(name), std::move(handler));
}

bool Behaviour::AnswersMessage(std::string_view name) const {
    return handlers_.find(name) != handlers_.end();
}

bool Behaviour::ReceiveMessage(std::string_view name, const std::any* arg) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) return false;
    // The handler may replace the table's entries: call a copy of it.
    const MessageHandler handler = found->second;
    try {
        const CallResult result = handler(*this, arg);
        // A refused argument is logged, yet the message still counts as received: false is
        // returned only when no handler has the name.
        if (result != CallResult::Done) {
            log::Error("Message " + std::string(name) + " to " + gameObject().Path() + ": " +
                           std::string(Describe(result)),
                       Name());
        }
    } catch (const std::exception& error) {
        // The exception ends here, so a failing handler does not break the caller that sent the
        // message.
        log::Write({log::Level::Exception,
                    "Exception in message " + std::string(name) + " of " + gameObject().Path() +
                        ": " + error.what(),
                    Name(),
                    {}});
    } catch (...) {
        log::Write({log::Level::Exception,
                    "Exception in message " + std::string(name) + " of " + gameObject().Path(),
                    Name(),
                    {}});
    }
    return true;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        log::Warning("Coroutine couldn't be started because " + gameObject().Path() +
                         " is inactive or disabled",
                     Name());
        // The caller gets an empty handle, and the routine is dropped without being handed to the
        // scheduler.
        return {};
    }
    return gameObject().store_->Routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    gameObject().store_->Routines().Stop(*this, handle);
}

void Behaviour::StopAllCoroutines() {
    gameObject().store_->Routines().StopRoutinesFor(*this);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return gameObject().store_->Routines().IsRunning(handle);
}

void Behaviour::Invoke(std::string name, double seconds) {
    // The empty target means the call goes by name, and period 0 means it does not repeat.
    Schedule(std::move(name), {}, seconds, 0);
}

void Behaviour::InvokeRepeating(std::string name, double delay, double period) {
    // Checked before Schedule, where a period of 0 would stand for a single call.
    if (!CheckPeriod(name, period)) return;
    Schedule(std::move(name), {}, delay, period);
}

bool Behaviour::CheckPeriod(std::string_view name, double period) const {
    // NaN fails this test too, as do zero and negative periods.
    if (period > 0) return true;
    log::Error("InvokeRepeating " + std::string(name) + " on " + gameObject().Path() +
                   ": the period must be positive",
               Name());
    return false;
}

void Behaviour::Schedule(std::string name, std::function<void(Behaviour&)> target, double delay,
                         double period) {
    if (!IsActiveAndEnabled()) {
        log::Warning("Invoke " + name + " ignored because " + gameObject().Path() +
                         " is inactive or disabled",
                     Name());
        return;
    }
    // A call by name needs its handler registered by now; a call that brings its own target may
    // use any name.
    if (!target && !AnswersMessage(name)) {
        log::Error(
            "Trying to Invoke method " + name + " that " + gameObject().Path() + " does not answer",
            Name());
        return;
    }
    gameObject().store_->Routines().Schedule(*this, std::move(name), std::move(target), delay,
                                             period);
}

void Behaviour::CancelInvoke(std::string_view name) {
    gameObject().store_->Routines().CancelCalls(*this, name);
}

void Behaviour::CancelInvoke() {
    gameObject().store_->Routines().CancelAllCalls(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return gameObject().store_->Routines().IsInvoking(*this, name);
}

bool Behaviour::IsInvoking() const {
    // Reads the count kept on the behaviour, where the overload taking a name has to ask the
    // scheduler.
    return callCount_ > 0;
}

}  // namespace engine
