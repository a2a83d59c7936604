#pragma once
// Type names as the game's texts use them ("<T>_(self-generated)", "Prefabs/<T>").
//
// Rule: the C++ qualified name of T without its outermost namespace (the library's own:
// `engine`, `zentorra`, or an anonymous namespace), the remaining scopes joined by '.'.
// So `zentorra::SlotsEngine` is "SlotsEngine" and `zentorra::plugins::BillingPlugin` is
// "plugins.BillingPlugin", the names the game's log texts and template paths use. A type in the
// global namespace keeps its plain name. Template arguments are kept as the compiler spells them.

#include <string>
#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view PrettyFunctionOf() {
    return __PRETTY_FUNCTION__;
}
// Takes the compiler's function signature text and applies the rule above.
std::string TypeNameFromSignature(std::string_view signature);
}  // namespace detail

template <class T>
const std::string& TypeName() {
    static const std::string name = detail::TypeNameFromSignature(detail::PrettyFunctionOf<T>());
    return name;
}

}  // namespace engine
