#pragma once
// The scene singletons of the adverts live on objects of their own, made once in the first scene
// and kept across scenes.

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace zentorra {

template <class T>
T& MakeKeptSingleton(const char* objectName) {
    if (T* existing = T::Instance()) return *existing;
    auto& object = engine::GameObject::Create(objectName);
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}

}  // namespace zentorra
