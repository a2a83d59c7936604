#pragma once
// A callable reached by name that takes no argument or one argument of a fixed type, handed over
// as std::any. A call with a missing or mismatched argument is refused (reported to the caller),
// never undefined behaviour. Messages use it with the receiving behaviour as the first
// parameter; the event dispatcher uses it bare. Copies share the one body, so a copy taken to
// call a handler that may replace itself costs no allocation.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace engine {

enum class CallResult { Done, MissingArgument, WrongArgumentType };

// Text for a log line about a refused call.
std::string_view Describe(CallResult result);

template <class... Self>
class Handler {
public:
    using Body = std::function<void(Self..., const std::any*)>;

    Handler() = default;
    // argType is the one parameter's type, or nullptr for a handler without one.
    Handler(Body body, const std::type_info* argType)
        : body_(std::make_shared<const Body>(std::move(body))), argType_(argType) {}

    static Handler Plain(std::function<void(Self...)> body) {
        return Handler([body = std::move(body)](Self... self, const std::any*) { body(self...); },
                       nullptr);
    }
    template <class A>
    static Handler Taking(std::function<void(Self..., A)> body) {
        using Value = std::remove_cvref_t<A>;
        static_assert(!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>,
                      "a handler takes its argument by value or by const reference");
        return Handler(
            [body = std::move(body)](Self... self, const std::any* arg) {
                body(self..., *std::any_cast<Value>(arg));
            },
            &typeid(Value));
    }

    bool TakesArgument() const { return argType_ != nullptr; }

    // A handler without a parameter ignores any argument it is given.
    CallResult operator()(Self... self, const std::any* arg) const {
        if (argType_ != nullptr) {
            if (arg == nullptr || !arg->has_value()) return CallResult::MissingArgument;
            if (arg->type() != *argType_) return CallResult::WrongArgumentType;
        }
        if (!body_) throw std::bad_function_call();
        (*body_)(self..., arg);
        return CallResult::Done;
    }

private:
    std::shared_ptr<const Body> body_;
    const std::type_info* argType_ = nullptr;
};

namespace detail {
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};
// Keyed by text and looked up by string_view without building a string.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
}  // namespace detail

}  // namespace engine
