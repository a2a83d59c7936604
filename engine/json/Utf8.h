#pragma once
// UTF-8 well-formedness as RFC 3629 defines it: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// The byte length of the well-formed sequence that starts at `at`, or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at);

bool IsValid(std::string_view text);

}  // namespace engine::utf8
