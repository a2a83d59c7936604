/*
 * Fills two lists of controls when the overlay wakes, one of cheats and one of read-outs, and
 * draws them side by side in a full-screen window. A press looks up the player, table or manager
 * it works on at that moment and skips one that is absent. Many changes to the player record are
 * followed by a save, a notification, or both. Closing goes through a message sent upwards to the
 * trigger box, which flips the overlay's visibility. The rows for the scene's togglable objects
 * are added afresh whenever the list is asked for.
 */
#include "debug/DebugGame.h"

#include <fmt/format.h>
#include <imgui.h>

#include "ads/ScheduleNotificationManager.h"
#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "appui/update/UpdatePrompt.h"
#include "blackjack/table/Blackjack.h"
#include "debug/AuditTracker.h"
#include "debug/DebugBackend.h"
#include "debug/DebugConfirmPopup.h"
#include "debug/DebugInfoPanel.h"
#include "debug/Hierarchy.h"
#include "debug/OverlayPanel.h"
#include "debug/ReadOutLabels.h"
#include "debug/WindowCheats.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/QualityLevels.h"
#include "engine/render/TextMetrics.h"
#include "engine/time/Clock.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/goals/DailyGoalsManager.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/VipHandler.h"
#include "progression/vip/VipRecognition.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra::debug {
namespace {

constexpr float kCloseSize = 88;
// About 0.476 of the width: at 1050 each column is 500 wide, which leaves 50 for the gap between
// them and the margins.
constexpr float kColumnShare = 1 / 2.1F;
constexpr double kCollectBonusHoursBack = 4;
constexpr std::int32_t kHackedBonusStep = 100;

void Announce(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, name);
    }
}

// Runs `change` on the player record when there is one.
template <typename Change>
std::function<void()> OnPlayer(Change change) {
    // The player is looked up at each press, not when the list is built, so no stale pointer is
    // kept and a press without a player does nothing.
    return [change] {
        if (Player* player = App::Player()) change(*player);
    };
}

void CreditsBy(const engine::Decimal& amount) {
    if (Player* player = App::Player()) {
        player->AddCredits(amount, "");
        Announce(notification::UpdatePlayerStats);
    }
}

void SaveAndAnnounce(Player& player) {
    player.Save();
    Announce(notification::UpdatePlayerStats);
}

void VipAnnounce() {
    Announce(notification::UpdatePlayerVIPBar);
    Announce(notification::UpdatePlayerStats);
}

// Adds the points that lie between the current level's threshold and the next one's, so progress
// within the level is kept. With thresholds of 100 and 300, a player at level 1 with 150 points
// gets 300 - 100 = 200 more and ends at 350. Level 0 has no threshold below it and counts from 0;
// at the top level nothing happens, as there is no next threshold to read.
void IncreaseVip(Player& player) {
    const std::int32_t level = VipHandler::GetVIPLevel();
    if (level >= VipHandler::GetMaxVIPLevel()) return;
    const std::int32_t before = level > 0 ? VipHandler::GetRequiredPointsByIndex(level - 1) : 0;
    player.VipPonts(player.VipPonts() + VipHandler::GetRequiredPointsByIndex(level) - before);
    VipAnnounce();
}

// Sets the points to the exact threshold of the level below, so progress within the level is
// dropped. With thresholds of 100 and 300, level 2 with 350 points falls to 100. Below level 2 the
// index level - 2 would be negative, so level 1 stays as it is.
void DecreaseVip(Player& player) {
    const std::int32_t level = VipHandler::GetVIPLevel();
    if (level < 2) return;
    player.VipPonts(VipHandler::GetRequiredPointsByIndex(level - 2));
    VipAnnounce();
}

constexpr float kReadOutButtonHeight = 48;
constexpr float kCheckboxHeight = 44;

bool EasyBlackjack() {
    const Blackjack* table = engine::FindObjectOfType<Blackjack>();
    return table != nullptr && table->IsBlackJackHackEnabled();
}

// "Force <what>" while the normal rules hold, "Restore <rules>" while forced; the press flips it.
DebugControl ForcingRow(const char* what, const char* rules, bool (*forced)(), void (*force)(),
                        void (*restore)()) {
    // The lambdas keep the bare pointers what and rules, so the strings must outlive the list, as
    // literals do. Caption and press both ask forced() anew: while it is false a row reads "Force
    // ads to show" and a press calls force; once it is true, it reads "Restore ads logic" and a
    // press calls restore.
    return Button(
        [=] { return forced() ? fmt::format("Restore {}", rules) : fmt::format("Force {}", what); },
        [=] {
            if (forced()) {
                restore();
            } else {
                force();
            }
        });
}

