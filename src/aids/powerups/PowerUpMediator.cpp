#include "aids/powerups/PowerUpMediator.h"

#include "aids/countdown/LevelTimerMediator.h"
#include "aids/powerups/IPowerUpGiver.h"
#include "aids/powerups/PowerUpSelection.h"
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/gameplay/PendingWork.h"
#include "board/input/PlayerInputDetector.h"
#include "board/level/LevelConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerAnimations.h"
#include "board/passengers/PassengerEffects.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/Slot.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/time/TimeStamper.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/locked_area/LockedArea.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

constexpr float kMechanicRemovalSeconds = 1.7f;
constexpr float kColorRemovalSeconds = 1;
constexpr float kAfterRemovalSeconds = 1;
constexpr float kColorRemovalEndSeconds = 1.5f;
constexpr float kCarrierAppearSeconds = 0.5f;
constexpr float kCarrierPresentationSeconds = 1.5f;
/// As after a pick, the tunnels put out their next passenger at a walk.
constexpr float kReleaseSeconds = 0.6f;

struct PowerUpsSettings {
    std::shared_ptr<const PowerUpsConfig> config;
};

std::string UnlimitedKey(int id) {
    return fmt::format("POWER_UP_{}_UNLIMITED", id);
}

void Show(const Ref<Object>& presentation, bool shown) {
    if (presentation) presentation->SetActive(shown);
}

template <class T>
T TakeRandom(std::vector<T>& from) {
    const auto chosen = from.begin() + Random::Game().Range(0, int(from.size()));
    T taken = *chosen;
    from.erase(chosen);
    return taken;
}

/// One of those that stand furthest from the exits, drawn at random among them. The buses of the colour still to
/// come keep those nearest the exits: taking those instead could leave the bus at the stop waiting for passengers whom
/// no bench is long enough to dig out.
Ref<Slot> TakeDeepest(std::vector<Ref<Slot>>& from) {
    int deepest = std::numeric_limits<int>::min();
    for (const Ref<Slot>& slot : from) deepest = std::max(deepest, slot->GridIndex().y);
    std::vector<Ref<Slot>> far;
    std::ranges::copy_if(from, std::back_inserter(far),
                         [&](const Ref<Slot>& slot) { return slot->GridIndex().y == deepest; });
    const Ref<Slot> taken = TakeRandom(far);
    std::erase(from, taken);
    return taken;
}

Ref<IPowerUpGiver> Giver() {
    return ServiceLocator::Find<IPowerUpGiver>();
}

}  // namespace

void PowerUpMediator::OnCreate() {
    ServiceLocator::Add<IPowerUpMediator>(this);
    ServiceLocator::Add<PowerUpMediator>(this);
    PowerUpsSettings& settings = PerGame<PowerUpsSettings>();
    if (!settings.config) settings.config = PowerUpsConfig::Load();
    config_ = settings.config;
}

void PowerUpMediator::Start() {
    if (!config_->isEnabled && !(Giver() && Giver()->GivesPowerUps())) return;
    // Periods that ran out while the game was closed end now.
    for (const PowerUpConfig& entry : config_->powerUps) {
        if (IsUnlimited(entry.powerUpId) && UnlimitedSecondsLeft(entry.powerUpId) <= 0) EndUnlimited(entry.powerUpId);
    }
    Hub().OnCarriedTimePicked.Add(this, &PowerUpMediator::OnCarriedTimePicked);
}

bool PowerUpMediator::ArePowerUpsUnlocked() const {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel() >= config_->unlockLevel;
}

void PowerUpMediator::ShowPopup(Action onPlay, Action onCancel) {
    if (!ArePowerUpsUnlocked()) return Call(onPlay);
    appliedPowerUpIds_ = std::vector<int>{};
    popup->ShowPopup(std::move(onPlay), std::move(onCancel));
    tutorial->CheckForTutorials();
}

