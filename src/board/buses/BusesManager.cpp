/*
 * Moves a stage's buses along one line: hidden at the spawn point, queued, at the stop and off to
 * the exit. InitConfig builds the line, and each departure pulls the queued bus up and queues the
 * next, until none is left. CheckBuses starts a departure, which passes through
 * DepartWhenUnpaused, Depart and MoveBuses to ServeNextBus. Drives are tweens kept by Record,
 * which IsMoving reads; waits go through Later, bound to this object so that ResetBuses can cancel
 * them. The positions must be set before InitConfig.
 */
#include "board/buses/BusesManager.h"

#include "board/buses/Bus.h"
#include "board/buses/BusFactory.h"
#include "board/buses/BusesPositions.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/LevelConfig.h"
#include "board/slots/SlotsManager.h"
#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kFirstArrivalSeconds = 1;
constexpr float kPullUpDelay = 0.05f;
constexpr float kPullUpSeconds = 1.1f;
constexpr float kQueueSeconds = 1.5f;
constexpr float kLeaveSeconds = 1;
// Both brake delays run from the start of a drive and end before it does: 0.75 s of 1.15 s when
// pulling up, 0.65 s of 1.5 s when queueing.
constexpr float kBrakeDelay = 0.75f;
constexpr float kQueueBrakeDelay = 0.65f;
constexpr float kIdleDelay = 0.5f;

constexpr float kDepartureDelay = 0.3f;
constexpr float kPausePollSeconds = 0.1f;
constexpr float kVipDelay = 0.2f;
/// From a departure until those who wait are served.
constexpr float kServeDelay = 0.6f;
constexpr Vec3 kDoubleBusOffset{4, 0, 0};

void Brake(const Ref<Bus>& bus, bool isInQueue) {
    const float delay = isInQueue ? kQueueBrakeDelay : kBrakeDelay;
    bus->SetActive(true);
    bus->PlayAnimation(BusAnimationType::Stop, delay, isInQueue);
    bus->PlayFlagAnimation(FlagAnimationType::Stop, delay);
}

void ComeToRest(const Ref<Bus>& bus) {
    bus->PlayAnimation(BusAnimationType::Idle, kIdleDelay, false);
    bus->PlayFlagAnimation(FlagAnimationType::Idle, kIdleDelay);
}

}  // namespace

void BusesManager::OnCreate() {
    ServiceLocator::Add<BusesManager>(this);
}

// Needs at least one config, as at(0) below throws on an empty list. With exactly one, nothing is
// queued.
void BusesManager::InitConfig(const std::vector<BusConfig>& busConfigs) {
    adjustBusPositionByScreenWidth_ = RemoteValues::adjustBusPositionByScreenWidth();
    // A stage can be cleared with buses to spare, and those must not turn up in the next.
    listBusesInGame_.clear();
    for (const BusConfig& config : busConfigs) {
        const Ref<Bus> bus = busFactory->GetBus(config.color, config.passengerCapacity);
        bus->SetPosition(busesPositions_->instantiatePosition->Position());
        bus->InitConfig(config.reservedCount, busesPositions_->entryDoorsPosition, config.passengerCapacity, this);
        bus->SetActive(false);
        listBusesInGame_.push_back(bus);
        busesInstantiated_.push_back(bus);
    }

    const Ref<Bus> first = listBusesInGame_.at(0);
    listBusesInGame_.pop_front();
    busInGame_ = {first};
    Brake(first, false);
    Record(Tween::Move(first, busesPositions_->gamePosition->Position(), kFirstArrivalSeconds))
        .Ease(Ease::OutCubic)
        .OnComplete([first] {
            ComeToRest(first);
            if (Service<IConfigAPI>()->GetBool("IS_HORN_ENABLED", true)) Service<ISoundAPI>()->PlaySFX(SoundType::Horn);
        });
    QueueNextBus(Ease::OutQuad);
}

