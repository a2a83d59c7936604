/*
 * Builds the machine tile and the game lobby item in code and registers each builder under its
 * template name, which must happen before that name is instantiated. A builder gets an object as
 * root, gives it a collider and hangs the widgets under it. It then adds the component that drives
 * the tile, hands it pointers to those widgets, and ends with the carousel's drag and alpha
 * components.
 */
#include "lobby/menus/LobbyTile.h"

#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/GameLobby.h"
#include "lobby/menus/LobbyWidgets.h"
#include "ui/carousel/UICarouselItems.h"

namespace zentorra {
namespace {

using engine::GameObject;
using lobby_widgets::Child;
using lobby_widgets::Label;
using lobby_widgets::Sprite;

// The tile's collider, glow, backing and borders all take their size from these two, while the
// inner widgets mostly have fixed places.
constexpr float kWidth = 230;
constexpr float kHeight = 310;

// A badge: a coloured strip with its text.
GameObject& Badge(GameObject& parent, std::string name, std::string text, engine::ui::Vec3 at,
                  engine::ui::Color color, float width) {
    GameObject& badge = Child(parent, std::move(name), at);
    // Depths 12 and 13 put a badge above the card's texts at 6 and the lock at 8 and 9. The height
    // is fixed; only the width varies.
    Sprite(badge, "Strip", {}, {width, 40}, color, 12);
    Label(badge, "Text", {}, 24, 13).SetText(std::move(text));
    return badge;
}

// Depths run from back to front: glow 0, backing 1, sheen and price plate 2, picture 3, borders 4,
// texts 6, lock 8 and 9, badges 12 and 13. A new widget has to fit into this order.
void BuildTile(GameObject& root) {
    auto& collider = root.AddComponent<engine::ui::BoxCollider>();
    collider.SetSize({kWidth, kHeight, 1});
    collider.keepClickAfterDrag = true;
    // Behind the card until a launch bursts it.
    auto& glow = Sprite(root, "Glow", {}, {kWidth, kHeight}, {1, 1, 1, 0}, 0);
    auto& backing = Sprite(root, "ReelsBG", {}, {kWidth, kHeight}, {0.5f, 0.5f, 0.5f, 1}, 1);
    // The art's sheen: darkened with the lock.
    auto& sheen = Sprite(root, "Sheen", {0, 20, 0}, {kWidth - 24, 170}, {1, 1, 1, 0.16f}, 2);
    // The machine's picture: its best symbol, above its name.
    auto& screen = Sprite(root, "MachineScreen", {0, 102, 0}, {80, 80}, {1, 1, 1, 1}, 3);
    auto& logo = Label(root, "Logo", {0, 40, 0}, 34, 6);
    auto& title = Label(root, "Title", {0, -30, 0}, 22, 6);
    title.SetText("TAP TO PLAY");
    auto& priceBG = Sprite(root, "PriceBG", {0, -112, 0}, {204, 44}, {0, 0, 0, 0.85f}, 2);
    auto& price = Label(root, "Price", {0, -112, 0}, 26, 6);

    // Below the machine's name, which it would otherwise half cover.
    GameObject& lock = Child(root, "LockTag", {0, -30, 0});
    // Places inside the lock are relative to its tag at y = -30, so the caption at 22 stands at -8
    // on the tile and the number at -18 stands at -48.
    Sprite(lock, "Plate", {}, {190, 100}, {0.08f, 0.06f, 0.12f, 0.92f}, 8);
    // The caption has an object of its own, handed over as levelNeededRoot, while the number hangs
    // directly from the lock.
    GameObject& needed = Child(lock, "LevelNeeded", {});
    Label(needed, "Caption", {0, 22, 0}, 20, 9).SetText("UNLOCKS AT LEVEL");
    auto& level = Label(lock, "UnlockLevel", {0, -18, 0}, 40, 9);

    GameObject& soon =
        Badge(root, "ComingSoon", "COMING SOON", {0, 120, 0}, {0.95f, 0.55f, 0.1f, 1}, kWidth - 20);
    // A child of the badge, so it goes wherever the badge goes and hides with it. Its y on the
    // tile is 120 - 34 = 86.
    GameObject& dated = Child(soon, "Date", {0, -34, 0});
    auto& date = Label(dated, "DateLabel", {}, 20, 13);
    GameObject& fresh = Badge(root, "New", "NEW!", {70, 130, 0}, {0.1f, 0.8f, 0.3f, 1}, 80);
    GameObject& jackpot =
        Badge(root, "Jackpot", "JACKPOT", {0, 90, 0}, {0.95f, 0.8f, 0.1f, 1}, 150);
    GameObject& winnings =
        Badge(root, "TotalWinnings", "WIN BIG", {0, -170, 0}, {0.2f, 0.2f, 0.3f, 1}, 160);

    // Added after the widgets because the fields below point at them. They are all under this
    // root, so they belong to the same tile.
    auto& tile = root.AddComponent<ButtonLevelLoader>();
    tile.highlightGlow = &glow;
    tile.reelsBG = &backing;
    tile.machineScreenSprite = &screen;
    tile.levelTexture = &logo;
    tile.levelTitle = &title;
    tile.priceBG = &priceBG;
    tile.priceLabel = &price;
    tile.lockRoot = &lock;
    tile.levelNeededRoot = &needed;
    tile.unlockLevelLabel = &level;
    tile.comingSoonRoot = &soon;
    tile.comingSoonDateRoot = &dated;
    tile.comingSoonDateLabel = &date;
    tile.newRoot = &fresh;
    tile.jackPot = &jackpot;
    tile.totalWinningsRoot = &winnings;
    // The lists decide which sprites each state recolours: sheen and picture for the lock, the
    // backing for an unavailable machine.
    tile.darkenSpritesOnLock = {&sheen, &screen};
    tile.colorizeSpritesWhenUnavailable = {&backing};
    tile.unAvailableColor = {0.35f, 0.35f, 0.4f, 1};
    tile.lockedColor = {0.6f, 0.6f, 0.65f, 1};
    // Each strip is 8 high with its centre 4 inside the edge, so it stays within the card: the top
    // one is centred at 310 / 2 - 4 = 151 and spans 147 to 155.
    tile.tileBorder = {
        &Sprite(root, "BorderTop", {0, kHeight / 2 - 4, 0}, {kWidth, 8}, {1, 1, 1, 0.5f}, 4),
        &Sprite(root, "BorderBottom", {0, -kHeight / 2 + 4, 0}, {kWidth, 8}, {1, 1, 1, 0.5f}, 4)};
    tile.hideOriginalLogoOnTransition = true;
    tile.pushOthersAwayOnClick = true;
    tile.levelSelectSound = {"stairway_start"};
    // Read back from the transform rather than written again, so it follows when the lock's place
    // above is changed.
    tile.lockOriginalRootPosition = engine::ui::Transform::Of(lock).localPosition();
    root.AddComponent<UICarouselDraggableItem>();
    root.AddComponent<UICarouselItemAlpha>().targets = {&backing, &priceBG};
}

void BuildGameLobbyItem(GameObject& root) {
    auto& collider = root.AddComponent<engine::ui::BoxCollider>();
    // The same size as the card below, so the whole card takes input; change the two together.
    collider.SetSize({300, 340, 1});
    auto& card = Sprite(root, "Card", {}, {300, 340}, {0.1f, 0.35f, 0.55f, 1}, 1);
    auto& picture = Label(root, "Picture", {0, 40, 0}, 26, 6);
    // The picture and the caption stand at the same place, so the picture starts switched off and
    // the two do not overlap.
    picture.gameObject().SetActive(false);
    auto& caption = Label(root, "Caption", {0, 40, 0}, 40, 6);
    GameObject& play = Badge(root, "PlayButton", "PLAY", {0, -120, 0}, {0.1f, 0.7f, 0.3f, 1}, 160);
    auto& item = root.AddComponent<LobbyItem>();
    item.sprite = &picture;
    item.caption = &caption;
    // The collider was added to the root itself, so the root is also the collider object.
    item.colliderObject = &root;
    item.playButtonUI = &play;
    root.AddComponent<UICarouselDraggableItem>();
    root.AddComponent<UICarouselItemAlpha>().targets = {&card};
}

}  // namespace

void RegisterGameLobbyItemTemplate() {
    engine::RegisterTemplate(kGameLobbyItemTemplate, BuildGameLobbyItem);
}

void RegisterLobbyTileTemplate() {
    engine::RegisterTemplate(kLobbyTileTemplate, BuildTile);
}

}  // namespace zentorra
