// The driver's operations that look at the board.

#include "aids/countdown/LevelTimerMediator.h"
#include "aids/countdown/LevelTimerView.h"
#include "app/Main.h"
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/IPowerUpMediator.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/LevelManager.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/Passenger.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/registry/ServiceLocator.h"
#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Controls.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

// In the game's time, as `Settle` measures it; a board still busy after this is reported as an
// error.
constexpr double kSettleLimitSeconds = 30;

// Only three states have names of their own; whatever else the manager is in counts as "playing".
std::string_view NameOf(GameplayManager::State state) {
    switch (state) {
        case GameplayManager::State::NoLevel: return "none";
        case GameplayManager::State::Won: return "won";
        case GameplayManager::State::Lost: return "lost";
        default: return "playing";
    }
}

/// The top of its body, which the row in front never hides.
Vec3 AimAt(const Passenger& passenger) {
    // The first box collider stands for the body, and `at` throws if the passenger has none.
    const Ref<BoxCollider> body = passenger.SceneObject()->FindAll<BoxCollider>().at(0);
    // The offset is taken in the collider's own space, then carried into the world. The box
    // reaches 0.5 of its height above its centre, so 0.4 stays inside it: a box 2 high centred at
    // 1 is aimed at 1.8, not at its edge at 2.
    return TransformPoint(body->SceneObject()->WorldMatrix(), body->center + kUp * (body->size.y * 0.4f));
}

/// Where a tap on the grid index lands: on its passenger, if one stands there, else on the ground.
Vec2 ScreenPointOf(const GameplayManager& gameplay, Vec2Int gridIndex) {
    // The ground is the fallback, so an empty cell still has a point to tap. Where several
    // occupied slots share the index, the last one in `AllSlots` sets the target.
    Vec3 target = gameplay.level->GetGridWorldPosition(gridIndex);
    for (const Ref<Slot>& slot : gameplay.level->AllSlots()) {
        if (slot->GridIndex() == gridIndex && slot->characterInTop) target = AimAt(*slot->characterInTop);
    }
    return gameplay.playerInputDetector->gameplayCamera->WorldToScreen(target);
}

Json::Array Cells(const GameplayManager& gameplay) {
    const Camera& camera = *gameplay.playerInputDetector->gameplayCamera;
    Json::Array cells;
    for (const Ref<Slot>& slot : gameplay.level->AllSlots()) {
        const Ref<Passenger>& passenger = slot->characterInTop;
        if (!passenger) continue;
        // More than one slot can lie at one grid index. The level answers with one of them, and a
        // passenger in another is still listed but never as free.
        const bool isUncovered = gameplay.level->GetSlotByGridIndex(slot->GridIndex()) == slot;
        // Grid rows are one above the rows of the level's config, so grid (3, 5) is reported as x
        // 3, y 4, which is what `TapCell` takes. The path search comes last in "free" and is
        // skipped for slots that already fail. "covered" tests the same point that a tap on this
        // passenger would use, so it tells whether the interface would catch that tap.
        cells.push_back(Json::Object{{"x", slot->GridIndex().x},
                                     {"y", slot->GridIndex().y - 1},
                                     {"color", int(passenger->ColorType())},
                                     {"kind", ToString(passenger->Type())},
                                     {"reserved", passenger->IsReserved()},
                                     {"free", isUncovered && slot->CanClick() && !gameplay.FindPathFrom(slot).empty()},
                                     {"covered", bool(ui::HitTest(camera.WorldToScreen(AimAt(*passenger))))}});
    }
    return cells;
}

/// The colours still inside each tunnel, the next first: the tunnels in the order they were made, then the glass ones.
Json::Array Queued(const Level& level) {
    // Each tunnel gets an array even when its queue is empty, so a tunnel's place in the answer
    // does not shift as it runs out.
    Json::Array queues;
    const auto add = [&](const std::deque<PassengerConfig>& waiting) {
        Json::Array colors;
        for (const PassengerConfig& passenger : waiting) colors.push_back(int(passenger.color));
        queues.push_back(std::move(colors));
    };
    for (const Ref<Tunnel>& tunnel : level.Obstacles<Tunnel>()) add(tunnel->QueuedPassengers());
    for (const Ref<GlassTunnel>& tunnel : level.Obstacles<GlassTunnel>()) add(tunnel->QueuedPassengers());
    return queues;
}

/// What the countdown on the screen reads, or null when none shows.
Json Clock() {
    const Ref<LevelTimerMediator> countdown = Service<LevelTimerMediator>();
    // The service, its view and the label may each be missing, so each is tested before the next
    // is reached.
    const Ref<ui::Text> label = countdown && countdown->view ? countdown->view->label : Ref<ui::Text>();
    if (!label || !label->SceneObject()->IsActive() || !label->IsEnabled()) return {};
    return label->GetText();
}