void PowerUpMediator::ShowFailPopup(Action onPlay) {
    if (!ArePowerUpsUnlocked()) return Call(onPlay);
    appliedPowerUpIds_ = std::vector<int>{};
    Service<PowerUpFailPopup>()->RenderPopup(std::move(onPlay));
}

void PowerUpMediator::ApplyPowerUps(std::vector<int> ids) {
    appliedPowerUpIds_ = ids;
    for (const int id : ids) {
        const bool unlimited = IsUnlimited(id);
        const int taps = PowerUpPrefs::GetPowerUpTapCount(id) + 1;
        PowerUpPrefs::SetPowerUpTapCount(id, taps);
        int remaining = PowerUpPrefs::GetPowerUpAmount(id);
        if (!unlimited) PowerUpPrefs::SetPowerUpAmount(id, --remaining);
        OnPowerUpUsed.Raise(id);
        Service<ITrackAPI>()->TrackPowerUpUsed(id, taps, remaining, unlimited);
    }
}

bool PowerUpMediator::IsExtraTimeAvailable(const LevelConfig& config) const {
    const Ref<LevelTimerMediator> countdown = Service<LevelTimerMediator>();
    if (!countdown->IsTimerEnabled()) return false;
    const auto timerOverride = countdown->GetTimerOverride(config.ID);
    return timerOverride ? timerOverride->Duration > 0 : config.levelTime > 0;
}

bool PowerUpMediator::IsUnlimited(int id) const {
    return TimeStamper::GetTimeStampActive(UnlimitedKey(id));
}

double PowerUpMediator::UnlimitedSecondsLeft(int id) const {
    const PowerUpConfig* entry = config_->Find(id);
    const double duration = entry ? entry->unlimitedDuration : 0;
    return duration - TimeStamper::GetTimeStampAge(UnlimitedKey(id)).TotalSeconds();
}

void PowerUpMediator::SetPowerUpAsUnlimited(int id) {
    TimeStamper::SetTimeStamp(UnlimitedKey(id), true);
    OnTimerStarted.Raise(id);
    Service<ITrackAPI>()->TrackPowerUpUnlimitedActivation(id);
}

void PowerUpMediator::EndUnlimited(int id) {
    TimeStamper::SetTimeStamp(UnlimitedKey(id), false);
    Service<ITrackAPI>()->TrackPowerUpUnlimitedDeactivation(id);
    OnTimerReached.Raise(id);
}

PowerUpExtraTimeConfig PowerUpMediator::ExtraTimeConfig() const {
    // Without the choice before a level, the power-ups come from wins in a row and so do their settings. Neither
    // built-in record has the block; its own defaults then stand.
    const std::optional<PowerUpExtraTimeConfig> settings = config_->isEnabled ? config_->powerUpExtraTimeConfig
                                                           : Giver()          ? Giver()->ExtraTimeConfig()
                                                                              : std::nullopt;
    return settings.value_or(PowerUpExtraTimeConfig());
}

// Mechanic removal: every passenger of one special kind, drawn among those on the board, becomes a plain one.

void PowerUpMediator::ApplyPowerUpRemoveMechanic(std::vector<Ref<Passenger>> passengers, Action onFinish) {
    Pending(StartRoutine(RemoveMechanic(std::move(passengers), std::move(onFinish))));
}

namespace {

/// Front to back: the reserved still queued in tunnels come out later, so the later buses keep their seats for them.
void ReleaseReservedSeatFor(ColorEnum color) {
    for (const Ref<Bus>& bus : Service<GameplayManager>()->busesManager->BusesToCome()) {
        if (bus->ColorType() == color && bus->ReleaseReservedSeat()) return;
    }
}

}  // namespace

