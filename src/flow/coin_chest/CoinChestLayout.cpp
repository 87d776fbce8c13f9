/*
 * Builds the coin chest's parts on four canvases: the home button, a blocker over the nav bar, the
 * info popup and the opening panel. InstallCoinChest makes the mediator first, as each builder
 * writes what it makes into the mediator's fields, and the opening panel is handed over last, when
 * its layouts are complete. Nothing here decides when a chest opens or what it pays. The clips,
 * though, carry exact places that must agree with where the objects are put.
 */
#include "flow/coin_chest/CoinChestLayout.h"

#include "art/Kit.h"
#include "flow/coin_chest/CoinChestMediator.h"
#include "flow/coin_chest/CoinChestOpenPanel.h"
#include "flow/navbar/NavbarLayout.h"

namespace game {

namespace {

constexpr Vec2 kButtonSize{220, 250};
constexpr float kButtonX = 135;
constexpr float kButtonY = kit::kNavbarHeight + 560;
constexpr float kChestSize = 420;
constexpr float kRewardsY = 470;
// BuildOpenPanel makes a separate row for one, two and three rewards, so rewardProperties[n - 1]
// is the layout with n slots. There is none for a fourth.
constexpr int kMostRewards = 3;

void BuildButton(ui::Node home, const Ref<CoinChestMediator>& mediator) {
    const auto button =
        kit::BareButton(home, "CoinChestButton", kButtonSize).Anchor(ui::kBottomLeft).At(kButtonX, kButtonY);
    mediator->chestButton = button;
    const ui::Node chest = ui::Node(button->face).Child("Chest").Size(190, 190).At(0, 25);
    kit::Icon(chest, "chest_1", 190);
    mediator->chestImage = chest;
    mediator->chestTop = chest.Child("Top").At(0, 70);
    mediator->fillBar = kit::ProgressBar(button->face, {200, 46}, kit::Orange).Anchor(ui::kBottom).At(0, 28);
    mediator->plusParticle = kit::Sparkles(chest, 200);

    // Beside the button under home, not inside it, so the button's own scale or visibility does
    // not touch it.
    const ui::Node plus = kit::Box(home, "ChestPlus", kit::Chunky(kit::Green, 40, 8))
                              .Size(90, 90)
                              .Anchor(ui::kBottomLeft)
                              .At(kButtonX, kButtonY + 230)
                              .Floating()
                              .Hidden();
    kit::Icon(plus, "plus", 56).At(0, 3);
    mediator->plusIcon = plus;
}

void BuildInfo(ui::Node canvas, const Ref<CoinChestMediator>& mediator) {
    const auto popup = kit::Popup(canvas, "CoinChestInfo", "Coin Chest");
    kit::Icon(popup.body, "chest_1", 260);
    kit::Paragraph(popup.body, "Every level you win fills the chest. When it is full, it opens with coins!");
    const auto bar = kit::ProgressBar(popup.body, {560, 80}, kit::Orange);
    mediator->infoFillBar = bar;
    mediator->infoProgressText = bar->label;
    mediator->infoContinueButton = kit::Button(popup.footer, "Continue", kit::Green).Named("CoinChestContinue");
    mediator->infoCloseButton = popup.closeButton;
    mediator->infoPopup = popup.root;
}

Ref<CoinChestReward> BuildReward(ui::Node row) {
    const ui::Node slot = row.Child("Reward").Size(300, 330);
    const auto reward = slot.Add<CoinChestReward>();
    reward->bgParticle = kit::Sunburst(slot, 460, kit::kGold.WithAlpha(0.7f));
    reward->image = kit::Icon(slot, "coins_2", 230).At(0, 30);
    reward->amountTexts = {kit::Label(slot, "", 100, 300).At(0, -120)};
    reward->openingParticle = kit::Sparkles(slot, 320);
    return reward;
}

void BuildOpenPanel(ui::Node canvas, const Ref<CoinChestMediator>& mediator) {
    const ui::Node root = canvas.Child("CoinChestOpenPanel").Stretch().Hidden();
    const auto panel = root.Add<CoinChestOpenPanel>();
    panel->canvasGroup = root.Add<ui::Group>();
    kit::Scrim(root);
    kit::Label(root, "Coin Chest!", 110).At(0, 730);

    const ui::Node stage = root.Child("Stage").At(0, -260);
    panel->bgParticle = kit::Sunburst(stage, 1200, kit::kGold.WithAlpha(0.5f));
    const ui::Node chest = stage.Child("Chest").Size(kChestSize, kChestSize);
    kit::Icon(chest, "chest_2_base", kChestSize);
    // Lid and base are pictures of the same size, so they fit together at a zero offset and the
    // clips need to move only the lid.
    const ui::Node lid = kit::Icon(chest, "chest_2_lid", kChestSize);
    panel->chest = chest;
    panel->smokeParticle = kit::Sparkles(chest, 420);
    panel->smokeParticle->settings.colors = {kWhite, kit::kCream};
    panel->openingParticle = kit::Sparkles(chest, 600);

    const auto animator = chest.Add<Animator>();
    // The lid stays shut while the chest pops up, until 0.6, then flies off and settles at (-30,
    // 100) with an 18 degree tilt by 1.1. Close2 begins at just that pose, so the two have to
    // change together.
    animator->AddClip("animation", 1.1f)
        .UniformScale(chest, {{0, 0.2f}, {0.3f, 1.1f}, {0.45f, 0.95f}, {0.6f, 1}, {0.75f, 1.08f}, {1.1f, 1}})
        .Position(lid, {{0, Vec3(0)}, {0.6f, Vec3(0)}, {0.8f, Vec3(-40, 120, 0)}, {1.1f, Vec3(-30, 100, 0)}})
        .Rotation(lid, {{0, Vec3(0)}, {0.6f, Vec3(0)}, {0.8f, Vec3(0, 0, 24)}, {1.1f, Vec3(0, 0, 18)}});
    animator->AddClip("Close2", 0.3f)
        .Position(lid, {{0, Vec3(-30, 100, 0)}, {0.3f, Vec3(0)}})
        .Rotation(lid, {{0, Vec3(0, 0, 18)}, {0.3f, Vec3(0)}});
    panel->chestAnimator = animator;

    for (int count = 1; count <= kMostRewards; ++count) {
        const ui::Node parent = root.Child(fmt::format("Rewards{}", count)).At(0, kRewardsY).Row(30);
        CoinChestRewardProperties layout{parent, parent.Add<Animator>(), {}};
        for (int i = 0; i < count; ++i) layout.Rewards.push_back(BuildReward(parent));
        // These positions replace the row's own, so the last key has to be kRewardsY, where the
        // row was put. It rises from -450, overshoots to 470 + 30 = 500 and settles at 470.
        layout.RewardAnimator->AddClip("RewardAnim", 0.7f)
            .UniformScale(parent, {{0, 0}, {0.45f, 1.15f}, {0.7f, 1}})
            .Position(parent,
                      {{0, Vec3(0, -450, 0)}, {0.45f, Vec3(0, kRewardsY + 30, 0)}, {0.7f, Vec3(0, kRewardsY, 0)}});
        // Pushed as a copy, so the rewards have to be in it by now.
        panel->rewardProperties.push_back(layout);
    }
    mediator->openPanel = panel;
}

}  // namespace

void InstallCoinChest() {
    const ui::Node home = kit::SafeArea(kit::Canvas("CoinChest", kit::kHomeLayer + 5));
    const auto mediator = home.Add<CoinChestMediator>();
    // Three pictures, for the three amounts in the config's default CoinImageLimits.
    mediator->coinSprites = {"coins_2", "coins_4", "coins_6"};
    mediator->yWithQuestBar = kButtonY - 85;
    // Found only if the splash is already in the scene at install.
    mediator->splash = Scene::Current().Root().FindChild("Splash");
    BuildButton(home, mediator);
    mediator->blocker =
        kit::Scrim(kit::Canvas("CoinChestBlocker", kit::kNavbarLayer + 5), kClear).Hidden()->SceneObject();
    BuildInfo(kit::Canvas("CoinChestInfo", kit::kPopupLayer), mediator);
    BuildOpenPanel(kit::Canvas("CoinChestOpen", kit::kRewardLayer), mediator);
}

}  // namespace game
