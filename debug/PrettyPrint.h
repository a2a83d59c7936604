#pragma once
// Nested lists and dictionaries as indented text, one element per line, a tab per level:
//   {
//   	"a" : [
//   		1,
//   		2
//   	]
//   }
// Strings are in double quotes, single characters in single quotes; with dispTypes every other
// value is followed by its type's name in parentheses. Nesting deeper than kMaxDepth is cut off
// with "..." so a cyclic or runaway structure cannot exhaust the stack.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zentorra::debug {

class PrettyPrint {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr const char* separator = "\n";

    struct Value;
    using List = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;
    // A fixed-size array of the source (printed as a list is).
    struct Array {
        List elements;
    };
    // A plain value's text and type name; `quote` wraps the text (0 for none).
    struct Plain {
        std::string text;
        std::string typeName;
        char quote = 0;
    };
    struct Value {
        std::variant<std::monostate, List, Object, Array, Plain> data;
    };

    static Value Null() { return {}; }
    static Value String(std::string text) { return {Plain{std::move(text), "String", '"'}}; }
    static Value Character(char c) { return {Plain{std::string(1, c), "Char", '\''}}; }
    static Value Integer(std::int64_t value) { return {Plain{std::to_string(value), "Int32", 0}}; }
    static Value Boolean(bool value) { return {Plain{value ? "True" : "False", "Boolean", 0}}; }
    static Value Of(List list) { return {std::move(list)}; }
    static Value Of(Object object) { return {std::move(object)}; }

    static std::string printJSON(const Value& value, bool dispTypes);

private:
    explicit PrettyPrint(bool dispTypes) : dispTypes_(dispTypes) {}
    void Append(const Value& value, int depth);
    void AppendList(const List& list, int depth);
    void AppendObject(const Object& object, int depth);
    void AppendPlain(const Plain& plain);
    void Indent(int depth);

    std::string builder_;
    bool dispTypes_;
};

}  // namespace zentorra::debug