Json::Array Bench(const SlotsManager& bench) {
    Json::Array places;
    for (const Ref<SlotWaiting>& place : bench.Slots()) {
        // Places that cannot be used are left out, while usable empty ones appear as null. The
        // length of the array is thus the bench's present capacity, and counting its nulls gives
        // the room left.
        if (place->IsUsable())
            places.push_back(place->characterInTop ? int(place->characterInTop->ColorType()) : Json());
    }
    return places;
}

Json::Array Buses(const BusesManager& manager) {
    Json::Array buses;
    // The order of `BusesToCome` is kept, and callers rely on it: `Session::NextTap` takes the
    // first entry as the bus to fill.
    for (const Ref<Bus>& bus : manager.BusesToCome()) {
        // Taken seats are derived from the empty ones: a bus of 4 with 1 empty reports 3 taken.
        const int seats = int(bus->GetSlotsBus().size());
        const bool isAtStop = std::ranges::find(manager.BusInGame(), bus) != manager.BusInGame().end();
        buses.push_back(Json::Object{{"color", int(bus->ColorType())},
                                     {"seats", seats},
                                     {"taken", seats - bus->EmptySeats()},
                                     {"atStop", isAtStop},
                                     {"reserved", bus->ReservedSlots()}});
    }
    return buses;
}

}  // namespace

double Driver::Settle() {
    const double start = Time::Now();
    // A game that has not run a frame yet may be about to open its first level.
    if (Time::Frame() == 0) Step();
    // `WaitUntil` answers false when the limit passes first. That becomes an exception, so a
    // caller that gets a duration back knows the board did come to rest.
    if (!WaitUntil([this] { return IsQuiet(); }, kSettleLimitSeconds)) {
        throw std::runtime_error(fmt::format("the board is still busy after {} s", kSettleLimitSeconds));
    }
    return Time::Now() - start;
}

bool Driver::IsQuiet() const {
    return Service<GameplayManager>()->IsQuiet();
}

void Driver::TapCell(int x, int y) {
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    const Ref<Level> level = gameplay->level;
    if (!level) throw std::runtime_error("no level is being played");
    // The coordinates are those of the level's config, without the extra grid row, and a null
    // config marks a cell outside it.
    if (!level->CurrentLevelConfig().GetCellConfig(x, y)) {
        throw std::runtime_error(fmt::format("the grid has no cell ({}, {})", x, y));
    }

    // Adds back the row that `Cells` took off: cell (3, 4) is grid index (3, 5). Whether anyone
    // there can move is not checked; the tap goes through the screen like a player's.
    Tap(ScreenPointOf(*gameplay, {x, y + 1}));
}

void Driver::StartLevel(const std::vector<int>& powerUps) {
    if (Time::Frame() == 0) {
        Step();
        // A new player's first level has just opened by itself.
        if (Service<GameplayManager>()->level) return;
    }
    // Applied before either way of starting below, so the level opens with them. The early return
    // above skips this step, as that level is already open.
    if (!powerUps.empty()) Service<IPowerUpMediator>()->ApplyPowerUpsFree(powerUps);
    const Ref<LaunchpadMediator> home = Service<LaunchpadMediator>();
    // With the home screen closed there is no play button to confirm, so the level is started
    // directly.
    if (!home->IsLaunchpadOpen()) return Service<Main>()->StartBaseLevel();

    const Entity listener;
    bool hasLeft = false;
    // Subscribed before the confirmation, so that an event raised during that very call is not
    // missed. The callback writes to a local, which the wait below keeps alive while it polls.
    home->OnPlayTapped.Add(&listener, [&] { hasLeft = true; });
    home->HandlePlayConfirmed();
    if (!WaitUntil([&] { return hasLeft; })) throw std::runtime_error("the home screen did not close");
}

Json Driver::Board() const {
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    const Ref<Level> level = gameplay->level;
    const Ref<ILevelBasedGameplayAPI> progression = Service<ILevelBasedGameplayAPI>();
    // Between levels the answer keeps its shape: number and id come from the player's progression,
    // and "cells" and "queued" are empty arrays. The bench and the buses are read from their
    // managers either way, so those must exist even then.
    return Json::Object{
        {"state", NameOf(gameplay->GetState())},
        {"level", level ? gameplay->LevelIndex() : progression->CurrentLevel()},
        {"id", level ? level->CurrentLevelConfig().ID : progression->CurrentLevelID()},
        {"stage", gameplay->levelManager->CurrentStageIndex()},
        {"cells", level ? Cells(*gameplay) : Json::Array()},
        {"queued", level ? Queued(*level) : Json::Array()},
        {"bench", Bench(*gameplay->slotsManager)},
        {"buses", Buses(*gameplay->busesManager)},
        {"quiet", IsQuiet()},
        {"clock", Clock()},
    };
}

}  // namespace game
