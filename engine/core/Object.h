#pragma once
// Everything that lives in a scene (objects and their components) derives from Object, which
// hands out Refs: handles that read empty once the object is destroyed, so nothing in the game
// ever holds a dangling pointer to a scene object.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct Lifeline {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object() = default;
    // A copy is a new object: it gets a lifeline of its own, never the original's.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment the engine destroys the object (its memory may outlive that until
    // the engine is outside every hook).
    bool IsAlive() const { return !destroyed_; }

protected:
    void MarkDestroyed();

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<const detail::Lifeline> Lifeline() const;

    // Made on the first Ref, so objects nobody refers to cost no allocation.
    mutable std::shared_ptr<detail::Lifeline> lifeline_;
    bool destroyed_ = false;
};

// A weak handle to a scene object or component. Reads empty (Get() == nullptr, false in a
// condition, equal to nullptr) once its object is destroyed. Two Refs are equal when they name
// the same object, dead or alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        static_assert(std::is_base_of_v<Object, std::remove_const_t<T>>,
                      "Ref<T> needs T derived from engine::Object");
        if (object != nullptr) life_ = object->Lifeline();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : object_(other.object_), life_(other.life_) {}

    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same object seen as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (auto* cast = dynamic_cast<U*>(Get())) result = Ref<U>(cast);
        return result;
    }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.life_ == b.life_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) {
        return b == nullptr ? a.Get() == nullptr : a.Get() == b;
    }

private:
    template <class U>
    friend class Ref;
    T* object_ = nullptr;
    std::shared_ptr<const detail::Lifeline> life_;
};

}  // namespace engine
