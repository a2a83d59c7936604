#pragma once
// Per-type state that would otherwise be a static of a class (a singleton's instance, its
// quitting flag). Held by the engine, so it starts fresh with each engine and never leaks from
// one test's world into the next.

#include <memory>
#include <unordered_map>

namespace engine {

class StaticStore {
public:
    template <class S>
    S& Get() {
        auto& slot = slots_[&Key<S>::id];
        if (!slot) slot = std::make_unique<Holder<S>>();
        return static_cast<Holder<S>&>(*slot).value;
    }
    void Clear() { slots_.clear(); }

private:
    // One address per type. Not typeid: under clang, types of the same name in the anonymous
    // namespaces of two files have equal type_info, so their states would share a slot. A
    // member of a template over an internal type has internal linkage, hence its own address.
    template <class S>
    struct Key {
        static constexpr char id = 0;
    };
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class S>
    struct Holder final : HolderBase {
        S value{};
    };
    std::unordered_map<const void*, std::unique_ptr<HolderBase>> slots_;
};

}  // namespace engine
