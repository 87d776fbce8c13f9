/*
 * Draws the race as a zigzag of platforms in a scrolling view and plays its steps. `UpdateUI` sets
 * the panel up on opening and either settles a reached goal, drifts to the player, or locks input
 * and starts `Step` a second later. `Step` draws the survivors, stores their count, sends each
 * avatar into a jump or a fall, and leaves the attack, the sinking and the outcome to timers.
 * `platforms_` is indexed by level and `players_` holds the player at index 0; both must be filled
 * before a step. The record is read from the manager again in each method that needs it.
 */
#include "events/shark_chase/SharkChaseRacePanel.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "events/shark_chase/SharkChaseManager.h"
#include "social/profile/ProfileFrames.h"

namespace game {

namespace {

// Platform positions, the content's height and the scroll offsets all derive from this gap, so
// they stay in step when it changes.
constexpr float kPlatformGap = 420;
constexpr float kPlatformSide = 190;
constexpr float kStepStartSeconds = 1;
// After the flight: the shark attacks, the platform sinks 0.5 s later, and the step ends 1.9 s after the flight.
constexpr float kSinkAfterSeconds = 0.5f;
// The falls start at 0.5 s and last 1 s, so they are over at 1.5 s, before the step ends and input
// opens.
constexpr float kStepEndAfterSeconds = 1.9f;
// After a won level the opponents who make it take off this long after the player.
constexpr float kOpponentTakeOffSeconds = 0.5f;
// Those who do not make it drop into the water half a second after the flight.
constexpr float kFallSeconds = 1;
constexpr float kFallDepth = 1000;
constexpr int kFallDrift = 100;
constexpr int kWobble = 20;
constexpr float kSpread = 0.1f;
// The take-off and landing.
constexpr float kStretch = 1.2f, kSquash = 0.8f;
constexpr float kStretchSeconds = 0.1f, kLeanSeconds = 0.15f, kSettleSeconds = 0.1f, kSquashSeconds = 0.1f;
constexpr float kRise = 30, kLean = 30;
constexpr float kSquashAt = 0.335f;
constexpr float kCountSeconds = 1;
// Looking at the race, the view drifts slowly to the player's platform.
constexpr float kFocusSeconds = 5;
constexpr float kTapToContinueFadeSeconds = 0.35f;
constexpr float kBubbleScale = 0.85f, kBubbleSeconds = 0.2f;
const Color kWood = Color::Hex(0xB97A45);
const Color kSunk = Color::Hex(0x2F6F8F);

}  // namespace

// The fraction is cut off, never rounded up: 85 percent of 49 is 41.65 and leaves 41. A single
// remaining player at any rate below 100 leaves 0.
int SharkChaseSurvivors(int rate, int remaining) {
    return int(float(rate) / 100.f * float(remaining));
}

// Builds the whole jump: stretch and lean, settle, then a curved flight with a squash inside it.
// Position and scale are read when this is called and serve as the resting values, so the avatar
// must not be in the middle of another stretch or squash.
Tween SharkChaseJumpTween(const Ref<Object>& avatar, Vec3 from, Vec3 to, float startDelay, const SharkChaseJump& jump,
                          Vec2 wobble, float spread) {
    // Mirrors the lean and the curve's middle point, so one set of jump settings serves both
    // directions of the zigzag.
    const float side = from.x < to.x ? 1.f : -1.f;
    const Vec3 middle{to.x + side * jump.midPointOffset.x + wobble.x, to.y + jump.midPointOffset.y + wobble.y,
                      to.z + jump.midPointOffset.z};
    const Vec3 at = avatar->LocalPosition();
    const Vec3 scale = avatar->LocalScale();
    const auto heightTimes = [scale](float times) { return Vec3{scale.x, scale.y * times, scale.z}; };
    const float flight = jump.duration * (1 + spread);
    // The lean outlasts the stretch it is joined with, so the first part takes 0.15 s and the
    // take-off 0.15 + 0.1 = 0.25 s. A flight of 1 s then has its squash at 0.25 + 0.335 = 0.585 s.
    const float takeOff = kLeanSeconds + kSettleSeconds;
    const float squashAt = takeOff + kSquashAt * flight;
    return Tween::Sequence(avatar)
        .Delay(startDelay)
        .Append(Tween::Scale(avatar, heightTimes(kStretch), kStretchSeconds).Ease(Ease::InSine))
        .Join(Tween::LocalMoveY(avatar, at.y + kRise, kStretchSeconds).Ease(Ease::InSine))
        .Join(Tween::LocalMoveX(avatar, at.x + side * kLean, kLeanSeconds).Ease(Ease::InSine))
        .Append(Tween::Scale(avatar, scale, kSettleSeconds).Ease(Ease::InSine))
        .Join(Tween::LocalMoveY(avatar, at.y, kSettleSeconds).Ease(Ease::InSine))
        .Append(Tween::LocalPath(avatar, {from + Vec3{side * kLean, 0, 0}, middle, to}, flight, true).Ease(jump.ease))
        .Insert(squashAt, Tween::Scale(avatar, heightTimes(kSquash), kSquashSeconds).Ease(Ease::InSine))
        .Insert(squashAt + kSquashSeconds, Tween::Scale(avatar, scale, kSquashSeconds).Ease(Ease::InSine));
}

void SharkChaseRacePanel::Initialize(Ref<SharkChaseManager> manager) {
    manager_ = std::move(manager);
    const SharkChaseEventConfig& config = manager_->Config();
    closeButton->onClick.Add(this, &SharkChaseRacePanel::HidePanel);
    tapToContinue->onClick.Add(this, &SharkChaseRacePanel::HidePanel);
    rewardButton->onClick.Add(this, &SharkChaseRacePanel::OnRewardButtonClicked);
    // The player's own drag takes over from a drift to the player's platform.
    view->onDragBegan.Add(this, [this] { focus_.Kill(); });
    remainingTime->Initialize(manager_->Entry()->UseLocalTime);
    // When the event ends during a step, the panel stays open so that the step can finish;
    // otherwise it closes at once.
    remainingTime->SetEndTime("shark_chase_main_panel", manager_->EndDate(), [this] {
        remainingTime->SceneObject()->SetActive(false);
        if (!animationState_ && panel->IsActive()) HidePanel();
    });
    rewardText->SetText(fmt::format("{} <sprite=coin>", config.RewardAmount));
    descriptionText->SetText(fmt::format("Beat {} levels to complete the challenge!", config.PlatformCount));
    const SharkChaseRecord record = manager_->currentSharkChaseEventConfig();
    if (record.IsActive) {
        CreatePlatforms();
        // A stored level past the goal still puts the crowd on the goal, the last platform there
        // is.
        CreatePlayers(std::min(record.Level, record.PlatformCount));
    }
    UpdateInfo(record.RemainingPlayerCount + 1);
}

// Even levels lie on the left and odd ones on the right, each one gap higher: level 3 is at (190,
// 1260).
Vec2 SharkChaseRacePanel::PlatformPoint(int level) const {
    return {level % 2 == 0 ? -kPlatformSide : kPlatformSide, float(level) * kPlatformGap};
}

// Clears the crowd together with the old platforms, so a caller that needs avatars has to call
// `CreatePlayers` afterwards.
void SharkChaseRacePanel::CreatePlatforms() {
    ClearExistingObjects();
    const SharkChaseRecord record = manager_->currentSharkChaseEventConfig();
    const int count = std::max(record.PlatformCount, 1);
    ui::Node(view->content).Size(0, float(count) * kPlatformGap);
    // Moves the track down by half the row's height to centre it: with 10 levels, the start lies
    // at -2100 and the goal at +2100.
    track.At(0, -float(count) * kPlatformGap / 2);
    // A new row of platforms is first seen from its start.
    view->SetOffset(float(count) * kPlatformGap);
    // The bound is inclusive because the start is a platform too: 10 levels make 11 platforms, and
    // the goal's index equals `count`.
    for (int level = 0; level <= count; ++level) {
        const bool goal = level == count;
        const Vec2 at = PlatformPoint(level);
        const ui::Node holder =
            track.Child(goal ? "GoalPlatform" : fmt::format("Platform{}", level)).Size(360, 140).At(at.x, at.y);
        // `SinkPlatform` finds this child and "Sunk" by name, so the names must match there.
        const ui::Node whole = holder.Child("Whole").Stretch();
        kit::Box(
            whole, "Wood",
            kit::Chunky({goal ? kit::kGold : kWood, goal ? kit::kGold : kWood, Color::Hex(goal ? 0x9A5A06 : 0x6B3E1C)},
                        30, 16))
            .Size(360, 110);
        if (goal) kit::Icon(whole, "trophy", 120).At(0, 70);
        const ui::Node sunk = holder.Child("Sunk").Stretch().Hidden();
        kit::Box(sunk, "Wreck", kit::Flat(kSunk.WithAlpha(0.8f), 30)).Size(300, 50).At(0, -40);
        if (level > 0 && !goal) kit::Label(holder, std::to_string(level), 60, 120).At(0, -4);
        const bool behind = level < record.Level;
        whole->SetActive(!behind);
        sunk->SetActive(behind);
        platforms_.push_back(holder);
    }
}

Ref<Object> SharkChaseRacePanel::MakeAvatar(ui::Node parent, bool isMe) {
    const ui::Node avatar = parent.Child(isMe ? "Me" : "Opponent").Size(90, 90);
    kit::Box(avatar, "Back", kit::Flat(isMe ? kit::kGold : kit::Blue.top, 45)).Size(90, 90);
    kit::Icon(avatar, isMe ? CurrentProfileImage() : Random::Looks().Pick(ProfileAvatars()), 72);
    avatar->SetLocalScale(isMe ? 1.5f : 1.2f);
    return avatar;
}

void SharkChaseRacePanel::CreatePlayers(int level) {
    CreatePlayers(level, manager_->currentSharkChaseEventConfig().RemainingPlayerCount);
}

// `count` includes the player, who is made last and ends up at index 0. A count of 0 leaves the
// track without avatars.
void SharkChaseRacePanel::CreatePlayers(int level, int count) {
    for (const Ref<Object>& player : players_) player->Destroy();
    players_.clear();
    for (int i = count - 1; i >= 0; --i) {
        // Drawn from the back, so that the player stands in front of the crowd.
        players_.insert(players_.begin(), MakeAvatar(track, i == 0));
    }
    PlacePlayers(level);
}

void SharkChaseRacePanel::PlacePlayers(int level) {
    const Vec2 point = PlatformPoint(level);
    for (size_t i = 0; i < players_.size(); ++i) {
        // A jump still running would go on moving the avatar away from the place it is given here.
        Tween::KillAll(players_[i]);
        // Opponents beyond the list of positions share them again from the first: with 20
        // positions, index 21 stands where index 1 does. An empty list puts everyone on the
        // player's spot.
        const Vec2 offset =
            i == 0 || PlayerPositions.empty() ? Vec2{0, -10} : PlayerPositions[(i - 1) % PlayerPositions.size()];
        players_[i]->SetAnchoredPosition({point.x + offset.x, point.y + 80 + offset.y});
    }
}

void SharkChaseRacePanel::UpdateInfo(int crowd) {
    const SharkChaseRecord record = manager_->currentSharkChaseEventConfig();
    playerInfoText->SetText(fmt::format("{}/{}", crowd, record.TotalPlayerCount));
    levelInfoText->SetText(fmt::format("{}/{}", record.Level, record.PlatformCount));
}

// The offset counts from the goal downwards: with 11 platforms, level 3 gives 7 * 420 = 2940 and
// the goal gives 0. Without platforms there is nothing to look at and the view stays put.
void SharkChaseRacePanel::FocusOn(int level, bool animated) {
    if (platforms_.empty()) return;
    // The platform stands in the middle of the view where it lies as far below the content's top as the goal is above
    // it.
    const float to = float(int(platforms_.size()) - 1 - level) * kPlatformGap;
    // A view still drifting from an earlier look goes where it is sent now.
    focus_.Kill();
    rewardInfoBubble->SetLocalScale(0);
    if (animated) {
        const Ref<ui::ScrollView> water = view;
        focus_ = Tween::Value<float>(water, water->Offset(), to, kFocusSeconds, [water](float offset) {
                     water->SetOffset(offset);
                 }).Ease(Ease::Linear);
    } else {
        view->SetOffset(to);
    }
}

// During a drift the offset keeps changing, so a bubble opened then is closed again by the next
// change.
void SharkChaseRacePanel::LateUpdate() {
    // Any move of the view, by a drag or a drift, closes the prize's bubble.
    if (view->Offset() == shownOffset_) return;
    shownOffset_ = view->Offset();
    rewardInfoBubble->SetLocalScale(0);
}

void SharkChaseRacePanel::ShowInfo(bool shown) {
    infoPanel->SetActive(shown);
    ui::Node(topPanel).Size(topPanelSize.x, shown ? topPanelSize.y : foldedTopPanelHeight);
}

void SharkChaseRacePanel::OpenInput() {
    animationState_ = false;
    view->SetInteractable(true);
}

// `HidePanel` does nothing while this state is set, so each call needs a later `OpenInput`, or the
// player could not leave the race.
void SharkChaseRacePanel::CloseInput() {
    animationState_ = true;
    view->SetInteractable(false);
}

void SharkChaseRacePanel::UpdateUI(bool init, bool isCompletedLevel, bool inGame) {
    const SharkChaseRecord record = manager_->currentSharkChaseEventConfig();
    rewardInfoBubble->SetLocalScale(0);
    ShowInfo(true);
    OpenInput();
    sharkAttack->SetActive(false);
    HideTapToContinue();
    // The patrols loop forever, so each opening first stops the old loop and puts the shark back
    // at its start. The time is distance over speed, 600 units at 200 being 3 s, which requires a
    // speed other than zero.
    for (const Patrol& patrol : patrollingSharks) {
        const Ref<Object> shark = patrol.shark;
        Tween::KillAll(shark);
        const Vec3 home = shark->LocalPosition();
        shark->SetLocalPosition({patrol.fromX, home.y, home.z});
        Tween::LocalMoveX(shark, patrol.toX, std::abs(patrol.toX - patrol.fromX) / patrol.speed)
            .Delay(patrol.delay)
            .Loops(kForever, LoopType::Yoyo)
            .Ease(Ease::Linear);
    }
    // With no won step left to play, a reached goal is settled right here. After a level just won,
    // `Step` plays the last jump first and settles the win itself.
    if (record.AtGoal() && !(inGame && isCompletedLevel)) return CompleteGoal();
    if (init || platforms_.empty()) {
        CreatePlatforms();
        // A won level is already counted in the record, so the crowd is placed one platform back,
        // where its jump starts: level 4 stands on platform 3.
        CreatePlayers(isCompletedLevel ? std::max(record.Level - 1, 0) : record.Level);
    }
    UpdateInfo(record.RemainingPlayerCount + 1);
    if (init) Tween::After(this, 0.5f, [this] { ShowTapToContinue(); });
    if (inGame) {
        // Locked before the delay, so the panel cannot be closed in the second before the step
        // begins.
        CloseInput();
        FocusOn(isCompletedLevel ? std::max(record.Level - 1, 0) : record.Level, false);
        if (!isCompletedLevel) {
            ShowInfo(false);
            manager_->ShowFailPanel();
        }
        // The outcome is captured by value because the manager's flag is cleared before the step;
        // left set, it would make a later opening look like another win.
        Tween::After(this, kStepStartSeconds, [this, isCompletedLevel] {
            manager_->isCompletedLevel = false;
            Step(isCompletedLevel);
        });
    } else {
        FocusOn(std::min(record.Level, record.PlatformCount), true);
    }
}

// Settles the win without a new draw, so the prize is shared by the count already stored.
void SharkChaseRacePanel::CompleteGoal() {
    const SharkChaseRecord record = manager_->currentSharkChaseEventConfig();
    if (platforms_.empty()) CreatePlatforms();
    FocusOn(record.PlatformCount, false);
    manager_->WinSharkChase(record.RemainingPlayerCount);
}

void SharkChaseRacePanel::PlayNextAnim() {
    Step(true);
}

void SharkChaseRacePanel::PlayFailAnim() {
    Step(false);
}

// Plays one step for a won or a lost level. Platforms must exist: with none, `last` would be -1
// and the clamps below would have their bounds crossed.
void SharkChaseRacePanel::Step(bool won) {
    SharkChaseRecord record = manager_->currentSharkChaseEventConfig();
    const SharkChaseEventConfig& config = manager_->Config();
    const int rate = Random::Game().Range(config.MinWinRate, config.MaxWinRate);
    const int before = record.RemainingPlayerCount;
    const int survivors = SharkChaseSurvivors(rate, before);
    record.RemainingPlayerCount = survivors;
    // Stored before anything moves, so the draw holds even if the animation never finishes.
    manager_->UpdateSharkChaseData(record);

    const int last = int(platforms_.size()) - 1;
    // A win at level 4 goes from platform 3 to 4. A loss at level 3 also goes from 3 to 4, but
    // without the player. The clamps keep a level past the goal on the last platform.
    const int from = std::clamp(won ? record.Level - 1 : record.Level, 0, last);
    const int target = std::clamp(from + 1, 0, last);
    const bool atGoal = won && record.Level >= record.PlatformCount;
    // The crowd of the step stands on the platform it jumps from, as many as there were before the draw.
    if (int(players_.size()) == before) {
        // Reusing the avatars keeps their pictures; a rebuild draws new ones for the opponents.
        PlacePlayers(from);
    } else {
        CreatePlayers(from, before);
    }
    const Ref<ui::Text> counter = playerInfoText;
    const int total = record.TotalPlayerCount;
    // If 41 survive, the counter ends at 42 after a win, with the player added, and at 41 after a
    // loss.
    Tween::Value<int>(counter, before, won ? survivors + 1 : survivors, kCountSeconds,
                      [counter, total](int value) { counter->SetText(fmt::format("{}/{}", value, total)); });
    levelInfoText->SetText(fmt::format("{}/{}", record.Level, record.PlatformCount));

    // The player jumps at once and the survivors after them; in a failure the player falls and each survivor takes
    // the place of the one before it.
    std::vector<Ref<Object>> standing;
    for (int k = 0; k < int(players_.size()); ++k) {
        const Ref<Object>& avatar = players_[size_t(k)];
        // With 49 avatars and 41 survivors, a win lets 0 to 40 jump and 41 to 48 fall. A loss lets
        // 1 to 40 jump, while 0 falls with the rest. With no survivors, a winning player still
        // jumps alone.
        const bool jumps = won ? (k == 0 || k < survivors) : (k >= 1 && k < survivors);
        if (!jumps) {
            Fall(avatar);
            continue;
        }
        const int place = won ? k : k - 1;
        const float extraDelay = won && k > 0 ? kOpponentTakeOffSeconds : 0;
        Jump(avatar, players_[size_t(place)], target, from, jump.delay * float(place) + extraDelay);
        standing.push_back(avatar);
    }
    // Replaced only after the loop, because `Jump` looks up places by the old indices. The fallen
    // leave the list here and are destroyed by their own tweens.
    players_ = std::move(standing);
    Tween::After(this, jump.duration, [this, from] { AttackAt(from); });
    Tween::After(this, jump.duration + kSinkAfterSeconds, [this, from] { SinkPlatform(from); });
    Tween::After(this, jump.duration + kStepEndAfterSeconds, [this, won, atGoal, survivors, target] {
        // Opened before the outcome is handled, since closing the panel is refused until then.
        OpenInput();
        if (won && atGoal) {
            manager_->WinSharkChase(survivors);
            return;
        }
        // The view follows the survivors, or stays on the platform where the player fell.
        FocusOn(won ? target : target - 1, true);
        if (!won) manager_->FailSharkChase();
        ShowTapToContinue();
    });
}

// Carries the place's offset from its old platform over to the new one: a place 30 to the right of
// platform 3's point lands 30 to the right of platform 4's.
void SharkChaseRacePanel::Jump(const Ref<Object>& avatar, const Ref<Object>& place, int target, int from,
                               float startDelay) {
    const Vec3 start = place->LocalPosition();
    const Vec2 offset = place->AnchoredPosition() - PlatformPoint(from);
    const Vec2 point = PlatformPoint(target);
    Random& random = Random::Looks();
    // The wobble bends only the middle of the path and the spread changes only the flight time, by
    // up to a tenth, so the crowd looks uneven yet lands in formation.
    const Vec2 wobble{float(random.Range(-kWobble, kWobble)), float(random.Range(-kWobble, kWobble))};
    const float spread = random.Range(-kSpread, kSpread);
    SharkChaseJumpTween(avatar, start, {point.x + offset.x, point.y + offset.y, 0}, startDelay, jump, wobble, spread);
}

// The avatar stays where it is until the platform sinks under it, then drops and fades over the
// same second. It destroys itself at the end, as `players_` no longer holds it.
void SharkChaseRacePanel::Fall(const Ref<Object>& avatar) {
    const float drift = float(Random::Looks().Range(-kFallDrift, kFallDrift + 1));
    const float after = jump.duration + kSinkAfterSeconds;
    Tween::LocalMove(avatar, avatar->LocalPosition() + Vec3{drift, -kFallDepth, 0}, kFallSeconds)
        .Delay(after)
        .Ease(jump.ease)
        .OnComplete([avatar] { avatar->Destroy(); });
    Tween::Fade(avatar->FindOrAdd<ui::Group>(), 0, kFallSeconds).Delay(after).Ease(jump.ease);
}

void SharkChaseRacePanel::AttackAt(int level) {
    const Vec2 at = PlatformPoint(level);
    // Under the track, the shark shares the platforms' coordinates and scrolls with them.
    // `ClearExistingObjects` moves it back to the panel.
    sharkAttack->SetParent(track, false);
    sharkAttack->SetAnchoredPosition({at.x, at.y - 40});
    sharkAttack->SetLocalScale(Vec3(level % 2 == 0 ? -1.f : 1.f, 1, 1));
    sharkAttack->SetActive(true);
    Tween::After(this, 1, [this] { sharkAttack->SetActive(false); });
}

void SharkChaseRacePanel::SinkPlatform(int level) {
    if (level < 0 || level >= int(platforms_.size())) return;
    const Ref<Object> platform = platforms_[size_t(level)];
    platform->FindChild("Whole")->SetActive(false);
    const Ref<Object> sunk = platform->FindChild("Sunk");
    sunk->SetActive(true);
    // The wreck appears 40 units above its resting place and settles down to it.
    sunk->SetLocalPosition({0, 40, 0});
    Tween::LocalMoveY(sunk, 0, 0.5f).Ease(Ease::InQuad);
}

void SharkChaseRacePanel::HidePanel() {
    if (animationState_) return;
    manager_->HidePanel();
    Tween::After(this, 0.25f, [this] {
        const Ref<Object> text = tapToContinue->SceneObject();
        const Ref<ui::Group> group = text->FindOrAdd<ui::Group>();
        // Stops a fade-in whose completion would otherwise make the prompt clickable again after
        // the panel has closed.
        Tween::KillAll(group);
        group->SetAlpha(0);
        tapToContinue->SetInteractable(false);
        text->SetActive(false);
        if (manager_->views.failPanel) manager_->views.failPanel->SetActive(false);
    });
}

void SharkChaseRacePanel::OnRewardButtonClicked() {
    Tween::KillAll(rewardInfoBubble);
    // Only a fully grown bubble is closed. A tap during the growth stops it short of this scale,
    // so the bubble goes on growing from there.
    if (rewardInfoBubble->LocalScale().x == kBubbleScale) {
        rewardInfoBubble->SetLocalScale(0);
    } else {
        Tween::Scale(rewardInfoBubble, kBubbleScale, kBubbleSeconds).Ease(Ease::InOutSine);
    }
}

void SharkChaseRacePanel::ShowTapToContinue() {
    const Ref<Object> text = tapToContinue->SceneObject();
    const Ref<ui::Group> group = text->FindOrAdd<ui::Group>();
    // A fade-out still running would switch the prompt off at its end, even after it was asked to
    // show.
    Tween::KillAll(group);
    // A prompt caught while fading out keeps its alpha and brightens from there, without a flash.
    if (!text->IsActiveSelf()) group->SetAlpha(0);
    tapToContinue->SetInteractable(false);
    text->SetActive(true);
    Tween::Fade(group, 1, kTapToContinueFadeSeconds).Ease(Ease::InOutSine).OnComplete([button = tapToContinue] {
        if (button) button->SetInteractable(true);
    });
}

void SharkChaseRacePanel::HideTapToContinue() {
    const Ref<Object> text = tapToContinue->SceneObject();
    const Ref<ui::Group> group = text->FindOrAdd<ui::Group>();
    Tween::KillAll(group);
    tapToContinue->SetInteractable(false);
    if (!text->IsActiveSelf()) return;
    Tween::Fade(group, 0, kTapToContinueFadeSeconds).Ease(Ease::InOutSine).OnComplete([text] {
        if (text) text->SetActive(false);
    });
}

void SharkChaseRacePanel::ClearExistingObjects() {
    for (const Ref<Object>& player : players_) player->Destroy();
    for (const Ref<Object>& platform : platforms_) platform->Destroy();
    players_.clear();
    platforms_.clear();
    sharkAttack->SetParent(panel, false);
    sharkAttack->SetActive(false);
}

}  // namespace game
