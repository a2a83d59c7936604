#pragma once
// Per-type state that would otherwise be a static of a class (a singleton's instance, its
// quitting flag). Held by the engine, so it starts fresh with each engine and never leaks from
// one test's world into the next.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class StaticStore {
public:
    template <class S>
    S& Get() {
        auto& slot = slots_[std::type_index(typeid(S))];
        if (!slot) slot = std::make_unique<Holder<S>>();
        return static_cast<Holder<S>&>(*slot).value;
    }
    void Clear() { slots_.clear(); }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class S>
    struct Holder final : HolderBase {
        S value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> slots_;
};

}  // namespace engine