void BusesManager::ResetBuses() {
    Tween::KillAll(this);
    for (const Ref<Bus>& bus : std::exchange(busesInstantiated_, {})) {
        bus->ResetBus();
        Hub().OnDestroyBus.Raise(bus);
    }
    listTweens_.clear();
    listBusesInGame_.clear();
    busInGame_.clear();
    busInQueue_ = leaving_ = departed_ = nullptr;
}

void BusesManager::CheckBuses(Ref<Passenger> seated) {
    if (!IsReadyToLeave() || seated != Service<GameplayManager>()->lastBusCharacter) return;
    Hub().OnBusFilled.Raise(busInGame_.front());
    leaving_ = busInGame_.front();
    DepartWhenUnpaused();
}

// Looks only at the front bus; a second one that fills beside it is checked when it takes the
// front place.
bool BusesManager::IsReadyToLeave() const {
    return !busInGame_.empty() && busInGame_.front()->IsBusFull() && busInGame_.front() != leaving_;
}

void BusesManager::DepartWhenUnpaused() {
    // Asked every 0.1 s until play resumes; the 0.3 s delay starts only then, and the pause is not
    // checked again after it.
    if (Service<GameplayManager>()->IsGameplayPaused())
        return Later(kPausePollSeconds, [this] { DepartWhenUnpaused(); });
    Later(kDepartureDelay, [this] { Depart(); });
}

void BusesManager::Depart() {
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    Service<IHapticAPI>()->PlayMedium();
    if (busInGame_.size() > 1) gameplay->AdjustCameraFov(false);
    MoveBuses([=, this](bool hasVIP) {
        if (hasVIP && !gameplay->LevelFinished()) Later(kVipDelay, [=] { gameplay->TriggerOnVIPPassengerLeft(); });
    });
    // At 0.6 s the next bus, which needs 1.15 s to pull up, is still moving, so the slots are
    // checked before it arrives.
    Later(kServeDelay, [gameplay] {
        gameplay->slotsManager->CheckSlots();
        gameplay->CheckWin();
        Service<IBoardBoosters>()->CheckIfCanUsePickPassengerBooster();
    });
}

void BusesManager::MoveBuses(const std::function<void(bool)>& onMoving) {
    const Ref<Bus> bus = busInGame_.at(0);
    departed_ = bus;
    // It may have filled up while it was still pulling up.
    bus->KillTweens();
    // After a double stop the list holds the bus that is pulling up twice, as {B, B}. If B leaves
    // before it arrives, this drops the copy, so that the next bus is not taken for part of a
    // double stop.
    if (busInGame_.back() == bus) busInGame_.resize(1);
    bus->PlayAnimation(BusAnimationType::Start, false);
    bus->PlayFlagAnimation(FlagAnimationType::Start);
    Call(onMoving, bus->HasVIP());
    Record(Tween::Move(bus, busesPositions_->exitPosition->Position(), kLeaveSeconds))
        .Ease(Ease::Linear)
        .OnComplete([bus] { bus->SetActive(false); });
    Service<ISoundAPI>()->PlaySFX(SoundType::BusLeave);
    // With nothing queued the bus stays in busInGame_, and departed_ tells it from one still
    // waiting.
    if (busInQueue_) ServeNextBus();
}

void BusesManager::ServeNextBus() {
    const bool isDoubleBus = busInGame_.size() > 1;
    // A copy, because QueueNextBus below replaces busInQueue_ long before the drive completes.
    const Ref<Bus> bus = busInQueue_;
    // At a double stop {A, B} becomes {B, B} here, as the queued bus is already the second entry;
    // arrival cuts the list to one.
    busInGame_.front() = bus;
    Brake(bus, false);
    PullUp(bus, busesPositions_->gamePosition->Position()).OnComplete([=, this] {
        ComeToRest(bus);
        OnBusArrived.Raise(bus->ColorType());
        if (!isDoubleBus) return;
        // The bus may have filled while it stood second, when IsReadyToLeave did not look at it.
        // Perhaps no one else will sit down to start the check, so it is repeated with the last
        // passenger.
        CheckBuses(Service<GameplayManager>()->lastBusCharacter);
        busInGame_.resize(1);
    });
    QueueNextBus(Ease::OutCubic);
}

