/*
 * Turns app state into text and puts it into labels. BindData is the single lookup: it reads the
 * player, the configuration, the client version or the installed club counts, and answers with a
 * placeholder when a source is absent. DefaultDataBind writes one such value straight into its
 * label, on enabling and optionally every few frames. The localised variants let the toolkit set
 * the label first and then rework that text at the end of the frame, while UILocalizeParams looks
 * its own key up directly.
 */
#include "ui/text/DataBinding.h"

#include <cmath>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/TextFormat.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

constexpr const char* kNoData = "No Data";

// A count that was not installed shows as "0"; calling an empty std::function would throw.
std::string Points(const std::function<std::int64_t()>& count) {
    return count ? std::to_string(count()) : std::string("0");
}

}  // namespace

void UIDataBinding::SetClubPoints(ClubPoints points) {
    if (auto* state = engine::StaticState<ClubPoints>()) *state = std::move(points);
}

std::string UIDataBinding::BindData(DefaultDataType type) {
    const ClubPoints* club = engine::StaticState<ClubPoints>();
    const ClubPoints none;
    // With no engine state an empty set stands in, so the club values read "0" and the other types
    // need no special case.
    if (club == nullptr) club = &none;
    switch (type) {
        case DefaultDataType::SUPPORT_ID: {
            const Player* player = App::Player();
            return player != nullptr ? player->support : std::string(kNoData);
        }
        case DefaultDataType::VERSION:
            return DeviceIdPlugin::GetClientVersion();
        case DefaultDataType::EMAIL: {
            const Player* player = App::Player();
            const ApplicationConfig* config = App::Config();
            if (player == nullptr || config == nullptr) return kNoData;
            // Whole dollars, toward zero: 90.99 is still below the 91 of the VIP address.
            const float total = player->TotalPurchase();
            // The range is tested before the cast because converting a float that int cannot hold
            // is undefined. NaN, infinity and totals of 2e9 or more count as 0 dollars.
            const int dollars = std::isfinite(total) && std::abs(total) < 2e9F
                                    ? static_cast<int>(std::trunc(total))
                                    : 0;
            return config->GetSupportEmail(dollars).value_or(kNoData);
        }
        case DefaultDataType::CLUB_BONUS_CREDITS:
            return Points(club->ClubPointsEarned_CollectBonus);
        case DefaultDataType::CLUB_LEVELUP:
            return Points(club->ClubPointsEarned_LevelUp);
        case DefaultDataType::CLUB_BIGWIN:
            return Points(club->ClubPointsEarned_BigWin);
        case DefaultDataType::NONE:
            break;
    }
    return kNoData;
}

void DefaultDataBind::OnEnable() {
    label = GetComponent<engine::ui::UILabel>();
    Refresh();
}

void DefaultDataBind::Refresh() {
    if (label && App::Storage() != nullptr) label->SetText(UIDataBinding::BindData(Type));
}

void DefaultDataBind::Update() {
    if (!constantRefresh || App::Storage() == nullptr) return;
    ++currentFrame;
    // A frameSkipper of -1 refreshes on every call, 15 on every fifteenth, and 0 or any other
    // negative value never does. Testing for a positive value first also keeps the modulo from
    // dividing by zero.
    if (frameSkipper == -1 ||
        (frameSkipper > 0 && currentFrame % static_cast<std::uint32_t>(frameSkipper) == 0)) {
        Refresh();
        currentFrame = 0;
    }
}

void AfterLocalizeBehaviour::Awake() {
    Answers("OnLocalize", &AfterLocalizeBehaviour::OnLocalize);
}

void AfterLocalizeBehaviour::Schedule() {
    if (IsActiveAndEnabled()) StartCoroutine(AtEndOfFrame());
}

engine::Routine AfterLocalizeBehaviour::AtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    AfterLocalize();
}

void LocalizeDataBind::CollectParamResults() {
    ParamResults.clear();
    for (const DefaultDataType key : keys) ParamResults.push_back(UIDataBinding::BindData(key));
}

void LocalizeDataBind::AfterLocalize() {
    CollectParamResults();
    if (auto* label = GetComponent<engine::ui::UILabel>()) {
        // The label's own text serves as the pattern and is overwritten by the result, so new
        // values only appear after the localised text has been set again.
        label->SetText(FormatIndexed(label->text(), ParamResults));
    }
}

void UILocalizeParams::refreshLabel() {
    auto* label = GetComponent<engine::ui::UILabel>();
    if (label == nullptr) {
        engine::log::Error("UILocalizeParams needs a label on " + gameObject().Path());
        return;
    }
    // The label's present text is passed as the fallback for Key.
    label->SetText(FormatIndexed(engine::ui::UILocalize::Text(Key, label->text()), Params));
}

std::string OnLocalizeReplaceStringAll::TryCheckSpecial(const std::string& text) const {
    // Only a whole match is translated: "(newline)" becomes a line break, but "a(newline)" is
    // returned unchanged.
    const auto found = SpecialCharacterCodes.find(text);
    return found != SpecialCharacterCodes.end() ? found->second : text;
}

void OnLocalizeReplaceStringAll::DoReplace() {
    auto* label = GetComponent<engine::ui::UILabel>();
    if (label == nullptr) return;
    // With the default values each line break in the label becomes a space, so "A", a break and
    // "B" end up as "A B".
    label->SetText(ReplaceAll(label->text(), TryCheckSpecial(oldValue), TryCheckSpecial(newValue)));
}

}  // namespace zentorra
