#pragma once
// The device's mail composer, reached through a "mailto:" link, and the contacts check.

#include <string>
#include <string_view>

namespace zentorra {

class ContactsPlugin {
public:
    // Only inside the development editor: false on every device.
    static bool ContactsExist() { return false; }
    // Opens "mailto:<address>?subject=<subject>&body=<body>" with subject and body escaped.
    static void sendMail(std::string_view emailSubject, std::string_view emailBody,
                         std::string_view emailAddress);
    // Percent-escapes all but letters, digits and "-._~", a blank becoming "+".
    static std::string EscapeURL(std::string_view text);
    // EscapeURL with each "+" then written "%20", as mail programs read a blank.
    static std::string MailEscapeURL(std::string_view text);
    // Each "+" of an escaped text written "%20".
    static std::string BlanksAsPercent20(std::string_view escaped);
};

}  // namespace zentorra
