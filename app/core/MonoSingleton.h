#pragma once
// The three singleton bases of the app's long-lived services. T is always the deriving class:
//     class SlotsEngine : public MonoSingletonSelfGenerating<SlotsEngine> { ... };
//     SlotsEngine* engine = SlotsEngine::Instance();   // may be nullptr: check it
//
// The per-type state (the instance, the quitting flag) lives in the running engine's statics,
// so every engine (every test's world) starts with none. The instance is held as a Ref: once its
// object is destroyed it counts as empty and the next Instance() looks again.
// Type names in the log texts follow engine::TypeName (the class name without the `zentorra`
// namespace).

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {

// The abstract base of the scene-placed singletons (MonoSingleton<T> derives from it).
class MonoSingletonBase : public engine::Behaviour {
public:
    // A deriving class's own wake-up work: called once, when it becomes the instance.
    virtual void InitMonoSingleton() = 0;
};

// The instance is the one the scene contains; a second one that wakes removes its object.
// A deriving class does its wake-up work in InitMonoSingleton (or calls this Awake first).
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    // The cached instance, else the first live T in the loaded scenes (may be none).
    static T* Instance();
    void InitMonoSingleton() override {}

protected:
    void Awake() override;

private:
    struct State {
        engine::Ref<T> instance;
    };
};

// The instance is found in the scene or, when there is none, made on first use as a new object
// "<T>_(self-generated)". Nothing is searched or made once quitting has begun, and nothing is
// made outside play.
template <class T>
class MonoSingletonSelfGenerating : public engine::Behaviour {
public:
    static T* Instance();

protected:
    void OnApplicationQuit() override;

private:
    struct State {
        engine::Ref<T> instance;
        bool isQuitting = false;
    };
};

// The instance is found in the scene or, when there is none, made on first use as a copy of the
// template "Prefabs/<T>". Nothing is searched or made once quitting has begun.
template <class T>
class MonoSingletonInstantiateFromResources : public engine::Behaviour {
public:
    static T* Instance();

private:
    struct State {
        engine::Ref<T> instance;
    };
    static void CreateSingleton(State& state);
};

template <class T>
T* MonoSingleton<T>::Instance() {
    State* state = engine::StaticState<State>();
    if (state == nullptr) return nullptr;
    if (!state->instance) state->instance = engine::FindObjectOfType<T>();
    return state->instance.Get();
}

template <class T>
void MonoSingleton<T>::Awake() {
    State* state = engine::StaticState<State>();
    if (state == nullptr) return;
    T* existing = state->instance.Get();
    if (existing != nullptr && static_cast<MonoSingleton*>(existing) != this) {
        engine::log::Warning(Name() + " - Another instance of this MonoSingleton already exists (" +
                                 existing->Name() + ")",
                             existing->Name());
        engine::Destroy(gameObject());
        return;
    }
    state->instance = static_cast<T*>(this);
    InitMonoSingleton();
}

template <class T>
T* MonoSingletonSelfGenerating<T>::Instance() {
    State* state = engine::StaticState<State>();
    if (state == nullptr) return nullptr;
    if (state->instance || state->isQuitting || engine::Application::IsQuitting()) {
        return state->instance.Get();
    }
    const std::string& type = engine::TypeName<T>();
    const auto found = engine::FindObjectsOfType<T>();
    if (found.size() > 1) {
        engine::log::Error(type + " found: " + std::to_string(found.size()));
        for (std::size_t i = 0; i < found.size(); ++i) {
            engine::log::Error("instances[" + std::to_string(i) + "] = " + found[i]->Name(),
                               found[i]->Name());
            state->instance = found[i];
        }
    } else if (found.size() == 1) {
        engine::log::Info("instances[0] = " + found[0]->Name() + " (this is okay)",
                          found[0]->Name());
        state->instance = found[0];
    }
    if (!state->instance) {
        if (engine::Application::IsPlaying()) {
            T& made = engine::GameObject::Create(type + "_(self-generated)").AddComponent<T>();
            state->instance = &made;
        } else {
            engine::log::Error("Not generating at edit-time.");
        }
    }
    return state->instance.Get();
}

template <class T>
void MonoSingletonSelfGenerating<T>::OnApplicationQuit() {
    if (State* state = engine::StaticState<State>()) state->isQuitting = true;
}

template <class T>
T* MonoSingletonInstantiateFromResources<T>::Instance() {
    State* state = engine::StaticState<State>();
    if (state == nullptr) return nullptr;
    if (!state->instance && !engine::Application::IsQuitting()) {
        state->instance = engine::FindObjectOfType<T>();
        if (!state->instance) CreateSingleton(*state);
    }
    return state->instance.Get();
}

template <class T>
void MonoSingletonInstantiateFromResources<T>::CreateSingleton(State& state) {
    const std::string& type = engine::TypeName<T>();
    const std::string path = "Prefabs/" + type;
    if (!engine::HasTemplate(path)) {
        engine::log::Error("Could not find " + path + " in resources.");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(path);
    T* made = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (made == nullptr) {
        engine::log::Error("MonoSingletonInstantiateFromResources<" + type +
                           "> could not be created!");
        if (copy != nullptr) engine::DestroyImmediate(*copy);
        return;
    }
    copy->SetName(type + "_(self-instantiated)");
    state.instance = made;
    engine::log::Info("MonoSingletonInstantiateFromResources<" + type + "> created.", copy->Name());
}

}  // namespace zentorra