Routine PowerUpMediator::RemoveMechanic(std::vector<Ref<Passenger>> passengers, Action onFinish) {
    Show(mechanicRemovalPresentation, true);
    std::vector<PassengerType> kinds;
    for (const Ref<Passenger>& passenger : passengers) {
        const PassengerType kind = passenger->Type();
        if (kind == PassengerType::None || kind == PassengerType::Normal) continue;
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
    }
    co_await Seconds(kMechanicRemovalSeconds);
    if (!kinds.empty()) {
        const PassengerType drawn = TakeRandom(kinds);
        for (const Ref<Passenger>& passenger : passengers) {
            if (!passenger || !passenger->IsTypeOf(drawn)) continue;
            // A reserved passenger turned plain no longer fills a reserved seat; one seat of its colour opens to
            // anyone, or that bus could never fill and leave.
            if (passenger->IsReserved()) ReleaseReservedSeatFor(passenger->ColorType());
            passenger->ChangeToDefaultPassenger();
        }
    }
    co_await Seconds(kAfterRemovalSeconds);
    Show(mechanicRemovalPresentation, false);
    Call(onFinish);
}

// Colour removal: one bus that has not arrived yet leaves the level, and with it exactly the passengers who would
// have filled it, so that every colour still has as many passengers as seats. They are those furthest from the exits,
// on the grid or in the queues of the tunnels and glass tunnels.

namespace {

/// The queues of one level's tunnels and glass tunnels, in that order, as far as colour removal needs them.
struct TunnelQueue {
    std::function<const std::deque<PassengerConfig>&()> queued;
    std::function<bool(ColorEnum)> removeOfColor;
    /// The row of the tunnel's own cell, counted from the exits.
    int row = 0;

    /// How far from the exits its next passenger of the colour stands in the order of the board: its place in the
    /// queue behind the tunnel's cell.
    int DepthOfNext(ColorEnum color) const {
        const auto& waiting = queued();
        const auto next = std::ranges::find(waiting, color, &PassengerConfig::color);
        return row + 1 + int(next - waiting.begin());
    }

    /// Those of the colour that it can give up, or none when it holds a reserved one of the colour: its removal
    /// takes the first of the colour, and a reserved passenger must stay for its reserved seat.
    int PlainOfColor(ColorEnum color) const {
        int plain = 0;
        for (const PassengerConfig& record : queued()) {
            if (record.color != color) continue;
            if (record.isReserved) return 0;
            ++plain;
        }
        return plain;
    }
};

}  // namespace

