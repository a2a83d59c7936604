/*
 * Builds a mailto link and hands it to the platform's URL opener, escaping subject and body in two
 * passes: blanks as "+" first, then as "%20".
 */
#include "services/ContactsPlugin.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/UrlOpener.h"

namespace zentorra {

std::string ContactsPlugin::EscapeURL(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // isalnum is undefined for negative values, so bytes above 127 must be made unsigned
        // first. Each byte is escaped by itself: a UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string ContactsPlugin::MailEscapeURL(std::string_view text) {
    // A plus sign in the text is already "%2B" by now, so the second pass touches blanks alone:
    // "a+b c" ends as "a%2Bb%20c".
    return BlanksAsPercent20(EscapeURL(text));
}

std::string ContactsPlugin::BlanksAsPercent20(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

void ContactsPlugin::sendMail(std::string_view emailSubject, std::string_view emailBody,
                              std::string_view emailAddress) {
    platform::UrlOpener::Current().Open(fmt::format("mailto:{}?subject={}&body={}", emailAddress,
                                                    MailEscapeURL(emailSubject),
                                                    MailEscapeURL(emailBody)));
}

}  // namespace zentorra
