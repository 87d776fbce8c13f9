/*
 * Exercises the foundation services without a board: service lookup, named values that features
 * add, deferred calls, object pooling, sound, haptics, HUD visibility and logging. Each test works
 * on a scene holding only the publisher SDK and the core. Several move the clock by Step or Wait,
 * because the effect they look for depends on elapsed frames or seconds.
 */
#include "core/CoreTest.h"
#include "core/ads/AdSources.h"
#include "core/feedback/IHapticAPI.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hud/HUDMember.h"
#include "core/log/TamsikLogger.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/run/Run.h"
#include "core/wallet/IWalletAPI.h"
#include "engine/audio/Audio.h"

namespace game {
namespace {

using FoundationTest = CoreTest;

TEST_F(FoundationTest, ServicesAreFoundUnderTheirRegisteredTypeOnlyAndTheLastOneWins) {
    const auto first = Object::Create("First")->Add<ui::Button>();
    const auto second = Object::Create("Second")->Add<ui::Button>();
    ServiceLocator::Add<ui::HitArea>(first);
    // The object is a Button, but it was registered as a HitArea, and lookup goes by the
    // registered type alone.
    EXPECT_THROW(Service<ui::Button>(), std::logic_error);

    ServiceLocator::Add<ui::HitArea>(second);
    EXPECT_EQ(Service<ui::HitArea>().Get(), second.Get());
    EXPECT_EQ(Logged("Service already exists"), 1);

    // Registering null is allowed and differs from not registering: the lookup now returns null,
    // where it threw before.
    ServiceLocator::Add<ui::Button>(nullptr);
    EXPECT_FALSE(Service<ui::Button>());
}

// A feature's own rewarded video or wallet reason comes after the core's members, once for each name, and a video keeps
// its name however many more are registered after it.
TEST_F(FoundationTest, AFeaturesOwnValuesFollowTheCoresMembersOncePerNameAndKeepTheirNames) {
    // A name the core already has gives back the core's member, not a new value.
    EXPECT_EQ(RegisterRewardedVideoSource("heart"), RewardedVideoSource::heart);
    const RewardedVideoSource own = RegisterRewardedVideoSource("a_video_of_the_tests");
    EXPECT_GT(int(own), int(RewardedVideoSource::booster_multiplebus));
    EXPECT_EQ(RegisterRewardedVideoSource("a_video_of_the_tests"), own);
    std::set<int> videos{int(own)};
    // One video from above and forty new names make 41 distinct values. The long run also checks
    // that growth does not disturb the name looked up next.
    for (int i = 0; i < 40; ++i) videos.insert(int(RegisterRewardedVideoSource(fmt::format("video_{}", i))));
    EXPECT_EQ(videos.size(), 41u);
    EXPECT_EQ(NameOf(own), "a_video_of_the_tests");
    EXPECT_EQ(NameOf(RegisterRewardedVideoSource("video_7")), "video_7");
    EXPECT_EQ(NameOf(RewardedVideoSource::booster_multiplebus), "booster_multiplebus");
    // A number nobody registered raises an exception; no empty name is returned.
    EXPECT_THROW(NameOf(RewardedVideoSource(1000)), std::out_of_range);

    const WalletUpdateReason reason = RegisterWalletUpdateReason("a_reason_of_the_tests");
    EXPECT_GT(int(reason), int(WalletUpdateReason::multiplebus_removed));
    EXPECT_EQ(RegisterWalletUpdateReason("a_reason_of_the_tests"), reason);
    EXPECT_NE(RegisterWalletUpdateReason("another_reason_of_the_tests"), reason);
}

TEST_F(FoundationTest, DeferredCallsRunInTheirTurnUnlessAborted) {
    std::string calls;
    game::Run late = game::Run::After(0.5f, [&] { calls += "late "; });
    game::Run aborted = game::Run::After(0.1f, [&] { calls += "aborted "; });
    // A delay below zero does not run inside the call but at a coming step. Dropping the returned
    // handle does not cancel the call either.
    game::Run::After(-1, [&] { calls += "soon "; });
    game::Run::AfterFrame([&] { calls += "third "; }, 3);
    // Zero frames is the exception: the action runs at once, and the handle comes back finished.
    EXPECT_TRUE(game::Run::AfterFrame([&] { calls += "now "; }, 0).Finished());
    aborted.Abort();
    EXPECT_EQ(calls, "now ");

    Step(2);
    // Two frames are enough for the overdue call, but not for the one that waits three.
    EXPECT_EQ(calls, "now soon ");
    EXPECT_TRUE(late.IsRunning());
    Wait(0.5);
    EXPECT_EQ(calls, "now soon third late ");
    EXPECT_TRUE(late.Finished());
    // An aborted call never counts as finished, so Finished alone cannot tell whether a call is
    // still pending.
    EXPECT_FALSE(aborted.Finished());
}

// The scale of 2 differs from the usual 1, so a test can tell whether a clone was put back as
// built or merely reset.
Target BuildPebble(Ref<Object> parent) {
    const auto pebble = Object::Create("Pebble", parent);
    pebble->SetLocalScale(2);
    return pebble;
}

TEST_F(FoundationTest, AReturnedCloneComesBackOnceAsItWasBuiltWithItsWorkEnded) {
    const auto pool = Service<SimpleObjectPool>();
    const PoolTemplate pebble{"Pebble", BuildPebble};
    pool->AddPool(pebble, 1);
    const auto clone = pool->GetObject(pebble);
    // Everything a user might change is changed: parent, active state and, halfway through a
    // tween, the scale.
    clone->SetParent(nullptr);
    clone->SetActive(true);
    Tween::Scale(clone, 9, 1);
    Wait(0.5);

    pool->ReturnObject(clone);
    // A second return must not store the clone twice, and an object the pool never made must not
    // enter it.
    pool->ReturnObject(clone);
    pool->ReturnObject(Object::Create("Stranger"));
    EXPECT_EQ(pool->GetObject(pebble), clone);
    // The tween had half a second left. Had the return not ended it, the scale would move away
    // from 2 during this wait.
    Wait(0.2);
    EXPECT_FALSE(clone->IsActive());
    EXPECT_EQ(clone->LocalScale(), Vec3(2));

    // The only stored clone is in use, so the pool has to build another. Getting the same one
    // again would betray a double entry.
    const auto next = pool->GetObject(pebble);
    EXPECT_NE(next, clone);
    EXPECT_EQ(next->Name(), "Pebble");
}

TEST_F(FoundationTest, ThePoolReplacesDestroyedClonesAndKnowsOnlyConfiguredTypes) {
    const auto pool = Service<SimpleObjectPool>();
    EXPECT_FALSE(pool->GetObject(SimpleObjectPoolType::RewardUI));
    pool->AddPool({"Pebble", BuildPebble}, 1, SimpleObjectPoolType::RewardUI);
    // Destroys the stored clone without telling the pool, which then holds a dead reference and
    // has to notice it on the next request.
    pool->SceneObject()->DestroyChildren();
    EXPECT_TRUE(pool->GetObject(SimpleObjectPoolType::RewardUI));
    EXPECT_EQ(Logged("CLONE IS NULL: Pebble"), 1);
}

TEST_F(FoundationTest, ASoundDoesNotRepeatWithinATenthOfASecondAndMutingOutlastsARestart) {
    Wait(0.2);
    Service<ISoundAPI>()->PlaySFX(SoundType::Move);
    Wait(0.05);
    Service<ISoundAPI>()->PlaySFX(SoundType::Move);
    Service<ISoundAPI>()->PlaySFX(SoundType::Horn);
    // The second Move comes 0.05 seconds after the first and is dropped. The Horn plays at the
    // same moment, since the limit applies to each sound separately.
    EXPECT_EQ(Audio::Played().size(), 2u);

    Service<ISoundAPI>()->SwitchMuted();
    Restart();
    // Waits beyond the tenth of a second, so that the silence can only come from the muting.
    Wait(0.2);
    Service<ISoundAPI>()->PlaySFX(SoundType::Move);
    EXPECT_TRUE(Audio::Played().empty());
}

TEST_F(FoundationTest, HapticsAreSilentUntilEnabled) {
    Service<IHapticAPI>()->PlayHeavy();
    Service<IHapticAPI>()->SetIsEnabled(true);
    Service<IHapticAPI>()->PlaySoft();
    // The heavy pulse requested while disabled is dropped, not kept for later.
    EXPECT_THAT(Haptics::Played(), testing::ElementsAre(HapticPreset::SoftImpact));
}

TEST_F(FoundationTest, TheHudComesBackAsItWasBackedUp) {
    const auto lives = Object::Create("Lives")->Add<HUDMember>(HUDElement::Lives);
    const auto settings = Object::Create("Settings")->Add<HUDMember>(HUDElement::GameplaySettings);
    const auto hud = Service<IHUDSelectorAPI>();
    hud->HideGameplayHUDs();
    // The backup records lives shown and settings hidden. The next two calls reverse both, so the
    // restore has something to undo in each direction.
    hud->CreateImageBackup();
    hud->HideAllHUDs();
    // No member exists here for ExitGameplay, and asking for it must not keep the settings from
    // showing.
    hud->ShowHUD({HUDElement::ExitGameplay, HUDElement::GameplaySettings});
    EXPECT_FALSE(lives->IsActive());
    EXPECT_TRUE(settings->IsActive());

    hud->RestoreImageBackup();
    EXPECT_TRUE(lives->IsActive());
    EXPECT_FALSE(settings->IsActive());
    // A hidden element yields no rectangle, so callers have to check the result.
    EXPECT_FALSE(hud->GetHUDRect(HUDElement::GameplaySettings));
}

TEST_F(FoundationTest, DevelopmentLinesAreHeldBackUntilActivated) {
    TamsikLogger::ErrorLog("probe", LogEnvironment::Development);
    TamsikLogger::Log("probe", LogEnvironment::Undefined);
    EXPECT_EQ(Logged("probe"), 0);
    TamsikLogger::ActivateDevelopmentLogs(true);
    TamsikLogger::ErrorLog("probe", LogEnvironment::Development);
    // One line means that activating does not replay what was held back earlier.
    EXPECT_EQ(Logged("<color=red>probe</color>"), 1);
}

}  // namespace
}  // namespace game
