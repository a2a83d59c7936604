#include "social/ClubsScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/UIRoot.h"
#include "social/AvatarManager.h"
#include "social/ClubBonusPlate.h"
#include "social/ClubsCountUpLabel.h"
#include "social/UIClub.h"
#include "social/UIClubButton.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;
using engine::ui::Vec3;

constexpr Color kBackground{0.08F, 0.1F, 0.2F, 1};
constexpr Color kPanel{0.16F, 0.2F, 0.36F, 1};
constexpr Color kPlate{0.5F, 0.53F, 0.6F, 1};
constexpr Color kGold{1, 0.82F, 0.3F, 1};
constexpr Color kBarBack{0.05F, 0.05F, 0.1F, 1};
constexpr Color kBar{0.3F, 0.8F, 0.45F, 1};

engine::ui::UILabel& Label(GameObject& parent, std::string name, Vec3 at, float size,
                           Color color = {1, 1, 1, 1}, int width = 0, int depth = 3) {
    auto& label = windows::AddLabel(parent, std::move(name), at, size, width, depth);
    label.SetColor(color);
    return label;
}

engine::ui::UISprite& Avatar(GameObject& parent, std::string name, Vec3 at, float side, int depth) {
    auto& sprite = windows::AddSprite(parent, std::move(name), at, {side, side}, {1, 1, 1, 1}, depth);
    sprite.SetAtlas(AvatarManager::PlaceholderAtlas());
    return sprite;
}

ClubBonusPlate& Plate(GameObject& parent, std::string name, const std::string& action,
                      void (ClubBonusPlate::*onTap)(), bool withAvatar) {
    GameObject& object = windows::AddChild(parent, std::move(name), {0, -250, 0});
    windows::AddSprite(object, "Background", {}, {1100, 300}, kPlate, 2);
    auto& plate = object.AddComponent<ClubBonusPlate>();
    plate.nameLabel = Label(object, "Name", {withAvatar ? 60.0F : 0.0F, 50, 0}, 34, {1, 1, 1, 1}, 850);
    plate.nameLabel->SetMultiLine(true);
    plate.amountLabel = Label(object, "Amount", {0, -20, 0}, 56, kGold);
    if (withAvatar) plate.avatarSprite = Avatar(object, "Avatar", {-440, 40, 0}, 150, 3);
    const engine::Ref<ClubBonusPlate> self(plate);
    windows::AddButton(object, "Action", {0, -100, 0}, {360, 80}, action, [self, onTap] {
        if (ClubBonusPlate* p = self.Get()) (p->*onTap)();
    }, 3);
    object.SetActive(false);
    return plate;
}

}  // namespace

