/*
 * Cuts the type out of a compiler signature, splits it into scopes, drops the outermost one and
 * joins the rest with dots.
 */
#include "engine/core/TypeName.h"

#include <vector>

namespace engine::detail {
namespace {

// The "T = ..." part of "... [with T = X; ...]" (GCC) or "... [T = X]" (clang).
std::string_view QualifiedName(std::string_view signature) {
    const auto start = signature.find("T = ");
    if (start == std::string_view::npos) return signature;
    auto name = signature.substr(start + 4);
    // Depth tells the signature's own end from brackets within the type: in "[T = a::B<int[3]>]"
    // the "]" after 3 only lowers the depth, and the last one, met at depth 0, ends the name.
    // Without "T = " the whole text is returned.
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (c == ']') {
            if (depth == 0) return name.substr(0, i);
            --depth;
        } else if (c == ';' && depth == 0) {
            return name.substr(0, i);
        }
    }
    return name;
}

// Splits at "::" outside template brackets and parentheses ("(anonymous namespace)").
std::vector<std::string_view> Scopes(std::string_view name) {
    std::vector<std::string_view> scopes;
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // Only a "::" at depth 0 splits, so "a::B<c::D>" gives "a" and "B<c::D>".
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            scopes.push_back(name.substr(begin, i - begin));
            begin = i + 2;
            ++i;
        }
    }
    scopes.push_back(name.substr(begin));
    return scopes;
}

}  // namespace

std::string TypeNameFromSignature(std::string_view signature) {
    const auto scopes = Scopes(QualifiedName(signature));
    std::string result;
    // A lone scope is a global type's name and is kept.
    for (std::size_t i = scopes.size() > 1 ? 1 : 0; i < scopes.size(); ++i) {
        if (!result.empty()) result += '.';
        result += scopes[i];
    }
    return result;
}

}  // namespace engine::detail