void PowerUpMediator::ApplyPowerUpRemoveColor(Ref<BusesManager> busesManager, std::vector<Ref<Slot>> slots,
                                              std::vector<Ref<Tunnel>> tunnels,
                                              std::vector<Ref<GlassTunnel>> glassTunnels, Action onFinish) {
    std::vector<TunnelQueue> queues;
    for (const Ref<Tunnel>& tunnel : tunnels) {
        queues.push_back({[tunnel]() -> const std::deque<PassengerConfig>& { return tunnel->QueuedPassengers(); },
                          [tunnel](ColorEnum color) { return tunnel->RemoveCharacterOfColor(color); },
                          tunnel->GridIndex().y});
    }
    for (const Ref<GlassTunnel>& tube : glassTunnels) {
        queues.push_back({[tube]() -> const std::deque<PassengerConfig>& { return tube->QueuedPassengers(); },
                          [tube](ColorEnum color) { return tube->RemoveCharacterOfColor(color); },
                          tube->GridIndex().y});
    }
    const auto ofColor = [&slots](ColorEnum color, bool reserved) {
        std::vector<Ref<Slot>> found;
        for (const Ref<Slot>& slot : slots) {
            const Ref<Passenger>& passenger = slot->characterInTop;
            // A hand-holder leaves only with its partners, so taking it alone would leave them holding nobody.
            if (passenger && passenger->ColorType() == color && passenger->IsReserved() == reserved &&
                !passenger->passengerConfig.HasConnections()) {
                found.push_back(slot);
            }
        }
        return found;
    };
    const auto queuedOfColor = [&queues](ColorEnum color) {
        int count = 0;
        for (const TunnelQueue& queue : queues) count += queue.PlainOfColor(color);
        return count;
    };
    // A closed locked area that counts a colour, or holds passengers of it, needs those of the colour outside to
    // leave and then has its own to seat: the colour keeps all its buses.
    std::vector<ColorEnum> shutIn;
    if (const Ref<Level> level = Service<GameplayManager>()->level) {
        for (const Ref<LockedArea>& area : level->LockedAreas()) {
            if (area->IsOpened()) continue;
            shutIn.push_back(area->Data().Color);
            for (const Ref<Passenger>& passenger : area->Characters()) {
                if (passenger) shutIn.push_back(passenger->ColorType());
            }
        }
    }
    const auto canRemove = [&](const Bus& bus) {
        if (std::ranges::find(shutIn, bus.ColorType()) != shutIn.end()) return false;
        const int reservedSeats = bus.ReservedSlots();
        const int plain = int(ofColor(bus.ColorType(), false).size()) + queuedOfColor(bus.ColorType());
        return plain >= bus.PassengerCapacity() - reservedSeats &&
               int(ofColor(bus.ColorType(), true).size()) >= reservedSeats;
    };

    const Ref<Bus> removed = busesManager->RemoveRandomBusWhere(canRemove);
    if (!removed) return Call(onFinish);

    const ColorEnum color = removed->ColorType();
    std::vector<Ref<Slot>> plain = ofColor(color, false);
    std::vector<Ref<Slot>> reserved = ofColor(color, true);
    const int plainSeats = removed->PassengerCapacity() - removed->ReservedSlots();
    std::vector<Ref<Slot>> matching;
    for (int i = 0; i < removed->ReservedSlots(); ++i) matching.push_back(TakeDeepest(reserved));
    // The load is taken one at a time from those furthest from the exits, on the grid or in the queues (a queue gives
    // up its first of the colour), so that the buses of the colour still to come keep the nearest.
    for (int i = 0; i < plainSeats; ++i) {
        int deepestOnGrid = std::numeric_limits<int>::min();
        for (const Ref<Slot>& slot : plain) deepestOnGrid = std::max(deepestOnGrid, slot->GridIndex().y);
        const TunnelQueue* deepestQueue = nullptr;
        for (const TunnelQueue& queue : queues) {
            if (queue.PlainOfColor(color) == 0) continue;
            if (!deepestQueue || queue.DepthOfNext(color) > deepestQueue->DepthOfNext(color)) deepestQueue = &queue;
        }
        if (deepestQueue && (plain.empty() || deepestQueue->DepthOfNext(color) > deepestOnGrid)) {
            deepestQueue->removeOfColor(color);
        } else if (!plain.empty()) {
            matching.push_back(TakeDeepest(plain));
        }
    }
    Pending(StartRoutine(RemoveColor(std::move(matching), std::move(onFinish))));
}

namespace {

/// The board reacts to the passengers taken as to a move: what they held shut opens (a key reaches its chain, a plank
/// its bridge, a pin is pulled, a tape let go, a locked area counts them), chained neighbours loosen, the tunnels and
/// glass tunnels refill their emptied mouths, the belts and the sliding blocks take their step, and a board on which
/// only held passengers are left is helped on as after any move.
void ReactToTaken(Level& level, const std::vector<std::pair<Ref<Slot>, Ref<Passenger>>>& taken) {
    if (taken.empty()) return;
    const std::vector<const ObstacleModule*> picking = ObstacleModulesBy(&ObstacleModule::pickOrder);
    const auto hear = [&](bool stepping, const Ref<Passenger>& passenger) {
        for (const ObstacleModule* module : picking) {
            if (module->stepsOnPick != stepping) continue;
            for (const Ref<Obstacle>& obstacle : level.ObstaclesOf(module->kind))
                obstacle->OnPassengerPicked(passenger);
        }
    };
    for (const auto& [slot, passenger] : taken) {
        hear(false, passenger);
        level.CheckForAdjacentChainedPassengers(slot, passenger);
        level.CheckIfCharacterKeyPassenger(passenger);
        level.CheckIfCharacterWoodKeyPassenger(passenger);
    }
    // One removal is one step of the belts and the blocks, however many it takes.
    hear(true, taken.front().second);
    level.CheckIfTunnelsAreFree(kReleaseSeconds);
    level.CheckIfGlassTunnelsAreFree(kReleaseSeconds);
    Service<GameplayManager>()->CheckGameStuck(0);
    Service<GameplayManager>()->CheckGameStuckBecauseOfShutCloaks();
    level.CheckIfCharactersCanMove();
}

}  // namespace

