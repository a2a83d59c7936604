#pragma once
// A sound clip by name: the file data/sounds/<name>.wav or .ogg. A clip is only its name until a
// backend looks for the file; one without a file stays silent.

#include <string>
#include <string_view>

namespace engine::audio {

struct AudioClip {
    std::string name;

    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

// Letters, digits, '_', '-', ' ' and inner dots only: a name that cannot leave data/sounds/.
bool IsPlainClipName(std::string_view name);

}  // namespace engine::audio