UIClub& BuildClubScreen(GameObject& parent) {
    GameObject& screen = windows::AddChild(parent, "ClubScreen");
    screen.SetActive(false);
    windows::AddSprite(screen, "Background", {}, {1920, 1080}, kBackground, 0);
    auto& club = screen.AddComponent<UIClub>();

    GameObject& group = windows::AddChild(screen, "ClubGroup");
    group.SetActive(false);
    club.clubGroup = group;
    windows::AddSprite(group, "Header", {0, 400, 0}, {1800, 220}, kPanel, 1);
    club.clubNameLabel = Label(group, "ClubName", {0, 450, 0}, 64, kGold, 1400);
    club.rankLabel = Label(group, "Place", {-450, 360, 0}, 36);
    club.membersLabel = Label(group, "Members", {450, 360, 0}, 36);
    Label(group, "ClubRankTitle", {700, 450, 0}, 30).SetText("Club Rank");
    club.clubRankNumber = Label(group, "ClubRank", {820, 450, 0}, 40, kGold);

    GameObject& score = windows::AddChild(group, "Score", {0, 180, 0});
    auto& count = score.AddComponent<ClubsCountUpLabel>();
    count.uiLabel = Label(score, "ScoreLabel", {0, 70, 0}, 56, kGold);
    count.countDuration = 0.5F;
    club.xpLabel = count;
    windows::AddSprite(score, "BarBack", {0, 0, 0}, {1200, 50}, kBarBack, 1);
    auto& bar = windows::AddSprite(score, "Bar", {0, 0, 0}, {1200, 50}, kBar, 2);
    bar.SetType(engine::ui::UISprite::Type::Filled);
    bar.SetFillDirection(engine::ui::FillDirection::Horizontal);
    club.xpSlider = bar;
    club.xpStartRangeLabel = Label(score, "RangeStart", {-680, 0, 0}, 36);
    club.xpEndRangeLabel = Label(score, "RangeEnd", {680, 0, 0}, 36);

    GameObject& mvps = windows::AddChild(group, "MVPs", {0, 10, 0});
    for (int i = 0; i < 3; ++i) {
        club.MVPs.push_back(Avatar(mvps, "MVP" + std::to_string(i),
                                   {-220.0F + 220.0F * static_cast<float>(i), 0, 0}, 160, 2));
    }

    club.clubReward = Plate(group, "BonusPlate", "Collect", &ClubBonusPlate::CollectBonus, false);
    club.clubCommendable = Plate(group, "ThanksToGive", "Thank You", &ClubBonusPlate::ThankYou, true);
    club.clubCommendation = Plate(group, "ThanksReceived", "OK", &ClubBonusPlate::DismissOK, false);
    GameObject& next = windows::AddChild(group, "NextReward", {0, -250, 0});
    windows::AddSprite(next, "Background", {}, {1100, 300}, kPanel, 2);
    club.nextReward = next;
    club.nextRewardPoints = Label(next, "Points", {0, 80, 0}, 40, {1, 1, 1, 1}, 1000);
    club.nextRewardCredits = Label(next, "Credits", {0, 0, 0}, 64, kGold);
    club.nextRewardTime = Label(next, "TimeLeft", {0, -80, 0}, 36);
    next.SetActive(false);

    GameObject& spinner = windows::AddChild(screen, "Spinner");
    Label(spinner, "Loading", {}, 48).SetText("Loading...");
    club.spinnyLoadyScreen = spinner;
    spinner.SetActive(false);
    GameObject& network = windows::AddChild(screen, "NoNetwork");
    windows::AddSprite(network, "Background", {}, {1000, 300}, kPanel, 1);
    Label(network, "Message", {}, 40, {1, 1, 1, 1}, 900).SetText("Could not reach the club server");
    club.couldNotReachNetwork = network;
    network.SetActive(false);
    auto& back = windows::AddButton(screen, "BackButton", {-850, 480, 0}, {160, 80}, "Back", [] {});
    club.backButton = *back.gameObject().Parent();
    club.backButton->SetActive(false);

    GameObject& welcome = windows::AddChild(screen, "WelcomePlate", {0, -250, 0});
    windows::AddSprite(welcome, "Background", {}, {1100, 300}, kPlate, 5);
    Label(welcome, "Title", {0, 80, 0}, 44, {1, 1, 1, 1}, 0, 6).SetText("Welcome to your club!");
    club.welcomeBonusAmountLabel = Label(welcome, "Amount", {0, 0, 0}, 60, kGold, 0, 6);
    const engine::Ref<UIClub> self(club);
    windows::AddButton(welcome, "Collect", {0, -100, 0}, {360, 80}, "Collect", [self] {
        if (UIClub* c = self.Get()) c->welcomeBonusCollect();
    }, 6);
    club.welcomeBonusPlate = welcome;
    welcome.SetActive(false);
    GameObject& tip = windows::AddChild(screen, "EarnPointsTip", {0, -450, 0});
    Label(tip, "Tip", {}, 32, {1, 1, 1, 1}, 1400)
        .SetText("Earn club points by levelling up, collecting bonuses and big wins");
    club.earnClubPointsWelcomeTip = tip;
    tip.SetActive(false);
    return club;
}

void BuildClubsScene() {
    auto& root = engine::ui::UIRoot::Create("Clubs UI Root");
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    root.SetManualHeight(1080);
    GameObject& avatars = windows::AddChild(root.gameObject(), "Avatars");
    avatars.SetActive(false);
    avatars.AddComponent<AvatarManager>().avatarAtlas = AvatarManager::PlaceholderAtlas();
    avatars.SetActive(true);
    BuildClubScreen(root.gameObject()).gameObject().SetActive(true);
}

void RegisterClubsScene() { engine::SceneManager::RegisterScene(UIClubButton::kClubsScene, BuildClubsScene); }

}  // namespace zentorra