std::string FontLines() {
    const auto fonts = engine::render::TextMetrics::LoadedFonts();
    std::string text = std::to_string(fonts.size()) + "\n";
    for (const auto& font : fonts) text += font.name + (font.dynamic ? " (*DYNAMIC)\n" : "\n");
    return text;
}

std::string GameName() {
    const ApplicationConfig* config = App::Config();
    // Empty without a config, which leaves the backend button's caption as "Debug Backend (App)".
    return config != nullptr ? config->gameName : std::string();
}

std::string WindowCounts() {
    const AbstractWindowsManager* windows = AbstractWindowsManager::Instance();
    if (windows == nullptr) return "Active windows: 0\nQueued Windows: 0";
    return fmt::format("Active windows: {}\nQueued Windows: {}\n{}\n{}",
                       windows->DebugGetActiveWindowsCount(), windows->DebugGetQueuedWindowsCount(),
                       windows->DebugGetCurrentWindowName(), windows->DebugGetQueuedWindowsList());
}

engine::DateTime CollectBonusDue() {
    // Goes 14400 seconds back from the start of the local day, which is 20:00 on the day before.
    return engine::Clock::Current().LocalNow().Date().AddSeconds(-kCollectBonusHoursBack * 3600);
}

}  // namespace

void DebugGame::AwakeOnRegisteredDevice() {
    // Both lists are filled before the overlay is registered, so a draw that follows finds them
    // ready.
    BuildControls();
    BuildReadOuts();
    AddOverlayPanel(*this);
}

