#pragma once
// Names that become part of a resource path (languages, games, machines, textures) come from
// preferences, the device and downloaded definitions: only letters, digits, "-" and "_" (at most
// 64 of them) may reach a path, so nothing can climb out of the resource folder.

#include <cstddef>
#include <string_view>

namespace zentorra {

inline constexpr std::size_t kMaxPlainNameLength = 64;

bool IsPlainName(std::string_view name);

}  // namespace zentorra
