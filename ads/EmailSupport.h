#pragma once
// The pre-filled support e-mail: subject and body of the caller, then the device and player
// facts support needs, as a "mailto:" link to the player's support address.

#include <string>
#include <string_view>

namespace zentorra {

class EmailSupport {
public:
    // The link OpenEmail opens; blanks written "%20".
    static std::string Link(std::string_view subjectDetail, std::string_view body);
    // Nothing on a Kindle Fire.
    static void OpenEmail(std::string_view subjectDetail, std::string_view body);
};

}  // namespace zentorra