void DebugGame::BuildControls() {
    // Lambdas that hold this read its fields when drawn or pressed, so a changed creditsAddAmount
    // shows without a rebuild; the default gives "+1000000 Credits". They must not run after the
    // overlay is gone.
    controls_ = {
        Label("__ Player Stats _____"),
        Button([this] { return fmt::format("+{} Credits", creditsAddAmount); },
               [this] { CreditsBy(engine::Decimal(creditsAddAmount)); }),
        Button(fmt::format("-{} Credits", kCreditsTaken),
               [] { CreditsBy(engine::Decimal(-kCreditsTaken)); }),
        Button("Out of Credits", OnPlayer([](Player& player) { CreditsBy(-player.credits()); })),
        Button("Reset Player",
               [this] {
                   // Only opens the confirmation; the reset itself is run from there.
                   if (debugCP) debugCP->active = true;
               }),
        RowEnd(),
        Button("Add Level", OnPlayer([](Player& player) {
                   ++player.level;
                   SaveAndAnnounce(player);
               })),
        // The economy starts at level 1: there is no level 0 to reduce to.
        Button("Reduce Level", OnPlayer([](Player& player) {
                   if (player.level > 1) --player.level;
                   SaveAndAnnounce(player);
               })),
        Button("Add XP", OnPlayer([](Player& player) {
                   // Adds a tenth of the experience needed: 255 gives 25.5, as the division is
                   // made in Decimal and not in whole numbers.
                   player.experience(player.experience() +
                                     engine::Decimal(Economy::xpNeeded()) / engine::Decimal(10));
                   SaveAndAnnounce(player);
                   Announce(notification::UpdateExpBar);
               })),
        Button("Reset Collect Bonus",
               [this] {
                   if (Player* player = App::Player()) {
                       player->last_daily_credits = CollectBonusDue();
                       player->Save();
                   }
                   // Closes even when there was no player to change.
                   CloseWindow();
               }),
        Button("Increase & Reset Collect Bonus",
               [] {
                   GeneralBonusCollectWindow::hackedBonusCollect(true);
                   // The amount grows with each press: from 0 it goes to 100, then to 200.
                   GeneralBonusCollectWindow::hackedBonusAmount(
                       GeneralBonusCollectWindow::hackedBonusAmount() + kHackedBonusStep);
                   if (Player* player = App::Player())
                       player->last_daily_credits = CollectBonusDue();
               }),
        Button("Reset More Games Bonus", OnPlayer([](Player& player) {
                   engine::log::Warning("RESET MORE GAMES");
                   player.Properties().SetLastMoreGamesBonus(engine::DateTime::UnixEpoch);
                   player.Save();
               })),
        RowEnd(),
        Button("Reset VIP Level", OnPlayer([](Player& player) {
                   player.VipPonts(0);
                   player.Save();
               })),
        Button("Increase VIP Level", OnPlayer(IncreaseVip)),
        Button("Decrease VIP Level", OnPlayer(DecreaseVip)),
        RowEnd(),
        Label("__ Cheats _______"),
        Button("Allow Force Blackjack",
               [] {
                   if (Blackjack* table = engine::FindObjectOfType<Blackjack>()) {
                       table->allowForceWin();
                       table->toggleDebugAllowWins();
                   }
               }),
        Button("Force Incentive Popup",
               [this] {
                   if (OpenIncentiveVideoForBlackjack()) CloseWindow();
               }),
        Button("Reset Daily Goals",
               [this] {
                   if (DailyGoalsManager* goals = DailyGoalsManager::Instance()) {
                       goals->QAHACKResetDailyGoals();
                   }
                   CloseWindow();
               }),
        Button("Complete Daily Goals",
               [] {
                   if (DailyGoalsManager* goals = DailyGoalsManager::Instance()) {
                       goals->QAHACKCompleteAllGoals();
                   }
               }),
        Button("Show Recommend Friend", [] { ForceRecommendFriendPrompt(); }),
        Button("Show Rating", [] { ForceRatingPrompt(); }),
        ShownWhile(Button(
                       [] {
                           return EasyBlackjack() ? "Turn easy blackjack Off"
                                                  : "Turn easy blackjack On";
                       },
                       [] {
                           if (Blackjack* table = engine::FindObjectOfType<Blackjack>()) {
                               table->setBlackJackHackEnabled(!table->IsBlackJackHackEnabled());
                           }
                       }),
                   [] { return engine::FindObjectOfType<Blackjack>() != nullptr; }),
        Checkbox(
            "Toggle Scratcher Iteration", [] { return ScratchCardHandler::toggleIter(); },
            [] { ScratchCardHandler::toggleIter(!ScratchCardHandler::toggleIter()); },
            kCheckboxHeight),
        Button("Make Purchaser", OnPlayer([](Player& player) {
                   player.TotalPurchase(kPurchaserTotal);
                   player.Save();
               })),
        Button("Reset Purchaser", OnPlayer([](Player& player) {
                   player.TotalPurchase(0);
                   // Also puts no_ads back to 0, which Make Purchaser does not touch.
                   player.no_ads = 0;
                   player.Save();
               })),
        RowEnd(),
        Button("Show VIP Recognition Friday",
               [] {
                   // The award call is static, but it is made only while a VipRecognitionFriday
                   // object exists.
                   if (engine::FindObjectOfType<VipRecognitionFriday>() != nullptr) {
                       VipRecognitionFriday::GrantFridayAward();
                   }
               }),
        Button("Push All Notifications",
               [] { ScheduleNotificationManager::QueueAllNotifications(); }),
        Button("Next LTO", [] { ShowNextLimitedTimeOffer(); }),
        RowEnd(),
        ForcingRow("ads to show", "ads logic", &AdsWrapper::AdsHacked, &AdsWrapper::ForceAdsToShow,
                   &AdsWrapper::RestoreAdsLogic),
        ForcingRow("Chartboost ads", "Chartboost logic", &AdsWrapper::ChartboostForced,
                   &AdsWrapper::ForceChartboostOnly, &AdsWrapper::RestoreChartboostLogic),
        ForcingRow("Applovin ads", "Applovin logic", &AdsWrapper::ApplovinForced,
                   &AdsWrapper::ForceApplovinOnly, &AdsWrapper::RestoreApplovinLogic),
        RowEnd(),
        Button([] { return "Reset VersionCode to " + UpdatePrompt::versionCode(); },
               [] { UpdatePrompt::DebugResetPlayerStatsVersion(); }),
        RowEnd(),
        Label("Frames Per Second : "),
        Button("Show", [this] { SendUpwards(gameObject(), "ShowFPS"); }),
        Button("Hide", [this] { SendUpwards(gameObject(), "HideFPS"); }),
        RowEnd(),
        Label("Toggle:"),
    };
}

