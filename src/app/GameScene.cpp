#include "app/GameScene.h"

#include "aids/boosters/BoostersLayout.h"
#include "aids/countdown/CountdownLayout.h"
#include "aids/lives/LivesLayout.h"
#include "aids/powerups/PowerUpsLayout.h"
#include "aids/tutorials/TutorialsLayout.h"
#include "app/Main.h"
#include "board/BoardInstall.h"
#include "board/progression/ProgressionInstall.h"
#include "core/CoreInstall.h"
#include "core/sdk/SdkLayout.h"
#include "core/splash/SplashLayout.h"
#include "devtools/DevToolsInstall.h"
#include "events/LiveEventsInstall.h"
#include "flow/coin_chest/CoinChestLayout.h"
#include "flow/completion/CompletionLayout.h"
#include "flow/headsup/HeadsUpLayout.h"
#include "flow/hud/LevelHUDLayout.h"
#include "flow/launchpad/LaunchpadLayout.h"
#include "flow/prompts/PromptsLayout.h"
#include "flow/rewards/RewardsLayout.h"
#include "flow/settings/SettingsLayout.h"
#include "flow/theming/ThemingLayout.h"
#include "flow/transition/TransitionLayout.h"
#include "flow/wallet/WalletLayout.h"
#include "flow/warnings/WarningsLayout.h"
#include "services/ads/AdsInstall.h"
#include "services/ads/banner/BannerLayout.h"
#include "services/ads/no_ads/NoAdsLayout.h"
#include "services/analytics/AnalyticsInstall.h"
#include "shop/ShopInstall.h"
#include "shop/offers/OffersInstall.h"
#include "social/SocialInstall.h"

namespace game {

// Components are created in the order of these calls, so a feature comes after those it needs at its creation.
void ComposeGameScene() {
    // The live events that the features below loop over
    RegisterLiveEvents();

    // The publisher's SDK, which everything else reads its configuration from and reports to
    InstallPublisherSdk();
    InstallAnalytics();

    // Foundation
    InstallCore();
    InstallWallet();
    InstallSplash();

    // Outside services
    InstallAds();

    // Board
    InstallProgression();
    InstallBoard();

    // Aids
    InstallBoosters();
    InstallCountdown();
    InstallPowerUps();
    InstallTutorials();
    InstallLives();

    // Screens
    InstallTransition();
    InstallLaunchpad();
    InstallHeadsUp();
    InstallSettings();
    InstallLevelHUD();
    InstallTheming();
    InstallPrompts();
    InstallRewards();
    InstallCompletion();
    InstallCoinChest();
    InstallWarnings();
    InstallNoAds();
    InstallBanner();

    // Shop, events and the rest
    InstallShop();
    InstallOffers();
    InstallLiveEvents();
    InstallSocial();
    InstallDevTools();

    // Start-up
    InstallMain();
}

}  // namespace game