Routine PowerUpMediator::RemoveColor(std::vector<Ref<Slot>> matching, Action onFinish) {
    Show(colorRemovalPresentation, true);
    co_await Seconds(kColorRemovalSeconds);
    const Ref<Level> level = Service<GameplayManager>()->level;
    std::vector<Ref<Passenger>> removed;
    std::vector<std::pair<Ref<Slot>, Ref<Passenger>>> taken;
    for (const Ref<Slot>& slot : matching) {
        const Ref<Passenger> passenger = std::exchange(slot->characterInTop, nullptr);
        if (!passenger) continue;
        effects::PlayAndReturnParticle(effects::kRelease, passenger, passenger->Colors().particleColor);
        passenger->characterAnimations->Hop();
        level->RemoveCharacter(passenger);
        removed.push_back(passenger);
        taken.emplace_back(slot, passenger);
    }
    ReactToTaken(*level, taken);
    co_await Seconds(kColorRemovalEndSeconds);
    Show(colorRemovalPresentation, false);
    for (const Ref<Passenger>& passenger : removed) {
        if (passenger) passenger->SceneObject()->SetActive(false);
    }
    Call(onFinish);
}

// Extra time: a few plain passengers carry a clock, which adds seconds to the countdown when they set off.

void PowerUpMediator::ApplyExtraTimeCarrier(std::vector<Ref<Passenger>> passengers, Action onFinish) {
    for (const Ref<Passenger>& passenger : passengers) passenger->passengerConfig.hasExtraTime = false;
    std::vector<Ref<Passenger>> eligible;
    for (const Ref<Passenger>& passenger : passengers) {
        const PassengerConfig& record = passenger->passengerConfig;
        if (!record.HasUniqueAttributes() && !record.HasConnections()) eligible.push_back(passenger);
    }
    const int uses = int(std::ranges::count(AppliedPowerUpIds(), powerups::kExtraTime));
    const int count = std::min(uses * ExtraTimeConfig().PassengerCount, int(eligible.size()));
    std::vector<Ref<Passenger>> carriers;
    for (int i = 0; i < count; ++i) carriers.push_back(TakeRandom(eligible));
    Pending(StartRoutine(PlaceCarriers(std::move(carriers), std::move(onFinish))));
}

Routine PowerUpMediator::PlaceCarriers(std::vector<Ref<Passenger>> carriers, Action onFinish) {
    Show(extraTimePresentation, true);
    co_await Seconds(kCarrierAppearSeconds);
    for (const Ref<Passenger>& carrier : carriers) {
        if (!carrier) continue;
        carrier->passengerConfig.hasExtraTime = true;
        carrier->ChangePassengerType(PassengerType::TimeCarrier);
    }
    co_await Seconds(kCarrierPresentationSeconds - kCarrierAppearSeconds);
    Show(extraTimePresentation, false);
    Call(onFinish);
}

void PowerUpMediator::OnCarriedTimePicked(Ref<Object> item) {
    const int seconds = ExtraTimeConfig().extraSeconds;
    const auto addTime = [seconds] { Service<LevelTimerMediator>()->ApplyExtraTimePowerUp(seconds); };
    if (!flyExtraTime || !item) return addTime();
    const Ref<Camera> camera = Service<GameplayManager>()->playerInputDetector->gameplayCamera;
    flyExtraTime(camera->WorldToScreen(item->Position()), seconds, addTime);
}

}  // namespace game