DebugControls DebugGame::Controls() const {
    // The scene may set the togglable objects after the overlay woke: their rows are made anew.
    DebugControls controls = controls_;
    for (const engine::Ref<engine::GameObject>& object : togglables) {
        // The condition guards the caption: the walker, Press and Texts ask it before they read
        // the text, so object->Name() is not called on an empty reference. While the reference is
        // empty, the row is left out. An active object named Lamp reads "Lamp: on", and a press
        // turns it off.
        controls.push_back(ShownWhile(Button(
                                          [object] {
                                              return fmt::format(
                                                  "{}: {}", object->Name(),
                                                  object->ActiveSelf() ? "on" : "off");
                                          },
                                          [object] {
                                              if (object) object->SetActive(!object->ActiveSelf());
                                          }),
                                      [object] { return static_cast<bool>(object); }));
    }
    return controls;
}

// The boxes hold functions that are read at each draw, so the figures stay live although the list
// is built once.
void DebugGame::BuildReadOuts() {
    readOuts_ = {
        Label("_________________"),
        Button([] { return fmt::format("Debug Backend ({}App)", GameName()); },
               [this] { OpenBackend(); }, kReadOutButtonHeight),
        Button(
            "Debug Events", [this] { OpenAudit(); }, kReadOutButtonHeight),
        RowEnd(),
        Label("_________________"),
        Box([] {
            const Player* player = App::Player();
            if (player == nullptr) return std::string("No player");
            return fmt::format("Player..credits: {}\nPlayer..exp: {}", player->credits().ToString(),
                               player->experience().ToString());
        }),
        Box(&WindowCounts),
        Button(
            [] { return fmt::format("Quality: {}", engine::render::QualityLevels::CurrentName()); },
            [] {
                // Steps to the next level and wraps from the last to the first: with three levels,
                // 0, 1, 2, then 0 again. The bound comes from kNames, so a level added there is
                // included.
                const int next = engine::render::QualityLevels::Current() + 1;
                const auto count = static_cast<int>(engine::render::QualityLevels::kNames.size());
                engine::render::QualityLevels::Set(next < count ? next : 0);
            }),
        Box([] { return "Heap in use: " + MemoryUseLabel::Text(); }),
        Box([] { return DebugInfoPanel::LanguageInfo() + "\n"; }),
        Box(&FontLines),
    };
}

void DebugGame::OpenBackend() {
    // The search comes first, so a read-out that is found is used again and no second component is
    // added.
    DebugBackend* backend = engine::FindObjectOfType<DebugBackend>(true);
    if (backend == nullptr) backend = &gameObject().AddComponent<DebugBackend>();
    backend->activate = true;
}

void DebugGame::OpenAudit() {
    AuditTracker* audit = engine::FindObjectOfType<AuditTracker>(true);
    if (audit == nullptr) {
        // An object of its own stays active when CloseWindow hides the overlay's object below.
        audit = &engine::GameObject::Create("AuditTracker").AddComponent<AuditTracker>();
    }
    audit->activate = true;
    CloseWindow();
}

void DebugGame::CloseWindow() {
    // The box flips its state on this message and does not set it, so one call closes the overlay
    // but a second would open it again. Call it only while the overlay is shown.
    SendUpwards(gameObject(), "OnDoubleClick");
}

void DebugGame::Draw(float width, float height) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    // NoBringToFrontOnFocus keeps this full-screen window behind the popups when it is clicked; it
    // would otherwise cover them.
    ImGui::Begin("DebugGame", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::SetWindowFontScale(kDebugFontScale);
    if (ImGui::Button("X", ImVec2(kCloseSize, kCloseSize))) {
        // The rest of the frame is still drawn after this, so that Begin and End stay paired.
        CloseWindow();
    }
    ImGui::SameLine();
    ImGui::TextUnformatted("Blackjack");
    const float columnWidth = width * kColumnShare;
    ImGui::BeginChild("Controls", ImVec2(columnWidth, height - 104), true);
    // This list is a fresh copy that lives until the walk ends, so an action that changes
    // togglables does not disturb it; readOuts_ is walked in place.
    DrawControls(Controls());
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("ReadOuts", ImVec2(columnWidth, height - 64), true);
    DrawControls(readOuts_);
    ImGui::EndChild();
    ImGui::End();
}

}  // namespace zentorra::debug
