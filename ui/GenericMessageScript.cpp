/*
 * Sends a configured message with a number parsed from text, and places a background copy under a
 * window. A click reaches Fire only while fireViaOnClick is set, but Fire can also be called
 * directly. The parsed numbers stay in fparse and iparse after sending.
 */
#include "ui/GenericMessageScript.h"

#include <charconv>
#include <cmath>

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"

namespace zentorra {

namespace {
// The whole text as a number, in the invariant format; 0 when it is not one.
template <class T>
T ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The parse has to reach the end of the text: "12abc" stops after 12 and gives 0, as do empty
    // and out-of-range texts.
    if (result.ec != std::errc() || result.ptr != end) return T{};
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floats, so those are turned into 0 here.
        if (!std::isfinite(value)) return T{};
    }
    return value;
}
std::string FloatText(float value) {
    char buffer[32];
    // The shortest form of a float fits in 32 characters; to_chars writes no terminator, so the
    // string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

void GenericMessageScript::Awake() {
    Answers("OnClick", &GenericMessageScript::OnClick);
}

void GenericMessageScript::OnClick() {
    if (fireViaOnClick) Fire();
}

// With both flags set, two messages go out under the same name: "2.5" sends 2.5 as a float, then 0
// as an integer because that parse stops at the point.
void GenericMessageScript::Fire() {
    if (argumentIsFloat) {
        fparse = ParseWhole<float>(argumentValue);
        engine::log::Info(methodName + "(" + FloatText(fparse) + ")", Name());
        if (eventReceiver) eventReceiver->SendMessage(methodName, std::any(fparse), messageOptions);
    }
    if (argumentIsInt) {
        iparse = ParseWhole<std::int32_t>(argumentValue);
        engine::log::Info(methodName + "(" + std::to_string(iparse) + ")", Name());
        if (eventReceiver) eventReceiver->SendMessage(methodName, std::any(iparse), messageOptions);
    }
}

void InstaBackground::Awake() {
    if (backgroundInstance) return;
    engine::GameObject* copy = engine::Instantiate(kTemplate, &gameObject());
    if (copy == nullptr) return;
    backgroundInstance = copy;
    auto& transform = engine::ui::Transform::Of(*copy);
    engine::ui::Vec3 position = transform.localPosition();
    position.z += kBehind;
    transform.SetLocalPosition(position);
}

}  // namespace zentorra
