/*
 * Shows the streak's path as numbered podiums, some with a chest, and walks a figure along it,
 * paying and opening the next chest when the figure lands there. PrepareWorld builds and marks the
 * podiums and must run before RenderWorld, which starts the Walk routine; a tap on the black
 * screen over an opened chest leads to ClaimPrize. Flags for the chest, the walk and the camera
 * together decide whether the world may close. The stored number of the last opened chest decides
 * which chests start out grey and where the search for the next one begins.
 */
#include "events/world_streak/WinStreakWorld.h"

#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/storage/StoredValue.h"
#include "events/lifecycle/EventRewardGrant.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakViews.h"
#include "events/world_streak/WinStreakWorldAnalytics.h"
#include "events/world_streak/WinStreakWorldKeys.h"

namespace game {
namespace {

// Walk waits 0.77 seconds for each step, just over this; a longer time here would start a step
// before the last one has ended.
constexpr float kWalkSeconds = 0.75f;
constexpr float kWorldX = 300;
const Color kOpenedGrey(142.0f / 255, 142.0f / 255, 142.0f / 255, 1);

}  // namespace

// The chest bus.

float WinStreakWorldBus::GetColorValue(int color) {
    return color >= 1 && color <= 9 ? 0.1f * float(color) : 0;
}

void WinStreakWorldBus::SetColor(const WinStreakChestConfig& config) {
    // Turns the offset back into a cell number: colour 7 gives 0.7, then 7. Rounding matters
    // because a product a hair under a whole number would be cut to the cell below. The min sends
    // a cell beyond a shorter strip to its last one.
    const auto cell = size_t(std::lround(GetColorValue(config.color) * 10));
    const Color paint = colorStrip.at(std::min(cell, colorStrip.size() - 1));
    for (const Ref<MeshRenderer>& part : painted) part->color = paint;
}

void WinStreakWorldBus::SetCap(const WinStreakChestConfig& config) {
    for (size_t i = 0; i < caps.size(); ++i) caps[i]->SetActive(int(i) == config.capModel % int(caps.size()));
}

void WinStreakWorldBus::SetChestConfig(const WinStreakChestConfig& config) {
    chest->SetActive(true);
    const size_t lines = std::min(PrizesOf(config).size(), kMostBannerLines);
    if (banner_.root) banner_.root->SetActive(false);
    // The banner is rebuilt only when its number of lines changes; otherwise its texts are
    // overwritten.
    if (lines > 0 && banner_.lines.size() != lines) {
        if (banner_.root) banner_.root->Destroy();
        banner_ = makeBanner(int(lines));
    }
    shownBanner_ = lines > 0 ? banner_.root : Ref<Object>();
    if (shownBanner_) {
        // Positions in the order of the banner, skins taking none.
        std::vector<RewardData> shown;
        // The order here is the banner's own, but the kinds must match those of PrizesOf, which
        // sets the number of lines. A kind added only there would leave a blank line.
        const auto add = [&](std::string_view id, int amount) {
            if (amount > 0) shown.push_back({std::string(id), amount});
        };
        add("Coin", config.coins);
        add(grant_ids::kTickets, config.tickets);
        add(grant_ids::kHearts, config.hearts);
        add(grant_ids::kUnlimitedLivesSeconds, config.heartsTime);
        add("UndoBooster", config.boostersUndo);
        add("AddSlotBooster", config.boostersAddSlot);
        add("PickPassengerBooster", config.boostersPickPassenger);
        const auto& positions = banner_.lines;
        for (size_t i = 0; i < positions.size(); ++i) {
            // Skins count as a line in PrizesOf but add nothing to shown: coins and two skins make
            // two lines, the second blank.
            if (i >= shown.size()) {
                positions[i]->SetText("");
                continue;
            }
            positions[i]->SetText(
                fmt::format("<sprite={}> {}", PrizeIcon(shown[i].ID), WinStreakPrizeController::AmountText(shown[i])));
        }
    }
    SetColor(config);
    SetCap(config);
}

void WinStreakWorldBus::Tint(Color color) {
    for (const Ref<MeshRenderer>& part : painted) {
        // Multiplies the colour already there, so a second call darkens further; ShowAsOpenedChest
        // calls SetColor first to start from the full paint.
        part->color = Color(part->color.r * color.r, part->color.g * color.g, part->color.b * color.b, 1);
    }
}

void WinStreakWorldBus::OpenChest() {
    HideBannerInfo();
    animator->Play("Open");
    particles->Play();
    isChestOpened_ = true;
    // The grey waits two seconds and checks the flag again, so a chest closed in the meantime
    // keeps its paint.
    Run::After(2, [self = Ref<WinStreakWorldBus>(this)] {
        if (self && self->isChestOpened_) self->Tint(kOpenedGrey);
    });
}

void WinStreakWorldBus::ShowAsOpenedChest(const WinStreakChestConfig& config) {
    SetColor(config);
    SetCap(config);
    chest->SetActive(true);
    animator->Play("Open", 1);
    isChestOpened_ = true;
    Tint(kOpenedGrey);
}

void WinStreakWorldBus::CloseChest() {
    particles->Stop();
    animator->Play("Close");
    isChestOpened_ = false;
}

void WinStreakWorldBus::ShowBannerInfo() {
    if (shownBanner_) shownBanner_->SetActive(true);
}

void WinStreakWorldBus::HideBannerInfo() {
    if (shownBanner_) shownBanner_->SetActive(false);
}

// The podium.

void WinStreakWorldPodium::SetNumber(int number) {
    // The controller looks for podium N at place N - 1 of its list, so the numbers must run from 1
    // without gaps.
    indexPodium = number;
    numberText->SetText(fmt::to_string(number));
    SceneObject()->SetName(fmt::format("Podium{}", number));
}

void WinStreakWorldPodium::ShowReached(bool reached) {
    plate->SetActive(!reached);
    tick->SetActive(reached);
    greenTop->SetActive(reached);
}

void WinStreakWorldPodium::SetPodiumAsPassed(bool instant) {
    isReached = true;
    ShowReached(true);
    if (!instant) Tween::PunchScale(greenTop, Vec3(0.25f), 0.4f);
}

// The caller's loop shares isSetNextChest: the first unopened chest takes the next mark and shows
// its banner, and later ones find it true. With chests on 3, 7 and 11 and 7 stored as last opened,
// 3 and 7 show open and grey, and 11 becomes next.
void WinStreakWorldPodium::ConfigurePodium(const WinStreakChestConfig& chest, int lastChestOpened,
                                           bool& isSetNextChest) {
    chestConfig = chest;
    // Set for an opened chest too, unlike isChest, so that ResetPodium knows there is a bus to
    // ask.
    isChestBackup = true;
    if (indexPodium <= lastChestOpened) {
        isChest = false;
        isNextChest = false;
        bus->ShowAsOpenedChest(chest);
        return;
    }
    bus->SetChestConfig(chest);
    bus->CloseChest();
    isChest = true;
    if (!isSetNextChest) {
        bus->ShowBannerInfo();
        isNextChest = true;
        isSetNextChest = true;
    }
}

void WinStreakWorldPodium::ShowBannerInfo() {
    if (bus && chestConfig) bus->ShowBannerInfo();
}

void WinStreakWorldPodium::HideBannerInfo() {
    if (bus && chestConfig) bus->HideBannerInfo();
}

void WinStreakWorldPodium::OpenChest() {
    bus->OpenChest();
    // Gives up the mark, since SetNextChest appoints no other chest while a podium still holds it.
    isNextChest = false;
}

void WinStreakWorldPodium::ResetPodium() {
    isReached = false;
    ShowReached(false);
    if (isChestBackup) isChest = !bus->IsChestOpened();
}

// The figure.

void WinStreakWorldCharacter::Start() {
    animator->Play("Idle 1");
}

// Slides the figure at even speed from where it stands now, taking the camera along. The eye point
// is read after the figure is moved, so that a point attached to it is already in its place for
// this frame.
void WinStreakWorldCharacter::MovePassenger(Vec3 position, Action onFinish) {
    animator->Play("Walking");
    const Ref<Object> self = SceneObject();
    const Ref<Object> follow = camPositionPlayer;
    const Ref<Object> view = camera;
    const Vec3 from = self->Position();
    Tween::Progress(self, kWalkSeconds,
                    [self, follow, view, from, position](float t) {
                        self->SetPosition(Lerp(from, position, t));
                        const Vec3 eye = follow->Position();
                        view->SetPosition({kWorldX, eye.y, eye.z});
                    })
        .Ease(Ease::Linear)
        .OnComplete([self = Ref<WinStreakWorldCharacter>(this), onFinish] {
            if (self) self->animator->Play("Idle 1");
            Call(onFinish);
        });
}

// The drag.

void CameraDrag::Update() {
    const Pointer& pointer = Input::GetPointer();
    const float dt = Time::Delta();
    // A press catches a gliding camera: it drops the momentum and stops a running return. The
    // bounds are read from their markers again at each press.
    if (pointer.wentDown) {
        minZ_ = minZTransform->Position().z;
        maxZ_ = maxZTransform->Position().z;
        lastPointer_ = pointer.position;
        isDragging_ = true;
        momentum_ = 0;
        timeSinceRelease_ = 0;
        returning_.Stop();
    } else if (isDragging_ && pointer.isDown) {
        // Momentum is in units per second, so that the glide can carry on with it after release.
        // With the defaults, y rising by 10 pixels in 0.02 seconds gives -125, and the camera
        // moves -2.5 units. The floor on dt avoids a division by zero.
        momentum_ = (pointer.position.y - lastPointer_.y) * -dragSpeed * unitsPerPixel / std::max(dt, 1e-4f);
        lastPointer_ = pointer.position;
        ApplyMovement(momentum_ * dt);
    } else if (!isDragging_ && std::abs(momentum_) > 0.01f) {
        timeSinceRelease_ += dt;
        // Two brakes work together: a ramp that falls to zero over inertiaDuration, and a loss of
        // momentum in each frame. With the defaults, half a second after release the ramp passes
        // half the speed, and a frame of 0.02 seconds takes a tenth off the momentum.
        ApplyMovement(dt * momentum_ * (1 - std::clamp(timeSinceRelease_ / inertiaDuration, 0.0f, 1.0f)));
        momentum_ *= 1 - std::clamp(decelerationRate * dt, 0.0f, 1.0f);
    }
    if (isDragging_ && pointer.wentUp) {
        isDragging_ = false;
        timeSinceRelease_ = 0;
        const float z = SceneObject()->Position().z;
        if ((z < minZ_ || z > maxZ_) && !returning_.IsRunning()) {
            returning_ = StartRoutine(ReturnToBounds(z < (minZ_ + maxZ_) / 2 ? minZ_ : maxZ_));
        }
    }
}

// Resists movement past the bounds. With maxZ_ at 100 and maxOutOfBounds at 2, a step from 100 to
// 101 overshoots by 1, is halved and ends at 100.5; a step that would overshoot by 2 or more
// doesn't move the camera.
void CameraDrag::ApplyMovement(float dz) {
    const Ref<Object> self = SceneObject();
    const Vec3 at = self->Position();
    const float next = at.z + dz;
    if (next < minZ_ || next > maxZ_) {
        const float overshoot = next < minZ_ ? minZ_ - next : next - maxZ_;
        dz *= std::clamp(1 - overshoot / maxOutOfBounds, 0.0f, 1.0f);
    }
    self->SetPosition({at.x, at.y, at.z + dz});
}

Routine CameraDrag::ReturnToBounds(float target) {
    const Ref<Object> self = SceneObject();
    while (std::abs(self->Position().z - target) > 0.01f) {
        const Vec3 at = self->Position();
        const float step = std::clamp(returnSpeed * Time::Delta(), 0.0f, 1.0f) * (target - at.z);
        self->SetPosition({at.x, at.y, at.z + step});
        co_await EndOfFrame();
    }
}

// The world.

void WinStreakWorldController::OnCreate() {
    worldView->SetActive(false);
    blackScreen->SetActive(false);
    cameraDrag->SetEnabled(false);
    blackScreenButton->onClick.Add(this, &WinStreakWorldController::ClaimPrize);
}

// The order matters: the stored chest is read before the podiums are compared with it, and the
// figure is placed last because its spot comes from podiums_.
void WinStreakWorldController::PrepareWorld(const WinStreakConfig& config, int playerPosition,
                                            Ref<WinStreakController> controller, const std::string& eventName) {
    controller_ = std::move(controller);
    config_ = &config;
    lastChestOpened_ = ReadStored(WinStreakWorldKeys::kLastChest, 0);
    const WinStreakEventConfig& world = config.events.at(eventName == "Event1" ? 0 : 1);
    podiums_ = buildWorld(world, eventName);
    bool isSetNextChest = false;
    for (const Ref<WinStreakWorldPodium>& podium : podiums_) {
        if (playerPosition >= podium->indexPodium) podium->SetPodiumAsPassed(false);
        const auto chest = std::ranges::find(world.chests, podium->indexPodium, &WinStreakChestConfig::index);
        if (chest != world.chests.end()) podium->ConfigurePodium(*chest, lastChestOpened_, isSetNextChest);
    }
    SetPlayerPosition(playerPosition);
}

// The position is a podium number: 3 stands on podiums_[2], 0 or less on the start spot, and a
// number past the list on the end spot.
void WinStreakWorldController::SetPlayerPosition(int position) {
    currentPlayerStreakPosition_ = position;
    Vec3 spot;
    if (position <= 0) {
        spot = startCharacterPosition->Position();
    } else if (position > int(podiums_.size())) {
        spot = endCharacterPosition->Position();
    } else {
        spot = podiums_.at(size_t(position - 1))->playerPodiumPosition->Position();
    }
    character->SetPosition(spot);
}

void WinStreakWorldController::RenderWorld(bool onTop, int currentWinStreak, int isWithChestToOpen,
                                           bool showBlackScreen) {
    worldView->SetActive(true);
    // isWithChestToOpen is the number of podiums left to walk: streak 7 with 1 starts on 6 and
    // walks to 7, while 0 shows the figure already there.
    const int start = currentWinStreak - isWithChestToOpen;
    SetPlayerPosition(start);
    for (const Ref<WinStreakWorldPodium>& podium : podiums_) {
        if (podium->indexPodium <= start) podium->SetPodiumAsPassed(true);
    }
    // Set before the first frame, so that nothing can close the world while it flies in, and the home screen's turn
    // waits for it from now on.
    isCameraAnimation = true;
    isPlayerWalking = true;
    isWinStreakWorldOpened_ = true;
    StartRoutine(Walk(onTop, currentWinStreak, showBlackScreen));
}

Routine WinStreakWorldController::Walk(bool onTop, int currentWinStreak, bool /*showBlackScreen*/) {
    co_await EndOfFrame();
    RenderWinStreakWorld(onTop, [self = Ref<WinStreakWorldController>(this)] {
        if (self) self->isCameraAnimation = false;
    });
    cameraDrag->SetEnabled(false);
    co_await Seconds(0.5f);
    // The current position is also the index of the podium after it: from 6, the first step goes
    // to podiums_[6], which is podium 7. The size check ends the walk on the last podium when the
    // streak is longer.
    for (int i = currentPlayerStreakPosition_; i < currentWinStreak && i < int(podiums_.size()); ++i) {
        const Ref<WinStreakWorldPodium> podium = podiums_.at(size_t(i));
        character->MovePassenger(podium->playerPodiumPosition->Position(), {});
        co_await Seconds(0.77f);
        podium->SetPodiumAsPassed(false);
        currentPlayerStreakPosition_ = i + 1;
        CheckIfPassengerIsInChestPodium(podium);
    }
    isPlayerWalking = false;
    cameraDrag->SetEnabled(true);
}

// Opens the world only when the streak is exactly the number of the next chest's podium, and
// returns whether it did. RenderWorld gets 1, so that the figure walks the last step and its
// landing opens the chest.
bool WinStreakWorldController::CheckIfCurrentStreakIsInChest(int currentWinStreak) {
    const auto next = std::ranges::find_if(podiums_, [](const auto& podium) { return podium->isNextChest; });
    if (next == podiums_.end() || currentWinStreak != (*next)->indexPodium) return false;
    if (currentPlayerStreakPosition_ >= currentWinStreak) SetPlayerPosition(currentWinStreak - 1);
    RenderWorld(false, currentWinStreak, 1, true);
    return true;
}

void WinStreakWorldController::CheckIfPassengerIsInChestPodium(const Ref<WinStreakWorldPodium>& podium) {
    // Only the chest marked as next is paid; OpenChest clears the mark, so a second landing pays
    // nothing.
    if (!podium->isChest || !podium->isNextChest) return;
    isOpeningChest = true;
    cameraDrag->SetEnabled(false);

    // The chest is paid in the frame that stores it as opened, so that quitting at any point of the show that follows
    // neither loses its prizes nor pays them twice.
    WriteStored(WinStreakWorldKeys::kLastChest, podium->indexPodium);
    lastChestOpened_ = podium->indexPodium;
    for (const RewardData& prize : PrizesOf(*podium->chestConfig)) {
        if (IsPaidPrize(prize)) GrantReward(prize, grants::kWorldStreak);
    }
    // The end podium's number equals the number of podiums, so a world is completed only by a
    // chest that sits there.
    isTheLastestChest_ = podium->indexPodium == int(podiums_.size());
    if (isTheLastestChest_) controller_->CompleteWinStreak();

    podium->OpenChest();
    openedPodium_ = podium;
    // Cleared before RenderChestOpen gets the callback that sets it again, so that the clearing
    // can't undo it. Until then ClaimPrize ignores taps.
    blackScreenGroup->interactable = false;
    const Vec3 screen = Camera::Main() ? Camera::Main()->WorldToScreen(podium->bus->chest->Position()) : Vec3(0);
    prizeController->RenderChestOpen(*podium->chestConfig, {screen.x, screen.y},
                                     [self = Ref<WinStreakWorldController>(this)] {
                                         if (self) self->blackScreenGroup->interactable = true;
                                     });
    blackScreen->SetActive(true);
    textTapToClaimPrizeScreen->SetActive(true);
    blackScreenGroup->SetAlpha(0);
    Tween::Fade(blackScreenGroup, 1, 1.5f);
    Service<IHapticAPI>()->PlayMedium();
    if (isTheLastestChest_) lastChestConfetti->Play();
}

void WinStreakWorldController::ClaimPrize() {
    if (!isOpeningChest || !blackScreenGroup->interactable) return;
    // Has to come before HideWorld, which does nothing while a chest counts as being opened.
    isOpeningChest = false;
    blackScreenGroup->interactable = false;
    textTapToClaimPrizeScreen->SetActive(false);
    HideWorld(false);
    Hub().OnFullScreenEventClosed.Raise();
    Run::After(1, [self = Ref<WinStreakWorldController>(this)] {
        if (!self) return;
        self->blackScreen->SetActive(false);
        // Reported before ResetProgress, which reads lastChestOpened_ from storage again.
        TrackWinStreakChestClaimed(self->lastChestOpened_);
        self->prizeController->DistributePrizes();
        self->SetNextChest();
        if (self->isTheLastestChest_) {
            TrackWinStreakCompleted();
            self->ResetProgress();
        }
    });
}

void WinStreakWorldController::HideWorld(bool /*showBlackScreen*/) {
    if (!CanClose()) return;
    worldView->SetActive(false);
    ReturnToMain();
    cameraDrag->SetEnabled(false);
    isWinStreakWorldOpened_ = false;
}

void WinStreakWorldController::ResetProgress() {
    lastChestOpened_ = ReadStored(WinStreakWorldKeys::kLastChest, 0);
    lastChestConfetti->Stop();
    // Comes before SetNextChest, whose search relies on the isChest that ResetPodium sets.
    for (const Ref<WinStreakWorldPodium>& podium : podiums_) podium->ResetPodium();
    SetPlayerPosition(0);
    SetNextChest();
    isTheLastestChest_ = false;
}

void WinStreakWorldController::SetNextChest() {
    // Podium N has index N - 1, so index lastChestOpened_ is the podium after the last opened one:
    // with 7, the search starts at podium 8. The max keeps a negative number from becoming a huge
    // index.
    for (size_t entry = size_t(std::max(lastChestOpened_, 0)); entry < podiums_.size(); ++entry) {
        const Ref<WinStreakWorldPodium>& podium = podiums_[entry];
        if (!podium->isChest) continue;
        if (std::ranges::any_of(podiums_, [](const auto& other) { return other->isNextChest; })) return;
        podium->isNextChest = true;
        podium->ShowBannerInfo();
        Log::Info("SetNextChest: {}", entry);
        return;
    }
}

// A tap shows the banner of the chest podium it hits and hides that of the one tapped before. The
// next chest is passed over in both cases, so its banner stays up.
void WinStreakWorldController::Update() {
    if (!isWinStreakWorldOpened_ || !Input::GetPointer().wentDown || !Camera::Main()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::GetPointer().position);
    const std::optional<RayHit> hit = RayCast(ray, 1000);
    const Ref<WinStreakWorldPodium> podium = hit ? hit->object->FindInParents<WinStreakWorldPodium>() : nullptr;
    if (tapped_ && tapped_ != podium && !tapped_->isNextChest) tapped_->HideBannerInfo();
    if (podium && podium->isChest && !podium->isNextChest) {
        tapped_ = podium;
        podium->ShowBannerInfo();
    }
}

void WinStreakWorldController::PlaceCameraAtPlayer() {
    const Vec3 eye = character->camPositionPlayer->Position();
    worldCamera->SetPosition({kWorldX, eye.y, eye.z});
    worldCamera->SetRotation(character->camPositionPlayer->Rotation());
}

void WinStreakWorldController::RenderWinStreakWorld(bool onTop, Action onFinish) {
    const Ref<Object> view = worldCamera;
    if (onTop) {
        view->SetPosition({kWorldX, camPositionEnd->Position().y, camPositionEnd->Position().z});
        view->SetRotation(camPositionEnd->Rotation());
        const Vec3 eye = character->camPositionPlayer->Position();
        // Set for 20 seconds but killed at 3, so the camera only drifts for about 1.7 seconds
        // before a half-second move takes it to the figure. onFinish comes after about 3.5
        // seconds.
        const Tween flight = Tween::Move(view, {kWorldX, eye.y, eye.z}, 20).Delay(1.3f);
        Run::After(3, [self = Ref<WinStreakWorldController>(this), flight, onFinish] {
            flight.Kill();
            if (!self) return;
            // Read again because the figure may have walked on since the flight began.
            const Vec3 at = self->character->camPositionPlayer->Position();
            Tween::Move(self->worldCamera, {kWorldX, at.y, at.z}, 0.5f).OnComplete(onFinish);
            Tween::Rotate(self->worldCamera, ToEuler(self->character->camPositionPlayer->Rotation()), 0.5f);
        });
    } else {
        PlaceCameraAtPlayer();
        Run::After(0.5f, onFinish);
    }
    showMainInterface(false);
    worldCamera->SetActive(true);
    worldInterface->SetActive(true);
    // The features' buttons, bars and popups hold back until it closes.
    Hub().OnFullScreenEventOpened.Raise();
}

void WinStreakWorldController::ReturnToMain() {
    worldCamera->SetActive(false);
    showMainInterface(true);
    worldInterface->SetActive(false);
}

}  // namespace game
