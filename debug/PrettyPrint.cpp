/*
 * Walks a Value tree recursively and collects the text in one builder. Append picks the form by
 * the variant's type, and the list and object writers call it again one level deeper for each
 * element.
 */
#include "debug/PrettyPrint.h"

#include <type_traits>

namespace zentorra::debug {

std::string PrettyPrint::printJSON(const Value& value, bool dispTypes) {
    PrettyPrint printer(dispTypes);
    printer.Append(value, 0);
    // The builder is a member, so returning it without the move would copy the whole text.
    return std::move(printer.builder_);
}

void PrettyPrint::Indent(int depth) {
    builder_.append(static_cast<std::size_t>(depth), '\t');
}

void PrettyPrint::Append(const Value& value, int depth) {
    // The root has depth 0, so depth 32 still prints and 33 becomes "...". In an object at depth
    // 32 the keys are cut as well, giving "... : ...".
    if (depth > kMaxDepth) {
        builder_ += "...";
        return;
    }
    std::visit(
        [this, depth](const auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                builder_ += "null";
            } else if constexpr (std::is_same_v<T, List>) {
                AppendList(data, depth);
            } else if constexpr (std::is_same_v<T, Object>) {
                AppendObject(data, depth);
            } else if constexpr (std::is_same_v<T, Array>) {
                AppendList(data.elements, depth);
            } else {
                AppendPlain(data);
            }
        },
        value.data);
}

// The comma goes before each element but the first, so none trails. The closing bracket gets its
// own line even for an empty list, which prints as "[", a line break and "]".
void PrettyPrint::AppendList(const List& list, int depth) {
    builder_ += "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) builder_ += ",";
        builder_ += separator;
        Indent(depth + 1);
        Append(list[i], depth + 1);
    }
    builder_ += separator;
    Indent(depth);
    builder_ += "]";
}

void PrettyPrint::AppendObject(const Object& object, int depth) {
    builder_ += "{";
    for (std::size_t i = 0; i < object.size(); ++i) {
        if (i > 0) builder_ += ",";
        builder_ += separator;
        Indent(depth + 1);
        // The key goes through Append as a String, so it gets its quotes and the depth limit like
        // any value.
        Append(String(object[i].first), depth + 1);
        builder_ += " : ";
        Append(object[i].second, depth + 1);
    }
    builder_ += separator;
    Indent(depth);
    builder_ += "}";
}

void PrettyPrint::AppendPlain(const Plain& plain) {
    // Quoted values return early and so never show a type: with dispTypes on, "a" stays "a" while
    // 1 becomes 1 (Int32).
    if (plain.quote != 0) {
        builder_ += plain.quote;
        builder_ += plain.text;
        builder_ += plain.quote;
        return;
    }
    builder_ += plain.text;
    if (dispTypes_) {
        builder_ += " (";
        builder_ += plain.typeName;
        builder_ += ")";
    }
}

}  // namespace zentorra::debug
