/*
 * Keeps a record of the current level and sends it as JSON when the level finishes. Loading a
 * level replaces the record, the hub's signals append timed moves to it, and the finish adds the
 * end time and the result.
 */
#include "services/recorder/LevelPlayRecordComponent.h"

#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/sdk/RemoteConfig.h"
#include "core/sdk/Utils.h"
#include "mechanics/bomb/PassengerBomb.h"

namespace game {

void LevelPlayRecordComponent::Start() {
    // Read once: with the switch off nothing is subscribed, and a later change has no effect on
    // this component.
    if (!RemoteConfig::GetInstance().GetBool("tamsik_record_gameplay", false)) return;
    gameplayManager_ = Service<GameplayManager>();

    GamePlayActions& hub = Hub();
    hub.OnLevelLoaded.Add(this, [this](int levelIndex, int levelID, int) {
        // Assigning a whole new record also empties the move list and resets the result.
        record_ = LevelPlayRecord{.levelId = levelID, .userLevel = levelIndex, .startTime = Utils::Timestamp()};
    });
    hub.OnLevelFinished.Add(this, &LevelPlayRecordComponent::HandleLevelFinished);
    hub.OnCharacterMoved.Add(this,
                             [this](Ref<Passenger>, Ref<Slot> slot) { AddMove(MoveType::Move, slot->GridIndex()); });
    hub.OnBoosterUndo.Add(this, [this] { AddMove(MoveType::BoosterUndo); });
    hub.OnBoosterAddSlots.Add(this, [this] { AddMove(MoveType::BoosterSlot); });
    hub.OnBoosterPickPassenger.Add(this, [this] { AddMove(MoveType::BoosterPickPassenger); });
    hub.OnReviveWithSlots.Add(this, [this] { AddMove(MoveType::ReviveWithSlots); });
    hub.OnRevive.Add(this, [this] { AddMove(MoveType::Revive); });
    hub.OnBombExplode.Add(this, &LevelPlayRecordComponent::HandleBombExplode);
}

void LevelPlayRecordComponent::AddMove(MoveType type, Vec2Int cell) {
    // Moves that arrive before any level has loaded have no record to go to and are dropped.
    if (record_) record_->moves.push_back({type, cell.x, cell.y, Utils::Timestamp()});
}

void LevelPlayRecordComponent::HandleBombExplode(const Ref<PassengerBomb>& bomb) {
    if (!bomb || !bomb->GetPassenger() || !gameplayManager_->level) return;
    for (const Ref<Slot>& slot : gameplayManager_->level->Slots()) {
        // The bomb is placed by the slot whose top character is its passenger. Without a match no
        // move is written.
        if (slot && slot->characterInTop == bomb->GetPassenger())
            return AddMove(MoveType::BombExplode, slot->GridIndex());
    }
}

void LevelPlayRecordComponent::HandleLevelFinished(bool isWin) {
    if (!record_) return;
    // The record is kept after sending, so moves after a revive join the same list and the next
    // finish sends all of it again.
    record_->endTime = Utils::Timestamp();
    record_->isCompleted = isWin;
    Orvanthe::Event("tamsik_gameplay_record", record_->userLevel,
                    Params::New().Set("is_win", isWin ? 1 : 0).CustomString(ToJson(*record_)),
                    std::to_string(record_->levelId));
}

}  // namespace game