void BusesManager::QueueNextBus(Ease ease) {
    busInQueue_ = nullptr;
    if (listBusesInGame_.empty()) return;
    busInQueue_ = listBusesInGame_.front();
    listBusesInGame_.pop_front();

    // Worked out anew for each bus, so the adjusted anchor fits the camera's view at that moment.
    const Ref<Object> anchor =
        adjustBusPositionByScreenWidth_ ? busesPositions_->GetQueuePosition() : busesPositions_->queuePosition;
    Brake(busInQueue_, true);
    Record(Tween::Move(busInQueue_, anchor->Position() + kRight * busInQueue_->queuePosXOffset, kQueueSeconds))
        .Ease(ease);
}

void BusesManager::SetMultipleBus() {
    if (!busInQueue_) return;
    // Stays in busInQueue_ too, so ServeNextBus later takes this same bus and nothing new is
    // queued meanwhile.
    const Ref<Bus> added = busInQueue_;
    const Vec3 stop = busesPositions_->gamePosition->Position();
    const auto announce = [this, added] {
        ComeToRest(added);
        OnBusArrived.Raise(added->ColorType());
    };

    busInGame_.push_back(added);
    Brake(added, false);
    PullUp(busInGame_.front(), stop + kDoubleBusOffset).OnComplete(announce);
    PullUp(added, stop - kDoubleBusOffset).OnComplete([announce] {
        announce();
        Service<SlotsManager>()->CheckSlots();
    });
}

int BusesManager::RemoveRandomBus() {
    const Ref<Bus> removed = RemoveRandomBusWhere([](const Bus&) { return true; });
    return removed ? int(removed->ColorType()) : -1;
}

Ref<Bus> BusesManager::RemoveRandomBusWhere(const std::function<bool(const Bus&)>& canRemove) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < listBusesInGame_.size(); ++i) {
        if (canRemove(*listBusesInGame_[i])) candidates.push_back(i);
    }
    if (candidates.empty()) return {};
    // The draw picks among indices, not buses: if 0 and 2 were accepted, drawing 1 erases bus 2 of
    // the line. The bus stays in busesInstantiated_ for ResetBuses.
    const auto chosen = listBusesInGame_.begin() + candidates.at(Random::Game().Range(0, int(candidates.size())));
    const Ref<Bus> removed = *chosen;
    listBusesInGame_.erase(chosen);
    return removed;
}

std::vector<Ref<Bus>> BusesManager::BusesToCome() const {
    std::vector<Ref<Bus>> buses;
    // A second bus at the stop is left to busInQueue_, which still holds it, so none is listed
    // twice.
    if (!busInGame_.empty() && busInGame_.front() != departed_) buses.push_back(busInGame_.front());
    if (busInQueue_) buses.push_back(busInQueue_);
    buses.insert(buses.end(), listBusesInGame_.begin(), listBusesInGame_.end());
    return buses;
}

int BusesManager::RemainingBuses() const {
    // The stop counts once, even for a double stop, whose second bus is counted as the queued one.
    return int(listBusesInGame_.size()) + !busInGame_.empty() + bool(busInQueue_);
}

bool BusesManager::IsMoving() const {
    return std::ranges::any_of(listTweens_, &Tween::IsActive);
}

bool BusesManager::BusesInGameIsFull() const {
    return std::ranges::any_of(busInGame_, [](const Ref<Bus>& bus) { return bus->IsBusFull(); });
}

Tween BusesManager::PullUp(const Ref<Bus>& bus, Vec3 to) {
    // The drive to the queue may still be running and would pull the bus towards another point.
    Tween::KillAll(bus->SceneObject());
    return Record(Tween::Move(bus, to, kPullUpSeconds)).Delay(kPullUpDelay).Ease(Ease::OutCubic);
}

Tween BusesManager::Record(Tween tween) {
    std::erase_if(listTweens_, [](const Tween& recorded) { return !recorded.IsActive(); });
    listTweens_.push_back(tween);
    return Pending(tween);
}

void BusesManager::Later(float seconds, Action step) {
    Pending(Tween::After(this, seconds, std::move(step)));
}

}  // namespace game
